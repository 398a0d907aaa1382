<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl" sourcelanguage="es">
<context>
    <name>app::ClassPanel</name>
    <message>
        <source>Añadir</source>
        <translation>Engadir</translation>
    </message>
    <message>
        <source>Añadir la lección mostrada como ejercicio</source>
        <translation>Engadir a lección mostrada como exercicio</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Título del ejercicio</source>
        <translation>Título do exercicio</translation>
    </message>
    <message>
        <source>Nota para el profesor</source>
        <translation>Nota para o profesor</translation>
    </message>
    <message>
        <source>Ejercicios de la clase</source>
        <translation>Exercicios da clase</translation>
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
        <translation>Datos da construción</translation>
    </message>
    <message>
        <source>%1
Las medidas van en píxeles de la figura (%2).</source>
        <translation>%1
As medidas van en píxeles da figura (%2).</translation>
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
        <translation>Aviso</translation>
    </message>
    <message>
        <source>ningún valor vale con los demás datos</source>
        <translation>ningún valor vale cos demais datos</translation>
    </message>
</context>
<context>
    <name>app::HandleGrip</name>
    <message>
        <source>Arrastre %1 para cambiar %2 (en %3)</source>
        <translation>Arrastre %1 para cambiar %2 (en %3)</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>Imaxe PNG (*.png)</translation>
    </message>
    <message>
        <source>Dibujo vectorial SVG (*.svg)</source>
        <translation>Debuxo vectorial SVG (*.svg)</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Guardar figura</source>
        <translation>Gardar figura</translation>
    </message>
    <message>
        <source>Ampliación (cada píxel, un cuadrado):</source>
        <translation>Ampliación (cada píxel, un cadrado):</translation>
    </message>
    <message>
        <source>Imprimir figura</source>
        <translation>Imprimir figura</translation>
    </message>
    <message>
        <source>Hoja de pasos</source>
        <translation>Folla de pasos</translation>
    </message>
    <message>
        <source>Ficha del alumno</source>
        <translation>Ficha do alumno</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Gardar PDF…</translation>
    </message>
    <message>
        <source>Guardar la hoja como documento PDF</source>
        <translation>Gardar a folla como documento PDF</translation>
    </message>
    <message>
        <source>Guardar hoja de pasos</source>
        <translation>Gardar folla de pasos</translation>
    </message>
    <message>
        <source>Guardar ficha del alumno</source>
        <translation>Gardar ficha do alumno</translation>
    </message>
    <message>
        <source>Animación GIF (*.gif)</source>
        <translation>Animación GIF (*.gif)</translation>
    </message>
    <message>
        <source>Animación WebP (*.webp)</source>
        <translation>Animación WebP (*.webp)</translation>
    </message>
    <message>
        <source>Exportar animación</source>
        <translation>Exportar animación</translation>
    </message>
    <message>
        <source>Con el texto de cada paso debajo</source>
        <translation>Co texto de cada paso debaixo</translation>
    </message>
    <message>
        <source>Solo la figura</source>
        <translation>Só a figura</translation>
    </message>
    <message>
        <source>Texto de los pasos:</source>
        <translation>Texto dos pasos:</translation>
    </message>
    <message>
        <source>Exportar página web</source>
        <translation>Exportar páxina web</translation>
    </message>
    <message>
        <source>Clases de Korvela (*.korvela)</source>
        <translation>Clases de Korvela (*.korvela)</translation>
    </message>
    <message>
        <source>Clase sin guardar</source>
        <translation>Clase sen gardar</translation>
    </message>
    <message>
        <source>«%1» ya no está: se quita de la lista de recientes</source>
        <translation>«%1» xa non está: quítase da lista de recentes</translation>
    </message>
    <message>
        <source>La clase tiene cambios sin guardar.</source>
        <translation>A clase ten cambios sen gardar.</translation>
    </message>
    <message>
        <source>La clase «%1» tiene cambios sin guardar.</source>
        <translation>A clase «%1» ten cambios sen gardar.</translation>
    </message>
    <message>
        <source>¿Quiere guardarlos?</source>
        <translation>Quere gardalos?</translation>
    </message>
    <message>
        <source>Abrir clase</source>
        <translation>Abrir clase</translation>
    </message>
    <message>
        <source>clase</source>
        <translation>clase</translation>
    </message>
    <message>
        <source>Guardar clase</source>
        <translation>Gardar clase</translation>
    </message>
    <message>
        <source>Página web (*.html)</source>
        <translation>Páxina web (*.html)</translation>
    </message>
    <message>
        <source>Fichas para la clase</source>
        <translation>Fichas para a clase</translation>
    </message>
    <message>
        <source>¿Cuántas fichas, una por alumno?</source>
        <translation>Cantas fichas, unha por alumno?</translation>
    </message>
    <message>
        <source>Semilla (la misma semilla da las mismas fichas y las mismas soluciones):</source>
        <translation>Semente (a mesma semente dá as mesmas fichas e as mesmas solucións):</translation>
    </message>
    <message>
        <source>-clave</source>
        <translation>-clave</translation>
    </message>
    <message>
        <source>Punto puesto</source>
        <translation>Punto posto</translation>
    </message>
    <message>
        <source>Puesto en %1</source>
        <translation>Posto en %1</translation>
    </message>
    <message>
        <source>Práctica</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>práctica con la semilla %1</source>
        <translation>práctica coa semente %1</translation>
    </message>
    <message>
        <source>Bien. Terminado</source>
        <translation>Ben. Rematado</translation>
    </message>
    <message>
        <source>Bien. %1</source>
        <translation>Ben. %1</translation>
    </message>
    <message>
        <source>Semilla %1</source>
        <translation>Semente %1</translation>
    </message>
    <message>
        <source>Terminado: %1 de %2 pasos bien a la primera, %3 con la solución vista; %4 s</source>
        <translation>Rematado: %1 de %2 pasos ben á primeira, %3 coa solución vista; %4 s</translation>
    </message>
    <message>
        <source>Puede ver la solución del paso.</source>
        <translation>Pode ver a solución do paso.</translation>
    </message>
</context>
<context>
    <name>app::StepList</name>
    <message>
        <source>Paso %1: %2</source>
        <translation>Paso %1: %2</translation>
    </message>
    <message>
        <source>Lista de pasos</source>
        <translation>Lista de pasos</translation>
    </message>
</context>
<context>
    <name>app::TForm1</name>
    <message>
        <source>movimiento de %1</source>
        <translation>movemento de %1</translation>
    </message>
    <message>
        <source>elección de %1</source>
        <translation>elección de %1</translation>
    </message>
    <message>
        <source>arrastre de %1</source>
        <translation>arrastre de %1</translation>
    </message>
    <message>
        <source>datos de la construcción</source>
        <translation>datos da construción</translation>
    </message>
</context>
<context>
    <name>browser</name>
    <message>
        <source>Lo siento, no se encontró tu navegador</source>
        <translation>Síntoo, non se atopou o teu navegador</translation>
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
        <translation>non se pode abrir: %1</translation>
    </message>
    <message>
        <source>no es un archivo normal (es una carpeta, una FIFO o un dispositivo)</source>
        <translation>non é un ficheiro normal (é un cartafol, unha FIFO ou un dispositivo)</translation>
    </message>
    <message>
        <source>el archivo pasa de 1 MB</source>
        <translation>o ficheiro pasa de 1 MB</translation>
    </message>
    <message>
        <source>no se puede leer: %1</source>
        <translation>non se pode ler: %1</translation>
    </message>
    <message>
        <source>no es un ejercicio</source>
        <translation>non é un exercicio</translation>
    </message>
    <message>
        <source>«%1» no tiene un valor válido</source>
        <translation>«%1» non ten un valor válido</translation>
    </message>
    <message>
        <source>no dice qué lección es</source>
        <translation>non di que lección é</translation>
    </message>
    <message>
        <source>la lección «%1» no existe</source>
        <translation>a lección «%1» non existe</translation>
    </message>
    <message>
        <source>faltan los datos</source>
        <translation>faltan os datos</translation>
    </message>
    <message>
        <source>el dato «%1» no es de esta lección</source>
        <translation>o dato «%1» non é desta lección</translation>
    </message>
    <message>
        <source>falta el dato «%1»</source>
        <translation>falta o dato «%1»</translation>
    </message>
    <message>
        <source>el dato «%1» no es un número entero de píxeles</source>
        <translation>o dato «%1» non é un número enteiro de píxeles</translation>
    </message>
    <message>
        <source>esta lección no tiene datos</source>
        <translation>esta lección non ten datos</translation>
    </message>
    <message>
        <source>la lección no existe</source>
        <translation>a lección non existe</translation>
    </message>
    <message>
        <source>sus datos no son los de la lección</source>
        <translation>os seus datos non son os da lección</translation>
    </message>
    <message>
        <source>el paso %1 no existe: la lección va del paso 0 al %2</source>
        <translation>o paso %1 non existe: a lección vai do paso 0 ao %2</translation>
    </message>
    <message>
        <source>su ajuste queda fuera de la figura</source>
        <translation>o seu axuste queda fóra da figura</translation>
    </message>
    <message>
        <source>el archivo está vacío</source>
        <translation>o ficheiro está baleiro</translation>
    </message>
    <message>
        <source>el archivo anida más de %1 niveles</source>
        <translation>o ficheiro aniña máis de %1 niveis</translation>
    </message>
    <message>
        <source>el archivo está cortado: termina antes de acabar</source>
        <translation>o ficheiro está cortado: remata antes de tempo</translation>
    </message>
    <message>
        <source>no es un archivo de clase de Korvela (no es JSON válido, posición %1)</source>
        <translation>non é un ficheiro de clase de Korvela (non é JSON válido, posición %1)</translation>
    </message>
    <message>
        <source>no es un archivo de clase de Korvela</source>
        <translation>non é un ficheiro de clase de Korvela</translation>
    </message>
    <message>
        <source>no dice la versión de su formato</source>
        <translation>non di a versión do seu formato</translation>
    </message>
    <message>
        <source>lo ha guardado un Korvela más nuevo (formato %1); este abre el formato %2</source>
        <translation>gardouno un Korvela máis novo (formato %1); este abre o formato %2</translation>
    </message>
    <message>
        <source>la clave «%1» está escrita dos veces</source>
        <translation>a clave «%1» está escrita dúas veces</translation>
    </message>
    <message>
        <source>no tiene la lista de ejercicios</source>
        <translation>non ten a lista de exercicios</translation>
    </message>
    <message>
        <source>«%1», ejercicio %2: %3</source>
        <translation>«%1», exercicio %2: %3</translation>
    </message>
    <message>
        <source>el archivo no existe</source>
        <translation>o ficheiro non existe</translation>
    </message>
