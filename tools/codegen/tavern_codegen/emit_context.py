"""Per-context classes: lookup, entity, context, matcher and the context's umbrella header."""

from __future__ import annotations

from . import cpptypes
from .cppfile import header_file, quoted, source_file
from .emit_records import FORWARD, accessor_declarations, parameter_list
from .model import ContextModel, Model, component_record_header
from .naming import lower_first, param_name
from .schema import Component


def paths(context: ContextModel, what: str) -> tuple[str, str]:
    base = f"gen/{context.snake}/{context.snake}_{what}"
    return base + ".hpp", base + ".cpp"


def umbrella_path(context: ContextModel) -> str:
    return f"gen/{context.snake}.hpp"


# ----------------------------------------------------------------------------------------------
# Lookup


def lookup(model: Model, context: ContextModel) -> dict[str, str]:
    hpp, cpp = paths(context, "components_lookup")
    cls = context.lookup_class
    body = [f"// Slot indices, names and record classes of the {context.name} context's components.",
            f"class {cls} {{", "public:", f"    {cls}() = delete;", ""]
    body += [f"    static constexpr int {c.name} = {i};" for i, c in enumerate(context.slots)]
    if context.slots:
        body.append("")
    body += [
        f"    static constexpr int TotalComponents = {len(context.slots)};",
        "",
        "    // Component names in slot order; they are also the save file's keys.",
        "    static const std::vector<std::string>& componentNames();",
        "    // Record classes in slot order.",
        "    static const std::vector<std::type_index>& componentTypes();",
        "};",
    ]
    header = header_file(body, {"<string>", "<typeindex>", "<vector>"})

    names = ", ".join(f'"{c.name}"' for c in context.slots)
    if context.slots:
        types = ["    static const std::vector<std::type_index> types{"]
        types += [f"        typeid({c.cpp_name})," for c in context.slots]
        types.append("    };")
    else:
        types = ["    static const std::vector<std::type_index> types;"]
    src = [
        f"const std::vector<std::string>& {cls}::componentNames() {{",
        f"    static const std::vector<std::string> names{{{names}}};",
        "    return names;",
        "}",
        "",
        f"const std::vector<std::type_index>& {cls}::componentTypes() {{",
        *types,
        "    return types;",
        "}",
    ]
    incs = {quoted(component_record_header(c)) for c in context.slots} | {"<typeinfo>"}
    return {hpp: header, cpp: source_file(hpp, src, incs)}


# ----------------------------------------------------------------------------------------------
# Entity


def _assign(field_type: str, param: str) -> str:
    return param if cpptypes.is_scalar(field_type) else f"std::move({param})"


