"""Reading and checking the TOML component schema."""

from __future__ import annotations

import re
import tomllib
from dataclasses import dataclass, field as dc_field
from pathlib import Path

from .errors import SchemaError

IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")

KINDS = ("data", "flag", "wrapper")
EVENT_KINDS = ("added", "removed")
INDEX_KINDS = ("primary", "multi")

_COMPONENT_KEYS = {"class", "contexts", "kind", "unique", "doc", "fields", "wraps", "events",
                   "index", "template", "json_skip", "members"}
_FIELD_KEYS = {"name", "type", "scriptable_ignore"}
_EVENT_KEYS = {"event", "target", "priority"}
_INDEX_KEYS = {"name", "kind", "field"}
_MEMBERS_KEYS = {"header", "base"}
_TYPE_KEYS = {"name", "header", "forward"}
_ENTITY_KEYS = {"context", "members"}
_ROOT_KEYS = {"members", "post_construct"}
_EVENT_SYSTEMS_KEYS = {"group"}


@dataclass
class Field:
    name: str
    type: str
    scriptable_ignore: bool = False  # the definition assets leave the field out


@dataclass
class Event:
    kind: str  # "added" or "removed"
    target: str
    priority: int


@dataclass
class Index:
    name: str
    kind: str  # "primary" or "multi"
    field: str


@dataclass
class Members:
    header: str
    base: str


@dataclass
class Component:
    """One component class, written in the schema or generated from an event."""

    file: str
    full_name: str  # dotted: "Core.Components.Command.SuccessComponent"
    name: str  # component name: "Success"
    contexts: list[str]
    kind: str  # data | flag | wrapper | listener
    unique: bool = False
    doc: str = ""
    fields: list[Field] = dc_field(default_factory=list)
    events: list[Event] = dc_field(default_factory=list)
    index: Index | None = None
    templates: list[str] = dc_field(default_factory=list)
    json_skip: list[str] = dc_field(default_factory=list)
    members: Members | None = None
    listener: object | None = None  # the ListenerInterface a listener component holds

    @property
    def namespace(self) -> list[str]:
        return self.full_name.split(".")[:-1]

    @property
    def class_name(self) -> str:
        return self.full_name.split(".")[-1]

    @property
    def cpp_name(self) -> str:
        return self.full_name.replace(".", "::")

    @property
    def is_flag(self) -> bool:
        return self.kind == "flag"


@dataclass
class TypeEntry:
    file: str
    name: str
    header: str | None
    forward: str | None


@dataclass
class EntityDecl:
    file: str
    context: str
    members: Members


@dataclass
class RootDecl:
    """Hand-written additions to the Contexts root."""

    file: str
    members: Members | None
    post_construct: list[str]


@dataclass
class EventSystemsDecl:
    """The class every generated event-system group derives from (header and base)."""

    file: str
    group: Members


@dataclass
class Schema:
    contexts: list[str]
    types: dict[str, TypeEntry]
    components: list[Component]
    entities: dict[str, EntityDecl]
    root: RootDecl | None = None
    event_systems: EventSystemsDecl | None = None
    asset_tables: list[tuple[str, int, dict]] = dc_field(default_factory=list)  # [[asset]], read by assets.py
    preset_tables: list[tuple[str, int, dict]] = dc_field(default_factory=list)  # [[preset]], read by emit_presets.py
    json: tuple[str, object] | None = None  # (file, raw [json] table), read by emit_json


