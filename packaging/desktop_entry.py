#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the launcher's desktop entry: the fixed main group from a template, then one
desktop action per game of the manifest, so that a desktop's menu starts a game directly.
With --games, writes instead a desktop entry and an AppStream component of each installed
game, org.orrimo.<id>.desktop and org.orrimo.<id>.metainfo.xml, into a directory of their own:
the name a game's window carries (its Wayland app id, its X11 window class), so that docks and
software centres find the game by itself.

usage: desktop_entry.py TEMPLATE MANIFEST OUTPUT
       desktop_entry.py --games MANIFEST LAUNCHER_METAINFO DIRECTORY

Ids come from the manifest unchecked, so each one is quoted for the Exec key and mapped to an
action identifier of letters, digits and dashes; an id that no quoting can carry, or that the
launcher would never find installed, gets no action and a warning. A game that ships its icon
(games/<id>/icon.svg beside the manifest) has its action show it, by the name the package
installs it under in the icon theme: org.orrimo.<id>. What a game says of itself to desktops
and software centres beyond its name and blurb (summary, description, keywords, categories)
is its games/<id>/desktop.json; a game without one is described by its blurb alone. Its
"translations" give the same texts, the blurb among them, in each language (Comment[de],
<summary xml:lang="de">); a game's name is its own and stays as it is.
"""

import collections
import glob
import json
import math
import os
import re
import stat
import sys
from xml.etree import ElementTree

LAUNCHER = "orrimo-launcher"

# Characters that force an Exec argument into double quotes; inside the quotes the first four
# also take a backslash.
RESERVED = set(" \t\n\"'\\><~|&;$*?#()`")
ESCAPED_IN_QUOTES = set('"`$\\')


class ManifestError(Exception):
    pass


# The launcher's own limits: a regular file of at most 16 MiB, containers nested at most 1024
# deep, integers that fit 64 bits, numbers that fit a double, texts without lone surrogates.
LARGEST = 16 << 20
MAX_DEPTH = 1024
REQUIRED = ("id", "name", "blurb", "module")
OPTIONAL = ("args", "inspired_by")

Game = collections.namedtuple("Game", "id name blurb")


def refuse_constant(word):
    raise ValueError(f"{word} is not JSON")


def strict_float(text):
    value = float(text)
    if math.isinf(value):
        raise ValueError(f"the number {text} is beyond a double")
    return value


def strict_int(text):
    value = int(text)
    if not -(2 ** 63) <= value < 2 ** 64:
        raise ValueError(f"the integer {text} does not fit 64 bits")
    return value


def check_value(value, depth=1):
    """Refuses what the launcher refuses and Python's reader lets through: lone surrogate
    escapes and nesting deeper than the launcher's."""
    if isinstance(value, str):
        value.encode("utf-8")  # a lone surrogate raises UnicodeEncodeError
    elif isinstance(value, (list, dict)):
        if depth > MAX_DEPTH:
            raise ValueError(f"values nested more than {MAX_DEPTH} levels deep")
        for item in value.values() if isinstance(value, dict) else value:
            check_value(item, depth + 1)


def every_pair(pairs):
    """An object as the launcher reads it: the last of repeated keys counts, yet every key and
    value is checked, the repeated ones too."""
    for key, value in pairs:
        check_value(key)
        if isinstance(value, str):
            check_value(value)
    return dict(pairs)


def read_manifest(path):
    with open(path, "rb") as file:
        info = os.fstat(file.fileno())
        if not stat.S_ISREG(info.st_mode):
            raise ManifestError("not a regular file")
        if info.st_size > LARGEST:
            raise ManifestError("the file is too large")
        return file.read()