def _entity_definitions(context: ContextModel, component: Component) -> list[str]:
    cls = context.entity_class
    index = f"{context.lookup_class}::{component.name}"
    name = component.name
    if component.is_flag:
        shared = lower_first(name) + "Component"
        return [
            f"bool {cls}::is{name}() const {{",
            f"    return HasComponent({index});",
            "}",
            "",
            f"void {cls}::is{name}(bool value) {{",
            f"    if (value == is{name}()) {{",
            "        return;",
            "    }",
            "    if (!value) {",
            f"        RemoveComponent({index});",
            "        return;",
            "    }",
            f"    std::vector<ecs::IComponent*>& pool = GetComponentPool({index});",
            f"    ecs::IComponent* component = &{shared};",
            "    if (!pool.empty()) {",
            "        component = pool.back();",
            "        pool.pop_back();",
            "    }",
            f"    AddComponent({index}, component);",
            "}",
            "",
        ]
    record = component.cpp_name
    params = parameter_list(component)
    fill = [f"    component->{f.name} = {_assign(f.type, param_name(f.name))};" for f in component.fields]
    lines = [
        f"{record}* {cls}::{lower_first(name)}() const {{",
        f"    return static_cast<{record}*>(GetComponent({index}));",
        "}",
        "",
        f"bool {cls}::has{name}() const {{",
        f"    return HasComponent({index});",
        "}",
        "",
    ]
    for verb, call in (("Add", "AddComponent"), ("Replace", "ReplaceComponent")):
        lines += [f"void {cls}::{verb}{name}({params}) {{",
                  f"    auto* component = CreateComponent<{record}>({index});"]
        lines += fill
        lines += [f"    {call}({index}, component);", "}", ""]
    lines += [f"void {cls}::Remove{name}() {{", f"    RemoveComponent({index});", "}", ""]
    if component.kind == "listener":
        interface = component.listener.name
        getter = lower_first(name)
        lines += [
            f"void {cls}::Add{name}({interface}* value) {{",
            f"    if (!isEnabled() || !has{name}()) {{",
            "        // The first listener makes the list; a destroyed entity reports the failure here,",
            "        // before any list is touched.",
            f"        Replace{name}(std::vector<{interface}*>{{value}});",
            "        return;",
            "    }",
            "    // The list moves on to the record that takes the slot: one append, never a copy.",
            f"    std::vector<{interface}*> listeners = std::move({getter}()->value);",
            "    listeners.push_back(value);",
            f"    Replace{name}(std::move(listeners));",
            "}",
            "",
            f"void {cls}::Remove{name}({interface}* value, bool removeComponentWhenEmpty) {{",
            "    if (!isEnabled()) {",
            "        // Reported as a change of a destroyed entity, not as a missing component.",
            f"        Remove{name}();",
            "    }",
            f"    std::vector<{interface}*> listeners = std::move({getter}()->value);",
            "    auto found = std::find(listeners.begin(), listeners.end(), value);",
            "    if (found != listeners.end()) {",
            "        listeners.erase(found);",
            "    }",
            "    if (removeComponentWhenEmpty && listeners.empty()) {",
            f"        Remove{name}();",
            "    } else {",
            f"        Replace{name}(std::move(listeners));",
            "    }",
            "}",
            "",
        ]
    return lines


def entity(model: Model, context: ContextModel) -> dict[str, str]:
    hpp, cpp = paths(context, "entity")
    cls = context.entity_class
    shared_components = {id(s.component) for s in context.shared}
    incs = {quoted("platform/ecs/entity.hpp"), quoted(FORWARD)}
    incs |= {quoted(component_record_header(c)) for c in context.slots}
    incs |= {quoted(s.header) for s in context.shared}
    incs |= {quoted(l.header) for l in context.listeners}
    bases = ["public ecs::Entity"] + [f"public {s.name}" for s in context.shared]
    if context.entity:
        incs.add(quoted(context.entity.members.header))
        bases.append(f"public {context.entity.members.base}")

    body = [f"// An entity of the {context.name} context, with typed access to its components.",
            f"class {cls} : {', '.join(bases)} {{", "public:", f"    {cls}() = default;"]
    flags = context.flags
    if flags:
        body += ["", "    // The one record each flag needs: a flag carries no data, so entities share it."]
        body += [f"    static inline {c.cpp_name} {lower_first(c.name)}Component{{}};" for c in flags]
    for component in context.slots:
        suffix = " override" if id(component) in shared_components else ""
        body += ["", *accessor_declarations(component, suffix)]
        if component.kind == "listener":
            interface = component.listener.name
            body += [
                "    // Registers one more listener (a listener added twice is called twice).",
                f"    void Add{component.name}({interface}* value);",
                "    // Unregisters the first occurrence; the component goes with the last listener",
                "    // unless removeComponentWhenEmpty is false.",
                f"    void Remove{component.name}({interface}* value, bool removeComponentWhenEmpty = true);",
            ]
    body.append("};")
    header = header_file(body, incs)

    src: list[str] = []
    for component in context.slots:
        src += _entity_definitions(context, component)
    src_incs = {quoted(paths(context, "components_lookup")[0])}
    if context.slots:
        src_incs |= {"<utility>", "<vector>"}
    if any(c.kind == "listener" for c in context.slots):
        src_incs.add("<algorithm>")
    return {hpp: header, cpp: source_file(hpp, src, src_incs)}


# ----------------------------------------------------------------------------------------------
# Context


