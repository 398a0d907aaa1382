<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>app::ClassPanel</name>
    <message>
        <source>Añadir</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Añadir la lección mostrada como ejercicio</source>
        <translation>Add the lesson shown as an exercise</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Título del ejercicio</source>
        <translation>Title of the exercise</translation>
    </message>
    <message>
        <source>Nota para el profesor</source>
        <translation>Note for the teacher</translation>
    </message>
    <message>
        <source>Ejercicios de la clase</source>
        <translation>Exercises of the class</translation>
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
        <translation>Construction data</translation>
    </message>
    <message>
        <source>%1
Las medidas van en píxeles de la figura (%2).</source>
        <translation>%1
Measurements are in the figure&apos;s pixels (%2).</translation>
    </message>
    <message>
        <source>de %1 a %2 %3</source>
        <translation>from %1 to %2 %3</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a datum&apos;s name before its box</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>ningún valor vale con los demás datos</source>
        <translation>no value fits with the other data</translation>
    </message>
</context>
<context>
    <name>app::HandleGrip</name>
    <message>
        <source>Arrastre %1 para cambiar %2 (en %3)</source>
        <translation>Drag %1 to change %2 (in %3)</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Dibujo vectorial SVG (*.svg)</source>
        <translation>SVG vector drawing (*.svg)</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Guardar figura</source>
        <translation>Save figure</translation>
    </message>
    <message>
        <source>Ampliación (cada píxel, un cuadrado):</source>
        <translation>Enlargement (each pixel a square):</translation>
    </message>
    <message>
        <source>Imprimir figura</source>
        <translation>Print figure</translation>
    </message>
    <message>
        <source>Hoja de pasos</source>
        <translation>Step sheet</translation>
    </message>
    <message>
        <source>Ficha del alumno</source>
        <translation>Student worksheet</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Guardar la hoja como documento PDF</source>
        <translation>Save the sheet as a PDF document</translation>
    </message>
    <message>
        <source>Guardar hoja de pasos</source>
        <translation>Save step sheet</translation>
    </message>
    <message>
        <source>Guardar ficha del alumno</source>
        <translation>Save student worksheet</translation>
    </message>
    <message>
        <source>Animación GIF (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>Animación WebP (*.webp)</source>
        <translation>WebP animation (*.webp)</translation>
    </message>
    <message>
        <source>Exportar animación</source>
        <translation>Export animation</translation>
    </message>
    <message>
        <source>Con el texto de cada paso debajo</source>
        <translation>With each step&apos;s text underneath</translation>
    </message>
    <message>
        <source>Solo la figura</source>
        <translation>The figure alone</translation>
    </message>
    <message>
        <source>Texto de los pasos:</source>
        <translation>Text of the steps:</translation>
    </message>
    <message>
        <source>Exportar página web</source>
        <translation>Export web page</translation>
    </message>
    <message>
        <source>Clases de Korvela (*.korvela)</source>
        <translation>Korvela classes (*.korvela)</translation>
    </message>
    <message>
        <source>Clase sin guardar</source>
        <translation>Unsaved class</translation>
    </message>
    <message>
        <source>«%1» ya no está: se quita de la lista de recientes</source>
        <translation>“%1” is no longer there: it is taken off the recent list</translation>
    </message>
    <message>
        <source>La clase tiene cambios sin guardar.</source>
        <translation>The class has unsaved changes.</translation>
    </message>
    <message>
        <source>La clase «%1» tiene cambios sin guardar.</source>
        <translation>The class “%1” has unsaved changes.</translation>
    </message>
    <message>
        <source>¿Quiere guardarlos?</source>
        <translation>Do you want to save them?</translation>
    </message>
    <message>
        <source>Abrir clase</source>
        <translation>Open class</translation>
    </message>
    <message>
        <source>clase</source>
        <translation>class</translation>
    </message>
    <message>
        <source>Guardar clase</source>
        <translation>Save class</translation>
    </message>
    <message>
        <source>Página web (*.html)</source>
        <translation>Web page (*.html)</translation>
    </message>
    <message>
        <source>Fichas para la clase</source>
        <translation>Worksheets for the class</translation>
    </message>
    <message>
        <source>¿Cuántas fichas, una por alumno?</source>
        <translation>How many worksheets, one per student?</translation>
    </message>
    <message>
        <source>Semilla (la misma semilla da las mismas fichas y las mismas soluciones):</source>
        <translation>Seed (the same seed gives the same worksheets and the same solutions):</translation>
    </message>
    <message>
        <source>-clave</source>
        <translation>-key</translation>
    </message>
    <message>
        <source>Punto puesto</source>
        <translation>Point placed</translation>
    </message>
    <message>
        <source>Puesto en %1</source>
        <translation>Placed at %1</translation>
    </message>
    <message>
        <source>Práctica</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>práctica con la semilla %1</source>
        <translation>practice with seed %1</translation>
    </message>
    <message>
        <source>Bien. Terminado</source>
        <translation>Right. Finished</translation>
    </message>
    <message>
        <source>Bien. %1</source>
        <translation>Right. %1</translation>
    </message>
    <message>
        <source>Semilla %1</source>
        <translation>Seed %1</translation>
    </message>
    <message>
        <source>Terminado: %1 de %2 pasos bien a la primera, %3 con la solución vista; %4 s</source>
        <translation>Finished: %1 of %2 steps right at the first try, %3 with the solution seen; %4 s</translation>
    </message>
    <message>
        <source>Puede ver la solución del paso.</source>
        <translation>You can see the step&apos;s solution.</translation>
    </message>
</context>
<context>
    <name>app::StepList</name>
    <message>
        <source>Paso %1: %2</source>
        <translation>Step %1: %2</translation>
    </message>
    <message>
        <source>Lista de pasos</source>
        <translation>List of steps</translation>
    </message>
</context>
<context>
    <name>app::TForm1</name>
    <message>
        <source>movimiento de %1</source>
        <translation>move of %1</translation>
    </message>
    <message>
        <source>elección de %1</source>
        <translation>choice of %1</translation>
    </message>
    <message>
        <source>arrastre de %1</source>
        <translation>drag of %1</translation>
    </message>
    <message>
        <source>datos de la construcción</source>
        <translation>construction data</translation>
    </message>
</context>
<context>
    <name>browser</name>
    <message>
        <source>Lo siento, no se encontró tu navegador</source>
        <translation>Sorry, your web browser could not be found</translation>
    </message>
</context>
<context>
    <name>class_file</name>
    <message>
        <source>«%1»: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>no se puede abrir: %1</source>
        <translation>cannot be opened: %1</translation>
    </message>
    <message>
        <source>no es un archivo normal (es una carpeta, una FIFO o un dispositivo)</source>
        <translation>is not a regular file (it is a folder, a FIFO or a device)</translation>
    </message>
    <message>
        <source>el archivo pasa de 1 MB</source>
        <translation>the file is over 1 MB</translation>
    </message>
    <message>
        <source>no se puede leer: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>no es un ejercicio</source>
        <translation>is not an exercise</translation>
    </message>
    <message>
        <source>«%1» no tiene un valor válido</source>
        <translation>“%1” has no valid value</translation>
    </message>
    <message>
        <source>no dice qué lección es</source>
        <translation>does not say which lesson it is</translation>
    </message>
    <message>
        <source>la lección «%1» no existe</source>
        <translation>the lesson “%1” does not exist</translation>
    </message>
    <message>
        <source>faltan los datos</source>
        <translation>the data are missing</translation>
    </message>
    <message>
        <source>el dato «%1» no es de esta lección</source>
        <translation>the datum “%1” is not one of this lesson</translation>
    </message>
    <message>
        <source>falta el dato «%1»</source>
        <translation>the datum “%1” is missing</translation>
    </message>
    <message>
        <source>el dato «%1» no es un número entero de píxeles</source>
        <translation>the datum “%1” is not a whole number of pixels</translation>
    </message>
    <message>
        <source>esta lección no tiene datos</source>
        <translation>this lesson has no data</translation>
    </message>
    <message>
        <source>la lección no existe</source>
        <translation>the lesson does not exist</translation>
    </message>
    <message>
        <source>sus datos no son los de la lección</source>
        <translation>its data are not the lesson’s</translation>
    </message>
    <message>
        <source>el paso %1 no existe: la lección va del paso 0 al %2</source>
        <translation>step %1 does not exist: the lesson goes from step 0 to %2</translation>
    </message>
    <message>
        <source>su ajuste queda fuera de la figura</source>
        <translation>its setting lies outside the figure</translation>
    </message>
    <message>
        <source>el archivo está vacío</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>el archivo anida más de %1 niveles</source>
        <translation>the file nests more than %1 levels deep</translation>
    </message>
    <message>
        <source>el archivo está cortado: termina antes de acabar</source>
        <translation>the file is cut off: it ends before it is complete</translation>
    </message>
    <message>
        <source>no es un archivo de clase de Korvela (no es JSON válido, posición %1)</source>
        <translation>is not a Korvela class file (not valid JSON, position %1)</translation>
    </message>
    <message>
        <source>no es un archivo de clase de Korvela</source>
        <translation>is not a Korvela class file</translation>
    </message>
    <message>
        <source>no dice la versión de su formato</source>
        <translation>does not say its format’s version</translation>
    </message>
    <message>
        <source>lo ha guardado un Korvela más nuevo (formato %1); este abre el formato %2</source>
        <translation>a newer Korvela saved it (format %1); this one opens format %2</translation>
    </message>
    <message>
        <source>la clave «%1» está escrita dos veces</source>
        <translation>the key “%1” is written twice</translation>
    </message>
    <message>
        <source>no tiene la lista de ejercicios</source>
        <translation>it has no list of exercises</translation>
    </message>
    <message>
        <source>«%1», ejercicio %2: %3</source>
        <translation>“%1”, exercise %2: %3</translation>
    </message>
    <message>
        <source>el archivo no existe</source>
        <translation>the file does not exist</translation>
    </message>
</context>
<context>
    <name>command line</name>
    <message>
        <source>--value %1: la lección %2 no tiene datos</source>
        <translation>--value %1: lesson %2 has no data</translation>
    </message>
    <message>
        <source>--value %1: la lección %2 no tiene ese dato (tiene: %3)</source>
        <translation>--value %1: lesson %2 has no such datum (it has: %3)</translation>
    </message>
    <message>
        <source>Korvela enseña dibujo técnico: construcciones de tangencias, cónicas y puntos notables del triángulo.</source>
        <translation>Korvela teaches technical drawing: tangency constructions, conics and triangle centres.</translation>
    </message>
    <message>
        <source>  --force           escribe la figura o la hoja aunque los datos no den la curva
                    que nombra la lección (una hipérbola con el eje no menor que
                    la distancia focal); sin él no se escribe nada y se sale con 1
</source>
        <translation>  --force           write the figure or the sheet even when the data do not give
                    the curve the lesson names (a hyperbola whose transverse axis is
                    not shorter than its focal distance); without it nothing is
                    written and the exit status is 1
</translation>
    </message>
    <message>
        <source>Lecciones (número, nombre corto, tecla del menú Lección):</source>
        <translation>Lessons (number, short name, key in the Lesson menu):</translation>
    </message>
    <message>
        <source>opción desconocida: %1%2</source>
        <translation>unknown option: %1%2</translation>
    </message>
    <message>
        <source>opción mal escrita: %1</source>
        <translation>malformed option: %1</translation>
    </message>
    <message>
        <source>opción repetida: %1%2</source>
        <translation>repeated option: %1%2</translation>
    </message>
    <message>
        <source>--lang %1: Korvela no habla ese idioma (habla: %2)</source>
        <translation>--lang %1: Korvela does not speak that language (it speaks: %2)</translation>
    </message>
    <message>
        <source>argumento de más: %1</source>
        <translation>extra argument: %1</translation>
    </message>
    <message>
        <source>--lesson %1: no hay tal lección (korvela --help las lista)</source>
        <translation>--lesson %1: there is no such lesson (korvela --help lists them)</translation>
    </message>
    <message>
        <source>--lesson %1: las lecciones van de 1 a %2</source>
        <translation>--lesson %1: the lessons go from 1 to %2</translation>
    </message>
    <message>
        <source>%1 no van juntas: se escribe una cosa cada vez</source>
        <translation>%1 do not go together: one thing is written at a time</translation>
    </message>
    <message>
        <source> y </source>
        <translation> and </translation>
    </message>
    <message>
        <source>--%1 solo vale con --export</source>
        <translation>--%1 only works with --export</translation>
    </message>
    <message>
        <source>--fullscreen no vale con %1</source>
        <translation>--fullscreen does not work with %1</translation>
    </message>
    <message>
        <source>--export %1: extensión desconocida (se admiten .png, .svg y .pdf)</source>
        <translation>--export %1: unknown extension (.png, .svg and .pdf are accepted)</translation>
    </message>
    <message>
        <source>--export necesita --lesson N</source>
        <translation>--export needs --lesson N</translation>
    </message>
    <message>
        <source>%1 %2: la hoja se escribe en PDF (.pdf)</source>
        <translation>%1 %2: the sheet is written as PDF (.pdf)</translation>
    </message>
    <message>
        <source>%1 necesita --lesson N</source>
        <translation>%1 needs --lesson N</translation>
    </message>
    <message>
        <source>--step no vale con %1: la hoja muestra todos los pasos</source>
        <translation>--step does not work with %1: the sheet shows every step</translation>
    </message>
    <message>
        <source>--scale no vale con %1: la hoja es un PDF</source>
        <translation>--scale does not work with %1: the sheet is a PDF</translation>
    </message>
    <message>
        <source>--%1: el triángulo no tiene barras (su vértice se arrastra)</source>
        <translation>--%1: the triangle has no sliders (its vertex is dragged)</translation>
    </message>
    <message>
        <source>--tb1: no es un número: %1</source>
        <translation>--tb1: not a number: %1</translation>
    </message>
    <message>
        <source>--tb2: no es un número: %1</source>
        <translation>--tb2: not a number: %1</translation>
    </message>
    <message>
        <source>--step: no es un número: %1</source>
        <translation>--step: not a number: %1</translation>
    </message>
    <message>
        <source>--step %1: los pasos empiezan en 0</source>
        <translation>--step %1: the steps start at 0</translation>
    </message>
    <message>
        <source>--value %1: se escribe &quot;DATO=número&quot;, como &quot;Diámetro mayor=204&quot;</source>
        <translation>--value %1: write &quot;DATUM=number&quot;, as in &quot;Major axis=204&quot;</translation>
    </message>
    <message>
        <source>--scale %1: la ampliación va de 1 a 4</source>
        <translation>--scale %1: the enlargement goes from 1 to 4</translation>
    </message>
    <message>
        <source>--scale solo vale para PNG</source>
        <translation>--scale only works for PNG</translation>
    </message>
    <message>
        <source>--lesson %1: no hay tal lección</source>
        <translation>--lesson %1: there is no such lesson</translation>
    </message>
    <message>
        <source>--%1 %2: fuera de 0..%3</source>
        <translation>--%1 %2: outside 0..%3</translation>
    </message>
    <message>
        <source>--step %1: la lección %2 tiene %3 pasos</source>
        <translation>--step %1: lesson %2 has %3 steps</translation>
    </message>
    <message>
        <source>--value %1: el dato se da dos veces</source>
        <translation>--value %1: the datum is given twice</translation>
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
        <translation>  --animation FILE.gif|FILE.webp
                    write the lesson as an animation: the steps as the play
                    button draws them, a pause at the end of each step and two
                    seconds on the last; takes --lesson, --tb1, --tb2, --value,
                    --white, --scale and --force
  --speed X         the animation&apos;s speed, 0.25 to 4 (1: 1.5 s a step)
  --captions        each step&apos;s text in a band under the figure
</translation>
    </message>
    <message>
        <source>--%1 solo vale con --animation</source>
        <translation>--%1 only works with --animation</translation>
    </message>
    <message>
        <source>--animation %1: extensión desconocida (se admiten .gif y .webp)</source>
        <translation>--animation %1: unknown extension (.gif and .webp are accepted)</translation>
    </message>
    <message>
        <source>--animation necesita --lesson N</source>
        <translation>--animation needs --lesson N</translation>
    </message>
    <message>
        <source>--step no vale con --animation: la animación muestra todos los pasos</source>
        <translation>--step does not work with --animation: the animation shows every step</translation>
    </message>
    <message>
        <source>--speed %1: la velocidad va de 0.25 a 4</source>
        <translation>--speed %1: the speed goes from 0.25 to 4</translation>
    </message>
    <message>
        <source>| --handout ARCHIVO.html --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--white] [--force]</source>
        <translation>| --handout FILE.html --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATUM=V&quot;]... [--white] [--force]</translation>
    </message>
    <message>
        <source>  --handout ARCHIVO.html
                    escribe la lección como una sola página web, sin nada fuera de
                    ella: los datos, la explicación y cada paso en SVG con su texto,
                    para ir paso a paso o reproducirlos en cualquier navegador e
                    imprimir la hoja de pasos; admite --lesson, --tb1, --tb2,
                    --value, --white y --force
