<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
<context>
    <name>app::ClassPanel</name>
    <message>
        <source>Añadir</source>
        <translation>Gehitu</translation>
    </message>
    <message>
        <source>Añadir la lección mostrada como ejercicio</source>
        <translation>Gehitu erakutsitako ikasgaia ariketa gisa</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Kendu</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Igo</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Jaitsi</translation>
    </message>
    <message>
        <source>Título del ejercicio</source>
        <translation>Ariketaren izenburua</translation>
    </message>
    <message>
        <source>Nota para el profesor</source>
        <translation>Irakaslearentzako oharra</translation>
    </message>
    <message>
        <source>Ejercicios de la clase</source>
        <translation>Klaseko ariketak</translation>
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
        <translation>Eraikuntzaren datuak</translation>
    </message>
    <message>
        <source>%1
Las medidas van en píxeles de la figura (%2).</source>
        <translation>%1
Neurriak irudiaren pixeletan daude (%2).</translation>
    </message>
    <message>
        <source>de %1 a %2 %3</source>
        <translation>%1 eta %2 %3 artean</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a datum&apos;s name before its box</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Oharra</translation>
    </message>
    <message>
        <source>ningún valor vale con los demás datos</source>
        <translation>ez du baliorik balio gainerako datuekin</translation>
    </message>
</context>
<context>
    <name>app::HandleGrip</name>
    <message>
        <source>Arrastre %1 para cambiar %2 (en %3)</source>
        <translation>Arrastatu %1 %2 aldatzeko (unitatea: %3)</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>PNG irudia (*.png)</translation>
    </message>
    <message>
        <source>Dibujo vectorial SVG (*.svg)</source>
        <translation>SVG marrazki bektoriala (*.svg)</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF dokumentua (*.pdf)</translation>
    </message>
    <message>
        <source>Guardar figura</source>
        <translation>Gorde irudia</translation>
    </message>
    <message>
        <source>Ampliación (cada píxel, un cuadrado):</source>
        <translation>Handitzea (pixel bakoitza, karratu bat):</translation>
    </message>
    <message>
        <source>Imprimir figura</source>
        <translation>Inprimatu irudia</translation>
    </message>
    <message>
        <source>Hoja de pasos</source>
        <translation>Urrats-orria</translation>
    </message>
    <message>
        <source>Ficha del alumno</source>
        <translation>Ikaslearen fitxa</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Gorde PDFa…</translation>
    </message>
    <message>
        <source>Guardar la hoja como documento PDF</source>
        <translation>Gorde orria PDF dokumentu gisa</translation>
    </message>
    <message>
        <source>Guardar hoja de pasos</source>
        <translation>Gorde urrats-orria</translation>
    </message>
    <message>
        <source>Guardar ficha del alumno</source>
        <translation>Gorde ikaslearen fitxa</translation>
    </message>
    <message>
        <source>Animación GIF (*.gif)</source>
        <translation>GIF animazioa (*.gif)</translation>
    </message>
    <message>
        <source>Animación WebP (*.webp)</source>
        <translation>WebP animazioa (*.webp)</translation>
    </message>
    <message>
        <source>Exportar animación</source>
        <translation>Esportatu animazioa</translation>
    </message>
    <message>
        <source>Con el texto de cada paso debajo</source>
        <translation>Urrats bakoitzaren testua azpian duela</translation>
    </message>
    <message>
        <source>Solo la figura</source>
        <translation>Irudia soilik</translation>
    </message>
    <message>
        <source>Texto de los pasos:</source>
        <translation>Urratsen testua:</translation>
    </message>
    <message>
        <source>Exportar página web</source>
        <translation>Esportatu web orria</translation>
    </message>
    <message>
        <source>Clases de Korvela (*.korvela)</source>
        <translation>Korvela klaseak (*.korvela)</translation>
    </message>
    <message>
        <source>Clase sin guardar</source>
        <translation>Gorde gabeko klasea</translation>
    </message>
    <message>
        <source>«%1» ya no está: se quita de la lista de recientes</source>
        <translation>«%1» ez dago jada: azkenen zerrendatik kentzen da</translation>
    </message>
    <message>
        <source>La clase tiene cambios sin guardar.</source>
        <translation>Klaseak gorde gabeko aldaketak ditu.</translation>
    </message>
    <message>
        <source>La clase «%1» tiene cambios sin guardar.</source>
        <translation>«%1» klaseak gorde gabeko aldaketak ditu.</translation>
    </message>
    <message>
        <source>¿Quiere guardarlos?</source>
        <translation>Gorde nahi dituzu?</translation>
    </message>
    <message>
        <source>Abrir clase</source>
        <translation>Ireki klasea</translation>
    </message>
    <message>
        <source>clase</source>
        <translation>klasea</translation>
    </message>
    <message>
        <source>Guardar clase</source>
        <translation>Gorde klasea</translation>
    </message>
    <message>
        <source>Página web (*.html)</source>
        <translation>Web orria (*.html)</translation>
    </message>
    <message>
        <source>Fichas para la clase</source>
        <translation>Ikasgelarako fitxak</translation>
    </message>
    <message>
        <source>¿Cuántas fichas, una por alumno?</source>
        <translation>Zenbat fitxa, ikasle bakoitzeko bat?</translation>
    </message>
    <message>
        <source>Semilla (la misma semilla da las mismas fichas y las mismas soluciones):</source>
        <translation>Hazia (hazi berak fitxa berak eta soluzio berak ematen ditu):</translation>
    </message>
    <message>
        <source>-clave</source>
        <translation>-gakoa</translation>
    </message>
    <message>
        <source>Punto puesto</source>
        <translation>Puntua jarrita</translation>
    </message>
    <message>
        <source>Puesto en %1</source>
        <translation>Hemen jarrita: %1</translation>
    </message>
    <message>
        <source>Práctica</source>
        <translation>Praktika</translation>
    </message>
    <message>
        <source>práctica con la semilla %1</source>
        <translation>praktika %1 haziarekin</translation>
    </message>
    <message>
        <source>Bien. Terminado</source>
        <translation>Ondo. Amaituta</translation>
    </message>
    <message>
        <source>Bien. %1</source>
        <translation>Ondo. %1</translation>
    </message>
    <message>
        <source>Semilla %1</source>
        <translation>Hazia: %1</translation>
    </message>
    <message>
        <source>Terminado: %1 de %2 pasos bien a la primera, %3 con la solución vista; %4 s</source>
        <translation>Amaituta: %2 urratsetatik %1 ondo lehen aldian, %3 soluzioa ikusita; %4 s</translation>
    </message>
    <message>
        <source>Puede ver la solución del paso.</source>
        <translation>Urratsaren soluzioa ikus dezakezu.</translation>
    </message>
</context>
<context>
    <name>app::StepList</name>
    <message>
        <source>Paso %1: %2</source>
        <translation>%1. urratsa: %2</translation>
    </message>
    <message>
        <source>Lista de pasos</source>
        <translation>Urrats-zerrenda</translation>
    </message>
</context>
<context>
    <name>app::TForm1</name>
    <message>
        <source>movimiento de %1</source>
        <translation>%1 mugitzea</translation>
    </message>
    <message>
        <source>elección de %1</source>
        <translation>%1 aukeratzea</translation>
    </message>
    <message>
        <source>arrastre de %1</source>
        <translation>%1 arrastatzea</translation>
    </message>
    <message>
        <source>datos de la construcción</source>
        <translation>eraikuntzaren datuak</translation>
    </message>
</context>
<context>
    <name>browser</name>
    <message>
        <source>Lo siento, no se encontró tu navegador</source>
        <translation>Barkatu, ez da zure nabigatzailea aurkitu</translation>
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
        <translation>ezin da ireki: %1</translation>
    </message>
    <message>
        <source>no es un archivo normal (es una carpeta, una FIFO o un dispositivo)</source>
        <translation>ez da fitxategi arrunta (karpeta, FIFO edo gailu bat da)</translation>
    </message>
    <message>
        <source>el archivo pasa de 1 MB</source>
        <translation>fitxategiak 1 MB baino gehiago du</translation>
    </message>
    <message>
        <source>no se puede leer: %1</source>
        <translation>ezin da irakurri: %1</translation>
    </message>
    <message>
        <source>no es un ejercicio</source>
        <translation>ez da ariketa bat</translation>
    </message>
    <message>
        <source>«%1» no tiene un valor válido</source>
        <translation>«%1»(e)k ez du balio baliodunik</translation>
    </message>
    <message>
        <source>no dice qué lección es</source>
        <translation>ez du esaten zein ikasgai den</translation>
    </message>
    <message>
        <source>la lección «%1» no existe</source>
        <translation>«%1» ikasgaia ez dago</translation>
    </message>
    <message>
        <source>faltan los datos</source>
        <translation>datuak falta dira</translation>
    </message>
    <message>
        <source>el dato «%1» no es de esta lección</source>
        <translation>«%1» datua ez da ikasgai honena</translation>
    </message>
    <message>
        <source>falta el dato «%1»</source>
        <translation>«%1» datua falta da</translation>
    </message>
    <message>
        <source>el dato «%1» no es un número entero de píxeles</source>
        <translation>«%1» datua ez da pixel kopuru oso bat</translation>
    </message>
    <message>
        <source>esta lección no tiene datos</source>
        <translation>ikasgai honek ez du daturik</translation>
    </message>
    <message>
        <source>la lección no existe</source>
        <translation>ikasgaia ez dago</translation>
    </message>
    <message>
        <source>sus datos no son los de la lección</source>
        <translation>bere datuak ez dira ikasgaiarenak</translation>
    </message>
    <message>
        <source>el paso %1 no existe: la lección va del paso 0 al %2</source>
        <translation>%1. urratsa ez dago: ikasgaia 0. urratsetik %2.era doa</translation>
    </message>
    <message>
        <source>su ajuste queda fuera de la figura</source>
        <translation>bere doikuntza iruditik kanpo dago</translation>
    </message>
    <message>
        <source>el archivo está vacío</source>
        <translation>fitxategia hutsik dago</translation>
    </message>
    <message>
        <source>el archivo anida más de %1 niveles</source>
        <translation>fitxategiak %1 maila baino gehiago habiaratzen ditu</translation>
    </message>
    <message>
        <source>el archivo está cortado: termina antes de acabar</source>
        <translation>fitxategia moztuta dago: amaitu aurretik bukatzen da</translation>
    </message>
    <message>
        <source>no es un archivo de clase de Korvela (no es JSON válido, posición %1)</source>
        <translation>ez da Korvela klase-fitxategi bat (ez da JSON baliozkoa, %1. posizioa)</translation>
    </message>
    <message>
        <source>no es un archivo de clase de Korvela</source>
        <translation>ez da Korvela klase-fitxategi bat</translation>
    </message>
    <message>
        <source>no dice la versión de su formato</source>
        <translation>ez du bere formatuaren bertsioa esaten</translation>
    </message>
    <message>
        <source>lo ha guardado un Korvela más nuevo (formato %1); este abre el formato %2</source>
        <translation>Korvela berriago batek gorde du (%1 formatua); honek %2 formatua irekitzen du</translation>
    </message>
    <message>
        <source>la clave «%1» está escrita dos veces</source>
        <translation>«%1» gakoa bi aldiz idatzita dago</translation>
    </message>
    <message>
        <source>no tiene la lista de ejercicios</source>
        <translation>ez du ariketen zerrendarik</translation>
    </message>
    <message>
        <source>«%1», ejercicio %2: %3</source>
        <translation>«%1», %2. ariketa: %3</translation>
    </message>
    <message>
        <source>el archivo no existe</source>
        <translation>fitxategia ez dago</translation>
    </message>
