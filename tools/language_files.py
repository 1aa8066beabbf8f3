"""The language files the text generators add to: English (both tables), Korean and Simplified
Chinese. `add_entries(entries)` adds each language's keys where they are missing; with
`replace=True` the generator's texts replace what the files hold under its keys. `text_of(lang,
key)` reads a text already in a language's file, so a generator can name a thing as its own text
does."""
import json
import pathlib

LANG = pathlib.Path(__file__).resolve().parent.parent / "data/00_JSON/Language"
FILES = {"en": ["01_Text_translation_en.json", "Text_translation_en.json"], "kr": ["00_Text_translation_kr.json"],
         "cn": ["04_Text_translation_cn.json"]}


def add_entries(entries, replace=False):
    """entries: a function from a language ("en", "kr", "cn") to its {key: text}."""
    for lang, files in FILES.items():
        for name in files:
            path = LANG / name
            if not path.exists():
                continue
            rows = json.loads(path.read_text(encoding="utf-8"))
            for k, v in entries(lang).items():
                if replace:
                    rows[0][k] = v
                else:
                    rows[0].setdefault(k, v)
            path.write_text(json.dumps(rows, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def text_of(lang, key):
    """The text of `key` in the language's first file; a KeyError when it has none."""
    rows = json.loads((LANG / FILES[lang][0]).read_text(encoding="utf-8"))
    return rows[0][key]
