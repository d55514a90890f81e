"""Component records, listener interfaces, shared entity interfaces and gen/forward.hpp."""

from __future__ import annotations

from . import cpptypes
from .cppfile import context_list, header_file, in_namespace, quoted
from .model import ListenerInterface, Model, SharedInterface, component_record_header
from .naming import param_name
from .schema import Component, Field

FORWARD = "gen/forward.hpp"


def field_includes(model: Model, fields: list[Field]) -> set[str]:
    generated = {c.entity_class for c in model.contexts} | {c.context_class for c in model.contexts}
    listeners = {l.name: l for l in model.listeners}
    result: set[str] = set()
    for f in fields:
        needs = cpptypes.needs_of(f.type, model.schema.types, generated | set(listeners))
        result |= needs.includes
        for name in cpptypes.type_names(f.type):
            if name in listeners:
                result.add(quoted(listeners[name].header))
    return result


def record(model: Model, component: Component) -> tuple[str, str]:
    incs = field_includes(model, component.fields) | {quoted("platform/ecs/component.hpp"), quoted(FORWARD)}
    bases = ["ecs::IComponent"]
    if component.members:
        incs.add(quoted(component.members.header))
        bases.append(component.members.base)
    doc = component.doc or f"{component.name} component of the {context_list(component.contexts)}."
    body = [f"// {doc}", f"struct {component.class_name} : {', '.join(bases)} {{"]
    body += [f"    {f.type} {f.name}{{}};" for f in component.fields]
    body.append("};")
    return component_record_header(component), header_file(in_namespace(component.namespace, body), incs)


def listener_interface(model: Model, listener: ListenerInterface) -> tuple[str, str]:
    incs = field_includes(model, listener.passed_fields) | {quoted(FORWARD)}
    entity = f"{listener.context}Entity"
    params = ", ".join([f"{entity}* entity"] + [f"{t} {n}" for t, n in listener.params])
    what = "removed from" if listener.event.kind == "removed" else "added to or replaced on"
    body = [
        f"// Told when {listener.component.name} was {what} a {listener.context} entity it listens to.",
        f"class {listener.name} {{",
        "public:",
        f"    virtual ~{listener.name}() = default;",
        f"    virtual void {listener.method}({params}) = 0;",
        "};",
    ]
    return listener.header, header_file(body, incs)


def parameter_list(component: Component) -> str:
    """The parameters of Add, Replace and Set: 'CurrencyNumber newAmount, ...'."""
    return ", ".join(f"{f.type} {param_name(f.name)}" for f in component.fields)


def accessor_declarations(component: Component, suffix: str, prefix: str = "") -> list[str]:
    """Entity-level accessors of one component; suffix is '', ' override' or ' = 0'."""
    getter = component.name[:1].lower() + component.name[1:]
    if component.is_flag:
        return [f"    {prefix}bool is{component.name}() const{suffix};",
                f"    {prefix}void is{component.name}(bool value){suffix};"]
    params = parameter_list(component)
    return [
        f"    {prefix}{component.cpp_name}* {getter}() const{suffix};",
        f"    {prefix}bool has{component.name}() const{suffix};",
        f"    {prefix}void Add{component.name}({params}){suffix};",
        f"    {prefix}void Replace{component.name}({params}){suffix};",
        f"    {prefix}void Remove{component.name}(){suffix};",
    ]


def shared_interface(model: Model, shared: SharedInterface) -> tuple[str, str]:
    component = shared.component
    incs = {quoted(component_record_header(component))}
    body = [
        f"// Access to {component.name} on the entities of the {context_list(component.contexts)}.",
        f"class {shared.name} {{",
        "public:",
        f"    virtual ~{shared.name}() = default;",
        "",
    ] + accessor_declarations(component, " = 0", "virtual ") + ["};"]
    return shared.header, header_file(body, incs)


def forward_header(model: Model) -> tuple[str, str]:
    body = ["// Entity and context classes of every context."]
    for context in model.contexts:
        body.append(f"class {context.context_class};")
        body.append(f"class {context.entity_class};")
    if model.shared:
        body += ["", "// Shared entity interfaces."]
        body += [f"class {shared.name};" for shared in model.shared]
    forwards = [t for t in model.schema.types.values() if t.forward]
    if forwards:
        body += ["", "// Types whose owners are reached through pointers only."]
        body += [t.forward for t in forwards]
    return FORWARD, header_file(body, set())
