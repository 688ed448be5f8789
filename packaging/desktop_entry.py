#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the launcher's desktop entry: the fixed main group from a template, then one
desktop action per game of the manifest, so that a desktop's menu starts a game directly.

usage: desktop_entry.py TEMPLATE MANIFEST OUTPUT

Ids come from the manifest unchecked, so each one is quoted for the Exec key and mapped to an
action identifier of letters, digits and dashes; an id that no quoting can carry, or that the
launcher would never find installed, gets no action and a warning. A game that ships its icon
(games/<id>/icon.svg beside the manifest) has its action show it, by the name the package
installs it under in the icon theme: org.orrimo.<id>.
"""

import json
import os
import sys

LAUNCHER = "orrimo-launcher"

# Characters that force an Exec argument into double quotes; inside the quotes the first four
# also take a backslash.
RESERVED = set(" \t\n\"'\\><~|&;$*?#()`")
ESCAPED_IN_QUOTES = set('"`$\\')


class ManifestError(Exception):
    pass


def load_games(path):
    """The manifest's entries, read as strictly as the launcher reads them."""
    try:
        with open(path, "rb") as file:
            text = file.read().decode("utf-8")
        if text.startswith("\ufeff"):
            raise ManifestError("begins with a byte-order mark")
        document = json.loads(text)
    except (OSError, UnicodeDecodeError, ValueError) as error:
        raise ManifestError(str(error)) from error
    if not isinstance(document, dict) or not isinstance(document.get("games"), list):
        raise ManifestError('needs an object with a "games" array')
    games = []
    for number, entry in enumerate(document["games"], 1):
        if not isinstance(entry, dict):
            raise ManifestError(f"game {number} is not an object")
        for key in ("id", "name"):
            if not isinstance(entry.get(key), str):
                raise ManifestError(f'game {number} needs a text "{key}"')
        games.append((entry["id"], entry["name"]))
    return games


def is_control(character):
    code = ord(character)
    return code < 0x20 or 0x7F <= code < 0xA0


def unusable(game_id):
    """Why a game gets no action, or None when it gets one."""
    if game_id in ("", ".", "..") or "/" in game_id:
        return "not a plain directory name, so never installed"
    if any(is_control(c) for c in game_id):
        return "holds a control character, which an Exec key cannot carry"
    return None


def escape_string(text):
    """A value as the desktop entry's string escapes write it."""
    text = text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t").replace("\r", "\\r")
    text = "".join(" " if is_control(c) else c for c in text)
    # Leading blanks would be dropped by readers.
    return "\\s" + text[1:] if text.startswith(" ") else text


def exec_argument(word):
    """One Exec argument: '%' doubled so it is never a field code, quoted where needed."""
    word = word.replace("%", "%%")
    if any(c in RESERVED for c in word):
        word = '"' + "".join("\\" + c if c in ESCAPED_IN_QUOTES else c for c in word) + '"'
    return escape_string(word)


def action_name(game_id, taken):
    """An action identifier (letters, digits, dashes) that no other game has."""
    base = "game-" + "".join(c if c.isascii() and c.isalnum() else "-" for c in game_id)
    name, number = base, 1
    while name in taken:
        number += 1
        name = f"{base}-{number}"
    taken.add(name)
    return name


def game_icon(games_dir, game_id):
    """The icon theme name the package installs a game's own icon under, or None without one."""
    if os.path.isfile(os.path.join(games_dir, game_id, "icon.svg")):
        return "org.orrimo." + game_id
    return None


def actions(games, warn, icon=lambda game_id: None):
    """(identifier, name, exec, icon or None) of every game that gets an action, in manifest
    order."""
    result, seen_ids, taken = [], set(), set()
    for game_id, name in games:
        reason = unusable(game_id)
        if reason:
            warn(f"no desktop action for game id {game_id!r}: {reason}")
            continue
        if game_id in seen_ids:
            continue  # the launcher runs the first game of an id; one action starts it
        seen_ids.add(game_id)
        label = name if name.strip() else game_id
        command = " ".join(exec_argument(word) for word in (LAUNCHER, "--run", game_id))
        result.append((action_name(game_id, taken), escape_string(label), command, icon(game_id)))
    return result


def desktop_entry(template, games, warn, icon=lambda game_id: None):
    lines = [template.rstrip("\n")]
    game_actions = actions(games, warn, icon)
    if game_actions:
        lines.append("Actions=" + "".join(identifier + ";" for identifier, *_ in game_actions))
    for identifier, name, command, icon_name in game_actions:
        lines += ["", f"[Desktop Action {identifier}]", f"Name={name}", f"Exec={command}"]
        if icon_name:
            lines.append(f"Icon={escape_string(icon_name)}")
    return "\n".join(lines) + "\n"


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    _, template_path, manifest_path, output_path = argv
    try:
        games = load_games(manifest_path)
    except ManifestError as error:
        sys.stderr.write(f"desktop_entry.py: {manifest_path}: {error}\n")
        return 1
    with open(template_path, encoding="utf-8") as file:
        template = file.read()
    games_dir = os.path.join(os.path.dirname(os.path.abspath(manifest_path)), "games")
    text = desktop_entry(template, games,
                         lambda message: print("warning:", message, file=sys.stderr),
                         lambda game_id: game_icon(games_dir, game_id))
    with open(output_path, "w", encoding="utf-8") as file:
        file.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
