"""The save file's record forms: per context, how each component is written as a JSON object
of its public fields and read back (`[json]` table, see SCHEMA.md)."""

from __future__ import annotations

import re
from dataclasses import dataclass

from .cppfile import header_file, quoted, source_file
from .errors import SchemaError
from .model import ContextModel, Model, component_record_header
from .naming import lower_first
from .schema import Component, Field

NAMESPACE = "Storage"
_JSON_KEYS = {"header", "values", "keys"}

# Leaf types the value rules always handle.
BUILTIN_VALUES = {"bool", "int", "int32_t", "std::int32_t", "uint32_t", "std::uint32_t", "int64_t",
                  "std::int64_t", "float", "double", "std::string"}
# Templates over element types: name -> how many leading arguments are values.
CONTAINERS = {"std::vector": 1, "std::set": 1, "ecs::OrderedSet": 1, "std::optional": 1}


@dataclass
class JsonDecl:
    file: str
    header: str  # the value rules the generated code calls (Storage::JsonForm)
    values: set[str]  # further value types those rules convert
    keys: set[str]  # enumerations they write as dictionary keys by name


def read_json(model: Model) -> JsonDecl | None:
    """The `[json]` table, or None when the schema asks for no record forms."""
    entry = model.schema.json
    if entry is None:
        return None
    file, table = entry
    if not isinstance(table, dict):
        raise SchemaError(file, "json", "must be a table [json]")
    unknown = set(table) - _JSON_KEYS
    if unknown:
        raise SchemaError(file, "json", f"unknown key(s) {', '.join(sorted(unknown))}")
    header = table.get("header")
    if not isinstance(header, str) or not header:
        raise SchemaError(file, "json", "missing 'header' (the value rules' header)")
    names = {}
    for key in ("values", "keys"):
        value = table.get(key, [])
        if not isinstance(value, list) or not all(isinstance(v, str) and v for v in value):
            raise SchemaError(file, "json", f"'{key}' must be a list of type names")
        for name in value:
            if name not in model.schema.types and not name.startswith("std::"):
                raise SchemaError(file, "json", f"'{key}' names '{name}', which types.toml does not declare")
        names[key] = set(value)
    return JsonDecl(file, header, names["values"], names["keys"])


def render(model: Model) -> dict[str, str]:
    decl = read_json(model)
    if decl is None:
        return {}
    files: dict[str, str] = {}
    for context in model.contexts:
        forms = [c for c in context.slots if has_form(model, decl, c)]
        files[_header_path(context)] = _header(decl, context)
        files[_source_path(context)] = _source(context, forms)
    return files


def has_form(model: Model, decl: JsonDecl, component: Component) -> bool:
    """Data and flag components whose saved fields are all of kinds the value rules handle."""
    if component.kind not in ("data", "flag"):
        return False
    return all(_supported(model, decl, f.type) for f in saved_fields(component))


def saved_fields(component: Component) -> list[Field]:
    return [f for f in component.fields if f.name not in component.json_skip]


def _supported(model: Model, decl: JsonDecl, type_text: str) -> bool:
    text = _squash(type_text)
    if text in BUILTIN_VALUES or text in decl.values:
        return True
    if _asset_pointer(model, text):
        return True
    template = _template(text)
    if template is None:
        return False
    name, args = template
    if name == "std::shared_ptr" and len(args) == 1 and args[0].startswith("const "):
        return _supported(model, decl, args[0][len("const "):])
    if name in CONTAINERS:
        return len(args) >= 1 and _supported(model, decl, args[0])
    if name == "std::map" and len(args) == 2:
        key = _squash(args[0])
        key_ok = key == "std::string" or key in decl.keys or _asset_pointer(model, key)
        return key_ok and _supported(model, decl, args[1])
    return False


def _asset_pointer(model: Model, text: str) -> bool:
    """`const X*` of a declared type that is no entity, context or interface: a reference to a
    configuration asset (scene objects and entities are held through non-const pointers)."""
    match = re.fullmatch(r"const\s+([\w:]+)\s*\*", text)
    if not match:
        return False
    name = match.group(1)
    generated = {c.entity_class for c in model.contexts} | {c.context_class for c in model.contexts}
    return name in model.schema.types and name not in generated


