<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
  <context>
    <name>glowgrid</name>
    <message>
      <location filename="../glowgrid/app.py" line="18" />
      <source>&amp;Few presses (3)</source>
      <translation>&amp;Peu de pressions (3)</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="19" />
      <source>&amp;Some presses (6)</source>
      <translation>&amp;Quelques pressions (6)</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="20" />
      <source>&amp;Many presses</source>
      <translation>&amp;Beaucoup de pressions</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="32" />
      <source>Switch every lamp off.

Pressing a lamp flips it and the lamps directly above, below, left and right of it: lit ones go dark, dark ones light up.

Click a lamp, or move the cursor with the arrow keys and press Enter or Space. Ctrl+Z takes a press back; H marks a lamp that belongs to a shortest way out.

Game &gt; Size and Game &gt; Shuffle set the level; the best time and the fewest presses of each level are kept. {rule}</source>
      <translation>Éteignez toutes les lampes.

Appuyer sur une lampe l’inverse, ainsi que les lampes juste au-dessus, au-dessous, à gauche et à droite : les allumées s’éteignent, les éteintes s’allument.

Cliquez sur une lampe, ou déplacez le curseur avec les flèches et appuyez sur Entrée ou Espace. Ctrl+Z annule une pression ; H marque une lampe qui fait partie d’une solution la plus courte.

Jeu &gt; Taille et Jeu &gt; Mélange règlent le niveau ; le meilleur temps et le moins de pressions de chaque niveau sont conservés. {rule}</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="117" />
      <source>lit</source>
      <translation>allumée</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="118" />
      <source>dark</source>
      <translation>éteinte</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="182" />
      <source>&amp;New board</source>
      <translation>&amp;Nouvelle grille</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="183" />
      <source>&amp;Undo press</source>
      <translation>&amp;Annuler la pression</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="283" />
      <source>Press the marked lamp, {place}: {presses} to go.</source>
      <translation>Appuyez sur la lampe marquée, {place} : encore {presses}.</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="286" />
      <source>No hint: this board cannot be cleared.</source>
      <translation>Pas d’indice : cette grille ne peut pas être éteinte.</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="292" />
      <source>All dark in {presses}, {time}.</source>
      <translation>Tout est éteint en {presses}, {time}.</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="295" />
      <source>Ctrl+N for a new board.</source>
      <translation>Ctrl+N pour une nouvelle grille.</translation>
    </message>
    <message>
      <location filename="../glowgrid/app.py" line="302" />
      <source>Lit: {lit}   Presses: {presses}   (H: hint)</source>
      <translation>Allumées : {lit}   Pressions : {presses}   (H : indice)</translation>
    </message>
  </context>
</TS>
