"""The Contexts root and the generated entity indices with their lookups."""

from __future__ import annotations

from dataclasses import dataclass

from . import cpptypes
from .cppfile import header_file, quoted, source_file
from .emit_context import paths
from .model import ContextModel, Model
from .naming import lower_first
from .schema import Component, Field

ROOT = "gen/contexts.hpp", "gen/contexts.cpp"


@dataclass
class IndexEntry:
    """One entity index of one context."""

    context: ContextModel
    component: Component
    field: Field

    @property
    def name(self) -> str:
        return self.component.index.name

    @property
    def primary(self) -> bool:
        return self.component.index.kind == "primary"

    @property
    def index_type(self) -> str:
        kind = "PrimaryEntityIndex" if self.primary else "EntityIndex"
        return f"ecs::{kind}<{self.context.entity_class}, {self.field.type}>"

    @property
    def key_parameter(self) -> str:
        type_ = self.field.type
        type_ = type_ if cpptypes.is_scalar(type_) else f"const {type_}&"
        return f"{type_} {lower_first(self.field.name)}"

    @property
    def lookup_declaration(self) -> str:
        ctx = self.context
        if self.primary:
            result, name = f"{ctx.entity_class}*", f"GetEntityWith{self.name}"
        else:
            result, name = f"const ecs::OrderedSet<{ctx.entity_class}*>&", f"GetEntitiesWith{self.name}"
        return f"{result} {name}({ctx.context_class}& context, {self.key_parameter})"


def index_entries(model: Model, context: ContextModel) -> list[IndexEntry]:
    entries = []
    for component in context.slots:
        if component.index:
            key = next(f for f in component.fields if f.name == component.index.field)
            entries.append(IndexEntry(context, component, key))
    return entries


def indices_paths(context: ContextModel) -> tuple[str, str]:
    return paths(context, "entity_indices")


def entity_indices(model: Model, context: ContextModel) -> dict[str, str]:
    """Lookups of the context's generated indices (none when it has no index)."""
    entries = index_entries(model, context)
    if not entries:
        return {}
    hpp, cpp = indices_paths(context)
    body = [f"// Lookups in the entity indices of the {context.name} context (added by Contexts)."]
    for entry in entries:
        what = "The entity whose" if entry.primary else "The entities whose"
        miss = "nullptr when none" if entry.primary else "the index's own set, empty when none"
        body += [f"// {what} {entry.component.name}.{entry.field.name} is the key ({miss}).",
                 entry.lookup_declaration + ";"]
    incs = {quoted(paths(context, "context")[0]), quoted("platform/ecs/ordered_set.hpp")}
    header = header_file(body, incs)

    src = []
    for entry in entries:
        key = lower_first(entry.field.name)
        call = "GetEntity" if entry.primary else "GetEntities"
        src += [
            entry.lookup_declaration + " {",
            f'    return static_cast<{entry.index_type}&>(context.GetEntityIndex("{entry.name}")).{call}({key});',
            "}",
            "",
        ]
    src_incs = {quoted("platform/ecs/entity_index.hpp" if not entry.primary else "platform/ecs/primary_entity_index.hpp")
                for entry in entries}
    return {hpp: header, cpp: source_file(hpp, src, src_incs)}


