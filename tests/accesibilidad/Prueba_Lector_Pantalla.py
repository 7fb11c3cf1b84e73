#!/usr/bin/python3
"""El programa leído como lo lee un lector de pantalla, por AT-SPI.

Levanta su propio servidor X virtual, un bus de sesión de D-Bus privado, el bus de
accesibilidad y su registro. Copia el programa a una carpeta temporal junto a unos datos
pequeños, lo arranca con la accesibilidad encendida y, como un lector, lee el contador y la
primera página, pulsa "Avanzar una Página", oye el cambio del contador, lee la página nueva y
cierra el programa con "Cerrar esta Aplicación". Todo lo que arranca lo para al terminar.

Uso: Prueba_Lector_Pantalla.py CONSULTACEDULAS
"""

import importlib.util
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

FICHAS = 45
FILAS_PAGINA = 20
ESTADOS = ["Alcántara", "Bermúdez", "Cañizal"]
CABECERAS = ["Cédula", "Cód.Geograf.", "Estado", "Distrito", "Municipio"]


# Lo que la prueba arranca por sí misma; sin alguno no puede correr aquí.
NECESARIOS = ["Xvfb", "dbus-daemon", "/usr/libexec/at-spi-bus-launcher",
              "/usr/libexec/at-spi2-registryd"]
# ctest da por saltada la prueba que sale con este estado (SKIP_RETURN_CODE).
SALTADA = 77


class Fallo(Exception):
    pass


def falta_algo():
    """El primero de lo necesario que no está, o None."""
    for programa in NECESARIOS:
        if shutil.which(programa) is None:
            return programa
    # Solo se busca: importarlo ya buscaría el bus, que aún no está.
    if importlib.util.find_spec("pyatspi") is None:
        return "pyatspi (python3-pyatspi)"
    return None


# ---- Datos: la ficha i tiene el número 1000 + 7 i y el código (1 + i % 3, i % 4, 9)


def codigo(i):
    return (1 + i % 3, i % 4, 9)


def nombres(a, b):
    # La semirraya es el byte 0x96 de Windows-1252, fuera de Latin-1.
    return ESTADOS[a - 1], f"Distrito {a}{b} – Sur", f"Municipio {a}{b}"


def escribir_datos(carpeta):
    with open(os.path.join(carpeta, "Todo.dat"), "xb") as fichas:
        for i in range(FICHAS):
            fichas.write(struct.pack("<BBBxi", *codigo(i), 1000 + 7 * i))
    with open(os.path.join(carpeta, "Ubica.txt"), "xb") as ubica:
        for a in range(1, 4):
            for b in range(4):
                linea = f"{a:02d}{b:02d}09/" + "".join(n + "/" for n in nombres(a, b))
                ubica.write(linea.encode("cp1252") + b"\r\n")


def fila_esperada(i):
    """Las cinco celdas que muestra la fila de la ficha i."""
    a, b, c = codigo(i)
    return [str(1000 + 7 * i), f"{a:02d}-{b:02d}-{c:02d}", *nombres(a, b)]


def pagina_esperada(posicion):
    """Las filas 1 a 21 de la rejilla con la ficha posicion arriba: la 21 siempre vacía."""
    return [fila_esperada(posicion + f) for f in range(FILAS_PAGINA)] + [[""] * 5]


# ---- Procesos propios: cada uno en su grupo, parados por su número al final


