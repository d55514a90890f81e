/*
 * Chooses, for each step of storing a component, between a custom handler and the generated record
 * form. Pack writes the stored form and Read parses it, Unpack turns it into a component, and Put
 * places that on an entity. OnInit completes an entry's protected set from its context's component
 * names.
 */
#include "save/entity_serialize_config.hpp"

#include <string_view>

#include "platform/ecs/context_base.hpp"
#include "platform/ecs/entity.hpp"

namespace Storage {

Json ComponentSerializeConfig::Pack(ecs::Entity& entity, const ecs::IComponent& component,
                                    PackContext& context) const {
    if (PackHandler) {
        return PackHandler(entity, component, context);
    }
    return Form->write(component, context.Settings);
}

std::any ComponentSerializeConfig::Read(const Json& json, const JsonSettings& settings) const {
    if (ReadStoreModel) {
        return ReadStoreModel(json, settings);
    }
    return Form->read(json, settings);
}

std::shared_ptr<ecs::IComponent> ComponentSerializeConfig::Unpack(UnpackContext& context,
                                                                  std::any& stored) const {
    if (UnpackHandler) {
        return UnpackHandler(context, stored);
    }
    // Without a handler the stored value must already be a shared pointer to the component;
    // any_cast throws std::bad_any_cast for another type.
    return std::any_cast<std::shared_ptr<ecs::IComponent>>(stored);
}

void ComponentSerializeConfig::Put(ecs::Entity& entity, ecs::IComponent& component) const {
    (PutHandler != nullptr ? PutHandler : Form->put)(entity, ComponentIndex, component);
    if (ReplaceHandler) {
        ReplaceHandler(entity, *entity.GetComponent(ComponentIndex));
    }
}

void EntitySerializeConfig::OnInit() {
    if (!ProtectListeners) {
        return;
    }
    constexpr std::string_view suffix = "Listener";
    const std::vector<std::string>& names = Context->contextInfo().componentNames;
    for (int index = 0; index < static_cast<int>(names.size()); ++index) {
        const std::string& name = names[index];
        // The size test comes first because the unsigned subtraction would wrap for a shorter
        // name. "RankListener" has 12 characters, so its last 8 start at 4 and match.
        if (name.size() >= suffix.size() &&
            std::string_view(name).substr(name.size() - suffix.size()) == suffix) {
            ProtectedComponents.insert(index);
        }
    }
}

}  // namespace Storage
