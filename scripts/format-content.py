#!/usr/bin/env python3
"""Writes content pack JSON files in the pack's layout, in place.

    scripts/format-content.py content/templates/*.json content/chapters/*.json

Two spaces of indent; a list of numbers (a position, a colour) always on one line; any other
list or object on one line when it fits in 100 columns and nests no deeper than an object in
an object (lists of numbers and texts not counted). Keys keep their order, and the values are
unchanged.
"""
import json
import sys
from collections import OrderedDict

WIDTH = 100


def scalar(value):
    return not isinstance(value, (dict, list))


def depth(value):
    """Levels of containers in value, lists of scalars not counted."""
    if scalar(value) or (isinstance(value, list) and all(scalar(v) for v in value)):
        return 0
    items = value.values() if isinstance(value, dict) else value
    return 1 + max((depth(v) for v in items), default=0)


def one_line(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def write(value, indent, prefix_width):
    if scalar(value):
        return one_line(value)
    if not value:
        return "{}" if isinstance(value, dict) else "[]"
    line = one_line(value)
    numbers = isinstance(value, list) and all(
        isinstance(v, (int, float)) and not isinstance(v, bool) for v in value)
    if numbers or (depth(value) <= 2 and indent + prefix_width + len(line) <= WIDTH):
        return line
    inner = indent + 2
    pad = " " * inner
    if isinstance(value, dict):
        parts = []
        for key, v in value.items():
            head = json.dumps(key, ensure_ascii=False) + ": "
            parts.append(pad + head + write(v, inner, len(head)))
        return "{\n" + ",\n".join(parts) + "\n" + " " * indent + "}"
    parts = [pad + write(v, inner, 0) for v in value]
    return "[\n" + ",\n".join(parts) + "\n" + " " * indent + "]"


def unique_keys(pairs):
    value = OrderedDict()
    for key, v in pairs:
        if key in value:
            raise ValueError("the key %s is given twice; hallpass check-content says where" %
                             json.dumps(key))
        value[key] = v
    return value


def main(paths):
    for path in paths:
        with open(path, encoding="utf-8") as f:
            value = json.load(f, object_pairs_hook=unique_keys)
        text = write(value, 0, 0) + "\n"
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main(sys.argv[1:])