</source>
        <translation>  --handout FILE.html
                    write the lesson as a single web page with nothing outside
                    it: the data, the explanation and every step in SVG with
                    its caption, to go through step by step or play in any
                    browser and to print the step sheet; takes --lesson,
                    --tb1, --tb2, --value, --white and --force
</translation>
    </message>
    <message>
        <source>--handout %1: la página web se escribe en .html</source>
        <translation>--handout %1: the web page is written as .html</translation>
    </message>
    <message>
        <source>--handout necesita --lesson N</source>
        <translation>--handout needs --lesson N</translation>
    </message>
    <message>
        <source>--step no vale con --handout: la página muestra todos los pasos</source>
        <translation>--step does not work with --handout: the page shows every step</translation>
    </message>
    <message>
        <source>--value %1=%2: los datos van en píxeles enteros</source>
        <translation>--value %1=%2: data are given in whole pixels</translation>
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
        <translation>  --lesson N        start at lesson N (its number or its short name, as in the
                    list below)
  --fullscreen      start in the projector view (F11 or Escape to leave it)
  --export FILE     write the lesson&apos;s figure without opening the window; the
                    format comes from the extension: .png, .svg or .pdf
  --tb1 P, --tb2 P  positions of the sliders (slider 2 is moved first, then 1)
  --value &quot;DATUM=V&quot; a datum of the lesson by its key or as its status line names
                    it, in whole px (&quot;diametro-mayor=210&quot;); may be repeated; it
                    is drawn exactly so, and a datum outside its extent or breaking
                    a relation of the figure exits with 2 and the nearest allowed
                    data
  --step K          the figure up to step K of the lesson
  --white           on a white background
  --scale F         PNG enlarged F times (1 to 4), each pixel a square
  --steps-sheet FILE.pdf
                    write the lesson&apos;s step sheet (PDF, A4): the figure of
                    each step, with what it adds highlighted, and its text
                    below; six steps per page
  --worksheet FILE.pdf
                    write the student worksheet (PDF, A4): name, class and
                    date, the data drawn at real scale (1 px = 0.3 mm) to
                    construct on, and the list of steps; on the second page,
                    the solution. The sheets are always on white paper
                    (--white changes nothing) and accept --lesson, --tb1,
                    --tb2 and --value
  --lang CODE       the language of the window, the sheets and these messages:
                    es, ca, gl, eu or en (works with everything else)
  --help            this help
  --version         the version
