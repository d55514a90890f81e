/*
 * Gives tests a small entity type and a context to create it from. Adding or replacing data fills
 * a record obtained for a slot and hands it to the base entity under that slot number; the getters
 * read the same slot back and cast it. The slot enum, the two lists in TestInfo and the count
 * passed to the context must therefore agree in order and length.
 */
#pragma once

#include <string>
#include <typeindex>

#include "platform/ecs/ecs.hpp"

// A tiny hand-written context: slot 0 is a flag, then three data records.
namespace ecs_test {

struct DestroyedComponent : ecs::IComponent {};
struct NameComponent : ecs::IComponent {
    std::string value;
};
struct PositionComponent : ecs::IComponent {
    int x = 0;
    int y = 0;
};
struct ScoreComponent : ecs::IComponent {
    int value = 0;
};

// TotalComponents stays last so that it equals the number of slots. A new slot goes before it and
// needs an entry in both TestInfo lists.
enum Slot : int { Destroyed = 0, Name = 1, Position = 2, Score = 3, TotalComponents = 4 };

class TestEntity : public ecs::Entity {
public:
    // One record can stand for the flag on many entities, since it has no data of its own.
    static inline DestroyedComponent destroyedComponent;

    // Call this while the entity has the component: the result is dereferenced unchecked, and the
    // cast relies on the slot number alone for the type.
    NameComponent& name() const { return *static_cast<NameComponent*>(GetComponent(Name)); }
    PositionComponent& position() const {
        return *static_cast<PositionComponent*>(GetComponent(Position));
    }
    ScoreComponent& score() const { return *static_cast<ScoreComponent*>(GetComponent(Score)); }

    void AddName(std::string value) { AddComponent(Name, MakeName(std::move(value))); }
    void ReplaceName(std::string value) { ReplaceComponent(Name, MakeName(std::move(value))); }
    void AddPosition(int x, int y) { AddComponent(Position, MakePosition(x, y)); }
    void ReplacePosition(int x, int y) { ReplaceComponent(Position, MakePosition(x, y)); }
    void AddScore(int value) { AddComponent(Score, MakeScore(value)); }
    void ReplaceScore(int value) { ReplaceComponent(Score, MakeScore(value)); }

    bool isDestroyed() const { return HasComponent(Destroyed); }
    // Setting the value it already has returns early, so the flag is neither added nor removed
    // twice.
    void isDestroyed(bool value) {
        if (value == isDestroyed()) {
            return;
        }
        if (!value) {
            RemoveComponent(Destroyed);
            return;
        }
        auto& pool = GetComponentPool(Destroyed);
        ecs::IComponent* record = &destroyedComponent;
        // Prefers a record waiting in the slot's pool and takes it out; with an empty pool the
        // shared record serves.
        if (!pool.empty()) {
            record = pool.back();
            pool.pop_back();
        }
        AddComponent(Destroyed, record);
    }

private:
    NameComponent* MakeName(std::string value) {
        auto* record = CreateComponent<NameComponent>(Name);
        record->value = std::move(value);
        return record;
    }
    PositionComponent* MakePosition(int x, int y) {
        auto* record = CreateComponent<PositionComponent>(Position);
        record->x = x;
        record->y = y;
        return record;
    }
    ScoreComponent* MakeScore(int value) {
        auto* record = CreateComponent<ScoreComponent>(Score);
        record->value = value;
        return record;
    }
};

inline ecs::ContextInfo TestInfo() {
    return ecs::ContextInfo{"Test",
                            {"Destroyed", "Name", "Position", "Score"},
                            {typeid(DestroyedComponent), typeid(NameComponent),
                             typeid(PositionComponent), typeid(ScoreComponent)}};
}

class TestContext : public ecs::Context<TestEntity> {
public:
    TestContext() : ecs::Context<TestEntity>(TotalComponents, 0, TestInfo()) {}
};

}  // namespace ecs_test
