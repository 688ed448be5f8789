<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
  <context>
    <name>flipside</name>
    <message>
      <location filename="../flipside.py" line="34" />
      <source>dark</source>
      <translation>dunkel</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="34" />
      <source>light</source>
      <translation>hell</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="35" />
      <source>dark disc</source>
      <translation>dunkler Stein</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="35" />
      <source>light disc</source>
      <translation>heller Stein</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="39" />
      <source>&lt;p&gt;Flipside is played on a board of 8 by 8 squares.  Dark moves first.
You choose your colour under Game ▸ Colour; the computer has the other one.&lt;/p&gt;
&lt;p&gt;A move puts a disc on an empty square so that one or more straight lines
of the computer's discs (across, up and down, or diagonally) lie between it
and another of your discs.  Those discs turn over to your colour.  Small
dots show where you can play.  Whoever has no move passes; when neither
side can move, the one with more discs wins.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Mouse:&lt;/b&gt; click a square.&lt;br&gt;
&lt;b&gt;Keys:&lt;/b&gt; the arrow keys move the frame, Enter or Space plays there.&lt;br&gt;
&lt;b&gt;Ctrl+Z&lt;/b&gt; takes back your last move and the computer's reply.&lt;br&gt;
&lt;b&gt;Ctrl+N&lt;/b&gt; starts a new game.&lt;br&gt;
&lt;b&gt;H&lt;/b&gt; shows a hint: a ring where the computer at its strongest would play for you.&lt;br&gt;
&lt;b&gt;Game ▸ Level&lt;/b&gt; sets how strong the computer plays.  A dot marks the
computer's last move.&lt;/p&gt;
&lt;p&gt;Game ▸ Records… shows the games played and won on each level; a game counts as played from your first move. {rule}&lt;/p&gt;</source>
      <translation>&lt;p&gt;Flipside wird auf einem Brett mit 8 × 8 Feldern gespielt. Dunkel zieht zuerst.
