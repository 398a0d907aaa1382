<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="es">
<context>
    <name>app::ClassPanel</name>
    <message>
        <source>Añadir</source>
        <translation>Afegeix</translation>
    </message>
    <message>
        <source>Añadir la lección mostrada como ejercicio</source>
        <translation>Afegeix la lliçó mostrada com a exercici</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Treu</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Puja</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Título del ejercicio</source>
        <translation>Títol de l’exercici</translation>
    </message>
    <message>
        <source>Nota para el profesor</source>
        <translation>Nota per al professor</translation>
    </message>
    <message>
        <source>Ejercicios de la clase</source>
        <translation>Exercicis de la classe</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>app::DataDialog</name>
    <message>
        <source>Datos de la construcción</source>
        <translation>Dades de la construcció</translation>
    </message>
    <message>
        <source>%1
Las medidas van en píxeles de la figura (%2).</source>
        <translation>%1
Les mesures són en píxels de la figura (%2).</translation>
    </message>
    <message>
        <source>de %1 a %2 %3</source>
        <translation>de %1 a %2 %3</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a datum&apos;s name before its box</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Avís</translation>
    </message>
    <message>
        <source>ningún valor vale con los demás datos</source>
        <translation>cap valor no serveix amb les altres dades</translation>
    </message>
</context>
<context>
    <name>app::HandleGrip</name>
    <message>
        <source>Arrastre %1 para cambiar %2 (en %3)</source>
        <translation>Arrossega %1 per canviar %2 (en %3)</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>Imatge PNG (*.png)</translation>
    </message>
    <message>
        <source>Dibujo vectorial SVG (*.svg)</source>
        <translation>Dibuix vectorial SVG (*.svg)</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Guardar figura</source>
        <translation>Desa la figura</translation>
    </message>
    <message>
        <source>Ampliación (cada píxel, un cuadrado):</source>
        <translation>Ampliació (cada píxel, un quadrat):</translation>
    </message>
    <message>
        <source>Imprimir figura</source>
        <translation>Imprimeix la figura</translation>
    </message>
    <message>
        <source>Hoja de pasos</source>
        <translation>Full de passos</translation>
    </message>
    <message>
        <source>Ficha del alumno</source>
        <translation>Fitxa de l&apos;alumne</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Desa en PDF…</translation>
    </message>
    <message>
        <source>Guardar la hoja como documento PDF</source>
        <translation>Desa el full com a document PDF</translation>
    </message>
    <message>
        <source>Guardar hoja de pasos</source>
        <translation>Desa el full de passos</translation>
    </message>
    <message>
        <source>Guardar ficha del alumno</source>
        <translation>Desa la fitxa de l&apos;alumne</translation>
    </message>
    <message>
        <source>Animación GIF (*.gif)</source>
        <translation>Animació GIF (*.gif)</translation>
    </message>
    <message>
        <source>Animación WebP (*.webp)</source>
        <translation>Animació WebP (*.webp)</translation>
    </message>
    <message>
        <source>Exportar animación</source>
        <translation>Exporta l&apos;animació</translation>
    </message>
    <message>
        <source>Con el texto de cada paso debajo</source>
        <translation>Amb el text de cada pas a sota</translation>
    </message>
    <message>
        <source>Solo la figura</source>
        <translation>Només la figura</translation>
    </message>
    <message>
        <source>Texto de los pasos:</source>
        <translation>Text dels passos:</translation>
    </message>
    <message>
        <source>Exportar página web</source>
        <translation>Exporta la pàgina web</translation>
    </message>
    <message>
        <source>Clases de Korvela (*.korvela)</source>
        <translation>Classes de Korvela (*.korvela)</translation>
    </message>
    <message>
        <source>Clase sin guardar</source>
        <translation>Classe sense desar</translation>
    </message>
    <message>
        <source>«%1» ya no está: se quita de la lista de recientes</source>
        <translation>«%1» ja no hi és: es treu de la llista de recents</translation>
    </message>
    <message>
        <source>La clase tiene cambios sin guardar.</source>
        <translation>La classe té canvis sense desar.</translation>
    </message>
    <message>
        <source>La clase «%1» tiene cambios sin guardar.</source>
        <translation>La classe «%1» té canvis sense desar.</translation>
    </message>
    <message>
        <source>¿Quiere guardarlos?</source>
        <translation>Els voleu desar?</translation>
    </message>
    <message>
        <source>Abrir clase</source>
        <translation>Obre una classe</translation>
    </message>
    <message>
        <source>clase</source>
        <translation>classe</translation>
    </message>
    <message>
        <source>Guardar clase</source>
        <translation>Desa la classe</translation>
    </message>
    <message>
        <source>Página web (*.html)</source>
        <translation>Pàgina web (*.html)</translation>
    </message>
    <message>
        <source>Fichas para la clase</source>
        <translation>Fitxes per a la classe</translation>
    </message>
    <message>
        <source>¿Cuántas fichas, una por alumno?</source>
        <translation>Quantes fitxes, una per alumne?</translation>
    </message>
    <message>
        <source>Semilla (la misma semilla da las mismas fichas y las mismas soluciones):</source>
        <translation>Llavor (la mateixa llavor dona les mateixes fitxes i les mateixes solucions):</translation>
    </message>
    <message>
        <source>-clave</source>
        <translation>-clau</translation>
    </message>
    <message>
        <source>Punto puesto</source>
        <translation>Punt posat</translation>
    </message>
    <message>
        <source>Puesto en %1</source>
        <translation>Posat a %1</translation>
    </message>
    <message>
        <source>Práctica</source>
        <translation>Pràctica</translation>
    </message>
    <message>
        <source>práctica con la semilla %1</source>
        <translation>pràctica amb la llavor %1</translation>
    </message>
    <message>
        <source>Bien. Terminado</source>
        <translation>Bé. Acabat</translation>
    </message>
    <message>
        <source>Bien. %1</source>
        <translation>Bé. %1</translation>
    </message>
    <message>
        <source>Semilla %1</source>
        <translation>Llavor %1</translation>
    </message>
    <message>
        <source>Terminado: %1 de %2 pasos bien a la primera, %3 con la solución vista; %4 s</source>
        <translation>Acabat: %1 de %2 passos bé a la primera, %3 amb la solució vista; %4 s</translation>
    </message>
    <message>
        <source>Puede ver la solución del paso.</source>
        <translation>Podeu veure la solució del pas.</translation>
    </message>
</context>
<context>
    <name>app::StepList</name>
    <message>
        <source>Paso %1: %2</source>
        <translation>Pas %1: %2</translation>
    </message>
    <message>
        <source>Lista de pasos</source>
        <translation>Llista de passos</translation>
    </message>
</context>
<context>
    <name>app::TForm1</name>
    <message>
        <source>movimiento de %1</source>
        <translation>moviment de %1</translation>
    </message>
    <message>
        <source>elección de %1</source>
        <translation>elecció de %1</translation>
    </message>
    <message>
        <source>arrastre de %1</source>
        <translation>arrossegament de %1</translation>
    </message>
    <message>
        <source>datos de la construcción</source>
        <translation>dades de la construcció</translation>
    </message>
</context>
<context>
    <name>browser</name>
    <message>
        <source>Lo siento, no se encontró tu navegador</source>
        <translation>Ho sento, no s&apos;ha trobat el teu navegador</translation>
    </message>
</context>
<context>
    <name>class_file</name>
    <message>
        <source>«%1»: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>no se puede abrir: %1</source>
        <translation>no es pot obrir: %1</translation>
    </message>
    <message>
        <source>no es un archivo normal (es una carpeta, una FIFO o un dispositivo)</source>
        <translation>no és un fitxer normal (és una carpeta, una FIFO o un dispositiu)</translation>
    </message>
    <message>
        <source>el archivo pasa de 1 MB</source>
        <translation>el fitxer passa d’1 MB</translation>
    </message>
    <message>
        <source>no se puede leer: %1</source>
        <translation>no es pot llegir: %1</translation>
    </message>
    <message>
        <source>no es un ejercicio</source>
        <translation>no és un exercici</translation>
    </message>
    <message>
        <source>«%1» no tiene un valor válido</source>
        <translation>«%1» no té un valor vàlid</translation>
    </message>
    <message>
        <source>no dice qué lección es</source>
        <translation>no diu quina lliçó és</translation>
    </message>
    <message>
        <source>la lección «%1» no existe</source>
        <translation>la lliçó «%1» no existeix</translation>
    </message>
    <message>
        <source>faltan los datos</source>
        <translation>hi falten les dades</translation>
    </message>
    <message>
        <source>el dato «%1» no es de esta lección</source>
        <translation>la dada «%1» no és d’aquesta lliçó</translation>
    </message>
    <message>
        <source>falta el dato «%1»</source>
        <translation>hi falta la dada «%1»</translation>
    </message>
    <message>
        <source>el dato «%1» no es un número entero de píxeles</source>
        <translation>la dada «%1» no és un nombre enter de píxels</translation>
    </message>
    <message>
        <source>esta lección no tiene datos</source>
        <translation>aquesta lliçó no té dades</translation>
    </message>
    <message>
        <source>la lección no existe</source>
        <translation>la lliçó no existeix</translation>
    </message>
    <message>
        <source>sus datos no son los de la lección</source>
        <translation>les seves dades no són les de la lliçó</translation>
    </message>
    <message>
        <source>el paso %1 no existe: la lección va del paso 0 al %2</source>
        <translation>el pas %1 no existeix: la lliçó va del pas 0 al %2</translation>
    </message>
    <message>
        <source>su ajuste queda fuera de la figura</source>
        <translation>el seu ajust queda fora de la figura</translation>
    </message>
    <message>
        <source>el archivo está vacío</source>
        <translation>el fitxer és buit</translation>
    </message>
    <message>
        <source>el archivo anida más de %1 niveles</source>
        <translation>el fitxer té més de %1 nivells d’imbricació</translation>
    </message>
    <message>
        <source>el archivo está cortado: termina antes de acabar</source>
        <translation>el fitxer està tallat: s’acaba abans d’hora</translation>
    </message>
    <message>
        <source>no es un archivo de clase de Korvela (no es JSON válido, posición %1)</source>
        <translation>no és un fitxer de classe de Korvela (no és JSON vàlid, posició %1)</translation>
    </message>
    <message>
        <source>no es un archivo de clase de Korvela</source>
        <translation>no és un fitxer de classe de Korvela</translation>
    </message>
    <message>
        <source>no dice la versión de su formato</source>
        <translation>no diu la versió del seu format</translation>
    </message>
    <message>
        <source>lo ha guardado un Korvela más nuevo (formato %1); este abre el formato %2</source>
        <translation>l’ha desat un Korvela més nou (format %1); aquest obre el format %2</translation>
    </message>
    <message>
        <source>la clave «%1» está escrita dos veces</source>
        <translation>la clau «%1» està escrita dues vegades</translation>
    </message>
    <message>
        <source>no tiene la lista de ejercicios</source>
        <translation>no té la llista d’exercicis</translation>
    </message>
    <message>
        <source>«%1», ejercicio %2: %3</source>
        <translation>«%1», exercici %2: %3</translation>
    </message>
    <message>
        <source>el archivo no existe</source>
        <translation>el fitxer no existeix</translation>
    </message>
