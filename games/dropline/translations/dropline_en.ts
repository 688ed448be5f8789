<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
  <context>
    <name>dropline</name>
    <message>
      <location filename="../dropline.py" line="28" />
      <source>red</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="28" />
      <source>yellow</source>
      <translation type="unfinished" />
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
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="201" />
      <source>column {column}: empty</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="202" />
      <source>full</source>
      <translation type="unfinished" />
    </message>
    <message numerus="yes">
      <location filename="../dropline.py" line="203" />
      <source>room for %n more</source>
      <translation>
        <numerusform>room for %n more</numerusform>
        <numerusform>room for %n more</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../dropline.py" line="204" />
      <source>column {column}: {discs}, from the bottom {colours}; {room}</source>
      <translation type="unfinished" />
    </message>
    <message numerus="yes">
      <location filename="../dropline.py" line="205" />
      <source>%n disc(s)</source>
      <translation>
        <numerusform>%n disc</numerusform>
        <numerusform>%n discs</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../dropline.py" line="215" />
      <source>empty</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="216" />
      <source>red disc</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="217" />
      <source>yellow disc</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="249" />
      <source>Move taken back. Your turn.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="277" />
      <source>That column is full.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="282" />
      <source>it chose column {column}, which is not open</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="285" />
      <source>column {column}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="301" />
      <source>The computer's last disc is in column {column}.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="330" />
      <source>; fewest moves {count}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="340" />
      <source>You win!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="342" />
      <source>The computer wins.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="343" />
      <source>A draw: the frame is full.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="351" />
      <source>You lined up four in {moves}. {no_record}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="353" />
      <source>You lined up four in {moves}: a new best on {level}!</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="355" />
      <source>You lined up four in {moves} and win on {level}.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="359" />
      <source>The computer lined up four. Ctrl+Z takes back your move, Ctrl+N starts a new game.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="362" />
      <source>Draw: the frame is full. Ctrl+N for a new game.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../dropline.py" line="367" />
      <source>Your turn (red): click a column, or use ← → and Enter.</source>
      <translation type="unfinished" />
    </message>
  </context>
  <context>
    <name>levels</name>
    <message>
      <location filename="../ai.py" line="42" />
      <source>Easy</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../ai.py" line="43" />
      <source>new to the game, start here</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../ai.py" line="44" />
      <source>Casual</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../ai.py" line="44" />
      <source>you win on Easy</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../ai.py" line="45" />
      <source>Medium</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../ai.py" line="45" />
      <source>you win on Casual</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../ai.py" line="46" />
      <source>Hard</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../ai.py" line="46" />
      <source>hard to beat</source>
      <translation type="unfinished" />
    </message>
  </context>
</TS>