def load_schema(folder: Path) -> Schema:
    folder = Path(folder)
    files = sorted(folder.glob("*.toml"))
    if not files:
        raise SchemaError(str(folder), "", "no *.toml schema files")
    docs = {}
    for path in files:
        try:
            with path.open("rb") as handle:
                docs[path.name] = tomllib.load(handle)
        except tomllib.TOMLDecodeError as error:
            raise SchemaError(path.name, "", f"not valid TOML: {error}") from None

    if "contexts.toml" not in docs:
        raise SchemaError(str(folder), "", "contexts.toml is missing")
    contexts = _read_contexts(docs["contexts.toml"])
    types = _read_types(docs.get("types.toml", {}))

    components: list[Component] = []
    entities: dict[str, EntityDecl] = {}
    root: RootDecl | None = None
    event_systems: EventSystemsDecl | None = None
    asset_tables: list[tuple[str, int, dict]] = []
    preset_tables: list[tuple[str, int, dict]] = []
    json: tuple[str, object] | None = None
    for name, doc in docs.items():
        if name == "types.toml":
            continue
        for key in doc:
            if key == "contexts" and name == "contexts.toml":
                continue
            if key not in ("component", "entity", "root", "event_systems", "asset", "preset", "json"):
                raise SchemaError(name, key, "unknown top-level entry (expected [[component]], [[entity]], "
                                             "[[asset]], [[preset]], [root], [event_systems] or [json])")
        if "root" in doc:
            if root is not None:
                raise SchemaError(name, "root", f"[root] already given in {root.file}")
            root = _read_root(name, doc["root"])
        if "event_systems" in doc:
            if event_systems is not None:
                raise SchemaError(name, "event_systems", f"[event_systems] already given in {event_systems.file}")
            event_systems = _read_event_systems(name, doc["event_systems"])
        if "json" in doc:
            if json is not None:
                raise SchemaError(name, "json", f"[json] already given in {json[0]}")
            json = (name, doc["json"])
        for position, table in enumerate(_array_of_tables(doc, "asset", name), start=1):
            asset_tables.append((name, position, table))
        for position, table in enumerate(_array_of_tables(doc, "preset", name), start=1):
            preset_tables.append((name, position, table))
        for position, table in enumerate(_array_of_tables(doc, "component", name), start=1):
            components.append(_read_component(name, position, table, contexts))
        for position, table in enumerate(_array_of_tables(doc, "entity", name), start=1):
            decl = _read_entity(name, position, table, contexts)
            if decl.context in entities:
                raise SchemaError(name, f"entity {decl.context}",
                                  f"entity members already given in {entities[decl.context].file}")
            entities[decl.context] = decl

    seen: dict[str, Component] = {}
    for component in components:
        if component.full_name in seen:
            raise SchemaError(component.file, component.full_name,
                              f"class declared twice (also in {seen[component.full_name].file})")
        seen[component.full_name] = component
    return Schema(contexts, types, components, entities, root, event_systems, asset_tables,
                  preset_tables, json=json)


def _array_of_tables(doc: dict, key: str, file: str) -> list[dict]:
    value = doc.get(key, [])
    if not isinstance(value, list) or not all(isinstance(item, dict) for item in value):
        raise SchemaError(file, key, f"must be an array of tables ([[{key}]])")
    return value


def _read_contexts(doc: dict) -> list[str]:
    for key in doc:
        if key != "contexts":
            raise SchemaError("contexts.toml", key, "unknown entry (expected contexts = [...])")
    contexts = doc.get("contexts")
    if not isinstance(contexts, list) or not contexts or not all(isinstance(c, str) for c in contexts):
        raise SchemaError("contexts.toml", "contexts", "must be a non-empty list of context names")
    for context in contexts:
        if not IDENTIFIER.match(context):
            raise SchemaError("contexts.toml", context, "context name is not an identifier")
    if len(set(contexts)) != len(contexts):
        raise SchemaError("contexts.toml", "contexts", "a context is listed twice")
    return contexts


def _read_types(doc: dict) -> dict[str, TypeEntry]:
    file = "types.toml"
    for key in doc:
        if key != "type":
            raise SchemaError(file, key, "unknown entry (expected [[type]])")
    types: dict[str, TypeEntry] = {}
    for position, table in enumerate(_array_of_tables(doc, "type", file), start=1):
        entry = f"type #{position}"
        _check_keys(file, entry, table, _TYPE_KEYS)
        name = _string(file, entry, table, "name")
        entry = f"type {name}"
        header = _string(file, entry, table, "header", required=False)
        forward = _string(file, entry, table, "forward", required=False)
        if (header is None) == (forward is None):
            raise SchemaError(file, entry, "give exactly one of 'header' and 'forward'")
        if name in types:
            raise SchemaError(file, entry, "type listed twice")
        types[name] = TypeEntry(file, name, header, forward)
    return types


def _read_entity(file: str, position: int, table: dict, contexts: list[str]) -> EntityDecl:
    entry = f"entity #{position}"
    _check_keys(file, entry, table, _ENTITY_KEYS)
    context = _string(file, entry, table, "context")
    entry = f"entity {context}"
    if context not in contexts:
        raise SchemaError(file, entry, f"context '{context}' is not listed in contexts.toml")
    if "members" not in table:
        raise SchemaError(file, entry, "missing 'members'")
    return EntityDecl(file, context, _read_members(file, entry, table["members"]))


