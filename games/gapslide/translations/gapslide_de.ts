<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
  <context>
    <name>gapslide</name>
    <message>
      <location filename="../gapslide.py" line="20" />
      <source>&amp;Light (12 steps)</source>
      <translation>&amp;Leicht (12 Schritte)</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="21" />
      <source>&amp;Medium (40 steps)</source>
      <translation>&amp;Mittel (40 Schritte)</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="22" />
      <source>&amp;Full</source>
      <translation>&amp;Gründlich</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="37" />
      <source>That tile is not in line with the gap.</source>
      <translation>Dieses Plättchen steht nicht in einer Linie mit der Lücke.</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="38" />
      <source>That is the gap itself: click a tile in its row or column to push it in.</source>
      <translation>Das ist die Lücke selbst: Klicke ein Plättchen in ihrer Zeile oder Spalte an, um es hineinzuschieben.</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="40" />
      <source>Slide the numbered tiles back into order: 1, 2, 3 … from the top left, row by row, with the gap in the bottom right corner.

A tile next to the gap slides into it. Click a tile in line with the gap to push it and the tiles between along.

Keys: the arrow keys slide the tile beside the gap in that direction. Shift+arrows move a cursor; Enter or Space pushes the tile under it. Ctrl+Z takes a move back, H shows a hint: the next move of the shortest way to the end when it is found at once, else of a longer way that puts the top row or left column in place at a time, as the status line says.

Dark tiles with a bar under the number are already in their place.

Game &gt; Size and Game &gt; Shuffle set the level; the best time and the fewest moves of each level are kept. {rule}</source>
      <translation>Schiebe die nummerierten Plättchen wieder in die richtige Reihenfolge: 1, 2, 3 … von oben links, Zeile für Zeile, mit der Lücke in der Ecke unten rechts.

Ein Plättchen neben der Lücke rutscht in sie hinein. Klicke ein Plättchen in einer Linie mit der Lücke an, um es samt den Plättchen dazwischen zu verschieben.

Tasten: Die Pfeiltasten schieben das Plättchen neben der Lücke in diese Richtung. Umschalt+Pfeiltasten bewegen einen Cursor; Eingabe oder Leertaste schiebt das Plättchen darunter. Strg+Z nimmt einen Zug zurück, H zeigt einen Tipp: den nächsten Zug des kürzesten Wegs zum Ziel, wenn er sofort gefunden ist, sonst eines längeren Wegs, der jeweils die oberste Zeile oder linke Spalte ordnet, wie die Statuszeile sagt.

Dunkle Plättchen mit einem Strich unter der Zahl liegen schon an ihrem Platz.

Spiel &gt; Größe und Spiel &gt; Mischen legen die Stufe fest; die Bestzeit und die wenigsten Züge jeder Stufe werden festgehalten. {rule}</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="146" />
      <source>the gap is at {place}</source>
      <translation>die Lücke ist bei {place}</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="156" />
      <source>the gap</source>
      <translation>die Lücke</translation>
    </message>
    <message numerus="yes">
      <location filename="../gapslide.py" line="159" />
      <source>%n column(s) left</source>
      <translation>
        <numerusform>%n Spalte links</numerusform>
        <numerusform>%n Spalten links</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <location filename="../gapslide.py" line="160" />
      <source>%n column(s) right</source>
      <translation>
        <numerusform>%n Spalte rechts</numerusform>
        <numerusform>%n Spalten rechts</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <location filename="../gapslide.py" line="161" />
      <source>%n row(s) above</source>
      <translation>
        <numerusform>%n Zeile darüber</numerusform>
        <numerusform>%n Zeilen darüber</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <location filename="../gapslide.py" line="162" />
      <source>%n row(s) below</source>
      <translation>
        <numerusform>%n Zeile darunter</numerusform>
        <numerusform>%n Zeilen darunter</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="164" />
      <source>{across} and {down} of its place</source>
      <translation>{across} und {down} seines Platzes</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="167" />
      <source>{offset} of its place</source>
      <translation>{offset} seines Platzes</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="170" />
      <source>in its place</source>
      <translation>an seinem Platz</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="171" />
      <source>tile {tile}, {where}</source>
      <translation>Plättchen {tile}, {where}</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="301" />
      <source>No tile on that side of the gap.</source>
      <translation>Auf dieser Seite der Lücke ist kein Plättchen.</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="381" />
      <source>Still looking for a hint…</source>
      <translation>Suche noch nach einem Tipp …</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="399" />
      <source>up</source>
      <translation>nach oben</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="400" />
      <source>down</source>
      <translation>nach unten</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="401" />
      <source>left</source>
      <translation>nach links</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="402" />
      <source>right</source>
      <translation>nach rechts</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="404" />
      <source>the fewest</source>
      <translation>der kürzeste Weg</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="405" />
      <source>one line at a time, not the fewest</source>
      <translation>Reihe für Reihe, nicht der kürzeste Weg</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="406" />
      <source>Hint: slide {tile} {way} ({moves} to go, {route}).</source>
      <translation>Tipp: Schiebe {tile} {way} (noch {moves}, {route}).</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="414" />
      <source>Solved in {moves}, {time}.</source>
      <translation>Gelöst in {moves}, {time}.</translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="426" />
      <source>Moves: {moves}   In place: {home} of {tiles}   (arrows slide, H: hint)</source>
      <translation>Züge: {moves}   Am Platz: {home} von {tiles}   (Pfeile schieben, H: Tipp)</translation>
    </message>
  </context>
</TS>
