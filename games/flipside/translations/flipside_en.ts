<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
  <context>
    <name>flipside</name>
    <message>
      <location filename="../flipside.py" line="34" />
      <source>dark</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="34" />
      <source>light</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="35" />
      <source>dark disc</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="35" />
      <source>light disc</source>
      <translation type="unfinished" />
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
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="195" />
      <source>You {mine}   ·   Computer {theirs}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="232" />
      <source>empty, you can play here</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="233" />
      <source>empty</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="265" />
      <source>Move taken back. Your move.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="278" />
      <source>&amp;Colour</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="281" />
      <source>&amp;Dark (moves first)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="282" />
      <source>&amp;Light</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="301" />
      <source>Play dark from a new game? The game under way ends.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="302" />
      <source>New game as dark</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="304" />
      <source>Play light from a new game? The game under way ends.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="305" />
      <source>New game as light</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="306" />
      <source>Change colour</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="333" />
      <source>You can't play there: a move must turn over at least one dark disc.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="335" />
      <source>You can't play there: a move must turn over at least one light disc.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="340" />
      <source>it chose {move}, which is not a legal move</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="366" />
      <source>Dark {dark}, light {light}.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="370" />
      <source>The computer last played {place}.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="411" />
      <source>; best win: {mine} to {theirs}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="420" />
      <source>You win, {mine} to {theirs}!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="422" />
      <source>The computer wins, {theirs} to {mine}.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="424" />
      <source>A draw, {mine} all.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="437" />
      <source>You have no move and pass.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="439" />
      <source>The computer had no move and passed: your move again.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="441" />
      <source>You had no move and passed, so the computer moved again. Your move.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="455" />
      <source>A new best on {level}.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../flipside.py" line="461" />
      <source>Your move ({colour}): click a square with a dot, or use the arrow keys and Enter.</source>
      <translation type="unfinished" />
    </message>
  </context>
  <context>
    <name>levels</name>
    <message>
      <location filename="../ai.py" line="49" />
      <source>Easy</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../ai.py" line="50" />
      <source>new to the game, start here</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../ai.py" line="51" />
      <source>Casual</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../ai.py" line="51" />
      <source>you win on Easy</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../ai.py" line="52" />
      <source>Medium</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../ai.py" line="52" />
      <source>you win on Casual</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../ai.py" line="53" />
      <source>Hard</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../ai.py" line="53" />
      <source>hard to beat</source>
      <translation type="unfinished" />
    </message>
  </context>
</TS>
