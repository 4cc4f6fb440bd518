#!/usr/bin/env python3
"""Writes the pseudo-language catalogue: every text of a catalogue of the program, lengthened by a
third and bracketed, "START" -> "[START··]", so that a test can see which texts escaped
translation (no brackets) and which no longer fit where they are shown (longer than any real
language's words for them, on the whole). %1, %2 ... and line breaks stay as they are.

Usage: pseudo_catalogue.py SOURCE.ts PSEUDO.ts
"""
import math
import sys
import xml.etree.ElementTree as ET


def pseudo(text):
    """The text padded with middle dots to four thirds of its length, and bracketed."""
    return "[" + text + "\u00b7" * math.ceil(len(text) / 3) + "]"


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en_ZZ")
    for message in root.iter("message"):
        translation = message.find("translation")
        translation.text = pseudo(message.find("source").text or "")
        translation.attrib.pop("type", None)
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