</translation>
    </message>
    <message>
        <source>--value: %1; lo más cercano que se admite: %2</source>
        <translation>--value: %1; the nearest allowed: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir la clase en PDF</source>
        <translation>The class could not be written as PDF</translation>
    </message>
    <message>
        <source>--exercise %1: la clase tiene %2 ejercicios</source>
        <translation>--exercise %1: the class has %2 exercises</translation>
    </message>
    <message>
        <source>ejercicio %1: %2</source>
        <translation>exercise %1: %2</translation>
    </message>
    <message>
        <source>--%1 no vale con un archivo de clase: cada ejercicio trae su lección, sus datos y su paso</source>
        <translation>--%1 does not go with a class file: each exercise brings its lesson, its data and its step</translation>
    </message>
    <message>
        <source>--exercise necesita un archivo de clase</source>
        <translation>--exercise needs a class file</translation>
    </message>
    <message>
        <source>--exercise %1: los ejercicios empiezan en 1</source>
        <translation>--exercise %1: exercises start at 1</translation>
    </message>
    <message>
        <source>%1: una clase entera se escribe en PDF; --exercise K escribe un ejercicio</source>
        <translation>%1: a whole class is written as PDF; --exercise K writes one exercise</translation>
    </message>
    <message>
        <source>  ARCHIVO.korvela   abre la clase (cada archivo más, en una ventana propia); con
                    --export ARCHIVO.pdf, --steps-sheet o --worksheet escribe todos
                    sus ejercicios en un PDF, uno tras otro
  --exercise K      el ejercicio K de la clase: la ventana empieza en él, y una
                    exportación (de cualquier formato) lo escribe solo a él
</source>
        <translation>  FILE.korvela      opens the class (each further file in a window of its own);
                    with --export FILE.pdf, --steps-sheet or --worksheet writes all
                    its exercises into one PDF, one after another
  --exercise K      exercise K of the class: the window starts on it, and an
                    export (of any format) writes it alone
</translation>
    </message>
    <message>
        <source>Uso: korvela [--lang CÓDIGO] [--lesson N] [--fullscreen] | --export ARCHIVO --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--step K] [--white] [--scale F] [--force] | --steps-sheet ARCHIVO.pdf --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--force] | --worksheet ARCHIVO.pdf --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--force] | --animation ARCHIVO.gif|ARCHIVO.webp --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--speed X] [--scale F] [--white] [--captions] [--force] | --worksheets ARCHIVO.pdf --lesson N [--students N] [--seed S] [--key CLAVE.pdf] | --help | --version</source>
        <translation>Usage: korvela [--lang CODE] [--lesson N] [--fullscreen] | --export FILE --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATUM=V&quot;]... [--step K] [--white] [--scale F] [--force] | --steps-sheet FILE.pdf --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATUM=V&quot;]... [--force] | --worksheet FILE.pdf --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATUM=V&quot;]... [--force] | --animation FILE.gif|FILE.webp --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATUM=V&quot;]... [--speed X] [--scale F] [--white] [--captions] [--force] | --worksheets FILE.pdf --lesson N [--students N] [--seed S] [--key KEY.pdf] | --help | --version</translation>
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
        <translation>  --worksheets FILE.pdf
                    write a class&apos;s worksheets (PDF, A4): one worksheet per
                    student, each with data of its own, different from the
                    others&apos;, drawn at random from a seed; each page says
                    &quot;Worksheet 7 of 30&quot; and its seed. The same seed gives the
                    same data and the same file
  --students N      how many worksheets, 1 to 200 (30 when not given)
  --seed S          a seed from 0 to 4294967295 (one at random when not given)
  --key KEY.pdf     also write the worksheets&apos; solutions, in the same order
</translation>
    </message>
    <message>
        <source>--%1 solo vale con --worksheets</source>
        <translation>--%1 only works with --worksheets</translation>
    </message>
    <message>
        <source>--%1 no vale con --worksheets: cada ficha tiene sus propios datos</source>
        <translation>--%1 does not work with --worksheets: each worksheet has data of its own</translation>
    </message>
    <message>
        <source>--worksheets: la lección %1 no tiene datos que cambiar de una ficha a otra</source>
        <translation>--worksheets: lesson %1 has no data to change from one worksheet to another</translation>
    </message>
    <message>
        <source>--students %1: las fichas van de 1 a %2</source>
        <translation>--students %1: the worksheets go from 1 to %2</translation>
    </message>
    <message>
        <source>--seed %1: la semilla va de 0 a 4294967295</source>
        <translation>--seed %1: a seed goes from 0 to 4294967295</translation>
    </message>
    <message>
        <source>--key %1: la clave se escribe en PDF (.pdf)</source>
        <translation>--key %1: the key is written as PDF (.pdf)</translation>
    </message>
