<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
  <context>
    <name>quietfield</name>
    <message>
      <location filename="../field.py" line="45" />
      <source>A field has 2 to {rows} rows and 2 to {cols} columns.</source>
      <translation>Un champ a de 2 à {rows} lignes et de 2 à {cols} colonnes.</translation>
    </message>
    <message>
      <location filename="../field.py" line="48" />
      <source>A field of {rows} rows and {cols} columns holds 1 to {most} mines.</source>
      <translation>Un champ de {rows} lignes et {cols} colonnes contient de 1 à {most} mines.</translation>
    </message>
    <message numerus="yes">
      <location filename="../fieldview.py" line="178" />
      <source>%n mine(s) around</source>
      <translation>
        <numerusform>%n mine autour</numerusform>
        <numerusform>%n mines autour</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../fieldview.py" line="179" />
      <source>no mines around</source>
      <translation>aucune mine autour</translation>
    </message>
    <message>
      <location filename="../fieldview.py" line="182" />
      <source>mine, flagged</source>
      <translation>mine, marquée</translation>
    </message>
    <message>
      <location filename="../fieldview.py" line="183" />
      <source>mine</source>
      <translation>mine</translation>
    </message>
    <message>
      <location filename="../fieldview.py" line="185" />
      <source>flagged</source>
      <translation>marquée</translation>
    </message>
    <message>
      <location filename="../fieldview.py" line="187" />
      <source>question mark</source>
      <translation>point d’interrogation</translation>
    </message>
    <message>
      <location filename="../fieldview.py" line="188" />
      <source>closed</source>
      <translation>fermée</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="19" />
      <source>&amp;Small field</source>
      <translation>&amp;Petit champ</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="20" />
      <source>&amp;Medium field</source>
      <translation>Champ &amp;moyen</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="21" />
      <source>&amp;Large field</source>
      <translation>&amp;Grand champ</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="25" />
      <source>&amp;Without guessing</source>
      <translation>&amp;Sans deviner</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="26" />
      <source>&amp;Classic (may need a guess)</source>
      <translation>&amp;Classique (peut demander de deviner)</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="27" />
      <source>No field without guessing turned up for this size; this one may need a guess.</source>
      <translation>Aucun champ sans devinette n’a été trouvé pour cette taille ; celui-ci peut demander de deviner.</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="33" />
      <source>Open every cell that hides no mine.

An opened cell shows how many of its eight neighbours hide a mine; a cell with none opens its neighbours by itself. The first cell you open is always safe.

Mouse: a left click opens a cell; a right click puts a flag on a cell you believe hides a mine, a second one turns the flag into a question mark for a cell you are unsure of, and a third clears it. A question mark does not stop the cell from opening. Opening a number whose mines are all flagged opens the rest of its neighbours.

Keys: the arrow keys move the frame from cell to cell; Enter or Space opens the cell in it, F marks it as a right click does. Ctrl+Z takes the last opening or flag back, Ctrl+N starts a new game.

Every field can be cleared by reasoning alone, from the first cell you open, without a guess; Game &gt; Field kind &gt; Classic lays the mines at random instead, as in the original game, where a guess is sometimes needed.

Game &gt; Field size (Ctrl+1, Ctrl+2, Ctrl+3, or Custom… for rows, columns and mines of your own) sets the size of the field; Game &gt; Records… shows the games played and won, and the best time and the fewest openings of each size. {rule}</source>
      <translation>Ouvrez toutes les cases qui ne cachent pas de mine.

Une case ouverte indique combien de ses huit voisines cachent une mine ; une case sans voisine minée ouvre ses voisines d’elle-même. La première case que vous ouvrez est toujours sûre.

Souris : un clic gauche ouvre une case ; un clic droit pose un drapeau sur une case qui, selon vous, cache une mine, un deuxième change le drapeau en point d’interrogation pour une case dont vous doutez, et un troisième l’enlève. Un point d’interrogation n’empêche pas la case de s’ouvrir. Ouvrir un chiffre dont toutes les mines sont marquées ouvre le reste de ses voisines.

Clavier : les flèches déplacent le cadre de case en case ; Entrée ou Espace ouvre la case encadrée, F la marque comme un clic droit. Ctrl+Z annule la dernière ouverture ou le dernier drapeau, Ctrl+N commence une nouvelle partie.

Chaque champ peut être déminé par le seul raisonnement, dès la première case ouverte, sans deviner ; Jeu &gt; Type de champ &gt; Classique pose plutôt les mines au hasard, comme dans le jeu d’origine, où il faut parfois deviner.

Jeu &gt; Taille du champ (Ctrl+1, Ctrl+2, Ctrl+3, ou Personnalisé… pour vos propres lignes, colonnes et mines) règle la taille du champ ; Jeu &gt; Records… affiche les parties jouées et gagnées, ainsi que le meilleur temps et le moins d’ouvertures de chaque taille. {rule}</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="86" />
      <source>&amp;Undo</source>
      <translation>&amp;Annuler</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="91" />
      <source>&amp;Field size</source>
      <translation>&amp;Taille du champ</translation>
    </message>
    <message numerus="yes">
      <location filename="../quietfield.py" line="92" />
      <source>{field} ({size}, %n mine(s))</source>
      <translation>
        <numerusform>{field} ({size}, %n mine)</numerusform>
        <numerusform>{field} ({size}, %n mines)</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="96" />
      <source>&amp;Custom…</source>
      <translation>P&amp;ersonnalisé…</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="101" />
      <source>Field &amp;kind</source>
      <translation>Type de c&amp;hamp</translation>
    </message>
    <message numerus="yes">
      <location filename="../quietfield.py" line="125" />
      <source>{size}, %n mine(s)</source>
      <translation>
        <numerusform>{size}, %n mine</numerusform>
        <numerusform>{size}, %n mines</numerusform>
      </translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="251" />
      <source>Cleared in {time}, {openings}.</source>
      <translation>Déminé en {time}, {openings}.</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="254" />
      <source>Ctrl+N: new game.</source>
      <translation>Ctrl+N : nouvelle partie.</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="257" />
      <source>Boom: you opened a mine. Ctrl+Z takes it back, Ctrl+N starts a new game.</source>
      <translation>Boum : vous avez ouvert une mine. Ctrl+Z l’annule, Ctrl+N commence une nouvelle partie.</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="267" />
      <source>Mines left: {mines}   F: flag</source>
      <translation>Mines restantes : {mines}   F : drapeau</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="297" />
      <source>Custom field</source>
      <translation>Champ personnalisé</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="306" />
      <source>&amp;Rows:</source>
      <translation>&amp;Lignes :</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="308" />
      <source>&amp;Columns:</source>
      <translation>&amp;Colonnes :</translation>
    </message>
    <message>
      <location filename="../quietfield.py" line="310" />
      <source>&amp;Mines:</source>
      <translation>&amp;Mines :</translation>
    </message>
  </context>
</TS>