def _read_root(file: str, table) -> RootDecl:
    if not isinstance(table, dict):
        raise SchemaError(file, "root", "must be a table [root]")
    _check_keys(file, "root", table, _ROOT_KEYS)
    members = _read_members(file, "root", table["members"]) if "members" in table else None
    steps = table.get("post_construct", [])
    if not isinstance(steps, list) or not all(isinstance(s, str) and IDENTIFIER.match(s) for s in steps):
        raise SchemaError(file, "root", "'post_construct' must be a list of method names")
    if steps and members is None:
        raise SchemaError(file, "root", "'post_construct' methods come from 'members'; give them")
    return RootDecl(file, members, steps)


def _read_event_systems(file: str, table) -> EventSystemsDecl:
    if not isinstance(table, dict):
        raise SchemaError(file, "event_systems", "must be a table [event_systems]")
    _check_keys(file, "event_systems", table, _EVENT_SYSTEMS_KEYS)
    if "group" not in table:
        raise SchemaError(file, "event_systems", "missing 'group'")
    return EventSystemsDecl(file, _read_members(file, "event_systems", table["group"], "group"))


def _read_component(file: str, position: int, table: dict, contexts: list[str]) -> Component:
    entry = f"component #{position}"
    full_name = _string(file, entry, table, "class")
    entry = full_name
    unknown = set(table) - _COMPONENT_KEYS
    if unknown:
        raise SchemaError(file, entry, f"unknown key(s) {', '.join(sorted(unknown))}")

    parts = full_name.split(".")
    if not all(IDENTIFIER.match(part) for part in parts):
        raise SchemaError(file, entry, "class must be identifiers separated by points")

    kind = _string(file, entry, table, "kind")
    if kind not in KINDS:
        if kind == "listener":
            raise SchemaError(file, entry, "listener components are generated from 'events'; do not write them")
        raise SchemaError(file, entry, f"unknown kind '{kind}' (expected {', '.join(KINDS)})")

    if kind == "wrapper":
        if parts[-1].endswith("Component"):
            raise SchemaError(file, entry, "a wrapper names the wrapped class, without 'Component'")
        name = parts[-1]
        full_name = full_name + "Component"
    else:
        if not parts[-1].endswith("Component") or parts[-1] == "Component":
            raise SchemaError(file, entry, "class name must end in 'Component'")
        name = parts[-1][: -len("Component")]
    if name.endswith("Listener"):
        raise SchemaError(file, entry, "component names ending in 'Listener' are reserved for listener components")

    ctx_list = table.get("contexts")
    if not isinstance(ctx_list, list) or not ctx_list or not all(isinstance(c, str) for c in ctx_list):
        raise SchemaError(file, entry, "'contexts' must be a non-empty list of context names")
    for context in ctx_list:
        if context not in contexts:
            raise SchemaError(file, entry, f"context '{context}' is not listed in contexts.toml")
    if len(set(ctx_list)) != len(ctx_list):
        raise SchemaError(file, entry, "a context is listed twice")

    unique = table.get("unique", False)
    if not isinstance(unique, bool):
        raise SchemaError(file, entry, "'unique' must be true or false")
    doc = _string(file, entry, table, "doc", required=False) or ""
    if "\n" in doc:
        raise SchemaError(file, entry, "'doc' must be one line")

    fields = _read_fields(file, entry, table.get("fields", []))
    if kind == "data" and not fields:
        raise SchemaError(file, entry, "a data component needs at least one field")
    if kind == "flag" and fields:
        raise SchemaError(file, entry, "a flag has no fields")
    if kind == "wrapper":
        if fields:
            raise SchemaError(file, entry, "a wrapper has no 'fields'; give 'wraps'")
        fields = [Field("value", _string(file, entry, table, "wraps"))]
    elif "wraps" in table:
        raise SchemaError(file, entry, "'wraps' only belongs to a wrapper")

    events = _read_events(file, entry, table.get("events", []))
    index = _read_index(file, entry, table.get("index"), kind, fields)
    templates = table.get("template", [])
    if isinstance(templates, str):
        templates = [templates]
    if not isinstance(templates, list) or not all(isinstance(t, str) and IDENTIFIER.match(t) for t in templates):
        raise SchemaError(file, entry, "'template' must be a name or a list of names")
    json_skip = table.get("json_skip", [])
    if not isinstance(json_skip, list) or not all(isinstance(s, str) for s in json_skip):
        raise SchemaError(file, entry, "'json_skip' must be a list of field names")
    field_names = {f.name for f in fields}
    for skipped in json_skip:
        if skipped not in field_names:
            raise SchemaError(file, entry, f"json_skip names '{skipped}', which is not a field")
    members = _read_members(file, entry, table["members"]) if "members" in table else None

    return Component(file=file, full_name=full_name, name=name, contexts=list(ctx_list), kind=kind,
                     unique=unique, doc=doc, fields=fields, events=events, index=index,
                     templates=templates, json_skip=json_skip, members=members)


