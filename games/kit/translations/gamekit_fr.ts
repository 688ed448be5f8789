<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
  <context>
    <name>gamekit</name>
    <message>
      <location filename="../gamekit.py" line="38" />
      <source>One of the free board and puzzle games of the orrimo co-op; an independent work.</source>
      <translation>Un des jeux de plateau et de réflexion libres de la coopérative orrimo ; une œuvre indépendante.</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="45" />
      <source>&amp;Game</source>
      <translation>&amp;Jeu</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="46" />
      <source>&amp;New game</source>
      <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="47" />
      <source>&amp;Undo move</source>
      <translation>&amp;Annuler le coup</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="48" />
      <source>&amp;Hint</source>
      <translation>&amp;Indice</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="49" />
      <source>&amp;Records…</source>
      <translation>Re&amp;cords…</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="50" />
      <source>&amp;Quit</source>
      <translation>&amp;Quitter</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="51" />
      <source>Looking for a hint…</source>
      <translation>Recherche d’un indice…</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="52" />
      <source>Ctrl+N for a new game.</source>
      <translation>Ctrl+N pour une nouvelle partie.</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="53" />
      <source>Nothing to redo.</source>
      <translation>Rien à rétablir.</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="54" />
      <source>No hint: {fault}</source>
      <translation>Pas d’indice : {fault}</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="56" />
      <source>&amp;Size</source>
      <translation>&amp;Taille</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="57" />
      <source>Shu&amp;ffle</source>
      <translation>Mélan&amp;ge</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="74" />
      <source>{size} × {size}, {shuffle}</source>
      <translation>{size} × {size}, {shuffle}</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="272" />
      <source>&amp;Help</source>
      <translation>&amp;Aide</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="273" />
      <source>&amp;How to play</source>
      <translation>&amp;Règles du jeu</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="277" />
      <source>How to play {game}</source>
      <translation>Règles du jeu : {game}</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="281" />
      <source>&amp;About {game}</source>
      <translation>À &amp;propos de {game}</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="282" />
      <source>About {game}</source>
      <translation>À propos de {game}</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="304" />
      <source>Records</source>
      <translation>Records</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="305" />
      <source>Clear records…</source>
      <translation>Effacer les records…</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="319" />
      <location filename="../gamekit.py" line="311" />
      <source>Clear records</source>
      <translation>Effacer les records</translation>
    </message>
    <message>
      <location filename="../gamekit.py" line="312" />
      <source>Clear every record of this game: games played and won, best times and fewest moves?
This cannot be undone.</source>
      <translation>Effacer tous les records de ce jeu : parties jouées et gagnées, meilleurs temps et moins de coups ?