def parse_document(data):
    text = data.decode("utf-8")  # strict: bytes that are not UTF-8 fail
    if text.startswith("\ufeff"):
        raise ManifestError("begins with a byte-order mark")
    limit = sys.getrecursionlimit()
    sys.setrecursionlimit(max(limit, 4 * MAX_DEPTH))  # Python's reader recurses per level
    try:
        document = json.loads(text, object_pairs_hook=every_pair, parse_float=strict_float,
                              parse_int=strict_int, parse_constant=refuse_constant)
        check_value(document)
    finally:
        sys.setrecursionlimit(limit)
    return document


def game_of(number, entry):
    """The Game of one entry, checked as the launcher checks it."""
    if not isinstance(entry, dict):
        raise ManifestError(f"game {number} is not an object")
    unknown = [key for key in entry if key not in REQUIRED + OPTIONAL]
    if unknown:
        raise ManifestError(f"game {number}: unknown key {unknown[0]!r}")
    for key in REQUIRED:
        if not isinstance(entry.get(key), str):
            raise ManifestError(f'game {number} needs a text "{key}"')
    args = entry.get("args", [])
    if not isinstance(args, list) or not all(isinstance(word, str) for word in args):
        raise ManifestError(f'game {number}: "args" must be an array of strings')
    if not isinstance(entry.get("inspired_by"), (str, type(None))):
        raise ManifestError(f'game {number}: "inspired_by" must be a string or null')
    return Game(entry["id"], entry["name"], entry["blurb"])


def load_games(path):
    """The manifest's entries, read with the launcher's rules: strict UTF-8, no byte-order
    mark, the last of repeated keys counts, unknown or missing keys and values of the wrong
    type refused, and the launcher's limits (see read_manifest, check_value). Whatever the
    launcher refuses, this refuses, so no package is built from a catalogue it cannot read."""
    try:
        document = parse_document(read_manifest(path))
    except (OSError, UnicodeError, ValueError, RecursionError) as error:
        raise ManifestError(str(error)) from error
    if not isinstance(document, dict) or not isinstance(document.get("games"), list):
        raise ManifestError('needs an object with a "games" array')
    return [game_of(number, entry) for number, entry in enumerate(document["games"], 1)]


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
    for game_id, name, _ in games:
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


# ---- Each game's own desktop entry and AppStream component ----

PREFIX = "org.orrimo."
LANG = "{http://www.w3.org/XML/1998/namespace}lang"  # written as xml:lang
DESCRIPTION_FILE = "desktop.json"
# Desktops take a file's name for its id, and a dock matches a window's app id to it: one
# element of a reverse-DNS name, as D-Bus names have them.
ID_ELEMENT = re.compile(r"[A-Za-z_-][A-Za-z0-9_-]*")
# The Game category's additional categories that freedesktop.org registers.
GAME_CATEGORIES = ("ActionGame", "AdventureGame", "ArcadeGame", "BoardGame", "BlocksGame",
                   "CardGame", "KidsGame", "LogicGame", "RolePlaying", "Shooter", "Simulation",
                   "SportsGame", "StrategyGame")
# What a game's component shares with the launcher's: who makes it, under which licences,
# where to read and report, the release; taken from the launcher's metainfo so they agree.
SHARED = ("metadata_license", "project_license", "developer", "developer_name", "url",
          "content_rating", "releases")


def installed(games_dir, game_id):
    """As the launcher tests it: a game directory that holds something."""
    path = os.path.join(games_dir, game_id)
    return os.path.isdir(path) and bool(os.listdir(path))


def texts(description, key, path):
    value = description.get(key, [])
    if not isinstance(value, list) or not all(isinstance(t, str) and t.strip() for t in value):
        raise ManifestError(f'{path}: "{key}" must be an array of texts')
    return value