</context>
<context>
    <name>command line</name>
    <message>
        <source>--value %1: la lección %2 no tiene datos</source>
        <translation>--value %1: la lliçó %2 no té dades</translation>
    </message>
    <message>
        <source>--value %1: la lección %2 no tiene ese dato (tiene: %3)</source>
        <translation>--value %1: la lliçó %2 no té aquesta dada (té: %3)</translation>
    </message>
    <message>
        <source>Korvela enseña dibujo técnico: construcciones de tangencias, cónicas y puntos notables del triángulo.</source>
        <translation>Korvela ensenya dibuix tècnic: construccions de tangències, còniques i punts notables del triangle.</translation>
    </message>
    <message>
        <source>  --force           escribe la figura o la hoja aunque los datos no den la curva
                    que nombra la lección (una hipérbola con el eje no menor que
                    la distancia focal); sin él no se escribe nada y se sale con 1
</source>
        <translation>  --force           escriu la figura o el full encara que les dades no donin la
                    corba que anomena la lliçó (una hipèrbola amb l&apos;eix real no
                    menor que la distància focal); sense aquesta opció no s&apos;escriu
                    res i se surt amb 1
</translation>
    </message>
    <message>
        <source>Lecciones (número, nombre corto, tecla del menú Lección):</source>
        <translation>Lliçons (número, nom curt, tecla del menú Lliçó):</translation>
    </message>
    <message>
        <source>opción desconocida: %1%2</source>
        <translation>opció desconeguda: %1%2</translation>
    </message>
    <message>
        <source>opción mal escrita: %1</source>
        <translation>opció mal escrita: %1</translation>
    </message>
    <message>
        <source>opción repetida: %1%2</source>
        <translation>opció repetida: %1%2</translation>
    </message>
    <message>
        <source>--lang %1: Korvela no habla ese idioma (habla: %2)</source>
        <translation>--lang %1: Korvela no parla aquest idioma (parla: %2)</translation>
    </message>
    <message>
        <source>argumento de más: %1</source>
        <translation>argument de més: %1</translation>
    </message>
    <message>
        <source>--lesson %1: no hay tal lección (korvela --help las lista)</source>
        <translation>--lesson %1: no hi ha cap lliçó així (korvela --help les llista)</translation>
    </message>
    <message>
        <source>--lesson %1: las lecciones van de 1 a %2</source>
        <translation>--lesson %1: les lliçons van de l&apos;1 a la %2</translation>
    </message>
    <message>
        <source>%1 no van juntas: se escribe una cosa cada vez</source>
        <translation>%1 no van juntes: s&apos;escriu una cosa cada vegada</translation>
    </message>
    <message>
        <source> y </source>
        <translation> i </translation>
    </message>
    <message>
        <source>--%1 solo vale con --export</source>
        <translation>--%1 només val amb --export</translation>
    </message>
    <message>
        <source>--fullscreen no vale con %1</source>
        <translation>--fullscreen no val amb %1</translation>
    </message>
    <message>
        <source>--export %1: extensión desconocida (se admiten .png, .svg y .pdf)</source>
        <translation>--export %1: extensió desconeguda (s&apos;admeten .png, .svg i .pdf)</translation>
    </message>
    <message>
        <source>--export necesita --lesson N</source>
        <translation>--export necessita --lesson N</translation>
    </message>
    <message>
        <source>%1 %2: la hoja se escribe en PDF (.pdf)</source>
        <translation>%1 %2: el full s&apos;escriu en PDF (.pdf)</translation>
    </message>
    <message>
        <source>%1 necesita --lesson N</source>
        <translation>%1 necessita --lesson N</translation>
    </message>
    <message>
        <source>--step no vale con %1: la hoja muestra todos los pasos</source>
        <translation>--step no val amb %1: el full mostra tots els passos</translation>
    </message>
    <message>
        <source>--scale no vale con %1: la hoja es un PDF</source>
        <translation>--scale no val amb %1: el full és un PDF</translation>
    </message>
    <message>
        <source>--%1: el triángulo no tiene barras (su vértice se arrastra)</source>
        <translation>--%1: el triangle no té barres (el seu vèrtex s&apos;arrossega)</translation>
    </message>
    <message>
        <source>--tb1: no es un número: %1</source>
        <translation>--tb1: no és un número: %1</translation>
    </message>
    <message>
        <source>--tb2: no es un número: %1</source>
        <translation>--tb2: no és un número: %1</translation>
    </message>
    <message>
        <source>--step: no es un número: %1</source>
        <translation>--step: no és un número: %1</translation>
    </message>
    <message>
        <source>--step %1: los pasos empiezan en 0</source>
        <translation>--step %1: els passos comencen pel 0</translation>
    </message>
    <message>
        <source>--value %1: se escribe &quot;DATO=número&quot;, como &quot;Diámetro mayor=204&quot;</source>
        <translation>--value %1: s&apos;escriu &quot;DADA=número&quot;, com ara &quot;Eix major=204&quot;</translation>
    </message>
    <message>
        <source>--scale %1: la ampliación va de 1 a 4</source>
        <translation>--scale %1: l&apos;ampliació va d&apos;1 a 4</translation>
    </message>
    <message>
        <source>--scale solo vale para PNG</source>
        <translation>--scale només val per a PNG</translation>
    </message>
    <message>
        <source>--lesson %1: no hay tal lección</source>
        <translation>--lesson %1: no hi ha cap lliçó així</translation>
    </message>
    <message>
        <source>--%1 %2: fuera de 0..%3</source>
        <translation>--%1 %2: fora de 0..%3</translation>
    </message>
    <message>
        <source>--step %1: la lección %2 tiene %3 pasos</source>
        <translation>--step %1: la lliçó %2 té %3 passos</translation>
    </message>
    <message>
        <source>--value %1: el dato se da dos veces</source>
        <translation>--value %1: la dada es dona dues vegades</translation>
    </message>
    <message>
        <source>  --animation ARCHIVO.gif|ARCHIVO.webp
                    escribe la lección como animación: los pasos como los dibuja
                    el botón de reproducir, una pausa al final de cada paso y dos
                    segundos en el último; admite --lesson, --tb1, --tb2, --value,
                    --white, --scale y --force
  --speed X         velocidad de la animación, de 0.25 a 4 (1: 1,5 s por paso)
  --captions        el texto de cada paso en una franja bajo la figura
</source>
        <translation>  --animation FITXER.gif|FITXER.webp
                    escriu la lliçó com a animació: els passos com els dibuixa el
                    botó de reproduir, una pausa al final de cada pas i dos
                    segons en l&apos;últim; admet --lesson, --tb1, --tb2, --value,
                    --white, --scale i --force
  --speed X         velocitat de l&apos;animació, de 0.25 a 4 (1: 1,5 s per pas)
  --captions        el text de cada pas en una franja sota la figura
</translation>
    </message>
    <message>
        <source>--%1 solo vale con --animation</source>
        <translation>--%1 només val amb --animation</translation>
    </message>
    <message>
        <source>--animation %1: extensión desconocida (se admiten .gif y .webp)</source>
        <translation>--animation %1: extensió desconeguda (s&apos;admeten .gif i .webp)</translation>
    </message>
    <message>
        <source>--animation necesita --lesson N</source>
        <translation>--animation necessita --lesson N</translation>
    </message>
    <message>
        <source>--step no vale con --animation: la animación muestra todos los pasos</source>
        <translation>--step no val amb --animation: l&apos;animació mostra tots els passos</translation>
    </message>
    <message>
        <source>--speed %1: la velocidad va de 0.25 a 4</source>
        <translation>--speed %1: la velocitat va de 0.25 a 4</translation>
    </message>
    <message>
        <source>| --handout ARCHIVO.html --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--white] [--force]</source>
        <translation>| --handout FITXER.html --lesson N [--tb1 P] [--tb2 P] [--value &quot;DADA=V&quot;]... [--white] [--force]</translation>
    </message>
    <message>
        <source>  --handout ARCHIVO.html
                    escribe la lección como una sola página web, sin nada fuera de
                    ella: los datos, la explicación y cada paso en SVG con su texto,
                    para ir paso a paso o reproducirlos en cualquier navegador e
                    imprimir la hoja de pasos; admite --lesson, --tb1, --tb2,
                    --value, --white y --force
</source>
        <translation>  --handout FITXER.html
                    escriu la lliçó com una sola pàgina web, sense res fora
                    d&apos;ella: les dades, l&apos;explicació i cada pas en SVG amb el seu
                    text, per anar pas a pas o reproduir-los en qualsevol
                    navegador i imprimir el full de passos; admet --lesson,
                    --tb1, --tb2, --value, --white i --force
</translation>
    </message>
    <message>
        <source>--handout %1: la página web se escribe en .html</source>
        <translation>--handout %1: la pàgina web s&apos;escriu en .html</translation>
    </message>
    <message>
        <source>--handout necesita --lesson N</source>
        <translation>--handout necessita --lesson N</translation>
    </message>
    <message>
        <source>--step no vale con --handout: la página muestra todos los pasos</source>
        <translation>--step no val amb --handout: la pàgina mostra tots els passos</translation>
    </message>
    <message>
        <source>--value %1=%2: los datos van en píxeles enteros</source>
        <translation>--value %1=%2: les dades van en píxels enters</translation>
    </message>
    <message>
        <source>  --lesson N        empieza en la lección N (su número o su nombre corto, como en la
                    lista de abajo)
  --fullscreen      empieza en la vista de proyector (F11 o Escape para salir)
  --export ARCHIVO  escribe la figura de la lección sin abrir la ventana; el formato
                    sale de la extensión: .png, .svg o .pdf
  --tb1 P, --tb2 P  posiciones de las barras (se mueve primero la 2 y luego la 1)
  --value &quot;DATO=V&quot; un dato de la lección por su clave o tal como lo nombra su línea
                    de estado, en px enteros (&quot;diametro-mayor=210&quot;); se puede
                    repetir; se dibuja tal cual, y un dato fuera de su extensión o
                    que rompe una relación de la figura sale con 2 y los datos
                    admitidos más cercanos
  --step K          la figura hasta el paso K de la lección
  --white           sobre fondo blanco
  --scale F         PNG ampliado F veces (1 a 4), cada píxel un cuadrado
  --steps-sheet ARCHIVO.pdf
                    escribe la hoja de pasos de la lección (PDF, A4): la figura de
                    cada paso, con lo que añade resaltado, y su texto debajo; seis
                    pasos por página
  --worksheet ARCHIVO.pdf
                    escribe la ficha del alumno (PDF, A4): nombre, curso y fecha,
                    los datos dibujados a escala real (1 px = 0,3 mm) para construir
                    sobre ellos y la lista de pasos; en la segunda página, la
                    solución. Las hojas van siempre sobre papel blanco (--white no
                    cambia nada) y admiten --lesson, --tb1, --tb2 y --value
  --lang CÓDIGO     el idioma de la ventana, las hojas y estos mensajes: es, ca, gl,
                    eu o en (vale con todo lo demás)
  --help            esta ayuda
  --version         la versión