Cette opération est irréversible.</translation>
    </message>
    <message>
      <location filename="../gamekit_board.py" line="55" />
      <source>Board</source>
      <translation>Plateau</translation>
    </message>
    <message>
      <location filename="../gamekit_clock.py" line="20" />
      <source>Paused</source>
      <translation>En pause</translation>
    </message>
    <message>
      <location filename="../gamekit_clock.py" line="124" />
      <source>{paused} {time}</source>
      <translation>{paused} {time}</translation>
    </message>
    <message>
      <location filename="../gamekit_clock.py" line="129" />
      <source>The clock stops while the game is paused, the window is in the background or a dialog is open.</source>
      <translation>L’horloge s’arrête tant que la partie est en pause, que la fenêtre est en arrière-plan ou qu’une boîte de dialogue est ouverte.</translation>
    </message>
    <message>
      <location filename="../gamekit_clock.py" line="134" />
      <source>Paused: the board is hidden and the clock stopped. Press P to go on.</source>
      <translation>En pause : le plateau est masqué et l’horloge arrêtée. Appuyez sur P pour continuer.</translation>
    </message>
    <message>
      <location filename="../gamekit_clock.py" line="137" />
      <source>P pauses the game: the board is hidden and the clock stopped until P again.</source>
      <translation>P met la partie en pause : le plateau est masqué et l’horloge arrêtée jusqu’au prochain appui sur P.</translation>
    </message>
    <message>
      <location filename="../gamekit_clock.py" line="149" />
      <source>&amp;Pause</source>
      <translation>&amp;Pause</translation>
    </message>
    <message>
      <location filename="../gamekit_menus.py" line="41" />
      <source>Ctrl+Shift+Z or Ctrl+Y plays a move taken back again; Ctrl+R restarts the game from its start, which counts as a take-back.</source>
      <translation>Ctrl+Maj+Z ou Ctrl+Y rejoue un coup annulé ; Ctrl+R reprend la partie depuis le début, ce qui compte comme une annulation.</translation>
    </message>
    <message>
      <location filename="../gamekit_menus.py" line="48" />
      <source>Res&amp;tart</source>
      <translation>Reco&amp;mmencer</translation>
    </message>
    <message>
      <location filename="../gamekit_menus.py" line="53" />
      <source>Re&amp;do</source>
      <translation>&amp;Rétablir</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="22" />
      <source>Wait for the computer's move.</source>
      <translation>Attendez le coup de l’ordinateur.</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="26" />
      <source>The computer is thinking…</source>
      <translation>L’ordinateur réfléchit…</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="27" />
      <source>The computer's turn.</source>
      <translation>Au tour de l’ordinateur.</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="155" />
      <source>&amp;Level</source>
      <translation>Ni&amp;veau</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="162" />
      <source>&amp;{level} ({whom})</source>
      <translation>&amp;{level} ({whom})</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="233" />
      <source>Hint: {move}.</source>
      <translation>Indice : {move}.</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="250" />
      <source>The computer could not move ({fault}). Ctrl+Z takes your move back, Ctrl+N starts a new game.</source>
      <translation>L’ordinateur n’a pas pu jouer ({fault}). Ctrl+Z annule votre coup, Ctrl+N commence une nouvelle partie.</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="310" />
      <source>There is no move of yours to take back.</source>
      <translation>Vous n’avez aucun coup à annuler.</translation>
    </message>
    <message>
      <location filename="../gamekit_opponent.py" line="325" />
      <source>There is no move taken back to play again.</source>
      <translation>Aucun coup annulé à rejouer.</translation>
    </message>
    <message>
      <location filename="../gamekit_records.py" line="11" />
      <source>A game in which a hint or a take-back was used sets no record.</source>
      <translation>Une partie où un indice ou une annulation a servi n’établit aucun record.</translation>
    </message>
    <message>
      <location filename="../gamekit_records.py" line="12" />
      <source>A hint or a take-back was used, so no record.</source>
      <translation>Un indice ou une annulation a servi : pas de record.</translation>
    </message>
    <message>
      <location filename="../gamekit_records.py" line="67" />
      <source>; best time {time}</source>
      <translation> ; meilleur temps {time}</translation>
    </message>
    <message>
      <location filename="../gamekit_records.py" line="71" />
      <source>No games played yet.</source>
      <translation>Aucune partie jouée pour l’instant.</translation>
    </message>
    <message>
      <location filename="../gamekit_records.py" line="99" />
      <source>New best time!</source>
      <translation>Nouveau meilleur temps !</translation>
    </message>
    <message>
      <location filename="../gamekit_records.py" line="104" />
      <source>Best: {time}.</source>
      <translation>Record : {time}.</translation>
    </message>
    <message>
      <location filename="../gamekit_records.py" line="106" />
      <source>Best: {count}.</source>
      <translation>Record : {count}.</translation>
    </message>
    <message>
      <location filename="../gamekit_records.py" line="108" />
      <source>Best: {time}, {count}.</source>
      <translation>Record : {time}, {count}.</translation>
    </message>
    <message>
      <location filename="../gamekit_records.py" line="115" />
      <source>{level}: {played} played, {won} won</source>
      <translation>{level} : {played} jouées, {won} gagnées</translation>
    </message>
    <message numerus="yes">
      <location filename="../gamekit_words.py" line="25" />
      <source>%n press(es)</source>
      <translation>
        <numerusform>%n pression</numerusform>
        <numerusform>%n pressions</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <location filename="../gamekit_words.py" line="27" />
      <source>%n opening(s)</source>
      <translation>
        <numerusform>%n ouverture</numerusform>
        <numerusform>%n ouvertures</numerusform>
      </translation>
    </message>
    <message numerus="yes">
      <location filename="../gamekit_words.py" line="29" />
      <source>%n move(s)</source>
      <translation>
        <numerusform>%n coup</numerusform>
        <numerusform>%n coups</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="35" />
      <source>fewest moves {count}</source>
      <translation>moins de coups {count}</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="35" />
      <source>New fewest moves!</source>
      <translation>Nouveau record du moins de coups !</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="36" />
      <source>New best time and fewest moves!</source>
      <translation>Nouveau meilleur temps et nouveau record du moins de coups !</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="37" />
      <source>fewest presses {count}</source>
      <translation>moins de pressions {count}</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="38" />
      <source>New fewest presses!</source>
      <translation>Nouveau record du moins de pressions !</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="39" />
      <source>New best time and fewest presses!</source>
      <translation>Nouveau meilleur temps et nouveau record du moins de pressions !</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="40" />
      <source>fewest openings {count}</source>
      <translation>moins d’ouvertures {count}</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="41" />
      <source>New fewest openings!</source>
      <translation>Nouveau record du moins d’ouvertures !</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="42" />
      <source>New best time and fewest openings!</source>
      <translation>Nouveau meilleur temps et nouveau record du moins d’ouvertures !</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="60" />
      <source>row {row}, column {column}</source>
      <translation>ligne {row}, colonne {column}</translation>
    </message>
    <message>
      <location filename="../gamekit_words.py" line="65" />
      <source>{place}: {content}</source>
      <translation>{place} : {content}</translation>
    </message>
  </context>
</TS>
