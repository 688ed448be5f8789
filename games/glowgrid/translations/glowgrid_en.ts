<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
  <context>
    <name>glowgrid</name>
    <message>
      <location filename="../glowgrid/app.py" line="18" />
      <source>&amp;Few presses (3)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="19" />
      <source>&amp;Some presses (6)</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="20" />
      <source>&amp;Many presses</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="32" />
      <source>Switch every lamp off.

Pressing a lamp flips it and the lamps directly above, below, left and right of it: lit ones go dark, dark ones light up.

Click a lamp, or move the cursor with the arrow keys and press Enter or Space. Ctrl+Z takes a press back; H marks a lamp that belongs to a shortest way out.

Game &gt; Size and Game &gt; Shuffle set the level; the best time and the fewest presses of each level are kept. {rule}</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="117" />
      <source>lit</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="118" />
      <source>dark</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="182" />
      <source>&amp;New board</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="183" />
      <source>&amp;Undo press</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="283" />
      <source>Press the marked lamp, {place}: {presses} to go.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="286" />
      <source>No hint: this board cannot be cleared.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="292" />
      <source>All dark in {presses}, {time}.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="295" />
      <source>Ctrl+N for a new board.</source>
      <translation type="unfinished" />
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="302" />
      <source>Lit: {lit}   Presses: {presses}   (H: hint)</source>
      <translation type="unfinished" />
    </message>
  </context>
</TS>