def read_description(games_dir, game):
    """The game's desktop.json, checked, with what it leaves out taken from the manifest."""
    path = os.path.join(games_dir, game.id, DESCRIPTION_FILE)
    description = {}
    if os.path.isfile(path):
        try:
            with open(path, encoding="utf-8") as file:
                description = json.load(file)
        except (OSError, UnicodeError, ValueError) as error:
            raise ManifestError(f"{path}: {error}") from error
        if not isinstance(description, dict):
            raise ManifestError(f"{path}: needs an object")
        unknown = set(description) - {"categories", "summary", "keywords", "description", "translations"}
        if unknown:
            raise ManifestError(f"{path}: unknown key {sorted(unknown)[0]!r}")
    categories = texts(description, "categories", path)
    strange = [c for c in categories if c not in GAME_CATEGORIES]
    if strange:
        raise ManifestError(f"{path}: {strange[0]!r} is not a category of games")
    summary = description.get("summary", game.blurb.strip().rstrip("."))
    if not isinstance(summary, str):
        raise ManifestError(f'{path}: "summary" must be a text')
    result = {"categories": categories, "summary": summary,
              "keywords": texts(description, "keywords", path),
              "description": texts(description, "description", path) or [game.blurb]}
    result["translations"] = read_translations(description.get("translations", {}), result, path)
    return result


# What a language's translation of a game's words holds: the blurb, the summary, the keywords
# and the paragraphs of the description, the same number of them.
TRANSLATED = ("comment", "summary", "keywords", "description")
LANGUAGE = re.compile(r"[a-z]{2,3}(_[A-Z]{2})?")


def read_translations(translations, english, path):
    """{language: {comment, summary, keywords, description}}, checked to be whole."""
    if not isinstance(translations, dict):
        raise ManifestError(f'{path}: "translations" must be an object of languages')
    result = {}
    for language, words in sorted(translations.items()):
        where = f'{path}: translation "{language}"'
        if not LANGUAGE.fullmatch(language):
            raise ManifestError(f"{where}: not a language code such as de or pt_BR")
        if not isinstance(words, dict) or set(words) != set(TRANSLATED):
            raise ManifestError(f"{where}: needs exactly {', '.join(TRANSLATED)}")
        for key in ("comment", "summary"):
            if not isinstance(words[key], str) or not words[key].strip():
                raise ManifestError(f'{where}: "{key}" must be a text')
        for key in ("keywords", "description"):
            texts(words, key, where)
        if len(words["description"]) != len(english["description"]):
            raise ManifestError(f"{where}: needs {len(english['description'])} paragraphs of description, "
                                "as many as the English one")
        result[language] = words
    return result


def own_entries(games, games_dir, warn):
    """The games that get an entry of their own: installed, with an id a desktop file can be
    named by, the first of each id."""
    result, seen = [], set()
    for game in games:
        if game.id in seen or unusable(game.id) or not installed(games_dir, game.id):
            continue
        seen.add(game.id)
        if not ID_ELEMENT.fullmatch(game.id):
            warn(f"no desktop entry of its own for game id {game.id!r}: only letters, digits, "
                 "'_' and '-' can name one, and not a digit first")
            continue
        result.append(game)
    return result


def list_value(words):
    return "".join(escape_string(word).replace(";", "\\;") + ";" for word in words)


def game_desktop_entry(game, description, icon_name):
    label = game.name if game.name.strip() else game.id
    translations = description["translations"]
    lines = ["[Desktop Entry]", "Type=Application", f"Name={escape_string(label)}"]
    if game.blurb.strip():
        lines.append(f"Comment={escape_string(game.blurb)}")
        lines += [f"Comment[{language}]={escape_string(words['comment'])}" for language, words in translations.items()]
    lines += [
        "Exec=" + " ".join(exec_argument(word) for word in (LAUNCHER, "--run", game.id)),
        f"Icon={icon_name or 'org.orrimo.launcher'}",
        "Terminal=false",
        "StartupNotify=true",
        # The window class that the games' kit gives every game's windows under X11.
        f"StartupWMClass={PREFIX}{game.id}",
        "Categories=" + list_value(["Game"] + description["categories"]),
    ]
    if description["keywords"]:
        lines.append("Keywords=" + list_value(description["keywords"]))
        lines += [f"Keywords[{language}]=" + list_value(words["keywords"]) for language, words in translations.items()]
    return "\n".join(lines) + "\n"


