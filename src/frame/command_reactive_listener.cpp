/*
 * Builds a command trigger out of component names. GetTrigger turns the two name lists into slot
 * indices, joins them into one matcher, stores it and makes the collector from it. Filter tests
 * against that stored matcher, so GetTrigger has to run before Filter can give a meaningful
 * answer.
 */
#include "frame/command_reactive_listener.hpp"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "gen/contexts.hpp"
#include "platform/engine/field_visitor.hpp"

namespace Core {

namespace {

// A component's index is its position in the lookup's name list: with names {A, B, C}, an item
// named C gives 2. The match is exact, and the first unknown name throws, so a misspelt entry
// cannot silently widen or narrow the trigger.
std::vector<int> ToIndices(const std::vector<CommandReactiveListener::ComponentItem>& items) {
    const std::vector<std::string>& names = CommandComponentsLookup::componentNames();
    std::vector<int> indices;
    for (const auto& item : items) {
        auto found = std::find(names.begin(), names.end(), item.ComponentName);
        if (found == names.end()) {
            throw std::invalid_argument("\"" + item.ComponentName +
                                        "\" is not a component of the Command context");
        }
        indices.push_back(static_cast<int>(found - names.begin()));
    }
    return indices;
}

}  // namespace

void CommandReactiveListener::ComponentItem::Fields(engine::FieldVisitor& visit) {
    visit("ComponentName", ComponentName);
}

std::vector<std::string> CommandReactiveListener::ComponentItem::ComponentNames() {
    constexpr std::string_view suffix = "Listener";
    std::vector<std::string> names;
    for (const std::string& name : CommandComponentsLookup::componentNames()) {
        // The length test must come first, as the subtraction is unsigned and would wrap for a
        // name shorter than the suffix. "PlayZoneListener" has 16 characters, so its last 8 are
        // compared from position 8 and the name is left out.
        const bool listener = name.size() >= suffix.size() &&
                              name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
        if (!listener) {
            names.push_back(name);
        }
    }
    return names;
}

void CommandReactiveListener::Construct(Contexts& contexts) {
    InitContext(contexts.command());
}

void CommandReactiveListener::Fields(engine::FieldVisitor& visit) {
    visit("_allOfComponents", _allOfComponents);
    visit("_noneOfComponents", _noneOfComponents);
}

std::unique_ptr<ecs::ICollector> CommandReactiveListener::GetTrigger(
    ecs::Context<CommandEntity>& context) {
    const std::vector<int> allOf = ToIndices(_allOfComponents);
    const std::vector<int> noneOf = ToIndices(_noneOfComponents);
    ecs::Matcher matcher = CommandMatcher::AllOf(std::span<const int>(allOf));
    if (!noneOf.empty()) {
        matcher = matcher.NoneOf(std::span<const int>(noneOf));
    }
    _matcher = matcher;
    // Collects a command when it comes to match, not when it stops matching.
    return context.CreateCollector(_matcher, ecs::GroupEvent::Added);
}

bool CommandReactiveListener::Filter(CommandEntity* entity) {
    // A command can gain or lose components between being collected and being handled, so the full
    // condition is tested again here.
    return _matcher.Matches(*entity);
}

}  // namespace Core
