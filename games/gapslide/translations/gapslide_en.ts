<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
  <context>
    <name>gapslide</name>
    <message>
      <location filename="../gapslide.py" line="20" />
      <source>&amp;Light (12 steps)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="21" />
      <source>&amp;Medium (40 steps)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="22" />
      <source>&amp;Full</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="37" />
      <source>That tile is not in line with the gap.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="38" />
      <source>That is the gap itself: click a tile in its row or column to push it in.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="40" />
      <source>Slide the numbered tiles back into order: 1, 2, 3 … from the top left, row by row, with the gap in the bottom right corner.

A tile next to the gap slides into it. Click a tile in line with the gap to push it and the tiles between along.

Keys: the arrow keys slide the tile beside the gap in that direction. Shift+arrows move a cursor; Enter or Space pushes the tile under it. Ctrl+Z takes a move back, H shows a hint: the next move of the shortest way to the end when it is found at once, else of a longer way that puts the top row or left column in place at a time, as the status line says.

Dark tiles with a bar under the number are already in their place.

Game &gt; Size and Game &gt; Shuffle set the level; the best time and the fewest moves of each level are kept. {rule}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="146" />
      <source>the gap is at {place}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="156" />
      <source>the gap</source>
      <translation type="unfinished" />
    </message>
    <message numerus="yes">
      <location filename="../gapslide.py" line="159" />
      <source>%n column(s) left</source>
      <translation>
        <numerusform>%n column left</numerusform>
        <numerusform>%n columns left</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <location filename="../gapslide.py" line="160" />
      <source>%n column(s) right</source>
      <translation>
        <numerusform>%n column right</numerusform>
        <numerusform>%n columns right</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <location filename="../gapslide.py" line="161" />
      <source>%n row(s) above</source>
      <translation>
        <numerusform>%n row above</numerusform>
        <numerusform>%n rows above</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <location filename="../gapslide.py" line="162" />
      <source>%n row(s) below</source>
      <translation>
        <numerusform>%n row below</numerusform>
        <numerusform>%n rows below</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../gapslide.py" line="164" />
      <source>{across} and {down} of its place</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="167" />
      <source>{offset} of its place</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="170" />
      <source>in its place</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="171" />
      <source>tile {tile}, {where}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="301" />
      <source>No tile on that side of the gap.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="381" />
      <source>Still looking for a hint…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="399" />
      <source>up</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="400" />
      <source>down</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="401" />
      <source>left</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="402" />
      <source>right</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="404" />
      <source>the fewest</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="405" />
      <source>one line at a time, not the fewest</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="406" />
      <source>Hint: slide {tile} {way} ({moves} to go, {route}).</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="414" />
      <source>Solved in {moves}, {time}.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gapslide.py" line="426" />
      <source>Moves: {moves}   In place: {home} of {tiles}   (arrows slide, H: hint)</source>
      <translation type="unfinished" />
    </message>
  </context>
</TS>
