#include "Aspecto.h"
#include "Letras_Sistema.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <optional>

namespace {

// Las de las ventanas, por orden: Microsoft Sans Serif es la TrueType hecha con las medidas de
// MS Sans Serif, nítida a cualquier tamaño; MS Sans Serif puede ser de mapa de bits o, en otros
// sistemas, TrueType; Tahoma está en todo Windows, con su negrita.
const QString Tahoma = QStringLiteral("Tahoma");
const QStringList Familias_Ventanas{QStringLiteral("Microsoft Sans Serif"),
                                    QStringLiteral("MS Sans Serif"), Tahoma};

// Si la familia tiene de verdad una cara en negrita: la que se inventa engordando la normal no
// se distingue bien a 8 puntos.
bool Tiene_Negrita(const QString& Familia) {
    const QStringList Estilos = QFontDatabase::styles(Familia);
    for (const QString& Estilo : Estilos) {
        if (QFontDatabase::weight(Familia, Estilo) >= QFont::DemiBold) {
            return true;
        }
    }
    return false;
}

// Una letra de mapa de bits tiene sus tamaños de celda (el cuerpo y el hueco de los acentos:
// 13 píxeles la de 8 puntos de MS Sans Serif, 16 la de 10). Qt la apunta por su celda pero la
// pide a Windows por su cuerpo, y así recibe la del tamaño siguiente: solo sirve si lo que
// devuelve no pasa de la celda pedida.
bool Mapa_De_Bits_A_Su_Tamano(const QFont& Letra) {
    return QFontMetrics(Letra).height() <= Letra.pixelSize();
}

// La letra de la Familia que se ve como la de Puntos puntos de Windows, si la hay: en TrueType
// el cuerpo son los píxeles de los puntos; en mapa de bits, la celda es 1,2 veces el cuerpo.
std::optional<QFont> Letra_De(const QString& Familia, int Puntos, bool Negrita) {
    if (!QFontDatabase::hasFamily(Familia) || (Negrita && !Tiene_Negrita(Familia))) {
        return std::nullopt;
    }
    const int Cuerpo = Pixeles_De_Puntos(Puntos);
    if (QFontDatabase::isSmoothlyScalable(Familia)) {
        return Fuente_Pixeles(Familia, Cuerpo, Negrita);
    }
    QFont Letra = Fuente_Pixeles(Familia, qRound(Cuerpo * 1.2), Negrita);
    if (!Mapa_De_Bits_A_Su_Tamano(Letra)) {
        return std::nullopt;
    }
    return Letra;
}

} // namespace

QFont Fuente_Ventanas(int Puntos, bool Negrita) {
    for (const QString& Familia : Familias_Ventanas) {
        if (const auto Letra = Letra_De(Familia, Puntos, Negrita)) {
            return *Letra;
        }
    }
    return Fuente_Pixeles(Tahoma, Pixeles_De_Puntos(Puntos), Negrita);
}

QFont Fuente_Rejilla(int Puntos) {
    return Fuente_Pixeles(Tahoma, Pixeles_De_Puntos(Puntos), false);
}
