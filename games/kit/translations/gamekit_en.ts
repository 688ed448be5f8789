<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
  <context>
    <name>gamekit</name>
    <message>
      <location filename="../gamekit.py" line="38" />
      <source>One of the free board and puzzle games of the orrimo co-op; an independent work.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="45" />
      <source>&amp;Game</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="46" />
      <source>&amp;New game</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="47" />
      <source>&amp;Undo move</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="48" />
      <source>&amp;Hint</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="49" />
      <source>&amp;Records…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="50" />
      <source>&amp;Quit</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="51" />
      <source>Looking for a hint…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="52" />
      <source>Ctrl+N for a new game.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="53" />
      <source>Nothing to redo.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="54" />
      <source>No hint: {fault}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="56" />
      <source>&amp;Size</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="57" />
      <source>Shu&amp;ffle</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="74" />
      <source>{size} × {size}, {shuffle}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="272" />
      <source>&amp;Help</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="273" />
      <source>&amp;How to play</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="277" />
      <source>How to play {game}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="281" />
      <source>&amp;About {game}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="282" />
      <source>About {game}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="304" />
      <source>Records</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="305" />
      <source>Clear records…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="319" />
      <location filename="../gamekit.py" line="311" />
      <source>Clear records</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="312" />
      <source>Clear every record of this game: games played and won, best times and fewest moves?
This cannot be undone.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_board.py" line="55" />
      <source>Board</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_clock.py" line="20" />
      <source>Paused</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_clock.py" line="124" />
      <source>{paused} {time}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_clock.py" line="129" />
      <source>The clock stops while the game is paused, the window is in the background or a dialog is open.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_clock.py" line="134" />
      <source>Paused: the board is hidden and the clock stopped. Press P to go on.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_clock.py" line="137" />
      <source>P pauses the game: the board is hidden and the clock stopped until P again.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_clock.py" line="149" />
      <source>&amp;Pause</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_menus.py" line="41" />
      <source>Ctrl+Shift+Z or Ctrl+Y plays a move taken back again; Ctrl+R restarts the game from its start, which counts as a take-back.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_menus.py" line="48" />
      <source>Res&amp;tart</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_menus.py" line="53" />
      <source>Re&amp;do</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="22" />
      <source>Wait for the computer's move.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="26" />
      <source>The computer is thinking…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="27" />
      <source>The computer's turn.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="155" />
      <source>&amp;Level</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="162" />
      <source>&amp;{level} ({whom})</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="233" />
      <source>Hint: {move}.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="250" />
      <source>The computer could not move ({fault}). Ctrl+Z takes your move back, Ctrl+N starts a new game.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="310" />
      <source>There is no move of yours to take back.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="325" />
      <source>There is no move taken back to play again.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_records.py" line="11" />
      <source>A game in which a hint or a take-back was used sets no record.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_records.py" line="12" />
      <source>A hint or a take-back was used, so no record.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_records.py" line="67" />
      <source>; best time {time}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_records.py" line="71" />
      <source>No games played yet.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_records.py" line="99" />
      <source>New best time!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_records.py" line="104" />
      <source>Best: {time}.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_records.py" line="106" />
      <source>Best: {count}.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_records.py" line="108" />
      <source>Best: {time}, {count}.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_records.py" line="115" />
      <source>{level}: {played} played, {won} won</source>
      <translation type="unfinished" />
    </message>
    <message numerus="yes">
      <location filename="../gamekit_words.py" line="25" />
      <source>%n press(es)</source>
      <translation>
        <numerusform>%n press</numerusform>
        <numerusform>%n presses</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <location filename="../gamekit_words.py" line="27" />
      <source>%n opening(s)</source>
      <translation>
        <numerusform>%n opening</numerusform>
        <numerusform>%n openings</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <location filename="../gamekit_words.py" line="29" />
      <source>%n move(s)</source>
      <translation>
        <numerusform>%n move</numerusform>
        <numerusform>%n moves</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="35" />
      <source>fewest moves {count}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_words.py" line="35" />
      <source>New fewest moves!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_words.py" line="36" />
      <source>New best time and fewest moves!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_words.py" line="37" />
      <source>fewest presses {count}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_words.py" line="38" />
      <source>New fewest presses!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_words.py" line="39" />
      <source>New best time and fewest presses!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_words.py" line="40" />
      <source>fewest openings {count}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_words.py" line="41" />
      <source>New fewest openings!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_words.py" line="42" />
      <source>New best time and fewest openings!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_words.py" line="60" />
      <source>row {row}, column {column}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_words.py" line="65" />
      <source>{place}: {content}</source>
      <translation type="unfinished" />
    </message>
  </context>
</TS>
