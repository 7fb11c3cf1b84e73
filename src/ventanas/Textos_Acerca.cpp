/*
 * Keeps the contact texts as encrypted bytes and turns them into readable strings on request.
 * Texto_Cifrado picks the stored bytes for an enum value, Texto_Contacto decrypts and converts
 * them, and Texto_Memo sets the results among fixed labels. No decrypted text is cached here, so
 * each call repeats the work.
 */
#include "Textos_Acerca.h"

#include "Cifrado.h"
#include "Edicion.h"
#include "Texto.h"

#include <QStringList>

namespace {

// Generados con tools/cifrar_texto a partir de los textos planos, que no se guardan.
constexpr unsigned char Cifrado_Autor[] = {0x7f, 0x94, 0x9e, 0xdf, 0xea, 0xc6, 0x68, 0x17, 0xc8,
                                           0x72, 0x00, 0xf8, 0x5c, 0xc3, 0xa3, 0x64, 0x98, 0x4d,
                                           0xaa, 0xac, 0x04, 0xc4, 0x13, 0x87, 0xe6};
constexpr unsigned char Cifrado_Telefonos[] = {
    0x11, 0xdc, 0x67, 0x5d, 0xc8, 0xd3, 0x7f, 0xe2, 0xaa, 0x74, 0x34, 0xbb, 0xf3, 0x4a,
    0x13, 0x07, 0x7e, 0x2c, 0xe4, 0x81, 0xad, 0x4f, 0xd9, 0x2d, 0x5c, 0x87, 0x19, 0xe2,
    0x90, 0x9f, 0x8f, 0x41, 0xfb, 0xb2, 0xf3, 0x49, 0x7a, 0x1a, 0x3d, 0x7d, 0x4e};
constexpr unsigned char Cifrado_Direccion_1[] = {
    0x79, 0x4e, 0x65, 0xbd, 0xc9, 0x7c, 0xff, 0x65, 0x33, 0xa4, 0xbe, 0x1b, 0x9e,
    0x49, 0x96, 0xe0, 0x46, 0x43, 0x3d, 0x84, 0x14, 0x3c, 0x31, 0x18, 0xa4, 0x4d,
    0xb9, 0x62, 0x09, 0x9c, 0x8f, 0xc8, 0xb1, 0x62, 0xe8, 0x85, 0x4b, 0x59, 0x89};
constexpr unsigned char Cifrado_Direccion_2[] = {
    0x79, 0x46, 0x62, 0x1c, 0x5c, 0x3f, 0x58, 0x26, 0xdb, 0x75, 0xaa, 0xd6, 0xea, 0x6b, 0x48, 0x36,
    0x77, 0x28, 0xbd, 0xc3, 0xec, 0x7a, 0xc0, 0xbb, 0xfd, 0x60, 0xab, 0x47, 0x80, 0x13, 0x17};
constexpr unsigned char Cifrado_Correo[] = {0x59, 0x07, 0x40, 0x80, 0xd2, 0x73, 0xdf, 0xe3, 0x0b,
                                            0x90, 0x7d, 0x58, 0x17, 0x7c, 0x29, 0x88, 0x1f, 0x27,
                                            0xa1, 0x17, 0x34, 0x8d, 0x3d, 0x48, 0x62, 0x42, 0x94};
constexpr unsigned char Cifrado_Web[] = {0x52, 0x61, 0x4a, 0xa5, 0x95, 0xa3, 0xcc, 0xf7, 0xd4,
                                         0xb0, 0x4d, 0x81, 0x73, 0xd6, 0xd5, 0x16, 0x77, 0xd9,
                                         0x8e, 0x72, 0xab, 0x14, 0x89, 0xe6, 0xf9, 0xce, 0x4a,
                                         0xf9, 0x19, 0x68, 0xe2, 0xc4, 0xfe, 0x15, 0x3b};

// Deduces the length from the array type, so a zero byte inside the data, such as the eleventh of
// Cifrado_Autor, does not cut the view short. The arrays have static storage, so the view stays
// valid after the call.
template <std::size_t Largo> std::string_view Vista(const unsigned char (&Bytes)[Largo]) {
    // An array longer than Largo_Maximo_Cifrado stops the build instead of failing when the text
    // is shown.
    static_assert(Largo <= Largo_Maximo_Cifrado);
    return {reinterpret_cast<const char*>(Bytes), Largo};
}

const QString Parrafo = QStringLiteral(
    "Esta aplicación es una herramienta para consultar los números de cédula de identidad "
    "que aparecen en la base de datos de los peticionarios del referendo consultivo de febrero "
    "de 2003, recogidos hasta esa fecha.");
constexpr int Largo_Linea_Final = 48;

} // namespace

std::string_view Texto_Cifrado(TTexto_Contacto Texto) {
    switch (Texto) {
    case TTexto_Contacto::Autor:
        return Vista(Cifrado_Autor);
    case TTexto_Contacto::Telefonos:
        return Vista(Cifrado_Telefonos);
    case TTexto_Contacto::Direccion_1:
        return Vista(Cifrado_Direccion_1);
    case TTexto_Contacto::Direccion_2:
        return Vista(Cifrado_Direccion_2);
    case TTexto_Contacto::Correo:
        return Vista(Cifrado_Correo);
    case TTexto_Contacto::Web:
        break;
    }
    // Web leaves the switch through its break and ends here, as would a value outside the enum.
    // With no default label, compilers can warn when a new enumerator lacks a case.
    return Vista(Cifrado_Web);
}

QString Texto_Contacto(TTexto_Contacto Texto) {
    // The order matters: decryption works on the stored bytes, its result is Windows-1252, and
    // fromStdString expects UTF-8.
    return QString::fromStdString(
        Windows1252_A_Utf8(Descifrar_Texto(Texto_Cifrado(Texto), Semilla_Textos)));
}

QString Texto_Memo() {
    // Eleven spaces, the length of the label in UTF-16 units, where "ó" counts as one. The second
    // address line thus starts under the first in a fixed-width font.
    const QString Sangria(QStringLiteral("Dirección: ").size(), QLatin1Char(' '));
    const QStringList Lineas{
        Parrafo,
        QStringLiteral("Fue hecha para Windows 98, ME y XP; esta edición funciona en ") +
            Sistema_Edicion() + QLatin1Char('.'),
        QString(),
        QStringLiteral("Autor: ") + Texto_Contacto(TTexto_Contacto::Autor),
        QStringLiteral("E-Mail: ") + Texto_Contacto(TTexto_Contacto::Correo),
        QStringLiteral("Web: ") + Texto_Contacto(TTexto_Contacto::Web),
        QStringLiteral("Dirección: ") + Texto_Contacto(TTexto_Contacto::Direccion_1),
        Sangria + Texto_Contacto(TTexto_Contacto::Direccion_2),
        QStringLiteral("Teléfonos: ") + Texto_Contacto(TTexto_Contacto::Telefonos),
        QString(Largo_Linea_Final, QLatin1Char('=')),
    };
    // Separators go only between elements: ten lines give nine line breaks and none at the end.
    // The empty QString becomes a blank line.
    return Lineas.join(QLatin1Char('\n'));
}
