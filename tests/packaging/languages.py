#!/usr/bin/env python3
"""The desktop entry and the AppStream metainfo speak the game's six languages: a GenericName and Comment
per language in the entry, a name and summary per language in the metainfo."""
import sys
import xml.etree.ElementTree as ET

LANGUAGES = ["ro", "fr", "es", "de", "pt_BR"]
desktop, metainfo = sys.argv[1], sys.argv[2]
faults = []
keys = dict(line.split("=", 1) for line in open(desktop, encoding="utf-8") if "=" in line)
for lang in LANGUAGES:
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        if not keys.get("%s[%s]" % (key, lang), "").strip():
            faults.append("%s: no %s[%s]" % (desktop, key, lang))
root = ET.parse(metainfo).getroot()
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
for tag in ("name", "summary"):
    have = {e.get(XML_LANG) for e in root.findall(tag)}
    for lang in LANGUAGES:
        if lang not in have:
            faults.append("%s: no <%s xml:lang=\"%s\">" % (metainfo, tag, lang))
for f in faults:
    print(f)
sys.exit(1 if faults else 0)
