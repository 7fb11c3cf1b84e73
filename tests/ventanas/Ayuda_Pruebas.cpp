/*
 * Supports the window tests: it writes their data files, opens the real windows on them, and deals
 * with message boxes. A test builds a TConsulta_Prueba, writes its data in that folder and then
 * opens the window, since the start-up reads it. Message boxes go one of two ways, decided by a
 * shared count of live TContestador objects: with none alive the application-wide filter fails the
 * test and closes the box, otherwise the TContestador records it and answers it.
 */
#include "Ayuda_Pruebas.h"

#include "Plataforma.h"

#include <QAbstractButton>
#include <QFile>
#include <QScreen>
#include <cstdlib>

namespace {

// Crea el archivo (nunca lo sobrescribe) con esos bytes.
void Escribir(const QString& Ruta, const QByteArray& Bytes) {
    QFile Archivo(Ruta);
    if (!Archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        Archivo.write(Bytes) != Bytes.size()) {
        // qFatal ends the whole test program, so callers need not check for a failed write.
        qFatal("No se pudo escribir %s", qPrintable(Ruta));
    }
}

QByteArray Dos_Cifras(int Valor) {
    // Pads 7 to "07"; a longer number is not cut.
    return QByteArray::number(Valor).rightJustified(2, '0');
}

// Ve aparecer cada cuadro de mensaje de la aplicación.
class TVigia_Cuadros final : public QObject {
public:
    using QObject::QObject;

protected:
    // Installed on the application, it sees the events of its objects before they do. Returning
    // false lets each event go on, so the box is still shown normally.
    bool eventFilter(QObject* Objeto, QEvent* Evento) override {
        if (Evento->type() == QEvent::Show && !TContestador::Alguno_Vivo()) {
            if (auto* Cuadro = qobject_cast<QMessageBox*>(Objeto)) {
                Rechazar(Cuadro);
            }
        }
        return false;
    }

private:
    static void Rechazar(QMessageBox* Cuadro) {
        const QString Mensaje =
            QStringLiteral("cuadro de mensaje inesperado: «%1»: «%2»")
                .arg(Cuadro->windowTitle(), Cuadro->text().remove(QChar(0x200B)));
        // En UTF-8 también en Windows, donde el texto local sería el de la página de códigos.
        QTest::qFail(qUtf8Printable(Mensaje), __FILE__, __LINE__);
        // Aún se está mostrando: se cierra ya dentro de su propio bucle, del que vuelve exec().
        QMetaObject::invokeMethod(Cuadro, &QDialog::reject, Qt::QueuedConnection);
    }
};

} // namespace

void Vigilar_Cuadros(QApplication& Aplicacion) {
    // The application is the parent and deletes the filter; installing a filter does not pass
    // ownership.
    Aplicacion.installEventFilter(new TVigia_Cuadros(&Aplicacion));
}

void Escribir_Fichas(const QString& Carpeta, int Cantidad) {
    // Starts with zeros, so the reserved fourth byte of each record needs no write of its own.
    QByteArray Bytes(Cantidad * 8, '\0');
    for (int I = 0; I < Cantidad; ++I) {
        char* Ficha = Bytes.data() + I * 8;
        // Record 5 gets the code 3, 1, 7 and the number 50. As 3 and 4 share no factor, the first
        // twelve records go through the twelve different codes.
        Ficha[0] = static_cast<char>(1 + I % 3);
        Ficha[1] = static_cast<char>(I % 4);
        Ficha[2] = 7;
        const quint32 Numero = static_cast<quint32>(10 * I);
        for (int B = 0; B < 4; ++B) {
            Ficha[4 + B] = static_cast<char>((Numero >> (8 * B)) & 0xFF);
        }
    }
    Escribir(Carpeta + QStringLiteral("/Todo.dat"), Bytes);
}

void Escribir_Ubica(const QString& Carpeta) {
    QByteArray Texto;
    // These ranges must match the codes made by Escribir_Fichas. A = 2 and B = 3 give
    // "020307/E2/D23/M23/".
    for (int A = 1; A <= 3; ++A) {
        for (int B = 0; B < 4; ++B) {
            const QByteArray Parte_A = QByteArray::number(A);
            const QByteArray Partes = Parte_A + QByteArray::number(B);
            Texto += Dos_Cifras(A) + Dos_Cifras(B) + Dos_Cifras(7) + "/E" + Parte_A + "/D" +
                     Partes + "/M" + Partes + "/\r\n";
        }
    }
    Escribir(Carpeta + QStringLiteral("/Ubica.txt"), Texto);
}

std::string Bytes_De(const QString& Ruta) {
    return QFile::encodeName(Ruta).toStdString();
}

QString Ruta_Visible(const QString& Ruta) {
    return QString::fromStdString(Plataforma::Ruta_Visible(Ruta.toStdString()));
}

bool Hay_Color(const QImage& Imagen, QRgb Color, int Tolerancia) {
    const auto Cerca = [&](QRgb Punto) {
        // Each channel must be within the tolerance by itself; transparency is not compared.
        return std::abs(qRed(Punto) - qRed(Color)) <= Tolerancia &&
               std::abs(qGreen(Punto) - qGreen(Color)) <= Tolerancia &&
               std::abs(qBlue(Punto) - qBlue(Color)) <= Tolerancia;
    };
    for (int Y = 0; Y < Imagen.height(); ++Y) {
        for (int X = 0; X < Imagen.width(); ++X) {
            if (Cerca(Imagen.pixel(X, Y))) {
                return true;
            }
        }
    }
    return false;
}