</context>
<context>
    <name>command line</name>
    <message>
        <source>--value %1: la lección %2 no tiene datos</source>
        <translation>--value %1: a lección %2 non ten datos</translation>
    </message>
    <message>
        <source>--value %1: la lección %2 no tiene ese dato (tiene: %3)</source>
        <translation>--value %1: a lección %2 non ten ese dato (ten: %3)</translation>
    </message>
    <message>
        <source>Korvela enseña dibujo técnico: construcciones de tangencias, cónicas y puntos notables del triángulo.</source>
        <translation>Korvela ensina debuxo técnico: construcións de tanxencias, cónicas e puntos notables do triángulo.</translation>
    </message>
    <message>
        <source>  --force           escribe la figura o la hoja aunque los datos no den la curva
                    que nombra la lección (una hipérbola con el eje no menor que
                    la distancia focal); sin él no se escribe nada y se sale con 1
</source>
        <translation>  --force           escribe a figura ou a folla aínda que os datos non dean a curva
                    que nomea a lección (unha hipérbola co eixe real non menor ca
                    distancia focal); sen el non se escribe nada e sáese con 1
</translation>
    </message>
    <message>
        <source>Lecciones (número, nombre corto, tecla del menú Lección):</source>
        <translation>Leccións (número, nome curto, tecla do menú Lección):</translation>
    </message>
    <message>
        <source>opción desconocida: %1%2</source>
        <translation>opción descoñecida: %1%2</translation>
    </message>
    <message>
        <source>opción mal escrita: %1</source>
        <translation>opción mal escrita: %1</translation>
    </message>
    <message>
        <source>opción repetida: %1%2</source>
        <translation>opción repetida: %1%2</translation>
    </message>
    <message>
        <source>--lang %1: Korvela no habla ese idioma (habla: %2)</source>
        <translation>--lang %1: Korvela non fala ese idioma (fala: %2)</translation>
    </message>
    <message>
        <source>argumento de más: %1</source>
        <translation>argumento de máis: %1</translation>
    </message>
    <message>
        <source>--lesson %1: no hay tal lección (korvela --help las lista)</source>
        <translation>--lesson %1: non hai tal lección (korvela --help lístaas)</translation>
    </message>
    <message>
        <source>--lesson %1: las lecciones van de 1 a %2</source>
        <translation>--lesson %1: as leccións van da 1 á %2</translation>
    </message>
    <message>
        <source>%1 no van juntas: se escribe una cosa cada vez</source>
        <translation>%1 non van xuntas: escríbese unha cousa cada vez</translation>
    </message>
    <message>
        <source> y </source>
        <translation> e </translation>
    </message>
    <message>
        <source>--%1 solo vale con --export</source>
        <translation>--%1 só vale con --export</translation>
    </message>
    <message>
        <source>--fullscreen no vale con %1</source>
        <translation>--fullscreen non vale con %1</translation>
    </message>
    <message>
        <source>--export %1: extensión desconocida (se admiten .png, .svg y .pdf)</source>
        <translation>--export %1: extensión descoñecida (admítense .png, .svg e .pdf)</translation>
    </message>
    <message>
        <source>--export necesita --lesson N</source>
        <translation>--export precisa --lesson N</translation>
    </message>
    <message>
        <source>%1 %2: la hoja se escribe en PDF (.pdf)</source>
        <translation>%1 %2: a folla escríbese en PDF (.pdf)</translation>
    </message>
    <message>
        <source>%1 necesita --lesson N</source>
        <translation>%1 precisa --lesson N</translation>
    </message>
    <message>
        <source>--step no vale con %1: la hoja muestra todos los pasos</source>
        <translation>--step non vale con %1: a folla mostra todos os pasos</translation>
    </message>
    <message>
        <source>--scale no vale con %1: la hoja es un PDF</source>
        <translation>--scale non vale con %1: a folla é un PDF</translation>
    </message>
    <message>
        <source>--%1: el triángulo no tiene barras (su vértice se arrastra)</source>
        <translation>--%1: o triángulo non ten barras (o seu vértice arrástrase)</translation>
    </message>
    <message>
        <source>--tb1: no es un número: %1</source>
        <translation>--tb1: non é un número: %1</translation>
    </message>
    <message>
        <source>--tb2: no es un número: %1</source>
        <translation>--tb2: non é un número: %1</translation>
    </message>
    <message>
        <source>--step: no es un número: %1</source>
        <translation>--step: non é un número: %1</translation>
    </message>
    <message>
        <source>--step %1: los pasos empiezan en 0</source>
        <translation>--step %1: os pasos comezan en 0</translation>
    </message>
    <message>
        <source>--value %1: se escribe &quot;DATO=número&quot;, como &quot;Diámetro mayor=204&quot;</source>
        <translation>--value %1: escríbese &quot;DATO=número&quot;, como &quot;Eixe maior=204&quot;</translation>
    </message>
    <message>
        <source>--scale %1: la ampliación va de 1 a 4</source>
        <translation>--scale %1: a ampliación vai de 1 a 4</translation>
    </message>
    <message>
        <source>--scale solo vale para PNG</source>
        <translation>--scale só vale para PNG</translation>
    </message>
    <message>
        <source>--lesson %1: no hay tal lección</source>
        <translation>--lesson %1: non hai tal lección</translation>
    </message>
    <message>
        <source>--%1 %2: fuera de 0..%3</source>
        <translation>--%1 %2: fóra de 0..%3</translation>
    </message>
    <message>
        <source>--step %1: la lección %2 tiene %3 pasos</source>
        <translation>--step %1: a lección %2 ten %3 pasos</translation>
    </message>
    <message>
        <source>--value %1: el dato se da dos veces</source>
        <translation>--value %1: o dato dáse dúas veces</translation>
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
        <translation>  --animation FICHEIRO.gif|FICHEIRO.webp
                    escribe a lección como animación: os pasos como os debuxa o
                    botón de reproducir, unha pausa ao final de cada paso e dous
                    segundos no último; admite --lesson, --tb1, --tb2, --value,
                    --white, --scale e --force
  --speed X         velocidade da animación, de 0.25 a 4 (1: 1,5 s por paso)
  --captions        o texto de cada paso nunha franxa baixo a figura
</translation>
    </message>
    <message>
        <source>--%1 solo vale con --animation</source>
        <translation>--%1 só vale con --animation</translation>
    </message>
    <message>
        <source>--animation %1: extensión desconocida (se admiten .gif y .webp)</source>
        <translation>--animation %1: extensión descoñecida (admítense .gif e .webp)</translation>
    </message>
    <message>
        <source>--animation necesita --lesson N</source>
        <translation>--animation precisa --lesson N</translation>
    </message>
    <message>
        <source>--step no vale con --animation: la animación muestra todos los pasos</source>
        <translation>--step non vale con --animation: a animación mostra todos os pasos</translation>
    </message>
    <message>
        <source>--speed %1: la velocidad va de 0.25 a 4</source>
        <translation>--speed %1: a velocidade vai de 0.25 a 4</translation>
    </message>
    <message>
        <source>| --handout ARCHIVO.html --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--white] [--force]</source>
        <translation>| --handout FICHEIRO.html --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--white] [--force]</translation>
    </message>
    <message>
        <source>  --handout ARCHIVO.html
                    escribe la lección como una sola página web, sin nada fuera de
                    ella: los datos, la explicación y cada paso en SVG con su texto,
                    para ir paso a paso o reproducirlos en cualquier navegador e
                    imprimir la hoja de pasos; admite --lesson, --tb1, --tb2,
                    --value, --white y --force
</source>
        <translation>  --handout FICHEIRO.html
                    escribe a lección como unha soa páxina web, sen nada fóra
                    dela: os datos, a explicación e cada paso en SVG co seu
                    texto, para ir paso a paso ou reproducilos en calquera
                    navegador e imprimir a folla de pasos; admite --lesson,
                    --tb1, --tb2, --value, --white e --force
