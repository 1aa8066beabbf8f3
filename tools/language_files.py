"""The language files the text generators add to: English (both tables), Korean and Simplified
Chinese. `add_entries(entries)` adds each language's keys where they are missing."""
import json
import pathlib

LANG = pathlib.Path(__file__).resolve().parent.parent / "data/00_JSON/Language"
FILES = {"en": ["01_Text_translation_en.json", "Text_translation_en.json"], "kr": ["00_Text_translation_kr.json"],
         "cn": ["04_Text_translation_cn.json"]}


def add_entries(entries):
    """entries: a function from a language ("en", "kr", "cn") to its {key: text}."""
    for lang, files in FILES.items():
        for name in files:
            path = LANG / name
            if not path.exists():
                continue
            rows = json.loads(path.read_text(encoding="utf-8"))
            for k, v in entries(lang).items():
                rows[0].setdefault(k, v)
            path.write_text(json.dumps(rows, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
