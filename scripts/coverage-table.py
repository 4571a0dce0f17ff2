#!/usr/bin/env python3
"""Writes the table of the Win32 API that winx declares, by area, from its headers.

    coverage-table.py                 prints the table (Markdown)
    coverage-table.py --update FILE   puts it into FILE between the two marker lines
    coverage-table.py --check FILE    exits 1, with the difference, when FILE's table is not it

An area is a section of a header ("// ---- Windows and classes ----"); a header
without sections is one area. Per area: the functions (and the macros that call
like functions), the records, the other types, and the constants by prefix. A
name whose A and W forms are declared too is written once, as Name(A/W).
"""
import difflib
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
HEADERS = ROOT / "winx" / "include"
BEGIN = "<!-- the coverage table: scripts/coverage-table.py --update README.md writes it -->"
END = "<!-- end of the coverage table -->"

SECTION = re.compile(r"^// -+ (.+?) -*$")
FUNCTION = re.compile(r"\bWINAPI\s+(\w+)\s*\(")
CALL_MACRO = re.compile(r"^#\s*define\s+([A-Za-z_]\w*)\(")
VALUE_MACRO = re.compile(r"^#\s*define\s+([A-Za-z_]\w*)\s+(\S.*)?$")
RECORD_END = re.compile(r"^\}\s*([A-Za-z_]\w*)")
POINTER_TYPEDEF = re.compile(r"\(\s*\w*\s*\*\s*(\w+)\s*\)")
TYPEDEF_NAMES = re.compile(r"(\w+)\s*[,;]")
HANDLE = re.compile(r"^[A-Z_]*DECLARE_HANDLE\((\w+)\)")


class Area:
    def __init__(self, header, name):
        self.header, self.name = header, name
        self.functions, self.records, self.types = [], [], []
        self.constants = {}   # prefix -> count


def is_upper(name):
    return name.upper() == name


def read_areas():
    areas = []
    for path in sorted(HEADERS.glob("*.h")):
        if path.name == "winx_resources.h":
            continue   # winx's own resource table, not part of the Win32 API
        text = path.read_text(encoding="utf-8")
        area = Area(path.name, path.name)
        areas.append(area)
        depth = 0   # inside a record's braces
        continued = False   # a line of a macro continued from the line before
        for line in text.splitlines():
            stripped = line.strip()
            was_continued, continued = continued, stripped.endswith("\\")
            if was_continued:
                continue
            section = SECTION.match(stripped)
            if section:
                area = Area(path.name, section.group(1))
                areas.append(area)
                continue
            if depth:
                depth += stripped.count("{") - stripped.count("}")
                end = RECORD_END.match(stripped)
                if depth == 0 and end:
                    area.records.append(end.group(1))
                continue
            if re.match(r"typedef (struct|union)\b", stripped) and "{" in stripped and "}" not in stripped:
                depth = 1
                continue
            if stripped.startswith("//"):
                continue
            for name in FUNCTION.findall(stripped):
                area.functions.append(name)
            macro = CALL_MACRO.match(stripped)
            if macro:
                name = macro.group(1)
                if not is_upper(name):
                    area.functions.append(name)
                elif not name.startswith("WINX_"):
                    area.constants.setdefault("macros", []).append(name)
                continue
            value = VALUE_MACRO.match(stripped)
            if value:
                name, replacement = value.group(1), (value.group(2) or "").strip()
                if not is_upper(name):
                    area.functions.append(name)   # a generic name, or another name of a function
                elif not name.startswith("WINX_"):
                    prefix = name.split("_")[0] + "_" if "_" in name.strip("_") else "other"
                    area.constants.setdefault(prefix, []).append(name)
                continue
            handle = HANDLE.match(stripped)
            if handle and not stripped.startswith("#"):
                area.types.append(handle.group(1))
                continue
            if stripped.startswith("typedef") and stripped.endswith(";"):
                pointer = POINTER_TYPEDEF.search(stripped)
                area.types.extend([pointer.group(1)] if pointer else TYPEDEF_NAMES.findall(stripped))
    return areas


def shown(names, declared):
    """A generic name with its forms declared anywhere is shown once, where its A form
    is, as Name(A/W) (or Name(A), Name(W) when it has only the one)."""
    result = []
    for name in dict.fromkeys(names):
        if name + "A" in declared or name + "W" in declared:
            continue   # a generic name: shown where its forms are
        stem, form = name[:-1], name[-1:]
        if form == "W" and stem + "A" in declared:
            continue   # shown with its A form
        if form in ("A", "W") and stem in declared:
            forms = "A/W" if form == "A" and stem + "W" in declared else form
            result.append(f"{stem}({forms})")
        else:
            result.append(name)
    return ", ".join(result)


def table():
    areas = read_areas()
    declared = {name for area in areas for names in (area.functions, area.records, area.types) for name in names}
    lines = ["| header | area | functions | records | other types | constants and macros |",
             "|---|---|---|---|---|---|"]
    for area in areas:
        # Constants sharing a prefix are counted, the others named; a name defined in
        # both branches of an #ifdef (the generic names) counts once.
        area.constants = {prefix: list(dict.fromkeys(names)) for prefix, names in area.constants.items()}
        groups = sorted((prefix, names) for prefix, names in area.constants.items()
                        if prefix not in ("other", "macros") and len(names) > 1)
        single = [name for prefix, names in sorted(area.constants.items())
                  if prefix in ("other", "macros") or len(names) == 1 for name in names]
        constants = ", ".join([f"{prefix}… ({len(names)})" for prefix, names in groups] + single)
        cells = [area.header, area.name, shown(area.functions, declared), shown(area.records, declared),
                 shown(area.types, declared), constants]
        if any(cells[2:]):
            lines.append("| " + " | ".join(cell.replace("|", "\\|") for cell in cells) + " |")
    return "\n".join(lines) + "\n"


def section_of(text):
    if BEGIN not in text or END not in text:
        return None
    return text.split(BEGIN, 1)[1].split(END, 1)[0].strip("\n") + "\n"


def main(argv):
    if len(argv) == 1:
        sys.stdout.write(table())
        return 0
    if len(argv) != 3 or argv[1] not in ("--update", "--check"):
        sys.stderr.write(__doc__)
        return 2
    path = pathlib.Path(argv[2])
    text = path.read_text(encoding="utf-8")
    current = section_of(text)
    if current is None:
        sys.stderr.write(f"{path}: no coverage table between the lines\n{BEGIN}\n{END}\n")
        return 1
    wanted = table()
    if argv[1] == "--update":
        before, rest = text.split(BEGIN, 1)
        path.write_text(before + BEGIN + "\n" + wanted + END + rest.split(END, 1)[1], encoding="utf-8")
        return 0
    if current != wanted:
        sys.stdout.writelines(difflib.unified_diff(current.splitlines(True), wanted.splitlines(True),
                                                   f"{path} (as written)", "from the headers"))
        sys.stderr.write(f"{path}: the coverage table is not what the headers declare; "
                         f"scripts/coverage-table.py --update {path} writes it\n")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
