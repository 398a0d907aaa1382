<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl" sourcelanguage="es">
<context>
    <name>app::StepList</name>
    <message>
        <source>Paso %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de pasos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>constructions</name>
    <message>
        <source> Diámetro mayor: %1 - Distancia focal: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> --&gt;NO HAY SOLUCIÓN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Elipse (focos y diámetro M. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Elipse (por tangentes) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   C. tang. a una recta por P </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> radio de la circ.: %1 - Distancia punto recta: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   C. tang. a O y R por T </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C.I.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> radio circ: %1 - Coordenadas punto: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   C. de radio R tang. a O y R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> radio de la dada: %1 - Radio de la solución: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Tangentes exteriores </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radio de la circ.: %1 - Distancia punto/centro: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Hipérbola (focos y diámetro)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Hipérbola (por tangentes) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   envolvente </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radio del circulo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Distancia foco-directriz: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Parábola (foco y directriz) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Parábola (por tangentes) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directriz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Propiedades  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> radio circ1: %1 -  radio circ2: : %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>data</name>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la distancia focal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>los radios de las circunferencias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la tangente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el radio de la circunferencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la posición de P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C.I.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la posición de T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el radio de la circunferencia dada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Os1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el radio de la solución</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la distancia del foco a la directriz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el diámetro mayor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vértice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio circ1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio circ2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio del circulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio de la circ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distancia punto recta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio circ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordenadas punto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio de la dada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio de la solución</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distancia punto/centro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distancia foco-directriz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diámetro mayor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distancia focal</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lesson::LessonSession</name>
    <message>
        <source>   Incentro y Circuncentro  </source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-paso-%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> PROGRAMAS DE VELMORA </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Ejercicios de Korvela / cónicas </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lesson::Playback</name>
    <message>
        <source>Se parte del área de dibujo despejada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paso %1 de %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lessons</name>
    <message>
        <source>propiedades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   teoremas </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>envolvente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   envolvente </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ejerc.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   C. tang. a una recta por P </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ejerc.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   C. tang. a O y R por T </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ejerc.3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   C. de radio R tang. a O y R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tang.Exteriores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Tangentes exteriores </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parábola foco-dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Parábola (foco y directriz) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elipse 2a.2c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Elipse (focos y diámetro M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parábola - tang.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Parábola (por tangentes) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elipse por tang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Elipse (por tangentes) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hipérbola - tang.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Hipérbola (por tangentes) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hipérbola focos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Hipérbola (focos y diámetro)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triángulo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>steps</name>
    <message>
        <source>Se traza la circunferencia de centro O1 y su radio O1T1, que termina en el punto T1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se traza la circunferencia de centro O2, tangente en T1: O1, T1 y O2 están alineados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se repasa la primera circunferencia y se traza su tangente en T2, igual al arco T1T2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se une T2 con O1: el radio que termina en T2 es perpendicular a la tangente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se traza la circunferencia dada, de centro O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se divide en 16 partes; en cada punto, una tangente de 1/16, 2/16… de la circunferencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se unen los extremos de las tangentes: la curva que forman es la envolvente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se repasa la circunferencia y se acota su radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se dan el punto P y la recta a la que ha de ser tangente la circunferencia de radio R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con centro en P se traza un arco de radio R: el centro de la solución está en él</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se traza la paralela a la recta a una distancia igual a R: el centro también está en ella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El arco corta la paralela en los centros O; la perpendicular a la recta da cada tangencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con centro en cada O y radio R se trazan las dos soluciones, que pasan por P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se rotulan P y los centros O, y se resaltan los radios que van de cada O a P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se da la circunferencia de centro O y C.I., extremo del diámetro perpendicular a la recta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se dan la recta y, sobre ella, el punto de tangencia T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se une C.I. con T hasta cortar la circunferencia en T´; la recta OT´ da el centro Os2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se repite desde el otro extremo del diámetro: T2´ da la segunda solución, de centro Os1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se rotulan O, T y Os1 y se resalta la recta de C.I. por T y T´: T y T´ son inversos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se dan la circunferencia de centro O y la recta a las que ha de ser tangente la solución</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con centro en O se traza un arco de radio igual a la suma de los radios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se traza la paralela a la recta a una distancia igual a R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El arco corta la paralela en los centros; la perpendicular a la recta da cada tangencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se trazan las soluciones de radio R; la recta de cada centro a O pasa por la tangencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se rotulan el centro O de la dada y los centros Os1 y Os2 de las soluciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se da la circunferencia de centro O a la que se trazan las tangentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se da el punto P, exterior a ella, y se une con el centro O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sobre OP se traza el arco capaz de 90°: la circunferencia de diámetro OP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El arco capaz corta la circunferencia en T1: se trazan el radio OT1 y la tangente PT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Igual en el otro corte, T2: el radio OT2 es perpendicular a la tangente PT2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se dan la directriz y el foco, sobre el eje perpendicular a ella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El vértice se marca en el punto medio entre el foco y la directriz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cada punto equidista del foco y de la directriz: centro de una circunferencia por el foco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las circunferencias de los últimos puntos pasan por el foco y tocan la directriz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se rotulan el foco y la directriz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se trazan los ejes de la elipse, que se cortan en su centro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se sitúan los focos F1 y F2 en el eje mayor, separados por la distancia focal 2c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se trazan las circunferencias focales de centros F1 y F2 y radio 2a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cada punto de la elipse es centro de una circunferencia por F1 tangente a la focal de F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El último punto es A: su circunferencia pasa por F1 y es tangente a la focal de F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se resaltan los focos y se rotulan el punto A y los focos F1 y F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se une el foco con puntos de la directriz: la mediatriz de cada segmento es una tangente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se une F2 con puntos de la focal de F1: la mediatriz de cada segmento es una tangente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Igual con F1 y los puntos de la focal de F2: las tangentes envuelven la elipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se rotulan los focos F1 y F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se trazan los ejes de la hipérbola, que se cortan en su centro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se sitúan los focos F1 y F2 en el eje real, separados por la distancia focal 2c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se traza la circunferencia focal de centro F1 y radio 2a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se traza la circunferencia focal de centro F2 y radio 2a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Igual con F1 y los puntos de la focal de F2: las tangentes envuelven la hipérbola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se rotulan los vértices A y A´ y los focos F1 y F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cada punto de las ramas es centro de una circunferencia por F2 tangente a la focal de F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se dibuja el triángulo; su vértice superior se arrastra con el ratón</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se trazan las bisectrices de los ángulos: se cortan en el incentro I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con centro en I se traza la circunferencia inscrita, tangente a los tres lados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se trazan las mediatrices de los lados: se cortan en el circuncentro C</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>Ejercicio resuelto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programas de Velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paso a paso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rimer paso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paso &amp;anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reproducir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paso &amp;siguiente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ú&amp;ltimo paso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Más r&amp;ápido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Más &amp;despacio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lis&amp;ta de pasos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resaltar el &amp;paso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de &amp;construcciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datos de la construcción…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Proyector (pantalla completa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colores de proyector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paso a paso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidad:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pausa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paso a paso (F5): la construcción se muestra en sus pasos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elija una lección para verla paso a paso.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de pasos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