def _unique_declarations(context: ContextModel, component: Component) -> list[str]:
    ent = context.entity_class
    low = lower_first(component.name)
    name = component.name
    if component.is_flag:
        return [
            f"    // The one entity flagged {name}, or nullptr.",
            f"    {ent}* {low}Entity();",
            f"    bool is{name}();",
            f"    // true creates the holder entity, false destroys it (with all its components).",
            f"    void is{name}(bool value);",
        ]
    params = parameter_list(component)
    return [
        f"    // The one entity holding {name}, or nullptr.",
        f"    {ent}* {low}Entity();",
        f"    {component.cpp_name}* {low}();",
        f"    bool has{name}();",
        f"    // Creates the holder; fails when the context already has one.",
        f"    {ent}* Set{name}({params});",
        f"    void Replace{name}({params});",
        f"    // Destroys the holder entity with all its components.",
        f"    void Remove{name}();",
    ]


def _unique_definitions(context: ContextModel, component: Component) -> list[str]:
    cls = context.context_class
    ent = context.entity_class
    low = lower_first(component.name)
    name = component.name
    lines = [
        f"{ent}* {cls}::{low}Entity() {{",
        f"    if (_{low}Group == nullptr) {{",
        f"        _{low}Group = &GetGroup({context.matcher_class}::{name}());",
        "    }",
        f"    return _{low}Group->GetSingleEntity();",
        "}",
        "",
    ]
    if component.is_flag:
        return lines + [
            f"bool {cls}::is{name}() {{",
            f"    return {low}Entity() != nullptr;",
            "}",
            "",
            f"void {cls}::is{name}(bool value) {{",
            f"    {ent}* entity = {low}Entity();",
            "    if (value == (entity != nullptr)) {",
            "        return;",
            "    }",
            "    if (value) {",
            f"        CreateEntity()->is{name}(true);",
            "    } else {",
            "        entity->Destroy();",
            "    }",
            "}",
            "",
        ]
    params = parameter_list(component)
    args = ", ".join(_assign(f.type, param_name(f.name)) for f in component.fields)
    holder = f'RequireHolder({low}Entity(), *this, "{name}", "{component.full_name}", "{low}Entity", "has{name}")'
    return lines + [
        f"{component.cpp_name}* {cls}::{low}() {{",
        f"    return {holder}->{low}();",
        "}",
        "",
        f"bool {cls}::has{name}() {{",
        f"    return {low}Entity() != nullptr;",
        "}",
        "",
        f"{ent}* {cls}::Set{name}({params}) {{",
        f"    if (has{name}()) {{",
        f'        throw ecs::EcsException("Could not set {name}!\\n" + name() +',
        f'                                    " already has an entity with {component.full_name}!",',
        f'                                "You should check if the context already has a {low}Entity before "',
        f'                                "setting it or use context.Replace{name}().");',
        "    }",
        f"    {ent}* entity = CreateEntity();",
        f"    entity->Add{name}({args});",
        "    return entity;",
        "}",
        "",
        f"void {cls}::Replace{name}({params}) {{",
        f"    {ent}* entity = {low}Entity();",
        "    if (entity == nullptr) {",
        f"        Set{name}({args});",
        "    } else {",
        f"        entity->Replace{name}({args});",
        "    }",
        "}",
        "",
        f"void {cls}::Remove{name}() {{",
        f"    {holder}->Destroy();",
        "}",
        "",
    ]


_REQUIRE_HOLDER = [
    "namespace {",
    "",
    "// Reading or removing a unique component that no entity holds would dereference nothing.",
    "template <class TEntity>",
    "TEntity* RequireHolder(TEntity* holder, const ecs::ContextBase& context, const char* component,",
    "                       const char* className, const char* entityGetter, const char* has) {",
    "    if (holder == nullptr) {",
    '        throw ecs::EcsException(std::string("Could not get ") + component + "!\\n" + context.name() +',
    '                                    " has no entity with " + className + "!",',
    '                                std::string("You should check context.") + has + "() (or " +',
    '                                    entityGetter + "()) before using it.");',
    "    }",
    "    return holder;",
    "}",
    "",
    "}  // namespace",
    "",
]


