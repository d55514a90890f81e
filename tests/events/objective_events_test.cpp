// Every Objective event: its listener interface and method, its registration accessors and its
// place in ObjectiveEventSystems.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "every_event.hpp"
#include "gen/contexts.hpp"
#include "gen/objective.hpp"
#include "gen/objective/objective_event_systems.hpp"

namespace {

using Core::Types::CurrencyNumber;

// Each override names its interface: the names are checked by the compiler (override, and the
// typed registration accessors), the order by the group's run.
class ObjectiveRecorder : public IBuildPlacementTaskListener,
                          public ICollectCountListener,
                          public ICollectCurrencyListener,
                          public ICollectTakeLootListener,
                          public ICompleteListener,
                          public ICurrencyRewardListener,
                          public IFuseItemsListener,
                          public IPlacementRankTaskListener,
                          public IPlayerRankTaskListener,
                          public IProgressListener,
                          public IRewardListener,
                          public IServeGuestsListener,
                          public IVisitZoneListener {
public:
    // Binds the recorder to the caller's log, which must stay alive as long as the recorder does.
    // Being explicit, the constructor can't turn a log into a recorder by silent conversion.
    explicit ObjectiveRecorder(CallLog& log) : log_(log) {}

    void OnBuildPlacementTask(ObjectiveEntity*, const PlacementPoint*) override {
        log_.Hit("IBuildPlacementTaskListener.OnBuildPlacementTask");
    }
    // Both numbers have the same type, so the compiler could not notice them being swapped. This
    // recorder does not look at them; it checks the call alone.
    void OnCollectCount(ObjectiveEntity*, int32_t, int32_t) override {
        log_.Hit("ICollectCountListener.OnCollectCount");
    }
    void OnCollectCurrency(ObjectiveEntity*, const CurrencyNumber&, const CurrencyNumber&,
                           const InventoryScriptableEntity*) override {
        log_.Hit("ICollectCurrencyListener.OnCollectCurrency");
    }
    // The loot list comes through a shared pointer, unlike the plain vector references of other
    // events. A listener that keeps a copy of the pointer keeps the list alive, and the pointer
    // itself can be empty, which is not the same as an empty list.
    void OnCollectTakeLoot(ObjectiveEntity*,
                           const std::shared_ptr<const std::vector<const LootItem*>>&) override {
        log_.Hit("ICollectTakeLootListener.OnCollectTakeLoot");
    }
    void OnComplete(ObjectiveEntity*) override { log_.Hit("ICompleteListener.OnComplete"); }
    // The currency comes before the amount here, while OnCollectCurrency takes its amounts first
    // and the currency last. The types differ, so an override with the two swapped would not
    // compile.
    void OnCurrencyReward(ObjectiveEntity*, const InventoryScriptableEntity*,
                          const CurrencyNumber&) override {
        log_.Hit("ICurrencyRewardListener.OnCurrencyReward");
    }
    void OnFuseItems(ObjectiveEntity*) override { log_.Hit("IFuseItemsListener.OnFuseItems"); }
    void OnPlacementRankTask(ObjectiveEntity*, const PlacementPoint*, int32_t, int32_t) override {
        log_.Hit("IPlacementRankTaskListener.OnPlacementRankTask");
    }
    void OnPlayerRankTask(ObjectiveEntity*, int32_t, int32_t) override {
        log_.Hit("IPlayerRankTaskListener.OnPlayerRankTask");
    }
    void OnProgress(ObjectiveEntity*, float) override { log_.Hit("IProgressListener.OnProgress"); }
    void OnReward(ObjectiveEntity*, const InventoryScriptableEntity*, int32_t) override {
        log_.Hit("IRewardListener.OnReward");
    }
    void OnServeGuests(ObjectiveEntity*) override {
        log_.Hit("IServeGuestsListener.OnServeGuests");
    }
    void OnVisitZone(ObjectiveEntity*) override { log_.Hit("IVisitZoneListener.OnVisitZone"); }

private:
    CallLog& log_;
};

// The same recorder goes in under all thirteen interfaces. Since it implements each of them, the
// compiler would accept a line that was repeated by mistake in place of another; the missing name
// in the log is what would give it away.
void RegisterAll(ObjectiveEntity* e, ObjectiveRecorder* r) {
    e->AddBuildPlacementTaskListener(r);
    e->AddCollectCountListener(r);
    e->AddCollectCurrencyListener(r);
    e->AddCollectTakeLootListener(r);
    e->AddCompleteListener(r);
    e->AddCurrencyRewardListener(r);
    e->AddFuseItemsListener(r);
    e->AddPlacementRankTaskListener(r);
    e->AddPlayerRankTaskListener(r);
    e->AddProgressListener(r);
    e->AddRewardListener(r);
    e->AddServeGuestsListener(r);
    e->AddVisitZoneListener(r);
}

// The order runs from VisitZone back to BuildPlacementTask, the reverse of the expected list, so
// calls made in the order of the changes would not match it.
void AddAll(ObjectiveEntity* e) {
    e->isVisitZone(true);
    e->isServeGuests(true);
    // Null pointers, zeros and empty braces are enough, because the recorder never reads what it
    // is given. A zero value is still an added component and still has to be reported.
    e->AddReward(nullptr, 0);
    e->AddProgress(0);
    e->AddPlayerRankTask(0, 0);
    e->AddPlacementRankTask(nullptr, 0, 0);
    e->isFuseItems(true);
    e->AddCurrencyReward(nullptr, {});
    e->isComplete(true);
    e->AddCollectTakeLoot({});
    e->AddCollectCurrency({}, {}, nullptr);
    e->AddCollectCount(0, 0);
    e->AddBuildPlacementTask(nullptr);
}

// No component here has a removed event: taking them all off calls nobody.
void RemoveAll(ObjectiveEntity* e) {
    // All thirteen components of AddAll come off, in the same order as they went on. The expected
    // list has thirteen names, one for each add, and so leaves no room for a call caused by a
    // removal.
    e->isVisitZone(false);
    e->isServeGuests(false);
    e->RemoveReward();
    e->RemoveProgress();
    e->RemovePlayerRankTask();
    e->RemovePlacementRankTask();
    e->isFuseItems(false);
    e->RemoveCurrencyReward();
    e->isComplete(false);
    e->RemoveCollectTakeLoot();
    e->RemoveCollectCurrency();
    e->RemoveCollectCount();
    e->RemoveBuildPlacementTask();
}

TEST(ObjectiveEventsTest, EveryEventReachesItsListenerInTheGroupsOrder) {
    // The pointer to the Contexts accessor tells the shared helper which context to work in, and
    // the three functions supply the steps that are particular to Objective. The whole list is
    // compared, so a missing, extra or misplaced name fails the test.
    EXPECT_EQ((HearEveryEvent<ObjectiveEventSystems, ObjectiveRecorder>(
                  &Contexts::objective, RegisterAll, AddAll, RemoveAll)),
              (std::vector<std::string>{
                  "IBuildPlacementTaskListener.OnBuildPlacementTask",
                  "ICollectCountListener.OnCollectCount",
                  "ICollectCurrencyListener.OnCollectCurrency",
                  "ICollectTakeLootListener.OnCollectTakeLoot",
                  "ICompleteListener.OnComplete",
                  "ICurrencyRewardListener.OnCurrencyReward",
                  "IFuseItemsListener.OnFuseItems",
                  "IPlacementRankTaskListener.OnPlacementRankTask",
                  "IPlayerRankTaskListener.OnPlayerRankTask",
                  "IProgressListener.OnProgress",
                  "IRewardListener.OnReward",
                  "IServeGuestsListener.OnServeGuests",
                  "IVisitZoneListener.OnVisitZone",
              }));
}

TEST(ObjectiveEventsTest, ProgressReplacedSeveralTimesIsToldOnceWithTheLastAmount) {
    // Amounts are appended, not overwritten, so the vector shows how often the listener was called
    // as well as with what.
    struct Listener : IProgressListener {
        void OnProgress(ObjectiveEntity*, float amount) override { amounts.push_back(amount); }
        std::vector<float> amounts;
    } listener;
    Contexts contexts;
    // The group is built before the objective exists, so what it reports are changes made after
    // its construction.
    ObjectiveEventSystems systems(contexts);
    ObjectiveEntity* objective = contexts.objective().CreateEntity();
    objective->AddProgressListener(&listener);
    // Three changes are made before one Execute: 0.25, then 0.5, then 0.75. All three fractions
    // are exact in binary, so the float comparison below needs no tolerance.
    objective->AddProgress(0.25f);
    objective->ReplaceProgress(0.5f);
    objective->ReplaceProgress(0.75f);
    // Nothing is expected from the changes themselves; the listener is told when the group runs,
    // and by then the component holds 0.75.
    systems.Execute();
    EXPECT_EQ(listener.amounts, (std::vector<float>{0.75f}));
}

}  // namespace