</translation>
    </message>
    <message>
        <source>--handout %1: la página web se escribe en .html</source>
        <translation>--handout %1: a páxina web escríbese en .html</translation>
    </message>
    <message>
        <source>--handout necesita --lesson N</source>
        <translation>--handout precisa --lesson N</translation>
    </message>
    <message>
        <source>--step no vale con --handout: la página muestra todos los pasos</source>
        <translation>--step non vale con --handout: a páxina mostra todos os pasos</translation>
    </message>
    <message>
        <source>--value %1=%2: los datos van en píxeles enteros</source>
        <translation>--value %1=%2: os datos van en píxeles enteiros</translation>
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
        <translation>  --lesson N        comeza na lección N (o seu número ou o seu nome curto, como
                    na lista de abaixo)
  --fullscreen      comeza na vista de proxector (F11 ou Escape para saír)
  --export FICHEIRO escribe a figura da lección sen abrir a xanela; o formato
                    sae da extensión: .png, .svg ou .pdf
  --tb1 P, --tb2 P  posicións das barras (móvese primeiro a 2 e logo a 1)
  --value &quot;DATO=V&quot; un dato da lección pola súa clave ou tal como o nomea a súa
                    liña de estado, en px enteiros (&quot;diametro-mayor=210&quot;); pódese
                    repetir; debúxase tal cal, e un dato fóra da súa extensión ou
                    que rompe unha relación da figura sae con 2 e os datos
                    admitidos máis próximos
  --step K          a figura ata o paso K da lección
  --white           sobre fondo branco
  --scale F         PNG ampliado F veces (de 1 a 4), cada píxel un cadrado
  --steps-sheet FICHEIRO.pdf
                    escribe a folla de pasos da lección (PDF, A4): a figura de
                    cada paso, co que engade resaltado, e o seu texto debaixo;
                    seis pasos por páxina
  --worksheet FICHEIRO.pdf
                    escribe a ficha do alumno (PDF, A4): nome, curso e data, os
                    datos debuxados a escala real (1 px = 0,3 mm) para
                    construír sobre eles e a lista de pasos; na segunda páxina,
                    a solución. As follas van sempre sobre papel branco
                    (--white non cambia nada) e admiten --lesson, --tb1, --tb2
                    e --value
  --lang CÓDIGO     o idioma da xanela, das follas e destas mensaxes: es, ca,
                    gl, eu ou en (vale con todo o demais)
  --help            esta axuda
  --version         a versión
</translation>
    </message>
    <message>
        <source>--value: %1; lo más cercano que se admite: %2</source>
        <translation>--value: %1; o máis próximo que se admite: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir la clase en PDF</source>
        <translation>Non se puido escribir a clase en PDF</translation>
    </message>
    <message>
        <source>--exercise %1: la clase tiene %2 ejercicios</source>
        <translation>--exercise %1: a clase ten %2 exercicios</translation>
    </message>
    <message>
        <source>ejercicio %1: %2</source>
        <translation>exercicio %1: %2</translation>
    </message>
    <message>
        <source>--%1 no vale con un archivo de clase: cada ejercicio trae su lección, sus datos y su paso</source>
        <translation>--%1 non vale cun ficheiro de clase: cada exercicio trae a súa lección, os seus datos e o seu paso</translation>
    </message>
    <message>
        <source>--exercise necesita un archivo de clase</source>
        <translation>--exercise precisa un ficheiro de clase</translation>
    </message>
    <message>
        <source>--exercise %1: los ejercicios empiezan en 1</source>
        <translation>--exercise %1: os exercicios comezan no 1</translation>
    </message>
    <message>
        <source>%1: una clase entera se escribe en PDF; --exercise K escribe un ejercicio</source>
        <translation>%1: unha clase enteira escríbese en PDF; --exercise K escribe un exercicio</translation>
    </message>
    <message>
        <source>  ARCHIVO.korvela   abre la clase (cada archivo más, en una ventana propia); con
                    --export ARCHIVO.pdf, --steps-sheet o --worksheet escribe todos
                    sus ejercicios en un PDF, uno tras otro
  --exercise K      el ejercicio K de la clase: la ventana empieza en él, y una
                    exportación (de cualquier formato) lo escribe solo a él
</source>
        <translation>  FICHEIRO.korvela  abre a clase (cada ficheiro máis, nunha xanela propia); con
                    --export FICHEIRO.pdf, --steps-sheet ou --worksheet escribe todos
                    os seus exercicios nun PDF, un tras outro
  --exercise K      o exercicio K da clase: a xanela comeza nel, e unha
                    exportación (de calquera formato) escríbeo só a el
</translation>
    </message>
    <message>
        <source>Uso: korvela [--lang CÓDIGO] [--lesson N] [--fullscreen] | --export ARCHIVO --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--step K] [--white] [--scale F] [--force] | --steps-sheet ARCHIVO.pdf --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--force] | --worksheet ARCHIVO.pdf --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--force] | --animation ARCHIVO.gif|ARCHIVO.webp --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--speed X] [--scale F] [--white] [--captions] [--force] | --worksheets ARCHIVO.pdf --lesson N [--students N] [--seed S] [--key CLAVE.pdf] | --help | --version</source>
        <translation>Uso: korvela [--lang CÓDIGO] [--lesson N] [--fullscreen] | --export FICHEIRO --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--step K] [--white] [--scale F] [--force] | --steps-sheet FICHEIRO.pdf --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--force] | --worksheet FICHEIRO.pdf --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--force] | --animation FICHEIRO.gif|FICHEIRO.webp --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--speed X] [--scale F] [--white] [--captions] [--force] | --worksheets FICHEIRO.pdf --lesson N [--students N] [--seed S] [--key CLAVE.pdf] | --help | --version</translation>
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
        <translation>  --worksheets FICHEIRO.pdf
                    escribe as fichas dunha clase (PDF, A4): unha ficha por
                    alumno, cada unha cos seus propios datos, distintos dos das
                    demais, sacados ao chou dunha semente; cada páxina di &quot;Ficha
                    7 de 30&quot; e a semente. A mesma semente dá os mesmos datos e o
                    mesmo ficheiro
  --students N      cantas fichas, de 1 a 200 (30 se non se dá)
  --seed S          a semente, de 0 a 4294967295 (unha ao chou se non se dá)
  --key CLAVE.pdf   escribe tamén as solucións das fichas, na mesma orde
</translation>
    </message>
    <message>
        <source>--%1 solo vale con --worksheets</source>
        <translation>--%1 só vale con --worksheets</translation>
    </message>
    <message>
        <source>--%1 no vale con --worksheets: cada ficha tiene sus propios datos</source>
        <translation>--%1 non vale con --worksheets: cada ficha ten os seus propios datos</translation>
    </message>
    <message>
        <source>--worksheets: la lección %1 no tiene datos que cambiar de una ficha a otra</source>
        <translation>--worksheets: a lección %1 non ten datos que cambiar dunha ficha a outra</translation>
    </message>
    <message>
        <source>--students %1: las fichas van de 1 a %2</source>
        <translation>--students %1: as fichas van de 1 a %2</translation>
    </message>
    <message>
        <source>--seed %1: la semilla va de 0 a 4294967295</source>
        <translation>--seed %1: a semente vai de 0 a 4294967295</translation>
    </message>
    <message>
        <source>--key %1: la clave se escribe en PDF (.pdf)</source>
        <translation>--key %1: a clave escríbese en PDF (.pdf)</translation>
    </message>