</source>
        <translation>  --lesson N        comença a la lliçó N (el seu número o el seu nom curt, com
                    a la llista de sota)
  --fullscreen      comença a la vista de projector (F11 o Escape per sortir)
  --export FITXER   escriu la figura de la lliçó sense obrir la finestra; el
                    format surt de l&apos;extensió: .png, .svg o .pdf
  --tb1 P, --tb2 P  posicions de les barres (es mou primer la 2 i després la 1)
  --value &quot;DADA=V&quot; una dada de la lliçó per la seva clau o tal com l&apos;anomena la
                    seva línia d&apos;estat, en px enters (&quot;diametro-mayor=210&quot;); es
                    pot repetir; es dibuixa tal qual, i una dada fora de la seva
                    extensió o que trenca una relació de la figura surt amb 2 i les
                    dades admeses més properes
  --step K          la figura fins al pas K de la lliçó
  --white           sobre fons blanc
  --scale F         PNG ampliat F vegades (d&apos;1 a 4), cada píxel un quadrat
  --steps-sheet FITXER.pdf
                    escriu el full de passos de la lliçó (PDF, A4): la figura
                    de cada pas, amb el que hi afegeix ressaltat, i el seu text
                    a sota; sis passos per pàgina
  --worksheet FITXER.pdf
                    escriu la fitxa de l&apos;alumne (PDF, A4): nom, curs i data,
                    les dades dibuixades a escala real (1 px = 0,3 mm) per
                    construir-hi a sobre i la llista de passos; a la segona
                    pàgina, la solució. Els fulls van sempre sobre paper blanc
                    (--white no hi canvia res) i admeten --lesson, --tb1, --tb2
                    i --value
  --lang CODI       l&apos;idioma de la finestra, dels fulls i d&apos;aquests missatges:
                    es, ca, gl, eu o en (val amb tota la resta)
  --help            aquesta ajuda
  --version         la versió
</translation>
    </message>
    <message>
        <source>--value: %1; lo más cercano que se admite: %2</source>
        <translation>--value: %1; el més proper que s&apos;admet: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir la clase en PDF</source>
        <translation>No s’ha pogut escriure la classe en PDF</translation>
    </message>
    <message>
        <source>--exercise %1: la clase tiene %2 ejercicios</source>
        <translation>--exercise %1: la classe té %2 exercicis</translation>
    </message>
    <message>
        <source>ejercicio %1: %2</source>
        <translation>exercici %1: %2</translation>
    </message>
    <message>
        <source>--%1 no vale con un archivo de clase: cada ejercicio trae su lección, sus datos y su paso</source>
        <translation>--%1 no val amb un fitxer de classe: cada exercici porta la seva lliçó, les seves dades i el seu pas</translation>
    </message>
    <message>
        <source>--exercise necesita un archivo de clase</source>
        <translation>--exercise necessita un fitxer de classe</translation>
    </message>
    <message>
        <source>--exercise %1: los ejercicios empiezan en 1</source>
        <translation>--exercise %1: els exercicis comencen per l’1</translation>
    </message>
    <message>
        <source>%1: una clase entera se escribe en PDF; --exercise K escribe un ejercicio</source>
        <translation>%1: una classe sencera s’escriu en PDF; --exercise K n’escriu un exercici</translation>
    </message>
    <message>
        <source>  ARCHIVO.korvela   abre la clase (cada archivo más, en una ventana propia); con
                    --export ARCHIVO.pdf, --steps-sheet o --worksheet escribe todos
                    sus ejercicios en un PDF, uno tras otro
  --exercise K      el ejercicio K de la clase: la ventana empieza en él, y una
                    exportación (de cualquier formato) lo escribe solo a él
</source>
        <translation>  FITXER.korvela    obre la classe (cada fitxer més, en una finestra pròpia); amb
                    --export FITXER.pdf, --steps-sheet o --worksheet n’escriu tots
                    els exercicis en un PDF, l’un darrere l’altre
  --exercise K      l’exercici K de la classe: la finestra comença en ell, i una
                    exportació (de qualsevol format) l’escriu només a ell
</translation>
    </message>
    <message>
        <source>Uso: korvela [--lang CÓDIGO] [--lesson N] [--fullscreen] | --export ARCHIVO --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--step K] [--white] [--scale F] [--force] | --steps-sheet ARCHIVO.pdf --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--force] | --worksheet ARCHIVO.pdf --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--force] | --animation ARCHIVO.gif|ARCHIVO.webp --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--speed X] [--scale F] [--white] [--captions] [--force] | --worksheets ARCHIVO.pdf --lesson N [--students N] [--seed S] [--key CLAVE.pdf] | --help | --version</source>
        <translation>Ús: korvela [--lang CODI] [--lesson N] [--fullscreen] | --export FITXER --lesson N [--tb1 P] [--tb2 P] [--value &quot;DADA=V&quot;]... [--step K] [--white] [--scale F] [--force] | --steps-sheet FITXER.pdf --lesson N [--tb1 P] [--tb2 P] [--value &quot;DADA=V&quot;]... [--force] | --worksheet FITXER.pdf --lesson N [--tb1 P] [--tb2 P] [--value &quot;DADA=V&quot;]... [--force] | --animation FITXER.gif|FITXER.webp --lesson N [--tb1 P] [--tb2 P] [--value &quot;DADA=V&quot;]... [--speed X] [--scale F] [--white] [--captions] [--force] | --worksheets FITXER.pdf --lesson N [--students N] [--seed S] [--key CLAU.pdf] | --help | --version</translation>
    </message>
    <message>
        <source>  --worksheets ARCHIVO.pdf
                    escribe las fichas de una clase (PDF, A4): una ficha por alumno,
                    cada una con sus propios datos, distintos de los de las demás,
                    sacados al azar de una semilla; cada página dice &quot;Ficha 7 de
                    30&quot; y la semilla. La misma semilla da los mismos datos y el
                    mismo archivo
  --students N      cuántas fichas, de 1 a 200 (30 si no se da)
  --seed S          la semilla, de 0 a 4294967295 (una al azar si no se da)
  --key CLAVE.pdf   escribe también las soluciones de las fichas, en el mismo orden
</source>
        <translation>  --worksheets FITXER.pdf
                    escriu les fitxes d&apos;una classe (PDF, A4): una fitxa per
                    alumne, cadascuna amb les seves pròpies dades, diferents de
                    les de les altres, tretes a l&apos;atzar d&apos;una llavor; cada pàgina
                    diu &quot;Fitxa 7 de 30&quot; i la llavor. La mateixa llavor dona les
                    mateixes dades i el mateix fitxer
  --students N      quantes fitxes, d&apos;1 a 200 (30 si no es dona)
  --seed S          la llavor, de 0 a 4294967295 (una a l&apos;atzar si no es dona)
  --key CLAU.pdf    escriu també les solucions de les fitxes, en el mateix ordre
</translation>
    </message>
    <message>
        <source>--%1 solo vale con --worksheets</source>
        <translation>--%1 només val amb --worksheets</translation>
    </message>
    <message>
        <source>--%1 no vale con --worksheets: cada ficha tiene sus propios datos</source>
        <translation>--%1 no val amb --worksheets: cada fitxa té les seves pròpies dades</translation>
    </message>
    <message>
        <source>--worksheets: la lección %1 no tiene datos que cambiar de una ficha a otra</source>
        <translation>--worksheets: la lliçó %1 no té dades per canviar d&apos;una fitxa a una altra</translation>
    </message>
    <message>
        <source>--students %1: las fichas van de 1 a %2</source>
        <translation>--students %1: les fitxes van d&apos;1 a %2</translation>
    </message>
    <message>
        <source>--seed %1: la semilla va de 0 a 4294967295</source>
        <translation>--seed %1: la llavor va de 0 a 4294967295</translation>
    </message>
    <message>
        <source>--key %1: la clave se escribe en PDF (.pdf)</source>
        <translation>--key %1: la clau s&apos;escriu en PDF (.pdf)</translation>
    </message>
