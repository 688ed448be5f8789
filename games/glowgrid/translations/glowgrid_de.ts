<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
  <context>
    <name>glowgrid</name>
    <message>
      <location filename="../glowgrid/app.py" line="18" />
      <source>&amp;Few presses (3)</source>
      <translation>&amp;Wenige Züge (3)</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="19" />
      <source>&amp;Some presses (6)</source>
      <translation>&amp;Einige Züge (6)</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="20" />
      <source>&amp;Many presses</source>
      <translation>&amp;Viele Züge</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="32" />
      <source>Switch every lamp off.

Pressing a lamp flips it and the lamps directly above, below, left and right of it: lit ones go dark, dark ones light up.

Click a lamp, or move the cursor with the arrow keys and press Enter or Space. Ctrl+Z takes a press back; H marks a lamp that belongs to a shortest way out.

Game &gt; Size and Game &gt; Shuffle set the level; the best time and the fewest presses of each level are kept. {rule}</source>
      <translation>Schalte alle Lampen aus.

Ein Druck auf eine Lampe schaltet sie um und mit ihr die Lampen direkt darüber, darunter, links und rechts daneben: Leuchtende werden dunkel, dunkle leuchten auf.

Klicke eine Lampe an oder bewege den Cursor mit den Pfeiltasten und drücke Eingabe oder Leertaste. Strg+Z nimmt einen Zug zurück; H markiert eine Lampe, die zu einem kürzesten Lösungsweg gehört.

Spiel &gt; Größe und Spiel &gt; Mischen legen die Stufe fest; die Bestzeit und die wenigsten Züge jeder Stufe werden festgehalten. {rule}</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="117" />
      <source>lit</source>
      <translation>leuchtet</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="118" />
      <source>dark</source>
      <translation>dunkel</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="182" />
      <source>&amp;New board</source>
      <translation>&amp;Neues Gitter</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="183" />
      <source>&amp;Undo press</source>
      <translation>Zug &amp;zurücknehmen</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="283" />
      <source>Press the marked lamp, {place}: {presses} to go.</source>
      <translation>Drücke die markierte Lampe, {place}: noch {presses}.</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="286" />
      <source>No hint: this board cannot be cleared.</source>
      <translation>Kein Tipp: Dieses Gitter lässt sich nicht lösen.</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="292" />
      <source>All dark in {presses}, {time}.</source>
      <translation>Alles dunkel in {presses}, {time}.</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="295" />
      <source>Ctrl+N for a new board.</source>
      <translation>Strg+N für ein neues Gitter.</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="302" />
      <source>Lit: {lit}   Presses: {presses}   (H: hint)</source>
      <translation>An: {lit}   Züge: {presses}   (H: Tipp)</translation>
    </message>
  </context>
</TS>
