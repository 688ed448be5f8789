<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
  <context>
    <name>dropline</name>
    <message>
      <location filename="../dropline.py" line="28" />
      <source>red</source>
      <translation>rot</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="28" />
      <source>yellow</source>
      <translation>gelb</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="30" />
      <source>&lt;p&gt;Drop Line is played on an upright frame of 7 columns and 6 rows.
You have the red discs, the computer the yellow ones.  You take turns at
dropping a disc into a column; it falls to the lowest free cell.&lt;/p&gt;
&lt;p&gt;The first to line up four discs in a row (across, up and down, or
diagonally) wins.  If the frame fills up first, the game is a draw.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Mouse:&lt;/b&gt; click a column.&lt;br&gt;
&lt;b&gt;Keys:&lt;/b&gt; ← and → choose a column, Enter, Space or ↓ drops the disc.&lt;br&gt;
&lt;b&gt;Ctrl+Z&lt;/b&gt; takes back your last move and the computer's reply.&lt;br&gt;
&lt;b&gt;Ctrl+N&lt;/b&gt; starts a new game; you and the computer take turns at opening.&lt;br&gt;
&lt;b&gt;Game ▸ Level&lt;/b&gt; sets how strong the computer plays.  A dot marks the
computer's last disc.&lt;br&gt;
&lt;b&gt;H&lt;/b&gt; shows a hint: a ring where the computer at its strongest would drop your disc.&lt;/p&gt;
&lt;p&gt;Game ▸ Records… shows the games played and won on each level; a game counts as played from your first move. {rule}&lt;/p&gt;</source>
      <translation>&lt;p&gt;Drop Line wird auf einem aufrecht stehenden Rahmen mit 7 Spalten und 6 Reihen gespielt.