</context>
<context>
    <name>constructions</name>
    <message>
        <source> Diámetro mayor: %1 - Distancia focal: %2</source>
        <translation> Eix major: %1 - Distància focal: %2</translation>
    </message>
    <message>
        <source> --&gt;NO HAY SOLUCIÓN</source>
        <translation> --&gt;NO HI HA SOLUCIÓ</translation>
    </message>
    <message>
        <source>   Elipse (focos y diámetro M. </source>
        <translation>   El·lipse (focus i eix major) </translation>
    </message>
    <message>
        <source>   Elipse (por tangentes) </source>
        <translation>   El·lipse (per tangents) </translation>
    </message>
    <message>
        <source>   C. tang. a una recta por P </source>
        <translation>   C. tang. a una recta per P </translation>
    </message>
    <message>
        <source> radio de la circ.: %1 - Distancia punto recta: %2</source>
        <translation> radi de la circ.: %1 - Distància punt-recta: %2</translation>
    </message>
    <message>
        <source>   C. tang. a O y R por T </source>
        <translation>   C. tang. a O i R per T </translation>
    </message>
    <message>
        <source>C.I.</source>
        <translation>C.I.</translation>
    </message>
    <message>
        <source> radio circ: %1 - Coordenadas punto: %2</source>
        <translation> radi circ: %1 - Coordenades punt: %2</translation>
    </message>
    <message>
        <source>   C. de radio R tang. a O y R</source>
        <translation>   C. de radi R tang. a O i R</translation>
    </message>
    <message>
        <source> radio de la dada: %1 - Radio de la solución: %2</source>
        <translation> radi de la donada: %1 - Radi de la solució: %2</translation>
    </message>
    <message>
        <source>   Tangentes exteriores </source>
        <translation>   Tangents exteriors </translation>
    </message>
    <message>
        <source>radio de la circ.: %1 - Distancia punto/centro: %2</source>
        <translation>radi de la circ.: %1 - Distància punt/centre: %2</translation>
    </message>
    <message>
        <source>   Hipérbola (focos y diámetro)</source>
        <translation>   Hipèrbola (focus i eix real)</translation>
    </message>
    <message>
        <source>   Hipérbola (por tangentes) </source>
        <translation>   Hipèrbola (per tangents) </translation>
    </message>
    <message>
        <source>   envolvente </source>
        <translation>   evolvent </translation>
    </message>
    <message>
        <source>radio del circulo: %1</source>
        <translation>radi del cercle: %1</translation>
    </message>
    <message>
        <source> Distancia foco-directriz: %1</source>
        <translation> Distància focus-directriu: %1</translation>
    </message>
    <message>
        <source>   Parábola (foco y directriz) </source>
        <translation>   Paràbola (focus i directriu) </translation>
    </message>
    <message>
        <source>   Parábola (por tangentes) </source>
        <translation>   Paràbola (per tangents) </translation>
    </message>
    <message>
        <source>Foco</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Directriz</source>
        <translation>Directriu</translation>
    </message>
    <message>
        <source>   Propiedades  </source>
        <translation>   Propietats  </translation>
    </message>
    <message>
        <source> radio circ1: %1 -  radio circ2: : %2</source>
        <translation> radi circ1: %1 -  radi circ2: : %2</translation>
    </message>
    <message>
        <source> Diámetro mayor: %1 - Distancia focal: %2</source>
        <comment>the hyperbola&apos;s transverse axis</comment>
        <translation> Eix real: %1 - Distància focal: %2</translation>
    </message>
</context>
<context>
    <name>data</name>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>la distancia focal</source>
        <translation>la distància focal</translation>
    </message>
    <message>
        <source>T1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>los radios de las circunferencias</source>
        <translation>els radis de les circumferències</translation>
    </message>
    <message>
        <source>T2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>la tangente</source>
        <translation>la tangent</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>radi</translation>
    </message>
    <message>
        <source>el radio de la circunferencia</source>
        <translation>el radi de la circumferència</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>la posición de P</source>
        <translation>la posició de P</translation>
    </message>
    <message>
        <source>C.I.</source>
        <translation>C.I.</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>la posición de T</source>
        <translation>la posició de T</translation>
    </message>
    <message>
        <source>el radio de la circunferencia dada</source>
        <translation>el radi de la circumferència donada</translation>
    </message>
    <message>
        <source>Os1</source>
        <translation>Os1</translation>
    </message>
    <message>
        <source>el radio de la solución</source>
        <translation>el radi de la solució</translation>
    </message>
    <message>
        <source>Foco</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>la distancia del foco a la directriz</source>
        <translation>la distància del focus a la directriu</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>el diámetro mayor</source>
        <translation>l&apos;eix major</translation>
    </message>
    <message>
        <source>vértice</source>
        <translation>vèrtex</translation>
    </message>
    <message>
        <source>Radio circ1</source>
        <translation>Radi circ1</translation>
    </message>
    <message>
        <source>Radio circ2</source>
        <translation>Radi circ2</translation>
    </message>
    <message>
        <source>Radio del circulo</source>
        <translation>Radi del cercle</translation>
    </message>
    <message>
        <source>Radio de la circ.</source>
        <translation>Radi de la circ.</translation>
    </message>
    <message>
        <source>Distancia punto recta</source>
        <translation>Distància punt-recta</translation>
    </message>
    <message>
        <source>Radio circ</source>
        <translation>Radi circ</translation>
    </message>
    <message>
        <source>Coordenadas punto</source>
        <translation>Coordenades punt</translation>
    </message>
    <message>
        <source>Radio de la dada</source>
        <translation>Radi de la donada</translation>
    </message>
    <message>
        <source>Radio de la solución</source>
        <translation>Radi de la solució</translation>
    </message>
    <message>
        <source>Distancia punto/centro</source>
        <translation>Distància punt/centre</translation>
    </message>
    <message>
        <source>Distancia foco-directriz</source>
        <translation>Distància focus-directriu</translation>
    </message>
    <message>
        <source>Diámetro mayor</source>
        <translation>Eix major</translation>
    </message>
    <message>
        <source>Distancia focal</source>
        <translation>Distància focal</translation>
    </message>
    <message>
        <source>el diámetro mayor</source>
        <comment>the hyperbola&apos;s transverse axis</comment>
        <translation>l&apos;eix real</translation>
    </message>
    <message>
        <source>Con estos datos no hay hipérbola: el eje (2a) debe ser menor que la distancia focal (2c)</source>
        <translation>Amb aquestes dades no hi ha hipèrbola: l&apos;eix real (2a) ha de ser menor que la distància focal (2c)</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Os2</source>
        <translation>Os2</translation>
    </message>
    <message>
        <source>A´</source>
        <translation>A´</translation>
    </message>
    <message>
        <source>el radio y la posición de P</source>
        <translation>el radi i la posició de P</translation>
    </message>
    <message>
        <source>la posición de T y el radio</source>
        <translation>la posició de T i el radi</translation>
    </message>
    <message>
        <source>T´</source>
        <translation>T´</translation>
    </message>
    <message>
        <source>T2´</source>
        <translation>T2´</translation>
    </message>
    <message>
        <source>O (izquierda)</source>
        <translation>O (esquerra)</translation>
    </message>
    <message>
        <source>O (derecha)</source>
        <translation>O (dreta)</translation>
    </message>
    <message>
        <source>La distancia focal debe ser menor que el diámetro mayor</source>
        <translation>La distància focal ha de ser menor que l&apos;eix major</translation>
    </message>
    <message>
        <source>El diámetro mayor debe ser menor que la distancia focal</source>
        <comment>the hyperbola&apos;s transverse axis</comment>
        <translation>L&apos;eix real ha de ser menor que la distància focal</translation>
    </message>
    <message>
        <source>%1 debe estar entre %2 y %3 %4</source>
        <translation>%1 ha d&apos;estar entre %2 i %3 %4</translation>
    </message>
    <message>
        <source>%1 debe ser un número par de %2: la figura es simétrica respecto a su centro</source>
        <translation>%1 ha de ser un nombre parell de %2: la figura és simètrica respecte al seu centre</translation>
    </message>
    <message>
        <source>Diámetro mayor</source>
        <comment>the hyperbola&apos;s transverse axis</comment>
        <translation>Eix real</translation>
    </message>
</context>
<context>
    <name>explanations</name>
    <message>
        <source> Elipse(Definición):
   
 LA ELIPSE ES EL
 LUGAR GEOMÉTRICO 
 DE PUNTOS(A) QUE 
 SON CENTROS DE 
 CIRC. QUE PASAN 
 POR UN FOCO Y SON 
 TANGENTES A LA 
 OTRA FOCAL  
 (definición geométrica
 de la elipse)  </source>
        <translation> El·lipse (definició):
   
 L&apos;EL·LIPSE ÉS EL
 LLOC GEOMÈTRIC
 DELS PUNTS (A) QUE
 SÓN CENTRES DE
 CIRC. QUE PASSEN
 PER UN FOCUS I SÓN
 TANGENTS A L&apos;ALTRA
 FOCAL
 (definició geomètrica
 de l&apos;el·lipse)</translation>
    </message>
    <message>
        <source> Tangentes a la elipse:
   
 LA TANGENTE A UNA 
 ELIPSE ES LA MEDIATRIZ 
 DEL SEGMENTO QUE
 UNE UN FOCO Y 
 CUALQUIER PUNTO 
 DE LA FOCAL DEL
 OTRO FOCO  
 (simétrico del foco 
 respecto a la tangente)  </source>
        <translation> Tangents a l&apos;el·lipse:
   
 LA TANGENT A UNA
 EL·LIPSE ÉS LA
 MEDIATRIU DEL SEGMENT
 QUE UNEIX UN FOCUS AMB
 QUALSEVOL PUNT DE LA
 FOCAL DE L&apos;ALTRE FOCUS
 (simètric del focus
 respecte a la tangent)</translation>
    </message>
    <message>
        <source> Ejercicio 1: 
 CIRCUNFERENCIA DE 
 RADIO R QUE PASE 
 POR P Y SEA TANGENTE
 A UNA RECTA DADA  
 
 Se traza una paralela a
 la recta a una distancia  
 igual a R, y desde el pto.
 se corta dicha paralela
 con un arco igual a R
 </source>
        <translation> Exercici 1: 
 CIRCUMFERÈNCIA DE
 RADI R QUE PASSI
 PER P I SIGUI TANGENT
 A UNA RECTA DONADA
 
 Es traça una paral·lela a
 la recta a una distància
 igual a R i, des del punt,
 es talla la paral·lela
 amb un arc igual a R
 </translation>
    </message>
    <message>
        <source> Ejercicio 2: 
 CIRCUNFERENCIA 
 TANG.A LA DADA Y 
 A LA RECTA, 
 CONOCIENDO UN 
 PUNTO DE TANGENCIA(T)
 Se une un extremo del 
 diámetro (CI) perp.
 a la recta con el punto
 T. La intersección con 
 la circ. dada permite 
 obtener el 2º pto. de 
 tangencia (T´)
 Este punto se une con O
 para obtener el centro
 de la solución (Os1) en
 la perpendicular por T
 T y T´ son inversos en 
 la inversión cuyo 
 centro es C.I.</source>
        <translation> Exercici 2: 
 CIRCUMFERÈNCIA
 TANG. A LA DONADA I
 A LA RECTA, CONEGUT UN
 PUNT DE TANGÈNCIA (T)
 
 S&apos;uneix un extrem del
 diàmetre (C.I.) perp.
 a la recta amb el punt
 T. La intersecció amb
 la circ. donada permet
 obtenir el 2n punt de
 tangència (T´).
 Aquest punt s&apos;uneix amb
 O per obtenir el centre
 de la solució (Os1) en
 la perpendicular per T.
 T i T´ són inversos en
 la inversió de centre
 C.I.</translation>
    </message>
    <message>
        <source> Ejercicio 3: 
 CIRCUNFERENCIA DE 
 RADIO R TANGENTE 
 A LA DADA Y A LA
 RECTA  
 
 Se traza una paralela a
 la recta a una distancia  
 igual a R, y un arco 
 igual a la suma de los
 radios. La intersección 
 de los dos lugares 
 geométricos da la 
 solución</source>
        <translation> Exercici 3: 
 CIRCUMFERÈNCIA DE
 RADI R TANGENT A
 LA DONADA I A LA
 RECTA
 
 Es traça una paral·lela
 a la recta a una
 distància igual a R, i
 un arc igual a la suma
 dels radis. La
 intersecció dels dos
 llocs geomètrics dona
 la solució.</translation>
    </message>
    <message>
        <source> Tangentes exteriores: 
 TRAZAR TANGENTES 
 DESDE UN PUNTO P  
 A UNA CIRC. DADA
   
 
 Se halla el arco capaz
 de diámetro OP trazando
 la mediatriz de dicho 
 segmento.
 La intersección del
 arco capaz con la circ.
 permite obtener los
 puntos de tang. T1 y T2
 (radios perpendiculares
 a las tangentes)</source>
        <translation> Tangents exteriors: 
 TRAÇAR TANGENTS
 DES D&apos;UN PUNT P
 A UNA CIRC. DONADA
   
 
 Es troba l&apos;arc capaç
 de diàmetre OP traçant
 la mediatriu d&apos;aquest
 segment.
 La intersecció de l&apos;arc
 capaç amb la circ.
 permet obtenir els
 punts de tang. T1 i T2
 (radis perpendiculars
 a les tangents)</translation>
    </message>
    <message>
        <source> Hipérbola (Definición):
   
 LA HIPÉRBOLA ES EL
 LUGAR GEOMÉTRICO 
 DE PUNTOS(A) QUE 
 SON CENTROS DE 
 CIRC. QUE PASAN 
 POR UN FOCO Y SON 
 TANGENTES A LA 
 OTRA FOCAL  
 (definición geométrica
 de la hipérbola)  </source>
        <translation> Hipèrbola (definició):
   
 LA HIPÈRBOLA ÉS EL
 LLOC GEOMÈTRIC
 DELS PUNTS (A) QUE
 SÓN CENTRES DE
 CIRC. QUE PASSEN
 PER UN FOCUS I SÓN
 TANGENTS A L&apos;ALTRA
 FOCAL
 (definició geomètrica
 de la hipèrbola)</translation>
    </message>
    <message>
        <source> Tangentes a la hipérbola:
   
 LA TANGENTE A UNA 
 HIPÉRBOLA ES LA MEDIATRIZ 
 DEL SEGMENTO QUE
 UNE UN FOCO Y 
 CUALQUIER PUNTO 
 DE LA FOCAL DEL
 OTRO FOCO  
 (simétrico del foco 
 respecto a la tangente)  </source>
        <translation> Tangents a la hipèrbola:
   
 LA TANGENT A UNA
 HIPÈRBOLA ÉS LA
 MEDIATRIU DEL SEGMENT
 QUE UNEIX UN FOCUS AMB
 QUALSEVOL PUNT DE LA
 FOCAL DE L&apos;ALTRE FOCUS
 (simètric del focus
 respecte a la tangent)</translation>
    </message>
    <message>
        <source>Envolvente del círculo:
 
Se divide la circ. en 
partes iguales y se traza 
una tangente por cada pto.
con una medida proporcional 
a su posición y a la longitud 
de la circunferencia
 
Ejemplo: 1/8 por el 1º pto,
2/8 por el segundo, etc.</source>
        <translation>Evolvent del cercle:
 
Es divideix la circ. en
parts iguals i es traça
una tangent per cada punt
amb una mida proporcional
a la seva posició i a la
longitud de la circumferència
 
Exemple: 1/8 pel 1r punt,
2/8 pel segon, etc.</translation>
    </message>
    <message>
        <source> Parábola(Definición):
   
 LA PARÁBOLA ES EL
 LUGAR GEOMÉTRICO 
 DE PUNTOS QUE SON
 CENTROS DE CIRC. 
 QUE PASAN POR EL 
 FOCO Y SON TANGENTES
 A LA DIRECTRIZ.  
 (definición geométrica
 de la parábola)  </source>
        <translation> Paràbola (definició):
   
 LA PARÀBOLA ÉS EL
 LLOC GEOMÈTRIC
 DELS PUNTS QUE SÓN
 CENTRES DE CIRC.
 QUE PASSEN PEL FOCUS
 I SÓN TANGENTS A LA
 DIRECTRIU.
 (definició geomètrica
 de la paràbola)</translation>
    </message>
    <message>
        <source> Tangentes a la parábola:
   
 LA TANGENTE A UNA 
 PARÁBOLA ES LA MEDIATRIZ 
 DEL SEGMENTO QUE
 UNE EL FOCO Y 
 CUALQUIER PUNTO 
 DE LA DIRECTRIZ
 (simétrico del foco 
 respecto a la tangente)  </source>
        <translation> Tangents a la paràbola:
   
 LA TANGENT A UNA
 PARÀBOLA ÉS LA
 MEDIATRIU DEL SEGMENT
 QUE UNEIX EL FOCUS
 AMB QUALSEVOL PUNT
 DE LA DIRECTRIU
 (simètric del focus
 respecte a la tangent)</translation>
    </message>
    <message>
        <source>Korvela:
 
Enunciado 1 (Circ-Recta):
El radio que termina en
el pto. de tangencia es
perpendicular a la tang.
 
Enunciado 2 (Circ-Circ):
Los centros de dos 
circ. tangentes estan
alineados con el pto.
de tangencia</source>
        <translation>Korvela:
 
Enunciat 1 (Circ-Recta):
El radi que acaba al
punt de tangència és
perpendicular a la tang.
 
Enunciat 2 (Circ-Circ):
Els centres de dues
circ. tangents estan
alineats amb el punt
de tangència.</translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>Figura de Korvela</source>
        <translation>Figura de Korvela</translation>
    </message>
    <message>
        <source>Formato desconocido: %1 (se admiten .png, .svg y .pdf)</source>
        <translation>Format desconegut: %1 (s&apos;admeten .png, .svg i .pdf)</translation>
    </message>
    <message>
        <source>Ampliación %1 fuera de 1 a 4</source>
        <translation>Ampliació %1 fora de l&apos;interval d&apos;1 a 4</translation>
    </message>
    <message>
        <source>No se pudo hacer la imagen PNG</source>
        <translation>No s&apos;ha pogut fer la imatge PNG</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <source>Curso:</source>
        <translation>Curs:</translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Korvela · dibujo técnico paso a paso</source>
        <translation>Korvela · dibuix tècnic pas a pas</translation>
    </message>
    <message>
        <source>No se puede imprimir en %1</source>
        <translation>No es pot imprimir a %1</translation>
    </message>
    <message>
        <source>No se pudo imprimir en %1</source>
        <translation>No s&apos;ha pogut imprimir a %1</translation>
    </message>
    <message>
        <source>La animación tiene más de 255 colores en un cuadro: guárdela como WebP (.webp)</source>
        <translation>L&apos;animació té més de 255 colors en un fotograma: desa-la com a WebP (.webp)</translation>
    </message>
    <message>
        <source>No se pudo hacer la animación: %1</source>
        <translation>No s&apos;ha pogut fer l&apos;animació: %1</translation>
    </message>
    <message>
        <source>No hay lección que animar</source>
        <translation>No hi ha cap lliçó per animar</translation>
    </message>
    <message>
        <source>Formato desconocido: %1 (se admiten .gif y .webp)</source>
        <translation>Format desconegut: %1 (s&apos;admeten .gif i .webp)</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>No se puede escribir %1: %2</source>
        <translation>No es pot escriure %1: %2</translation>
    </message>
    <message>
        <source>No se pudo guardar %1: %2</source>
        <translation>No s&apos;ha pogut desar %1: %2</translation>
    </message>
    <message>
        <source>no queda espacio en el disco</source>
        <translation>no queda espai al disc</translation>
    </message>
    <message>
        <source>se ha llegado al límite de espacio de este usuario en el disco</source>
        <translation>s&apos;ha arribat al límit d&apos;espai d&apos;aquest usuari al disc</translation>
    </message>
    <message>
        <source>permiso denegado</source>
        <translation>permís denegat</translation>
    </message>
    <message>
        <source>no existe la carpeta</source>
        <translation>no existeix la carpeta</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>una part del camí no és una carpeta</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>és una carpeta</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation>el nom és massa llarg</translation>
    </message>
    <message>
        <source>el disco es de solo lectura</source>
        <translation>el disc és només de lectura</translation>
    </message>
    <message>
        <source>error de lectura o escritura en el disco</source>
        <translation>error de lectura o escriptura al disc</translation>
    </message>
    <message>
        <source>demasiados enlaces simbólicos seguidos</source>
        <translation>massa enllaços simbòlics seguits</translation>
    </message>
    <message>
        <source>hay demasiados archivos abiertos</source>
        <translation>hi ha massa fitxers oberts</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>el fitxer és massa gran</translation>
    </message>
    <message>
        <source>el archivo está en uso</source>
        <translation>el fitxer està en ús</translation>
    </message>
    <message>
        <source>no se puede mover entre discos</source>
        <translation>no es pot moure entre discos</translation>
    </message>
    <message>
        <source>error %1 del sistema</source>
        <translation>error %1 del sistema</translation>
    </message>
    <message>
        <source>No se puede escribir: falta el nombre del archivo</source>
        <translation>No es pot escriure: falta el nom del fitxer</translation>
    </message>
    <message>
        <source>no es un archivo normal</source>
        <translation>no és un fitxer normal</translation>
    </message>
    <message>
        <source>No se puede escribir %1</source>
        <translation>No es pot escriure %1</translation>
    </message>
    <message>
        <source>No se pudo guardar %1</source>
        <translation>No s&apos;ha pogut desar %1</translation>
    </message>
</context>
<context>
    <name>handout</name>
    <message>
        <source>No hay lección que exportar</source>
        <translation>No hi ha cap lliçó per exportar</translation>
    </message>
    <message>
        <source>Formato desconocido: %1 (la página web se guarda en .html)</source>
        <translation>Format desconegut: %1 (la pàgina web es desa en .html)</translation>
    </message>
    <message>
        <source>Primer paso</source>
        <translation>Primer pas</translation>
    </message>
    <message>
        <source>Paso anterior</source>
        <translation>Pas anterior</translation>
    </message>
    <message>
        <source>Paso siguiente</source>
        <translation>Pas següent</translation>
    </message>
    <message>
        <source>Último paso</source>
        <translation>Últim pas</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Reprodueix</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Paso a paso</source>
        <translation>Pas a pas</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Velocitat</translation>
    </message>
    <message>
        <source>Resaltar el paso</source>
        <translation>Ressalta el pas</translation>
    </message>
    <message>
        <source>Teclas: → y ← pasan al paso siguiente y al anterior; Inicio y Fin, al primero y al último.</source>
        <translation>Tecles: → i ← passen al pas següent i a l&apos;anterior; Inici i Fi, al primer i a l&apos;últim.</translation>
    </message>
    <message>
        <source>Lista de pasos</source>
        <translation>Llista de passos</translation>
    </message>
    <message>
        <source>Explicación</source>
        <translation>Explicació</translation>
    </message>
</context>
<context>
    <name>lesson::LessonDocument</name>
    <message>
        <source>elección de %1</source>
        <translation>elecció de %1</translation>
    </message>
    <message>
        <source>datos de partida de %1</source>
        <translation>dades de partida de %1</translation>
    </message>
    <message>
        <source>movimiento del vértice</source>
        <translation>moviment del vèrtex</translation>
    </message>
    <message>
        <source>Deshacer %1</source>
        <translation>Desfés %1</translation>
    </message>
    <message>
        <source>Rehacer %1</source>
        <translation>Refés %1</translation>
    </message>
    <message>
        <source>adición del ejercicio %1</source>
        <translation>addició de l’exercici %1</translation>
    </message>
    <message>
        <source>supresión del ejercicio %1</source>
        <translation>supressió de l’exercici %1</translation>
    </message>
    <message>
        <source>traslado del ejercicio %1</source>
        <translation>trasllat de l’exercici %1</translation>
    </message>
    <message>
        <source>título del ejercicio %1</source>
        <translation>títol de l’exercici %1</translation>
    </message>
    <message>
        <source>nota del ejercicio %1</source>
        <translation>nota de l’exercici %1</translation>
    </message>
    <message>
        <source>elección del ejercicio %1</source>
        <translation>elecció de l’exercici %1</translation>
    </message>
</context>
<context>
    <name>lesson::LessonSession</name>
    <message>
        <source>   Incentro y Circuncentro  </source>
        <translation>   Incentre i Circumcentre  </translation>
    </message>
    <message>
        <source>Puntos notables
 
Incentro y circuncentro:
El incentro o centro de
la circunferencia inscrita
se obtiene por intersección
de las bisectrices de los  
ángulos.
 
El circuncentro o centro 
de la circunferencia 
circunscrita se obtiene 
por la intersección de 
las mediatrices de los 
lados.</source>
        <translation>Punts notables
 
Incentre i circumcentre:
L&apos;incentre o centre de
la circumferència inscrita
s&apos;obté per la intersecció
de les bisectrius dels
angles.
 
El circumcentre o centre
de la circumferència
circumscrita s&apos;obté per
la intersecció de les
mediatrius dels costats.</translation>
    </message>
    <message>
        <source>-paso-%1</source>
        <translation>-pas-%1</translation>
    </message>
    <message>
        <source> PROGRAMAS DE VELMORA </source>
        <translation> PROGRAMES DE VELMORA </translation>
    </message>
    <message>
        <source>   Ejercicios de Korvela / cónicas </source>
        <translation>   Exercicis de Korvela / còniques </translation>
    </message>
</context>
<context>
    <name>lesson::Playback</name>
    <message>
        <source>Se parte del área de dibujo despejada</source>
        <translation>Es parteix de l&apos;àrea de dibuix en blanc</translation>
    </message>
    <message>
        <source>Paso %1 de %2: %3</source>
        <translation>Pas %1 de %2: %3</translation>
    </message>
</context>
<context>
    <name>lessons</name>
    <message>
        <source>propiedades</source>
        <translation>propietats</translation>
    </message>
    <message>
        <source>   teoremas </source>
        <translation>   teoremes </translation>
    </message>
    <message>
        <source>envolvente</source>
        <translation>evolvent</translation>
    </message>
    <message>
        <source>   envolvente </source>
        <translation>   evolvent </translation>
    </message>
    <message>
        <source>Ejerc.1</source>
        <translation>Exerc.1</translation>
    </message>
    <message>
        <source>   C. tang. a una recta por P </source>
        <translation>   C. tang. a una recta per P </translation>
    </message>
    <message>
        <source>Ejerc.2</source>
        <translation>Exerc.2</translation>
    </message>
    <message>
        <source>   C. tang. a O y R por T </source>
        <translation>   C. tang. a O i R per T </translation>
    </message>
    <message>
        <source>Ejerc.3</source>
        <translation>Exerc.3</translation>
    </message>
    <message>
        <source>   C. de radio R tang. a O y R</source>
        <translation>   C. de radi R tang. a O i R</translation>
    </message>
    <message>
        <source>Tang.Exteriores</source>
        <translation>Tang.Exteriors</translation>
    </message>
    <message>
        <source>   Tangentes exteriores </source>
        <translation>   Tangents exteriors </translation>
    </message>
    <message>
        <source>parábola foco-dir</source>
        <translation>paràb. focus-dir</translation>
    </message>
    <message>
        <source>   Parábola (foco y directriz) </source>
        <translation>   Paràbola (focus i directriu) </translation>
    </message>
    <message>
        <source>elipse 2a.2c</source>
        <translation>el·lip.2a.2c</translation>
    </message>
    <message>
        <source>   Elipse (focos y diámetro M)</source>
        <translation>   El·lipse (focus i eix major)</translation>
    </message>
    <message>
        <source>parábola - tang.</source>
        <translation>paràbola - tang.</translation>
    </message>
    <message>
        <source>   Parábola (por tangentes) </source>
        <translation>   Paràbola (per tangents) </translation>
    </message>
    <message>
        <source>elipse por tang</source>
        <translation>el·lipse tang.</translation>
    </message>
    <message>
        <source>   Elipse (por tangentes) </source>
        <translation>   El·lipse (per tangents) </translation>
    </message>
    <message>
        <source>hipérbola - tang.</source>
        <translation>hipèrbola - tang.</translation>
    </message>
    <message>
        <source>   Hipérbola (por tangentes) </source>
        <translation>   Hipèrbola (per tangents) </translation>
    </message>
    <message>
        <source>hipérbola focos</source>
        <translation>hipèrbola focus</translation>
    </message>
    <message>
        <source>   Hipérbola (focos y diámetro)</source>
        <translation>   Hipèrbola (focus i eix real)</translation>
    </message>
    <message>
        <source>Triángulo</source>
        <translation>Triangle</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>por %1 y %2</source>
        <translation>per %1 i %2</translation>
    </message>
    <message>
        <source>El radio de la circunferencia de centro %1 debe ser %2 px; el tuyo mide %3 px</source>
        <translation>El radi de la circumferència de centre %1 ha de ser %2 px; el teu fa %3 px</translation>
    </message>
    <message>
        <source>La circunferencia de radio %1 px debe tener el centro en %2; el tuyo está a %3 px</source>
        <translation>La circumferència de radi %1 px ha de tenir el centre a %2; el teu és a %3 px</translation>
    </message>
    <message>
        <source>Falta la circunferencia de centro %1 y radio %2 px</source>
        <translation>Falta la circumferència de centre %1 i radi %2 px</translation>
    </message>
    <message>
        <source>La recta %1 está desplazada %2 px</source>
        <translation>La recta %1 està desplaçada %2 px</translation>
    </message>
    <message>
        <source>La recta %1 está girada %2°</source>
        <translation>La recta %1 està girada %2°</translation>
    </message>
    <message>
        <source>Falta la recta %1</source>
        <translation>Falta la recta %1</translation>
    </message>
    <message>
        <source>El punto %1 está a %2 px de su sitio</source>
        <translation>El punt %1 és a %2 px del seu lloc</translation>
    </message>
    <message>
        <source>Falta el punto %1</source>
        <translation>Falta el punt %1</translation>
    </message>
    <message>
        <source>Faltan puntos de la curva: se necesitan %1 y hay %2 sobre ella</source>
        <translation>Falten punts de la corba: se&apos;n necessiten %1 i n&apos;hi ha %2 a sobre</translation>
    </message>
    <message>
        <source>De la familia se necesitan %1 bien trazadas; van bien %2</source>
        <translation>De la família se&apos;n necessiten %1 ben traçades; en van bé %2</translation>
    </message>
    <message>
        <source>punto</source>
        <translation>punt</translation>
    </message>
    <message>
        <source>centro</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>intersección</source>
        <translation>intersecció</translation>
    </message>
    <message>
        <source>sobre la recta</source>
        <translation>sobre la recta</translation>
    </message>
    <message>
        <source>sobre la circunferencia</source>
        <translation>sobre la circumferència</translation>
    </message>
</context>
<context>
    <name>recovery</name>
    <message>
        <source>Korvela se cerró sin guardar una clase.</source>
        <translation>Korvela es va tancar sense desar una classe.</translation>
    </message>
    <message>
        <source>Korvela se cerró sin guardar los cambios de «%1».</source>
        <translation>Korvela es va tancar sense desar els canvis de «%1».</translation>
    </message>
    <message>
        <source>¿Quiere recuperar la clase tal como estaba?</source>
        <translation>Voleu recuperar la classe tal com era?</translation>
    </message>
    <message>
        <source>Recuperar</source>
        <translation>Recupera</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Descarta</translation>
    </message>
    <message>
        <source>Recuperar clase</source>
        <translation>Recupera la classe</translation>
    </message>
</context>
<context>
    <name>sheets</name>
    <message>
        <source>Hoja de pasos: %1</source>
        <translation>Full de passos: %1</translation>
    </message>
    <message>
        <source>Ficha del alumno: %1</source>
        <translation>Fitxa de l&apos;alumne: %1</translation>
    </message>
    <message>
        <source>%1: las hojas se escriben en PDF (.pdf)</source>
        <translation>%1: els fulls s&apos;escriuen en PDF (.pdf)</translation>
    </message>
    <message>
        <source>No se pudo hacer la hoja en PDF</source>
        <translation>No s&apos;ha pogut fer el full en PDF</translation>
    </message>
    <message>
        <source>Korvela · %1</source>
        <translation>Korvela · %1</translation>
    </message>
    <message>
        <source>página %1 de %2</source>
        <translation>pàgina %1 de %2</translation>
    </message>
    <message>
        <source>Paso %1 de %2:</source>
        <translation>Pas %1 de %2:</translation>
    </message>
    <message>
        <source>Hoja de pasos</source>
        <translation>Full de passos</translation>
    </message>
    <message>
        <source>Ficha del alumno</source>
        <translation>Fitxa de l&apos;alumne</translation>
    </message>
    <message>
        <source>Datos:</source>
        <translation>Dades:</translation>
    </message>
    <message>
        <source>Escala: 1 px = %1 mm. Imprímase a tamaño real (100 %), sin ajustar a la página.</source>
        <translation>Escala: 1 px = %1 mm. Imprimeix a mida real (100 %), sense ajustar a la pàgina.</translation>
    </message>
    <message>
        <source>Pasos</source>
        <translation>Passos</translation>
    </message>
    <message>
        <source>%1 (ya dibujado en la ficha)</source>
        <translation>%1 (ja dibuixat a la fitxa)</translation>
    </message>
    <message>
        <source>Solución</source>
        <translation>Solució</translation>
    </message>
    <message>
        <source>Ficha %1 de %2 · semilla %3</source>
        <translation>Fitxa %1 de %2 · llavor %3</translation>
    </message>
    <message>
        <source>%1 no tiene datos que cambiar: sus fichas serían todas iguales</source>
        <translation>%1 no té dades per canviar: les seves fitxes serien totes iguals</translation>
    </message>
    <message>
        <source>%1 no da %2 fichas distintas que quepan en el área (solo %3)</source>
        <translation>%1 no dona %2 fitxes diferents que càpiguen a l&apos;àrea (només %3)</translation>
    </message>
    <message>
        <source>Fichas para la clase: %1 (semilla %2)</source>
        <translation>Fitxes per a la classe: %1 (llavor %2)</translation>
    </message>
    <message>
        <source>Soluciones: %1 (semilla %2)</source>
        <translation>Solucions: %1 (llavor %2)</translation>
    </message>
</context>
<context>
    <name>steps</name>
    <message>
        <source>Se traza la circunferencia de centro O1 y su radio O1T1, que termina en el punto T1</source>
        <translation>Es traça la circumferència de centre O1 i el seu radi O1T1, que acaba al punt T1</translation>
    </message>
    <message>
        <source>Se traza la circunferencia de centro O2, tangente en T1: O1, T1 y O2 están alineados</source>
        <translation>Es traça la circumferència de centre O2, tangent en T1: O1, T1 i O2 estan alineats</translation>
    </message>
    <message>
        <source>Se repasa la primera circunferencia y se traza su tangente en T2, igual al arco T1T2</source>
        <translation>Es repassa la primera circumferència i es traça la seva tangent en T2, igual a l&apos;arc T1T2</translation>
    </message>
    <message>
        <source>Se une T2 con O1: el radio que termina en T2 es perpendicular a la tangente</source>
        <translation>S&apos;uneix T2 amb O1: el radi que acaba a T2 és perpendicular a la tangent</translation>
    </message>
    <message>
        <source>Se traza la circunferencia dada, de centro O</source>
        <translation>Es traça la circumferència donada, de centre O</translation>
    </message>
    <message>
        <source>Se divide en 16 partes; en cada punto, una tangente de 1/16, 2/16… de la circunferencia</source>
        <translation>Es divideix en 16 parts; a cada punt, una tangent d&apos;1/16, 2/16… de la circumferència</translation>
    </message>
    <message>
        <source>Se unen los extremos de las tangentes: la curva que forman es la envolvente</source>
        <translation>S&apos;uneixen els extrems de les tangents: la corba que formen és l&apos;evolvent</translation>
    </message>
    <message>
        <source>Se repasa la circunferencia y se acota su radio</source>
        <translation>Es repassa la circumferència i se n&apos;acota el radi</translation>
    </message>
    <message>
        <source>Se dan el punto P y la recta a la que ha de ser tangente la circunferencia de radio R</source>
        <translation>Es donen el punt P i la recta a la qual ha de ser tangent la circumferència de radi R</translation>
    </message>
    <message>
        <source>Con centro en P se traza un arco de radio R: el centro de la solución está en él</source>
        <translation>Amb centre a P es traça un arc de radi R: el centre de la solució hi és</translation>
    </message>
    <message>
        <source>Se traza la paralela a la recta a una distancia igual a R: el centro también está en ella</source>
        <translation>Es traça la paral·lela a la recta a una distància igual a R: el centre també hi és</translation>
    </message>
    <message>
        <source>El arco corta la paralela en los centros O; la perpendicular a la recta da cada tangencia</source>
        <translation>L&apos;arc talla la paral·lela en els centres O; la perpendicular a la recta dona cada tangència</translation>
    </message>
    <message>
        <source>Con centro en cada O y radio R se trazan las dos soluciones, que pasan por P</source>
        <translation>Amb centre a cada O i radi R es tracen les dues solucions, que passen per P</translation>
    </message>
    <message>
        <source>Se rotulan P y los centros O, y se resaltan los radios que van de cada O a P</source>
        <translation>Es retolen P i els centres O, i es ressalten els radis que van de cada O a P</translation>
    </message>
    <message>
        <source>Se da la circunferencia de centro O y C.I., extremo del diámetro perpendicular a la recta</source>
        <translation>Es dona la circumferència de centre O i C.I., extrem del diàmetre perpendicular a la recta</translation>
    </message>
    <message>
        <source>Se dan la recta y, sobre ella, el punto de tangencia T</source>
        <translation>Es donen la recta i, sobre ella, el punt de tangència T</translation>
    </message>
    <message>
        <source>Se une C.I. con T hasta cortar la circunferencia en T´; la recta OT´ da el centro Os2</source>
        <translation>S&apos;uneix C.I. amb T fins a tallar la circumferència en T´; la recta OT´ dona el centre Os2</translation>
    </message>
    <message>
        <source>Se repite desde el otro extremo del diámetro: T2´ da la segunda solución, de centro Os1</source>
        <translation>Es repeteix des de l&apos;altre extrem del diàmetre: T2´ dona la segona solució, de centre Os1</translation>
    </message>
    <message>
        <source>Se rotulan O, T y Os1 y se resalta la recta de C.I. por T y T´: T y T´ son inversos</source>
        <translation>Es retolen O, T i Os1 i es ressalta la recta de C.I. per T i T´: T i T´ són inversos</translation>
    </message>
    <message>
        <source>Se dan la circunferencia de centro O y la recta a las que ha de ser tangente la solución</source>
        <translation>Es donen la circumferència de centre O i la recta a les quals ha de ser tangent la solució</translation>
    </message>
    <message>
        <source>Con centro en O se traza un arco de radio igual a la suma de los radios</source>
        <translation>Amb centre a O es traça un arc de radi igual a la suma dels radis</translation>
    </message>
    <message>
        <source>Se traza la paralela a la recta a una distancia igual a R</source>
        <translation>Es traça la paral·lela a la recta a una distància igual a R</translation>
    </message>
    <message>
        <source>El arco corta la paralela en los centros; la perpendicular a la recta da cada tangencia</source>
        <translation>L&apos;arc talla la paral·lela en els centres; la perpendicular a la recta dona cada tangència</translation>
    </message>
    <message>
        <source>Se trazan las soluciones de radio R; la recta de cada centro a O pasa por la tangencia</source>
        <translation>Es tracen les solucions de radi R; la recta de cada centre a O passa per la tangència</translation>
    </message>
    <message>
        <source>Se rotulan el centro O de la dada y los centros Os1 y Os2 de las soluciones</source>
        <translation>Es retolen el centre O de la donada i els centres Os1 i Os2 de les solucions</translation>
    </message>
    <message>
        <source>Se da la circunferencia de centro O a la que se trazan las tangentes</source>
        <translation>Es dona la circumferència de centre O a la qual es tracen les tangents</translation>
    </message>
    <message>
        <source>Se da el punto P, exterior a ella, y se une con el centro O</source>
        <translation>Es dona el punt P, exterior a ella, i s&apos;uneix amb el centre O</translation>
    </message>
    <message>
        <source>Sobre OP se traza el arco capaz de 90°: la circunferencia de diámetro OP</source>
        <translation>Sobre OP es traça l&apos;arc capaç de 90°: la circumferència de diàmetre OP</translation>
    </message>
    <message>
        <source>El arco capaz corta la circunferencia en T1: se trazan el radio OT1 y la tangente PT1</source>
        <translation>L&apos;arc capaç talla la circumferència en T1: es tracen el radi OT1 i la tangent PT1</translation>
    </message>
    <message>
        <source>Igual en el otro corte, T2: el radio OT2 es perpendicular a la tangente PT2</source>
        <translation>Igual en l&apos;altre punt de tall, T2: el radi OT2 és perpendicular a la tangent PT2</translation>
    </message>
    <message>
        <source>Se dan la directriz y el foco, sobre el eje perpendicular a ella</source>
        <translation>Es donen la directriu i el focus, sobre l&apos;eix perpendicular a ella</translation>
    </message>
    <message>
        <source>El vértice se marca en el punto medio entre el foco y la directriz</source>
        <translation>El vèrtex es marca en el punt mitjà entre el focus i la directriu</translation>
    </message>
    <message>
        <source>Cada punto equidista del foco y de la directriz: centro de una circunferencia por el foco</source>
        <translation>Cada punt equidista del focus i de la directriu: és centre d&apos;una circumferència pel focus</translation>
    </message>
    <message>
        <source>Las circunferencias de los últimos puntos pasan por el foco y tocan la directriz</source>
        <translation>Les circumferències dels últims punts passen pel focus i toquen la directriu</translation>
    </message>
    <message>
        <source>Se rotulan el foco y la directriz</source>
        <translation>Es retolen el focus i la directriu</translation>
    </message>
    <message>
        <source>Se trazan los ejes de la elipse, que se cortan en su centro</source>
        <translation>Es tracen els eixos de l&apos;el·lipse, que es tallen en el seu centre</translation>
    </message>
    <message>
        <source>Se sitúan los focos F1 y F2 en el eje mayor, separados por la distancia focal 2c</source>
        <translation>Se situen els focus F1 i F2 a l&apos;eix major, separats per la distància focal 2c</translation>
    </message>
    <message>
        <source>Se trazan las circunferencias focales de centros F1 y F2 y radio 2a</source>
        <translation>Es tracen les circumferències focals de centres F1 i F2 i radi 2a</translation>
    </message>
    <message>
        <source>Cada punto de la elipse es centro de una circunferencia por F1 tangente a la focal de F2</source>
        <translation>Cada punt de l&apos;el·lipse és centre d&apos;una circumferència per F1 tangent a la focal de F2</translation>
    </message>
    <message>
        <source>El último punto es A: su circunferencia pasa por F1 y es tangente a la focal de F2</source>
        <translation>L&apos;últim punt és A: la seva circumferència passa per F1 i és tangent a la focal de F2</translation>
    </message>
    <message>
        <source>Se resaltan los focos y se rotulan el punto A y los focos F1 y F2</source>
        <translation>Es ressalten els focus i es retolen el punt A i els focus F1 i F2</translation>
    </message>
    <message>
        <source>Se une el foco con puntos de la directriz: la mediatriz de cada segmento es una tangente</source>
        <translation>S&apos;uneix el focus amb punts de la directriu: la mediatriu de cada segment és una tangent</translation>
    </message>
    <message>
        <source>Se une F2 con puntos de la focal de F1: la mediatriz de cada segmento es una tangente</source>
        <translation>S&apos;uneix F2 amb punts de la focal de F1: la mediatriu de cada segment és una tangent</translation>
    </message>
    <message>
        <source>Igual con F1 y los puntos de la focal de F2: las tangentes envuelven la elipse</source>
        <translation>Igual amb F1 i els punts de la focal de F2: les tangents envolten l&apos;el·lipse</translation>
    </message>
    <message>
        <source>Se rotulan los focos F1 y F2</source>
        <translation>Es retolen els focus F1 i F2</translation>
    </message>
    <message>
        <source>Se trazan los ejes de la hipérbola, que se cortan en su centro</source>
        <translation>Es tracen els eixos de la hipèrbola, que es tallen en el seu centre</translation>
    </message>
    <message>
        <source>Se sitúan los focos F1 y F2 en el eje real, separados por la distancia focal 2c</source>
        <translation>Se situen els focus F1 i F2 a l&apos;eix real, separats per la distància focal 2c</translation>
    </message>
    <message>
        <source>Se traza la circunferencia focal de centro F1 y radio 2a</source>
        <translation>Es traça la circumferència focal de centre F1 i radi 2a</translation>
    </message>
    <message>
        <source>Se traza la circunferencia focal de centro F2 y radio 2a</source>
        <translation>Es traça la circumferència focal de centre F2 i radi 2a</translation>
    </message>
    <message>
        <source>Igual con F1 y los puntos de la focal de F2: las tangentes envuelven la hipérbola</source>
        <translation>Igual amb F1 i els punts de la focal de F2: les tangents envolten la hipèrbola</translation>
    </message>
    <message>
        <source>Se rotulan los vértices A y A´ y los focos F1 y F2</source>
        <translation>Es retolen els vèrtexs A i A´ i els focus F1 i F2</translation>
    </message>
    <message>
        <source>Cada punto de las ramas es centro de una circunferencia por F2 tangente a la focal de F1</source>
        <translation>Cada punt de les branques és centre d&apos;una circumferència per F2 tangent a la focal de F1</translation>
    </message>
    <message>
        <source>Se dibuja el triángulo; su vértice superior se arrastra con el ratón</source>
        <translation>Es dibuixa el triangle; el seu vèrtex superior s&apos;arrossega amb el ratolí</translation>
    </message>
    <message>
        <source>Se trazan las bisectrices de los ángulos: se cortan en el incentro I</source>
        <translation>Es tracen les bisectrius dels angles: es tallen en l&apos;incentre I</translation>
    </message>
    <message>
        <source>Con centro en I se traza la circunferencia inscrita, tangente a los tres lados</source>
        <translation>Amb centre a I es traça la circumferència inscrita, tangent als tres costats</translation>
    </message>
    <message>
        <source>Se trazan las mediatrices de los lados: se cortan en el circuncentro C</source>
        <translation>Es tracen les mediatrius dels costats: es tallen en el circumcentre C</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Figura: %1</source>
        <translation>Figura: %1</translation>
    </message>
    <message>
        <source>Barra horizontal</source>
        <translation>Barra horitzontal</translation>
    </message>
    <message>
        <source>Barra vertical</source>
        <translation>Barra vertical</translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Acerca de Korvela</source>
        <translation>Quant a Korvela</translation>
    </message>
    <message>
        <source>Explicación</source>
        <translation>Explicació</translation>
    </message>
    <message>
        <source>Lista de construcciones</source>
        <translation>Llista de construccions</translation>
    </message>
    <message>
        <source>Triángulo: incentro y circuncentro</source>
        <translation>Triangle: incentre i circumcentre</translation>
    </message>
    <message>
        <source>Vértices: (%1, %2), (%3, %4), (%5, %6)</source>
        <translation>Vèrtexs: (%1, %2), (%3, %4), (%5, %6)</translation>
    </message>
    <message>
        <source>Incentro en (%1, %2), radio de la circunferencia inscrita %3 px</source>
        <translation>Incentre a (%1, %2), radi de la circumferència inscrita %3 px</translation>
    </message>
    <message>
        <source>Circuncentro en (%1, %2), radio de la circunferencia circunscrita %3 px</source>
        <translation>Circumcentre a (%1, %2), radi de la circumferència circumscrita %3 px</translation>
    </message>
    <message>
        <source>Ejercicio resuelto</source>
        <translation>Exercici resolt</translation>
    </message>
    <message>
        <source>Programas de Velmora</source>
        <translation>Programes de Velmora</translation>
    </message>
    <message>
        <source>&amp;Paso a paso</source>
        <translation>&amp;Pas a pas</translation>
    </message>
    <message>
        <source>P&amp;rimer paso</source>
        <translation>Pri&amp;mer pas</translation>
    </message>
    <message>
        <source>Paso &amp;anterior</source>
        <translation>Pas &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Reproducir</source>
        <translation>&amp;Reprodueix</translation>
    </message>
    <message>
        <source>Paso &amp;siguiente</source>
        <translation>Pas &amp;següent</translation>
    </message>
    <message>
        <source>Ú&amp;ltimo paso</source>
        <translation>Últ&amp;im pas</translation>
    </message>
    <message>
        <source>Más r&amp;ápido</source>
        <translation>Més ràpi&amp;d</translation>
    </message>
    <message>
        <source>Más &amp;despacio</source>
        <translation>Més &amp;lent</translation>
    </message>
    <message>
        <source>Lis&amp;ta de pasos</source>
        <translation>Llis&amp;ta de passos</translation>
    </message>
    <message>
        <source>Resaltar el &amp;paso</source>
        <translation>R&amp;essalta el pas</translation>
    </message>
    <message>
        <source>&amp;Lección</source>
        <translation>&amp;Lliçó</translation>
    </message>
    <message>
        <source>Lista de &amp;construcciones</source>
        <translation>Llista de &amp;construccions</translation>
    </message>
    <message>
        <source>&amp;Datos de la construcción…</source>
        <translation>&amp;Dades de la construcció…</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;Visualitza</translation>
    </message>
    <message>
        <source>&amp;Proyector (pantalla completa)</source>
        <translation>&amp;Projector (pantalla completa)</translation>
    </message>
    <message>
        <source>&amp;Colores de proyector</source>
        <translation>&amp;Colors de projector</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Paso a paso</source>
        <translation>Pas a pas</translation>
    </message>
    <message>
        <source>Velocidad:</source>
        <translation>Velocitat:</translation>
    </message>
    <message>
        <source>&amp;Pausa</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>Paso a paso (F5): la construcción se muestra en sus pasos.</source>
        <translation>Pas a pas (F5): la construcció es mostra en els seus passos.</translation>
    </message>
    <message>
        <source>Elija una lección para verla paso a paso.</source>
        <translation>Tria una lliçó per veure-la pas a pas.</translation>
    </message>
    <message>
        <source>Lista de pasos</source>
        <translation>Llista de passos</translation>
    </message>
    <message>
        <source>&amp;Copiar figura</source>
        <translation>&amp;Copia la figura</translation>
    </message>
    <message>
        <source>&amp;Guardar figura…</source>
        <translation>&amp;Desa la figura…</translation>
    </message>
    <message>
        <source>&amp;Fondo blanco</source>
        <translation>&amp;Fons blanc</translation>
    </message>
    <message>
        <source>&amp;Imprimir…</source>
        <translation>&amp;Imprimeix…</translation>
    </message>
    <message>
        <source>&amp;Figura</source>
        <translation>&amp;Figura</translation>
    </message>
    <message>
        <source>&amp;Hoja de pasos…</source>
        <translation>Full de &amp;passos…</translation>
    </message>
    <message>
        <source>Ficha del &amp;alumno…</source>
        <translation>Fitxa de l&apos;&amp;alumne…</translation>
    </message>
    <message>
        <source>Mover la barra que tiene el foco (también en la vista de proyector)</source>
        <translation>Mou la barra que té el focus (també a la vista de projector)</translation>
    </message>
    <message>
        <source>Mover la barra una décima de su recorrido</source>
        <translation>Mou la barra una dècima part del seu recorregut</translation>
    </message>
    <message>
        <source>Llevar la barra a un extremo</source>
        <translation>Porta la barra a un extrem</translation>
    </message>
    <message>
        <source>Salir de la vista de proyector; cerrar la lista de construcciones</source>
        <translation>Surt de la vista de projector; tanca la llista de construccions</translation>
    </message>
    <message>
        <source>Pasar de un control al siguiente o al anterior</source>
        <translation>Passa d&apos;un control al següent o a l&apos;anterior</translation>
    </message>
    <message>
        <source>Cambiar de hoja en «Ejercicio resuelto»</source>
        <translation>Canvia de full a «Exercici resolt»</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Dreceres de teclat</translation>
    </message>
    <message>
        <source>Tecla</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Acción</source>
        <translation>Acció</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Atajos de teclado</source>
        <translation>&amp;Dreceres de teclat</translation>
    </message>
    <message>
        <source>%1, resuelto a mano</source>
        <translation>%1, resolt a mà</translation>
    </message>
    <message>
        <source>Logotipo de Velmora</source>
        <translation>Logotip de Velmora</translation>
    </message>
    <message>
        <source>Fondo de mármol</source>
        <translation>Fons de marbre</translation>
    </message>
    <message>
        <source>Sin paso a paso: nada</source>
        <translation>Sense pas a pas: res</translation>
    </message>
    <message>
        <source>Arrastre el vértice para cambiar el triángulo</source>
        <translation>Arrossega el vèrtex per canviar el triangle</translation>
    </message>
    <message>
        <source>Exportar a&amp;nimación…</source>
        <translation>Exporta l&apos;a&amp;nimació…</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edició</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Refés</translation>
    </message>
    <message>
        <source>Datos de &amp;partida</source>
        <translation>Dades de &amp;partida</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>Fit&amp;xer</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;Nou</translation>
    </message>
    <message>
        <source>&amp;Abrir…</source>
        <translation>&amp;Obre…</translation>
    </message>
    <message>
        <source>Abrir &amp;reciente</source>
        <translation>Obre’n un de &amp;recent</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Desa</translation>
    </message>
    <message>
        <source>Guardar &amp;como…</source>
        <translation>Anomena i d&amp;esa…</translation>
    </message>
    <message>
        <source>Añadir la lección a la c&amp;lase</source>
        <translation>Afegeix la lliçó a la c&amp;lasse</translation>
    </message>
    <message>
        <source>Ejercicio &amp;siguiente</source>
        <translation>Exercici &amp;següent</translation>
    </message>
    <message>
        <source>Ejercicio an&amp;terior</source>
        <translation>Exercici an&amp;terior</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Panel de la clase</source>
        <translation>&amp;Tauler de la classe</translation>
    </message>
    <message>
        <source>Clase</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Exportar página &amp;web…</source>
        <translation>Exporta la pàgina &amp;web…</translation>
    </message>
    <message>
        <source>Fichas para la c&amp;lase…</source>
        <translation>Fitxes per a la c&amp;lasse…</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Punt</translation>
    </message>
    <message>
        <source>Recta</source>
        <translation>Recta</translation>
    </message>
    <message>
        <source>Segmento</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Circunferencia</source>
        <translation>Circumferència</translation>
    </message>
    <message>
        <source>Compás</source>
        <translation>Compàs</translation>
    </message>
    <message>
        <source>Mediatriz</source>
        <translation>Mediatriu</translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation>Perpendicular</translation>
    </message>
    <message>
        <source>Bisectriz</source>
        <translation>Bisectriu</translation>
    </message>
    <message>
        <source>Practica&amp;r</source>
        <translation>Practica&amp;r</translation>
    </message>
    <message>
        <source>Herramientas</source>
        <translation>Eines</translation>
    </message>
    <message>
        <source>&amp;Herramientas de práctica</source>
        <translation>&amp;Eines de pràctica</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Esborrar</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Comprovar</translation>
    </message>
    <message>
        <source>Ver solución</source>
        <translation>Veure la solució</translation>
    </message>
    <message>
        <source>Otra vez con datos nuevos</source>
        <translation>Una altra vegada amb dades noves</translation>
    </message>
</context>
<context>
    <name>windows::TAboutComponent</name>
    <message>
        <source> La mayor parte de los ejercicios de korvela tienen diversas soluciones</source>
        <translation> La major part dels exercicis de korvela tenen diverses solucions</translation>
    </message>
    <message>
        <source> dependiendo del enfoque utilizado:</source>
        <translation> segons l&apos;enfocament utilitzat:</translation>
    </message>
    <message>
        <source> En algunos casos se utiliza simplemente la intersección de lugares </source>
        <translation> En alguns casos s&apos;utilitza simplement la intersecció de llocs </translation>
    </message>
    <message>
        <source> geométricos (distancia a una recta, arco con el valor del radio, etc)</source>
        <translation> geomètrics (distància a una recta, arc amb el valor del radi, etc.)</translation>
    </message>
    <message>
        <source> En otros se aplica la dilatación positiva o negativa de los elementos que</source>
        <translation> En altres s&apos;aplica la dilatació positiva o negativa dels elements que</translation>
    </message>
    <message>
        <source> intervienen (incremento o decremento del radio de la circunferencia </source>
        <translation> intervenen (increment o decrement del radi de la circumferència </translation>
    </message>
    <message>
        <source> dada, desplazamiento de la recta un valor igual al radio de la solución,etc)</source>
        <translation> donada, desplaçament de la recta un valor igual al radi de la solució, etc.)</translation>
    </message>
    <message>
        <source> La homotecia soluciona a veces el problema de la forma más rápida </source>
        <translation> L&apos;homotècia resol de vegades el problema de la manera més ràpida </translation>
    </message>
    <message>
        <source> considerando que dos circunferencias son siempre homotéticas.</source>
        <translation> considerant que dues circumferències són sempre homotètiques.</translation>
    </message>
    <message>
        <source> Por último, la polaridad, la potencia y la inversión ofrecen soluciones a </source>
        <translation> Finalment, la polaritat, la potència i la inversió ofereixen solucions a </translation>
    </message>
    <message>
        <source>los ejercicios más complejos de una forma a veces más simple.</source>
        <translation>els exercicis més complexos d&apos;una manera de vegades més simple.</translation>
    </message>
    <message>
        <source> Este programa tiene como objetivo un acercamiento a estos temas con</source>
        <translation> Aquest programa té com a objectiu un apropament a aquests temes amb</translation>
    </message>
    <message>
        <source> la ventaja de poder manipular los distintos elementos de una forma</source>
        <translation> l&apos;avantatge de poder manipular els diferents elements d&apos;una manera</translation>
    </message>
    <message>
        <source> rápida y sin necesidad de construcciones geométricas previas.</source>
        <translation> ràpida i sense necessitat de construccions geomètriques prèvies.</translation>
    </message>
    <message>
        <source> Ver los resultados del problema de forma inmediata al variar los parámetros</source>
        <translation> Veure els resultats del problema immediatament en variar els paràmetres</translation>
    </message>
    <message>
        <source> del ejercicio puede facilitar al alumno la comprensión de los ejercicios.</source>
        <translation> de l&apos;exercici pot facilitar a l&apos;alumne la comprensió dels exercicis.</translation>
    </message>
    <message>
        <source>Información y ayuda</source>
        <translation>Informació i ajuda</translation>
    </message>
    <message>
        <source>Ejercicios de KORVELA</source>
        <translation>Exercicis de KORVELA</translation>
    </message>
    <message>
        <source>Este producto es Freeware</source>
        <translation>Aquest producte és Freeware</translation>
    </message>
    <message>
        <source>Visita mi página Web en</source>
        <translation>Visita la meva pàgina web a</translation>
    </message>
    <message>
        <source>Load your web browser with my web site</source>
        <translation>Obre el meu lloc web al navegador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>windows::TForm2</name>
    <message>
        <source>Ejercicios de korvela</source>
        <translation>Exercicis de korvela</translation>
    </message>
    <message>
        <source>Volver</source>
        <translation>Torna</translation>
    </message>
    <message>
        <source>Las tangentes a una circunferencia se construyen</source>
        <translation>Les tangents a una circumferència es construeixen</translation>
    </message>
    <message>
        <source>trazando perpendiculares al radio por su extremo.</source>
        <translation>traçant perpendiculars al radi pel seu extrem.</translation>
    </message>
    <message>
        <source>El centro de una circunferencia tangente a otra</source>
        <translation>El centre d&apos;una circumferència tangent a una altra</translation>
    </message>
    <message>
        <source>está a una distancia igual a la suma de los radios</source>
        <translation>és a una distància igual a la suma dels radis</translation>
    </message>
    <message>
        <source>Incentro= punto que equidista de los lados (circunferencia inscrita)</source>
        <translation>Incentre= punt que equidista dels costats (circumferència inscrita)</translation>
    </message>
    <message>
        <source>Circuncentro= punto que equidista de los vértices(circ. circunscrita)</source>
        <translation>Circumcentre= punt que equidista dels vèrtexs (circ. circumscrita)</translation>
    </message>
</context>
</TS>
