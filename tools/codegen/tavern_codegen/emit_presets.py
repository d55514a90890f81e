"""The debug presets (gen/presets/...): one scene component per `[[preset]]` context that holds a
full set of component values for one entity and applies them."""

from __future__ import annotations

import re
from dataclasses import dataclass

from .cppfile import header_file, quoted, source_file
from .emit_assets import default_value
from .emit_records import FORWARD, field_includes
from .errors import SchemaError
from .model import ContextModel, Model
from .naming import lower_first, snake
from .schema import Component, Field

IGNORE = "MonoEntityIgnore"
_PRESET_KEYS = {"context", "includes"}
_ENTITY = re.compile(r"(\w+)Entity\s*\*\Z")
_ENTITY_SET = re.compile(r"(?:ecs::OrderedSet|std::vector)<\s*(\w+)Entity\s*\*\s*>\Z")
_SHARED = re.compile(r"std::shared_ptr<\s*const\s+(.+)>\Z")
# Values a scene file cannot hold: the field keeps its default.
_NOT_SETTABLE = re.compile(r"\AI\w+Entity\s*\*\Z|std::chrono::")


@dataclass
class PresetField:
    """One value of a preset: `<Component><Field>`, and how Setup hands it to the entity."""

    name: str
    field: Field
    type: str  # the preset's own type
    kind: str  # "plain" | "ref" (a preset of one entity) | "refs" (presets of many) | "shared"
    context: str | None = None  # the referenced preset's context


@dataclass
class PresetStep:
    component: Component
    switch: str  # "Is<Name>" for a flag, "Has<Name>" otherwise
    fields: list[PresetField]  # in the record's field order, those a scene file cannot hold left out


@dataclass
class Preset:
    context: str
    includes: list[str]
    steps: list[PresetStep]

    @property
    def class_name(self) -> str:
        return f"{self.context}MonoEntity"

    @property
    def header(self) -> str:
        return f"gen/presets/{snake(self.class_name)}.hpp"

    @property
    def source(self) -> str:
        return f"gen/presets/{snake(self.class_name)}.cpp"


def read_presets(model: Model) -> list[Preset]:
    tables = model.schema.preset_tables
    presets: dict[str, tuple[str, list[str]]] = {}
    for file, position, table in tables:
        context = table.get("context")
        entry = f"preset #{position}" if not isinstance(context, str) else f"preset {context}"
        unknown = set(table) - _PRESET_KEYS
        if unknown:
            raise SchemaError(file, entry, f"unknown key(s) {', '.join(sorted(unknown))}")
        if not isinstance(context, str) or context not in model.schema.contexts:
            raise SchemaError(file, entry, "'context' must name a context of contexts.toml")
        if context in presets:
            raise SchemaError(file, entry, "preset already given")
        includes = table.get("includes", [])
        if not isinstance(includes, list) or not all(isinstance(i, str) and i for i in includes):
            raise SchemaError(file, entry, "'includes' must be a list of headers")
        presets[context] = (file, includes)
    with_presets = set(presets)
    return [Preset(c, presets[c][1], _steps(model.context(c), with_presets))
            for c in model.schema.contexts if c in presets]


def _steps(context: ContextModel, with_presets: set[str]) -> list[PresetStep]:
    steps = []
    for component in context.slots:
        if component.kind == "listener" or IGNORE in component.templates:
            continue
        if component.is_flag:
            steps.append(PresetStep(component, "Is" + component.name, []))
            continue
        fields = [f for f in (_field(component, f, with_presets) for f in component.fields) if f]
        steps.append(PresetStep(component, "Has" + component.name, fields))
    return steps


def _field(component: Component, field: Field, with_presets: set[str]) -> PresetField | None:
    text = field.type.strip()
    name = component.name + field.name
    one = _ENTITY.match(text)
    if one and one.group(1) in with_presets:
        return PresetField(name, field, f"{one.group(1)}MonoEntity*", "ref", one.group(1))
    many = _ENTITY_SET.match(text)
    if many and many.group(1) in with_presets:
        return PresetField(name, field, f"std::vector<{many.group(1)}MonoEntity*>", "refs", many.group(1))
    if one or many or _NOT_SETTABLE.search(text):
        return None
    shared = _SHARED.match(text)
    if shared:
        return PresetField(name, field, shared.group(1).strip(), "shared")
    return PresetField(name, field, text, "plain")


def render(model: Model) -> dict[str, str]:
    files: dict[str, str] = {}
    for preset in read_presets(model):
        files[preset.header] = _header(model, preset)
        files[preset.source] = _source(model, preset)
    return files


