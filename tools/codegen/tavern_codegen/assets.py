"""The definition assets: `[[asset]]` entries checked against the components' template markers."""

from __future__ import annotations

import re
from dataclasses import dataclass

from .errors import SchemaError
from .model import Model
from .naming import snake
from .schema import Component, Field

# Template markers a component may carry: stamped by the definition asset of each of its
# contexts, always stamped (no switch), left out of the debug presets.
SCRIPTABLE = "ScriptableEntity"
REQUIRED = "Required"
MARKERS = (SCRIPTABLE, REQUIRED, "MonoEntityIgnore")

_ASSET_KEYS = {"context", "header", "order", "includes"}
_SHARED = re.compile(r"std::shared_ptr<\s*const\s+(.+)>\Z")


@dataclass
class Setting:
    """One value field of an asset: `<Component><Field>`, of the record field's type."""

    name: str
    field: Field

    @property
    def shared_collection(self) -> str | None:
        """The collection type of a `std::shared_ptr<const C>` field (handed over as the
        asset's own object), else None."""
        match = _SHARED.match(self.field.type.strip())
        return match.group(1).strip() if match else None


@dataclass
class Step:
    """One component of an asset: its switch, its settings and how Setup stamps it."""

    component: Component
    kind: str  # "flag" | "ignored" (every field ignored) | "required" | "data"
    switch: str | None  # "Is<Name>" / "Has<Name>"; None for a required component
    settings: list[Setting]


@dataclass
class AssetClass:
    file: str
    context: str
    header: str  # the hand-written class, which derives from the generated base
    includes: list[str]  # headers the generated source needs for complete field types
    steps: list[Step]

    @property
    def class_name(self) -> str:
        return f"{self.context}ScriptableEntity"

    @property
    def base_name(self) -> str:
        return f"{self.class_name}Base"

    @property
    def base_header(self) -> str:
        return f"gen/assets/{snake(self.base_name)}.hpp"

    @property
    def base_source(self) -> str:
        return f"gen/assets/{snake(self.base_name)}.cpp"


def read_assets(model: Model) -> list[AssetClass]:
    """One asset class per `[[asset]]` entry, in context order; every context whose
    components carry `ScriptableEntity` needs one."""
    _check_markers(model)
    assets: dict[str, AssetClass] = {}
    for file, position, table in model.schema.asset_tables:
        asset = _read_asset(model, file, position, table)
        if asset.context in assets:
            raise SchemaError(file, f"asset {asset.context}",
                              f"asset already given in {assets[asset.context].file}")
        assets[asset.context] = asset
    for context in model.contexts:
        marked = [c for c in context.slots if SCRIPTABLE in c.templates]
        if marked and context.name not in assets:
            raise SchemaError(marked[0].file, marked[0].full_name,
                              f"marked {SCRIPTABLE} but context {context.name} has no [[asset]] entry")
    return [assets[c] for c in model.schema.contexts if c in assets]


def _check_markers(model: Model) -> None:
    for component in model.schema.components:
        for marker in component.templates:
            if marker not in MARKERS:
                raise SchemaError(component.file, component.full_name,
                                  f"unknown template marker '{marker}' (expected {', '.join(MARKERS)})")
        if REQUIRED in component.templates and SCRIPTABLE not in component.templates:
            raise SchemaError(component.file, component.full_name,
                              f"'{REQUIRED}' only applies together with '{SCRIPTABLE}'")
        if REQUIRED in component.templates and component.is_flag:
            raise SchemaError(component.file, component.full_name, f"a flag cannot be '{REQUIRED}'")


def _read_asset(model: Model, file: str, position: int, table: dict) -> AssetClass:
    entry = f"asset #{position}"
    context_name = table.get("context")
    if not isinstance(context_name, str) or not context_name:
        raise SchemaError(file, entry, "missing 'context'")
    entry = f"asset {context_name}"
    unknown = set(table) - _ASSET_KEYS
    if unknown:
        raise SchemaError(file, entry, f"unknown key(s) {', '.join(sorted(unknown))}")
    if context_name not in model.schema.contexts:
        raise SchemaError(file, entry, f"context '{context_name}' is not listed in contexts.toml")
    header = table.get("header")
    if not isinstance(header, str) or not header.strip():
        raise SchemaError(file, entry, "'header' must name the hand-written class's header")
    includes = table.get("includes", [])
    if not isinstance(includes, list) or not all(isinstance(i, str) and i.strip() for i in includes):
        raise SchemaError(file, entry, "'includes' must be a list of headers")
    order = table.get("order")
    if not isinstance(order, list) or not all(isinstance(n, str) for n in order):
        raise SchemaError(file, entry, "'order' must be a list of component names")

    context = model.context(context_name)
    marked = {c.name: c for c in context.slots if SCRIPTABLE in c.templates}
    steps: list[Step] = []
    for name in order:
        if name not in marked:
            known = any(c.name == name for c in context.slots)
            why = f"is not marked {SCRIPTABLE}" if known else f"is not a component of {context_name}"
            raise SchemaError(file, entry, f"order names '{name}', which {why}")
        if any(step.component.name == name for step in steps):
            raise SchemaError(file, entry, f"order names '{name}' twice")
        steps.append(_step(marked[name]))
    missing = [name for name in marked if name not in order]
    if missing:
        raise SchemaError(file, entry, f"order leaves out {', '.join(sorted(missing))}")

    seen: set[str] = set()
    for step in steps:
        for name in ([step.switch] if step.switch else []) + [s.name for s in step.settings]:
            if name in seen:
                raise SchemaError(file, entry, f"asset field '{name}' would be made twice")
            seen.add(name)
    return AssetClass(file, context_name, header, list(includes), steps)


def _step(component: Component) -> Step:
    settings = [Setting(component.name + f.name, f) for f in component.fields if not f.scriptable_ignore]
    if component.is_flag:
        return Step(component, "flag", "Is" + component.name, [])
    if REQUIRED in component.templates:
        return Step(component, "required", None, settings)
    if not settings:
        return Step(component, "ignored", "Is" + component.name, [])
    return Step(component, "data", "Has" + component.name, settings)