class Procesos:
    def __init__(self, carpeta):
        self.carpeta = carpeta
        self.lanzados = []

    def lanzar(self, nombre, orden, **opciones):
        registro = open(os.path.join(self.carpeta, nombre + ".log"), "wb")
        proceso = subprocess.Popen(
            orden, stdin=subprocess.DEVNULL, stdout=registro, stderr=registro,
            start_new_session=True, **opciones)
        registro.close()
        self.lanzados.append((nombre, proceso))
        return proceso

    def registro(self, nombre):
        with open(os.path.join(self.carpeta, nombre + ".log"), errors="replace") as texto:
            return texto.read()

    def parar(self):
        for _, proceso in reversed(self.lanzados):
            try:
                os.killpg(proceso.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for _, proceso in reversed(self.lanzados):
            try:
                proceso.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(proceso.pid, signal.SIGKILL)
                proceso.wait()


def esperar(condicion, segundos, que):
    """Repite condicion hasta que dé un valor verdadero, como mucho segundos."""
    fin = time.monotonic() + segundos
    while True:
        valor = condicion()
        if valor:
            return valor
        if time.monotonic() > fin:
            raise Fallo(f"{que}: nada en {segundos} s")
        time.sleep(0.1)


def leer_linea(descriptor, segundos, que):
    """Lee una línea que un proceso escribe en la tubería descriptor."""
    os.set_blocking(descriptor, False)
    leido = b""

    def completa():
        nonlocal leido
        try:
            leido += os.read(descriptor, 4096)
        except BlockingIOError:
            pass
        return b"\n" in leido

    esperar(completa, segundos, que)
    os.close(descriptor)
    return leido.decode().strip()


def lanzar_con_tuberia(procesos, nombre, orden_para):
    """Lanza la orden que escribe una línea en el descriptor dado y devuelve esa línea."""
    lectura, escritura = os.pipe()
    procesos.lanzar(nombre, orden_para(escritura), pass_fds=[escritura])
    os.close(escritura)
    return leer_linea(lectura, 10, f"{nombre} no respondió")


# ---- Los buses


def preparar_buses(procesos, carpeta):
    """Servidor X, bus de sesión, bus de accesibilidad y registro; devuelve su entorno."""
    pantalla = lanzar_con_tuberia(
        procesos, "xvfb",
        lambda fd: ["Xvfb", "-displayfd", str(fd), "-screen", "0", "1024x768x24",
                    "-nolisten", "tcp", "-noreset"])
    sesion = lanzar_con_tuberia(
        procesos, "dbus",
        lambda fd: ["dbus-daemon", "--session", "--nofork", f"--print-address={fd}"])
    entorno = {k: v for k, v in os.environ.items() if k != "AT_SPI_BUS_ADDRESS"}
    runtime = os.path.join(carpeta, "runtime")
    os.mkdir(runtime, 0o700)
    entorno.update(DISPLAY=":" + pantalla, DBUS_SESSION_BUS_ADDRESS=sesion,
                   XDG_RUNTIME_DIR=runtime)

    # El bus de la sesión respondería arrancando por su cuenta lanzadores y registros que
    # luego nadie pararía: se arrancan aquí y se espera a que tengan su nombre.
    from gi.repository import Gio, GLib

    def conectar(direccion):
        return Gio.DBusConnection.new_for_address_sync(
            direccion,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def tiene_dueno(bus, nombre):
        return bus.call_sync(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "NameHasOwner", GLib.Variant("(s)", (nombre,)), GLib.VariantType("(b)"),
            Gio.DBusCallFlags.NONE, 2000, None).unpack()[0]

    bus_sesion = conectar(sesion)
    procesos.lanzar("lanzador", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately",
                                 "--a11y=1"], env=entorno)
    esperar(lambda: tiene_dueno(bus_sesion, "org.a11y.Bus"), 10, "el bus de accesibilidad")
    accesibilidad = bus_sesion.call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
        GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 2000, None).unpack()[0]
    bus_accesibilidad = conectar(accesibilidad)
    procesos.lanzar("registro", ["/usr/libexec/at-spi2-registryd"], env=entorno)
    esperar(lambda: tiene_dueno(bus_accesibilidad, "org.a11y.atspi.Registry"), 10,
            "el registro de accesibilidad")
    bus_accesibilidad.close_sync(None)
    bus_sesion.close_sync(None)
    return entorno


# ---- Lo que lee el lector


def descendientes(raiz):
    yield raiz
    for i in range(raiz.childCount):
        hijo = raiz.getChildAtIndex(i)
        if hijo is not None:
            yield from descendientes(hijo)


def buscar(raiz, condicion, que):
    for objeto in descendientes(raiz):
        if condicion(objeto):
            return objeto
    raise Fallo(f"no se encuentra {que}")


def leer_celdas(tabla, pyatspi):
    """Las celdas de la tabla, fila a fila, por los hijos que el lector recorre."""
    celdas = [h.name for h in descendientes(tabla) if h.getRole() == pyatspi.ROLE_TABLE_CELL]
    columnas = tabla.queryTable().nColumns
    return [celdas[i:i + columnas] for i in range(0, len(celdas), columnas)]


def comparar(que, leido, esperado):
    if leido != esperado:
        raise Fallo(f"{que}: se lee {leido!r}, se esperaba {esperado!r}")


def pulsar(boton):
    acciones = boton.queryAction()
    nombres_acciones = [acciones.getName(i) for i in range(acciones.nActions)]
    if "Press" not in nombres_acciones:
        raise Fallo(f"el botón {boton.name!r} no tiene la acción Press: {nombres_acciones}")
    acciones.doAction(nombres_acciones.index("Press"))


