<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
  <context>
    <name>gamekit</name>
    <message>
      <location filename="../gamekit.py" line="38" />
      <source>One of the free board and puzzle games of the orrimo co-op; an independent work.</source>
      <translation>Eines der freien Brett- und Denkspiele der orrimo-Genossenschaft; ein unabhängiges Werk.</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="45" />
      <source>&amp;Game</source>
      <translation>&amp;Spiel</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="46" />
      <source>&amp;New game</source>
      <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="47" />
      <source>&amp;Undo move</source>
      <translation>Zug &amp;zurücknehmen</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="48" />
      <source>&amp;Hint</source>
      <translation>T&amp;ipp</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="49" />
      <source>&amp;Records…</source>
      <translation>&amp;Rekorde …</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="50" />
      <source>&amp;Quit</source>
      <translation>&amp;Beenden</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="51" />
      <source>Looking for a hint…</source>
      <translation>Suche einen Tipp …</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="52" />
      <source>Ctrl+N for a new game.</source>
      <translation>Strg+N für ein neues Spiel.</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="53" />
      <source>Nothing to redo.</source>
      <translation>Nichts zu wiederholen.</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="54" />
      <source>No hint: {fault}</source>
      <translation>Kein Tipp: {fault}</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="56" />
      <source>&amp;Size</source>
      <translation>&amp;Größe</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="57" />
      <source>Shu&amp;ffle</source>
      <translation>&amp;Mischen</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="74" />
      <source>{size} × {size}, {shuffle}</source>
      <translation>{size} × {size}, {shuffle}</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="272" />
      <source>&amp;Help</source>
      <translation>&amp;Hilfe</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="273" />
      <source>&amp;How to play</source>
      <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="277" />
      <source>How to play {game}</source>
      <translation>Spielanleitung: {game}</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="281" />
      <source>&amp;About {game}</source>
      <translation>Ü&amp;ber {game}</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="282" />
      <source>About {game}</source>
      <translation>Über {game}</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="304" />
      <source>Records</source>
      <translation>Rekorde</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="305" />
      <source>Clear records…</source>
      <translation>Rekorde löschen …</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="319" />
      <location filename="../gamekit.py" line="311" />
      <source>Clear records</source>
      <translation>Rekorde löschen</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="312" />
      <source>Clear every record of this game: games played and won, best times and fewest moves?