def context_class(model: Model, context: ContextModel) -> dict[str, str]:
    hpp, cpp = paths(context, "context")
    cls = context.context_class
    incs = {quoted("platform/ecs/context.hpp"), quoted(paths(context, "entity")[0])}
    body = [f"// The {context.name} context: creates and owns its entities, groups and record pools.",
            f"class {cls} : public ecs::Context<{context.entity_class}> {{", "public:", f"    {cls}();"]
    for component in context.uniques:
        body += [""] + _unique_declarations(context, component)
    if context.uniques:
        # A group lives as long as its context: each holder's group is looked up once.
        body += ["", "private:"]
        body += [f"    ecs::Group<{context.entity_class}>* _{lower_first(c.name)}Group = nullptr;"
                 for c in context.uniques]
    body.append("};")
    header = header_file(body, incs)

    lookup_cls = context.lookup_class
    src: list[str] = []
    uniques = context.uniques
    if any(not c.is_flag for c in uniques):
        src += _REQUIRE_HOLDER
    src += [
        f"{cls}::{cls}()",
        f"    : ecs::Context<{context.entity_class}>(",
        f"          {lookup_cls}::TotalComponents, 0,",
        f'          ecs::ContextInfo{{"{context.name}", {lookup_cls}::componentNames(), {lookup_cls}::componentTypes()}}) {{}}',
        "",
    ]
    for component in uniques:
        src += _unique_definitions(context, component)
    src_incs = {quoted(paths(context, "components_lookup")[0])}
    if uniques:
        src_incs |= {quoted(paths(context, "matcher")[0])}
    if any(not c.is_flag for c in uniques):
        src_incs |= {"<string>", quoted("platform/ecs/errors.hpp"), "<utility>"}
    return {hpp: header, cpp: source_file(hpp, src, src_incs)}


# ----------------------------------------------------------------------------------------------
# Matcher


def matcher(model: Model, context: ContextModel) -> dict[str, str]:
    hpp, cpp = paths(context, "matcher")
    cls = context.matcher_class
    body = [f"// The cached one-component matchers of the {context.name} context and the matcher builders.",
            f"class {cls} {{", "public:", f"    {cls}() = delete;", ""]
    if context.slots:
        body.append("    // The same matcher object on every call.")
        body += [f"    static const ecs::Matcher& {c.name}();" for c in context.slots]
        body.append("")
    for kind in ("AllOf", "AnyOf"):
        body += [
            f"    static ecs::Matcher {kind}(std::initializer_list<int> indices);",
            f"    static ecs::Matcher {kind}(std::span<const int> indices);",
            f"    static ecs::Matcher {kind}(ecs::Matcher::MatcherList matchers);",
        ]
    body.append("};")
    header = header_file(body, {"<initializer_list>", "<span>", quoted("platform/ecs/matcher.hpp")})

    src: list[str] = []
    if context.slots:
        src += [
            "namespace {",
            "",
            "ecs::Matcher Single(int index) {",
            "    ecs::Matcher matcher = ecs::Matcher::AllOf({index});",
            f"    matcher.componentNames = &{context.lookup_class}::componentNames();",
            "    return matcher;",
            "}",
            "",
            "}  // namespace",
            "",
        ]
        for c in context.slots:
            src += [
                f"const ecs::Matcher& {cls}::{c.name}() {{",
                f"    static const ecs::Matcher _matcher{c.name} = Single({context.lookup_class}::{c.name});",
                f"    return _matcher{c.name};",
                "}",
                "",
            ]
    for kind in ("AllOf", "AnyOf"):
        for param in ("std::initializer_list<int> indices", "std::span<const int> indices",
                      "ecs::Matcher::MatcherList matchers"):
            arg = param.split()[-1]
            src += [f"ecs::Matcher {cls}::{kind}({param}) {{", f"    return ecs::Matcher::{kind}({arg});", "}", ""]
    incs = {quoted(paths(context, "components_lookup")[0])} if context.slots else set()
    return {hpp: header, cpp: source_file(hpp, src, incs)}


# ----------------------------------------------------------------------------------------------
# Umbrella


def umbrella(model: Model, context: ContextModel) -> dict[str, str]:
    incs = {quoted(paths(context, what)[0]) for what in ("components_lookup", "entity", "context", "matcher")}
    incs |= {quoted(l.header) for l in context.listeners}
    if any(c.index for c in context.slots):
        incs.add(quoted(paths(context, "entity_indices")[0]))
    body = [f"// Everything generated for the {context.name} context."]
    return {umbrella_path(context): header_file(body, incs)}
