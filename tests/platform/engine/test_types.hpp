#pragma once

#include <string>
#include <vector>

#include "engine_fixture.hpp"
#include "platform/engine/field_visitor.hpp"

namespace engine::testing {

/// A configuration asset with plain fields and a reference to another of its kind.
class Item : public Asset {
public:
    std::string Title;
    int Rarity = 0;
    Item* Upgrade = nullptr;

    void Fields(FieldVisitor& visit) override {
        visit("Title", Title);
        visit("Rarity", Rarity);
        visit("Upgrade", Upgrade);
    }
};

/// A nested record holding a reference.
struct Price {
    float Amount = 0;
    const Item* Currency = nullptr;

    void Fields(FieldVisitor& visit) {
        visit("Amount", Amount);
        visit("Currency", Currency);
    }
};

/// An asset with lists, records and a reference to an object template.
class Shop : public Asset {
public:
    std::vector<Item*> Items;
    std::vector<Price> Prices;
    GameObject* Model = nullptr;

    void Fields(FieldVisitor& visit) override {
        visit("Items", Items);
        visit("Prices", Prices);
        visit("Model", Model);
    }
};

/// A component with a value, references inside its hierarchy, to an asset and to a template.
class Holder : public Component {
public:
    int Speed = 0;
    glm::vec3 Offset{0, 0, 0};
    Transform* Target = nullptr;
    Holder* Partner = nullptr;
    Item* Loot = nullptr;
    GameObject* Spawn = nullptr;

    void Fields(FieldVisitor& visit) override {
        visit("Speed", Speed);
        visit("Offset", Offset);
        visit("Target", Target);
        visit("Partner", Partner);
        visit("Loot", Loot);
        visit("Spawn", Spawn);
    }
};

/// Registers the test types with an engine.
inline void RegisterTestTypes(Engine& engine) {
    engine.assetTypes().Register<Item>("Item");
    engine.assetTypes().Register<Shop>("Shop");
    engine.componentTypes().Register<Holder>("Holder");
    engine.componentTypes().Register<Probe>("Probe");
}

}  // namespace engine::testing