This cannot be undone.</source>
      <translation>Alle Rekorde dieses Spiels löschen: gespielte und gewonnene Partien, Bestzeiten und wenigste Züge?
Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
      <location filename="../gamekit_board.py" line="55" />
      <source>Board</source>
      <translation>Spielbrett</translation>
    </message>
    <message>
      <location filename="../gamekit_clock.py" line="20" />
      <source>Paused</source>
      <translation>Pause</translation>
    </message>
    <message>
      <location filename="../gamekit_clock.py" line="124" />
      <source>{paused} {time}</source>
      <translation>{paused} {time}</translation>
    </message>
    <message>
      <location filename="../gamekit_clock.py" line="129" />
      <source>The clock stops while the game is paused, the window is in the background or a dialog is open.</source>
      <translation>Die Uhr steht, solange das Spiel pausiert, das Fenster im Hintergrund oder ein Dialog offen ist.</translation>
    </message>
    <message>
      <location filename="../gamekit_clock.py" line="134" />
      <source>Paused: the board is hidden and the clock stopped. Press P to go on.</source>
      <translation>Pause: Das Spielbrett ist verborgen und die Uhr angehalten. Mit P geht es weiter.</translation>
    </message>
    <message>
      <location filename="../gamekit_clock.py" line="137" />
      <source>P pauses the game: the board is hidden and the clock stopped until P again.</source>
      <translation>P pausiert das Spiel: Das Spielbrett ist verborgen und die Uhr angehalten, bis P erneut gedrückt wird.</translation>
    </message>
    <message>
      <location filename="../gamekit_clock.py" line="149" />
      <source>&amp;Pause</source>
      <translation>&amp;Pause</translation>
    </message>
    <message>
      <location filename="../gamekit_menus.py" line="41" />
      <source>Ctrl+Shift+Z or Ctrl+Y plays a move taken back again; Ctrl+R restarts the game from its start, which counts as a take-back.</source>
      <translation>Strg+Umschalt+Z oder Strg+Y spielt einen zurückgenommenen Zug erneut; Strg+R beginnt die Partie von vorn, was als Zurücknahme zählt.</translation>
    </message>
    <message>
      <location filename="../gamekit_menus.py" line="48" />
      <source>Res&amp;tart</source>
      <translation>Von &amp;vorn</translation>
    </message>
    <message>
      <location filename="../gamekit_menus.py" line="53" />
      <source>Re&amp;do</source>
      <translation>&amp;Wiederholen</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="22" />
      <source>Wait for the computer's move.</source>
      <translation>Warte auf den Zug des Computers.</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="26" />
      <source>The computer is thinking…</source>
      <translation>Der Computer überlegt …</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="27" />
      <source>The computer's turn.</source>
      <translation>Der Computer ist am Zug.</translation>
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
      <location filename="../gamekit_opponent.py" line="233" />
      <source>Hint: {move}.</source>
      <translation>Tipp: {move}.</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="250" />
      <source>The computer could not move ({fault}). Ctrl+Z takes your move back, Ctrl+N starts a new game.</source>
      <translation>Der Computer konnte nicht ziehen ({fault}). Strg+Z nimmt deinen Zug zurück, Strg+N beginnt ein neues Spiel.</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="310" />
      <source>There is no move of yours to take back.</source>
      <translation>Du hast keinen Zug, der sich zurücknehmen ließe.</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="325" />
      <source>There is no move taken back to play again.</source>
      <translation>Es gibt keinen zurückgenommenen Zug zum Wiederholen.</translation>
    </message>
    <message>
      <location filename="../gamekit_records.py" line="11" />
      <source>A game in which a hint or a take-back was used sets no record.</source>
      <translation>Eine Partie, in der ein Tipp oder eine Zurücknahme genutzt wurde, stellt keinen Rekord auf.</translation>
    </message>
    <message>
      <location filename="../gamekit_records.py" line="12" />
      <source>A hint or a take-back was used, so no record.</source>
      <translation>Ein Tipp oder eine Zurücknahme wurde genutzt, also kein Rekord.</translation>
    </message>
    <message>
      <location filename="../gamekit_records.py" line="67" />
      <source>; best time {time}</source>
      <translation>; Bestzeit {time}</translation>
    </message>
    <message>
      <location filename="../gamekit_records.py" line="71" />
      <source>No games played yet.</source>
      <translation>Noch keine Partie gespielt.</translation>
    </message>
    <message>
      <location filename="../gamekit_records.py" line="99" />
      <source>New best time!</source>
      <translation>Neue Bestzeit!</translation>
    </message>
    <message>
      <location filename="../gamekit_records.py" line="104" />
      <source>Best: {time}.</source>
      <translation>Bestwert: {time}.</translation>
    </message>
    <message>
      <location filename="../gamekit_records.py" line="106" />
      <source>Best: {count}.</source>
      <translation>Bestwert: {count}.</translation>
    </message>
    <message>
      <location filename="../gamekit_records.py" line="108" />
      <source>Best: {time}, {count}.</source>
      <translation>Bestwert: {time}, {count}.</translation>
    </message>
    <message>
      <location filename="../gamekit_records.py" line="115" />
      <source>{level}: {played} played, {won} won</source>
      <translation>{level}: {played} gespielt, {won} gewonnen</translation>
    </message>
    <message numerus="yes">
      <location filename="../gamekit_words.py" line="25" />
      <source>%n press(es)</source>
      <translation>
        <numerusform>%n Zug</numerusform>
        <numerusform>%n Züge</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <location filename="../gamekit_words.py" line="27" />
      <source>%n opening(s)</source>
      <translation>
        <numerusform>%n Zug</numerusform>
        <numerusform>%n Züge</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <location filename="../gamekit_words.py" line="29" />
      <source>%n move(s)</source>
      <translation>
        <numerusform>%n Zug</numerusform>
        <numerusform>%n Züge</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="35" />
      <source>fewest moves {count}</source>
      <translation>wenigste Züge {count}</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="35" />
      <source>New fewest moves!</source>
      <translation>Neuer Rekord an wenigsten Zügen!</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="36" />
      <source>New best time and fewest moves!</source>
      <translation>Neue Bestzeit und neuer Rekord an wenigsten Zügen!</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="37" />
      <source>fewest presses {count}</source>
      <translation>wenigste Züge {count}</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="38" />
      <source>New fewest presses!</source>
      <translation>Neuer Rekord an wenigsten Zügen!</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="39" />
      <source>New best time and fewest presses!</source>
      <translation>Neue Bestzeit und neuer Rekord an wenigsten Zügen!</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="40" />
      <source>fewest openings {count}</source>
      <translation>wenigste Züge {count}</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="41" />
      <source>New fewest openings!</source>
      <translation>Neuer Rekord an wenigsten Zügen!</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="42" />
      <source>New best time and fewest openings!</source>
      <translation>Neue Bestzeit und neuer Rekord an wenigsten Zügen!</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="60" />
      <source>row {row}, column {column}</source>
      <translation>Zeile {row}, Spalte {column}</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="65" />
      <source>{place}: {content}</source>
      <translation>{place}: {content}</translation>
    </message>
  </context>
</TS>