const char* const Pistas_Columna[7] = {"Ir a la primera cédula de la Base de Datos",
                                       "Retroceder una Página",
                                       "Retroceder una Cédula",
                                       "Avanzar una Cédula",
                                       "Avanzar una Página",
                                       "Ir a la última cédula de la Base de Datos",
                                       "Cerrar esta Aplicación"};

bool Nombre_Admitido(const QString& Nombre) {
    // The attempt is made in a throwaway folder, which is deleted on return together with whatever
    // was created.
    const QTemporaryDir Prueba;
    return QDir(Prueba.path()).mkdir(Nombre);
}

// Carpeta is declared before Ruta and so is built first; Ruta needs its path. With no subfolder,
// mkpath finds the folder already there and succeeds.
TConsulta_Prueba::TConsulta_Prueba(const QString& Subcarpeta)
    : Carpeta(std::in_place), Ruta(Carpeta->path() + Subcarpeta) {
    QDir().mkpath(Ruta);
}

// Carpeta stays empty, so there is no temporary folder to delete at the end.
TConsulta_Prueba::TConsulta_Prueba(TEn_Carpeta_Actual) : Ruta(QStringLiteral(".")) {}

bool TConsulta_Prueba::Abrir() {
    Forma = std::make_unique<TForma_Principal>(Bytes_De(Ruta), ".");
    // Acerca receives a plain pointer to Forma. It is declared after Forma in the class, so it is
    // destroyed first and does not outlive it there.
    Acerca = std::make_unique<TForma_Acerca>(Forma.get());
    Forma->Poner_Forma_Acerca(Acerca.get());
    Forma->show();
    return QTest::qWaitForWindowActive(Forma.get());
}

bool TConsulta_Prueba::Arrancar() {
    // The counter starts out empty and gets its text during start-up, which needs the event loop;
    // qWaitFor keeps it running and gives false if the time runs out.
    return Abrir() && QTest::qWaitFor([this] { return !Contador().isEmpty(); });
}

QTableView* TConsulta_Prueba::Rejilla() const {
    return Control<QTableView>("AdvStringGrid1");
}

QAbstractItemModel* TConsulta_Prueba::Modelo() const {
    return Rejilla()->model();
}

QString TConsulta_Prueba::Contador() const {
    return Control<QLabel>("StaticText8")->text();
}

QString TConsulta_Prueba::Celda(int Fila, int Columna) const {
    // The model has no row for the header, so grid row 1 is model row 0.
    return Modelo()->index(Fila - 1, Columna).data().toString();
}

void TConsulta_Prueba::Clic(const char* Boton) const {
    QTest::mouseClick(Control<TBoton_Forma>(Boton), Qt::LeftButton);
}

TContestador::TContestador() {
    // From here until the destructor the filter leaves message boxes alone.
    ++Vivos;
    // A modal box runs its own event loop inside exec(), and the timer keeps firing there; that is
    // how a box gets answered while the code that opened it is still waiting.
    connect(&Reloj, &QTimer::timeout, this, [this] { Revisar(); });
    Reloj.start(5);
}

TContestador::~TContestador() {
    --Vivos;
}

bool TContestador::Esperar(std::size_t Cantidad, int Milisegundos) const {
    // Cantidad counts the boxes since this object was created, not since the call. The wait
    // processes events, so the timer can go on answering meanwhile.
    return QTest::qWaitFor([&] { return Cuadros.size() >= Cantidad; }, Milisegundos);
}

void TContestador::Revisar() {
    auto* Cuadro = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (Cuadro == nullptr || !Cuadro->isVisible()) {
        return;
    }
    const QRect Pantalla = Cuadro->screen()->availableGeometry();
    // Up to 2 points of offset, adding both axes, count as centred: (1, 1) passes and (2, 1) does
    // not.
    const QPoint Desvio = Cuadro->frameGeometry().center() - Pantalla.center();
    QAbstractButton* Aceptar = Cuadro->button(QMessageBox::Ok);
    const auto* Texto = Cuadro->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    // El texto como se lee: sin los espacios de ancho cero que dejan partir una palabra larga.
    const QString Leido = Cuadro->text().remove(QChar(0x200B));
    // The data is taken before answering, while the box is still on screen.
    Cuadros.push_back({Cuadro->windowTitle(), Leido, Cuadro->icon(), Cuadro->textFormat(),
                       static_cast<int>(Cuadro->buttons().size()), Desvio.manhattanLength() <= 2,
                       Aceptar != nullptr && !Aceptar->icon().isNull(),
                       Texto != nullptr ? Texto->font() : QFont(),
                       Pantalla.contains(Cuadro->frameGeometry())});
    // The parent is fetched now because the box may no longer exist after the answer.
    QWidget* Debajo = Cuadro->parentWidget();
    if (Aceptar == nullptr) {
        // With no Ok button there is nothing to click, so the box is rejected to keep the test
        // from hanging.
        Cuadro->reject();
    } else {
        QTest::mouseClick(Aceptar, Qt::LeftButton);
    }
    // Sin gestor de ventanas nadie reactiva la ventana de debajo: se hace como él lo haría.
    if (Debajo != nullptr) {
        Debajo->window()->activateWindow();
    }
}