</context>
<context>
    <name>constructions</name>
    <message>
        <source> Diámetro mayor: %1 - Distancia focal: %2</source>
        <translation> Major axis: %1 - Focal distance: %2</translation>
    </message>
    <message>
        <source> --&gt;NO HAY SOLUCIÓN</source>
        <translation> --&gt;NO SOLUTION</translation>
    </message>
    <message>
        <source>   Elipse (focos y diámetro M. </source>
        <translation>   Ellipse (foci and major ax. </translation>
    </message>
    <message>
        <source>   Elipse (por tangentes) </source>
        <translation>   Ellipse (by tangents) </translation>
    </message>
    <message>
        <source>   C. tang. a una recta por P </source>
        <translation>   C. tang. to a line through P </translation>
    </message>
    <message>
        <source> radio de la circ.: %1 - Distancia punto recta: %2</source>
        <translation> circle radius: %1 - Point-line distance: %2</translation>
    </message>
    <message>
        <source>   C. tang. a O y R por T </source>
        <translation>   C. tang. to O and R at T </translation>
    </message>
    <message>
        <source>C.I.</source>
        <translation>I.C.</translation>
    </message>
    <message>
        <source> radio circ: %1 - Coordenadas punto: %2</source>
        <translation> circle radius: %1 - Point coordinates: %2</translation>
    </message>
    <message>
        <source>   C. de radio R tang. a O y R</source>
        <translation>   C. radius R tang. to O and R</translation>
    </message>
    <message>
        <source> radio de la dada: %1 - Radio de la solución: %2</source>
        <translation> given radius: %1 - Solution radius: %2</translation>
    </message>
    <message>
        <source>   Tangentes exteriores </source>
        <translation>   Tangents from an external point </translation>
    </message>
    <message>
        <source>radio de la circ.: %1 - Distancia punto/centro: %2</source>
        <translation>circle radius: %1 - Point/centre distance: %2</translation>
    </message>
    <message>
        <source>   Hipérbola (focos y diámetro)</source>
        <translation>   Hyperbola (foci and axis)</translation>
    </message>
    <message>
        <source>   Hipérbola (por tangentes) </source>
        <translation>   Hyperbola (by tangents) </translation>
    </message>
    <message>
        <source>   envolvente </source>
        <translation>   involute </translation>
    </message>
    <message>
        <source>radio del circulo: %1</source>
        <translation>circle radius: %1</translation>
    </message>
    <message>
        <source> Distancia foco-directriz: %1</source>
        <translation> Focus-directrix distance: %1</translation>
    </message>
    <message>
        <source>   Parábola (foco y directriz) </source>
        <translation>   Parabola (focus, directrix) </translation>
    </message>
    <message>
        <source>   Parábola (por tangentes) </source>
        <translation>   Parabola (by tangents) </translation>
    </message>
    <message>
        <source>Foco</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Directriz</source>
        <translation>Directrix</translation>
    </message>
    <message>
        <source>   Propiedades  </source>
        <translation>   Properties  </translation>
    </message>
    <message>
        <source> radio circ1: %1 -  radio circ2: : %2</source>
        <translation> radius circ1: %1 -  radius circ2: : %2</translation>
    </message>
    <message>
        <source> Diámetro mayor: %1 - Distancia focal: %2</source>
        <comment>the hyperbola&apos;s transverse axis</comment>
        <translation> Transverse axis: %1 - Focal distance: %2</translation>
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
        <translation>the focal distance</translation>
    </message>
    <message>
        <source>T1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>los radios de las circunferencias</source>
        <translation>the radii of the circles</translation>
    </message>
    <message>
        <source>T2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>la tangente</source>
        <translation>the tangent</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>radius</translation>
    </message>
    <message>
        <source>el radio de la circunferencia</source>
        <translation>the radius of the circle</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>la posición de P</source>
        <translation>the position of P</translation>
    </message>
    <message>
        <source>C.I.</source>
        <translation>I.C.</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>la posición de T</source>
        <translation>the position of T</translation>
    </message>
    <message>
        <source>el radio de la circunferencia dada</source>
        <translation>the radius of the given circle</translation>
    </message>
    <message>
        <source>Os1</source>
        <translation>Os1</translation>
    </message>
    <message>
        <source>el radio de la solución</source>
        <translation>the radius of the solution</translation>
    </message>
    <message>
        <source>Foco</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>la distancia del foco a la directriz</source>
        <translation>the distance from the focus to the directrix</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>el diámetro mayor</source>
        <translation>the major axis</translation>
    </message>
    <message>
        <source>vértice</source>
        <translation>vertex</translation>
    </message>
    <message>
        <source>Radio circ1</source>
        <translation>Radius circ1</translation>
    </message>
    <message>
        <source>Radio circ2</source>
        <translation>Radius circ2</translation>
    </message>
    <message>
        <source>Radio del circulo</source>
        <translation>Circle radius</translation>
    </message>
    <message>
        <source>Radio de la circ.</source>
        <translation>Circle radius</translation>
    </message>
    <message>
        <source>Distancia punto recta</source>
        <translation>Point-line distance</translation>
    </message>
    <message>
        <source>Radio circ</source>
        <translation>Circle radius</translation>
    </message>
    <message>
        <source>Coordenadas punto</source>
        <translation>Point coordinates</translation>
    </message>
    <message>
        <source>Radio de la dada</source>
        <translation>Given radius</translation>
    </message>
    <message>
        <source>Radio de la solución</source>
        <translation>Solution radius</translation>
    </message>
    <message>
        <source>Distancia punto/centro</source>
        <translation>Point/centre distance</translation>
    </message>
    <message>
        <source>Distancia foco-directriz</source>
        <translation>Focus-directrix distance</translation>
    </message>
    <message>
        <source>Diámetro mayor</source>
        <translation>Major axis</translation>
    </message>
    <message>
        <source>Distancia focal</source>
        <translation>Focal distance</translation>
    </message>
    <message>
        <source>el diámetro mayor</source>
        <comment>the hyperbola&apos;s transverse axis</comment>
        <translation>the transverse axis</translation>
    </message>
    <message>
        <source>Con estos datos no hay hipérbola: el eje (2a) debe ser menor que la distancia focal (2c)</source>
        <translation>With these data there is no hyperbola: the transverse axis (2a) must be shorter than the focal distance (2c)</translation>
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
        <translation>the radius and the position of P</translation>
    </message>
    <message>
        <source>la posición de T y el radio</source>
        <translation>the position of T and the radius</translation>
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
        <translation>O (left)</translation>
    </message>
    <message>
        <source>O (derecha)</source>
        <translation>O (right)</translation>
    </message>
    <message>
        <source>La distancia focal debe ser menor que el diámetro mayor</source>
        <translation>The focal distance must be shorter than the major axis</translation>
    </message>
    <message>
        <source>El diámetro mayor debe ser menor que la distancia focal</source>
        <comment>the hyperbola&apos;s transverse axis</comment>
        <translation>The transverse axis must be shorter than the focal distance</translation>
    </message>
    <message>
        <source>%1 debe estar entre %2 y %3 %4</source>
        <translation>%1 must be between %2 and %3 %4</translation>
    </message>
    <message>
        <source>%1 debe ser un número par de %2: la figura es simétrica respecto a su centro</source>
        <translation>%1 must be an even number of %2: the figure is symmetric about its centre</translation>
    </message>
    <message>
        <source>Diámetro mayor</source>
        <comment>the hyperbola&apos;s transverse axis</comment>
        <translation>Transverse axis</translation>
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
        <translation> Ellipse (definition):
   
 THE ELLIPSE IS THE
 LOCUS OF POINTS(A)
 THAT ARE CENTRES
 OF CIRCLES PASSING
 THROUGH ONE FOCUS
 AND TANGENT TO THE
 FOCAL CIRCLE OF
 THE OTHER FOCUS  
 (geometric definition
 of the ellipse)  </translation>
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
        <translation> Tangents to the ellipse:
   
 THE TANGENT TO AN
 ELLIPSE IS THE
 PERPENDICULAR BISECTOR
 OF THE SEGMENT JOINING
 ONE FOCUS AND ANY
 POINT OF THE FOCAL
 CIRCLE OF THE OTHER
 FOCUS  
 (reflection of the focus
 in the tangent)  </translation>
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
        <translation> Exercise 1: 
 CIRCLE OF RADIUS R
 THROUGH P AND
 TANGENT TO A GIVEN
 LINE  
 
 Draw a parallel to the
 line at a distance equal
 to R, and from the point
 cut that parallel with
 an arc of radius R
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
        <translation> Exercise 2: 
 CIRCLE TANGENT TO THE
 GIVEN ONE AND TO THE
 LINE, GIVEN ONE POINT
 OF TANGENCY (T)
 
 Join T to the end (IC)
 of the diameter perp.
 to the line. Where this
 meets the given circle
 is the 2nd point of
 tangency (T´).
 Joining it to O gives
 the centre of the
 solution (Os1) on the
 perpendicular through T.
 T and T´ are inverse in
 the inversion with centre
 I.C.</translation>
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
        <translation> Exercise 3: 
 CIRCLE OF RADIUS R
 TANGENT TO THE
 GIVEN ONE AND TO
 THE LINE  
 
 Draw a parallel to the
 line at a distance equal
 to R, and an arc of
 radius equal to the sum
 of the radii. Where the
 two loci meet is the
 solution</translation>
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
        <translation> Tangents from an external point: 
 DRAW THE TANGENTS
 FROM A POINT P  
 TO A GIVEN CIRCLE
   
 
 Draw the circle with
 diameter OP (the 90°
 arc), using the
 perpendicular bisector
 of that segment.
 Where it cuts the given
 circle are the points
 of tangency T1 and T2
 (radii perpendicular
 to the tangents)</translation>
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
        <translation> Hyperbola (definition):
   
 THE HYPERBOLA IS
 THE LOCUS OF
 POINTS(A) THAT ARE
 CENTRES OF CIRCLES
 PASSING THROUGH
 ONE FOCUS AND
 TANGENT TO THE
 FOCAL CIRCLE OF
 THE OTHER FOCUS  
 (geometric definition
 of the hyperbola)  </translation>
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
        <translation> Tangents to the hyperbola:
   
 THE TANGENT TO A
 HYPERBOLA IS THE
 PERPENDICULAR BISECTOR
 OF THE SEGMENT JOINING
 ONE FOCUS AND ANY
 POINT OF THE FOCAL
 CIRCLE OF THE OTHER
 FOCUS  
 (reflection of the focus
 in the tangent)  </translation>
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
        <translation>Involute of the circle:
 
Divide the circle into equal
parts and draw a tangent at
each point, with a length
proportional to its position
and to the length of the
circumference
 
Example: 1/8 at the 1st point,
2/8 at the second, etc.</translation>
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
        <translation> Parabola (definition):
   
 THE PARABOLA IS THE
 LOCUS OF POINTS
 THAT ARE CENTRES OF
 CIRCLES PASSING
 THROUGH THE FOCUS
 AND TANGENT TO THE
 DIRECTRIX.  
 (geometric definition
 of the parabola)  </translation>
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
        <translation> Tangents to the parabola:
   
 THE TANGENT TO A
 PARABOLA IS THE
 PERPENDICULAR BISECTOR
 OF THE SEGMENT JOINING
 THE FOCUS AND ANY
 POINT OF THE DIRECTRIX
 (reflection of the focus
 in the tangent)  </translation>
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
 
Theorem 1 (Circ-Line):
The radius ending at the
point of tangency is
perpendicular to the
tangent
 
Theorem 2 (Circ-Circ):
The centres of two
tangent circles are
aligned with the point
of tangency</translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>Figura de Korvela</source>
        <translation>Korvela figure</translation>
    </message>
    <message>
        <source>Formato desconocido: %1 (se admiten .png, .svg y .pdf)</source>
        <translation>Unknown format: %1 (.png, .svg and .pdf are accepted)</translation>
    </message>
    <message>
        <source>Ampliación %1 fuera de 1 a 4</source>
        <translation>Enlargement %1 is not between 1 and 4</translation>
    </message>
    <message>
        <source>No se pudo hacer la imagen PNG</source>
        <translation>The PNG image could not be made</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Curso:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Korvela · dibujo técnico paso a paso</source>
        <translation>Korvela · technical drawing step by step</translation>
    </message>
    <message>
        <source>No se puede imprimir en %1</source>
        <translation>Cannot print to %1</translation>
    </message>
    <message>
        <source>No se pudo imprimir en %1</source>
        <translation>Could not print to %1</translation>
    </message>
    <message>
        <source>La animación tiene más de 255 colores en un cuadro: guárdela como WebP (.webp)</source>
        <translation>The animation has more than 255 colours in one frame: save it as WebP (.webp)</translation>
    </message>
    <message>
        <source>No se pudo hacer la animación: %1</source>
        <translation>Could not make the animation: %1</translation>
    </message>
    <message>
        <source>No hay lección que animar</source>
        <translation>There is no lesson to animate</translation>
    </message>
    <message>
        <source>Formato desconocido: %1 (se admiten .gif y .webp)</source>
        <translation>Unknown format: %1 (.gif and .webp are accepted)</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>No se puede escribir %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>No se pudo guardar %1: %2</source>
        <translation>Could not save %1: %2</translation>
    </message>
    <message>
        <source>no queda espacio en el disco</source>
        <translation>there is no space left on the disk</translation>
    </message>
    <message>
        <source>se ha llegado al límite de espacio de este usuario en el disco</source>
        <translation>this user&apos;s disk space limit has been reached</translation>
    </message>
    <message>
        <source>permiso denegado</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>no existe la carpeta</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>el disco es de solo lectura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>error de lectura o escritura en el disco</source>
        <translation>disk read or write error</translation>
    </message>
    <message>
        <source>demasiados enlaces simbólicos seguidos</source>
        <translation>too many symbolic links in a row</translation>
    </message>
    <message>
        <source>hay demasiados archivos abiertos</source>
        <translation>there are too many open files</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>el archivo está en uso</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>no se puede mover entre discos</source>
        <translation>cannot move between disks</translation>
    </message>
    <message>
        <source>error %1 del sistema</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>No se puede escribir: falta el nombre del archivo</source>
        <translation>Cannot write: the file name is missing</translation>
    </message>
    <message>
        <source>no es un archivo normal</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>No se puede escribir %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>No se pudo guardar %1</source>
        <translation>Could not save %1</translation>
    </message>
</context>
<context>
    <name>handout</name>
    <message>
        <source>No hay lección que exportar</source>
        <translation>There is no lesson to export</translation>
    </message>
    <message>
        <source>Formato desconocido: %1 (la página web se guarda en .html)</source>
        <translation>Unknown format: %1 (the web page is saved as .html)</translation>
    </message>
    <message>
        <source>Primer paso</source>
        <translation>First step</translation>
    </message>
    <message>
        <source>Paso anterior</source>
        <translation>Previous step</translation>
    </message>
    <message>
        <source>Paso siguiente</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Último paso</source>
        <translation>Last step</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Paso a paso</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Resaltar el paso</source>
        <translation>Highlight the step</translation>
    </message>
    <message>
        <source>Teclas: → y ← pasan al paso siguiente y al anterior; Inicio y Fin, al primero y al último.</source>
        <translation>Keys: → and ← go to the next and the previous step; Home and End, to the first and the last.</translation>
    </message>
    <message>
        <source>Lista de pasos</source>
        <translation>List of steps</translation>
    </message>
    <message>
        <source>Explicación</source>
        <translation>Explanation</translation>
    </message>
</context>
<context>
    <name>lesson::LessonDocument</name>
    <message>
        <source>elección de %1</source>
        <translation>choice of %1</translation>
    </message>
    <message>
        <source>datos de partida de %1</source>
        <translation>starting data of %1</translation>
    </message>
    <message>
        <source>movimiento del vértice</source>
        <translation>move of the apex</translation>
    </message>
    <message>
        <source>Deshacer %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Rehacer %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>adición del ejercicio %1</source>
        <translation>adding exercise %1</translation>
    </message>
    <message>
        <source>supresión del ejercicio %1</source>
        <translation>removing exercise %1</translation>
    </message>
    <message>
        <source>traslado del ejercicio %1</source>
        <translation>moving exercise %1</translation>
    </message>
    <message>
        <source>título del ejercicio %1</source>
        <translation>title of exercise %1</translation>
    </message>
    <message>
        <source>nota del ejercicio %1</source>
        <translation>note of exercise %1</translation>
    </message>
    <message>
        <source>elección del ejercicio %1</source>
        <translation>choice of exercise %1</translation>
    </message>
</context>
<context>
    <name>lesson::LessonSession</name>
    <message>
        <source>   Incentro y Circuncentro  </source>
        <translation>   Incentre and Circumcentre  </translation>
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
        <translation>Triangle centres
 
Incentre and circumcentre:
The incentre, or centre of
the inscribed circle, is
found where the angle
bisectors meet.
 
The circumcentre, or centre
of the circumscribed
circle, is found where the
perpendicular bisectors of
the sides meet.</translation>
    </message>
    <message>
        <source>-paso-%1</source>
        <translation>-step-%1</translation>
    </message>
    <message>
        <source> PROGRAMAS DE VELMORA </source>
        <translation> PROGRAMS BY VELMORA </translation>
    </message>
    <message>
        <source>   Ejercicios de Korvela / cónicas </source>
        <translation>   Korvela exercises / conics </translation>
    </message>
</context>
<context>
    <name>lesson::Playback</name>
    <message>
        <source>Se parte del área de dibujo despejada</source>
        <translation>Start from a clear drawing area</translation>
    </message>
    <message>
        <source>Paso %1 de %2: %3</source>
        <translation>Step %1 of %2: %3</translation>
    </message>
</context>
<context>
    <name>lessons</name>
    <message>
        <source>propiedades</source>
        <translation>properties</translation>
    </message>
    <message>
        <source>   teoremas </source>
        <translation>   theorems </translation>
    </message>
    <message>
        <source>envolvente</source>
        <translation>involute</translation>
    </message>
    <message>
        <source>   envolvente </source>
        <translation>   involute </translation>
    </message>
    <message>
        <source>Ejerc.1</source>
        <translation>Ex.1</translation>
    </message>
    <message>
        <source>   C. tang. a una recta por P </source>
        <translation>   C. tang. to a line through P </translation>
    </message>
    <message>
        <source>Ejerc.2</source>
        <translation>Ex.2</translation>
    </message>
    <message>
        <source>   C. tang. a O y R por T </source>
        <translation>   C. tang. to O and R at T </translation>
    </message>
    <message>
        <source>Ejerc.3</source>
        <translation>Ex.3</translation>
    </message>
    <message>
        <source>   C. de radio R tang. a O y R</source>
        <translation>   C. radius R tang. to O and R</translation>
    </message>
    <message>
        <source>Tang.Exteriores</source>
        <translation>Tangents from P</translation>
    </message>
    <message>
        <source>   Tangentes exteriores </source>
        <translation>   Tangents from an external point </translation>
    </message>
    <message>
        <source>parábola foco-dir</source>
        <translation>parabola F-D</translation>
    </message>
    <message>
        <source>   Parábola (foco y directriz) </source>
        <translation>   Parabola (focus, directrix) </translation>
    </message>
    <message>
        <source>elipse 2a.2c</source>
        <translation>ellipse 2a2c</translation>
    </message>
    <message>
        <source>   Elipse (focos y diámetro M)</source>
        <translation>   Ellipse (foci, major axis)</translation>
    </message>
    <message>
        <source>parábola - tang.</source>
        <translation>parabola - tang.</translation>
    </message>
    <message>
        <source>   Parábola (por tangentes) </source>
        <translation>   Parabola (by tangents) </translation>
    </message>
    <message>
        <source>elipse por tang</source>
        <translation>ellipse by tang</translation>
    </message>
    <message>
        <source>   Elipse (por tangentes) </source>
        <translation>   Ellipse (by tangents) </translation>
    </message>
    <message>
        <source>hipérbola - tang.</source>
        <translation>hyperbola - tang.</translation>
    </message>
    <message>
        <source>   Hipérbola (por tangentes) </source>
        <translation>   Hyperbola (by tangents) </translation>
    </message>
    <message>
        <source>hipérbola focos</source>
        <translation>hyperbola foci</translation>
    </message>
    <message>
        <source>   Hipérbola (focos y diámetro)</source>
        <translation>   Hyperbola (foci and axis)</translation>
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
        <translation>through %1 and %2</translation>
    </message>
    <message>
        <source>El radio de la circunferencia de centro %1 debe ser %2 px; el tuyo mide %3 px</source>
        <translation>The radius of the circle with centre %1 must be %2 px; yours is %3 px</translation>
    </message>
    <message>
        <source>La circunferencia de radio %1 px debe tener el centro en %2; el tuyo está a %3 px</source>
        <translation>The circle of radius %1 px must have its centre at %2; yours is %3 px away</translation>
    </message>
    <message>
        <source>Falta la circunferencia de centro %1 y radio %2 px</source>
        <translation>The circle with centre %1 and radius %2 px is missing</translation>
    </message>
    <message>
        <source>La recta %1 está desplazada %2 px</source>
        <translation>The line %1 is %2 px off</translation>
    </message>
    <message>
        <source>La recta %1 está girada %2°</source>
        <translation>The line %1 is turned %2°</translation>
    </message>
    <message>
        <source>Falta la recta %1</source>
        <translation>The line %1 is missing</translation>
    </message>
    <message>
        <source>El punto %1 está a %2 px de su sitio</source>
        <translation>The point %1 is %2 px from its place</translation>
    </message>
    <message>
        <source>Falta el punto %1</source>
        <translation>The point %1 is missing</translation>
    </message>
    <message>
        <source>Faltan puntos de la curva: se necesitan %1 y hay %2 sobre ella</source>
        <translation>Points of the curve are missing: %1 are needed and %2 are on it</translation>
    </message>
    <message>
        <source>De la familia se necesitan %1 bien trazadas; van bien %2</source>
        <translation>Of the family, %1 must be drawn right; %2 are right so far</translation>
    </message>
    <message>
        <source>punto</source>
        <translation>point</translation>
    </message>
    <message>
        <source>centro</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>intersección</source>
        <translation>intersection</translation>
    </message>
    <message>
        <source>sobre la recta</source>
        <translation>on the line</translation>
    </message>
    <message>
        <source>sobre la circunferencia</source>
        <translation>on the circle</translation>
    </message>
</context>
<context>
    <name>recovery</name>
    <message>
        <source>Korvela se cerró sin guardar una clase.</source>
        <translation>Korvela closed without saving a class.</translation>
    </message>
    <message>
        <source>Korvela se cerró sin guardar los cambios de «%1».</source>
        <translation>Korvela closed without saving the changes to “%1”.</translation>
    </message>
    <message>
        <source>¿Quiere recuperar la clase tal como estaba?</source>
        <translation>Do you want the class back as it was?</translation>
    </message>
    <message>
        <source>Recuperar</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Recuperar clase</source>
        <translation>Recover class</translation>
    </message>
</context>
<context>
    <name>sheets</name>
    <message>
        <source>Hoja de pasos: %1</source>
        <translation>Step sheet: %1</translation>
    </message>
    <message>
        <source>Ficha del alumno: %1</source>
        <translation>Student worksheet: %1</translation>
    </message>
    <message>
        <source>%1: las hojas se escriben en PDF (.pdf)</source>
        <translation>%1: the sheets are written as PDF (.pdf)</translation>
    </message>
    <message>
        <source>No se pudo hacer la hoja en PDF</source>
        <translation>The PDF sheet could not be made</translation>
    </message>
    <message>
        <source>Korvela · %1</source>
        <translation>Korvela · %1</translation>
    </message>
    <message>
        <source>página %1 de %2</source>
        <translation>page %1 of %2</translation>
    </message>
    <message>
        <source>Paso %1 de %2:</source>
        <translation>Step %1 of %2:</translation>
    </message>
    <message>
        <source>Hoja de pasos</source>
        <translation>Step sheet</translation>
    </message>
    <message>
        <source>Ficha del alumno</source>
        <translation>Student worksheet</translation>
    </message>
    <message>
        <source>Datos:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Escala: 1 px = %1 mm. Imprímase a tamaño real (100 %), sin ajustar a la página.</source>
        <translation>Scale: 1 px = %1 mm. Print at actual size (100%), without fitting to the page.</translation>
    </message>
    <message>
        <source>Pasos</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>%1 (ya dibujado en la ficha)</source>
        <translation>%1 (already drawn on the worksheet)</translation>
    </message>
    <message>
        <source>Solución</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Ficha %1 de %2 · semilla %3</source>
        <translation>Worksheet %1 of %2 · seed %3</translation>
    </message>
    <message>
        <source>%1 no tiene datos que cambiar: sus fichas serían todas iguales</source>
        <translation>%1 has no data to change: its worksheets would all be the same</translation>
    </message>
    <message>
        <source>%1 no da %2 fichas distintas que quepan en el área (solo %3)</source>
        <translation>%1 does not give %2 different worksheets that fit the area (only %3)</translation>
    </message>
    <message>
        <source>Fichas para la clase: %1 (semilla %2)</source>
        <translation>Worksheets for the class: %1 (seed %2)</translation>
    </message>
    <message>
        <source>Soluciones: %1 (semilla %2)</source>
        <translation>Solutions: %1 (seed %2)</translation>
    </message>
</context>
<context>
    <name>steps</name>
    <message>
        <source>Se traza la circunferencia de centro O1 y su radio O1T1, que termina en el punto T1</source>
        <translation>Draw the circle with centre O1 and its radius O1T1, which ends at the point T1</translation>
    </message>
    <message>
        <source>Se traza la circunferencia de centro O2, tangente en T1: O1, T1 y O2 están alineados</source>
        <translation>Draw the circle with centre O2, tangent at T1: O1, T1 and O2 are aligned</translation>
    </message>
    <message>
        <source>Se repasa la primera circunferencia y se traza su tangente en T2, igual al arco T1T2</source>
        <translation>Go over the first circle again and draw its tangent at T2, equal in length to the arc T1T2</translation>
    </message>
    <message>
        <source>Se une T2 con O1: el radio que termina en T2 es perpendicular a la tangente</source>
        <translation>Join T2 to O1: the radius ending at T2 is perpendicular to the tangent</translation>
    </message>
    <message>
        <source>Se traza la circunferencia dada, de centro O</source>
        <translation>Draw the given circle, with centre O</translation>
    </message>
    <message>
        <source>Se divide en 16 partes; en cada punto, una tangente de 1/16, 2/16… de la circunferencia</source>
        <translation>Divide it into 16 parts; at each point, a tangent 1/16, 2/16… of the circumference long</translation>
    </message>
    <message>
        <source>Se unen los extremos de las tangentes: la curva que forman es la envolvente</source>
        <translation>Join the ends of the tangents: the curve they form is the involute</translation>
    </message>
    <message>
        <source>Se repasa la circunferencia y se acota su radio</source>
        <translation>Go over the circle again and dimension its radius</translation>
    </message>
    <message>
        <source>Se dan el punto P y la recta a la que ha de ser tangente la circunferencia de radio R</source>
        <translation>Given: the point P and the line that the circle of radius R must be tangent to</translation>
    </message>
    <message>
        <source>Con centro en P se traza un arco de radio R: el centro de la solución está en él</source>
        <translation>With centre P draw an arc of radius R: the centre of the solution lies on it</translation>
    </message>
    <message>
        <source>Se traza la paralela a la recta a una distancia igual a R: el centro también está en ella</source>
        <translation>Draw the parallel to the line at a distance equal to R: the centre also lies on it</translation>
    </message>
    <message>
        <source>El arco corta la paralela en los centros O; la perpendicular a la recta da cada tangencia</source>
        <translation>The arc cuts the parallel at the centres O; the perpendicular to the line gives each tangency point</translation>
    </message>
    <message>
        <source>Con centro en cada O y radio R se trazan las dos soluciones, que pasan por P</source>
        <translation>With centre at each O and radius R draw the two solutions, which pass through P</translation>
    </message>
    <message>
        <source>Se rotulan P y los centros O, y se resaltan los radios que van de cada O a P</source>
        <translation>Label P and the centres O, and highlight the radii from each O to P</translation>
    </message>
    <message>
        <source>Se da la circunferencia de centro O y C.I., extremo del diámetro perpendicular a la recta</source>
        <translation>Given: the circle with centre O and I.C., the end of the diameter perpendicular to the line</translation>
    </message>
    <message>
        <source>Se dan la recta y, sobre ella, el punto de tangencia T</source>
        <translation>Given: the line and, on it, the point of tangency T</translation>
    </message>
    <message>
        <source>Se une C.I. con T hasta cortar la circunferencia en T´; la recta OT´ da el centro Os2</source>
        <translation>Join I.C. to T, cutting the circle at T´; the line OT´ gives the centre Os2</translation>
    </message>
    <message>
        <source>Se repite desde el otro extremo del diámetro: T2´ da la segunda solución, de centro Os1</source>
        <translation>Repeat from the other end of the diameter: T2´ gives the second solution, with centre Os1</translation>
    </message>
    <message>
        <source>Se rotulan O, T y Os1 y se resalta la recta de C.I. por T y T´: T y T´ son inversos</source>
        <translation>Label O, T and Os1 and highlight the line from I.C. through T and T´: T and T´ are inverse</translation>
    </message>
    <message>
        <source>Se dan la circunferencia de centro O y la recta a las que ha de ser tangente la solución</source>
        <translation>Given: the circle with centre O and the line, both of which the solution must touch</translation>
    </message>
    <message>
        <source>Con centro en O se traza un arco de radio igual a la suma de los radios</source>
        <translation>With centre O draw an arc of radius equal to the sum of the radii</translation>
    </message>
    <message>
        <source>Se traza la paralela a la recta a una distancia igual a R</source>
        <translation>Draw the parallel to the line at a distance equal to R</translation>
    </message>
    <message>
        <source>El arco corta la paralela en los centros; la perpendicular a la recta da cada tangencia</source>
        <translation>The arc cuts the parallel at the centres; the perpendicular to the line gives each tangency point</translation>
    </message>
    <message>
        <source>Se trazan las soluciones de radio R; la recta de cada centro a O pasa por la tangencia</source>
        <translation>Draw the solutions of radius R; the line from each centre to O passes through the point of tangency</translation>
    </message>
    <message>
        <source>Se rotulan el centro O de la dada y los centros Os1 y Os2 de las soluciones</source>
        <translation>Label the centre O of the given circle and the centres Os1 and Os2 of the solutions</translation>
    </message>
    <message>
        <source>Se da la circunferencia de centro O a la que se trazan las tangentes</source>
        <translation>Given: the circle with centre O to which the tangents are drawn</translation>
    </message>
    <message>
        <source>Se da el punto P, exterior a ella, y se une con el centro O</source>
        <translation>Given: the point P outside it, which is joined to the centre O</translation>
    </message>
    <message>
        <source>Sobre OP se traza el arco capaz de 90°: la circunferencia de diámetro OP</source>
        <translation>On OP draw the arc that sees OP at 90°: the circle with diameter OP</translation>
    </message>
    <message>
        <source>El arco capaz corta la circunferencia en T1: se trazan el radio OT1 y la tangente PT1</source>
        <translation>That arc cuts the circle at T1: draw the radius OT1 and the tangent PT1</translation>
    </message>
    <message>
        <source>Igual en el otro corte, T2: el radio OT2 es perpendicular a la tangente PT2</source>
        <translation>The same at the other intersection, T2: the radius OT2 is perpendicular to the tangent PT2</translation>
    </message>
    <message>
        <source>Se dan la directriz y el foco, sobre el eje perpendicular a ella</source>
        <translation>Given: the directrix and the focus, on the axis perpendicular to it</translation>
    </message>
    <message>
        <source>El vértice se marca en el punto medio entre el foco y la directriz</source>
        <translation>Mark the vertex at the midpoint between the focus and the directrix</translation>
    </message>
    <message>
        <source>Cada punto equidista del foco y de la directriz: centro de una circunferencia por el foco</source>
        <translation>Each point is equidistant from the focus and the directrix: the centre of a circle through the focus</translation>
    </message>
    <message>
        <source>Las circunferencias de los últimos puntos pasan por el foco y tocan la directriz</source>
        <translation>The circles of the last points pass through the focus and touch the directrix</translation>
    </message>
    <message>
        <source>Se rotulan el foco y la directriz</source>
        <translation>Label the focus and the directrix</translation>
    </message>
    <message>
        <source>Se trazan los ejes de la elipse, que se cortan en su centro</source>
        <translation>Draw the axes of the ellipse, which meet at its centre</translation>
    </message>
    <message>
        <source>Se sitúan los focos F1 y F2 en el eje mayor, separados por la distancia focal 2c</source>
        <translation>Place the foci F1 and F2 on the major axis, the focal distance 2c apart</translation>
    </message>
    <message>
        <source>Se trazan las circunferencias focales de centros F1 y F2 y radio 2a</source>
        <translation>Draw the focal circles with centres F1 and F2 and radius 2a</translation>
    </message>
    <message>
        <source>Cada punto de la elipse es centro de una circunferencia por F1 tangente a la focal de F2</source>
        <translation>Each point of the ellipse is the centre of a circle through F1 tangent to F2&apos;s focal circle</translation>
    </message>
    <message>
        <source>El último punto es A: su circunferencia pasa por F1 y es tangente a la focal de F2</source>
        <translation>The last point is A: its circle passes through F1 and is tangent to F2&apos;s focal circle</translation>
    </message>
    <message>
        <source>Se resaltan los focos y se rotulan el punto A y los focos F1 y F2</source>
        <translation>Highlight the foci and label the point A and the foci F1 and F2</translation>
    </message>
    <message>
        <source>Se une el foco con puntos de la directriz: la mediatriz de cada segmento es una tangente</source>
        <translation>Join the focus to points of the directrix: each segment&apos;s perpendicular bisector is a tangent</translation>
    </message>
    <message>
        <source>Se une F2 con puntos de la focal de F1: la mediatriz de cada segmento es una tangente</source>
        <translation>Join F2 to points of F1&apos;s focal circle: each segment&apos;s perpendicular bisector is a tangent</translation>
    </message>
    <message>
        <source>Igual con F1 y los puntos de la focal de F2: las tangentes envuelven la elipse</source>
        <translation>The same with F1 and the points of F2&apos;s focal circle: the tangents envelop the ellipse</translation>
    </message>
    <message>
        <source>Se rotulan los focos F1 y F2</source>
        <translation>Label the foci F1 and F2</translation>
    </message>
    <message>
        <source>Se trazan los ejes de la hipérbola, que se cortan en su centro</source>
        <translation>Draw the axes of the hyperbola, which meet at its centre</translation>
    </message>
    <message>
        <source>Se sitúan los focos F1 y F2 en el eje real, separados por la distancia focal 2c</source>
        <translation>Place the foci F1 and F2 on the transverse axis, the focal distance 2c apart</translation>
    </message>
    <message>
        <source>Se traza la circunferencia focal de centro F1 y radio 2a</source>
        <translation>Draw the focal circle with centre F1 and radius 2a</translation>
    </message>
    <message>
        <source>Se traza la circunferencia focal de centro F2 y radio 2a</source>
        <translation>Draw the focal circle with centre F2 and radius 2a</translation>
    </message>
    <message>
        <source>Igual con F1 y los puntos de la focal de F2: las tangentes envuelven la hipérbola</source>
        <translation>The same with F1 and the points of F2&apos;s focal circle: the tangents envelop the hyperbola</translation>
    </message>
    <message>
        <source>Se rotulan los vértices A y A´ y los focos F1 y F2</source>
        <translation>Label the vertices A and A´ and the foci F1 and F2</translation>
    </message>
    <message>
        <source>Cada punto de las ramas es centro de una circunferencia por F2 tangente a la focal de F1</source>
        <translation>Each point of the branches is the centre of a circle through F2 tangent to F1&apos;s focal circle</translation>
    </message>
    <message>
        <source>Se dibuja el triángulo; su vértice superior se arrastra con el ratón</source>
        <translation>Draw the triangle; its top vertex can be dragged with the mouse</translation>
    </message>
    <message>
        <source>Se trazan las bisectrices de los ángulos: se cortan en el incentro I</source>
        <translation>Draw the angle bisectors: they meet at the incentre I</translation>
    </message>
    <message>
        <source>Con centro en I se traza la circunferencia inscrita, tangente a los tres lados</source>
        <translation>With centre I draw the inscribed circle, tangent to the three sides</translation>
    </message>
    <message>
        <source>Se trazan las mediatrices de los lados: se cortan en el circuncentro C</source>
        <translation>Draw the perpendicular bisectors of the sides: they meet at the circumcentre C</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Figura: %1</source>
        <translation>Figure: %1</translation>
    </message>
    <message>
        <source>Barra horizontal</source>
        <translation>Horizontal bar</translation>
    </message>
    <message>
        <source>Barra vertical</source>
        <translation>Vertical bar</translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Acerca de Korvela</source>
        <translation>About Korvela</translation>
    </message>
    <message>
        <source>Explicación</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Lista de construcciones</source>
        <translation>List of constructions</translation>
    </message>
    <message>
        <source>Triángulo: incentro y circuncentro</source>
        <translation>Triangle: incentre and circumcentre</translation>
    </message>
    <message>
        <source>Vértices: (%1, %2), (%3, %4), (%5, %6)</source>
        <translation>Vertices: (%1, %2), (%3, %4), (%5, %6)</translation>
    </message>
    <message>
        <source>Incentro en (%1, %2), radio de la circunferencia inscrita %3 px</source>
        <translation>Incentre at (%1, %2), radius of the inscribed circle %3 px</translation>
    </message>
    <message>
        <source>Circuncentro en (%1, %2), radio de la circunferencia circunscrita %3 px</source>
        <translation>Circumcentre at (%1, %2), radius of the circumscribed circle %3 px</translation>
    </message>
    <message>
        <source>Ejercicio resuelto</source>
        <translation>Solved exercise</translation>
    </message>
    <message>
        <source>Programas de Velmora</source>
        <translation>Programs by Velmora</translation>
    </message>
    <message>
        <source>&amp;Paso a paso</source>
        <translation>&amp;Step by step</translation>
    </message>
    <message>
        <source>P&amp;rimer paso</source>
        <translation>&amp;First step</translation>
    </message>
    <message>
        <source>Paso &amp;anterior</source>
        <translation>P&amp;revious step</translation>
    </message>
    <message>
        <source>&amp;Reproducir</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>Paso &amp;siguiente</source>
        <translation>&amp;Next step</translation>
    </message>
    <message>
        <source>Ú&amp;ltimo paso</source>
        <translation>&amp;Last step</translation>
    </message>
    <message>
        <source>Más r&amp;ápido</source>
        <translation>F&amp;aster</translation>
    </message>
    <message>
        <source>Más &amp;despacio</source>
        <translation>Sl&amp;ower</translation>
    </message>
    <message>
        <source>Lis&amp;ta de pasos</source>
        <translation>Lis&amp;t of steps</translation>
    </message>
    <message>
        <source>Resaltar el &amp;paso</source>
        <translation>&amp;Highlight the step</translation>
    </message>
    <message>
        <source>&amp;Lección</source>
        <translation>&amp;Lesson</translation>
    </message>
    <message>
        <source>Lista de &amp;construcciones</source>
        <translation>List of &amp;constructions</translation>
    </message>
    <message>
        <source>&amp;Datos de la construcción…</source>
        <translation>Construction &amp;data…</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Proyector (pantalla completa)</source>
        <translation>&amp;Projector (full screen)</translation>
    </message>
    <message>
        <source>&amp;Colores de proyector</source>
        <translation>Projector &amp;colours</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>Lan&amp;guage</translation>
    </message>
    <message>
        <source>Paso a paso</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <source>Velocidad:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>&amp;Pausa</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Paso a paso (F5): la construcción se muestra en sus pasos.</source>
        <translation>Step by step (F5): the construction is shown in its steps.</translation>
    </message>
    <message>
        <source>Elija una lección para verla paso a paso.</source>
        <translation>Choose a lesson to see it step by step.</translation>
    </message>
    <message>
        <source>Lista de pasos</source>
        <translation>List of steps</translation>
    </message>
    <message>
        <source>&amp;Copiar figura</source>
        <translation>&amp;Copy figure</translation>
    </message>
    <message>
        <source>&amp;Guardar figura…</source>
        <translation>&amp;Save figure…</translation>
    </message>
    <message>
        <source>&amp;Fondo blanco</source>
        <translation>&amp;White background</translation>
    </message>
    <message>
        <source>&amp;Imprimir…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;Figura</source>
        <translation>&amp;Figure</translation>
    </message>
    <message>
        <source>&amp;Hoja de pasos…</source>
        <translation>S&amp;tep sheet…</translation>
    </message>
    <message>
        <source>Ficha del &amp;alumno…</source>
        <translation>Stu&amp;dent worksheet…</translation>
    </message>
    <message>
        <source>Mover la barra que tiene el foco (también en la vista de proyector)</source>
        <translation>Move the slider that has the focus (also in the projector view)</translation>
    </message>
    <message>
        <source>Mover la barra una décima de su recorrido</source>
        <translation>Move the slider a tenth of its travel</translation>
    </message>
    <message>
        <source>Llevar la barra a un extremo</source>
        <translation>Take the slider to one end</translation>
    </message>
    <message>
        <source>Salir de la vista de proyector; cerrar la lista de construcciones</source>
        <translation>Leave the projector view; close the list of constructions</translation>
    </message>
    <message>
        <source>Pasar de un control al siguiente o al anterior</source>
        <translation>Go to the next or the previous control</translation>
    </message>
    <message>
        <source>Cambiar de hoja en «Ejercicio resuelto»</source>
        <translation>Change page in ‘Solved exercise’</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Tecla</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Acción</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Atajos de teclado</source>
        <translation>&amp;Keyboard shortcuts</translation>
    </message>
    <message>
        <source>%1, resuelto a mano</source>
        <translation>%1, solved by hand</translation>
    </message>
    <message>
        <source>Logotipo de Velmora</source>
        <translation>Velmora logo</translation>
    </message>
    <message>
        <source>Fondo de mármol</source>
        <translation>Marble background</translation>
    </message>
    <message>
        <source>Sin paso a paso: nada</source>
        <translation>Without step by step: nothing</translation>
    </message>
    <message>
        <source>Arrastre el vértice para cambiar el triángulo</source>
        <translation>Drag the vertex to change the triangle</translation>
    </message>
    <message>
        <source>Exportar a&amp;nimación…</source>
        <translation>Export a&amp;nimation…</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Datos de &amp;partida</source>
        <translation>&amp;Starting data</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>Fi&amp;le</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Abrir…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Abrir &amp;reciente</source>
        <translation>Open &amp;recent</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Guardar &amp;como…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>Añadir la lección a la c&amp;lase</source>
        <translation>Add the lesson to the c&amp;lass</translation>
    </message>
    <message>
        <source>Ejercicio &amp;siguiente</source>
        <translation>Ne&amp;xt exercise</translation>
    </message>
    <message>
        <source>Ejercicio an&amp;terior</source>
        <translation>Previous exercis&amp;e</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Panel de la clase</source>
        <translation>Class &amp;panel</translation>
    </message>
    <message>
        <source>Clase</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Exportar página &amp;web…</source>
        <translation>Export web pa&amp;ge…</translation>
    </message>
    <message>
        <source>Fichas para la c&amp;lase…</source>
        <translation>Worksheets for the c&amp;lass…</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Recta</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Segmento</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Circunferencia</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Compás</source>
        <translation>Compass</translation>
    </message>
    <message>
        <source>Mediatriz</source>
        <translation>Perpendicular bisector</translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation>Perpendicular</translation>
    </message>
    <message>
        <source>Bisectriz</source>
        <translation>Angle bisector</translation>
    </message>
    <message>
        <source>Practica&amp;r</source>
        <translation>Prac&amp;tise</translation>
    </message>
    <message>
        <source>Herramientas</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>&amp;Herramientas de práctica</source>
        <translation>Practice t&amp;ools</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Ver solución</source>
        <translation>See solution</translation>
    </message>
    <message>
        <source>Otra vez con datos nuevos</source>
        <translation>Again with new data</translation>
    </message>
</context>
<context>
    <name>windows::TAboutComponent</name>
    <message>
        <source> La mayor parte de los ejercicios de korvela tienen diversas soluciones</source>
        <translation> Most of korvela&apos;s exercises have several solutions,</translation>
    </message>
    <message>
        <source> dependiendo del enfoque utilizado:</source>
        <translation> depending on the approach used:</translation>
    </message>
    <message>
        <source> En algunos casos se utiliza simplemente la intersección de lugares </source>
        <translation> In some cases the intersection of geometric loci is simply used </translation>
    </message>
    <message>
        <source> geométricos (distancia a una recta, arco con el valor del radio, etc)</source>
        <translation> (distance to a line, an arc with the length of the radius, etc)</translation>
    </message>
    <message>
        <source> En otros se aplica la dilatación positiva o negativa de los elementos que</source>
        <translation> In others, positive or negative dilation is applied to the elements</translation>
    </message>
    <message>
        <source> intervienen (incremento o decremento del radio de la circunferencia </source>
        <translation> involved (increasing or decreasing the radius of the given </translation>
    </message>
    <message>
        <source> dada, desplazamiento de la recta un valor igual al radio de la solución,etc)</source>
        <translation> circle, shifting the line by a distance equal to the solution&apos;s radius, etc)</translation>
    </message>
    <message>
        <source> La homotecia soluciona a veces el problema de la forma más rápida </source>
        <translation> Homothety sometimes solves the problem in the quickest way, </translation>
    </message>
    <message>
        <source> considerando que dos circunferencias son siempre homotéticas.</source>
        <translation> given that two circles are always homothetic.</translation>
    </message>
    <message>
        <source> Por último, la polaridad, la potencia y la inversión ofrecen soluciones a </source>
        <translation> Finally, polarity, power and inversion offer solutions to </translation>
    </message>
    <message>
        <source>los ejercicios más complejos de una forma a veces más simple.</source>
        <translation>the most complex exercises in a way that is sometimes simpler.</translation>
    </message>
    <message>
        <source> Este programa tiene como objetivo un acercamiento a estos temas con</source>
        <translation> This program aims to introduce these topics, with the</translation>
    </message>
    <message>
        <source> la ventaja de poder manipular los distintos elementos de una forma</source>
        <translation> advantage of being able to handle the different elements</translation>
    </message>
    <message>
        <source> rápida y sin necesidad de construcciones geométricas previas.</source>
        <translation> quickly and with no need for prior geometric constructions.</translation>
    </message>
    <message>
        <source> Ver los resultados del problema de forma inmediata al variar los parámetros</source>
        <translation> Seeing the problem&apos;s results at once as the exercise&apos;s parameters</translation>
    </message>
    <message>
        <source> del ejercicio puede facilitar al alumno la comprensión de los ejercicios.</source>
        <translation> change can make it easier for students to understand the exercises.</translation>
    </message>
    <message>
        <source>Información y ayuda</source>
        <translation>Information and help</translation>
    </message>
    <message>
        <source>Ejercicios de KORVELA</source>
        <translation>KORVELA exercises</translation>
    </message>
    <message>
        <source>Este producto es Freeware</source>
        <translation>This product is freeware</translation>
    </message>
    <message>
        <source>Visita mi página Web en</source>
        <translation>Visit my website at</translation>
    </message>
    <message>
        <source>Load your web browser with my web site</source>
        <translation>Open my website in your web browser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>windows::TForm2</name>
    <message>
        <source>Ejercicios de korvela</source>
        <translation>Korvela exercises</translation>
    </message>
    <message>
        <source>Volver</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Las tangentes a una circunferencia se construyen</source>
        <translation>The tangents to a circle are constructed</translation>
    </message>
    <message>
        <source>trazando perpendiculares al radio por su extremo.</source>
        <translation>by drawing perpendiculars to the radius at its end.</translation>
    </message>
    <message>
        <source>El centro de una circunferencia tangente a otra</source>
        <translation>The centre of a circle tangent to another</translation>
    </message>
    <message>
        <source>está a una distancia igual a la suma de los radios</source>
        <translation>lies at a distance equal to the sum of the radii</translation>
    </message>
    <message>
        <source>Incentro= punto que equidista de los lados (circunferencia inscrita)</source>
        <translation>Incentre= point equidistant from the sides (inscribed circle)</translation>
    </message>
    <message>
        <source>Circuncentro= punto que equidista de los vértices(circ. circunscrita)</source>
        <translation>Circumcentre= point equidistant from the vertices (circumscribed circle)</translation>
    </message>
</context>
</TS>
