"""The generated halves of the definition assets (gen/assets/...) and their registration."""

from __future__ import annotations

from . import cpptypes
from .assets import AssetClass, Setting, Step, read_assets
from .cppfile import header_file, quoted, source_file
from .emit_records import FORWARD, field_includes
from .model import Model
from .naming import snake

REGISTER_HEADER = "gen/assets/definition_asset_types.hpp"
REGISTER_SOURCE = "gen/assets/definition_asset_types.cpp"


def render(model: Model) -> dict[str, str]:
    """Every file of the definition assets, by path; none when the schema declares no asset."""
    assets = read_assets(model)
    if not assets:
        return {}
    files: dict[str, str] = {}
    for asset in assets:
        files[asset.base_header] = _base_header(model, assets, asset)
        files[asset.base_source] = _base_source(model, assets, asset)
    files[REGISTER_HEADER] = _register_header()
    files[REGISTER_SOURCE] = _register_source(assets)
    return files


def _settings(asset: AssetClass) -> list[Setting]:
    return [setting for step in asset.steps for setting in step.settings]


def _asset_names_in(assets: list[AssetClass], types: list[str]) -> list[AssetClass]:
    """The asset classes a list of field types names."""
    names = {name for t in types for name in cpptypes.type_names(t)}
    return [a for a in assets if a.class_name in names]


def _base_header(model: Model, assets: list[AssetClass], asset: AssetClass) -> str:
    settings = _settings(asset)
    referenced = _asset_names_in(assets, [s.field.type for s in settings])
    # The asset classes' own headers include this one; they are declared instead.
    incs = field_includes(model, [s.field for s in settings]) - {quoted(a.header) for a in assets}
    incs |= {quoted(FORWARD), quoted("model/assets/i_scriptable_entity.hpp"),
             quoted("platform/engine/asset.hpp")}
    if any(s.shared_collection for s in settings):
        incs.add("<memory>")
    entity = f"{asset.context}Entity"
    body = [f"class {a.class_name};" for a in referenced]
    if body:
        body.append("")
    body += [
        f"// The generated half of {asset.class_name}: for each component it can stamp on a new",
        f"// {asset.context} entity, a switch and the values of the component's fields, and Setup.",
        f"class {asset.base_name} : public engine::Asset, public Common::Interfaces::IScriptableEntity {{",
        "public:",
    ]
    for step in asset.steps:
        body.append(f"    // {step.component.name}: {_step_doc(step)}")
        if step.switch:
            body.append(f"    bool {step.switch}{{}};")
        for setting in step.settings:
            body.append(f"    {setting.field.type} {setting.name}{_initialiser(setting)};")
        body.append("")
    body += [
        "    // Stamps the components on the entity in the order above, adding (never replacing)",
        "    // data components. At a component the entity already holds it raises the ECS's",
        "    // already-has-component error; the components stamped before it stay.",
        f"    void Setup({entity}& entity) const;",
        f"    // Setup of a {asset.context} entity; raises std::bad_cast for an entity of another",
        "    // context, before it changes anything.",
        "    void Setup(ecs::Entity& entity) const override;",
        "    // The switches and values, under their own names in asset files.",
        "    void Fields(engine::FieldVisitor& visit) override;",
        "};",
    ]
    return header_file(body, incs)


def _step_doc(step: Step) -> str:
    if step.kind == "flag":
        return f"the flag is set to {step.switch} (false clears it)."
    if step.kind == "ignored":
        return f"added with its fields at their defaults when {step.switch} is set."
    if step.kind == "required":
        return "always added."
    return f"added when {step.switch} is set."


def _initialiser(setting: Setting) -> str:
    collection = setting.shared_collection
    if collection:
        # An asset always hands out a collection, empty when its file gives none.
        return f" = std::make_shared<const {collection}>()"
    return "{}"


def _base_source(model: Model, assets: list[AssetClass], asset: AssetClass) -> str:
    settings = _settings(asset)
    referenced = _asset_names_in(assets, [s.field.type for s in settings])
    incs = {quoted(f"gen/{snake(asset.context)}.hpp"), quoted("platform/engine/field_visitor.hpp")}
    incs |= {quoted(a.header) for a in referenced}
    incs |= {i if i.startswith("<") else quoted(i) for i in asset.includes}
    if any(s.shared_collection for s in settings):
        incs.add(quoted("model/assets/shared_field.hpp"))
    entity = f"{asset.context}Entity"
    body = [f"void {asset.base_name}::Setup({entity}& entity) const {{"]
    for step in asset.steps:
        body += _setup_lines(step)
    body += [
        "}",
        "",
        f"void {asset.base_name}::Setup(ecs::Entity& entity) const {{",
        f"    Setup(dynamic_cast<{entity}&>(entity));",
        "}",
        "",
        f"void {asset.base_name}::Fields(engine::FieldVisitor& visit) {{",
    ]
    for step in asset.steps:
        if step.switch:
            body.append(f'    visit("{step.switch}", {step.switch});')
        for setting in step.settings:
            if setting.shared_collection:
                body.append(f'    VisitShared(visit, "{setting.name}", {setting.name});')
            else:
                body.append(f'    visit("{setting.name}", {setting.name});')
    body.append("}")
    return source_file(asset.base_header, body, incs)


def _setup_lines(step: Step) -> list[str]:
    name = step.component.name
    if step.kind == "flag":
        return [f"    entity.is{name}({step.switch});"]
    by_field = {s.field.name: s.name for s in step.settings}
    args = ", ".join(by_field.get(f.name) or default_value(f.type) for f in step.component.fields)
    add = f"entity.Add{name}({args});"
    if step.kind == "required":
        return [f"    {add}"]
    return [f"    if ({step.switch}) {{", f"        {add}", "    }"]


def default_value(type_: str) -> str:
    """The value an ignored field starts with: zero, null, or a new empty collection."""
    text = type_.strip()
    if text.endswith("*"):
        return "nullptr"
    if " " in text and not text.startswith(("std::", "ecs::")):
        return "{}"
    return f"{text}{{}}"


def _register_header() -> str:
    body = [
        "namespace engine {",
        "class AssetTypeRegistry;",
        "}",
        "",
        "// Registers every entity-definition asset class under its class name, the \"type\" of",
        "// its entries in asset files.",
        "void RegisterDefinitionAssets(engine::AssetTypeRegistry& types);",
    ]
    return header_file(body, [])


def _register_source(assets: list[AssetClass]) -> str:
    incs = {quoted(a.header) for a in assets} | {quoted("platform/engine/asset_type_registry.hpp")}
    body = ["void RegisterDefinitionAssets(engine::AssetTypeRegistry& types) {"]
    body += [f'    types.Register<{a.class_name}>("{a.class_name}");' for a in assets]
    body.append("}")
    return source_file(REGISTER_HEADER, body, incs)
