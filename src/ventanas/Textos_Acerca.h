#pragma once

#include <QString>
#include <string_view>

// Los seis textos de contacto de la ventana "Acerca de", en su numeración. El programa los
// guarda cifrados (Cifrado.h) y los descifra cada vez que los muestra.
enum class TTexto_Contacto { Autor = 1, Telefonos, Direccion_1, Direccion_2, Correo, Web };

// Los bytes cifrados, tal como están guardados.
std::string_view Texto_Cifrado(TTexto_Contacto Texto);

// Descifrar_Texto del texto guardado, pasado de Windows-1252 para mostrarlo.
QString Texto_Contacto(TTexto_Contacto Texto);

// El texto descriptivo: para qué sirve, dónde funciona y el bloque de contacto.
QString Texto_Memo();