Du hast die roten Scheiben, der Computer die gelben. Abwechselnd werft ihr
eine Scheibe in eine Spalte; sie fällt bis in das unterste freie Feld.&lt;/p&gt;
&lt;p&gt;Wer zuerst vier Scheiben in eine Reihe bringt (waagerecht, senkrecht oder
diagonal), gewinnt. Ist der Rahmen vorher voll, endet das Spiel unentschieden.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Maus:&lt;/b&gt; eine Spalte anklicken.&lt;br&gt;
&lt;b&gt;Tasten:&lt;/b&gt; ← und → wählen eine Spalte, Eingabe, Leertaste oder ↓ wirft die Scheibe ein.&lt;br&gt;
&lt;b&gt;Strg+Z&lt;/b&gt; nimmt deinen letzten Zug und die Antwort des Computers zurück.&lt;br&gt;
&lt;b&gt;Strg+N&lt;/b&gt; beginnt ein neues Spiel; du und der Computer eröffnet abwechselnd.&lt;br&gt;
&lt;b&gt;Spiel ▸ Stufe&lt;/b&gt; legt fest, wie stark der Computer spielt. Ein Punkt markiert die
letzte Scheibe des Computers.&lt;br&gt;
&lt;b&gt;H&lt;/b&gt; zeigt einen Tipp: einen Ring dort, wo der Computer in seiner stärksten Stufe deine Scheibe einwerfen würde.&lt;/p&gt;
&lt;p&gt;Spiel ▸ Rekorde … zeigt die gespielten und gewonnenen Partien jeder Stufe; eine Partie zählt ab deinem ersten Zug als gespielt. {rule}&lt;/p&gt;</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="201" />
      <source>column {column}: empty</source>
      <translation>Spalte {column}: leer</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="202" />
      <source>full</source>
      <translation>voll</translation>
    </message>
    <message numerus="yes">
      <location filename="../dropline.py" line="203" />
      <source>room for %n more</source>
      <translation>
        <numerusform>Platz für %n weitere</numerusform>
        <numerusform>Platz für %n weitere</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../dropline.py" line="204" />
      <source>column {column}: {discs}, from the bottom {colours}; {room}</source>
      <translation>Spalte {column}: {discs}, von unten {colours}; {room}</translation>
    </message>
    <message numerus="yes">
      <location filename="../dropline.py" line="205" />
      <source>%n disc(s)</source>
      <translation>
        <numerusform>%n Scheibe</numerusform>
        <numerusform>%n Scheiben</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../dropline.py" line="215" />
      <source>empty</source>
      <translation>leer</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="216" />
      <source>red disc</source>
      <translation>rote Scheibe</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="217" />
      <source>yellow disc</source>
      <translation>gelbe Scheibe</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="249" />
      <source>Move taken back. Your turn.</source>
      <translation>Zug zurückgenommen. Du bist dran.</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="277" />
      <source>That column is full.</source>
      <translation>Diese Spalte ist voll.</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="282" />
      <source>it chose column {column}, which is not open</source>
      <translation>er wählte Spalte {column}, die nicht frei ist</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="285" />
      <source>column {column}</source>
      <translation>Spalte {column}</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="301" />
      <source>The computer's last disc is in column {column}.</source>
      <translation>Die letzte Scheibe des Computers liegt in Spalte {column}.</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="330" />
      <source>; fewest moves {count}</source>
      <translation>; wenigste Züge {count}</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="340" />
      <source>You win!</source>
      <translation>Du gewinnst!</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="342" />
      <source>The computer wins.</source>
      <translation>Der Computer gewinnt.</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="343" />
      <source>A draw: the frame is full.</source>
      <translation>Unentschieden: Der Rahmen ist voll.</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="351" />
      <source>You lined up four in {moves}. {no_record}</source>
      <translation>Du hast vier in einer Reihe in {moves}. {no_record}</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="353" />
      <source>You lined up four in {moves}: a new best on {level}!</source>
      <translation>Du hast vier in einer Reihe in {moves}: ein neuer Rekord auf {level}!</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="355" />
      <source>You lined up four in {moves} and win on {level}.</source>
      <translation>Du hast vier in einer Reihe in {moves} und gewinnst auf {level}.</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="359" />
      <source>The computer lined up four. Ctrl+Z takes back your move, Ctrl+N starts a new game.</source>
      <translation>Der Computer hat vier in einer Reihe. Strg+Z nimmt deinen Zug zurück, Strg+N beginnt ein neues Spiel.</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="362" />
      <source>Draw: the frame is full. Ctrl+N for a new game.</source>
      <translation>Unentschieden: Der Rahmen ist voll. Strg+N für ein neues Spiel.</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="367" />
      <source>Your turn (red): click a column, or use ← → and Enter.</source>
      <translation>Du bist dran (rot): Klicke eine Spalte an oder nutze ← → und Eingabe.</translation>
    </message>
  </context>
  <context>
    <name>levels</name>
    <message>
      <location filename="../ai.py" line="42" />
      <source>Easy</source>
      <translation>Leicht</translation>
    </message>
    <message>
      <location filename="../ai.py" line="43" />
      <source>new to the game, start here</source>
      <translation>neu im Spiel? Hier anfangen</translation>
    </message>
    <message>
      <location filename="../ai.py" line="44" />
      <source>Casual</source>
      <translation>Entspannt</translation>
    </message>
    <message>
      <location filename="../ai.py" line="44" />
      <source>you win on Easy</source>
      <translation>du gewinnst auf Leicht</translation>
    </message>
    <message>
      <location filename="../ai.py" line="45" />
      <source>Medium</source>
      <translation>Mittel</translation>
    </message>
    <message>
      <location filename="../ai.py" line="45" />
      <source>you win on Casual</source>
      <translation>du gewinnst auf Entspannt</translation>
    </message>
    <message>
      <location filename="../ai.py" line="46" />
      <source>Hard</source>
      <translation>Schwer</translation>
    </message>
    <message>
      <location filename="../ai.py" line="46" />
      <source>hard to beat</source>
      <translation>schwer zu schlagen</translation>
    </message>
  </context>
</TS>