</context>
<context>
    <name>command line</name>
    <message>
        <source>--value %1: la lección %2 no tiene datos</source>
        <translation>--value %1: %2. ikasgaiak ez du daturik</translation>
    </message>
    <message>
        <source>--value %1: la lección %2 no tiene ese dato (tiene: %3)</source>
        <translation>--value %1: %2. ikasgaiak ez du datu hori (hauek ditu: %3)</translation>
    </message>
    <message>
        <source>Korvela enseña dibujo técnico: construcciones de tangencias, cónicas y puntos notables del triángulo.</source>
        <translation>Korvelak marrazketa teknikoa irakasten du: ukitze-eraikuntzak, konikak eta triangeluaren puntu nabarmenak.</translation>
    </message>
    <message>
        <source>  --force           escribe la figura o la hoja aunque los datos no den la curva
                    que nombra la lección (una hipérbola con el eje no menor que
                    la distancia focal); sin él no se escribe nada y se sale con 1
</source>
        <translation>  --force           irudia edo orria idazten du datuek ikasgaiak izendatzen duen
                    kurba ematen ez badute ere (ardatz erreala distantzia fokala
                    baino txikiagoa ez duen hiperbola bat); hura gabe ez da ezer
                    idazten eta 1 egoerarekin irteten da
</translation>
    </message>
    <message>
        <source>Lecciones (número, nombre corto, tecla del menú Lección):</source>
        <translation>Ikasgaiak (zenbakia, izen laburra, Ikasgaia menuko tekla):</translation>
    </message>
    <message>
        <source>opción desconocida: %1%2</source>
        <translation>aukera ezezaguna: %1%2</translation>
    </message>
    <message>
        <source>opción mal escrita: %1</source>
        <translation>gaizki idatzitako aukera: %1</translation>
    </message>
    <message>
        <source>opción repetida: %1%2</source>
        <translation>aukera errepikatua: %1%2</translation>
    </message>
    <message>
        <source>--lang %1: Korvela no habla ese idioma (habla: %2)</source>
        <translation>--lang %1: Korvelak ez daki hizkuntza hori (hizkuntzak: %2)</translation>
    </message>
    <message>
        <source>argumento de más: %1</source>
        <translation>soberako argumentua: %1</translation>
    </message>
    <message>
        <source>--lesson %1: no hay tal lección (korvela --help las lista)</source>
        <translation>--lesson %1: ez dago halako ikasgairik (korvela --help aginduak zerrendatzen ditu)</translation>
    </message>
    <message>
        <source>--lesson %1: las lecciones van de 1 a %2</source>
        <translation>--lesson %1: ikasgaiak 1 eta %2 artean daude</translation>
    </message>
    <message>
        <source>%1 no van juntas: se escribe una cosa cada vez</source>
        <translation>%1 ezin dira batera erabili: gauza bakarra idazten da aldi bakoitzean</translation>
    </message>
    <message>
        <source> y </source>
        <translation> eta </translation>
    </message>
    <message>
        <source>--%1 solo vale con --export</source>
        <translation>--%1 --export aukerarekin soilik erabil daiteke</translation>
    </message>
    <message>
        <source>--fullscreen no vale con %1</source>
        <translation>--fullscreen ezin da %1 aukerarekin erabili</translation>
    </message>
    <message>
        <source>--export %1: extensión desconocida (se admiten .png, .svg y .pdf)</source>
        <translation>--export %1: luzapen ezezaguna (.png, .svg eta .pdf onartzen dira)</translation>
    </message>
    <message>
        <source>--export necesita --lesson N</source>
        <translation>--export aukerak --lesson N behar du</translation>
    </message>
    <message>
        <source>%1 %2: la hoja se escribe en PDF (.pdf)</source>
        <translation>%1 %2: orria PDF formatuan idazten da (.pdf)</translation>
    </message>
    <message>
        <source>%1 necesita --lesson N</source>
        <translation>%1 aukerak --lesson N behar du</translation>
    </message>
    <message>
        <source>--step no vale con %1: la hoja muestra todos los pasos</source>
        <translation>--step ezin da %1 aukerarekin erabili: orriak urrats guztiak erakusten ditu</translation>
    </message>
    <message>
        <source>--scale no vale con %1: la hoja es un PDF</source>
        <translation>--scale ezin da %1 aukerarekin erabili: orria PDF bat da</translation>
    </message>
    <message>
        <source>--%1: el triángulo no tiene barras (su vértice se arrastra)</source>
        <translation>--%1: triangeluak ez du barrarik (haren erpina arrastatzen da)</translation>
    </message>
    <message>
        <source>--tb1: no es un número: %1</source>
        <translation>--tb1: ez da zenbaki bat: %1</translation>
    </message>
    <message>
        <source>--tb2: no es un número: %1</source>
        <translation>--tb2: ez da zenbaki bat: %1</translation>
    </message>
    <message>
        <source>--step: no es un número: %1</source>
        <translation>--step: ez da zenbaki bat: %1</translation>
    </message>
    <message>
        <source>--step %1: los pasos empiezan en 0</source>
        <translation>--step %1: urratsak 0tik hasten dira</translation>
    </message>
    <message>
        <source>--value %1: se escribe &quot;DATO=número&quot;, como &quot;Diámetro mayor=204&quot;</source>
        <translation>--value %1: &quot;DATUA=zenbakia&quot; idazten da, adibidez &quot;Ardatz nagusia=204&quot;</translation>
    </message>
    <message>
        <source>--scale %1: la ampliación va de 1 a 4</source>
        <translation>--scale %1: handitzea 1 eta 4 artekoa da</translation>
    </message>
    <message>
        <source>--scale solo vale para PNG</source>
        <translation>--scale PNG fitxategietarako soilik da</translation>
    </message>
    <message>
        <source>--lesson %1: no hay tal lección</source>
        <translation>--lesson %1: ez dago halako ikasgairik</translation>
    </message>
    <message>
        <source>--%1 %2: fuera de 0..%3</source>
        <translation>--%1 %2: 0..%3 tartetik kanpo</translation>
    </message>
    <message>
        <source>--step %1: la lección %2 tiene %3 pasos</source>
        <translation>--step %1: %2. ikasgaiak %3 urrats ditu</translation>
    </message>
    <message>
        <source>--value %1: el dato se da dos veces</source>
        <translation>--value %1: datua bi aldiz ematen da</translation>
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
        <translation>  --animation FITXATEGIA.gif|FITXATEGIA.webp
                    ikasgaia animazio gisa idazten du: urratsak erreproduzitzeko
                    botoiak marrazten dituen bezala, urrats bakoitzaren amaieran
                    eten bat eta bi segundo azkenean; --lesson, --tb1, --tb2,
                    --value, --white, --scale eta --force onartzen ditu
  --speed X         animazioaren abiadura, 0.25etik 4ra (1: 1,5 s urrats bakoitzeko)
  --captions        urrats bakoitzaren testua irudiaren azpiko banda batean
</translation>
    </message>
    <message>
        <source>--%1 solo vale con --animation</source>
        <translation>--%1 --animation aukerarekin soilik erabil daiteke</translation>
    </message>
    <message>
        <source>--animation %1: extensión desconocida (se admiten .gif y .webp)</source>
        <translation>--animation %1: luzapen ezezaguna (.gif eta .webp onartzen dira)</translation>
    </message>
    <message>
        <source>--animation necesita --lesson N</source>
        <translation>--animation aukerak --lesson N behar du</translation>
    </message>
    <message>
        <source>--step no vale con --animation: la animación muestra todos los pasos</source>
        <translation>--step ezin da --animation aukerarekin erabili: animazioak urrats guztiak erakusten ditu</translation>
    </message>
    <message>
        <source>--speed %1: la velocidad va de 0.25 a 4</source>
        <translation>--speed %1: abiadura 0.25 eta 4 artekoa da</translation>
    </message>
    <message>
        <source>| --handout ARCHIVO.html --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--white] [--force]</source>
        <translation>| --handout FITXATEGIA.html --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATUA=V&quot;]... [--white] [--force]</translation>
    </message>
    <message>
        <source>  --handout ARCHIVO.html
                    escribe la lección como una sola página web, sin nada fuera de
                    ella: los datos, la explicación y cada paso en SVG con su texto,
                    para ir paso a paso o reproducirlos en cualquier navegador e
                    imprimir la hoja de pasos; admite --lesson, --tb1, --tb2,
                    --value, --white y --force
</source>
        <translation>  --handout FITXATEGIA.html
                    ikasgaia web orri bakar gisa idazten du, kanpoko ezer gabe:
                    datuak, azalpena eta urrats bakoitza SVGn bere testuarekin,
                    edozein nabigatzailetan urratsez urrats joateko edo
                    erreproduzitzeko eta urrats-orria inprimatzeko; --lesson,
                    --tb1, --tb2, --value, --white eta --force onartzen ditu
</translation>
    </message>
    <message>
        <source>--handout %1: la página web se escribe en .html</source>
        <translation>--handout %1: web orria .html fitxategi gisa idazten da</translation>
    </message>
    <message>
        <source>--handout necesita --lesson N</source>
        <translation>--handout aukerak --lesson N behar du</translation>
    </message>
    <message>
        <source>--step no vale con --handout: la página muestra todos los pasos</source>
        <translation>--step ezin da --handout aukerarekin erabili: orriak urrats guztiak erakusten ditu</translation>
    </message>
    <message>
        <source>--value %1=%2: los datos van en píxeles enteros</source>
        <translation>--value %1=%2: datuak pixel osotan doaz</translation>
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
        <translation>  --lesson N        N ikasgaian hasten da (haren zenbakia edo izen laburra,
                    beheko zerrendan bezala)
  --fullscreen      proiektore-ikuspegian hasten da (F11 edo Escape irteteko)
  --export FITXATEGIA
                    ikasgaiaren irudia idazten du leihoa ireki gabe; formatua
                    luzapenetik ateratzen da: .png, .svg edo .pdf
  --tb1 P, --tb2 P  barren posizioak (lehenik 2. barra mugitzen da, gero 1.a)
  --value &quot;DATUA=V&quot; ikasgaiaren datu bat, bere gakoaz edo egoera-lerroak
                    izendatzen duen bezala, px osotan (&quot;diametro-mayor=210&quot;);
                    errepika daiteke; dagoen bezala marrazten da, eta bere
                    hedaduratik kanpo dagoen edo irudiaren erlazio bat hausten
                    duen datuak 2rekin irteten du, onartutako datu hurbilenekin
  --step K          irudia, ikasgaiaren K. urratsera arte
  --white           atzealde zurian
  --scale F         PNGa F aldiz handituta (1 eta 4 artean), pixel bakoitza
                    karratu bat
  --steps-sheet FITXATEGIA.pdf
                    ikasgaiaren urrats-orria idazten du (PDF, A4): urrats
                    bakoitzaren irudia, gehitzen duena nabarmenduta, eta haren
                    testua azpian; sei urrats orrialde bakoitzeko
  --worksheet FITXATEGIA.pdf
                    ikaslearen fitxa idazten du (PDF, A4): izena, maila eta
                    data, datuak benetako eskalan marraztuta (1 px = 0,3 mm)
                    haien gainean eraikitzeko, eta urratsen zerrenda; bigarren
                    orrialdean, soluzioa. Orriak beti paper zurian egiten dira
                    (--white aukerak ez du ezer aldatzen) eta --lesson, --tb1,
                    --tb2 eta --value onartzen dituzte
  --lang KODEA      leihoaren, orrien eta mezu hauen hizkuntza: es, ca, gl, eu
                    edo en (gainerako guztiarekin balio du)
  --help            laguntza hau
  --version         bertsioa
