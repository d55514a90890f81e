"""The generator's view of the schema: contexts with their slots, listeners and interfaces."""

from __future__ import annotations

from dataclasses import dataclass, field as dc_field

from . import cpptypes
from .errors import SchemaError
from .naming import lower_first, slot_sort_key, snake, upper_first
from .schema import Component, EntityDecl, Event, Field, Schema


@dataclass
class ListenerInterface:
    """I<E>Listener: what an event system calls for one event of one component in one context."""

    name: str  # "ISuccessListener"
    method: str  # "OnSuccess"
    event_name: str  # "Success"
    context: str
    component: Component
    event: Event
    params: list[tuple[str, str]]  # (C++ parameter type, name) after the entity
    passed_fields: list[Field]

    @property
    def header(self) -> str:
        return f"gen/{snake(self.context)}/{snake(self.name)}.hpp"


@dataclass
class SharedInterface:
    """I<X>Entity: the entity-level accessors of a component that belongs to several contexts."""

    name: str
    component: Component

    @property
    def header(self) -> str:
        return f"gen/shared/{snake(self.name)}.hpp"


@dataclass
class ContextModel:
    name: str
    slots: list[Component]
    listeners: list[ListenerInterface]
    shared: list[SharedInterface]
    entity: EntityDecl | None

    @property
    def snake(self) -> str:
        return snake(self.name)

    @property
    def entity_class(self) -> str:
        return f"{self.name}Entity"

    @property
    def context_class(self) -> str:
        return f"{self.name}Context"

    @property
    def lookup_class(self) -> str:
        return f"{self.name}ComponentsLookup"

    @property
    def matcher_class(self) -> str:
        return f"{self.name}Matcher"

    def index_of(self, component: Component) -> int:
        return self.slots.index(component)

    @property
    def flags(self) -> list[Component]:
        return [c for c in self.slots if c.is_flag]

    @property
    def uniques(self) -> list[Component]:
        return [c for c in self.slots if c.unique]


@dataclass
class Model:
    schema: Schema
    contexts: list[ContextModel]
    components: list[Component]  # written and generated, in schema order
    shared: list[SharedInterface] = dc_field(default_factory=list)

    def context(self, name: str) -> ContextModel:
        return next(c for c in self.contexts if c.name == name)

    @property
    def listeners(self) -> list[ListenerInterface]:
        return [listener for context in self.contexts for listener in context.listeners]


# Members of ecs::Entity and ecs::Context that a generated accessor must not hide.
RESERVED_ENTITY_MEMBERS = {
    "creationIndex", "isEnabled", "totalComponents", "contextInfo", "retainCount", "owners",
    "HasComponent", "HasComponents", "HasAnyComponent", "GetComponent", "GetComponents",
    "GetComponentIndices", "CreateComponent", "GetComponentPool", "AddComponent",
    "ReplaceComponent", "RemoveComponent", "RemoveAllComponents", "Destroy", "Retain", "Release",
    "IsRetainedBy", "ToString",
}
RESERVED_CONTEXT_MEMBERS = {
    "name", "totalComponents", "contextInfo", "count", "CreateEntity", "HasEntity",
    "GetEntities", "GetGroup", "DestroyAllEntities", "AddEntityIndex", "GetEntityIndex",
    "Reset", "ResetCreationIndex", "ClearComponentPools", "ClearComponentPool",
}


def component_record_header(component: Component) -> str:
    parts = [snake(part) for part in component.namespace] + [snake(component.class_name)]
    return "gen/components/" + "/".join(parts) + ".hpp"


