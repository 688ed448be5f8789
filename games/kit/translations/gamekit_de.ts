<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
  <context>
    <name>gamekit</name>
    <message>
      <location filename="../gamekit.py" line="29" />
      <source>One of the free board and puzzle games of the orrimo co-op; an independent work.</source>
      <translation>Eines der freien Brett- und Denkspiele der orrimo-Genossenschaft; ein unabhängiges Werk.</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="36" />
      <source>A game in which a hint or a take-back was used sets no record.</source>
      <translation>Eine Partie, in der ein Tipp oder eine Zurücknahme genutzt wurde, stellt keinen Rekord auf.</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="37" />
      <source>A hint or a take-back was used, so no record.</source>
      <translation>Ein Tipp oder eine Zurücknahme wurde genutzt, also kein Rekord.</translation>
    </message>
    <message numerus="yes">
      <location filename="../gamekit.py" line="168" />
      <source>%n press(es)</source>
      <translation>
        <numerusform>%n Zug</numerusform>
        <numerusform>%n Züge</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <location filename="../gamekit.py" line="170" />
      <source>%n opening(s)</source>
      <translation>
        <numerusform>%n Zug</numerusform>
        <numerusform>%n Züge</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <location filename="../gamekit.py" line="172" />
      <source>%n move(s)</source>
      <translation>
        <numerusform>%n Zug</numerusform>
        <numerusform>%n Züge</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="178" />
      <source>fewest moves {count}</source>
      <translation>wenigste Züge {count}</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="178" />
      <source>New fewest moves!</source>
      <translation>Neuer Rekord an wenigsten Zügen!</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="179" />
      <source>New best time and fewest moves!</source>
      <translation>Neue Bestzeit und neuer Rekord an wenigsten Zügen!</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="180" />
      <source>fewest presses {count}</source>
      <translation>wenigste Züge {count}</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="181" />
      <source>New fewest presses!</source>
      <translation>Neuer Rekord an wenigsten Zügen!</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="182" />
      <source>New best time and fewest presses!</source>
      <translation>Neue Bestzeit und neuer Rekord an wenigsten Zügen!</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="183" />
      <source>fewest openings {count}</source>
      <translation>wenigste Züge {count}</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="184" />
      <source>New fewest openings!</source>
      <translation>Neuer Rekord an wenigsten Zügen!</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="185" />
      <source>New best time and fewest openings!</source>
      <translation>Neue Bestzeit und neuer Rekord an wenigsten Zügen!</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="254" />
      <source>; best time {time}</source>
      <translation>; Bestzeit {time}</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="258" />
      <source>No games played yet.</source>
      <translation>Noch keine Partie gespielt.</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="286" />
      <source>New best time!</source>
      <translation>Neue Bestzeit!</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="290" />
      <source>Best: {count}.</source>
      <translation>Bestwert: {count}.</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="292" />
      <source>Best: {time}, {count}.</source>
      <translation>Bestwert: {time}, {count}.</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="299" />
      <source>{level}: {played} played, {won} won</source>
      <translation>{level}: {played} gespielt, {won} gewonnen</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="409" />
      <source>Paused</source>
      <translation>Pause</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="513" />
      <source>{paused} {time}</source>
      <translation>{paused} {time}</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="518" />
      <source>The clock stops while the game is paused, the window is in the background or a dialog is open.</source>
      <translation>Die Uhr steht, solange das Spiel pausiert, das Fenster im Hintergrund oder ein Dialog offen ist.</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="569" />
      <source>Board</source>
      <translation>Spielbrett</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="645" />
      <source>Paused: the board is hidden and the clock stopped. Press P to go on.</source>
      <translation>Pause: Das Spielbrett ist verborgen und die Uhr angehalten. Mit P geht es weiter.</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="646" />
      <source>P pauses the game: the board is hidden and the clock stopped until P again.</source>
      <translation>P pausiert das Spiel: Das Spielbrett ist verborgen und die Uhr angehalten, bis P erneut gedrückt wird.</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="658" />
      <source>&amp;Pause</source>
      <translation>&amp;Pause</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="684" />
      <source>row {row}, column {column}</source>
      <translation>Zeile {row}, Spalte {column}</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="715" />
      <source>Ctrl+Shift+Z or Ctrl+Y plays a move taken back again; Ctrl+R restarts the game from its start, which counts as a take-back.</source>
      <translation>Strg+Umschalt+Z oder Strg+Y spielt einen zurückgenommenen Zug erneut; Strg+R beginnt die Partie von vorn, was als Zurücknahme zählt.</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="722" />
      <source>Re&amp;do</source>
      <translation>&amp;Wiederholen</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="723" />
      <source>Res&amp;tart</source>
      <translation>Von &amp;vorn</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="775" />
      <source>&amp;Help</source>
      <translation>&amp;Hilfe</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="776" />
      <source>&amp;How to play</source>
      <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="780" />
      <source>How to play {game}</source>
      <translation>Spielanleitung: {game}</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="784" />
      <source>&amp;About {game}</source>
      <translation>Ü&amp;ber {game}</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="785" />
      <source>About {game}</source>
      <translation>Über {game}</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="807" />
      <source>Records</source>
      <translation>Rekorde</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="808" />
      <source>Clear records…</source>
      <translation>Rekorde löschen …</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="822" />
      <location filename="../gamekit.py" line="814" />
      <source>Clear records</source>
      <translation>Rekorde löschen</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="815" />
      <source>Clear every record of this game: games played and won, best times and fewest moves?
This cannot be undone.</source>
      <translation>Alle Rekorde dieses Spiels löschen: gespielte und gewonnene Partien, Bestzeiten und wenigste Züge?
Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="21" />
      <source>Wait for the computer's move.</source>
      <translation>Warte auf den Zug des Computers.</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="25" />
      <source>The computer is thinking…</source>
      <translation>Der Computer überlegt …</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="148" />
      <source>&amp;Game</source>
      <translation>&amp;Spiel</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="149" />
      <source>&amp;New game</source>
      <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="151" />
      <source>&amp;Undo move</source>
      <translation>Zug &amp;zurücknehmen</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="155" />
      <source>&amp;Level</source>
      <translation>S&amp;tufe</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="162" />
      <source>&amp;{level} ({whom})</source>
      <translation>&amp;{level} ({whom})</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="171" />
      <source>&amp;Hint</source>
      <translation>T&amp;ipp</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="172" />
      <source>&amp;Records…</source>
      <translation>&amp;Rekorde …</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="174" />
      <source>&amp;Quit</source>
      <translation>&amp;Beenden</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="224" />
      <source>Looking for a hint…</source>
      <translation>Suche einen Tipp …</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="234" />
      <source>Hint: {move}.</source>
      <translation>Tipp: {move}.</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="251" />
      <source>The computer could not move ({fault}). Ctrl+Z takes your move back, Ctrl+N starts a new game.</source>
      <translation>Der Computer konnte nicht ziehen ({fault}). Strg+Z nimmt deinen Zug zurück, Strg+N beginnt ein neues Spiel.</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="311" />
      <source>There is no move of yours to take back.</source>
      <translation>Du hast keinen Zug, der sich zurücknehmen ließe.</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="326" />
      <source>There is no move taken back to play again.</source>
      <translation>Es gibt keinen zurückgenommenen Zug zum Wiederholen.</translation>
    </message>
  </context>
</TS>
