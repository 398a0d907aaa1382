<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl" sourcelanguage="es">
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
</TS>