def root(model: Model) -> dict[str, str]:
    hpp, cpp = ROOT
    decl = model.schema.root
    bases = ""
    incs = {"<memory>", "<vector>", quoted("gen/forward.hpp")}
    if decl and decl.members:
        bases = f" : public {decl.members.base}"
        incs.add(quoted(decl.members.header))
    body = [
        "namespace ecs {",
        "class ContextBase;",
        "}  // namespace ecs",
        "",
        "// The root of every entity context: made once and shared, it creates the contexts in a",
        "// fixed order and sets up their entity indices before anyone can use them.",
        f"class Contexts{bases} {{",
        "public:",
        "    Contexts();",
        "    ~Contexts();",
        "    Contexts(const Contexts&) = delete;",
        "    Contexts& operator=(const Contexts&) = delete;",
        "",
        "    // The game's one root, made on the first read.",
        "    static Contexts& sharedInstance();",
        "    // Replaces the shared root and returns the one it replaced (nullptr when none was set),",
        "    // without making one; the caller keeps it alive. nullptr lets the next read make a new",
        "    // one; a root made by a read lives until the program ends.",
        "    static Contexts* sharedInstance(Contexts* contexts);",
        "",
    ]
    body += [f"    {c.context_class}& {lower_first(c.name)}();" for c in model.contexts]
    body += [
        "",
        "    // A new list of every context, in creation order.",
        "    std::vector<ecs::ContextBase*> allContexts();",
        "    // Destroys the entities of every context, in the order of allContexts.",
        "    void Reset();",
        "    // Adds the entity indices that the schema declares.",
        "    void InitializeEntityIndices();",
        "",
        "private:",
    ]
    body += [f"    std::unique_ptr<{c.context_class}> {lower_first(c.name)}_;" for c in model.contexts]
    body.append("};")
    header = header_file(body, incs)

    inits = [f"{lower_first(c.name)}_(std::make_unique<{c.context_class}>())" for c in model.contexts]
    steps = ["InitializeEntityIndices"] + (decl.post_construct if decl else [])
    src = [
        "namespace {",
        "",
        "// Every root a read had to make. None is freed before the program ends: whoever read one",
        "// may still hold it after another root was set, or none.",
        "std::vector<std::unique_ptr<Contexts>>& OwnedShared() {",
        "    static std::vector<std::unique_ptr<Contexts>> owned;",
        "    return owned;",
        "}",
        "",
        "Contexts*& CurrentShared() {",
        "    static Contexts* current = nullptr;",
        "    return current;",
        "}",
        "",
        "}  // namespace",
        "",
        "Contexts::Contexts()",
    ]
    for position, init in enumerate(inits):
        lead = "    : " if position == 0 else "      "
        src.append(lead + init + ("," if position < len(inits) - 1 else " {"))
    src += [f"    {step}();" for step in steps]
    src += [
        "}",
        "",
        "Contexts::~Contexts() = default;",
        "",
        "Contexts& Contexts::sharedInstance() {",
        "    if (CurrentShared() == nullptr) {",
        "        // Stored only once built, so a failed construction is tried again on the next read.",
        "        auto made = std::make_unique<Contexts>();",
        "        OwnedShared().push_back(std::move(made));",
        "        CurrentShared() = OwnedShared().back().get();",
        "    }",
        "    return *CurrentShared();",
        "}",
        "",
        "Contexts* Contexts::sharedInstance(Contexts* contexts) {",
        "    return std::exchange(CurrentShared(), contexts);",
        "}",
        "",
    ]
    for c in model.contexts:
        low = lower_first(c.name)
        src += [f"{c.context_class}& Contexts::{low}() {{", f"    return *{low}_;", "}", ""]
    listed = ", ".join(f"{lower_first(c.name)}_.get()" for c in model.contexts)
    src += [
        "std::vector<ecs::ContextBase*> Contexts::allContexts() {",
        f"    return {{{listed}}};",
        "}",
        "",
        "void Contexts::Reset() {",
        "    for (ecs::ContextBase* context : allContexts()) {",
        "        context->DestroyAllEntities();",
        "    }",
        "}",
        "",
        "void Contexts::InitializeEntityIndices() {",
    ]
    src_incs = {quoted(paths(c, "context")[0]) for c in model.contexts} | {"<utility>"}
    first = True
    for c in model.contexts:
        for entry in index_entries(model, c):
            low = lower_first(c.name)
            record = entry.component.cpp_name
            getter = lower_first(entry.component.name)
            if not first:
                src.append("")
            first = False
            src += [
                f"    {low}_->AddEntityIndex(std::make_unique<{entry.index_type}>(",
                f'        "{entry.name}", {low}_->GetGroup({c.matcher_class}::{entry.component.name}()),',
                f"        []({c.entity_class}* entity, ecs::IComponent* component) {{",
                f"            const auto* record = component != nullptr ? static_cast<const {record}*>(component)",
                f"                                                      : entity->{getter}();",
                f"            return record->{entry.field.name};",
                "        }));",
            ]
            src_incs |= {quoted(paths(c, "matcher")[0]),
                         quoted("platform/ecs/primary_entity_index.hpp" if entry.primary
                                else "platform/ecs/entity_index.hpp")}
    src.append("}")
    return {hpp: header, cpp: source_file(hpp, src, src_incs)}
