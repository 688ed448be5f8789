<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
  <context>
    <name>gapslide</name>
    <message>
      <location filename="../gapslide.py" line="20" />
      <source>&amp;Light (12 steps)</source>
      <translation>&amp;Légère (12 étapes)</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="21" />
      <source>&amp;Medium (40 steps)</source>
      <translation>&amp;Moyenne (40 étapes)</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="22" />
      <source>&amp;Full</source>
      <translation>&amp;Complète</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="37" />
      <source>That tile is not in line with the gap.</source>
      <translation>Cette tuile n’est pas alignée avec le trou.</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="38" />
      <source>That is the gap itself: click a tile in its row or column to push it in.</source>
      <translation>C’est le trou lui-même : cliquez sur une tuile de sa ligne ou de sa colonne pour l’y pousser.</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="40" />
      <source>Slide the numbered tiles back into order: 1, 2, 3 … from the top left, row by row, with the gap in the bottom right corner.

A tile next to the gap slides into it. Click a tile in line with the gap to push it and the tiles between along.

Keys: the arrow keys slide the tile beside the gap in that direction. Shift+arrows move a cursor; Enter or Space pushes the tile under it. Ctrl+Z takes a move back, H shows a hint: the next move of the shortest way to the end when it is found at once, else of a longer way that puts the top row or left column in place at a time, as the status line says.

Dark tiles with a bar under the number are already in their place.

Game &gt; Size and Game &gt; Shuffle set the level; the best time and the fewest moves of each level are kept. {rule}</source>
      <translation>Remettez les tuiles numérotées dans l’ordre : 1, 2, 3 … depuis le coin supérieur gauche, ligne par ligne, avec le trou dans le coin inférieur droit.

Une tuile voisine du trou glisse dedans. Cliquez sur une tuile alignée avec le trou pour la pousser avec les tuiles intermédiaires.

Clavier : les flèches font glisser la tuile voisine du trou dans ce sens. Maj+flèches déplacent un curseur ; Entrée ou Espace pousse la tuile qui est dessous. Ctrl+Z annule un coup, H affiche un indice : le prochain coup du chemin le plus court vers la fin s’il est trouvé tout de suite, sinon d’un chemin plus long qui range la ligne du haut ou la colonne de gauche une à la fois, comme l’indique la ligne d’état.

Les tuiles foncées avec un trait sous le numéro sont déjà à leur place.

Jeu &gt; Taille et Jeu &gt; Mélange règlent le niveau ; le meilleur temps et le moins de coups de chaque niveau sont conservés. {rule}</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="146" />
      <source>the gap is at {place}</source>
      <translation>le trou est en {place}</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="156" />
      <source>the gap</source>
      <translation>le trou</translation>
    </message>
    <message numerus="yes">
      <location filename="../gapslide.py" line="159" />
      <source>%n column(s) left</source>
      <translation>
        <numerusform>%n colonne à gauche</numerusform>
        <numerusform>%n colonnes à gauche</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <location filename="../gapslide.py" line="160" />
      <source>%n column(s) right</source>
      <translation>
        <numerusform>%n colonne à droite</numerusform>
        <numerusform>%n colonnes à droite</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <location filename="../gapslide.py" line="161" />
      <source>%n row(s) above</source>
      <translation>
        <numerusform>%n ligne au-dessus</numerusform>
        <numerusform>%n lignes au-dessus</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <location filename="../gapslide.py" line="162" />
      <source>%n row(s) below</source>
      <translation>
        <numerusform>%n ligne au-dessous</numerusform>
        <numerusform>%n lignes au-dessous</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="164" />
      <source>{across} and {down} of its place</source>
      <translation>{across} et {down} de sa place</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="167" />
      <source>{offset} of its place</source>
      <translation>{offset} de sa place</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="170" />
      <source>in its place</source>
      <translation>à sa place</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="171" />
      <source>tile {tile}, {where}</source>
      <translation>tuile {tile}, {where}</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="301" />
      <source>No tile on that side of the gap.</source>
      <translation>Aucune tuile de ce côté du trou.</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="381" />
      <source>Still looking for a hint…</source>
      <translation>Recherche d’un indice en cours…</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="399" />
      <source>up</source>
      <translation>vers le haut</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="400" />
      <source>down</source>
      <translation>vers le bas</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="401" />
      <source>left</source>
      <translation>vers la gauche</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="402" />
      <source>right</source>
      <translation>vers la droite</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="404" />
      <source>the fewest</source>
      <translation>le plus court</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="405" />
      <source>one line at a time, not the fewest</source>
      <translation>une ligne à la fois, pas le plus court</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="406" />
      <source>Hint: slide {tile} {way} ({moves} to go, {route}).</source>
      <translation>Indice : faites glisser {tile} {way} (encore {moves}, {route}).</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="414" />
      <source>Solved in {moves}, {time}.</source>
      <translation>Résolu en {moves}, {time}.</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="426" />
      <source>Moves: {moves}   In place: {home} of {tiles}   (arrows slide, H: hint)</source>
      <translation>Coups : {moves}   En place : {home} sur {tiles}   (flèches : glisser, H : indice)</translation>
    </message>
  </context>
</TS>