def _referenced(preset: Preset) -> list[str]:
    return sorted({f.context for s in preset.steps for f in s.fields if f.context and f.context != preset.context})


def _header(model: Model, preset: Preset) -> str:
    fields = [f.field for s in preset.steps for f in s.fields if f.kind in ("plain", "shared")]
    incs = field_includes(model, fields) | {quoted(FORWARD), quoted("platform/engine/component.hpp"),
                                            "<vector>"}
    if any(f.kind == "shared" for s in preset.steps for f in s.fields):
        incs.add("<memory>")
    entity = f"{preset.context}Entity"
    body = [f"class {c}MonoEntity;" for c in _referenced(preset)]
    if body:
        body.append("")
    body += [
        f"// A developer's preset of one {preset.context} entity: for each component, a switch and the",
        "// values of its fields. A field that refers to an entity holds the preset of that entity.",
        f"class {preset.class_name} : public engine::Component {{",
        "public:",
        "    // The entity that stands for this preset where another preset refers to it: made empty",
        "    // at the first such reference; applying the preset does not set it.",
        f"    {entity}* Entity = nullptr;",
        f"    {entity}& ReferencedEntity();",
        "",
        "    // Flags are set to their Is value (false clears them); a data component whose Has is",
        "    // set is replaced with the values; the others are left as they are.",
        f"    void Setup({entity}& entity);",
        "    void Fields(engine::FieldVisitor& visit) override;",
        "",
    ]
    for step in preset.steps:
        body.append(f"    bool {step.switch}{{}};")
        for f in step.fields:
            body.append(f"    {f.type} {f.name}{{}};")
    body.append("};")
    return header_file(body, incs)


def _source(model: Model, preset: Preset) -> str:
    incs = {quoted("gen/contexts.hpp"), quoted("platform/engine/field_visitor.hpp")}
    incs |= {quoted(f"gen/{snake(c)}.hpp") for c in [preset.context] + _referenced(preset)}
    incs |= {quoted(f"gen/presets/{snake(c)}_mono_entity.hpp") for c in _referenced(preset)}
    incs |= {i if i.startswith("<") else quoted(i) for i in preset.includes}
    entity = f"{preset.context}Entity"
    name = preset.class_name
    body = [
        "namespace {",
        "",
        "template <class TPreset>",
        "auto* Referenced(TPreset* preset) {",
        "    return preset != nullptr ? &preset->ReferencedEntity() : nullptr;",
        "}",
        "",
        "}  // namespace",
        "",
        f"{entity}& {name}::ReferencedEntity() {{",
        "    if (Entity == nullptr) {",
        f"        Entity = Contexts::sharedInstance().{lower_first(preset.context)}().CreateEntity();",
        "    }",
        "    return *Entity;",
        "}",
        "",
        f"void {name}::Setup({entity}& entity) {{",
    ]
    for step in preset.steps:
        component = step.component.name
        if step.component.is_flag:
            body.append(f"    entity.is{component}({step.switch});")
            continue
        by_field = {f.field.name: f for f in step.fields}
        body.append(f"    if ({step.switch}) {{")
        args = []
        for field in step.component.fields:
            value = by_field.get(field.name)
            local = f"new{field.name[0].upper()}{field.name[1:]}"
            if value is None:
                args.append(default_value(field.type))
            elif value.kind == "ref":
                args.append(f"Referenced({value.name})")
            elif value.kind == "refs":
                body.append(f"        {field.type} {local};")
                add = "insert" if field.type.strip().startswith("ecs::OrderedSet") else "push_back"
                body.append(f"        for (auto* preset : {value.name}) {{")
                body.append("            if (preset != nullptr) {")
                body.append(f"                {local}.{add}(&preset->ReferencedEntity());")
                body.append("            }")
                body.append("        }")
                args.append(f"std::move({local})")
            elif value.kind == "shared":
                args.append(f"std::make_shared<const {value.type}>({value.name})")
            else:
                args.append(value.name)
        body.append(f"        entity.Replace{component}({', '.join(args)});")
        body.append("    }")
    body += ["}", "", f"void {name}::Fields(engine::FieldVisitor& visit) {{"]
    for step in preset.steps:
        body.append(f'    visit("{step.switch}", {step.switch});')
        for f in step.fields:
            body.append(f'    visit("{f.name}", {f.name});')
    body.append("}")
    if any(f.kind == "refs" for s in preset.steps for f in s.fields):
        incs.add("<utility>")
    return source_file(preset.header, body, incs)
