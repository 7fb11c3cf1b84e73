#!/usr/bin/env bash
# QtTest_Wine.sh con un emulador falso que, como un servicio de Wine que arranca una prueba, deja
# en marcha un proceso con la salida heredada: la envoltura muestra lo que escribió el programa y
# su informe y sale con el estado de la prueba sin esperar a ese proceso (si lo esperase, ctest
# pararía esta prueba por su plazo). Y uno que muere por una señal: se repite una vez.
#   Prueba_QtTest_Wine.sh QTTEST_WINE.SH
set -euo pipefail
envoltura=$1
trabajo=$(mktemp -d)
trap 'kill "$(cat "$trabajo/resto" 2>/dev/null)" 2>/dev/null || true; rm -rf "$trabajo"' EXIT

cat >"$trabajo/emulador" <<'FIN'
#!/usr/bin/env bash
# emulador PROGRAMA ARGUMENTOS... -o ARCHIVO,txt: escribe el informe, un aviso, deja un proceso
# con su salida y sale con 3.
informe=${*: -1}
echo "Totals: 1 passed, 0 failed" >"${informe%,txt}"
echo "aviso del programa"
sleep 600 &
echo $! >"$RESTO"
exit 3
FIN
chmod +x "$trabajo/emulador"

estado=0
salida=$(RESTO="$trabajo/resto" bash "$envoltura" "$trabajo/emulador" -- prueba.exe) || estado=$?
[[ $estado -eq 3 ]] || {
    echo "FALLO: estado $estado, no el de la prueba (3)" >&2
    exit 1
}
[[ $salida == *"aviso del programa"* && $salida == *"Totals: 1 passed, 0 failed"* ]] ||
    {
        echo "FALLO: falta el aviso o el informe en la salida: $salida" >&2
        exit 1
    }
echo "La envoltura dio el informe y el estado sin esperar al proceso que quedó en marcha."

# Un emulador que muere por una señal tras el informe (como Wine al terminar un proceso): la
# prueba se repite una vez. Muere las veces que diga MUERTES; cuenta la segunda ejecución.
cat >"$trabajo/emulador_muere" <<'FIN'
#!/usr/bin/env bash
informe=${*: -1}
echo "Totals: 1 passed, 0 failed" >"${informe%,txt}"
echo x >>"$CUENTA"
if (($(wc -l <"$CUENTA") <= MUERTES)); then
    kill -SEGV $$
fi
exit 0
FIN
chmod +x "$trabajo/emulador_muere"
for caso in "1 0" "2 139"; do
    read -r muertes esperado <<<"$caso"
    rm -f "$trabajo/cuenta"
    estado=0
    salida=$(CUENTA="$trabajo/cuenta" MUERTES=$muertes bash "$envoltura" "$trabajo/emulador_muere" \
        -- prueba.exe 2>&1) || estado=$?
    ejecuciones=$(wc -l <"$trabajo/cuenta")
    [[ $estado -eq $esperado && $ejecuciones -eq 2 && $salida == *"se repite una vez"* ]] || {
        echo "FALLO: $muertes muertes: estado $estado (no $esperado), $ejecuciones ejecuciones: $salida" >&2
        exit 1
    }
done
echo "Una muerte de Wine por una señal se repite una vez, y cuenta la segunda ejecución."
