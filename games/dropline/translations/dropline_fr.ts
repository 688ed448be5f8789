<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
  <context>
    <name>dropline</name>
    <message>
      <location filename="../dropline.py" line="28" />
      <source>red</source>
      <translation>rouge</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="28" />
      <source>yellow</source>
      <translation>jaune</translation>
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
      <translation>&lt;p&gt;Drop Line se joue sur un cadre vertical de 7 colonnes et 6 rangées.
Vous avez les pions rouges, l’ordinateur les jaunes. Chacun à son tour
lâche un pion dans une colonne ; il tombe jusqu’à la case libre la plus basse.&lt;/p&gt;
&lt;p&gt;Le premier à aligner quatre pions (en ligne, en colonne ou
en diagonale) gagne. Si le cadre se remplit avant, la partie est nulle.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Souris :&lt;/b&gt; cliquez sur une colonne.&lt;br&gt;
&lt;b&gt;Clavier :&lt;/b&gt; ← et → choisissent une colonne, Entrée, Espace ou ↓ lâche le pion.&lt;br&gt;
&lt;b&gt;Ctrl+Z&lt;/b&gt; annule votre dernier coup et la réponse de l’ordinateur.&lt;br&gt;
&lt;b&gt;Ctrl+N&lt;/b&gt; commence une nouvelle partie ; vous et l’ordinateur commencez à tour de rôle.&lt;br&gt;
&lt;b&gt;Jeu ▸ Niveau&lt;/b&gt; règle la force de jeu de l’ordinateur. Un point marque le
dernier pion de l’ordinateur.&lt;br&gt;
&lt;b&gt;H&lt;/b&gt; affiche un indice : un anneau là où l’ordinateur à son plus fort lâcherait votre pion.&lt;/p&gt;
&lt;p&gt;Jeu ▸ Records… affiche les parties jouées et gagnées à chaque niveau ; une partie compte comme jouée dès votre premier coup. {rule}&lt;/p&gt;</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="201" />
      <source>column {column}: empty</source>
      <translation>colonne {column} : vide</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="202" />
      <source>full</source>
      <translation>pleine</translation>
    </message>
    <message numerus="yes">
      <location filename="../dropline.py" line="203" />
      <source>room for %n more</source>
      <translation>
        <numerusform>place pour %n de plus</numerusform>
        <numerusform>place pour %n de plus</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../dropline.py" line="204" />
      <source>column {column}: {discs}, from the bottom {colours}; {room}</source>
      <translation>colonne {column} : {discs}, depuis le bas {colours} ; {room}</translation>
    </message>
    <message numerus="yes">
      <location filename="../dropline.py" line="205" />
      <source>%n disc(s)</source>
      <translation>
        <numerusform>%n pion</numerusform>
        <numerusform>%n pions</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../dropline.py" line="215" />
      <source>empty</source>
      <translation>vide</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="216" />
      <source>red disc</source>
      <translation>pion rouge</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="217" />
      <source>yellow disc</source>
      <translation>pion jaune</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="249" />
      <source>Move taken back. Your turn.</source>
      <translation>Coup annulé. À vous de jouer.</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="277" />
      <source>That column is full.</source>
      <translation>Cette colonne est pleine.</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="282" />
      <source>it chose column {column}, which is not open</source>
      <translation>il a choisi la colonne {column}, qui n’est pas libre</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="285" />
      <source>column {column}</source>
      <translation>colonne {column}</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="301" />
      <source>The computer's last disc is in column {column}.</source>
      <translation>Le dernier pion de l’ordinateur est dans la colonne {column}.</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="330" />
      <source>; fewest moves {count}</source>
      <translation> ; moins de coups {count}</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="340" />
      <source>You win!</source>
      <translation>Vous gagnez !</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="342" />
      <source>The computer wins.</source>
      <translation>L’ordinateur gagne.</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="343" />
      <source>A draw: the frame is full.</source>
      <translation>Partie nulle : le cadre est plein.</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="351" />
      <source>You lined up four in {moves}. {no_record}</source>
      <translation>Vous avez aligné quatre pions en {moves}. {no_record}</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="353" />
      <source>You lined up four in {moves}: a new best on {level}!</source>
      <translation>Vous avez aligné quatre pions en {moves} : nouveau record en {level} !</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="355" />
      <source>You lined up four in {moves} and win on {level}.</source>
      <translation>Vous avez aligné quatre pions en {moves} et gagnez en {level}.</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="359" />
      <source>The computer lined up four. Ctrl+Z takes back your move, Ctrl+N starts a new game.</source>
      <translation>L’ordinateur a aligné quatre pions. Ctrl+Z annule votre coup, Ctrl+N commence une nouvelle partie.</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="362" />
      <source>Draw: the frame is full. Ctrl+N for a new game.</source>
      <translation>Partie nulle : le cadre est plein. Ctrl+N pour une nouvelle partie.</translation>
    </message>
    <message>
      <location filename="../dropline.py" line="367" />
      <source>Your turn (red): click a column, or use ← → and Enter.</source>
      <translation>À vous (rouge) : cliquez sur une colonne, ou utilisez ← → et Entrée.</translation>
    </message>
  </context>
  <context>
    <name>levels</name>
    <message>
      <location filename="../ai.py" line="42" />
      <source>Easy</source>
      <translation>Facile</translation>
    </message>
    <message>
      <location filename="../ai.py" line="43" />
      <source>new to the game, start here</source>
      <translation>nouveau venu ? commencez ici</translation>
    </message>
    <message>
      <location filename="../ai.py" line="44" />
      <source>Casual</source>
      <translation>Tranquille</translation>
    </message>
    <message>
      <location filename="../ai.py" line="44" />
      <source>you win on Easy</source>
      <translation>vous gagnez en Facile</translation>
    </message>
    <message>
      <location filename="../ai.py" line="45" />
      <source>Medium</source>
      <translation>Moyen</translation>
    </message>
    <message>
      <location filename="../ai.py" line="45" />
      <source>you win on Casual</source>
      <translation>vous gagnez en Tranquille</translation>
    </message>
    <message>
      <location filename="../ai.py" line="46" />
      <source>Hard</source>
      <translation>Difficile</translation>
    </message>
    <message>
      <location filename="../ai.py" line="46" />
      <source>hard to beat</source>
      <translation>difficile à battre</translation>
    </message>
  </context>
</TS>
