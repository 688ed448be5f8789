<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
  <context>
    <name>quietfield</name>
    <message>
      <location filename="../field.py" line="45" />
      <source>A field has 2 to {rows} rows and 2 to {cols} columns.</source>
      <translation>Ein Feld hat 2 bis {rows} Zeilen und 2 bis {cols} Spalten.</translation>
    </message>
    <message>
      <location filename="../field.py" line="48" />
      <source>A field of {rows} rows and {cols} columns holds 1 to {most} mines.</source>
      <translation>Ein Feld mit {rows} Zeilen und {cols} Spalten fasst 1 bis {most} Minen.</translation>
    </message>
    <message numerus="yes">
      <location filename="../fieldview.py" line="178" />
      <source>%n mine(s) around</source>
      <translation>
        <numerusform>%n Mine ringsum</numerusform>
        <numerusform>%n Minen ringsum</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../fieldview.py" line="179" />
      <source>no mines around</source>
      <translation>keine Minen ringsum</translation>
    </message>
    <message>
      <location filename="../fieldview.py" line="182" />
      <source>mine, flagged</source>
      <translation>Mine, markiert</translation>
    </message>
    <message>
      <location filename="../fieldview.py" line="183" />
      <source>mine</source>
      <translation>Mine</translation>
    </message>
    <message>
      <location filename="../fieldview.py" line="185" />
      <source>flagged</source>
      <translation>markiert</translation>
    </message>
    <message>
      <location filename="../fieldview.py" line="187" />
      <source>question mark</source>
      <translation>Fragezeichen</translation>
    </message>
    <message>
      <location filename="../fieldview.py" line="188" />
      <source>closed</source>
      <translation>verdeckt</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="19" />
      <source>&amp;Small field</source>
      <translation>&amp;Kleines Feld</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="20" />
      <source>&amp;Medium field</source>
      <translation>&amp;Mittleres Feld</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="21" />
      <source>&amp;Large field</source>
      <translation>&amp;Großes Feld</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="25" />
      <source>&amp;Without guessing</source>
      <translation>&amp;Ohne Raten</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="26" />
      <source>&amp;Classic (may need a guess)</source>
      <translation>&amp;Klassisch (Raten kann nötig sein)</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="27" />
      <source>No field without guessing turned up for this size; this one may need a guess.</source>
      <translation>Für diese Größe fand sich kein Feld ohne Raten; bei diesem muss vielleicht geraten werden.</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="33" />
      <source>Open every cell that hides no mine.

An opened cell shows how many of its eight neighbours hide a mine; a cell with none opens its neighbours by itself. The first cell you open is always safe.

Mouse: a left click opens a cell; a right click puts a flag on a cell you believe hides a mine, a second one turns the flag into a question mark for a cell you are unsure of, and a third clears it. A question mark does not stop the cell from opening. Opening a number whose mines are all flagged opens the rest of its neighbours.

Keys: the arrow keys move the frame from cell to cell; Enter or Space opens the cell in it, F marks it as a right click does. Ctrl+Z takes the last opening or flag back, Ctrl+N starts a new game.

Every field can be cleared by reasoning alone, from the first cell you open, without a guess; Game &gt; Field kind &gt; Classic lays the mines at random instead, as in the original game, where a guess is sometimes needed.

Game &gt; Field size (Ctrl+1, Ctrl+2, Ctrl+3, or Custom… for rows, columns and mines of your own) sets the size of the field; Game &gt; Records… shows the games played and won, and the best time and the fewest openings of each size. {rule}</source>
      <translation>Decke jede Zelle auf, unter der keine Mine liegt.

Eine aufgedeckte Zelle zeigt, unter wie vielen ihrer acht Nachbarn eine Mine liegt; eine Zelle ohne solche Nachbarn deckt ihre Nachbarn von selbst auf. Die erste Zelle, die du aufdeckst, ist immer sicher.

Maus: Ein Linksklick deckt eine Zelle auf; ein Rechtsklick setzt eine Flagge auf eine Zelle, unter der du eine Mine vermutest, ein zweiter macht aus der Flagge ein Fragezeichen für eine Zelle, bei der du unsicher bist, und ein dritter entfernt es. Ein Fragezeichen hindert die Zelle nicht am Aufdecken. Eine Zahl aufzudecken, deren Minen alle markiert sind, deckt ihre übrigen Nachbarn auf.

Tasten: Die Pfeiltasten bewegen den Rahmen von Zelle zu Zelle; Eingabe oder Leertaste deckt die Zelle darin auf, F markiert sie wie ein Rechtsklick. Strg+Z nimmt das letzte Aufdecken oder die letzte Flagge zurück, Strg+N beginnt ein neues Spiel.

Jedes Feld lässt sich allein durch Nachdenken lösen, von der ersten aufgedeckten Zelle an, ohne zu raten; Spiel &gt; Feldart &gt; Klassisch legt die Minen stattdessen zufällig, wie im ursprünglichen Spiel, bei dem manchmal geraten werden muss.

Spiel &gt; Feldgröße (Strg+1, Strg+2, Strg+3 oder Eigenes … für eigene Zeilen, Spalten und Minen) legt die Größe des Felds fest; Spiel &gt; Rekorde … zeigt die gespielten und gewonnenen Partien sowie die Bestzeit und die wenigsten Züge jeder Größe. {rule}</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="86" />
      <source>&amp;Undo</source>
      <translation>&amp;Zurücknehmen</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="91" />
      <source>&amp;Field size</source>
      <translation>Feld&amp;größe</translation>
    </message>
    <message numerus="yes">
      <location filename="../quietfield.py" line="92" />
      <source>{field} ({size}, %n mine(s))</source>
      <translation>
        <numerusform>{field} ({size}, %n Mine)</numerusform>
        <numerusform>{field} ({size}, %n Minen)</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="96" />
      <source>&amp;Custom…</source>
      <translation>&amp;Eigenes …</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="101" />
      <source>Field &amp;kind</source>
      <translation>Feld&amp;art</translation>
    </message>
    <message numerus="yes">
      <location filename="../quietfield.py" line="125" />
      <source>{size}, %n mine(s)</source>
      <translation>
        <numerusform>{size}, %n Mine</numerusform>
        <numerusform>{size}, %n Minen</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="251" />
      <source>Cleared in {time}, {openings}.</source>
      <translation>Geräumt in {time}, {openings}.</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="254" />
      <source>Ctrl+N: new game.</source>
      <translation>Strg+N: neues Spiel.</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="257" />
      <source>Boom: you opened a mine. Ctrl+Z takes it back, Ctrl+N starts a new game.</source>
      <translation>Bumm: Du hast eine Mine aufgedeckt. Strg+Z nimmt das zurück, Strg+N beginnt ein neues Spiel.</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="267" />
      <source>Mines left: {mines}   F: flag</source>
      <translation>Übrige Minen: {mines}   F: Flagge</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="297" />
      <source>Custom field</source>
      <translation>Eigenes Feld</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="306" />
      <source>&amp;Rows:</source>
      <translation>&amp;Zeilen:</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="308" />
      <source>&amp;Columns:</source>
      <translation>&amp;Spalten:</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="310" />
      <source>&amp;Mines:</source>
      <translation>&amp;Minen:</translation>
    </message>
  </context>
</TS>
