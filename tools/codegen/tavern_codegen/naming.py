"""Naming rules of the generated component API."""

import re

_SNAKE_BOUNDARY = re.compile(r"(?<=[a-z0-9])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z])")


def lower_first(name: str) -> str:
    """Only the first letter changes: 'AFKRevenue' -> 'aFKRevenue'."""
    return name[:1].lower() + name[1:]


def upper_first(name: str) -> str:
    return name[:1].upper() + name[1:]


def param_name(field: str) -> str:
    """Parameters of Add and Replace: 'Amount' -> 'newAmount', 'value' -> 'newValue'."""
    return "new" + upper_first(field)


def snake(name: str) -> str:
    """File-name form: 'GameEvent' -> 'game_event', 'UIAudioSource' -> 'ui_audio_source'."""
    return _SNAKE_BOUNDARY.sub("_", name).lower()


def slot_sort_key(full_name: str) -> str:
    """Slot order: letters without regard to case, a point before every letter and digit."""
    return full_name.upper()


def cpp_qualified(full_name: str) -> str:
    """'Core.Components.PriceComponent' -> 'Core::Components::PriceComponent'."""
    return full_name.replace(".", "::")
