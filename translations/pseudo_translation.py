#!/usr/bin/env python3
"""Writes the pseudo-language the window tests walk, from a catalogue's list of texts.

Every text becomes "[" + its letters accented + filler + "]", 40 % longer than the English, so a
text that is cut off loses its closing bracket and one left untranslated has no brackets at all.
Placeholders (%1, %n), mnemonics (&), line breaks and file patterns in parentheses stay as they
are, so the program fills and shows the text as it would a real translation.

Usage: pseudo_translation.py SOURCE.ts OUT.ts OUT.lng CATALOGUE
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip("AaCcEeIiNnOoUuYy", "ÅåÇçÉéÎîÑñÖöÛûÝý"))
# What must reach the program unchanged: placeholders, file patterns, line breaks.
KEEP = re.compile(r"%L?\d|%n|\([^()]*\*[^()]*\)|\n")


def pseudo(text):
    out = []
    pos = 0
    for match in KEEP.finditer(text):
        out.append("".join(ACCENTED.get(c, c) for c in text[pos:match.start()]))
        out.append(match.group(0))
        pos = match.end()
    out.append("".join(ACCENTED.get(c, c) for c in text[pos:]))
    body = "".join(out)
    extra = max(1, (len(text) * 4 + 9) // 10 - 2)
    # The filler is a word of its own, so a label may wrap before it as before any word.
    return "[" + body + " " + "~" * (extra - 1) + "]" if extra > 1 else "[" + body + "~]"


def main():
    source, target, lng, catalogue = sys.argv[1:5]
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en_ZZ")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        translation.text = pseudo(text)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    tree.write(target, encoding="utf-8", xml_declaration=True)
    os.makedirs(os.path.dirname(lng), exist_ok=True)
    with open(lng, "w", encoding="utf-8") as out:
        out.write("catalogue=%s\n" % catalogue)


if __name__ == "__main__":
    main()
