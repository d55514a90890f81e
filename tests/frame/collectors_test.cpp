/*
 * Tests two kinds of collector against real contexts: one gathers an effect if the unit it links
 * to is in a sub-group at the moment of the event, the other holds a link while both of its ends
 * are in their groups. The fixture owns the contexts and its helpers fill them, so each test
 * builds its collector before it makes the entities whose events should be heard. Retain counts
 * are checked beside the collected lists, because a collected entity is held by one retain until
 * it is dropped or cleared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "frame/many_to_many_collector_extensions.hpp"
#include "frame/sub_collector_context_extension.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"
#include "gen/unit_effect.hpp"
#include "platform/ecs/errors.hpp"

namespace {

using Core::ManyToManyCollectorExtensions;
using Core::SubCollectorContextExtension;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CollectorsTest : public ::testing::Test {
protected:
    UnitEntity* Unit(bool resistant) {
        UnitEntity* unit = contexts.unit().CreateEntity();
        if (resistant) {
            unit->AddResistance(0.5f);
        }
        return unit;
    }

    // A damage effect on `target`, optionally caused by `causer`.
    UnitEffectEntity* Effect(UnitEntity* target, UnitEntity* causer = nullptr) {
        // Target and causer go on before TakeDamage. The damage trigger fires when the last
        // component it needs arrives, so both ends must already be readable then; a causer added
        // later would be missed by the end B lookup.
        UnitEffectEntity* effect = contexts.unitEffect().CreateEntity();
        effect->AddTarget(target);
        if (causer != nullptr) {
            effect->AddCauser(causer);
        }
        effect->AddTakeDamage(1);
        return effect;
    }

    // Repeated calls must give the same group: a test below counts handlers on the group this
    // returns, after a collector subscribed through an earlier call.
    ecs::Group<UnitEntity>& resistant() {
        return contexts.unit().GetGroup(UnitMatcher::Resistance());
    }
    ecs::Group<UnitEntity>& healthy() { return contexts.unit().GetGroup(UnitMatcher::Health()); }

    // Needs both components, so adding Target alone does not fire it. In Effect() the event comes
    // with AddTakeDamage.
    ecs::TriggerOnEvent damage() {
        return ecs::Added(UnitEffectMatcher::AllOf(
            {UnitEffectComponentsLookup::Target, UnitEffectComponentsLookup::TakeDamage}));
    }

    // A fixture member, so the groups and entities outlive the collectors that the tests hold as
    // locals.
    Contexts contexts;
};

TEST_F(CollectorsTest, ManyToOneCollectsOnlyWhenTheLinkIsInTheSubGroupAtTheEvent) {
    auto collector = SubCollectorContextExtension::ManyToOne(
        contexts.unitEffect(), UnitEffectComponentsLookup::Target, resistant(), damage());
    UnitEntity* tough = Unit(true);
    UnitEntity* soft = Unit(false);
    UnitEffectEntity* hit = Effect(tough);
    UnitEffectEntity* miss = Effect(soft);
    // The link is tested when the effect enters the trigger group and is not tested again when the
    // unit joins the sub-group, so `miss` stays out.
    soft->AddResistance(1);     // too late for the event
    hit->ReplaceTakeDamage(2);  // a second trigger: still one entry, one retain

    EXPECT_THAT(collector->GetCollectedEntities<UnitEffectEntity>(), ElementsAre(hit));
    EXPECT_EQ(hit->retainCount(), 1);
    EXPECT_EQ(miss->retainCount(), 0);

    // Clearing must also give back the retain, otherwise the effect would stay held with nothing
    // left to release it.
    collector->ClearCollectedEntities();
    EXPECT_EQ(collector->count(), 0);
    EXPECT_EQ(hit->retainCount(), 0);
}

TEST_F(CollectorsTest, SubGroupCollectorChecksItsListsAndPrintsItsGroups) {
    auto& effects = contexts.unitEffect();
    std::vector<ecs::Group<UnitEffectEntity>*> groups = {
        &effects.GetGroup(UnitEffectMatcher::Target()),
        &effects.GetGroup(UnitEffectMatcher::TakeDamage())};
    auto link = [](UnitEffectEntity* effect) { return effect->target()->Value; };
    try {
        // Two groups with one event cannot be paired up, so the constructor itself throws; no
        // Activate call is needed to see the error.
        Core::SubGroupCollector<UnitEffectEntity, UnitEntity>(groups, resistant(),
                                                              {ecs::GroupEvent::Added}, link);
        FAIL() << "unbalanced lists were accepted";
    } catch (const ecs::CollectorException& error) {
        EXPECT_STREQ(error.what(),
                     "Unbalanced count with groups (2) and group events (1).\n"
                     "Group and group events count must be equal.");
    }

    // One event per group passes the check. The printed text lists the trigger groups and leaves
    // out the Resistance sub-group.
    Core::SubGroupCollector<UnitEffectEntity, UnitEntity> collector(
        groups, resistant(), {ecs::GroupEvent::Added, ecs::GroupEvent::Added}, link);
    EXPECT_EQ(collector.ToString(), "Collector(Group(AllOf(Target)), Group(AllOf(TakeDamage)))");
}

TEST_F(CollectorsTest, ActivatingTwiceNeverCollectsTwice) {
    auto collector = SubCollectorContextExtension::ManyToOne(
        contexts.unitEffect(), UnitEffectComponentsLookup::Target, resistant(), damage());
    // The factory hands back a collector that is already active, so this is the second activation.
    collector->Activate();
    UnitEffectEntity* hit = Effect(Unit(true));
    EXPECT_EQ(hit->retainCount(), 1);
    // Deactivating also clears: the retain taken above is released here without a call to
    // ClearCollectedEntities.
    collector->Deactivate();
    EXPECT_EQ(hit->retainCount(), 0);
    Effect(Unit(true));
    EXPECT_EQ(collector->count(), 0);
}

class ManyToManyTest : public CollectorsTest {
protected:
    // Links are damage effects; end A is the target (must resist), end B the causer (must
    // have health).
    std::unique_ptr<ecs::ICollector> Create() {
        return ManyToManyCollectorExtensions::CreateManyToManyCollector<UnitEffectEntity,
                                                                        UnitEntity, UnitEntity>(
            contexts.unitEffect(), damage(), resistant(), healthy(),
            [](UnitEffectEntity* link) {
                return SubCollectorContextExtension::LinkedEntity<UnitEntity>(
                    *link, UnitEffectComponentsLookup::Target);
            },
            [](UnitEffectEntity* link) {
                // An effect may have no causer, so the component is tested before it is read, and
                // null stands for a missing end.
                return link->hasCauser() ? link->causer()->Value : nullptr;
            });
    }
};

TEST_F(ManyToManyTest, ALinkIsCollectedWhileBothEndsAreInTheirGroups) {
    auto collector = Create();
    UnitEntity* target = Unit(true);
    UnitEntity* causer = Unit(false);
    causer->AddHealth(10, 10);
    UnitEffectEntity* link = Effect(target, causer);
    EXPECT_THAT(collector->GetCollectedEntities<UnitEffectEntity>(), ElementsAre(link));
    EXPECT_EQ(link->retainCount(), 1);

    target->RemoveResistance();  // end A leaves: dropped and released
    EXPECT_EQ(collector->count(), 0);
    EXPECT_EQ(link->retainCount(), 0);
    target->AddResistance(1);  // comes back: collected again
    EXPECT_THAT(collector->GetCollectedEntities<UnitEffectEntity>(), ElementsAre(link));
    causer->RemoveHealth();  // end B leaves
    EXPECT_EQ(collector->count(), 0);
    causer->AddHealth(5, 10);
    EXPECT_EQ(collector->count(), 1);

    // Clearing empties the memory of each end as well as the collected set. When the target
    // resists again below, there is no remembered link to bring back.
    collector->ClearCollectedEntities();  // forgets the links seen
    EXPECT_EQ(link->retainCount(), 0);
    target->RemoveResistance();
    target->AddResistance(1);
    EXPECT_EQ(collector->count(), 0);
}

TEST_F(ManyToManyTest, AnEndRemembersOnlyTheFirstLinkSeen) {
    auto collector = Create();
    UnitEntity* target = Unit(false);
    UnitEntity* causer = Unit(false);
    causer->AddHealth(10, 10);
    UnitEffectEntity* first = Effect(target, causer);
    // Has the same two ends as `first`. Neither unit remembers this second link, so it is not
    // collected when the target starts to resist.
    Effect(target, causer);
    EXPECT_EQ(collector->count(), 0) << "the target does not resist yet";
    target->AddResistance(1);
    EXPECT_THAT(collector->GetCollectedEntities<UnitEffectEntity>(), ElementsAre(first));
}

TEST_F(ManyToManyTest, UnbalancedListsAndRepeatedActivation) {
    auto& effects = contexts.unitEffect();
    // Gives null for either end, which is enough here: the constructor rejects one group with zero
    // events before any link matters.
    auto none = [](UnitEffectEntity*) -> UnitEntity* { return nullptr; };
    using Collector = Core::ManyToManyCollector<UnitEffectEntity, UnitEntity, UnitEntity>;
    EXPECT_THROW(Collector({&effects.GetGroup(UnitEffectMatcher::Target())}, resistant(), healthy(),
                           {}, none, none),
                 ecs::CollectorException);

    auto collector = Create();
    collector->Activate();
    collector->Activate();
    UnitEntity* target = Unit(false);
    // The causer resists and the target does not. Resistance on the wrong end must not count, so
    // the link waits for line of events below to bring end A in.
    UnitEntity* causer = Unit(true);
    causer->AddHealth(1, 1);
    UnitEffectEntity* link = Effect(target, causer);
    target->AddResistance(1);  // end A enters once, heard once
    EXPECT_EQ(link->retainCount(), 1);
    // Create() activates once and the test twice more, yet one handler is subscribed to the group.
    EXPECT_EQ(resistant().OnEntityAdded.handlerCount(), 1u);
}

TEST_F(CollectorsTest, ManyToManyFactoryReadsBothEndsFromTheLinksComponents) {
    // Both ends read from Target: the effect counts once its unit resists and has health.
    auto collector =
        ManyToManyCollectorExtensions::ManyToMany<UnitEffectEntity, UnitEntity, UnitEntity>(
            contexts.unitEffect(), UnitEffectComponentsLookup::Target,
            UnitEffectComponentsLookup::Target, resistant(), healthy());
    UnitEntity* unit = Unit(true);
    // Built by hand without TakeDamage, because this factory is triggered by the link component
    // alone.
    UnitEffectEntity* effect = contexts.unitEffect().CreateEntity();
    effect->AddTarget(unit);
    EXPECT_EQ(collector->count(), 0);
    // Health was the missing half: the unit enters the second group, and the link remembered for
    // it is collected at that point.
    unit->AddHealth(3, 3);
    EXPECT_THAT(collector->GetCollectedEntities<UnitEffectEntity>(), ElementsAre(effect));
    EXPECT_EQ(collector->ToString(), "Collector(Group(AllOf(Target)))");
}

}  // namespace
