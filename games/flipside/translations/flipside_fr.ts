<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
  <context>
    <name>flipside</name>
    <message>
      <location filename="../flipside.py" line="34" />
      <source>dark</source>
      <translation>foncé</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="34" />
      <source>light</source>
      <translation>clair</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="35" />
      <source>dark disc</source>
      <translation>pion foncé</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="35" />
      <source>light disc</source>
      <translation>pion clair</translation>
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
      <translation>&lt;p&gt;Flipside se joue sur un plateau de 8 cases sur 8. Les foncés jouent en premier.
Vous choisissez votre couleur dans Jeu ▸ Couleur ; l’ordinateur a l’autre.&lt;/p&gt;
&lt;p&gt;Un coup pose un pion sur une case vide de sorte qu’une ou plusieurs lignes droites
de pions de l’ordinateur (en ligne, en colonne ou en diagonale) se trouvent entre lui
et un autre de vos pions. Ces pions se retournent à votre couleur. De petits
points montrent où vous pouvez jouer. Qui n’a aucun coup passe ; quand aucun
des deux ne peut plus jouer, celui qui a le plus de pions gagne.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Souris :&lt;/b&gt; cliquez sur une case.&lt;br&gt;
&lt;b&gt;Clavier :&lt;/b&gt; les flèches déplacent le cadre, Entrée ou Espace y joue.&lt;br&gt;
&lt;b&gt;Ctrl+Z&lt;/b&gt; annule votre dernier coup et la réponse de l’ordinateur.&lt;br&gt;
&lt;b&gt;Ctrl+N&lt;/b&gt; commence une nouvelle partie.&lt;br&gt;
&lt;b&gt;H&lt;/b&gt; affiche un indice : un anneau là où l’ordinateur à son plus fort jouerait pour vous.&lt;br&gt;
&lt;b&gt;Jeu ▸ Niveau&lt;/b&gt; règle la force de jeu de l’ordinateur. Un point marque le
dernier coup de l’ordinateur.&lt;/p&gt;
&lt;p&gt;Jeu ▸ Records… affiche les parties jouées et gagnées à chaque niveau ; une partie compte comme jouée dès votre premier coup. {rule}&lt;/p&gt;</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="195" />
      <source>You {mine}   ·   Computer {theirs}</source>
      <translation>Vous {mine}   ·   Ordinateur {theirs}</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="232" />
      <source>empty, you can play here</source>
      <translation>vide, vous pouvez jouer ici</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="233" />
      <source>empty</source>
      <translation>vide</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="265" />
      <source>Move taken back. Your move.</source>
      <translation>Coup annulé. À vous de jouer.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="278" />
      <source>&amp;Colour</source>
      <translation>Cou&amp;leur</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="281" />
      <source>&amp;Dark (moves first)</source>
      <translation>&amp;Foncé (joue en premier)</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="282" />
      <source>&amp;Light</source>
      <translation>&amp;Clair</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="301" />
      <source>Play dark from a new game? The game under way ends.</source>
      <translation>Jouer les foncés à partir d’une nouvelle partie ? La partie en cours prend fin.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="302" />
      <source>New game as dark</source>
      <translation>Nouvelle partie avec les foncés</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="304" />
      <source>Play light from a new game? The game under way ends.</source>
      <translation>Jouer les clairs à partir d’une nouvelle partie ? La partie en cours prend fin.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="305" />
      <source>New game as light</source>
      <translation>Nouvelle partie avec les clairs</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="306" />
      <source>Change colour</source>
      <translation>Changer de couleur</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="333" />
      <source>You can't play there: a move must turn over at least one dark disc.</source>
      <translation>Vous ne pouvez pas jouer ici : un coup doit retourner au moins un pion foncé.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="335" />
      <source>You can't play there: a move must turn over at least one light disc.</source>
      <translation>Vous ne pouvez pas jouer ici : un coup doit retourner au moins un pion clair.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="340" />
      <source>it chose {move}, which is not a legal move</source>
      <translation>il a choisi {move}, qui n’est pas un coup valide</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="366" />
      <source>Dark {dark}, light {light}.</source>
      <translation>Foncés {dark}, clairs {light}.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="370" />
      <source>The computer last played {place}.</source>
      <translation>L’ordinateur a joué en dernier en {place}.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="411" />
      <source>; best win: {mine} to {theirs}</source>
      <translation> ; meilleure victoire : {mine} à {theirs}</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="420" />
      <source>You win, {mine} to {theirs}!</source>
      <translation>Vous gagnez, {mine} à {theirs} !</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="422" />
      <source>The computer wins, {theirs} to {mine}.</source>
      <translation>L’ordinateur gagne, {theirs} à {mine}.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="424" />
      <source>A draw, {mine} all.</source>
      <translation>Partie nulle, {mine} partout.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="437" />
      <source>You have no move and pass.</source>
      <translation>Vous n’avez aucun coup et passez.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="439" />
      <source>The computer had no move and passed: your move again.</source>
      <translation>L’ordinateur n’avait aucun coup et a passé : à vous de rejouer.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="441" />
      <source>You had no move and passed, so the computer moved again. Your move.</source>
      <translation>Vous n’aviez aucun coup et avez passé, l’ordinateur a donc rejoué. À vous de jouer.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="455" />
      <source>A new best on {level}.</source>
      <translation>Nouveau record en {level}.</translation>
    </message>
    <message>
      <location filename="../flipside.py" line="461" />
      <source>Your move ({colour}): click a square with a dot, or use the arrow keys and Enter.</source>
      <translation>À vous ({colour}) : cliquez sur une case marquée d’un point, ou utilisez les flèches et Entrée.</translation>
    </message>
  </context>
  <context>
    <name>levels</name>
    <message>
      <location filename="../ai.py" line="49" />
      <source>Easy</source>
      <translation>Facile</translation>
    </message>
    <message>
      <location filename="../ai.py" line="50" />
      <source>new to the game, start here</source>
      <translation>nouveau venu ? commencez ici</translation>
    </message>
    <message>
      <location filename="../ai.py" line="51" />
      <source>Casual</source>
      <translation>Tranquille</translation>
    </message>
    <message>
      <location filename="../ai.py" line="51" />
      <source>you win on Easy</source>
      <translation>vous gagnez en Facile</translation>
    </message>
    <message>
      <location filename="../ai.py" line="52" />
      <source>Medium</source>
      <translation>Moyen</translation>
    </message>
    <message>
      <location filename="../ai.py" line="52" />
      <source>you win on Casual</source>
      <translation>vous gagnez en Tranquille</translation>
    </message>
    <message>
      <location filename="../ai.py" line="53" />
      <source>Hard</source>
      <translation>Difficile</translation>
    </message>
    <message>
      <location filename="../ai.py" line="53" />
      <source>hard to beat</source>
      <translation>difficile à battre</translation>
    </message>
  </context>
</TS>
