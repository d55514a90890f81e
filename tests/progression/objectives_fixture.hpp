#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/base_feature.hpp"
#include "gen/event_systems.hpp"
#include "gen/objective.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "progression/objective_group.hpp"
#include "progression/objectives/generate_objectives_system.hpp"
#include "progression/objectives/init_complexity_system.hpp"
#include "progression/objectives/objectives_config.hpp"
#include "save/store_scriptable_data_manager.hpp"
#include "tests/tavern/systems/service_fixture.hpp"
#include "tests/tavern/systems/tavern_frame_fixture.hpp"

namespace tavern::testing {

// The objectives' systems in the frame loop over the small game of ServiceTest: the Objectives
// feature (with the generator and the complexity system copied from the test's assets), the
// destruct and command cleanup systems of the tavern, and the event-system groups the listener
// tasks rely on. Objective templates and groups are asset entries of the test.
class ObjectivesTest : public ServiceTest {
protected:
    ObjectivesTest();
    ~ObjectivesTest() override;

    // Loads the entries, then builds the loop over the config and the two systems (by id).
    void StartObjectives(const std::string& entries, std::string_view config = "config.objectives",
                         std::string_view generator = "system.generate",
                         std::string_view complexity = "system.complexity");

    const ObjectiveScriptableEntity& Template(std::string_view id) const {
        return Get<ObjectiveScriptableEntity>(id);
    }
    const ObjectiveGroup& Group(std::string_view id) const { return Get<ObjectiveGroup>(id); }

    // The live objectives in play, by Index.
    std::vector<ObjectiveEntity*> Objectives();
    // An objective of the template for the local player, set up from the next frame on.
    ObjectiveEntity& Add(std::string_view id);
    ObjectiveEntity* Find(std::string_view id);
    // The local player takes the objective's reward.
    void Take(ObjectiveEntity& objective);
    // Runs the frames; the first one starts the loop.
    void Frames(int count = 1) { HeadlessFixture::Frames(count); }

    // A gain of the currency for the owner, as every giver makes it.
    InventoryEntity& GiveGain(PlayerEntity& owner, std::string_view currency, double amount);

    // A Game entity for the building site, as its scene view makes it.
    GameEntity& Site(std::string_view pointId);

    // Runs its action in the Late layer, before the frame's cleanup.
    LateProbe lateProbe;

private:
    class Feature;
    std::unique_ptr<Feature> feature_;
    std::unique_ptr<GameEventSystems> gameEvents_;
    std::unique_ptr<PlacementEventSystems> placementEvents_;
    std::unique_ptr<PlayerEventSystems> playerEvents_;
    std::unique_ptr<ObjectiveEventSystems> objectiveEvents_;
};

}  // namespace tavern::testing