</context>
<context>
    <name>constructions</name>
    <message>
        <source> Diámetro mayor: %1 - Distancia focal: %2</source>
        <translation> Eixe maior: %1 - Distancia focal: %2</translation>
    </message>
    <message>
        <source> --&gt;NO HAY SOLUCIÓN</source>
        <translation> --&gt;NON HAI SOLUCIÓN</translation>
    </message>
    <message>
        <source>   Elipse (focos y diámetro M. </source>
        <translation>   Elipse (focos e eixe maior) </translation>
    </message>
    <message>
        <source>   Elipse (por tangentes) </source>
        <translation>   Elipse (por tanxentes) </translation>
    </message>
    <message>
        <source>   C. tang. a una recta por P </source>
        <translation>   C. tanx. a unha recta por P </translation>
    </message>
    <message>
        <source> radio de la circ.: %1 - Distancia punto recta: %2</source>
        <translation> raio da circ.: %1 - Distancia punto-recta: %2</translation>
    </message>
    <message>
        <source>   C. tang. a O y R por T </source>
        <translation>   C. tanx. a O e R por T </translation>
    </message>
    <message>
        <source>C.I.</source>
        <translation>C.I.</translation>
    </message>
    <message>
        <source> radio circ: %1 - Coordenadas punto: %2</source>
        <translation> raio circ: %1 - Coordenadas punto: %2</translation>
    </message>
    <message>
        <source>   C. de radio R tang. a O y R</source>
        <translation>   C. de raio R tanx. a O e R</translation>
    </message>
    <message>
        <source> radio de la dada: %1 - Radio de la solución: %2</source>
        <translation> raio da dada: %1 - Raio da solución: %2</translation>
    </message>
    <message>
        <source>   Tangentes exteriores </source>
        <translation>   Tanxentes exteriores </translation>
    </message>
    <message>
        <source>radio de la circ.: %1 - Distancia punto/centro: %2</source>
        <translation>raio da circ.: %1 - Distancia punto/centro: %2</translation>
    </message>
    <message>
        <source>   Hipérbola (focos y diámetro)</source>
        <translation>   Hipérbola (focos e eixe real)</translation>
    </message>
    <message>
        <source>   Hipérbola (por tangentes) </source>
        <translation>   Hipérbola (por tanxentes) </translation>
    </message>
    <message>
        <source>   envolvente </source>
        <translation>   evolvente </translation>
    </message>
    <message>
        <source>radio del circulo: %1</source>
        <translation>raio do círculo: %1</translation>
    </message>
    <message>
        <source> Distancia foco-directriz: %1</source>
        <translation> Distancia foco-directriz: %1</translation>
    </message>
    <message>
        <source>   Parábola (foco y directriz) </source>
        <translation>   Parábola (foco e directriz) </translation>
    </message>
    <message>
        <source>   Parábola (por tangentes) </source>
        <translation>   Parábola (por tanxentes) </translation>
    </message>
    <message>
        <source>Foco</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Directriz</source>
        <translation>Directriz</translation>
    </message>
    <message>
        <source>   Propiedades  </source>
        <translation>   Propiedades  </translation>
    </message>
    <message>
        <source> radio circ1: %1 -  radio circ2: : %2</source>
        <translation> raio circ1: %1 -  raio circ2: : %2</translation>
    </message>
    <message>
        <source> Diámetro mayor: %1 - Distancia focal: %2</source>
        <comment>the hyperbola&apos;s transverse axis</comment>
        <translation> Eixe real: %1 - Distancia focal: %2</translation>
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
        <translation>a distancia focal</translation>
    </message>
    <message>
        <source>T1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>los radios de las circunferencias</source>
        <translation>os raios das circunferencias</translation>
    </message>
    <message>
        <source>T2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>la tangente</source>
        <translation>a tanxente</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>raio</translation>
    </message>
    <message>
        <source>el radio de la circunferencia</source>
        <translation>o raio da circunferencia</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>la posición de P</source>
        <translation>a posición de P</translation>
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
        <translation>a posición de T</translation>
    </message>
    <message>
        <source>el radio de la circunferencia dada</source>
        <translation>o raio da circunferencia dada</translation>
    </message>
    <message>
        <source>Os1</source>
        <translation>Os1</translation>
    </message>
    <message>
        <source>el radio de la solución</source>
        <translation>o raio da solución</translation>
    </message>
    <message>
        <source>Foco</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>la distancia del foco a la directriz</source>
        <translation>a distancia do foco á directriz</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>el diámetro mayor</source>
        <translation>o eixe maior</translation>
    </message>
    <message>
        <source>vértice</source>
        <translation>vértice</translation>
    </message>
    <message>
        <source>Radio circ1</source>
        <translation>Raio circ1</translation>
    </message>
    <message>
        <source>Radio circ2</source>
        <translation>Raio circ2</translation>
    </message>
    <message>
        <source>Radio del circulo</source>
        <translation>Raio do círculo</translation>
    </message>
    <message>
        <source>Radio de la circ.</source>
        <translation>Raio da circ.</translation>
    </message>
    <message>
        <source>Distancia punto recta</source>
        <translation>Distancia punto-recta</translation>
    </message>
    <message>
        <source>Radio circ</source>
        <translation>Raio circ</translation>
    </message>
    <message>
        <source>Coordenadas punto</source>
        <translation>Coordenadas punto</translation>
    </message>
    <message>
        <source>Radio de la dada</source>
        <translation>Raio da dada</translation>
    </message>
    <message>
        <source>Radio de la solución</source>
        <translation>Raio da solución</translation>
    </message>
    <message>
        <source>Distancia punto/centro</source>
        <translation>Distancia punto/centro</translation>
    </message>
    <message>
        <source>Distancia foco-directriz</source>
        <translation>Distancia foco-directriz</translation>
    </message>
    <message>
        <source>Diámetro mayor</source>
        <translation>Eixe maior</translation>
    </message>
    <message>
        <source>Distancia focal</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>el diámetro mayor</source>
        <comment>the hyperbola&apos;s transverse axis</comment>
        <translation>o eixe real</translation>
    </message>
    <message>
        <source>Con estos datos no hay hipérbola: el eje (2a) debe ser menor que la distancia focal (2c)</source>
        <translation>Con estes datos non hai hipérbola: o eixe real (2a) debe ser menor ca distancia focal (2c)</translation>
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
        <translation>o raio e a posición de P</translation>
    </message>
    <message>
        <source>la posición de T y el radio</source>
        <translation>a posición de T e o raio</translation>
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
        <translation>O (esquerda)</translation>
    </message>
    <message>
        <source>O (derecha)</source>
        <translation>O (dereita)</translation>
    </message>
    <message>
        <source>La distancia focal debe ser menor que el diámetro mayor</source>
        <translation>A distancia focal debe ser menor ca o eixe maior</translation>
    </message>
    <message>
        <source>El diámetro mayor debe ser menor que la distancia focal</source>
        <comment>the hyperbola&apos;s transverse axis</comment>
        <translation>O eixe real debe ser menor ca a distancia focal</translation>
    </message>
    <message>
        <source>%1 debe estar entre %2 y %3 %4</source>
        <translation>%1 debe estar entre %2 e %3 %4</translation>
    </message>
    <message>
        <source>%1 debe ser un número par de %2: la figura es simétrica respecto a su centro</source>
        <translation>%1 debe ser un número par de %2: a figura é simétrica respecto do seu centro</translation>
    </message>
    <message>
        <source>Diámetro mayor</source>
        <comment>the hyperbola&apos;s transverse axis</comment>
        <translation>Eixe real</translation>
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
        <translation> Elipse (definición):
   
 A ELIPSE É O LUGAR
 XEOMÉTRICO DOS
 PUNTOS (A) QUE SON
 CENTROS DE CIRC.
 QUE PASAN POR UN
 FOCO E SON TANXENTES
 Á OUTRA FOCAL
 (definición xeométrica
 da elipse)</translation>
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
        <translation> Tanxentes á elipse:
   
 A TANXENTE A UNHA
 ELIPSE É A MEDIATRIZ
 DO SEGMENTO QUE UNE
 UN FOCO CON CALQUERA
 PUNTO DA FOCAL DO
 OUTRO FOCO
 (simétrico do foco
 respecto á tanxente)</translation>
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
        <translation> Exercicio 1: 
 CIRCUNFERENCIA DE
 RAIO R QUE PASE
 POR P E SEXA TANXENTE
 A UNHA RECTA DADA
 
 Trázase unha paralela á
 recta a unha distancia
 igual a R e, desde o
 punto, córtase a paralela
 cun arco igual a R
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
        <translation> Exercicio 2: 
 CIRCUNFERENCIA
 TANX. Á DADA E Á
 RECTA, COÑECENDO UN
 PUNTO DE TANXENCIA (T)
 
 Únese un extremo do
 diámetro (C.I.) perp.
 á recta co punto T.
 A intersección coa
 circ. dada permite
 obter o 2º punto de
 tanxencia (T´).
 Este punto únese con O
 para obter o centro da
 solución (Os1) na
 perpendicular por T.
 T e T´ son inversos na
 inversión de centro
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
        <translation> Exercicio 3: 
 CIRCUNFERENCIA DE
 RAIO R TANXENTE Á
 DADA E Á RECTA
 
 Trázase unha paralela á
 recta a unha distancia
 igual a R, e un arco
 igual á suma dos
 raios. A intersección
 dos dous lugares
 xeométricos dá a
 solución.</translation>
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
        <translation> Tanxentes exteriores: 
 TRAZAR TANXENTES
 DESDE UN PUNTO P
 A UNHA CIRC. DADA
   
 
 Áchase o arco capaz
 de diámetro OP trazando
 a mediatriz dese
 segmento.
 A intersección do arco
 capaz coa circ. permite
 obter os puntos de
 tanx. T1 e T2 (raios
 perpendiculares ás
 tanxentes)</translation>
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
        <translation> Hipérbola (definición):
   
 A HIPÉRBOLA É O LUGAR
 XEOMÉTRICO DOS
 PUNTOS (A) QUE SON
 CENTROS DE CIRC.
 QUE PASAN POR UN
 FOCO E SON TANXENTES
 Á OUTRA FOCAL
 (definición xeométrica
 da hipérbola)</translation>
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
        <translation> Tanxentes á hipérbola:
   
 A TANXENTE A UNHA
 HIPÉRBOLA É A MEDIATRIZ
 DO SEGMENTO QUE UNE
 UN FOCO CON CALQUERA
 PUNTO DA FOCAL DO
 OUTRO FOCO
 (simétrico do foco
 respecto á tanxente)</translation>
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
        <translation>Evolvente do círculo:
 
Divídese a circ. en
partes iguais e trázase
unha tanxente por cada punto
cunha medida proporcional
á súa posición e á lonxitude
da circunferencia
 
Exemplo: 1/8 polo 1º punto,
2/8 polo segundo, etc.</translation>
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
        <translation> Parábola (definición):
   
 A PARÁBOLA É O LUGAR
 XEOMÉTRICO DOS
 PUNTOS QUE SON
 CENTROS DE CIRC.
 QUE PASAN POLO FOCO
 E SON TANXENTES Á
 DIRECTRIZ.
 (definición xeométrica
 da parábola)</translation>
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
        <translation> Tanxentes á parábola:
   
 A TANXENTE A UNHA
 PARÁBOLA É A MEDIATRIZ
 DO SEGMENTO QUE UNE
 O FOCO CON CALQUERA
 PUNTO DA DIRECTRIZ
 (simétrico do foco
 respecto á tanxente)</translation>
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
 
Enunciado 1 (Circ-Recta):
O raio que remata no
punto de tanxencia é
perpendicular á tanx.
 
Enunciado 2 (Circ-Circ):
Os centros de dúas
circ. tanxentes están
aliñados co punto
de tanxencia.</translation>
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
        <translation>Formato descoñecido: %1 (admítense .png, .svg e .pdf)</translation>
    </message>
    <message>
        <source>Ampliación %1 fuera de 1 a 4</source>
        <translation>Ampliación %1 fóra do intervalo de 1 a 4</translation>
    </message>
    <message>
        <source>No se pudo hacer la imagen PNG</source>
        <translation>Non se puido facer a imaxe PNG</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Curso:</source>
        <translation>Curso:</translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Korvela · dibujo técnico paso a paso</source>
        <translation>Korvela · debuxo técnico paso a paso</translation>
    </message>
    <message>
        <source>No se puede imprimir en %1</source>
        <translation>Non se pode imprimir en %1</translation>
    </message>
    <message>
        <source>No se pudo imprimir en %1</source>
        <translation>Non se puido imprimir en %1</translation>
    </message>
    <message>
        <source>La animación tiene más de 255 colores en un cuadro: guárdela como WebP (.webp)</source>
        <translation>A animación ten máis de 255 cores nun fotograma: gárdaa como WebP (.webp)</translation>
    </message>
    <message>
        <source>No se pudo hacer la animación: %1</source>
        <translation>Non se puido facer a animación: %1</translation>
    </message>
    <message>
        <source>No hay lección que animar</source>
        <translation>Non hai lección que animar</translation>
    </message>
    <message>
        <source>Formato desconocido: %1 (se admiten .gif y .webp)</source>
        <translation>Formato descoñecido: %1 (admítense .gif e .webp)</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>No se puede escribir %1: %2</source>
        <translation>Non se pode escribir %1: %2</translation>
    </message>
    <message>
        <source>No se pudo guardar %1: %2</source>
        <translation>Non se puido gardar %1: %2</translation>
    </message>
    <message>
        <source>no queda espacio en el disco</source>
        <translation>non queda espazo no disco</translation>
    </message>
    <message>
        <source>se ha llegado al límite de espacio de este usuario en el disco</source>
        <translation>chegouse ao límite de espazo deste usuario no disco</translation>
    </message>
    <message>
        <source>permiso denegado</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>no existe la carpeta</source>
        <translation>non existe o cartafol</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>unha parte da ruta non é un cartafol</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>é un cartafol</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation>o nome é demasiado longo</translation>
    </message>
    <message>
        <source>el disco es de solo lectura</source>
        <translation>o disco é só de lectura</translation>
    </message>
    <message>
        <source>error de lectura o escritura en el disco</source>
        <translation>erro de lectura ou escritura no disco</translation>
    </message>
    <message>
        <source>demasiados enlaces simbólicos seguidos</source>
        <translation>demasiadas ligazóns simbólicas seguidas</translation>
    </message>
    <message>
        <source>hay demasiados archivos abiertos</source>
        <translation>hai demasiados ficheiros abertos</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>o ficheiro é demasiado grande</translation>
    </message>
    <message>
        <source>el archivo está en uso</source>
        <translation>o ficheiro está en uso</translation>
    </message>
    <message>
        <source>no se puede mover entre discos</source>
        <translation>non se pode mover entre discos</translation>
    </message>
    <message>
        <source>error %1 del sistema</source>
        <translation>erro %1 do sistema</translation>
    </message>
    <message>
        <source>No se puede escribir: falta el nombre del archivo</source>
        <translation>Non se pode escribir: falta o nome do ficheiro</translation>
    </message>
    <message>
        <source>no es un archivo normal</source>
        <translation>non é un ficheiro normal</translation>
    </message>
    <message>
        <source>No se puede escribir %1</source>
        <translation>Non se pode escribir %1</translation>
    </message>
    <message>
        <source>No se pudo guardar %1</source>
        <translation>Non se puido gardar %1</translation>
    </message>
</context>
<context>
    <name>handout</name>
    <message>
        <source>No hay lección que exportar</source>
        <translation>Non hai lección que exportar</translation>
    </message>
    <message>
        <source>Formato desconocido: %1 (la página web se guarda en .html)</source>
        <translation>Formato descoñecido: %1 (a páxina web gárdase en .html)</translation>
    </message>
    <message>
        <source>Primer paso</source>
        <translation>Primeiro paso</translation>
    </message>
    <message>
        <source>Paso anterior</source>
        <translation>Paso anterior</translation>
    </message>
    <message>
        <source>Paso siguiente</source>
        <translation>Paso seguinte</translation>
    </message>
    <message>
        <source>Último paso</source>
        <translation>Último paso</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Paso a paso</source>
        <translation>Paso a paso</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Resaltar el paso</source>
        <translation>Resaltar o paso</translation>
    </message>
    <message>
        <source>Teclas: → y ← pasan al paso siguiente y al anterior; Inicio y Fin, al primero y al último.</source>
        <translation>Teclas: → e ← pasan ao paso seguinte e ao anterior; Inicio e Fin, ao primeiro e ao último.</translation>
    </message>
    <message>
        <source>Lista de pasos</source>
        <translation>Lista de pasos</translation>
    </message>
    <message>
        <source>Explicación</source>
        <translation>Explicación</translation>
    </message>
</context>
<context>
    <name>lesson::LessonDocument</name>
    <message>
        <source>elección de %1</source>
        <translation>elección de %1</translation>
    </message>
    <message>
        <source>datos de partida de %1</source>
        <translation>datos de partida de %1</translation>
    </message>
    <message>
        <source>movimiento del vértice</source>
        <translation>movemento do vértice</translation>
    </message>
    <message>
        <source>Deshacer %1</source>
        <translation>Desfacer %1</translation>
    </message>
    <message>
        <source>Rehacer %1</source>
        <translation>Refacer %1</translation>
    </message>
    <message>
        <source>adición del ejercicio %1</source>
        <translation>engadido do exercicio %1</translation>
    </message>
    <message>
        <source>supresión del ejercicio %1</source>
        <translation>supresión do exercicio %1</translation>
    </message>
    <message>
        <source>traslado del ejercicio %1</source>
        <translation>traslado do exercicio %1</translation>
    </message>
    <message>
        <source>título del ejercicio %1</source>
        <translation>título do exercicio %1</translation>
    </message>
    <message>
        <source>nota del ejercicio %1</source>
        <translation>nota do exercicio %1</translation>
    </message>
    <message>
        <source>elección del ejercicio %1</source>
        <translation>elección do exercicio %1</translation>
    </message>
</context>
<context>
    <name>lesson::LessonSession</name>
    <message>
        <source>   Incentro y Circuncentro  </source>
        <translation>   Incentro e Circuncentro  </translation>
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
        <translation>Puntos notables
 
Incentro e circuncentro:
O incentro ou centro da
circunferencia inscrita
obtense pola intersección
das bisectrices dos
ángulos.
 
O circuncentro ou centro
da circunferencia
circunscrita obtense
pola intersección das
mediatrices dos lados.</translation>
    </message>
    <message>
        <source>-paso-%1</source>
        <translation>-paso-%1</translation>
    </message>
    <message>
        <source> PROGRAMAS DE VELMORA </source>
        <translation> PROGRAMAS DE VELMORA </translation>
    </message>
    <message>
        <source>   Ejercicios de Korvela / cónicas </source>
        <translation>   Exercicios de Korvela / cónicas </translation>
    </message>
</context>
<context>
    <name>lesson::Playback</name>
    <message>
        <source>Se parte del área de dibujo despejada</source>
        <translation>Pártese da área de debuxo baleira</translation>
    </message>
    <message>
        <source>Paso %1 de %2: %3</source>
        <translation>Paso %1 de %2: %3</translation>
    </message>
</context>
<context>
    <name>lessons</name>
    <message>
        <source>propiedades</source>
        <translation>propiedades</translation>
    </message>
    <message>
        <source>   teoremas </source>
        <translation>   teoremas </translation>
    </message>
    <message>
        <source>envolvente</source>
        <translation>evolvente</translation>
    </message>
    <message>
        <source>   envolvente </source>
        <translation>   evolvente </translation>
    </message>
    <message>
        <source>Ejerc.1</source>
        <translation>Exerc.1</translation>
    </message>
    <message>
        <source>   C. tang. a una recta por P </source>
        <translation>   C. tanx. a unha recta por P </translation>
    </message>
    <message>
        <source>Ejerc.2</source>
        <translation>Exerc.2</translation>
    </message>
    <message>
        <source>   C. tang. a O y R por T </source>
        <translation>   C. tanx. a O e R por T </translation>
    </message>
    <message>
        <source>Ejerc.3</source>
        <translation>Exerc.3</translation>
    </message>
    <message>
        <source>   C. de radio R tang. a O y R</source>
        <translation>   C. de raio R tanx. a O e R</translation>
    </message>
    <message>
        <source>Tang.Exteriores</source>
        <translation>Tanx.Exteriores</translation>
    </message>
    <message>
        <source>   Tangentes exteriores </source>
        <translation>   Tanxentes exteriores </translation>
    </message>
    <message>
        <source>parábola foco-dir</source>
        <translation>parábola foco-dir</translation>
    </message>
    <message>
        <source>   Parábola (foco y directriz) </source>
        <translation>   Parábola (foco e directriz) </translation>
    </message>
    <message>
        <source>elipse 2a.2c</source>
        <translation>elipse 2a.2c</translation>
    </message>
    <message>
        <source>   Elipse (focos y diámetro M)</source>
        <translation>   Elipse (focos e eixe maior)</translation>
    </message>
    <message>
        <source>parábola - tang.</source>
        <translation>parábola - tanx.</translation>
    </message>
    <message>
        <source>   Parábola (por tangentes) </source>
        <translation>   Parábola (por tanxentes) </translation>
    </message>
    <message>
        <source>elipse por tang</source>
        <translation>elipse por tanx</translation>
    </message>
    <message>
        <source>   Elipse (por tangentes) </source>
        <translation>   Elipse (por tanxentes) </translation>
    </message>
    <message>
        <source>hipérbola - tang.</source>
        <translation>hipérbola - tanx.</translation>
    </message>
    <message>
        <source>   Hipérbola (por tangentes) </source>
        <translation>   Hipérbola (por tanxentes) </translation>
    </message>
    <message>
        <source>hipérbola focos</source>
        <translation>hipérbola focos</translation>
    </message>
    <message>
        <source>   Hipérbola (focos y diámetro)</source>
        <translation>   Hipérbola (focos e eixe real)</translation>
    </message>
    <message>
        <source>Triángulo</source>
        <translation>Triángulo</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>por %1 y %2</source>
        <translation>por %1 e %2</translation>
    </message>
    <message>
        <source>El radio de la circunferencia de centro %1 debe ser %2 px; el tuyo mide %3 px</source>
        <translation>O raio da circunferencia de centro %1 debe ser %2 px; o teu mide %3 px</translation>
    </message>
    <message>
        <source>La circunferencia de radio %1 px debe tener el centro en %2; el tuyo está a %3 px</source>
        <translation>A circunferencia de raio %1 px debe ter o centro en %2; o teu está a %3 px</translation>
    </message>
    <message>
        <source>Falta la circunferencia de centro %1 y radio %2 px</source>
        <translation>Falta a circunferencia de centro %1 e raio %2 px</translation>
    </message>
    <message>
        <source>La recta %1 está desplazada %2 px</source>
        <translation>A recta %1 está desprazada %2 px</translation>
    </message>
    <message>
        <source>La recta %1 está girada %2°</source>
        <translation>A recta %1 está xirada %2°</translation>
    </message>
    <message>
        <source>Falta la recta %1</source>
        <translation>Falta a recta %1</translation>
    </message>
    <message>
        <source>El punto %1 está a %2 px de su sitio</source>
        <translation>O punto %1 está a %2 px do seu sitio</translation>
    </message>
    <message>
        <source>Falta el punto %1</source>
        <translation>Falta o punto %1</translation>
    </message>
    <message>
        <source>Faltan puntos de la curva: se necesitan %1 y hay %2 sobre ella</source>
        <translation>Faltan puntos da curva: precísanse %1 e hai %2 sobre ela</translation>
    </message>
    <message>
        <source>De la familia se necesitan %1 bien trazadas; van bien %2</source>
        <translation>Da familia precísanse %1 ben trazadas; van ben %2</translation>
    </message>
    <message>
        <source>punto</source>
        <translation>punto</translation>
    </message>
    <message>
        <source>centro</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>intersección</source>
        <translation>intersección</translation>
    </message>
    <message>
        <source>sobre la recta</source>
        <translation>sobre a recta</translation>
    </message>
    <message>
        <source>sobre la circunferencia</source>
        <translation>sobre a circunferencia</translation>
    </message>
</context>
<context>
    <name>recovery</name>
    <message>
        <source>Korvela se cerró sin guardar una clase.</source>
        <translation>Korvela pechouse sen gardar unha clase.</translation>
    </message>
    <message>
        <source>Korvela se cerró sin guardar los cambios de «%1».</source>
        <translation>Korvela pechouse sen gardar os cambios de «%1».</translation>
    </message>
    <message>
        <source>¿Quiere recuperar la clase tal como estaba?</source>
        <translation>Quere recuperar a clase tal como estaba?</translation>
    </message>
    <message>
        <source>Recuperar</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Recuperar clase</source>
        <translation>Recuperar clase</translation>
    </message>
</context>
<context>
    <name>sheets</name>
    <message>
        <source>Hoja de pasos: %1</source>
        <translation>Folla de pasos: %1</translation>
    </message>
    <message>
        <source>Ficha del alumno: %1</source>
        <translation>Ficha do alumno: %1</translation>
    </message>
    <message>
        <source>%1: las hojas se escriben en PDF (.pdf)</source>
        <translation>%1: as follas escríbense en PDF (.pdf)</translation>
    </message>
    <message>
        <source>No se pudo hacer la hoja en PDF</source>
        <translation>Non se puido facer a folla en PDF</translation>
    </message>
    <message>
        <source>Korvela · %1</source>
        <translation>Korvela · %1</translation>
    </message>
    <message>
        <source>página %1 de %2</source>
        <translation>páxina %1 de %2</translation>
    </message>
    <message>
        <source>Paso %1 de %2:</source>
        <translation>Paso %1 de %2:</translation>
    </message>
    <message>
        <source>Hoja de pasos</source>
        <translation>Folla de pasos</translation>
    </message>
    <message>
        <source>Ficha del alumno</source>
        <translation>Ficha do alumno</translation>
    </message>
    <message>
        <source>Datos:</source>
        <translation>Datos:</translation>
    </message>
    <message>
        <source>Escala: 1 px = %1 mm. Imprímase a tamaño real (100 %), sin ajustar a la página.</source>
        <translation>Escala: 1 px = %1 mm. Imprímase a tamaño real (100 %), sen axustar á páxina.</translation>
    </message>
    <message>
        <source>Pasos</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>%1 (ya dibujado en la ficha)</source>
        <translation>%1 (xa debuxado na ficha)</translation>
    </message>
    <message>
        <source>Solución</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Ficha %1 de %2 · semilla %3</source>
        <translation>Ficha %1 de %2 · semente %3</translation>
    </message>
    <message>
        <source>%1 no tiene datos que cambiar: sus fichas serían todas iguales</source>
        <translation>%1 non ten datos que cambiar: as súas fichas serían todas iguais</translation>
    </message>
    <message>
        <source>%1 no da %2 fichas distintas que quepan en el área (solo %3)</source>
        <translation>%1 non dá %2 fichas distintas que caiban na área (só %3)</translation>
    </message>
    <message>
        <source>Fichas para la clase: %1 (semilla %2)</source>
        <translation>Fichas para a clase: %1 (semente %2)</translation>
    </message>
    <message>
        <source>Soluciones: %1 (semilla %2)</source>
        <translation>Solucións: %1 (semente %2)</translation>
    </message>
</context>
<context>
    <name>steps</name>
    <message>
        <source>Se traza la circunferencia de centro O1 y su radio O1T1, que termina en el punto T1</source>
        <translation>Trázase a circunferencia de centro O1 e o seu raio O1T1, que remata no punto T1</translation>
    </message>
    <message>
        <source>Se traza la circunferencia de centro O2, tangente en T1: O1, T1 y O2 están alineados</source>
        <translation>Trázase a circunferencia de centro O2, tanxente en T1: O1, T1 e O2 están aliñados</translation>
    </message>
    <message>
        <source>Se repasa la primera circunferencia y se traza su tangente en T2, igual al arco T1T2</source>
        <translation>Repásase a primeira circunferencia e trázase a súa tanxente en T2, igual ao arco T1T2</translation>
    </message>
    <message>
        <source>Se une T2 con O1: el radio que termina en T2 es perpendicular a la tangente</source>
        <translation>Únese T2 con O1: o raio que remata en T2 é perpendicular á tanxente</translation>
    </message>
    <message>
        <source>Se traza la circunferencia dada, de centro O</source>
        <translation>Trázase a circunferencia dada, de centro O</translation>
    </message>
    <message>
        <source>Se divide en 16 partes; en cada punto, una tangente de 1/16, 2/16… de la circunferencia</source>
        <translation>Divídese en 16 partes; en cada punto, unha tanxente de 1/16, 2/16… da circunferencia</translation>
    </message>
    <message>
        <source>Se unen los extremos de las tangentes: la curva que forman es la envolvente</source>
        <translation>Únense os extremos das tanxentes: a curva que forman é a evolvente</translation>
    </message>
    <message>
        <source>Se repasa la circunferencia y se acota su radio</source>
        <translation>Repásase a circunferencia e acótase o seu raio</translation>
    </message>
    <message>
        <source>Se dan el punto P y la recta a la que ha de ser tangente la circunferencia de radio R</source>
        <translation>Danse o punto P e a recta á que ha de ser tanxente a circunferencia de raio R</translation>
    </message>
    <message>
        <source>Con centro en P se traza un arco de radio R: el centro de la solución está en él</source>
        <translation>Con centro en P trázase un arco de raio R: o centro da solución está nel</translation>
    </message>
    <message>
        <source>Se traza la paralela a la recta a una distancia igual a R: el centro también está en ella</source>
        <translation>Trázase a paralela á recta a unha distancia igual a R: o centro tamén está nela</translation>
    </message>
    <message>
        <source>El arco corta la paralela en los centros O; la perpendicular a la recta da cada tangencia</source>
        <translation>O arco corta a paralela nos centros O; a perpendicular á recta dá cada tanxencia</translation>
    </message>
    <message>
        <source>Con centro en cada O y radio R se trazan las dos soluciones, que pasan por P</source>
        <translation>Con centro en cada O e raio R trázanse as dúas solucións, que pasan por P</translation>
    </message>
    <message>
        <source>Se rotulan P y los centros O, y se resaltan los radios que van de cada O a P</source>
        <translation>Rotúlanse P e os centros O, e resáltanse os raios que van de cada O a P</translation>
    </message>
    <message>
        <source>Se da la circunferencia de centro O y C.I., extremo del diámetro perpendicular a la recta</source>
        <translation>Dáse a circunferencia de centro O e C.I., extremo do diámetro perpendicular á recta</translation>
    </message>
    <message>
        <source>Se dan la recta y, sobre ella, el punto de tangencia T</source>
        <translation>Danse a recta e, sobre ela, o punto de tanxencia T</translation>
    </message>
    <message>
        <source>Se une C.I. con T hasta cortar la circunferencia en T´; la recta OT´ da el centro Os2</source>
        <translation>Únese C.I. con T ata cortar a circunferencia en T´; a recta OT´ dá o centro Os2</translation>
    </message>
    <message>
        <source>Se repite desde el otro extremo del diámetro: T2´ da la segunda solución, de centro Os1</source>
        <translation>Repítese desde o outro extremo do diámetro: T2´ dá a segunda solución, de centro Os1</translation>
    </message>
    <message>
        <source>Se rotulan O, T y Os1 y se resalta la recta de C.I. por T y T´: T y T´ son inversos</source>
        <translation>Rotúlanse O, T e Os1 e resáltase a recta de C.I. por T e T´: T e T´ son inversos</translation>
    </message>
    <message>
        <source>Se dan la circunferencia de centro O y la recta a las que ha de ser tangente la solución</source>
        <translation>Danse a circunferencia de centro O e a recta ás que ha de ser tanxente a solución</translation>
    </message>
    <message>
        <source>Con centro en O se traza un arco de radio igual a la suma de los radios</source>
        <translation>Con centro en O trázase un arco de raio igual á suma dos raios</translation>
    </message>
    <message>
        <source>Se traza la paralela a la recta a una distancia igual a R</source>
        <translation>Trázase a paralela á recta a unha distancia igual a R</translation>
    </message>
    <message>
        <source>El arco corta la paralela en los centros; la perpendicular a la recta da cada tangencia</source>
        <translation>O arco corta a paralela nos centros; a perpendicular á recta dá cada tanxencia</translation>
    </message>
    <message>
        <source>Se trazan las soluciones de radio R; la recta de cada centro a O pasa por la tangencia</source>
        <translation>Trázanse as solucións de raio R; a recta de cada centro a O pasa pola tanxencia</translation>
    </message>
    <message>
        <source>Se rotulan el centro O de la dada y los centros Os1 y Os2 de las soluciones</source>
        <translation>Rotúlanse o centro O da dada e os centros Os1 e Os2 das solucións</translation>
    </message>
    <message>
        <source>Se da la circunferencia de centro O a la que se trazan las tangentes</source>
        <translation>Dáse a circunferencia de centro O á que se trazan as tanxentes</translation>
    </message>
    <message>
        <source>Se da el punto P, exterior a ella, y se une con el centro O</source>
        <translation>Dáse o punto P, exterior a ela, e únese co centro O</translation>
    </message>
    <message>
        <source>Sobre OP se traza el arco capaz de 90°: la circunferencia de diámetro OP</source>
        <translation>Sobre OP trázase o arco capaz de 90°: a circunferencia de diámetro OP</translation>
    </message>
    <message>
        <source>El arco capaz corta la circunferencia en T1: se trazan el radio OT1 y la tangente PT1</source>
        <translation>O arco capaz corta a circunferencia en T1: trázanse o raio OT1 e a tanxente PT1</translation>
    </message>
    <message>
        <source>Igual en el otro corte, T2: el radio OT2 es perpendicular a la tangente PT2</source>
        <translation>Igual no outro corte, T2: o raio OT2 é perpendicular á tanxente PT2</translation>
    </message>
    <message>
        <source>Se dan la directriz y el foco, sobre el eje perpendicular a ella</source>
        <translation>Danse a directriz e o foco, sobre o eixe perpendicular a ela</translation>
    </message>
    <message>
        <source>El vértice se marca en el punto medio entre el foco y la directriz</source>
        <translation>O vértice márcase no punto medio entre o foco e a directriz</translation>
    </message>
    <message>
        <source>Cada punto equidista del foco y de la directriz: centro de una circunferencia por el foco</source>
        <translation>Cada punto equidista do foco e da directriz: centro dunha circunferencia polo foco</translation>
    </message>
    <message>
        <source>Las circunferencias de los últimos puntos pasan por el foco y tocan la directriz</source>
        <translation>As circunferencias dos últimos puntos pasan polo foco e tocan a directriz</translation>
    </message>
    <message>
        <source>Se rotulan el foco y la directriz</source>
        <translation>Rotúlanse o foco e a directriz</translation>
    </message>
    <message>
        <source>Se trazan los ejes de la elipse, que se cortan en su centro</source>
        <translation>Trázanse os eixes da elipse, que se cortan no seu centro</translation>
    </message>
    <message>
        <source>Se sitúan los focos F1 y F2 en el eje mayor, separados por la distancia focal 2c</source>
        <translation>Sitúanse os focos F1 e F2 no eixe maior, separados pola distancia focal 2c</translation>
    </message>
    <message>
        <source>Se trazan las circunferencias focales de centros F1 y F2 y radio 2a</source>
        <translation>Trázanse as circunferencias focais de centros F1 e F2 e raio 2a</translation>
    </message>
    <message>
        <source>Cada punto de la elipse es centro de una circunferencia por F1 tangente a la focal de F2</source>
        <translation>Cada punto da elipse é centro dunha circunferencia por F1 tanxente á focal de F2</translation>
    </message>
    <message>
        <source>El último punto es A: su circunferencia pasa por F1 y es tangente a la focal de F2</source>
        <translation>O último punto é A: a súa circunferencia pasa por F1 e é tanxente á focal de F2</translation>
    </message>
    <message>
        <source>Se resaltan los focos y se rotulan el punto A y los focos F1 y F2</source>
        <translation>Resáltanse os focos e rotúlanse o punto A e os focos F1 e F2</translation>
    </message>
    <message>
        <source>Se une el foco con puntos de la directriz: la mediatriz de cada segmento es una tangente</source>
        <translation>Únese o foco con puntos da directriz: a mediatriz de cada segmento é unha tanxente</translation>
    </message>
    <message>
        <source>Se une F2 con puntos de la focal de F1: la mediatriz de cada segmento es una tangente</source>
        <translation>Únese F2 con puntos da focal de F1: a mediatriz de cada segmento é unha tanxente</translation>
    </message>
    <message>
        <source>Igual con F1 y los puntos de la focal de F2: las tangentes envuelven la elipse</source>
        <translation>Igual con F1 e os puntos da focal de F2: as tanxentes envolven a elipse</translation>
    </message>
    <message>
        <source>Se rotulan los focos F1 y F2</source>
        <translation>Rotúlanse os focos F1 e F2</translation>
    </message>
    <message>
        <source>Se trazan los ejes de la hipérbola, que se cortan en su centro</source>
        <translation>Trázanse os eixes da hipérbola, que se cortan no seu centro</translation>
    </message>
    <message>
        <source>Se sitúan los focos F1 y F2 en el eje real, separados por la distancia focal 2c</source>
        <translation>Sitúanse os focos F1 e F2 no eixe real, separados pola distancia focal 2c</translation>
    </message>
    <message>
        <source>Se traza la circunferencia focal de centro F1 y radio 2a</source>
        <translation>Trázase a circunferencia focal de centro F1 e raio 2a</translation>
    </message>
    <message>
        <source>Se traza la circunferencia focal de centro F2 y radio 2a</source>
        <translation>Trázase a circunferencia focal de centro F2 e raio 2a</translation>
    </message>
    <message>
        <source>Igual con F1 y los puntos de la focal de F2: las tangentes envuelven la hipérbola</source>
        <translation>Igual con F1 e os puntos da focal de F2: as tanxentes envolven a hipérbola</translation>
    </message>
    <message>
        <source>Se rotulan los vértices A y A´ y los focos F1 y F2</source>
        <translation>Rotúlanse os vértices A e A´ e os focos F1 e F2</translation>
    </message>
    <message>
        <source>Cada punto de las ramas es centro de una circunferencia por F2 tangente a la focal de F1</source>
        <translation>Cada punto das ramas é centro dunha circunferencia por F2 tanxente á focal de F1</translation>
    </message>
    <message>
        <source>Se dibuja el triángulo; su vértice superior se arrastra con el ratón</source>
        <translation>Debúxase o triángulo; o seu vértice superior arrástrase co rato</translation>
    </message>
    <message>
        <source>Se trazan las bisectrices de los ángulos: se cortan en el incentro I</source>
        <translation>Trázanse as bisectrices dos ángulos: córtanse no incentro I</translation>
    </message>
    <message>
        <source>Con centro en I se traza la circunferencia inscrita, tangente a los tres lados</source>
        <translation>Con centro en I trázase a circunferencia inscrita, tanxente aos tres lados</translation>
    </message>
    <message>
        <source>Se trazan las mediatrices de los lados: se cortan en el circuncentro C</source>
        <translation>Trázanse as mediatrices dos lados: córtanse no circuncentro C</translation>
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
        <translation>Barra horizontal</translation>
    </message>
    <message>
        <source>Barra vertical</source>
        <translation>Barra vertical</translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Acerca de Korvela</source>
        <translation>Acerca de Korvela</translation>
    </message>
    <message>
        <source>Explicación</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>Lista de construcciones</source>
        <translation>Lista de construcións</translation>
    </message>
    <message>
        <source>Triángulo: incentro y circuncentro</source>
        <translation>Triángulo: incentro e circuncentro</translation>
    </message>
    <message>
        <source>Vértices: (%1, %2), (%3, %4), (%5, %6)</source>
        <translation>Vértices: (%1, %2), (%3, %4), (%5, %6)</translation>
    </message>
    <message>
        <source>Incentro en (%1, %2), radio de la circunferencia inscrita %3 px</source>
        <translation>Incentro en (%1, %2), raio da circunferencia inscrita %3 px</translation>
    </message>
    <message>
        <source>Circuncentro en (%1, %2), radio de la circunferencia circunscrita %3 px</source>
        <translation>Circuncentro en (%1, %2), raio da circunferencia circunscrita %3 px</translation>
    </message>
    <message>
        <source>Ejercicio resuelto</source>
        <translation>Exercicio resolto</translation>
    </message>
    <message>
        <source>Programas de Velmora</source>
        <translation>Programas de Velmora</translation>
    </message>
    <message>
        <source>&amp;Paso a paso</source>
        <translation>&amp;Paso a paso</translation>
    </message>
    <message>
        <source>P&amp;rimer paso</source>
        <translation>Pri&amp;meiro paso</translation>
    </message>
    <message>
        <source>Paso &amp;anterior</source>
        <translation>Paso &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Reproducir</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>Paso &amp;siguiente</source>
        <translation>Paso &amp;seguinte</translation>
    </message>
    <message>
        <source>Ú&amp;ltimo paso</source>
        <translation>Últ&amp;imo paso</translation>
    </message>
    <message>
        <source>Más r&amp;ápido</source>
        <translation>Máis rápi&amp;do</translation>
    </message>
    <message>
        <source>Más &amp;despacio</source>
        <translation>Máis &amp;lento</translation>
    </message>
    <message>
        <source>Lis&amp;ta de pasos</source>
        <translation>Lis&amp;ta de pasos</translation>
    </message>
    <message>
        <source>Resaltar el &amp;paso</source>
        <translation>R&amp;esaltar o paso</translation>
    </message>
    <message>
        <source>&amp;Lección</source>
        <translation>&amp;Lección</translation>
    </message>
    <message>
        <source>Lista de &amp;construcciones</source>
        <translation>Lista de &amp;construcións</translation>
    </message>
    <message>
        <source>&amp;Datos de la construcción…</source>
        <translation>&amp;Datos da construción…</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Proyector (pantalla completa)</source>
        <translation>&amp;Proxector (pantalla completa)</translation>
    </message>
    <message>
        <source>&amp;Colores de proyector</source>
        <translation>&amp;Cores de proxector</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Paso a paso</source>
        <translation>Paso a paso</translation>
    </message>
    <message>
        <source>Velocidad:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>&amp;Pausa</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>Paso a paso (F5): la construcción se muestra en sus pasos.</source>
        <translation>Paso a paso (F5): a construción móstrase nos seus pasos.</translation>
    </message>
    <message>
        <source>Elija una lección para verla paso a paso.</source>
        <translation>Escolla unha lección para vela paso a paso.</translation>
    </message>
    <message>
        <source>Lista de pasos</source>
        <translation>Lista de pasos</translation>
    </message>
    <message>
        <source>&amp;Copiar figura</source>
        <translation>&amp;Copiar figura</translation>
    </message>
    <message>
        <source>&amp;Guardar figura…</source>
        <translation>&amp;Gardar figura…</translation>
    </message>
    <message>
        <source>&amp;Fondo blanco</source>
        <translation>&amp;Fondo branco</translation>
    </message>
    <message>
        <source>&amp;Imprimir…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Figura</source>
        <translation>&amp;Figura</translation>
    </message>
    <message>
        <source>&amp;Hoja de pasos…</source>
        <translation>Folla de &amp;pasos…</translation>
    </message>
    <message>
        <source>Ficha del &amp;alumno…</source>
        <translation>Ficha do &amp;alumno…</translation>
    </message>
    <message>
        <source>Mover la barra que tiene el foco (también en la vista de proyector)</source>
        <translation>Mover a barra que ten o foco (tamén na vista de proxector)</translation>
    </message>
    <message>
        <source>Mover la barra una décima de su recorrido</source>
        <translation>Mover a barra unha décima do seu percorrido</translation>
    </message>
    <message>
        <source>Llevar la barra a un extremo</source>
        <translation>Levar a barra a un extremo</translation>
    </message>
    <message>
        <source>Salir de la vista de proyector; cerrar la lista de construcciones</source>
        <translation>Saír da vista de proxector; pechar a lista de construcións</translation>
    </message>
    <message>
        <source>Pasar de un control al siguiente o al anterior</source>
        <translation>Pasar dun control ao seguinte ou ao anterior</translation>
    </message>
    <message>
        <source>Cambiar de hoja en «Ejercicio resuelto»</source>
        <translation>Cambiar de folla en «Exercicio resolto»</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Atallos de teclado</translation>
    </message>
    <message>
        <source>Tecla</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Acción</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Pechar</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>A&amp;xuda</translation>
    </message>
    <message>
        <source>&amp;Atajos de teclado</source>
        <translation>&amp;Atallos de teclado</translation>
    </message>
    <message>
        <source>%1, resuelto a mano</source>
        <translation>%1, resolto á man</translation>
    </message>
    <message>
        <source>Logotipo de Velmora</source>
        <translation>Logotipo de Velmora</translation>
    </message>
    <message>
        <source>Fondo de mármol</source>
        <translation>Fondo de mármore</translation>
    </message>
    <message>
        <source>Sin paso a paso: nada</source>
        <translation>Sen paso a paso: nada</translation>
    </message>
    <message>
        <source>Arrastre el vértice para cambiar el triángulo</source>
        <translation>Arrastre o vértice para cambiar o triángulo</translation>
    </message>
    <message>
        <source>Exportar a&amp;nimación…</source>
        <translation>Exportar a&amp;nimación…</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desfacer</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Refacer</translation>
    </message>
    <message>
        <source>Datos de &amp;partida</source>
        <translation>Datos de &amp;partida</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Abrir…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Abrir &amp;reciente</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Gardar</translation>
    </message>
    <message>
        <source>Guardar &amp;como…</source>
        <translation>Gardar &amp;como…</translation>
    </message>
    <message>
        <source>Añadir la lección a la c&amp;lase</source>
        <translation>Engadir a lección á c&amp;lase</translation>
    </message>
    <message>
        <source>Ejercicio &amp;siguiente</source>
        <translation>Exercicio &amp;seguinte</translation>
    </message>
    <message>
        <source>Ejercicio an&amp;terior</source>
        <translation>Exercicio an&amp;terior</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Saír</translation>
    </message>
    <message>
        <source>&amp;Panel de la clase</source>
        <translation>&amp;Panel da clase</translation>
    </message>
    <message>
        <source>Clase</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Exportar página &amp;web…</source>
        <translation>Exportar páxina &amp;web…</translation>
    </message>
    <message>
        <source>Fichas para la c&amp;lase…</source>
        <translation>Fichas para a c&amp;lase…</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Recta</source>
        <translation>Recta</translation>
    </message>
    <message>
        <source>Segmento</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>Circunferencia</source>
        <translation>Circunferencia</translation>
    </message>
    <message>
        <source>Compás</source>
        <translation>Compás</translation>
    </message>
    <message>
        <source>Mediatriz</source>
        <translation>Mediatriz</translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation>Perpendicular</translation>
    </message>
    <message>
        <source>Bisectriz</source>
        <translation>Bisectriz</translation>
    </message>
    <message>
        <source>Practica&amp;r</source>
        <translation>Practica&amp;r</translation>
    </message>
    <message>
        <source>Herramientas</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Herramientas de práctica</source>
        <translation>&amp;Ferramentas de práctica</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Ver solución</source>
        <translation>Ver solución</translation>
    </message>
    <message>
        <source>Otra vez con datos nuevos</source>
        <translation>Outra vez con datos novos</translation>
    </message>
</context>
<context>
    <name>windows::TAboutComponent</name>
    <message>
        <source> La mayor parte de los ejercicios de korvela tienen diversas soluciones</source>
        <translation> A maior parte dos exercicios de korvela teñen diversas solucións</translation>
    </message>
    <message>
        <source> dependiendo del enfoque utilizado:</source>
        <translation> dependendo do enfoque empregado:</translation>
    </message>
    <message>
        <source> En algunos casos se utiliza simplemente la intersección de lugares </source>
        <translation> Nalgúns casos utilízase simplemente a intersección de lugares </translation>
    </message>
    <message>
        <source> geométricos (distancia a una recta, arco con el valor del radio, etc)</source>
        <translation> xeométricos (distancia a unha recta, arco co valor do raio, etc.)</translation>
    </message>
    <message>
        <source> En otros se aplica la dilatación positiva o negativa de los elementos que</source>
        <translation> Noutros aplícase a dilatación positiva ou negativa dos elementos que</translation>
    </message>
    <message>
        <source> intervienen (incremento o decremento del radio de la circunferencia </source>
        <translation> interveñen (incremento ou decremento do raio da circunferencia </translation>
    </message>
    <message>
        <source> dada, desplazamiento de la recta un valor igual al radio de la solución,etc)</source>
        <translation> dada, desprazamento da recta un valor igual ao raio da solución, etc.)</translation>
    </message>
    <message>
        <source> La homotecia soluciona a veces el problema de la forma más rápida </source>
        <translation> A homotecia soluciona ás veces o problema da forma máis rápida </translation>
    </message>
    <message>
        <source> considerando que dos circunferencias son siempre homotéticas.</source>
        <translation> considerando que dúas circunferencias son sempre homotéticas.</translation>
    </message>
    <message>
        <source> Por último, la polaridad, la potencia y la inversión ofrecen soluciones a </source>
        <translation> Por último, a polaridade, a potencia e a inversión ofrecen solucións a </translation>
    </message>
    <message>
        <source>los ejercicios más complejos de una forma a veces más simple.</source>
        <translation>os exercicios máis complexos dunha forma ás veces máis simple.</translation>
    </message>
    <message>
        <source> Este programa tiene como objetivo un acercamiento a estos temas con</source>
        <translation> Este programa ten como obxectivo un achegamento a estes temas coa</translation>
    </message>
    <message>
        <source> la ventaja de poder manipular los distintos elementos de una forma</source>
        <translation> vantaxe de poder manipular os distintos elementos dunha forma</translation>
    </message>
    <message>
        <source> rápida y sin necesidad de construcciones geométricas previas.</source>
        <translation> rápida e sen necesidade de construcións xeométricas previas.</translation>
    </message>
    <message>
        <source> Ver los resultados del problema de forma inmediata al variar los parámetros</source>
        <translation> Ver os resultados do problema de forma inmediata ao variar os parámetros</translation>
    </message>
    <message>
        <source> del ejercicio puede facilitar al alumno la comprensión de los ejercicios.</source>
        <translation> do exercicio pode facilitarlle ao alumno a comprensión dos exercicios.</translation>
    </message>
    <message>
        <source>Información y ayuda</source>
        <translation>Información e axuda</translation>
    </message>
    <message>
        <source>Ejercicios de KORVELA</source>
        <translation>Exercicios de KORVELA</translation>
    </message>
    <message>
        <source>Este producto es Freeware</source>
        <translation>Este produto é Freeware</translation>
    </message>
    <message>
        <source>Visita mi página Web en</source>
        <translation>Visita a miña páxina web en</translation>
    </message>
    <message>
        <source>Load your web browser with my web site</source>
        <translation>Abre o meu sitio web no navegador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>windows::TForm2</name>
    <message>
        <source>Ejercicios de korvela</source>
        <translation>Exercicios de korvela</translation>
    </message>
    <message>
        <source>Volver</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Las tangentes a una circunferencia se construyen</source>
        <translation>As tanxentes a unha circunferencia constrúense</translation>
    </message>
    <message>
        <source>trazando perpendiculares al radio por su extremo.</source>
        <translation>trazando perpendiculares ao raio polo seu extremo.</translation>
    </message>
    <message>
        <source>El centro de una circunferencia tangente a otra</source>
        <translation>O centro dunha circunferencia tanxente a outra</translation>
    </message>
    <message>
        <source>está a una distancia igual a la suma de los radios</source>
        <translation>está a unha distancia igual á suma dos raios</translation>
    </message>
    <message>
        <source>Incentro= punto que equidista de los lados (circunferencia inscrita)</source>
        <translation>Incentro= punto que equidista dos lados (circunferencia inscrita)</translation>
    </message>
    <message>
        <source>Circuncentro= punto que equidista de los vértices(circ. circunscrita)</source>
        <translation>Circuncentro= punto que equidista dos vértices (circ. circunscrita)</translation>
    </message>
</context>
</TS>
