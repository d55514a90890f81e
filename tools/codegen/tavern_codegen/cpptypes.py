"""What a C++ field type needs: headers to include, names to forward-declare."""

from __future__ import annotations

import re
from dataclasses import dataclass, field as dc_field

_NAME = re.compile(r"(?:::)?[A-Za-z_]\w*(?:\s*::\s*[A-Za-z_]\w*)*")

KEYWORDS = {"const", "volatile", "unsigned", "signed", "short", "long", "int", "char", "float",
            "double", "bool", "void", "struct", "class", "enum", "typename"}

CSTDINT = {"int8_t", "int16_t", "int32_t", "int64_t", "uint8_t", "uint16_t", "uint32_t",
           "uint64_t", "size_t", "ptrdiff_t"}

ARITHMETIC = KEYWORDS - {"const", "volatile", "void", "struct", "class", "enum", "typename"}

# Standard names by longest known prefix.
STD_HEADERS = {
    "std::string": "<string>",
    "std::vector": "<vector>",
    "std::map": "<map>",
    "std::multimap": "<map>",
    "std::set": "<set>",
    "std::unordered_map": "<unordered_map>",
    "std::unordered_set": "<unordered_set>",
    "std::optional": "<optional>",
    "std::array": "<array>",
    "std::pair": "<utility>",
    "std::function": "<functional>",
    "std::variant": "<variant>",
    "std::monostate": "<variant>",
    "std::any": "<any>",
    "std::shared_ptr": "<memory>",
    "std::weak_ptr": "<memory>",
    "std::chrono": "<chrono>",
}

ECS_HEADERS = {
    "ecs::OrderedSet": '"platform/ecs/ordered_set.hpp"',
}


@dataclass
class TypeNeeds:
    includes: set[str] = dc_field(default_factory=set)  # '<vector>' or '"frame/x.hpp"'
    unknown: list[str] = dc_field(default_factory=list)


def type_names(type_text: str) -> list[str]:
    """The (possibly qualified) names a type mentions, keywords left out."""
    names = []
    for match in _NAME.finditer(type_text):
        name = re.sub(r"\s+", "", match.group(0)).lstrip(":")
        if name not in KEYWORDS:
            names.append(name)
    return names


def needs_of(type_text: str, user_types: dict, generated_names: set[str]) -> TypeNeeds:
    """user_types: name -> TypeEntry (types.toml); generated_names: entity and listener classes."""
    needs = TypeNeeds()
    for name in type_names(type_text):
        bare = name[len("std::"):] if name.startswith("std::") else name
        if bare in CSTDINT:
            needs.includes.add("<cstdint>" if bare != "size_t" else "<cstddef>")
            continue
        if name in user_types:
            entry = user_types[name]
            if entry.header:
                needs.includes.add(_include_form(entry.header))
            continue
        if name in generated_names:
            continue
        header = _by_prefix(name, STD_HEADERS) or _by_prefix(name, ECS_HEADERS)
        if header:
            needs.includes.add(header)
            continue
        needs.unknown.append(name)
    return needs


def is_scalar(type_text: str) -> bool:
    """Scalars and pointers are passed by value to listeners; everything else by const reference."""
    text = type_text.strip()
    if text.endswith("*"):
        return True
    words = [w for w in re.findall(r"[A-Za-z_][\w:]*", text) if w != "const"]
    if not words:
        return False
    return all(w in ARITHMETIC or w.removeprefix("std::") in CSTDINT for w in words)


def _by_prefix(name: str, table: dict[str, str]) -> str | None:
    for prefix, header in table.items():
        if name == prefix or name.startswith(prefix + "::"):
            return header
    return None


def _include_form(header: str) -> str:
    return header if header.startswith("<") else f'"{header}"'
