<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
  <context>
    <name>gamekit</name>
    <message>
      <location filename="../gamekit.py" line="29" />
      <source>One of the free board and puzzle games of the orrimo co-op; an independent work.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="36" />
      <source>A game in which a hint or a take-back was used sets no record.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="37" />
      <source>A hint or a take-back was used, so no record.</source>
      <translation type="unfinished" />
    </message>
    <message numerus="yes">
      <location filename="../gamekit.py" line="168" />
      <source>%n press(es)</source>
      <translation>
        <numerusform>%n press</numerusform>
        <numerusform>%n presses</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <location filename="../gamekit.py" line="170" />
      <source>%n opening(s)</source>
      <translation>
        <numerusform>%n opening</numerusform>
        <numerusform>%n openings</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <location filename="../gamekit.py" line="172" />
      <source>%n move(s)</source>
      <translation>
        <numerusform>%n move</numerusform>
        <numerusform>%n moves</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="178" />
      <source>fewest moves {count}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="178" />
      <source>New fewest moves!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="179" />
      <source>New best time and fewest moves!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="180" />
      <source>fewest presses {count}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="181" />
      <source>New fewest presses!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="182" />
      <source>New best time and fewest presses!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="183" />
      <source>fewest openings {count}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="184" />
      <source>New fewest openings!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="185" />
      <source>New best time and fewest openings!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="254" />
      <source>; best time {time}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="258" />
      <source>No games played yet.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="286" />
      <source>New best time!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="290" />
      <source>Best: {count}.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="292" />
      <source>Best: {time}, {count}.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="299" />
      <source>{level}: {played} played, {won} won</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="409" />
      <source>Paused</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="513" />
      <source>{paused} {time}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="518" />
      <source>The clock stops while the game is paused, the window is in the background or a dialog is open.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="569" />
      <source>Board</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="645" />
      <source>Paused: the board is hidden and the clock stopped. Press P to go on.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="646" />
      <source>P pauses the game: the board is hidden and the clock stopped until P again.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="658" />
      <source>&amp;Pause</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="684" />
      <source>row {row}, column {column}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="715" />
      <source>Ctrl+Shift+Z or Ctrl+Y plays a move taken back again; Ctrl+R restarts the game from its start, which counts as a take-back.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="722" />
      <source>Re&amp;do</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="723" />
      <source>Res&amp;tart</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="775" />
      <source>&amp;Help</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="776" />
      <source>&amp;How to play</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="780" />
      <source>How to play {game}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="784" />
      <source>&amp;About {game}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="785" />
      <source>About {game}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="807" />
      <source>Records</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="808" />
      <source>Clear records…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="822" />
      <location filename="../gamekit.py" line="814" />
      <source>Clear records</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit.py" line="815" />
      <source>Clear every record of this game: games played and won, best times and fewest moves?
This cannot be undone.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="21" />
      <source>Wait for the computer's move.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="25" />
      <source>The computer is thinking…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="148" />
      <source>&amp;Game</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="149" />
      <source>&amp;New game</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="151" />
      <source>&amp;Undo move</source>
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
      <location filename="../gamekit_opponent.py" line="171" />
      <source>&amp;Hint</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="172" />
      <source>&amp;Records…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="174" />
      <source>&amp;Quit</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="224" />
      <source>Looking for a hint…</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="234" />
      <source>Hint: {move}.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="251" />
      <source>The computer could not move ({fault}). Ctrl+Z takes your move back, Ctrl+N starts a new game.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="311" />
      <source>There is no move of yours to take back.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="326" />
      <source>There is no move taken back to play again.</source>
      <translation type="unfinished" />
    </message>
  </context>
</TS>
