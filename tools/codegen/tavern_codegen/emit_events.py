"""Event systems: one reactive system per event and context, and one group per context."""

from __future__ import annotations

from dataclasses import dataclass

from .cppfile import header_file, quoted, source_file
from .emit_context import paths
from .emit_root import ROOT
from .model import ContextModel, ListenerInterface, Model
from .naming import lower_first, snake

UMBRELLA = "gen/event_systems.hpp"
DEFAULT_GROUP_BASE = ("platform/ecs/systems.hpp", "ecs::Systems")


@dataclass
class EventSystem:
    """<E>EventSystem: calls the listeners of one event of one context."""

    listener: ListenerInterface

    @property
    def name(self) -> str:
        return f"{self.listener.event_name}EventSystem"

    @property
    def context(self) -> str:
        return self.listener.context

    @property
    def removed(self) -> bool:
        return self.listener.event.kind == "removed"

    @property
    def header(self) -> str:
        return f"gen/{snake(self.context)}/{snake(self.listener.event_name)}_event_system.hpp"

    @property
    def listener_component(self) -> str:
        return self.listener.event_name + "Listener"


def event_systems(context: ContextModel) -> list[EventSystem]:
    """The group's run order: component names compared by character code (so 'Guests' comes
    before 'GuestsCapacityPrice' and 'ItemMakingRank' before 'ItemsStorage'), the added event
    before the removed one. The context prefix of shared components plays no part."""
    order = sorted(context.listeners,
                   key=lambda l: (l.component.name, l.event.kind == "removed"))
    return [EventSystem(listener) for listener in order]


def group_name(context: ContextModel) -> str:
    return f"{context.name}EventSystems"


def group_paths(context: ContextModel) -> tuple[str, str]:
    return paths(context, "event_systems")


def group_base(model: Model) -> tuple[str, str]:
    """(header, class) of the class every group derives from."""
    decl = model.schema.event_systems
    if decl is None:
        return DEFAULT_GROUP_BASE
    return decl.group.header, decl.group.base


# ----------------------------------------------------------------------------------------------
# One event system


def _filter(system: EventSystem) -> str:
    """Added: the entity has the component (a flag: is on); removed: it has not. Either way it
    has the event's listener component."""
    component = system.listener.component
    verb = "is" if component.is_flag else "has"
    presence = f"entity->{verb}{component.name}()"
    if system.removed:
        presence = "!" + presence
    return f"{presence} && entity->has{system.listener_component}()"


def event_system(context: ContextModel, system: EventSystem) -> tuple[str, list[str]]:
    """The system's header text and the definitions that go into the group's source."""
    listener = system.listener
    component = listener.component
    ent = context.entity_class
    what = "removed from" if system.removed else "added to or replaced on"
    body = [
        f"// Calls the {listener.name} listeners of the {context.name} entities that {component.name}",
        f"// was {what} since its last run.",
        f"class {system.name} : public ecs::ReactiveSystem<{ent}> {{",
        "public:",
        f"    explicit {system.name}(Contexts& contexts);",
        "",
        f"    using ecs::ReactiveSystem<{ent}>::Execute;",
        "",
        "protected:",
        f"    bool Filter({ent}* entity) override;",
        f"    void Execute(std::vector<{ent}*>& entities) override;",
        "",
        "private:",
        "    // The listeners of the entity being handled, copied so that they may register and",
        "    // unregister listeners while they are called; kept to reuse its storage.",
        f"    std::vector<{listener.name}*> listenerBuffer_;",
        "};",
    ]
    incs = {"<vector>", quoted("platform/ecs/reactive_system.hpp"), quoted(paths(context, "entity")[0]),
            quoted(listener.header)}
    hpp = header_file(["class Contexts;", ""] + body, incs)

    group_event = "Removed" if system.removed else "Added"
    getter = lower_first(component.name)
    args = ["entity"]
    lines = [
        f"{system.name}::{system.name}(Contexts& contexts)",
        f"    : ecs::ReactiveSystem<{ent}>(std::make_unique<ecs::Collector<{ent}>>(",
        f"          contexts.{lower_first(context.name)}().GetGroup({context.matcher_class}::{component.name}()),",
        f"          ecs::GroupEvent::{group_event})) {{}}",
        "",
        f"bool {system.name}::Filter({ent}* entity) {{",
        f"    return {_filter(system)};",
        "}",
        "",
        f"void {system.name}::Execute(std::vector<{ent}*>& entities) {{",
        f"    for ({ent}* entity : entities) {{",
        "        // An earlier listener of this batch may have changed or destroyed the entity.",
        "        if (!Filter(entity)) {",
        "            continue;",
        "        }",
    ]
    if listener.passed_fields:
        lines.append(f"        const {component.cpp_name}* component = entity->{getter}();")
        args += [f"component->{f.name}" for f in listener.passed_fields]
    lines += [
        f"        const auto& listeners = entity->{lower_first(system.listener_component)}()->value;",
        "        listenerBuffer_.assign(listeners.begin(), listeners.end());",
        f"        for ({listener.name}* listener : listenerBuffer_) {{",
        f"            listener->{listener.method}({', '.join(args)});",
        "        }",
        "    }",
        "}",
    ]
    return hpp, lines + [""]


# ----------------------------------------------------------------------------------------------
# The group of a context, and the umbrella of every group


def group(model: Model, context: ContextModel) -> dict[str, str]:
    systems = event_systems(context)
    if not systems:
        return {}
    hpp, cpp = group_paths(context)
    base_header, base = group_base(model)
    name = group_name(context)
    body = [
        "class Contexts;",
        "",
        f"// The event systems of the {context.name} context, run in a fixed order: by component name,",
        "// the added event before the removed one.",
        f"class {name} : public {base} {{",
        "public:",
        f"    explicit {name}(Contexts& contexts);",
        "};",
    ]
    header = header_file(body, {quoted(base_header)})
    out = {hpp: header}
    # One source for the whole group: each system is small, and every one of them needs the
    # context's entity class, which is what costs compile time.
    src: list[str] = []
    for system in systems:
        system_header, definitions = event_system(context, system)
        out[system.header] = system_header
        src += definitions
    src += [f"{name}::{name}(Contexts& contexts) {{"]
    src += [f"    Add(std::make_shared<{s.name}>(contexts));" for s in systems]
    src.append("}")
    src_incs = {"<memory>", quoted(ROOT[0]), quoted(paths(context, "context")[0]),
                quoted(paths(context, "matcher")[0]), quoted("platform/ecs/collector.hpp")}
    src_incs |= {quoted(s.header) for s in systems}
    out[cpp] = source_file(hpp, src, src_incs)
    return out


def umbrella(model: Model) -> dict[str, str]:
    contexts = [c for c in model.contexts if c.listeners]
    if not contexts:
        return {}
    body = ["// The event-system groups of every context that has events."]
    return {UMBRELLA: header_file(body, {quoted(group_paths(c)[0]) for c in contexts})}