def _tables(file: str, entry: str, value, key: str, shape: str) -> list[dict]:
    if not isinstance(value, list) or not all(isinstance(item, dict) for item in value):
        raise SchemaError(file, entry, f"'{key}' must be a list of {shape} tables")
    return value


def _read_fields(file: str, entry: str, value) -> list[Field]:
    fields = []
    for item in _tables(file, entry, value, "fields", "{ name, type }"):
        _check_keys(file, entry, item, _FIELD_KEYS, what="field")
        name = _string(file, entry, item, "name")
        if not IDENTIFIER.match(name):
            raise SchemaError(file, entry, f"field name '{name}' is not an identifier")
        type_ = _string(file, entry, item, "type")
        if any(f.name == name for f in fields):
            raise SchemaError(file, entry, f"field '{name}' given twice")
        ignore = item.get("scriptable_ignore", False)
        if not isinstance(ignore, bool):
            raise SchemaError(file, entry, f"field '{name}': 'scriptable_ignore' must be true or false")
        fields.append(Field(name, type_.strip(), ignore))
    return fields


def _read_events(file: str, entry: str, value) -> list[Event]:
    events = []
    for item in _tables(file, entry, value, "events", "{ event, target, priority }"):
        _check_keys(file, entry, item, _EVENT_KEYS, what="event")
        kind = _string(file, entry, item, "event")
        if kind not in EVENT_KINDS:
            raise SchemaError(file, entry, f"unknown event '{kind}' (expected added or removed)")
        target = _string(file, entry, item, "target", required=False) or "self"
        if target != "self":
            raise SchemaError(file, entry, f"event target '{target}' is not supported (only 'self')")
        priority = item.get("priority", 0)
        if not isinstance(priority, int) or isinstance(priority, bool):
            raise SchemaError(file, entry, "event 'priority' must be an integer")
        if any(e.kind == kind for e in events):
            raise SchemaError(file, entry, f"'{kind}' event given twice")
        events.append(Event(kind, target, priority))
    return events


def _read_index(file: str, entry: str, value, kind: str, fields: list[Field]) -> Index | None:
    if value is None:
        return None
    if not isinstance(value, dict):
        raise SchemaError(file, entry, "'index' must be a table { name, kind, field }")
    _check_keys(file, entry, value, _INDEX_KEYS, what="index")
    if kind == "flag":
        raise SchemaError(file, entry, "a flag cannot be indexed")
    name = _string(file, entry, value, "name")
    if not IDENTIFIER.match(name):
        raise SchemaError(file, entry, f"index name '{name}' is not an identifier")
    index_kind = _string(file, entry, value, "kind")
    if index_kind not in INDEX_KINDS:
        raise SchemaError(file, entry, f"unknown index kind '{index_kind}' (expected primary or multi)")
    key = _string(file, entry, value, "field", required=False)
    if key is None:
        if len(fields) != 1:
            raise SchemaError(file, entry, "index needs 'field' when the component has several fields")
        key = fields[0].name
    elif key not in {f.name for f in fields}:
        raise SchemaError(file, entry, f"index field '{key}' is not a field of the component")
    return Index(name, index_kind, key)


def _read_members(file: str, entry: str, value, key: str = "members") -> Members:
    if not isinstance(value, dict):
        raise SchemaError(file, entry, f"'{key}' must be a table {{ header, base }}")
    _check_keys(file, entry, value, _MEMBERS_KEYS, what=key)
    return Members(_string(file, entry, value, "header"), _string(file, entry, value, "base"))


def _check_keys(file: str, entry: str, table: dict, allowed: set[str], what: str = "") -> None:
    unknown = set(table) - allowed
    if unknown:
        prefix = f"{what} has " if what else ""
        raise SchemaError(file, entry, f"{prefix}unknown key(s) {', '.join(sorted(unknown))}")


def _string(file: str, entry: str, table: dict, key: str, required: bool = True) -> str | None:
    if key not in table:
        if required:
            raise SchemaError(file, entry, f"missing '{key}'")
        return None
    value = table[key]
    if not isinstance(value, str) or not value.strip():
        raise SchemaError(file, entry, f"'{key}' must be a non-empty string")
    return value
