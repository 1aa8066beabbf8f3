"""The language files the text generators add to: English (both tables), Korean and Simplified
Chinese. `add_entries(entries)` adds each language's keys where they are missing; with
`replace=True` (or `set_entries(entries)`) the generator's texts replace what the files hold under
its keys. `text_of(lang, key)` reads a text already in a language's file, so a generator can name a
thing as its own text does."""
import json
import pathlib

LANG = pathlib.Path(__file__).resolve().parent.parent / "data/00_JSON/Language"
FILES = {"en": ["01_Text_translation_en.json", "Text_translation_en.json"], "kr": ["00_Text_translation_kr.json"],
         "cn": ["04_Text_translation_cn.json"]}
LANGS = tuple(FILES)  # the order of the (en, kr, cn) tuples the generators keep their texts in


def _update(entries, replace):
    for lang, files in FILES.items():
        texts = entries(lang)
        for name in files:
            path = LANG / name
            if not path.exists():
                continue
            rows = json.loads(path.read_text(encoding="utf-8"))
            for k, v in texts.items():
                if replace:
                    rows[0][k] = v
                else:
                    rows[0].setdefault(k, v)
            path.write_text(json.dumps(rows, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def look_lines(sets, kind, what, shift=0, looks=20):
    """The spoken lines of the staff books' looks: look k (from 1) says line n of set
    (k - 1 + shift) % len(sets), under "Staff_<kind>_<kk>_<what>_<nn>"."""
    return {f"Staff_{kind}_{look + 1:02d}_{what}_{n:02d}": line
            for look in range(looks) for n, line in enumerate(sets[(look + shift) % len(sets)])}


def add_entries(entries, replace=False):
    """entries: a function from a language ("en", "kr", "cn") to its {key: text}; replace: a key
    already present takes the new text."""
    _update(entries, replace=replace)


def set_entries(entries):
    """As add_entries, but a key already present takes the new text."""
    _update(entries, replace=True)


def text_of(lang, key):
    """The text of `key` in the language's first file; a KeyError when it has none."""
    rows = json.loads((LANG / FILES[lang][0]).read_text(encoding="utf-8"))
    return rows[0][key]