def _template(text: str) -> tuple[str, list[str]] | None:
    match = re.fullmatch(r"([\w:]+)\s*<(.*)>", text)
    if not match:
        return None
    args, depth, current = [], 0, ""
    for char in match.group(2):
        if char == "<":
            depth += 1
        elif char == ">":
            depth -= 1
        if char == "," and depth == 0:
            args.append(current.strip())
            current = ""
        else:
            current += char
    args.append(current.strip())
    return match.group(1), args


def _squash(text: str) -> str:
    return re.sub(r"\s+", " ", text.strip())


def _class(context: ContextModel) -> str:
    return f"{context.name}ComponentsJson"


def _header_path(context: ContextModel) -> str:
    return f"gen/json/{context.snake}_components_json.hpp"


def _source_path(context: ContextModel) -> str:
    return f"gen/json/{context.snake}_components_json.cpp"


def _header(decl: JsonDecl, context: ContextModel) -> str:
    body = [
        f"namespace {NAMESPACE} {{",
        "",
        f"// The save file's record forms of the {context.name} context's components.",
        f"class {_class(context)} {{",
        "public:",
        f"    {_class(context)}() = delete;",
        "",
        "    // The form of the component in slot `index`; nullptr for listeners, wrappers and",
        "    // components with fields the save file cannot hold (entity, scene or callback).",
        "    static const ComponentJsonForm* Form(int index);",
        "};",
        "",
        f"}}  // namespace {NAMESPACE}",
    ]
    return header_file(body, {quoted(decl.header)})


def _source(context: ContextModel, forms: list[Component]) -> str:
    includes = {quoted(f"gen/{context.snake}/{context.snake}_components_lookup.hpp"), "<memory>"}
    if any(c.is_flag for c in forms):
        includes.add(quoted(f"gen/{context.snake}/{context.snake}_entity.hpp"))
    includes |= {quoted(component_record_header(c)) for c in forms}
    body = [f"namespace {NAMESPACE} {{", ""]
    if forms:
        body += ["namespace {", ""]
        for component in forms:
            body += _functions(context, component) + [""]
        body += ["}  // namespace", ""]
    body += [f"const ComponentJsonForm* {_class(context)}::Form(int index) {{", "    switch (index) {"]
    for component in forms:
        body += [f"        case {context.lookup_class}::{component.name}:",
                 f"            return &{component.name}Form;"]
    body += ["        default:", "            return nullptr;", "    }", "}", "", f"}}  // namespace {NAMESPACE}"]
    return source_file(_header_path(context), body, includes)


def _functions(context: ContextModel, component: Component) -> list[str]:
    name, record = component.name, component.cpp_name
    fields = saved_fields(component)
    settings = " settings" if fields else ""
    lines = [f"// {name}: " + (", ".join(f.name for f in fields) if fields else "no fields") + "."]
    if fields:
        lines += [f"Json Write{name}(const ecs::IComponent& component, const JsonSettings& settings) {{",
                  f"    const auto& record = static_cast<const {record}&>(component);",
                  "    Json json = Json::object();"]
        lines += [f'    JsonForm::WriteValue(json["{f.name}"], record.{f.name}, settings);' for f in fields]
        lines += ["    return json;", "}", ""]
    else:
        lines += [f"Json Write{name}(const ecs::IComponent&, const JsonSettings&) {{",
                  "    return Json::object();", "}", ""]
    lines += [f"std::shared_ptr<ecs::IComponent> Read{name}(const Json& json, const JsonSettings&{settings}) {{",
              "    JsonForm::RequireObject(json);",
              f"    auto record = std::make_shared<{record}>();"]
    lines += [f'    JsonForm::ReadMember(json, "{f.name}", record->{f.name}, settings);' for f in fields]
    lines += ["    return record;", "}", ""]
    if component.is_flag:
        lines += [f"void Put{name}(ecs::Entity& entity, int index, ecs::IComponent&) {{",
                  f"    JsonForm::PutFlag(entity, index, {context.entity_class}::{lower_first(name)}Component);",
                  "}", "",
                  f"const ComponentJsonForm {name}Form{{&Write{name}, &Read{name}, &Put{name}}};"]
    else:
        lines += [f"const ComponentJsonForm {name}Form{{&Write{name}, &Read{name}, &JsonForm::PutRecord<{record}>}};"]
    return lines