</translation>
    </message>
    <message>
        <source>--value: %1; lo más cercano que se admite: %2</source>
        <translation>--value: %1; onartzen den hurbilena: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir la clase en PDF</source>
        <translation>Ezin izan da klasea PDFn idatzi</translation>
    </message>
    <message>
        <source>--exercise %1: la clase tiene %2 ejercicios</source>
        <translation>--exercise %1: klaseak %2 ariketa ditu</translation>
    </message>
    <message>
        <source>ejercicio %1: %2</source>
        <translation>%1. ariketa: %2</translation>
    </message>
    <message>
        <source>--%1 no vale con un archivo de clase: cada ejercicio trae su lección, sus datos y su paso</source>
        <translation>--%1 ez da baliozkoa klase-fitxategi batekin: ariketa bakoitzak bere ikasgaia, datuak eta urratsa ditu</translation>
    </message>
    <message>
        <source>--exercise necesita un archivo de clase</source>
        <translation>--exercise-k klase-fitxategi bat behar du</translation>
    </message>
    <message>
        <source>--exercise %1: los ejercicios empiezan en 1</source>
        <translation>--exercise %1: ariketak 1etik hasten dira</translation>
    </message>
    <message>
        <source>%1: una clase entera se escribe en PDF; --exercise K escribe un ejercicio</source>
        <translation>%1: klase osoa PDFn idazten da; --exercise K-k ariketa bat idazten du</translation>
    </message>
    <message>
        <source>  ARCHIVO.korvela   abre la clase (cada archivo más, en una ventana propia); con
                    --export ARCHIVO.pdf, --steps-sheet o --worksheet escribe todos
                    sus ejercicios en un PDF, uno tras otro
  --exercise K      el ejercicio K de la clase: la ventana empieza en él, y una
                    exportación (de cualquier formato) lo escribe solo a él
</source>
        <translation>  FITXATEGIA.korvela
                    klasea irekitzen du (fitxategi gehigarri bakoitza bere leihoan);
                    --export FITXATEGIA.pdf, --steps-sheet edo --worksheet-ekin
                    ariketa guztiak PDF batean idazten ditu, bata bestearen atzetik
  --exercise K      klaseko K. ariketa: leihoa bertan hasten da, eta esportazio
                    batek (edozein formatutan) hura bakarrik idazten du
</translation>
    </message>
    <message>
        <source>Uso: korvela [--lang CÓDIGO] [--lesson N] [--fullscreen] | --export ARCHIVO --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--step K] [--white] [--scale F] [--force] | --steps-sheet ARCHIVO.pdf --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--force] | --worksheet ARCHIVO.pdf --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--force] | --animation ARCHIVO.gif|ARCHIVO.webp --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATO=V&quot;]... [--speed X] [--scale F] [--white] [--captions] [--force] | --worksheets ARCHIVO.pdf --lesson N [--students N] [--seed S] [--key CLAVE.pdf] | --help | --version</source>
        <translation>Erabilera: korvela [--lang KODEA] [--lesson N] [--fullscreen] | --export FITXATEGIA --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATUA=V&quot;]... [--step K] [--white] [--scale F] [--force] | --steps-sheet FITXATEGIA.pdf --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATUA=V&quot;]... [--force] | --worksheet FITXATEGIA.pdf --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATUA=V&quot;]... [--force] | --animation FITXATEGIA.gif|FITXATEGIA.webp --lesson N [--tb1 P] [--tb2 P] [--value &quot;DATUA=V&quot;]... [--speed X] [--scale F] [--white] [--captions] [--force] | --worksheets FITXATEGIA.pdf --lesson N [--students N] [--seed S] [--key GAKOA.pdf] | --help | --version</translation>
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
        <translation>  --worksheets FITXATEGIA.pdf
                    ikasgela baten fitxak idazten ditu (PDF, A4): fitxa bat
                    ikasle bakoitzeko, bakoitza bere datuekin, besteenetatik
                    desberdinak, hazi batetik ausaz aterata; orrialde bakoitzak
                    &quot;30 fitxatik 7.&quot; eta hazia dio. Hazi berak datu berak eta
                    fitxategi bera ematen ditu
  --students N      zenbat fitxa, 1etik 200era (30 ematen ez bada)
  --seed S          hazia, 0tik 4294967295era (bat ausaz ematen ez bada)
  --key GAKOA.pdf   fitxen soluzioak ere idazten ditu, ordena berean
</translation>
    </message>
    <message>
        <source>--%1 solo vale con --worksheets</source>
        <translation>--%1 --worksheets-ekin bakarrik balio du</translation>
    </message>
    <message>
        <source>--%1 no vale con --worksheets: cada ficha tiene sus propios datos</source>
        <translation>--%1 ez du balio --worksheets-ekin: fitxa bakoitzak bere datuak ditu</translation>
    </message>
    <message>
        <source>--worksheets: la lección %1 no tiene datos que cambiar de una ficha a otra</source>
        <translation>--worksheets: %1 ikasgaiak ez du fitxa batetik bestera aldatzeko daturik</translation>
    </message>
    <message>
        <source>--students %1: las fichas van de 1 a %2</source>
        <translation>--students %1: fitxak 1etik %2ra doaz</translation>
    </message>
    <message>
        <source>--seed %1: la semilla va de 0 a 4294967295</source>
        <translation>--seed %1: hazia 0tik 4294967295era doa</translation>
    </message>
    <message>
        <source>--key %1: la clave se escribe en PDF (.pdf)</source>
        <translation>--key %1: gakoa PDFn idazten da (.pdf)</translation>
    </message>
