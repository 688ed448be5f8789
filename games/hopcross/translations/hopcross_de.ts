<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
  <context>
    <name>hopcross</name>
    <message>
      <location filename="../hopcross.py" line="46" />
      <source>Jump pegs until only one is left, best of all in the centre hole.

A peg jumps over a peg next to it (up, down, left or right) into the empty hole just beyond, and the peg jumped over is taken off. The game ends when no jump is left.

Click a peg to pick it up; dark rings mark the holes it can jump into; click one to jump. A peg that can jump again stays in hand. Clicking empty wood or a hole without a ring puts the peg down. Keys: arrows move the cursor, Enter or Space acts, Esc puts the peg down.

Ctrl+Z takes a jump back. H shows a jump that still leads to a single peg, when the search finds one. A chain of jumps by one peg counts as one move; the best time and the fewest moves of a solved board are kept. {rule}</source>
      <translation>Springe mit den Stiften, bis nur noch einer übrig ist, am besten im mittleren Loch.

Ein Stift springt über einen benachbarten Stift (nach oben, unten, links oder rechts) in das leere Loch direkt dahinter, und der übersprungene Stift wird entfernt. Das Spiel endet, wenn kein Sprung mehr möglich ist.

Klicke einen Stift an, um ihn aufzunehmen; dunkle Ringe markieren die Löcher, in die er springen kann; klicke eines an, um zu springen. Ein Stift, der erneut springen kann, bleibt in der Hand. Ein Klick auf leeres Holz oder ein Loch ohne Ring legt den Stift ab. Tasten: Pfeiltasten bewegen den Cursor, Eingabe oder Leertaste handelt, Esc legt den Stift ab.

Strg+Z nimmt einen Sprung zurück. H zeigt einen Sprung, der noch zu einem einzelnen Stift führt, wenn die Suche einen findet. Eine Kette von Sprüngen eines Stifts zählt als ein Zug; die Bestzeit und die wenigsten Züge eines gelösten Bretts werden festgehalten. {rule}</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="157" />
      <source>off the board</source>
      <translation>außerhalb des Bretts</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="161" />
      <source>peg in hand, can jump</source>
      <translation>Stift in der Hand, kann springen</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="162" />
      <source>peg in hand</source>
      <translation>Stift in der Hand</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="163" />
      <source>peg, can jump</source>
      <translation>Stift, kann springen</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="164" />
      <source>peg</source>
      <translation>Stift</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="166" />
      <source>empty hole, the peg in hand can land here</source>
      <translation>leeres Loch, der Stift in der Hand kann hier landen</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="167" />
      <source>empty hole</source>
      <translation>leeres Loch</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="229" />
      <source>&amp;Undo jump</source>
      <translation>Sprung &amp;zurücknehmen</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="230" />
      <source>Re&amp;do jump</source>
      <translation>Sprung &amp;wiederholen</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="246" />
      <source>The cross</source>
      <translation>Das Kreuz</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="304" />
      <source>Hint called off.</source>
      <translation>Tipp abgebrochen.</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="322" />
      <source>That peg has no jump.</source>
      <translation>Dieser Stift kann nicht springen.</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="348" />
      <source>Still looking for a hint…  Esc calls it off.</source>
      <translation>Suche noch nach einem Tipp …  Esc bricht ab.</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="352" />
      <source>Looking for a hint…  Esc calls it off.</source>
      <translation>Suche einen Tipp …  Esc bricht ab.</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="356" />
      <source>No hint: one peg can no longer be reached. Ctrl+Z takes jumps back.</source>
      <translation>Kein Tipp: Ein einzelner Stift ist nicht mehr erreichbar. Strg+Z nimmt Sprünge zurück.</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="362" />
      <source>Hint: jump the peg at {start} to {end}.</source>
      <translation>Tipp: Springe mit dem Stift bei {start} nach {end}.</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="368" />
      <source>One peg, in the centre: perfect!</source>
      <translation>Ein Stift, in der Mitte: perfekt!</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="370" />
      <source>One peg left: solved!</source>
      <translation>Ein Stift übrig: gelöst!</translation>
    </message>
    <message numerus="yes">
      <location filename="../hopcross.py" line="371" />
      <source>No jumps left: %n peg(s) remain.</source>
      <translation>
        <numerusform>Keine Sprünge mehr: %n Stift bleibt übrig.</numerusform>
        <numerusform>Keine Sprünge mehr: %n Stifte bleiben übrig.</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="380" />
      <source>{moves}, {time}.</source>
      <translation>{moves}, {time}.</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="385" />
      <source>Ctrl+Z takes jumps back.</source>
      <translation>Strg+Z nimmt Sprünge zurück.</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="396" />
      <source>Pegs: {pegs}   Click a dark ring to jump there.</source>
      <translation>Stifte: {pegs}   Klicke einen dunklen Ring an, um dorthin zu springen.</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="399" />
      <source>Pegs: {pegs}   Pick up a peg that can jump.</source>
      <translation>Stifte: {pegs}   Nimm einen Stift auf, der springen kann.</translation>
    </message>
  </context>
</TS>