def build_model(schema: Schema) -> Model:
    components = list(schema.components)
    listeners_by_context: dict[str, list[ListenerInterface]] = {c: [] for c in schema.contexts}

    for component in schema.components:
        for event in component.events:
            for context in component.contexts:
                listener = _listener_interface(component, event, context)
                listeners_by_context[context].append(listener)
                components.append(_listener_component(component, listener))

    shared: list[SharedInterface] = []
    shared_names: dict[str, Component] = {}
    for component in schema.components:
        if len(component.contexts) > 1:
            name = f"I{component.name}Entity"
            if name in shared_names:
                raise SchemaError(component.file, component.full_name,
                                  f"{name} would be made for two classes (also {shared_names[name].full_name})")
            shared_names[name] = component
            shared.append(SharedInterface(name, component))

    contexts = []
    for context in schema.contexts:
        members = [c for c in components if context in c.contexts]
        by_name: dict[str, Component] = {}
        for component in members:
            if component.name in by_name:
                raise SchemaError(component.file, component.full_name,
                                  f"component name '{component.name}' is used twice in context {context} "
                                  f"(also {by_name[component.name].full_name})")
            by_name[component.name] = component
        slots = sorted(members, key=lambda c: slot_sort_key(c.full_name))
        context_shared = [s for s in shared if context in s.component.contexts]
        listeners = sorted(listeners_by_context[context], key=lambda l: slot_sort_key(l.name))
        contexts.append(ContextModel(context, slots, listeners, context_shared, schema.entities.get(context)))

    model = Model(schema, contexts, components, shared)
    _check_types(model)
    _check_names(model)
    return model


def _listener_interface(component: Component, event: Event, context: str) -> ListenerInterface:
    event_name = component.name
    if len(component.contexts) > 1:
        event_name = context + event_name
    method = "On" + component.name
    passed: list[Field] = []
    if event.kind == "removed":
        event_name += "Removed"
        method += "Removed"
    elif component.kind != "flag":
        passed = list(component.fields)
    params = []
    for f in passed:
        name = lower_first(f.name)
        if name == "entity":
            name = "new" + upper_first(f.name)
        type_ = f.type if cpptypes.is_scalar(f.type) else f"const {f.type}&"
        params.append((type_, name))
    return ListenerInterface(f"I{event_name}Listener", method, event_name, context, component, event,
                             params, passed)


def _listener_component(source: Component, listener: ListenerInterface) -> Component:
    name = listener.event_name + "Listener"
    return Component(file=source.file, full_name=name + "Component", name=name,
                     contexts=[listener.context], kind="listener",
                     doc=f"Listeners of the {listener.event_name} event of {listener.context} entities.",
                     fields=[Field("value", f"std::vector<{listener.name}*>")], listener=listener)


def _check_types(model: Model) -> None:
    generated = {c.entity_class for c in model.contexts} | {c.context_class for c in model.contexts}
    generated |= {listener.name for listener in model.listeners}
    generated |= {shared.name for shared in model.shared}
    for component in model.components:
        for f in component.fields:
            needs = cpptypes.needs_of(f.type, model.schema.types, generated)
            if needs.unknown:
                raise SchemaError(component.file, component.full_name,
                                  f"field '{f.name}' uses unknown type '{needs.unknown[0]}' "
                                  f"(add it to types.toml)")


def _check_names(model: Model) -> None:
    headers: dict[str, Component] = {}
    for component in model.components:
        header = component_record_header(component)
        if header in headers and headers[header] is not component:
            raise SchemaError(component.file, component.full_name,
                              f"record file {header} would also hold {headers[header].full_name}")
        headers[header] = component
        for name in _entity_member_names(component):
            if name in RESERVED_ENTITY_MEMBERS:
                raise SchemaError(component.file, component.full_name,
                                  f"accessor '{name}' would hide a member of ecs::Entity")
        if component.unique:
            for name in _context_member_names(component):
                if name in RESERVED_CONTEXT_MEMBERS:
                    raise SchemaError(component.file, component.full_name,
                                      f"accessor '{name}' would hide a member of ecs::Context")


def _entity_member_names(component: Component) -> list[str]:
    if component.is_flag:
        return ["is" + component.name]
    return [lower_first(component.name), "has" + component.name, "Add" + component.name,
            "Replace" + component.name, "Remove" + component.name]


def _context_member_names(component: Component) -> list[str]:
    names = [lower_first(component.name) + "Entity"]
    if component.is_flag:
        return names + ["is" + component.name]
    return names + [lower_first(component.name), "has" + component.name, "Set" + component.name,
                    "Replace" + component.name, "Remove" + component.name]
