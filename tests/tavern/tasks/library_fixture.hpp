#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "tavern/providers/assortment_provider.hpp"
#include "tavern/tasks/base/base_tasks.hpp"
#include "tavern/tasks/guest/guest_tasks.hpp"
#include "tavern/tasks/movement/movement_tasks.hpp"
#include "tavern/tasks/worker/worker_tasks.hpp"
#include "tests/tavern/units/units_fixture.hpp"

namespace tavern::testing {

// The unit world with the whole task library registered, the scene's exit and default worker
// points bound, and helpers that set a task up on a unit's scene object and drive it.
class LibraryFixture : public UnitsFixture {
protected:
    LibraryFixture() {
        Core::Tasks::RegisterBaseTasks(registry);
        Core::Tasks::RegisterGuestTasks(registry);
        Core::Tasks::RegisterWorkerTasks(registry);
        Core::Tasks::RegisterMovementTasks(registry);
        outPoint.transform().SetPosition({0.0F, 0.0F, -10.0F});
        workerPoint.transform().SetPosition({5.0F, 0.0F, 0.0F});
        project.Bind<engine::Transform>().WithId("OutPoint").FromInstance(outPoint.transform());
        project.Bind<engine::Transform>()
            .WithId("WorkerPoint")
            .FromInstance(workerPoint.transform());
        assortment.Construct(contexts, *engine);
        project.Bind<Core::Services::IAssortmentProvider>().FromInstance(assortment);
    }

    // A unit with a linked scene object (at the origin) that runs graphs.
    UnitEntity* NewUnit() {
        UnitEntity* unit = contexts.unit().CreateEntity();
        UnitObject(*unit);
        return unit;
    }

    // The task, set up on the unit's object; fails the test on a set-up error.
    template <class T>
    T& Task(UnitEntity* unit) {
        auto task = std::make_unique<T>();
        T& result = *task;
        EXPECT_EQ(Initialise(result, unit), std::nullopt);
        tasks_.push_back(std::move(task));
        return result;
    }

    std::optional<std::string> Initialise(graph::Task& task, UnitEntity* unit) {
        auto& owner = *unit->gameObject()->Target->GetComponent<graph::FSMOwner>();
        task.Attach(owner, owner.blackboard());
        return task.Initialise(registry.InjectorFor(project));
    }

    // Starts the action and gives it one update.
    static void Run(graph::ActionTask& action) {
        action.Start();
        if (action.isRunning()) {
            action.Update(1.0F / 60.0F);
        }
    }

    Core::Scriptables::AssortmentProvider assortment;
    engine::GameObject& outPoint = scene().CreateGameObject("OutPoint");
    engine::GameObject& workerPoint = scene().CreateGameObject("WorkerPoint");

private:
    std::vector<std::unique_ptr<graph::Task>> tasks_;
};

}  // namespace tavern::testing