</context>
<context>
    <name>constructions</name>
    <message>
        <source> Diámetro mayor: %1 - Distancia focal: %2</source>
        <translation> Ardatz nagusia: %1 - Distantzia fokala: %2</translation>
    </message>
    <message>
        <source> --&gt;NO HAY SOLUCIÓN</source>
        <translation> --&gt;EZ DAGO SOLUZIORIK</translation>
    </message>
    <message>
        <source>   Elipse (focos y diámetro M. </source>
        <translation>   Elipsea (fokuak, ardatz nag. </translation>
    </message>
    <message>
        <source>   Elipse (por tangentes) </source>
        <translation>   Elipsea (ukitzaileez) </translation>
    </message>
    <message>
        <source>   C. tang. a una recta por P </source>
        <translation>   Zirk. zuzenaren ukitz. P-tik </translation>
    </message>
    <message>
        <source> radio de la circ.: %1 - Distancia punto recta: %2</source>
        <translation> zirk. erradioa: %1 - Puntu-zuzen distantzia: %2</translation>
    </message>
    <message>
        <source>   C. tang. a O y R por T </source>
        <translation>   O eta R ukitz. zirk. T-n </translation>
    </message>
    <message>
        <source>C.I.</source>
        <translation>I.Z.</translation>
    </message>
    <message>
        <source> radio circ: %1 - Coordenadas punto: %2</source>
        <translation> zirk. erradioa: %1 - Puntuaren koord.: %2</translation>
    </message>
    <message>
        <source>   C. de radio R tang. a O y R</source>
        <translation>   R erradioko zirk. O, R ukitz.</translation>
    </message>
    <message>
        <source> radio de la dada: %1 - Radio de la solución: %2</source>
        <translation> emandakoaren erradioa: %1 - Soluzioaren erradioa: %2</translation>
    </message>
    <message>
        <source>   Tangentes exteriores </source>
        <translation>   Kanpoko ukitzaileak </translation>
    </message>
    <message>
        <source>radio de la circ.: %1 - Distancia punto/centro: %2</source>
        <translation>zirk. erradioa: %1 - Puntu/zentro distantzia: %2</translation>
    </message>
    <message>
        <source>   Hipérbola (focos y diámetro)</source>
        <translation>   Hiperbola (fokuak, ardatza)</translation>
    </message>
    <message>
        <source>   Hipérbola (por tangentes) </source>
        <translation>   Hiperbola (ukitzaileez) </translation>
    </message>
    <message>
        <source>   envolvente </source>
        <translation>   ebolbentea </translation>
    </message>
    <message>
        <source>radio del circulo: %1</source>
        <translation>zirkuluaren erradioa: %1</translation>
    </message>
    <message>
        <source> Distancia foco-directriz: %1</source>
        <translation> Foku-zuzentzaile distantzia: %1</translation>
    </message>
    <message>
        <source>   Parábola (foco y directriz) </source>
        <translation>   Parabola (fokua, zuzentz.) </translation>
    </message>
    <message>
        <source>   Parábola (por tangentes) </source>
        <translation>   Parabola (ukitzaileez) </translation>
    </message>
    <message>
        <source>Foco</source>
        <translation>Fokua</translation>
    </message>
    <message>
        <source>Directriz</source>
        <translation>Zuzentzailea</translation>
    </message>
    <message>
        <source>   Propiedades  </source>
        <translation>   Ezaugarriak  </translation>
    </message>
    <message>
        <source> radio circ1: %1 -  radio circ2: : %2</source>
        <translation> zirk1 erradioa: %1 -  zirk2 erradioa: : %2</translation>
    </message>
    <message>
        <source> Diámetro mayor: %1 - Distancia focal: %2</source>
        <comment>the hyperbola&apos;s transverse axis</comment>
        <translation> Ardatz erreala: %1 - Distantzia fokala: %2</translation>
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
        <translation>distantzia fokala</translation>
    </message>
    <message>
        <source>T1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>los radios de las circunferencias</source>
        <translation>zirkunferentzien erradioak</translation>
    </message>
    <message>
        <source>T2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>la tangente</source>
        <translation>zuzen ukitzailea</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>erradioa</translation>
    </message>
    <message>
        <source>el radio de la circunferencia</source>
        <translation>zirkunferentziaren erradioa</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>la posición de P</source>
        <translation>P-ren posizioa</translation>
    </message>
    <message>
        <source>C.I.</source>
        <translation>I.Z.</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>la posición de T</source>
        <translation>T-ren posizioa</translation>
    </message>
    <message>
        <source>el radio de la circunferencia dada</source>
        <translation>emandako zirkunferentziaren erradioa</translation>
    </message>
    <message>
        <source>Os1</source>
        <translation>Os1</translation>
    </message>
    <message>
        <source>el radio de la solución</source>
        <translation>soluzioaren erradioa</translation>
    </message>
    <message>
        <source>Foco</source>
        <translation>Fokua</translation>
    </message>
    <message>
        <source>la distancia del foco a la directriz</source>
        <translation>fokutik zuzentzailerako distantzia</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>el diámetro mayor</source>
        <translation>ardatz nagusia</translation>
    </message>
    <message>
        <source>vértice</source>
        <translation>erpina</translation>
    </message>
    <message>
        <source>Radio circ1</source>
        <translation>Zirk1 erradioa</translation>
    </message>
    <message>
        <source>Radio circ2</source>
        <translation>Zirk2 erradioa</translation>
    </message>
    <message>
        <source>Radio del circulo</source>
        <translation>Zirkuluaren erradioa</translation>
    </message>
    <message>
        <source>Radio de la circ.</source>
        <translation>Zirk. erradioa</translation>
    </message>
    <message>
        <source>Distancia punto recta</source>
        <translation>Puntu-zuzen distantzia</translation>
    </message>
    <message>
        <source>Radio circ</source>
        <translation>Zirk. erradioa</translation>
    </message>
    <message>
        <source>Coordenadas punto</source>
        <translation>Puntuaren koord.</translation>
    </message>
    <message>
        <source>Radio de la dada</source>
        <translation>Emandakoaren erradioa</translation>
    </message>
    <message>
        <source>Radio de la solución</source>
        <translation>Soluzioaren erradioa</translation>
    </message>
    <message>
        <source>Distancia punto/centro</source>
        <translation>Puntu/zentro distantzia</translation>
    </message>
    <message>
        <source>Distancia foco-directriz</source>
        <translation>Foku-zuzentzaile distantzia</translation>
    </message>
    <message>
        <source>Diámetro mayor</source>
        <translation>Ardatz nagusia</translation>
    </message>
    <message>
        <source>Distancia focal</source>
        <translation>Distantzia fokala</translation>
    </message>
    <message>
        <source>el diámetro mayor</source>
        <comment>the hyperbola&apos;s transverse axis</comment>
        <translation>ardatz erreala</translation>
    </message>
    <message>
        <source>Con estos datos no hay hipérbola: el eje (2a) debe ser menor que la distancia focal (2c)</source>
        <translation>Datu hauekin ez dago hiperbolarik: ardatz errealak (2a) distantzia fokala (2c) baino txikiagoa izan behar du</translation>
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
        <translation>erradioa eta P-ren posizioa</translation>
    </message>
    <message>
        <source>la posición de T y el radio</source>
        <translation>T-ren posizioa eta erradioa</translation>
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
        <translation>O (ezkerrekoa)</translation>
    </message>
    <message>
        <source>O (derecha)</source>
        <translation>O (eskuinekoa)</translation>
    </message>
    <message>
        <source>La distancia focal debe ser menor que el diámetro mayor</source>
        <translation>Distantzia fokalak ardatz nagusia baino txikiagoa izan behar du</translation>
    </message>
    <message>
        <source>El diámetro mayor debe ser menor que la distancia focal</source>
        <comment>the hyperbola&apos;s transverse axis</comment>
        <translation>Ardatz erreala distantzia fokala baino txikiagoa izan behar da</translation>
    </message>
    <message>
        <source>%1 debe estar entre %2 y %3 %4</source>
        <translation>%1 %2 eta %3 %4 artean egon behar da</translation>
    </message>
    <message>
        <source>%1 debe ser un número par de %2: la figura es simétrica respecto a su centro</source>
        <translation>%1 %2 kopuru bikoitia izan behar da: irudia simetrikoa da bere zentroarekiko</translation>
    </message>
    <message>
        <source>Diámetro mayor</source>
        <comment>the hyperbola&apos;s transverse axis</comment>
        <translation>Ardatz erreala</translation>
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
        <translation> Elipsea (definizioa):
   
 ELIPSEA, FOKU
 BATETIK IGARO ETA
 BESTE FOKUAREN
 ZIRK. FOKALA
 UKITZEN DUTEN
 ZIRKUNFERENTZIEN
 ZENTROEN (A) LEKU
 GEOMETRIKOA DA  
 (elipsearen definizio
 geometrikoa)  </translation>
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
        <translation> Elipsearen ukitzaileak:
   
 ELIPSE BATEN ZUZEN
 UKITZAILEA FOKU BAT ETA
 BESTE FOKUAREN ZIRK.
 FOKALAREN EDOZEIN PUNTU
 LOTZEN DITUEN
 SEGMENTUAREN
 ERDIBITZAILEA DA  
 (fokuaren simetrikoa
 ukitzailearekiko)  </translation>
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
        <translation> 1. ariketa: 
 P-TIK IGARO ETA
 EMANDAKO ZUZEN BAT
 UKITZEN DUEN R
 ERRADIOKO
 ZIRKUNFERENTZIA  
 
 Zuzenaren paralelo bat
 marrazten da R
 distantziara, eta
 puntutik, R erradioko
 arku batez, paralelo hori
 ebakitzen da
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
        <translation> 2. ariketa: 
 EMANDAKOA ETA ZUZENA
 UKITZEN DITUEN ZIRK.,
 UKITZE-PUNTU BAT (T)
 EZAGUTUTA
 
 Zuzenarekiko perp. den
 diametroaren mutur bat
 (IZ) T puntuarekin
 lotzen da. Emandako
 zirkunferentziarekin
 duen ebakidurak 2.
 ukitze-puntua (T´)
 ematen du. Puntu hori
 O-rekin lotuz, T-tiko
 perpendikularrean
 soluzioaren zentroa
 (Os1) lortzen da.
 T eta T´ inbertsoak
 dira I.Z. zentroko
 inbertsioan.</translation>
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
        <translation> 3. ariketa: 
 EMANDAKOA ETA
 ZUZENA UKITZEN
 DITUEN R ERRADIOKO
 ZIRKUNFERENTZIA  
 
 Zuzenaren paralelo bat
 marrazten da R
 distantziara, eta
 erradioen batura
 erradiotzat duen arku bat.
 Bi leku geometrikoen
 ebakidurak soluzioa
 ematen du</translation>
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
        <translation> Kanpoko ukitzaileak: 
 P PUNTU BATETIK
 EMANDAKO ZIRK.
 BATI UKITZAILEAK
 MARRAZTU
   
 
 OP diametroko arku
 gaitua aurkitzen da,
 segmentu horren
 erdibitzailea eginez.
 Arku gaituaren eta
 zirkunferentziaren
 ebakidurek T1 eta T2
 ukitze-puntuak ematen
 dituzte (erradioak
 ukitzaileekiko
 perpendikularrak dira)</translation>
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
        <translation> Hiperbola (definizioa):
   
 HIPERBOLA, FOKU
 BATETIK IGARO ETA
 BESTE FOKUAREN
 ZIRK. FOKALA
 UKITZEN DUTEN
 ZIRKUNFERENTZIEN
 ZENTROEN (A) LEKU
 GEOMETRIKOA DA  
 (hiperbolaren definizio
 geometrikoa)  </translation>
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
        <translation> Hiperbolaren ukitzaileak:
   
 HIPERBOLA BATEN ZUZEN
 UKITZAILEA FOKU BAT ETA
 BESTE FOKUAREN ZIRK.
 FOKALAREN EDOZEIN PUNTU
 LOTZEN DITUEN
 SEGMENTUAREN
 ERDIBITZAILEA DA  
 (fokuaren simetrikoa
 ukitzailearekiko)  </translation>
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
        <translation>Zirkuluaren ebolbentea:
 
Zirkunferentzia zati
berdinetan zatitzen da, eta
puntu bakoitzean ukitzaile
bat marrazten da; haren
neurria puntuaren posizioaren
eta zirkunferentziaren
luzeraren proportzionala da
 
Adibidez: 1/8 1. puntuan,
2/8 bigarrenean, etab.</translation>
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
        <translation> Parabola (definizioa):
   
 PARABOLA, FOKUTIK
 IGARO ETA
 ZUZENTZAILEA
 UKITZEN DUTEN
 ZIRKUNFERENTZIEN
 ZENTROEN LEKU
 GEOMETRIKOA DA.  
 (parabolaren definizio
 geometrikoa)  </translation>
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
        <translation> Parabolaren ukitzaileak:
   
 PARABOLA BATEN ZUZEN
 UKITZAILEA FOKUA ETA
 ZUZENTZAILEAREN EDOZEIN
 PUNTU LOTZEN DITUEN
 SEGMENTUAREN
 ERDIBITZAILEA DA
 (fokuaren simetrikoa
 ukitzailearekiko)  </translation>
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
 
1. teorema (Zirk-Zuzena):
Ukitze-puntuan amaitzen
den erradioa
ukitzailearekiko
perpendikularra da
 
2. teorema (Zirk-Zirk):
Bi zirkunferentzia
ukitzaileren zentroak
ukitze-puntuarekin
lerrokatuta daude</translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>Figura de Korvela</source>
        <translation>Korvela irudia</translation>
    </message>
    <message>
        <source>Formato desconocido: %1 (se admiten .png, .svg y .pdf)</source>
        <translation>Formatu ezezaguna: %1 (.png, .svg eta .pdf onartzen dira)</translation>
    </message>
    <message>
        <source>Ampliación %1 fuera de 1 a 4</source>
        <translation>%1 handitzea ez dago 1 eta 4 artean</translation>
    </message>
    <message>
        <source>No se pudo hacer la imagen PNG</source>
        <translation>Ezin izan da PNG irudia sortu</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Izena:</translation>
    </message>
    <message>
        <source>Curso:</source>
        <translation>Maila:</translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Korvela · dibujo técnico paso a paso</source>
        <translation>Korvela · marrazketa teknikoa urratsez urrats</translation>
    </message>
    <message>
        <source>No se puede imprimir en %1</source>
        <translation>Ezin da %1 fitxategian inprimatu</translation>
    </message>
    <message>
        <source>No se pudo imprimir en %1</source>
        <translation>Ezin izan da %1 fitxategian inprimatu</translation>
    </message>
    <message>
        <source>La animación tiene más de 255 colores en un cuadro: guárdela como WebP (.webp)</source>
        <translation>Animazioak 255 kolore baino gehiago ditu fotograma batean: gorde WebP gisa (.webp)</translation>
    </message>
    <message>
        <source>No se pudo hacer la animación: %1</source>
        <translation>Ezin izan da animazioa egin: %1</translation>
    </message>
    <message>
        <source>No hay lección que animar</source>
        <translation>Ez dago animatzeko ikasgairik</translation>
    </message>
    <message>
        <source>Formato desconocido: %1 (se admiten .gif y .webp)</source>
        <translation>Formatu ezezaguna: %1 (.gif eta .webp onartzen dira)</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>No se puede escribir %1: %2</source>
        <translation>Ezin da %1 idatzi: %2</translation>
    </message>
    <message>
        <source>No se pudo guardar %1: %2</source>
        <translation>Ezin izan da %1 gorde: %2</translation>
    </message>
    <message>
        <source>no queda espacio en el disco</source>
        <translation>ez dago lekurik diskoan</translation>
    </message>
    <message>
        <source>se ha llegado al límite de espacio de este usuario en el disco</source>
        <translation>erabiltzaile honen diskoko leku-muga bete da</translation>
    </message>
    <message>
        <source>permiso denegado</source>
        <translation>baimena ukatu da</translation>
    </message>
    <message>
        <source>no existe la carpeta</source>
        <translation>karpeta ez da existitzen</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>bide-izenaren zati bat ez da karpeta bat</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>karpeta bat da</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation>izena luzeegia da</translation>
    </message>
    <message>
        <source>el disco es de solo lectura</source>
        <translation>diskoa irakurtzeko soilik da</translation>
    </message>
    <message>
        <source>error de lectura o escritura en el disco</source>
        <translation>irakurketa- edo idazketa-errorea diskoan</translation>
    </message>
    <message>
        <source>demasiados enlaces simbólicos seguidos</source>
        <translation>esteka sinboliko gehiegi jarraian</translation>
    </message>
    <message>
        <source>hay demasiados archivos abiertos</source>
        <translation>fitxategi gehiegi daude irekita</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>fitxategia handiegia da</translation>
    </message>
    <message>
        <source>el archivo está en uso</source>
        <translation>fitxategia erabilian dago</translation>
    </message>
    <message>
        <source>no se puede mover entre discos</source>
        <translation>ezin da disko batetik bestera eraman</translation>
    </message>
    <message>
        <source>error %1 del sistema</source>
        <translation>sistemaren %1 errorea</translation>
    </message>
    <message>
        <source>No se puede escribir: falta el nombre del archivo</source>
        <translation>Ezin da idatzi: fitxategiaren izena falta da</translation>
    </message>
    <message>
        <source>no es un archivo normal</source>
        <translation>ez da fitxategi arrunta</translation>
    </message>
    <message>
        <source>No se puede escribir %1</source>
        <translation>Ezin da %1 idatzi</translation>
    </message>
    <message>
        <source>No se pudo guardar %1</source>
        <translation>Ezin izan da %1 gorde</translation>
    </message>
</context>
<context>
    <name>handout</name>
    <message>
        <source>No hay lección que exportar</source>
        <translation>Ez dago esportatzeko ikasgairik</translation>
    </message>
    <message>
        <source>Formato desconocido: %1 (la página web se guarda en .html)</source>
        <translation>Formatu ezezaguna: %1 (web orria .html gisa gordetzen da)</translation>
    </message>
    <message>
        <source>Primer paso</source>
        <translation>Lehen urratsa</translation>
    </message>
    <message>
        <source>Paso anterior</source>
        <translation>Aurreko urratsa</translation>
    </message>
    <message>
        <source>Paso siguiente</source>
        <translation>Hurrengo urratsa</translation>
    </message>
    <message>
        <source>Último paso</source>
        <translation>Azken urratsa</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Erreproduzitu</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pausatu</translation>
    </message>
    <message>
        <source>Paso a paso</source>
        <translation>Urratsez urrats</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Abiadura</translation>
    </message>
    <message>
        <source>Resaltar el paso</source>
        <translation>Nabarmendu urratsa</translation>
    </message>
    <message>
        <source>Teclas: → y ← pasan al paso siguiente y al anterior; Inicio y Fin, al primero y al último.</source>
        <translation>Teklak: → eta ← hurrengo eta aurreko urratsera doaz; Hasiera eta Amaiera, lehenengora eta azkenera.</translation>
    </message>
    <message>
        <source>Lista de pasos</source>
        <translation>Urrats-zerrenda</translation>
    </message>
    <message>
        <source>Explicación</source>
        <translation>Azalpena</translation>
    </message>
</context>
<context>
    <name>lesson::LessonDocument</name>
    <message>
        <source>elección de %1</source>
        <translation>%1 aukeratzea</translation>
    </message>
    <message>
        <source>datos de partida de %1</source>
        <translation>%1: hasierako datuak</translation>
    </message>
    <message>
        <source>movimiento del vértice</source>
        <translation>erpina mugitzea</translation>
    </message>
    <message>
        <source>Deshacer %1</source>
        <translation>Desegin: %1</translation>
    </message>
    <message>
        <source>Rehacer %1</source>
        <translation>Berregin: %1</translation>
    </message>
    <message>
        <source>adición del ejercicio %1</source>
        <translation>%1. ariketa gehitzea</translation>
    </message>
    <message>
        <source>supresión del ejercicio %1</source>
        <translation>%1. ariketa kentzea</translation>
    </message>
    <message>
        <source>traslado del ejercicio %1</source>
        <translation>%1. ariketa lekuz aldatzea</translation>
    </message>
    <message>
        <source>título del ejercicio %1</source>
        <translation>%1. ariketaren izenburua</translation>
    </message>
    <message>
        <source>nota del ejercicio %1</source>
        <translation>%1. ariketaren oharra</translation>
    </message>
    <message>
        <source>elección del ejercicio %1</source>
        <translation>%1. ariketa aukeratzea</translation>
    </message>
</context>
<context>
    <name>lesson::LessonSession</name>
    <message>
        <source>   Incentro y Circuncentro  </source>
        <translation>   Inzentroa eta zirkunzentroa  </translation>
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
        <translation>Puntu nabarmenak
 
Inzentroa eta zirkunzentroa:
Inzentroa edo
zirkunferentzia
inskribatuaren zentroa
angeluen erdikarien
ebakiduran lortzen da.
 
Zirkunzentroa edo
zirkunferentzia
zirkunskribatuaren zentroa
aldeen erdibitzaileen
ebakiduran lortzen da.</translation>
    </message>
    <message>
        <source>-paso-%1</source>
        <translation>-urratsa-%1</translation>
    </message>
    <message>
        <source> PROGRAMAS DE VELMORA </source>
        <translation> VELMORAREN PROGRAMAK </translation>
    </message>
    <message>
        <source>   Ejercicios de Korvela / cónicas </source>
        <translation>   Korvela ariketak / konikak </translation>
    </message>
</context>
<context>
    <name>lesson::Playback</name>
    <message>
        <source>Se parte del área de dibujo despejada</source>
        <translation>Marrazketa-eremu garbitik abiatzen da</translation>
    </message>
    <message>
        <source>Paso %1 de %2: %3</source>
        <translation>%1/%2 urratsa: %3</translation>
    </message>
</context>
<context>
    <name>lessons</name>
    <message>
        <source>propiedades</source>
        <translation>ezaugarriak</translation>
    </message>
    <message>
        <source>   teoremas </source>
        <translation>   teoremak </translation>
    </message>
    <message>
        <source>envolvente</source>
        <translation>ebolbentea</translation>
    </message>
    <message>
        <source>   envolvente </source>
        <translation>   ebolbentea </translation>
    </message>
    <message>
        <source>Ejerc.1</source>
        <translation>Arik.1</translation>
    </message>
    <message>
        <source>   C. tang. a una recta por P </source>
        <translation>   Zirk. zuzenaren ukitz. P-tik </translation>
    </message>
    <message>
        <source>Ejerc.2</source>
        <translation>Arik.2</translation>
    </message>
    <message>
        <source>   C. tang. a O y R por T </source>
        <translation>   O eta R ukitz. zirk. T-n </translation>
    </message>
    <message>
        <source>Ejerc.3</source>
        <translation>Arik.3</translation>
    </message>
    <message>
        <source>   C. de radio R tang. a O y R</source>
        <translation>   R erradioko zirk. O, R ukitz.</translation>
    </message>
    <message>
        <source>Tang.Exteriores</source>
        <translation>Kanpo ukitz.</translation>
    </message>
    <message>
        <source>   Tangentes exteriores </source>
        <translation>   Kanpoko ukitzaileak </translation>
    </message>
    <message>
        <source>parábola foco-dir</source>
        <translation>parabola foku-zuz</translation>
    </message>
    <message>
        <source>   Parábola (foco y directriz) </source>
        <translation>   Parabola (fokua, zuzentz.) </translation>
    </message>
    <message>
        <source>elipse 2a.2c</source>
        <translation>elipsea 2a2c</translation>
    </message>
    <message>
        <source>   Elipse (focos y diámetro M)</source>
        <translation>   Elipsea (fokuak, ardatz nag.)</translation>
    </message>
    <message>
        <source>parábola - tang.</source>
        <translation>parabola ukitz.</translation>
    </message>
    <message>
        <source>   Parábola (por tangentes) </source>
        <translation>   Parabola (ukitzaileez) </translation>
    </message>
    <message>
        <source>elipse por tang</source>
        <translation>elipsea ukitz.</translation>
    </message>
    <message>
        <source>   Elipse (por tangentes) </source>
        <translation>   Elipsea (ukitzaileez) </translation>
    </message>
    <message>
        <source>hipérbola - tang.</source>
        <translation>hiperbola ukitz.</translation>
    </message>
    <message>
        <source>   Hipérbola (por tangentes) </source>
        <translation>   Hiperbola (ukitzaileez) </translation>
    </message>
    <message>
        <source>hipérbola focos</source>
        <translation>hiperb. fokuak</translation>
    </message>
    <message>
        <source>   Hipérbola (focos y diámetro)</source>
        <translation>   Hiperbola (fokuak, ardatza)</translation>
    </message>
    <message>
        <source>Triángulo</source>
        <translation>Triangelua</translation>
    </message>
</context>
<context>
    <name>practice</name>
    <message>
        <source>por %1 y %2</source>
        <translation>%1 eta %2 puntuetatik</translation>
    </message>
    <message>
        <source>El radio de la circunferencia de centro %1 debe ser %2 px; el tuyo mide %3 px</source>
        <translation>%1 zentroko zirkunferentziaren erradioak %2 px izan behar du; zureak %3 px ditu</translation>
    </message>
    <message>
        <source>La circunferencia de radio %1 px debe tener el centro en %2; el tuyo está a %3 px</source>
        <translation>%1 px-ko erradioko zirkunferentziaren zentroak %2 puntuan egon behar du; zurea %3 px-ra dago</translation>
    </message>
    <message>
        <source>Falta la circunferencia de centro %1 y radio %2 px</source>
        <translation>%1 zentroko eta %2 px-ko erradioko zirkunferentzia falta da</translation>
    </message>
    <message>
        <source>La recta %1 está desplazada %2 px</source>
        <translation>%1 zuzena %2 px lekuz kanpo dago</translation>
    </message>
    <message>
        <source>La recta %1 está girada %2°</source>
        <translation>%1 zuzena %2° biratuta dago</translation>
    </message>
    <message>
        <source>Falta la recta %1</source>
        <translation>%1 zuzena falta da</translation>
    </message>
    <message>
        <source>El punto %1 está a %2 px de su sitio</source>
        <translation>%1 puntua bere lekutik %2 px-ra dago</translation>
    </message>
    <message>
        <source>Falta el punto %1</source>
        <translation>%1 puntua falta da</translation>
    </message>
    <message>
        <source>Faltan puntos de la curva: se necesitan %1 y hay %2 sobre ella</source>
        <translation>Kurbaren puntuak falta dira: %1 behar dira eta %2 daude gainean</translation>
    </message>
    <message>
        <source>De la familia se necesitan %1 bien trazadas; van bien %2</source>
        <translation>Familiatik %1 behar dira ondo marraztuta; %2 daude ondo</translation>
    </message>
    <message>
        <source>punto</source>
        <translation>puntua</translation>
    </message>
    <message>
        <source>centro</source>
        <translation>zentroa</translation>
    </message>
    <message>
        <source>intersección</source>
        <translation>ebakidura</translation>
    </message>
    <message>
        <source>sobre la recta</source>
        <translation>zuzenaren gainean</translation>
    </message>
    <message>
        <source>sobre la circunferencia</source>
        <translation>zirkunferentziaren gainean</translation>
    </message>
</context>
<context>
    <name>recovery</name>
    <message>
        <source>Korvela se cerró sin guardar una clase.</source>
        <translation>Korvela klase bat gorde gabe itxi zen.</translation>
    </message>
    <message>
        <source>Korvela se cerró sin guardar los cambios de «%1».</source>
        <translation>Korvela «%1»(r)en aldaketak gorde gabe itxi zen.</translation>
    </message>
    <message>
        <source>¿Quiere recuperar la clase tal como estaba?</source>
        <translation>Klasea zegoen bezala berreskuratu nahi duzu?</translation>
    </message>
    <message>
        <source>Recuperar</source>
        <translation>Berreskuratu</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Baztertu</translation>
    </message>
    <message>
        <source>Recuperar clase</source>
        <translation>Berreskuratu klasea</translation>
    </message>
</context>
<context>
    <name>sheets</name>
    <message>
        <source>Hoja de pasos: %1</source>
        <translation>Urrats-orria: %1</translation>
    </message>
    <message>
        <source>Ficha del alumno: %1</source>
        <translation>Ikaslearen fitxa: %1</translation>
    </message>
    <message>
        <source>%1: las hojas se escriben en PDF (.pdf)</source>
        <translation>%1: orriak PDF formatuan idazten dira (.pdf)</translation>
    </message>
    <message>
        <source>No se pudo hacer la hoja en PDF</source>
        <translation>Ezin izan da PDF orria sortu</translation>
    </message>
    <message>
        <source>Korvela · %1</source>
        <translation>Korvela · %1</translation>
    </message>
    <message>
        <source>página %1 de %2</source>
        <translation>%1/%2 orrialdea</translation>
    </message>
    <message>
        <source>Paso %1 de %2:</source>
        <translation>%1/%2 urratsa:</translation>
    </message>
    <message>
        <source>Hoja de pasos</source>
        <translation>Urrats-orria</translation>
    </message>
    <message>
        <source>Ficha del alumno</source>
        <translation>Ikaslearen fitxa</translation>
    </message>
    <message>
        <source>Datos:</source>
        <translation>Datuak:</translation>
    </message>
    <message>
        <source>Escala: 1 px = %1 mm. Imprímase a tamaño real (100 %), sin ajustar a la página.</source>
        <translation>Eskala: 1 px = %1 mm. Inprimatu benetako tamainan (% 100), orrira egokitu gabe.</translation>
    </message>
    <message>
        <source>Pasos</source>
        <translation>Urratsak</translation>
    </message>
    <message>
        <source>%1 (ya dibujado en la ficha)</source>
        <translation>%1 (fitxan marraztuta dago)</translation>
    </message>
    <message>
        <source>Solución</source>
        <translation>Soluzioa</translation>
    </message>
    <message>
        <source>Ficha %1 de %2 · semilla %3</source>
        <translation>%2 fitxatik %1. · hazia %3</translation>
    </message>
    <message>
        <source>%1 no tiene datos que cambiar: sus fichas serían todas iguales</source>
        <translation>%1 ikasgaiak ez du aldatzeko daturik: bere fitxa guztiak berdinak lirateke</translation>
    </message>
    <message>
        <source>%1 no da %2 fichas distintas que quepan en el área (solo %3)</source>
        <translation>%1 ikasgaiak ez du eremuan sartzen diren %2 fitxa desberdin ematen (%3 bakarrik)</translation>
    </message>
    <message>
        <source>Fichas para la clase: %1 (semilla %2)</source>
        <translation>Ikasgelarako fitxak: %1 (hazia %2)</translation>
    </message>
    <message>
        <source>Soluciones: %1 (semilla %2)</source>
        <translation>Soluzioak: %1 (hazia %2)</translation>
    </message>
</context>
<context>
    <name>steps</name>
    <message>
        <source>Se traza la circunferencia de centro O1 y su radio O1T1, que termina en el punto T1</source>
        <translation>O1 zentroko zirkunferentzia eta haren O1T1 erradioa marrazten dira; erradioa T1 puntuan amaitzen da</translation>
    </message>
    <message>
        <source>Se traza la circunferencia de centro O2, tangente en T1: O1, T1 y O2 están alineados</source>
        <translation>O2 zentroko zirkunferentzia marrazten da, T1 puntuan ukitzailea: O1, T1 eta O2 lerrokatuta daude</translation>
    </message>
    <message>
        <source>Se repasa la primera circunferencia y se traza su tangente en T2, igual al arco T1T2</source>
        <translation>Lehen zirkunferentzia berriz marrazten da, baita T2ko ukitzailea ere, T1T2 arkuaren luzerakoa</translation>
    </message>
    <message>
        <source>Se une T2 con O1: el radio que termina en T2 es perpendicular a la tangente</source>
        <translation>T2 eta O1 lotzen dira: T2an amaitzen den erradioa ukitzailearekiko perpendikularra da</translation>
    </message>
    <message>
        <source>Se traza la circunferencia dada, de centro O</source>
        <translation>Emandako zirkunferentzia marrazten da, O zentrokoa</translation>
    </message>
    <message>
        <source>Se divide en 16 partes; en cada punto, una tangente de 1/16, 2/16… de la circunferencia</source>
        <translation>16 zatitan zatitzen da; puntu bakoitzean, zirkunferentziaren 1/16, 2/16… luzerako ukitzaile bat</translation>
    </message>
    <message>
        <source>Se unen los extremos de las tangentes: la curva que forman es la envolvente</source>
        <translation>Ukitzaileen muturrak lotzen dira: osatzen duten kurba ebolbentea da</translation>
    </message>
    <message>
        <source>Se repasa la circunferencia y se acota su radio</source>
        <translation>Zirkunferentzia berriro marrazten da eta haren erradioa kotatzen da</translation>
    </message>
    <message>
        <source>Se dan el punto P y la recta a la que ha de ser tangente la circunferencia de radio R</source>
        <translation>P puntua eta R erradioko zirkunferentziak ukitu behar duen zuzena ematen dira</translation>
    </message>
    <message>
        <source>Con centro en P se traza un arco de radio R: el centro de la solución está en él</source>
        <translation>P zentrotzat hartuta, R erradioko arku bat marrazten da: soluzioaren zentroa bertan dago</translation>
    </message>
    <message>
        <source>Se traza la paralela a la recta a una distancia igual a R: el centro también está en ella</source>
        <translation>Zuzenaren paraleloa marrazten da R distantziara: zentroa ere bertan dago</translation>
    </message>
    <message>
        <source>El arco corta la paralela en los centros O; la perpendicular a la recta da cada tangencia</source>
        <translation>Arkuak paraleloa O zentroetan ebakitzen du; zuzenaren perpendikularrek ukitze-puntuak ematen dituzte</translation>
    </message>
    <message>
        <source>Con centro en cada O y radio R se trazan las dos soluciones, que pasan por P</source>
        <translation>O bakoitza zentrotzat eta R erradiotzat hartuta, bi soluzioak marrazten dira; P-tik igarotzen dira</translation>
    </message>
    <message>
        <source>Se rotulan P y los centros O, y se resaltan los radios que van de cada O a P</source>
        <translation>P eta O zentroak etiketatzen dira, eta O bakoitzetik P-ra doazen erradioak nabarmentzen dira</translation>
    </message>
    <message>
        <source>Se da la circunferencia de centro O y C.I., extremo del diámetro perpendicular a la recta</source>
        <translation>O zentroko zirkunferentzia ematen da, eta I.Z., zuzenaren perpendikularra den diametroaren muturra</translation>
    </message>
    <message>
        <source>Se dan la recta y, sobre ella, el punto de tangencia T</source>
        <translation>Zuzena ematen da eta, haren gainean, T ukitze-puntua</translation>
    </message>
    <message>
        <source>Se une C.I. con T hasta cortar la circunferencia en T´; la recta OT´ da el centro Os2</source>
        <translation>I.Z. eta T lotzen dira, zirkunferentzia T´ puntuan ebaki arte; OT´ zuzenak Os2 zentroa ematen du</translation>
    </message>
    <message>
        <source>Se repite desde el otro extremo del diámetro: T2´ da la segunda solución, de centro Os1</source>
        <translation>Diametroaren beste muturretik errepikatzen da: T2´-k bigarren soluzioa ematen du, Os1 zentrokoa</translation>
    </message>
    <message>
        <source>Se rotulan O, T y Os1 y se resalta la recta de C.I. por T y T´: T y T´ son inversos</source>
        <translation>O, T eta Os1 etiketatzen dira; I.Z.-tik T eta T´-ra doan zuzena nabarmentzen da: inbertsoak dira</translation>
    </message>
    <message>
        <source>Se dan la circunferencia de centro O y la recta a las que ha de ser tangente la solución</source>
        <translation>O zentroko zirkunferentzia eta zuzena ematen dira; soluzioak biak ukitu behar ditu</translation>
    </message>
    <message>
        <source>Con centro en O se traza un arco de radio igual a la suma de los radios</source>
        <translation>O zentrotzat hartuta, erradioen batura erradiotzat duen arku bat marrazten da</translation>
    </message>
    <message>
        <source>Se traza la paralela a la recta a una distancia igual a R</source>
        <translation>Zuzenaren paraleloa marrazten da R distantziara</translation>
    </message>
    <message>
        <source>El arco corta la paralela en los centros; la perpendicular a la recta da cada tangencia</source>
        <translation>Arkuak paraleloa zentroetan ebakitzen du; zuzenaren perpendikularrek ukitze-puntuak ematen dituzte</translation>
    </message>
    <message>
        <source>Se trazan las soluciones de radio R; la recta de cada centro a O pasa por la tangencia</source>
        <translation>R erradioko soluzioak marrazten dira; ukitze-puntua zentro bakoitzetik O-ra doan zuzenean dago</translation>
    </message>
    <message>
        <source>Se rotulan el centro O de la dada y los centros Os1 y Os2 de las soluciones</source>
        <translation>Emandakoaren O zentroa eta soluzioen Os1 eta Os2 zentroak etiketatzen dira</translation>
    </message>
    <message>
        <source>Se da la circunferencia de centro O a la que se trazan las tangentes</source>
        <translation>O zentroko zirkunferentzia ematen da; haren ukitzaileak marraztuko dira</translation>
    </message>
    <message>
        <source>Se da el punto P, exterior a ella, y se une con el centro O</source>
        <translation>Haren kanpoko P puntua ematen da, eta O zentroarekin lotzen da</translation>
    </message>
    <message>
        <source>Sobre OP se traza el arco capaz de 90°: la circunferencia de diámetro OP</source>
        <translation>OP gainean 90°-ko arku gaitua marrazten da: OP diametroko zirkunferentzia</translation>
    </message>
    <message>
        <source>El arco capaz corta la circunferencia en T1: se trazan el radio OT1 y la tangente PT1</source>
        <translation>Arku gaituak zirkunferentzia T1 puntuan ebakitzen du: OT1 erradioa eta PT1 ukitzailea marrazten dira</translation>
    </message>
    <message>
        <source>Igual en el otro corte, T2: el radio OT2 es perpendicular a la tangente PT2</source>
        <translation>Gauza bera beste ebaki-puntuan, T2: OT2 erradioa PT2 ukitzailearekiko perpendikularra da</translation>
    </message>
    <message>
        <source>Se dan la directriz y el foco, sobre el eje perpendicular a ella</source>
        <translation>Zuzentzailea eta fokua ematen dira, fokua zuzentzailearekiko perpendikularra den ardatzean</translation>
    </message>
    <message>
        <source>El vértice se marca en el punto medio entre el foco y la directriz</source>
        <translation>Erpina fokuaren eta zuzentzailearen arteko erdiko puntuan markatzen da</translation>
    </message>
    <message>
        <source>Cada punto equidista del foco y de la directriz: centro de una circunferencia por el foco</source>
        <translation>Puntu bakoitza fokutik eta zuzentzailetik berdin urrun dago: fokutik doan zirkunferentziaren zentroa</translation>
    </message>
    <message>
        <source>Las circunferencias de los últimos puntos pasan por el foco y tocan la directriz</source>
        <translation>Azken puntuen zirkunferentziak fokutik igarotzen dira eta zuzentzailea ukitzen dute</translation>
    </message>
    <message>
        <source>Se rotulan el foco y la directriz</source>
        <translation>Fokua eta zuzentzailea etiketatzen dira</translation>
    </message>
    <message>
        <source>Se trazan los ejes de la elipse, que se cortan en su centro</source>
        <translation>Elipsearen ardatzak marrazten dira; haren zentroan ebakitzen dira</translation>
    </message>
    <message>
        <source>Se sitúan los focos F1 y F2 en el eje mayor, separados por la distancia focal 2c</source>
        <translation>F1 eta F2 fokuak ardatz nagusian kokatzen dira, 2c distantzia fokalaz bereizita</translation>
    </message>
    <message>
        <source>Se trazan las circunferencias focales de centros F1 y F2 y radio 2a</source>
        <translation>F1 eta F2 zentroko eta 2a erradioko zirkunferentzia fokalak marrazten dira</translation>
    </message>
    <message>
        <source>Cada punto de la elipse es centro de una circunferencia por F1 tangente a la focal de F2</source>
        <translation>Elipseko puntu bakoitza F1-etik doan eta F2-ren fokala ukitzen duen zirkunferentzia baten zentroa da</translation>
    </message>
    <message>
        <source>El último punto es A: su circunferencia pasa por F1 y es tangente a la focal de F2</source>
        <translation>Azken puntua A da: haren zirkunferentzia F1-etik igarotzen da eta F2-ren fokala ukitzen du</translation>
    </message>
    <message>
        <source>Se resaltan los focos y se rotulan el punto A y los focos F1 y F2</source>
        <translation>Fokuak nabarmentzen dira, eta A puntua eta F1 eta F2 fokuak etiketatzen dira</translation>
    </message>
    <message>
        <source>Se une el foco con puntos de la directriz: la mediatriz de cada segmento es una tangente</source>
        <translation>Fokua zuzentzaileko puntuekin lotzen da: segmentu bakoitzaren erdibitzailea ukitzaile bat da</translation>
    </message>
    <message>
        <source>Se une F2 con puntos de la focal de F1: la mediatriz de cada segmento es una tangente</source>
        <translation>F2 puntua F1-en fokalaren puntuekin lotzen da: segmentu bakoitzaren erdibitzailea ukitzaile bat da</translation>
    </message>
    <message>
        <source>Igual con F1 y los puntos de la focal de F2: las tangentes envuelven la elipse</source>
        <translation>Gauza bera F1 eta F2-ren fokalaren puntuekin: ukitzaileek elipsea inguratzen dute</translation>
    </message>
    <message>
        <source>Se rotulan los focos F1 y F2</source>
        <translation>F1 eta F2 fokuak etiketatzen dira</translation>
    </message>
    <message>
        <source>Se trazan los ejes de la hipérbola, que se cortan en su centro</source>
        <translation>Hiperbolaren ardatzak marrazten dira; haren zentroan ebakitzen dira</translation>
    </message>
    <message>
        <source>Se sitúan los focos F1 y F2 en el eje real, separados por la distancia focal 2c</source>
        <translation>F1 eta F2 fokuak ardatz errealean kokatzen dira, 2c distantzia fokalaz bereizita</translation>
    </message>
    <message>
        <source>Se traza la circunferencia focal de centro F1 y radio 2a</source>
        <translation>F1 zentroko eta 2a erradioko zirkunferentzia fokala marrazten da</translation>
    </message>
    <message>
        <source>Se traza la circunferencia focal de centro F2 y radio 2a</source>
        <translation>F2 zentroko eta 2a erradioko zirkunferentzia fokala marrazten da</translation>
    </message>
    <message>
        <source>Igual con F1 y los puntos de la focal de F2: las tangentes envuelven la hipérbola</source>
        <translation>Gauza bera F1 eta F2-ren fokalaren puntuekin: ukitzaileek hiperbola inguratzen dute</translation>
    </message>
    <message>
        <source>Se rotulan los vértices A y A´ y los focos F1 y F2</source>
        <translation>A eta A´ erpinak eta F1 eta F2 fokuak etiketatzen dira</translation>
    </message>
    <message>
        <source>Cada punto de las ramas es centro de una circunferencia por F2 tangente a la focal de F1</source>
        <translation>Adarretako puntu bakoitza F2-tik doan eta F1-en fokala ukitzen duen zirkunferentzia baten zentroa da</translation>
    </message>
    <message>
        <source>Se dibuja el triángulo; su vértice superior se arrastra con el ratón</source>
        <translation>Triangelua marrazten da; haren goiko erpina saguarekin arrasta daiteke</translation>
    </message>
    <message>
        <source>Se trazan las bisectrices de los ángulos: se cortan en el incentro I</source>
        <translation>Angeluen erdikariak marrazten dira: I inzentroan ebakitzen dira</translation>
    </message>
    <message>
        <source>Con centro en I se traza la circunferencia inscrita, tangente a los tres lados</source>
        <translation>I zentrotzat hartuta, zirkunferentzia inskribatua marrazten da, hiru aldeak ukitzen dituena</translation>
    </message>
    <message>
        <source>Se trazan las mediatrices de los lados: se cortan en el circuncentro C</source>
        <translation>Aldeen erdibitzaileak marrazten dira: C zirkunzentroan ebakitzen dira</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Figura: %1</source>
        <translation>Irudia: %1</translation>
    </message>
    <message>
        <source>Barra horizontal</source>
        <translation>Barra horizontala</translation>
    </message>
    <message>
        <source>Barra vertical</source>
        <translation>Barra bertikala</translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <translation>%1 eta %2</translation>
    </message>
    <message>
        <source>Acerca de Korvela</source>
        <translation>Korvelari buruz</translation>
    </message>
    <message>
        <source>Explicación</source>
        <translation>Azalpena</translation>
    </message>
    <message>
        <source>Lista de construcciones</source>
        <translation>Eraikuntzen zerrenda</translation>
    </message>
    <message>
        <source>Triángulo: incentro y circuncentro</source>
        <translation>Triangelua: inzentroa eta zirkunzentroa</translation>
    </message>
    <message>
        <source>Vértices: (%1, %2), (%3, %4), (%5, %6)</source>
        <translation>Erpinak: (%1, %2), (%3, %4), (%5, %6)</translation>
    </message>
    <message>
        <source>Incentro en (%1, %2), radio de la circunferencia inscrita %3 px</source>
        <translation>Inzentroa (%1, %2) puntuan, zirkunferentzia inskribatuaren erradioa %3 px</translation>
    </message>
    <message>
        <source>Circuncentro en (%1, %2), radio de la circunferencia circunscrita %3 px</source>
        <translation>Zirkunzentroa (%1, %2) puntuan, zirkunferentzia zirkunskribatuaren erradioa %3 px</translation>
    </message>
    <message>
        <source>Ejercicio resuelto</source>
        <translation>Ariketa ebatzia</translation>
    </message>
    <message>
        <source>Programas de Velmora</source>
        <translation>Velmoraren programak</translation>
    </message>
    <message>
        <source>&amp;Paso a paso</source>
        <translation>&amp;Urratsez urrats</translation>
    </message>
    <message>
        <source>P&amp;rimer paso</source>
        <translation>&amp;Lehen urratsa</translation>
    </message>
    <message>
        <source>Paso &amp;anterior</source>
        <translation>&amp;Aurreko urratsa</translation>
    </message>
    <message>
        <source>&amp;Reproducir</source>
        <translation>&amp;Erreproduzitu</translation>
    </message>
    <message>
        <source>Paso &amp;siguiente</source>
        <translation>&amp;Hurrengo urratsa</translation>
    </message>
    <message>
        <source>Ú&amp;ltimo paso</source>
        <translation>Az&amp;ken urratsa</translation>
    </message>
    <message>
        <source>Más r&amp;ápido</source>
        <translation>&amp;Bizkorrago</translation>
    </message>
    <message>
        <source>Más &amp;despacio</source>
        <translation>&amp;Motelago</translation>
    </message>
    <message>
        <source>Lis&amp;ta de pasos</source>
        <translation>Urrats-&amp;zerrenda</translation>
    </message>
    <message>
        <source>Resaltar el &amp;paso</source>
        <translation>&amp;Nabarmendu urratsa</translation>
    </message>
    <message>
        <source>&amp;Lección</source>
        <translation>&amp;Ikasgaia</translation>
    </message>
    <message>
        <source>Lista de &amp;construcciones</source>
        <translation>&amp;Eraikuntzen zerrenda</translation>
    </message>
    <message>
        <source>&amp;Datos de la construcción…</source>
        <translation>Eraikuntzaren &amp;datuak…</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>I&amp;kusi</translation>
    </message>
    <message>
        <source>&amp;Proyector (pantalla completa)</source>
        <translation>&amp;Proiektorea (pantaila osoa)</translation>
    </message>
    <message>
        <source>&amp;Colores de proyector</source>
        <translation>Proiektorearen &amp;koloreak</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Hizkuntza</translation>
    </message>
    <message>
        <source>Paso a paso</source>
        <translation>Urratsez urrats</translation>
    </message>
    <message>
        <source>Velocidad:</source>
        <translation>Abiadura:</translation>
    </message>
    <message>
        <source>&amp;Pausa</source>
        <translation>&amp;Pausatu</translation>
    </message>
    <message>
        <source>Paso a paso (F5): la construcción se muestra en sus pasos.</source>
        <translation>Urratsez urrats (F5): eraikuntza bere urratsetan erakusten da.</translation>
    </message>
    <message>
        <source>Elija una lección para verla paso a paso.</source>
        <translation>Aukeratu ikasgai bat urratsez urrats ikusteko.</translation>
    </message>
    <message>
        <source>Lista de pasos</source>
        <translation>Urrats-zerrenda</translation>
    </message>
    <message>
        <source>&amp;Copiar figura</source>
        <translation>&amp;Kopiatu irudia</translation>
    </message>
    <message>
        <source>&amp;Guardar figura…</source>
        <translation>&amp;Gorde irudia…</translation>
    </message>
    <message>
        <source>&amp;Fondo blanco</source>
        <translation>&amp;Atzealde zuria</translation>
    </message>
    <message>
        <source>&amp;Imprimir…</source>
        <translation>&amp;Inprimatu…</translation>
    </message>
    <message>
        <source>&amp;Figura</source>
        <translation>I&amp;rudia</translation>
    </message>
    <message>
        <source>&amp;Hoja de pasos…</source>
        <translation>&amp;Urrats-orria…</translation>
    </message>
    <message>
        <source>Ficha del &amp;alumno…</source>
        <translation>Ikaslearen &amp;fitxa…</translation>
    </message>
    <message>
        <source>Mover la barra que tiene el foco (también en la vista de proyector)</source>
        <translation>Mugitu fokua duen barra (proiektore-ikuspegian ere bai)</translation>
    </message>
    <message>
        <source>Mover la barra una décima de su recorrido</source>
        <translation>Mugitu barra bere ibilbidearen hamarren bat</translation>
    </message>
    <message>
        <source>Llevar la barra a un extremo</source>
        <translation>Eraman barra mutur batera</translation>
    </message>
    <message>
        <source>Salir de la vista de proyector; cerrar la lista de construcciones</source>
        <translation>Irten proiektore-ikuspegitik; itxi eraikuntzen zerrenda</translation>
    </message>
    <message>
        <source>Pasar de un control al siguiente o al anterior</source>
        <translation>Joan hurrengo edo aurreko kontrolera</translation>
    </message>
    <message>
        <source>Cambiar de hoja en «Ejercicio resuelto»</source>
        <translation>Aldatu orria «Ariketa ebatzia» atalean</translation>
    </message>
    <message>
        <source>Atajos de teclado</source>
        <translation>Laster-teklak</translation>
    </message>
    <message>
        <source>Tecla</source>
        <translation>Tekla</translation>
    </message>
    <message>
        <source>Acción</source>
        <translation>Ekintza</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Itxi</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Laguntza</translation>
    </message>
    <message>
        <source>&amp;Atajos de teclado</source>
        <translation>Laster-&amp;teklak</translation>
    </message>
    <message>
        <source>%1, resuelto a mano</source>
        <translation>%1, eskuz ebatzia</translation>
    </message>
    <message>
        <source>Logotipo de Velmora</source>
        <translation>Velmoraren logotipoa</translation>
    </message>
    <message>
        <source>Fondo de mármol</source>
        <translation>Marmolezko atzealdea</translation>
    </message>
    <message>
        <source>Sin paso a paso: nada</source>
        <translation>Urratsez urrats gabe: ezer ez</translation>
    </message>
    <message>
        <source>Arrastre el vértice para cambiar el triángulo</source>
        <translation>Arrastatu erpina triangelua aldatzeko</translation>
    </message>
    <message>
        <source>Exportar a&amp;nimación…</source>
        <translation>Esportatu a&amp;nimazioa…</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edizioa</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desegin</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Berregin</translation>
    </message>
    <message>
        <source>Datos de &amp;partida</source>
        <translation>&amp;Hasierako datuak</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Fitxategia</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;Berria</translation>
    </message>
    <message>
        <source>&amp;Abrir…</source>
        <translation>&amp;Ireki…</translation>
    </message>
    <message>
        <source>Abrir &amp;reciente</source>
        <translation>Ireki &amp;azkena</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Gorde</translation>
    </message>
    <message>
        <source>Guardar &amp;como…</source>
        <translation>Gorde &amp;honela…</translation>
    </message>
    <message>
        <source>Añadir la lección a la c&amp;lase</source>
        <translation>Gehitu ikasgaia &amp;klaseari</translation>
    </message>
    <message>
        <source>Ejercicio &amp;siguiente</source>
        <translation>&amp;Hurrengo ariketa</translation>
    </message>
    <message>
        <source>Ejercicio an&amp;terior</source>
        <translation>Aurre&amp;ko ariketa</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Irten</translation>
    </message>
    <message>
        <source>&amp;Panel de la clase</source>
        <translation>Klasearen &amp;panela</translation>
    </message>
    <message>
        <source>Clase</source>
        <translation>Klasea</translation>
    </message>
    <message>
        <source>Exportar página &amp;web…</source>
        <translation>Esportatu &amp;web orria…</translation>
    </message>
    <message>
        <source>Fichas para la c&amp;lase…</source>
        <translation>Ikasge&amp;larako fitxak…</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Puntua</translation>
    </message>
    <message>
        <source>Recta</source>
        <translation>Zuzena</translation>
    </message>
    <message>
        <source>Segmento</source>
        <translation>Zuzenkia</translation>
    </message>
    <message>
        <source>Circunferencia</source>
        <translation>Zirkunferentzia</translation>
    </message>
    <message>
        <source>Compás</source>
        <translation>Konpasa</translation>
    </message>
    <message>
        <source>Mediatriz</source>
        <translation>Erdibitzailea</translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation>Perpendikularra</translation>
    </message>
    <message>
        <source>Bisectriz</source>
        <translation>Erdikaria</translation>
    </message>
    <message>
        <source>Practica&amp;r</source>
        <translation>Pr&amp;aktikatu</translation>
    </message>
    <message>
        <source>Herramientas</source>
        <translation>Tresnak</translation>
    </message>
    <message>
        <source>&amp;Herramientas de práctica</source>
        <translation>Praktikako &amp;tresnak</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Egiaztatu</translation>
    </message>
    <message>
        <source>Ver solución</source>
        <translation>Ikusi soluzioa</translation>
    </message>
    <message>
        <source>Otra vez con datos nuevos</source>
        <translation>Berriro datu berriekin</translation>
    </message>
</context>
<context>
    <name>windows::TAboutComponent</name>
    <message>
        <source> La mayor parte de los ejercicios de korvela tienen diversas soluciones</source>
        <translation> Korvelaren ariketa gehienek hainbat soluzio dituzte,</translation>
    </message>
    <message>
        <source> dependiendo del enfoque utilizado:</source>
        <translation> erabilitako ikuspegiaren arabera:</translation>
    </message>
    <message>
        <source> En algunos casos se utiliza simplemente la intersección de lugares </source>
        <translation> Kasu batzuetan leku geometrikoen ebakidura besterik ez da </translation>
    </message>
    <message>
        <source> geométricos (distancia a una recta, arco con el valor del radio, etc)</source>
        <translation> erabiltzen (zuzen baterako distantzia, erradioaren balioko arkua, etab.)</translation>
    </message>
    <message>
        <source> En otros se aplica la dilatación positiva o negativa de los elementos que</source>
        <translation> Beste batzuetan, parte hartzen duten elementuen dilatazio positiboa edo</translation>
    </message>
    <message>
        <source> intervienen (incremento o decremento del radio de la circunferencia </source>
        <translation> negatiboa aplikatzen da (emandako zirkunferentziaren erradioa handitu </translation>
    </message>
    <message>
        <source> dada, desplazamiento de la recta un valor igual al radio de la solución,etc)</source>
        <translation> edo txikitu, zuzena soluzioaren erradioaren adina desplazatu, etab.)</translation>
    </message>
    <message>
        <source> La homotecia soluciona a veces el problema de la forma más rápida </source>
        <translation> Homotetiak batzuetan modurik azkarrenean ebazten du problema, </translation>
    </message>
    <message>
        <source> considerando que dos circunferencias son siempre homotéticas.</source>
        <translation> bi zirkunferentzia beti homotetikoak direla kontuan hartuta.</translation>
    </message>
    <message>
        <source> Por último, la polaridad, la potencia y la inversión ofrecen soluciones a </source>
        <translation> Azkenik, polaritateak, potentziak eta inbertsioak ariketa </translation>
    </message>
    <message>
        <source>los ejercicios más complejos de una forma a veces más simple.</source>
        <translation>konplexuenei soluzioak ematen dizkiete, batzuetan modu sinpleagoan.</translation>
    </message>
    <message>
        <source> Este programa tiene como objetivo un acercamiento a estos temas con</source>
        <translation> Programa honen helburua gai hauetara hurbiltzea da, elementu</translation>
    </message>
    <message>
        <source> la ventaja de poder manipular los distintos elementos de una forma</source>
        <translation> desberdinak bizkor manipulatu ahal izateko abantailarekin,</translation>
    </message>
    <message>
        <source> rápida y sin necesidad de construcciones geométricas previas.</source>
        <translation> aldez aurretiko eraikuntza geometrikorik behar izan gabe.</translation>
    </message>
    <message>
        <source> Ver los resultados del problema de forma inmediata al variar los parámetros</source>
        <translation> Ariketaren parametroak aldatzean problemaren emaitzak berehala</translation>
    </message>
    <message>
        <source> del ejercicio puede facilitar al alumno la comprensión de los ejercicios.</source>
        <translation> ikusteak ariketak ulertzen lagun diezaioke ikasleari.</translation>
    </message>
    <message>
        <source>Información y ayuda</source>
        <translation>Informazioa eta laguntza</translation>
    </message>
    <message>
        <source>Ejercicios de KORVELA</source>
        <translation>KORVELA ariketak</translation>
    </message>
    <message>
        <source>Este producto es Freeware</source>
        <translation>Produktu hau doakoa da</translation>
    </message>
    <message>
        <source>Visita mi página Web en</source>
        <translation>Bisitatu nire webgunea:</translation>
    </message>
    <message>
        <source>Load your web browser with my web site</source>
        <translation>Ireki nire webgunea nabigatzailean</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
</context>
<context>
    <name>windows::TForm2</name>
    <message>
        <source>Ejercicios de korvela</source>
        <translation>Korvela ariketak</translation>
    </message>
    <message>
        <source>Volver</source>
        <translation>Itzuli</translation>
    </message>
    <message>
        <source>Las tangentes a una circunferencia se construyen</source>
        <translation>Zirkunferentzia baten ukitzaileak eraikitzeko,</translation>
    </message>
    <message>
        <source>trazando perpendiculares al radio por su extremo.</source>
        <translation>erradioaren muturretik perpendikularrak marrazten dira.</translation>
    </message>
    <message>
        <source>El centro de una circunferencia tangente a otra</source>
        <translation>Beste bat ukitzen duen zirkunferentzia baten zentroa</translation>
    </message>
    <message>
        <source>está a una distancia igual a la suma de los radios</source>
        <translation>erradioen baturaren besteko distantziara dago</translation>
    </message>
    <message>
        <source>Incentro= punto que equidista de los lados (circunferencia inscrita)</source>
        <translation>Inzentroa= aldeekiko puntu ekidistantea (zirk. inskribatua)</translation>
    </message>
    <message>
        <source>Circuncentro= punto que equidista de los vértices(circ. circunscrita)</source>
        <translation>Zirkunzentroa= erpinekiko puntu ekidistantea (zirk. zirkunskribatua)</translation>
    </message>
</context>
</TS>
