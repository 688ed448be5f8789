<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
  <context>
    <name>hopcross</name>
    <message>
      <location filename="../hopcross.py" line="46" />
      <source>Jump pegs until only one is left, best of all in the centre hole.

A peg jumps over a peg next to it (up, down, left or right) into the empty hole just beyond, and the peg jumped over is taken off. The game ends when no jump is left.

Click a peg to pick it up; dark rings mark the holes it can jump into; click one to jump. A peg that can jump again stays in hand. Clicking empty wood or a hole without a ring puts the peg down. Keys: arrows move the cursor, Enter or Space acts, Esc puts the peg down.

Ctrl+Z takes a jump back. H shows a jump that still leads to a single peg, when the search finds one. A chain of jumps by one peg counts as one move; the best time and the fewest moves of a solved board are kept. {rule}</source>
      <translation>Faites sauter les pions jusqu’à ce qu’il n’en reste qu’un, idéalement dans le trou central.

Un pion saute par-dessus un pion voisin (vers le haut, le bas, la gauche ou la droite) dans le trou vide juste derrière, et le pion sauté est retiré. La partie se termine quand aucun saut n’est possible.

Cliquez sur un pion pour le prendre ; des anneaux sombres marquent les trous où il peut sauter ; cliquez sur l’un d’eux pour sauter. Un pion qui peut sauter encore reste en main. Un clic sur le bois vide ou sur un trou sans anneau repose le pion. Clavier : les flèches déplacent le curseur, Entrée ou Espace agit, Échap repose le pion.

Ctrl+Z annule un saut. H montre un saut qui mène encore à un seul pion, quand la recherche en trouve un. Une suite de sauts d’un même pion compte pour un coup ; le meilleur temps et le moins de coups d’un plateau résolu sont conservés. {rule}</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="157" />
      <source>off the board</source>
      <translation>hors du plateau</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="161" />
      <source>peg in hand, can jump</source>
      <translation>pion en main, peut sauter</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="162" />
      <source>peg in hand</source>
      <translation>pion en main</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="163" />
      <source>peg, can jump</source>
      <translation>pion, peut sauter</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="164" />
      <source>peg</source>
      <translation>pion</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="166" />
      <source>empty hole, the peg in hand can land here</source>
      <translation>trou vide, le pion en main peut atterrir ici</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="167" />
      <source>empty hole</source>
      <translation>trou vide</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="229" />
      <source>&amp;Undo jump</source>
      <translation>&amp;Annuler le saut</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="230" />
      <source>Re&amp;do jump</source>
      <translation>&amp;Rétablir le saut</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="246" />
      <source>The cross</source>
      <translation>La croix</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="304" />
      <source>Hint called off.</source>
      <translation>Indice annulé.</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="322" />
      <source>That peg has no jump.</source>
      <translation>Ce pion ne peut pas sauter.</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="348" />
      <source>Still looking for a hint…  Esc calls it off.</source>
      <translation>Recherche d’un indice en cours…  Échap l’annule.</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="352" />
      <source>Looking for a hint…  Esc calls it off.</source>
      <translation>Recherche d’un indice…  Échap l’annule.</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="356" />
      <source>No hint: one peg can no longer be reached. Ctrl+Z takes jumps back.</source>
      <translation>Pas d’indice : il n’est plus possible de finir avec un seul pion. Ctrl+Z annule des sauts.</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="362" />
      <source>Hint: jump the peg at {start} to {end}.</source>
      <translation>Indice : faites sauter le pion en {start} vers {end}.</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="368" />
      <source>One peg, in the centre: perfect!</source>
      <translation>Un seul pion, au centre : parfait !</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="370" />
      <source>One peg left: solved!</source>
      <translation>Il reste un pion : résolu !</translation>
    </message>
    <message numerus="yes">
      <location filename="../hopcross.py" line="371" />
      <source>No jumps left: %n peg(s) remain.</source>
      <translation>
        <numerusform>Plus aucun saut : il reste %n pion.</numerusform>
        <numerusform>Plus aucun saut : il reste %n pions.</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="380" />
      <source>{moves}, {time}.</source>
      <translation>{moves}, {time}.</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="385" />
      <source>Ctrl+Z takes jumps back.</source>
      <translation>Ctrl+Z annule des sauts.</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="396" />
      <source>Pegs: {pegs}   Click a dark ring to jump there.</source>
      <translation>Pions : {pegs}   Cliquez sur un anneau sombre pour y sauter.</translation>
    </message>
    <message>
      <location filename="../hopcross.py" line="399" />
      <source>Pegs: {pegs}   Pick up a peg that can jump.</source>
      <translation>Pions : {pegs}   Prenez un pion qui peut sauter.</translation>
    </message>
  </context>
</TS>