Deine Farbe wählst du unter Spiel ▸ Farbe; der Computer hat die andere.&lt;/p&gt;
&lt;p&gt;Ein Zug setzt einen Stein so auf ein leeres Feld, dass eine oder mehrere gerade Reihen
von Steinen des Computers (waagerecht, senkrecht oder diagonal) zwischen ihm
und einem anderen deiner Steine liegen. Diese Steine werden in deine Farbe umgedreht. Kleine
Punkte zeigen, wo du setzen kannst. Wer keinen Zug hat, setzt aus; kann keine
Seite mehr ziehen, gewinnt, wer mehr Steine hat.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Maus:&lt;/b&gt; ein Feld anklicken.&lt;br&gt;
&lt;b&gt;Tasten:&lt;/b&gt; die Pfeiltasten bewegen den Rahmen, Eingabe oder Leertaste setzt dort.&lt;br&gt;
&lt;b&gt;Strg+Z&lt;/b&gt; nimmt deinen letzten Zug und die Antwort des Computers zurück.&lt;br&gt;
&lt;b&gt;Strg+N&lt;/b&gt; beginnt ein neues Spiel.&lt;br&gt;
&lt;b&gt;H&lt;/b&gt; zeigt einen Tipp: einen Ring dort, wo der Computer in seiner stärksten Stufe für dich setzen würde.&lt;br&gt;
&lt;b&gt;Spiel ▸ Stufe&lt;/b&gt; legt fest, wie stark der Computer spielt. Ein Punkt markiert den
letzten Zug des Computers.&lt;/p&gt;
&lt;p&gt;Spiel ▸ Rekorde … zeigt die gespielten und gewonnenen Partien jeder Stufe; eine Partie zählt ab deinem ersten Zug als gespielt. {rule}&lt;/p&gt;</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="195" />
      <source>You {mine}   ·   Computer {theirs}</source>
      <translation>Du {mine}   ·   Computer {theirs}</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="232" />
      <source>empty, you can play here</source>
      <translation>leer, hier kannst du setzen</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="233" />
      <source>empty</source>
      <translation>leer</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="265" />
      <source>Move taken back. Your move.</source>
      <translation>Zug zurückgenommen. Du bist am Zug.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="278" />
      <source>&amp;Colour</source>
      <translation>&amp;Farbe</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="281" />
      <source>&amp;Dark (moves first)</source>
      <translation>&amp;Dunkel (zieht zuerst)</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="282" />
      <source>&amp;Light</source>
      <translation>&amp;Hell</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="301" />
      <source>Play dark from a new game? The game under way ends.</source>
      <translation>Ab einem neuen Spiel mit Dunkel spielen? Die laufende Partie endet.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="302" />
      <source>New game as dark</source>
      <translation>Neues Spiel mit Dunkel</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="304" />
      <source>Play light from a new game? The game under way ends.</source>
      <translation>Ab einem neuen Spiel mit Hell spielen? Die laufende Partie endet.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="305" />
      <source>New game as light</source>
      <translation>Neues Spiel mit Hell</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="306" />
      <source>Change colour</source>
      <translation>Farbe wechseln</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="333" />
      <source>You can't play there: a move must turn over at least one dark disc.</source>
      <translation>Dort kannst du nicht setzen: Ein Zug muss mindestens einen dunklen Stein umdrehen.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="335" />
      <source>You can't play there: a move must turn over at least one light disc.</source>
      <translation>Dort kannst du nicht setzen: Ein Zug muss mindestens einen hellen Stein umdrehen.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="340" />
      <source>it chose {move}, which is not a legal move</source>
      <translation>er wählte {move}, was kein gültiger Zug ist</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="366" />
      <source>Dark {dark}, light {light}.</source>
      <translation>Dunkel {dark}, hell {light}.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="370" />
      <source>The computer last played {place}.</source>
      <translation>Der Computer setzte zuletzt auf {place}.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="411" />
      <source>; best win: {mine} to {theirs}</source>
      <translation>; bester Sieg: {mine} zu {theirs}</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="420" />
      <source>You win, {mine} to {theirs}!</source>
      <translation>Du gewinnst, {mine} zu {theirs}!</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="422" />
      <source>The computer wins, {theirs} to {mine}.</source>
      <translation>Der Computer gewinnt, {theirs} zu {mine}.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="424" />
      <source>A draw, {mine} all.</source>
      <translation>Unentschieden: je {mine} Steine.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="437" />
      <source>You have no move and pass.</source>
      <translation>Du hast keinen Zug und setzt aus.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="439" />
      <source>The computer had no move and passed: your move again.</source>
      <translation>Der Computer hatte keinen Zug und setzte aus: Du bist wieder am Zug.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="441" />
      <source>You had no move and passed, so the computer moved again. Your move.</source>
      <translation>Du hattest keinen Zug und hast ausgesetzt, also zog der Computer noch einmal. Du bist am Zug.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="455" />
      <source>A new best on {level}.</source>
      <translation>Ein neuer Rekord auf {level}.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="461" />
      <source>Your move ({colour}): click a square with a dot, or use the arrow keys and Enter.</source>
      <translation>Du bist am Zug ({colour}): Klicke ein Feld mit Punkt an oder nutze die Pfeiltasten und Eingabe.</translation>
    </message>
  </context>
  <context>
    <name>levels</name>
    <message>
      <location filename="../ai.py" line="49" />
      <source>Easy</source>
      <translation>Leicht</translation>
    </message>
    <message>
      <location filename="../ai.py" line="50" />
      <source>new to the game, start here</source>
      <translation>neu im Spiel? Hier anfangen</translation>
    </message>
    <message>
      <location filename="../ai.py" line="51" />
      <source>Casual</source>
      <translation>Entspannt</translation>
    </message>
    <message>
      <location filename="../ai.py" line="51" />
      <source>you win on Easy</source>
      <translation>du gewinnst auf Leicht</translation>
    </message>
    <message>
      <location filename="../ai.py" line="52" />
      <source>Medium</source>
      <translation>Mittel</translation>
    </message>
    <message>
      <location filename="../ai.py" line="52" />
      <source>you win on Casual</source>
      <translation>du gewinnst auf Entspannt</translation>
    </message>
    <message>
      <location filename="../ai.py" line="53" />
      <source>Hard</source>
      <translation>Schwer</translation>
    </message>
    <message>
      <location filename="../ai.py" line="53" />
      <source>hard to beat</source>
      <translation>schwer zu schlagen</translation>
    </message>
  </context>
</TS>