def game_metainfo(game, description, launcher):
    """The game's AppStream component: an application of its own, launched by its own entry,
    rather than an add-on of the launcher's, which software centres do not offer to start."""
    component = ElementTree.Element("component", type="desktop-application")
    ElementTree.SubElement(component, "id").text = PREFIX + game.id
    for element in launcher:
        if element.tag in ("metadata_license", "project_license"):
            component.append(element)
    ElementTree.SubElement(component, "name").text = game.name if game.name.strip() else game.id
    translations = description["translations"]
    ElementTree.SubElement(component, "summary").text = description["summary"]
    for language, words in translations.items():
        ElementTree.SubElement(component, "summary", {LANG: language}).text = words["summary"]
    about = ElementTree.SubElement(component, "description")
    for number, paragraph in enumerate(description["description"]):
        ElementTree.SubElement(about, "p").text = paragraph
        for language, words in translations.items():
            ElementTree.SubElement(about, "p", {LANG: language}).text = words["description"][number]
    ElementTree.SubElement(component, "launchable", type="desktop-id").text = (
        PREFIX + game.id + ".desktop")
    for element in launcher:
        if element.tag in SHARED and element.tag not in ("metadata_license", "project_license"):
            component.append(element)
    categories = ElementTree.SubElement(component, "categories")
    for category in ["Game"] + description["categories"]:
        ElementTree.SubElement(categories, "category").text = category
    if description["keywords"]:
        keywords = ElementTree.SubElement(component, "keywords")
        for keyword in description["keywords"]:
            ElementTree.SubElement(keywords, "keyword").text = keyword
        for language, words in translations.items():
            for keyword in words["keywords"]:
                ElementTree.SubElement(keywords, "keyword", {LANG: language}).text = keyword
    ElementTree.indent(component, space="  ")
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            + ElementTree.tostring(component, encoding="unicode") + "\n")


def write_game_files(games, games_dir, launcher_metainfo, directory, warn):
    """Replaces every game's files in `directory` by those of the games installed now."""
    for old in glob.glob(os.path.join(glob.escape(directory), PREFIX + "*")):
        os.remove(old)
    for game in own_entries(games, games_dir, warn):
        description = read_description(games_dir, game)
        name = os.path.join(directory, PREFIX + game.id)
        with open(name + ".desktop", "w", encoding="utf-8") as file:
            file.write(game_desktop_entry(game, description, game_icon(games_dir, game.id)))
        # Parsed anew for each game, as appending moves an element from one tree to another.
        launcher = ElementTree.parse(launcher_metainfo).getroot()
        # The launcher's words on each release are about the launcher.
        for release in launcher.iterfind("releases/release"):
            for words in release.findall("description"):
                release.remove(words)
            release.text = None
        with open(name + ".metainfo.xml", "w", encoding="utf-8") as file:
            file.write(game_metainfo(game, description, launcher))


def warning(message):
    print("warning:", message, file=sys.stderr)


def main_games(argv):
    _, _, manifest_path, launcher_metainfo, directory = argv
    games_dir = os.path.join(os.path.dirname(os.path.abspath(manifest_path)), "games")
    try:
        games = load_games(manifest_path)
    except ManifestError as error:
        sys.stderr.write(f"desktop_entry.py: {manifest_path}: {error}\n")
        return 1
    try:
        os.makedirs(directory, exist_ok=True)
        write_game_files(games, games_dir, launcher_metainfo, directory, warning)
    except ManifestError as error:
        sys.stderr.write(f"desktop_entry.py: {error}\n")
        return 1
    return 0


def main(argv):
    if len(argv) == 5 and argv[1] == "--games":
        return main_games(argv)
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
    text = desktop_entry(template, games, warning, lambda game_id: game_icon(games_dir, game_id))
    with open(output_path, "w", encoding="utf-8") as file:
        file.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