def leer_programa(programa, entorno):
    """El recorrido del lector sobre el programa ya arrancado."""
    # libatspi busca el bus en su primera llamada: el entorno tiene que estar listo antes.
    os.environ.update(DISPLAY=entorno["DISPLAY"],
                      DBUS_SESSION_BUS_ADDRESS=entorno["DBUS_SESSION_BUS_ADDRESS"])
    os.environ.pop("AT_SPI_BUS_ADDRESS", None)
    import pyatspi
    from gi.repository import GLib

    escritorio = pyatspi.Registry.getDesktop(0)

    def aplicacion():
        if programa.poll() is not None:
            raise Fallo(f"el programa terminó al arrancar, con estado {programa.returncode}")
        for i in range(escritorio.childCount):
            candidata = escritorio.getChildAtIndex(i)
            if candidata is not None and candidata.get_process_id() == programa.pid:
                return candidata
        return None

    app = esperar(aplicacion, 20, "el programa en el escritorio accesible")
    comparar("nombre de la aplicación", app.name, "ConsultaCedulas")
    ventana = esperar(lambda: app.childCount and app.getChildAtIndex(0), 10, "la ventana")
    comparar("título", ventana.name, "Vuvudor del referendo consultivo Zozaroz 2003")

    contador = buscar(ventana, lambda o: o.getRole() == pyatspi.ROLE_LABEL
                      and o.description == "Contador", "el contador")
    tabla = buscar(ventana, lambda o: o.getRole() == pyatspi.ROLE_TABLE, "la rejilla")
    comparar("nombre de la rejilla", tabla.name, "Cédulas")
    avanzar = buscar(ventana, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON
                     and o.name == "Avanzar una Página", 'el botón "Avanzar una Página"')
    cerrar = buscar(ventana, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON
                    and o.name == "Cerrar esta Aplicación", 'el botón "Cerrar esta Aplicación"')

    # Cada botón anuncia su atajo de teclado en la descripción.
    comparar("atajo de avanzar", avanzar.description, "Atajo: Ctrl+AvPág")
    comparar("atajo de cerrar", cerrar.description, "Atajo: Ctrl+Q")

    # El arranque corre tras mostrarse la ventana: se espera a que escriba el contador.
    esperar(lambda: contador.name, 10, "el contador escrito por el arranque")
    comparar("contador", contador.name, f"{FICHAS} / 1")
    interfaz_tabla = tabla.queryTable()
    comparar("cabeceras", [interfaz_tabla.getColumnDescription(c) for c in range(5)], CABECERAS)
    comparar("primera página", leer_celdas(tabla, pyatspi), pagina_esperada(1))
    print(f"contador: {contador.name}; primera fila: {' | '.join(fila_esperada(1))}")

    avisos = []
    pyatspi.Registry.registerEventListener(
        lambda aviso: avisos.append(aviso.source.name),
        "object:property-change:accessible-name")
    contexto = GLib.MainContext.default()

    def oido(texto):
        while contexto.iteration(False):
            pass
        return texto in avisos

    pulsar(avanzar)
    primera = fila_esperada(1)[0]
    esperar(lambda: leer_celdas(tabla, pyatspi)[0][0] != primera, 10, "la página nueva")
    posicion = 1 + FILAS_PAGINA
    comparar("contador tras avanzar", contador.name, f"{FICHAS} / {posicion}")
    comparar("página nueva", leer_celdas(tabla, pyatspi), pagina_esperada(posicion))
    esperar(lambda: oido(contador.name), 5, "el aviso del cambio del contador")
    print(f"contador: {contador.name}; primera fila: {' | '.join(fila_esperada(posicion))}")

    pulsar(cerrar)
    try:
        estado = programa.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Fallo("el programa no terminó con \"Cerrar esta Aplicación\"") from None
    comparar("estado de salida", estado, 0)


def main(argumentos):
    if len(argumentos) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    falta = falta_algo()
    if falta is not None:
        print(f"SALTADA: falta {falta}", file=sys.stderr)
        return SALTADA
    # ctest para con SIGTERM al agotarse el plazo: así también se paran los procesos.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FALLO: parada desde fuera"))
    with tempfile.TemporaryDirectory() as trabajo:
        procesos = Procesos(trabajo)
        try:
            entorno = preparar_buses(procesos, trabajo)
            carpeta = os.path.join(trabajo, "programa")
            os.mkdir(carpeta)
            copia = shutil.copy(argumentos[1], os.path.join(carpeta, "ConsultaCedulas"))
            escribir_datos(carpeta)
            entorno_programa = dict(entorno, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                    QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
            programa = procesos.lanzar("programa", [copia], env=entorno_programa)
            leer_programa(programa, entorno)
        except Fallo as fallo:
            print(f"FALLO: {fallo}", file=sys.stderr)
            for nombre, _ in procesos.lanzados:
                registro = procesos.registro(nombre).strip()
                if registro:
                    print(f"--- {nombre}.log\n{registro}", file=sys.stderr)
            return 1
        finally:
            procesos.parar()
    print("El lector leyó las dos páginas y cerró el programa.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
