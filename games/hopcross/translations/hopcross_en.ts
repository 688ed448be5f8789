<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
  <context>
    <name>hopcross</name>
    <message>
      <location filename="../hopcross.py" line="46" />
      <source>Jump pegs until only one is left, best of all in the centre hole.

A peg jumps over a peg next to it (up, down, left or right) into the empty hole just beyond, and the peg jumped over is taken off. The game ends when no jump is left.

Click a peg to pick it up; dark rings mark the holes it can jump into; click one to jump. A peg that can jump again stays in hand. Clicking empty wood or a hole without a ring puts the peg down. Keys: arrows move the cursor, Enter or Space acts, Esc puts the peg down.

Ctrl+Z takes a jump back. H shows a jump that still leads to a single peg, when the search finds one. A chain of jumps by one peg counts as one move; the best time and the fewest moves of a solved board are kept. {rule}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="157" />
      <source>off the board</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="161" />
      <source>peg in hand, can jump</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="162" />
      <source>peg in hand</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="163" />
      <source>peg, can jump</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="164" />
      <source>peg</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="166" />
      <source>empty hole, the peg in hand can land here</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="167" />
      <source>empty hole</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="229" />
      <source>&amp;Undo jump</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="230" />
      <source>Re&amp;do jump</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="246" />
      <source>The cross</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="304" />
      <source>Hint called off.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="322" />
      <source>That peg has no jump.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="348" />
      <source>Still looking for a hint…  Esc calls it off.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="352" />
      <source>Looking for a hint…  Esc calls it off.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="356" />
      <source>No hint: one peg can no longer be reached. Ctrl+Z takes jumps back.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="362" />
      <source>Hint: jump the peg at {start} to {end}.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="368" />
      <source>One peg, in the centre: perfect!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="370" />
      <source>One peg left: solved!</source>
      <translation type="unfinished" />
    </message>
    <message numerus="yes">
      <location filename="../hopcross.py" line="371" />
      <source>No jumps left: %n peg(s) remain.</source>
      <translation>
        <numerusform>No jumps left: %n peg remains.</numerusform>
        <numerusform>No jumps left: %n pegs remain.</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="380" />
      <source>{moves}, {time}.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="385" />
      <source>Ctrl+Z takes jumps back.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="396" />
      <source>Pegs: {pegs}   Click a dark ring to jump there.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../hopcross.py" line="399" />
      <source>Pegs: {pegs}   Pick up a peg that can jump.</source>
      <translation type="unfinished" />
    </message>
  </context>
</TS>
