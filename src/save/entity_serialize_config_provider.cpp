/*
 * Builds the save table: which entities are stored or only cleared, how their components are
 * written and read, and which values are checked before a load changes anything. The helpers give
 * a component its generated form or replace parts of it with handlers, and the entry methods
 * combine them. Entry order is the order of packing, clearing and rebuilding; component order
 * within an entry is the order of unpacking and putting, and several handlers depend on both. A
 * handler drops a record by marking it dirty or by returning no entity.
 */
#include "save/entity_serialize_config_provider.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "combat/battle/battle_teardown.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/json/game_components_json.hpp"
#include "gen/json/inventory_components_json.hpp"
#include "gen/json/objective_components_json.hpp"
#include "gen/json/placement_components_json.hpp"
#include "gen/json/player_components_json.hpp"
#include "gen/objective.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/i_asset_component.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "model/core_entity_indices.hpp"
#include "platform/engine/asset.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/transform.hpp"
#include "save/load_report.hpp"
#include "save/record_values.hpp"
#include "save/save_models.hpp"
#include "save/store_scriptable_data_manager.hpp"
#include "tavern/formulas/inventory_entity_members.hpp"
#include "tavern/formulas/level_rules.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/rarity_type.hpp"

namespace Storage {
namespace {

// The function keeps a reference to the group and copies its members at each call. The group must
// outlive the table, while callers are free to destroy entities as they walk the result.
template <class TEntity>
std::function<std::vector<ecs::Entity*>()> GroupEntities(ecs::Group<TEntity>& group) {
    return [&group] {
        std::vector<ecs::Entity*> entities;
        entities.reserve(group.count());
        for (TEntity* entity : group) {
            entities.push_back(entity);
        }
        return entities;
    };
}

// Applies no matcher, so it covers the context's entities whatever components they carry. The
// context is held by reference and must outlive the returned function.
template <class TContext>
std::function<std::vector<ecs::Entity*>()> ContextEntities(TContext& context) {
    return [&context] {
        const auto& live = context.GetEntities();
        return std::vector<ecs::Entity*>(live.begin(), live.end());
    };
}

// A stored component with the generated record form of its class.
template <class TForms>
ComponentSerializeConfig Stored(const ecs::ContextBase& context, int index) {
    ComponentSerializeConfig config;
    config.ComponentIndex = index;
    // A slot outside the names table makes at() throw std::out_of_range, so a wrong index shows up
    // while the table is built and not during a save.
    config.Name = context.contextInfo().componentNames.at(index);
    config.Form = TForms::Form(index);
    return config;
}

// Keeps the order of `indices`, which becomes the order of unpacking and putting. A component that
// others depend on has to be listed before them.
template <class TForms>
std::vector<ComponentSerializeConfig> StoredList(const ecs::ContextBase& context,
                                                 std::initializer_list<int> indices) {
    std::vector<ComponentSerializeConfig> list;
    for (int index : indices) {
        list.push_back(Stored<TForms>(context, index));
    }
    return list;
}

// The reference points into the vector, so it holds only until the list grows or is reassigned. A
// slot that is not in the list is a mistake in the table itself, hence the logic_error.
ComponentSerializeConfig& Find(std::vector<ComponentSerializeConfig>& list, int index) {
    for (ComponentSerializeConfig& config : list) {
        if (config.ComponentIndex == index) {
            return config;
        }
    }
    throw std::logic_error("no stored component with slot " + std::to_string(index));
}

// The cast is unchecked: the caller must know the record class of the slot and have ruled out a
// null component.
template <class TRecord>
TRecord& As(const std::shared_ptr<ecs::IComponent>& component) {
    return static_cast<TRecord&>(*component);
}

// Marking the record does not stop the handler that calls this. The loader looks at the flag once
// the record's components are unpacked, or once a simple model's handler has returned, so callers
// still return a value.
void Skip(UnpackContext& context, const std::string& entry, const std::string& why) {
    context.PersistEntity.IsDirty = true;
    context.Log.Warning("Skipped a saved " + entry + " record: " + why);
}

// The identifier that the record's stored component holds in `field`, as the file has it.
std::string StoredIdentifier(const PersistEntityModel& record, std::string_view component,
                             const char* field) {
    // A reference that did not resolve is null and no longer tells its identifier, so the text for
    // the report comes from the record's raw JSON. An empty string is returned when nothing usable
    // is found.
    if (!record.ComponentsJson) {
        return {};
    }
    for (const auto& [name, text] : *record.ComponentsJson) {
        if (name != component) {
            continue;
        }
        // Parsing with exceptions off gives a discarded value for bad text. That is not an object,
        // so the loop goes on instead of throwing in the middle of a rebuild.
        const Json json = Json::parse(text, nullptr, false);
        if (json.is_object() && json.contains(field) && json[field].is_string()) {
            return json[field].get<std::string>();
        }
    }
    return {};
}

// Drops a record whose asset reference names nothing the content has.
void SkipUnknown(UnpackContext& context, const std::string& entry, const std::string& id) {
    // Skip marks and logs the record; the report entry is what makes the service keep a copy of
    // the loaded file before the next save.
    Skip(context, entry, "no asset \"" + id + "\"");
    context.Report.UnknownAsset(entry, id);
}

// Asset components are stored as the bare identifier of the entity's definition; putting one
// back stamps the definition's components first, which the stored ones then overwrite.
template <class TDefinition, class TRecord>
void StoreAsIdentifier(ComponentSerializeConfig& config, std::string entry) {
    // Writes a plain JSON string, not an object with a Value member, so it needs the matching
    // reader below.
    config.PackHandler = [](ecs::Entity&, const ecs::IComponent& component, PackContext& context) {
        return Json(
            context.Settings.registry.GetGuid(static_cast<const TRecord&>(component).Value));
    };
    config.ReadStoreModel = [](const Json& json, const JsonSettings&) -> std::any {
        // The type is tested while the file is read, at which point no entity has been cleared or
        // changed.
        if (!json.is_string()) {
            JsonForm::Unexpected(json, "a definition identifier");
        }
        return json.get<std::string>();
    };
    config.UnpackHandler = [entry = std::move(entry)](
                               UnpackContext& context,
                               std::any& stored) -> std::shared_ptr<ecs::IComponent> {
        const auto& id = std::any_cast<const std::string&>(stored);
        auto record = std::make_shared<TRecord>();
        record->Value = context.Settings.registry.GetObject<TDefinition>(id);
        // An entity without its definition has nothing to run on; the file keeps it until the
        // next save.
        if (record->Value == nullptr) {
            Skip(context, entry, "no definition \"" + id + "\"");
            context.Report.UnknownAsset(entry, id);
        }
        // Returned even when its Value is null. The loader drops the dirty record before putting
        // anything on, and handlers that run later for the same record test the Value themselves.
        return record;
    };
    config.ReplaceHandler = [](ecs::Entity& entity, ecs::IComponent& component) {
        // The reference form of dynamic_cast throws std::bad_cast when the record class does not
        // implement the asset interface.
        const auto& asset = dynamic_cast<const Common::Components::IAssetComponent&>(component);
        // Setup runs as soon as the asset is put on. In the entries that use this helper Asset is
        // the first component, so a saved level of 7 replaces the level the definition stamps;
        // with Asset listed later, the stamp would replace the 7.
        if (const Common::Interfaces::IScriptableEntity* definition = asset.AssetEntity()) {
            definition->Setup(entity);
        }
    };
}

// Workers and service workers are stored as their units' card definitions and the capacity.
template <class TRecord>
void StoreAsWorkersModel(ComponentSerializeConfig& config, SavedUnits& units) {
    // The handlers hold `units` by reference. It is the provider's own member, so they work only
    // while the provider exists.
    config.PackHandler = [&units](ecs::Entity&, const ecs::IComponent& component,
                                  PackContext& context) {
        const auto& record = static_cast<const TRecord&>(component);
        WorkersModel model;
        // The units' own state is not written here; card units have their records in the Workers
        // entry. This component keeps only which cards they belong to.
        model.UnitAssets =
            units.CardAssetsOf(std::vector<UnitEntity*>(record.Units.begin(), record.Units.end()));
        model.Capacity = record.Capacity;
        Json json;
        JsonForm::WriteValue(json, model, context.Settings);
        return json;
    };
    config.ReadStoreModel = [](const Json& json, const JsonSettings& settings) -> std::any {
        WorkersModel model;
        JsonForm::ReadValue(json, model, settings);
        return model;
    };
    config.UnpackHandler = [&units](UnpackContext&,
                                    std::any& stored) -> std::shared_ptr<ecs::IComponent> {
        const auto& model = std::any_cast<const WorkersModel&>(stored);
        auto record = std::make_shared<TRecord>();
        record->Capacity = model.Capacity;
        // The Workers entry stands before the Player and Placements entries that use this handler,
        // so its records have been rebuilt by the time units are looked up here.
        record->Units = units.LoadUnitsFromAssets(model.UnitAssets);
        return record;
    };
}

// A set of units written as references to entities: one empty object per unit, then the
// record's other fields. The units are never read back (a loaded placement starts with empty
// seats); a reader takes the other fields, and the older form without "Units" reads the same.
template <class TRecord>
void StoreUnitsAsReferences(ComponentSerializeConfig& config) {
    // Copied out so that the lambdas hold the form pointer itself. The config is moved along with
    // its entry after this call, and a captured reference to it would dangle.
    const ComponentJsonForm* form = config.Form;
    config.PackHandler = [form](ecs::Entity&, const ecs::IComponent& component,
                                PackContext& context) {
        Json json = Json::object();
        Json& units = json["Units"] = Json::array();
        // Only the number of units reaches the file: three units give three empty objects.
        for (std::size_t i = 0; i < static_cast<const TRecord&>(component).Units.size(); ++i) {
            units.push_back(Json::object());
        }
        const Json fields = form->write(component, context.Settings);
        for (const auto& [name, value] : fields.items()) {
            json[name] = value;
        }
        return json;
    };
    config.ReadStoreModel = [form](const Json& json, const JsonSettings& settings) -> std::any {
        JsonForm::RequireObject(json);
        const auto units = json.find("Units");
        // A missing, null or array "Units" is accepted; another kind, such as a number, rejects
        // the text although the units are never used.
        if (units != json.end() && !units->is_null() && !units->is_array()) {
            throw JsonFormError("Units: expected an array, got " + std::string(units->type_name()));
        }
        // The form already gives the component, so no UnpackHandler is set and the default cast in
        // Unpack takes this value as it is.
        return form->read(json, settings);
    };
}

// The name a placement point's Game entity carries as its Id.
template <class TPoint>
std::string PointName(const TPoint& point, const StoreScriptableDataManager& registry) {
    // Chosen at compile time, and the other branch is discarded for the given TPoint, so a point
    // class that is not an asset does not need a name().
    if constexpr (std::is_base_of_v<engine::Asset, TPoint>) {
        return point.name();
    } else {
        return registry.GetGuid(&point);
    }
}

// The object whose position the camera entry keeps: the camera's parent, or the camera itself
// when it hangs under nothing.
engine::Transform* CameraAnchor(GameEntity& entity) {
    // Both users handle the nullptr: packing then writes the model's initial position, and loading
    // skips the record.
    if (!entity.hasStrategyCamera() || entity.strategyCamera()->Value == nullptr) {
        return nullptr;
    }
    engine::Transform& camera = entity.strategyCamera()->Value->transform();
    // Saving and restoring go through the same choice, so the position is set on the object it was
    // read from as long as the camera keeps its parent.
    return camera.parent() != nullptr ? camera.parent() : &camera;
}

// A scale far beyond what upgrades reach (each guests rank adds a few times the base); larger
// ones only arise from a damaged file and would turn the economy infinite.
constexpr double kLargestScale = 1e9;

// Every amount of a stored price.
void PriceAmounts(RecordValues& values, std::string_view component) {
    values.Finite(component, {"Amount"});
}

// The highest level a card of `definition` reaches: the level cap of its last rank; no cap
// when its rarity has no ranks of levels.
std::optional<std::int64_t> CardLevelCap(const InventoryScriptableEntity* definition) {
    // The tests run left to right, so the definition and its rarity are read only after they are
    // known to be set. With no cap the caller leaves the level without an upper limit.
    if (definition == nullptr || !definition->HasRarity || definition->RarityValue == nullptr ||
        definition->RarityValue->LevelsPerRank() <= 0) {
        return std::nullopt;
    }
    return Core::Formulas::LevelCap(definition->RarityValue->LevelsPerRank(),
                                    InventoryEntityMembers::kMaxRank);
}

EntitySerializeConfig NewEntry(std::string id, ecs::ContextBase& context,
                               std::function<std::vector<ecs::Entity*>()> entities) {
    // The remaining members keep their defaults: entities are destroyed at once, records are
    // optional and nothing is protected. Entry methods state only where they differ.
    EntitySerializeConfig entry;
    entry.Id = std::move(id);
    entry.Context = &context;
    entry.Entities = std::move(entities);
    return entry;
}

// Clearing flags the entry's entities with the context's own Destroyed flag.
template <class TEntity>
void FlagsDestroyed(EntitySerializeConfig& entry, int flagIndex) {
    entry.DestroyFlagIndex = flagIndex;
    // The cast is unchecked, so TEntity must be the entity class of the entry's own context. The
    // index set above must be that class's Destroyed slot, since clearing tests the index and then
    // calls this function.
    entry.SetDestroyFlag = [](ecs::Entity& entity) {
        static_cast<TEntity&>(entity).isDestroyed(true);
    };
}

template <class TContext>
std::function<ecs::Entity*()> Creates(TContext& context) {
    // The return type is spelled out so that the context's own entity pointer converts to
    // ecs::Entity*.
    return [&context]() -> ecs::Entity* { return context.CreateEntity(); };
}

// A component needs either a form or the four handlers that replace it. Pack, Read and Put fall
// back on Form, so without a form a missing handler would go through a null pointer in the middle
// of a save or load; here it stops the construction instead.
void Check(const EntitySerializeConfig& entry) {
    for (const ComponentSerializeConfig& config : entry.ComponentsConfig) {
        const bool own = config.Form != nullptr;
        const bool custom = config.PackHandler && config.ReadStoreModel && config.UnpackHandler &&
                            config.PutHandler != nullptr;
        if (!own && !custom) {
            throw std::logic_error("save entry " + entry.Id + ": component " + config.Name +
                                   " has no record form");
        }
    }
}

}  // namespace

// Handlers in the table keep `this`, `_units` and the contexts by pointer or reference, so the
// table is usable only while this object stays where it is.
EntitySerializeConfigProvider::EntitySerializeConfigProvider(
    Contexts& contexts, StoreScriptableDataManager& storeScriptableDataManager)
    : _contexts(contexts), _registry(storeScriptableDataManager), _units(contexts) {
    // The order carries dependencies. Inventory cards come first, then the units that belong to
    // cards, then the Player and Placements entries whose handlers look those units up. The local
    // player is a static entity, so Inventory can link its items to it before the Player entry has
    // run.
    _configs.push_back(InventoryEntry());
    _configs.push_back(WorkersEntry());
    _configs.push_back(PlayerEntry());
    _configs.push_back(PointsEntry());
    _configs.push_back(PlacementsEntry());
    _configs.push_back(UnitCleanupEntry());
    _configs.push_back(InventoryCleanupEntry());
    _configs.push_back(ObjectivesEntry());
    _configs.push_back(LootItemsEntry());
    _configs.push_back(CameraEntry());
    for (EntitySerializeConfig& entry : _configs) {
        Check(entry);
        // Runs on the finished entry, because it adds to ProtectedComponents and the entry methods
        // assign that set as a whole.
        entry.OnInit();
    }
}

EntitySerializeConfig EntitySerializeConfigProvider::InventoryEntry() {
    using L = InventoryComponentsLookup;
    InventoryContext& inventory = _contexts.inventory();
    EntitySerializeConfig entry = NewEntry(
        "Inventory", inventory,
        GroupEntities(inventory.GetGroup(
            InventoryMatcher::AllOf({InventoryMatcher::Asset(), InventoryMatcher::Player()}))));
    // Asset must stay first: its Setup has to run before the saved level, rank and count are put
    // on, and the PrimaryItem handler reads it from the front of the record's components.
    entry.ComponentsConfig = StoredList<InventoryComponentsJson>(
        inventory, {L::Asset, L::Level, L::Rank, L::Currency, L::Count, L::PrimaryItem, L::Price});
    StoreAsIdentifier<InventoryScriptableEntity, Core::Components::Inventory::AssetComponent>(
        Find(entry.ComponentsConfig, L::Asset), entry.Id);
    // One primary stack per asset: a second one in the file would break the stacks' index.
    Find(entry.ComponentsConfig, L::PrimaryItem).UnpackHandler = [this](UnpackContext& context,
                                                                        std::any& stored) {
        // The front slot is Asset, unpacked before this handler runs. It is null when the record
        // stored no asset.
        const auto& asset = context.PersistEntity.Components.front();
        PlayerEntity* player = _contexts.player().localEntity();
        if (asset != nullptr && player != nullptr) {
            const auto* definition = As<Core::Components::Inventory::AssetComponent>(asset).Value;
            // With a null definition there is no stack to look for, and the Asset handler has
            // already marked the record dirty.
            if (definition != nullptr &&
                Core::Components::ContextExtensions::GetEntityWithPrimaryItem(
                    _contexts.inventory(), *player, *definition) != nullptr) {
                Skip(context, "Inventory",
                     "a second primary stack of \"" +
                         context.Settings.registry.GetGuid(definition) + "\"");
            }
        }
        return std::any_cast<std::shared_ptr<ecs::IComponent>>(stored);
    };
    FlagsDestroyed<InventoryEntity>(entry, L::Destroyed);
    entry.CreateEntity = Creates(inventory);
    entry.OnLoad = [this](ecs::Entity& entity) {
        // The owner is not among the stored components. Without it the rebuilt item would not
        // match this entry's group and would be missing from the next save.
        static_cast<InventoryEntity&>(entity).ReplacePlayer(_contexts.player().localEntity());
    };
    entry.CheckValues = [](RecordValues& values) {
        values.NotNegative("Level", {"Value"});
        values.NotNegative("Rank", {"Value"});
        values.NotNegative("Count", {"Value"});
        values.Finite("Currency", {"Value"});
        PriceAmounts(values, "Price");
        values.AtMost("Rank", "Value", InventoryEntityMembers::kMaxRank);
        const std::string* id = values.Text("Asset");
        if (id == nullptr) {
            return;
        }
        // The level's limit depends on the card, so the identifier is resolved here, while the
        // file is still being read. An unknown one gives no definition and no cap; the rebuild
        // drops that record later.
        if (auto cap = CardLevelCap(
                values.Settings().registry.GetObject<InventoryScriptableEntity>(*id))) {
            values.AtMost("Level", "Value", *cap);
        }
    };
    return entry;
}

EntitySerializeConfig EntitySerializeConfigProvider::WorkersEntry() {
    UnitContext& unit = _contexts.unit();
    EntitySerializeConfig entry = NewEntry("Workers", unit,
                                           // Every card's unit, worker or not: a party member keeps
                                           // its health, death and combat index.
                                           GroupEntities(unit.GetGroup(UnitMatcher::AllOf(
                                               {UnitMatcher::Asset(), UnitMatcher::CardItem()}))));
    SimpleModelConfig model;
    // The unit is stored as one model, so ComponentsConfig stays empty and the loader takes its
    // simple-model branch.
    model.PackHandler = [this](ecs::Entity& entity, PackContext& context) {
        Json json;
        JsonForm::WriteValue(json, _units.PackHero(static_cast<UnitEntity&>(entity), context),
                             context.Settings);
        return json;
    };
    model.ReadModel = [](const Json& json, const JsonSettings& settings) -> std::any {
        HeroUnitModel hero;
        JsonForm::ReadValue(json, hero, settings);
        return hero;
    };
    // Gives the loader its entity directly, which is why this entry sets no CreateEntity. The cast
    // must name the type that ReadModel returned, or any_cast throws.
    model.UnpackHandler = [this](UnpackContext& context, std::any& stored) -> ecs::Entity* {
        return _units.UnpackHero(context, std::any_cast<const HeroUnitModel&>(stored));
    };
    entry.SimpleModel = std::move(model);
    FlagsDestroyed<UnitEntity>(entry, UnitComponentsLookup::Destroyed);
    entry.CheckValues = [](RecordValues& values) {
        // The empty component name is used by the entries stored as one model: their fields belong
        // to the record itself and not to a named component.
        values.Finite("", {"Health"});
        values.NotNegative("", {"CombatIndex"});
    };
    return entry;
}

EntitySerializeConfig EntitySerializeConfigProvider::PlayerEntry() {
    using L = PlayerComponentsLookup;
    PlayerContext& player = _contexts.player();
    EntitySerializeConfig entry =
        NewEntry("Player", player,
                 GroupEntities(player.GetGroup(PlayerMatcher::AllOf({PlayerMatcher::Local()}))));
    entry.ComponentsConfig = StoredList<PlayerComponentsJson>(
        player, {L::Rank, L::Price, L::LastPrice, L::ZonePoint, L::ServiceWorkers, L::RankRewards,
                 L::CombatUnits, L::ObjectiveCounter, L::ObjectivesProgress, L::ObjectivesCapacity,
                 L::LastLeave, L::SafePointState, L::AdsItemsTime, L::ZoneRewards, L::DungeonLevel,
                 L::KeyValueStorage, L::CustomObjectivesQueue});
    StoreAsWorkersModel<Core::Components::Player::ServiceWorkersComponent>(
        Find(entry.ComponentsConfig, L::ServiceWorkers), _units);

    using CombatUnits = CoreCombat::Components::Player::CombatUnitsComponent;
    ComponentSerializeConfig& combat = Find(entry.ComponentsConfig, L::CombatUnits);
    combat.PackHandler = [](ecs::Entity&, const ecs::IComponent& component, PackContext& context) {
        const auto& record = static_cast<const CombatUnits&>(component);
        CombatUnitsModel model;
        // A party that was never set counts as empty. Cards that are null or have no asset are
        // left out, so the stored list can be shorter than the party, while the order of the rest
        // is kept.
        for (const InventoryEntity* card :
             record.UnitCards.value_or(std::vector<InventoryEntity*>{})) {
            if (card != nullptr && card->hasAsset()) {
                model.Assets.push_back(card->asset()->Value);
            }
        }
        Json json;
        JsonForm::WriteValue(json, model, context.Settings);
        return json;
    };
    combat.ReadStoreModel = [](const Json& json, const JsonSettings& settings) -> std::any {
        CombatUnitsModel model;
        JsonForm::ReadValue(json, model, settings);
        return model;
    };
    combat.UnpackHandler = [this](UnpackContext&,
                                  std::any& stored) -> std::shared_ptr<ecs::IComponent> {
        const auto& model = std::any_cast<const CombatUnitsModel&>(stored);
        auto record = std::make_shared<CombatUnits>();
        std::vector<InventoryEntity*> cards;
        std::vector<UnitEntity*> units;
        bool ready = true;
        // One unit without a combat index holds back the whole list: with indices 0, 1 and none,
        // UnitCards gets three cards and Units stays unset. An empty party counts as ready and
        // gets an empty list.
        for (UnitEntity* unit : _units.LoadUnitsFromAssets(model.Assets)) {
            cards.push_back(unit->cardItem()->Item);
            units.push_back(unit);
            ready = ready && unit->hasCombatIndex();
        }
        record->UnitCards = std::move(cards);
        // A run saved in the frame it began holds a party not yet set up for it (no combat
        // places, no health): left without units, it is set up after the load as it would
        // have been in the next frame.
        if (ready) {
            record->Units = std::move(units);
        }
        return record;
    };
    // Names the put function directly, so placing the component does not depend on a generated
    // form. Together with the three handlers above it satisfies the second case in Check.
    combat.PutHandler = &JsonForm::PutRecord<CombatUnits>;

    // The player entity outlives a load, so pointers to it, such as those the rebuilt items
    // receive, stay good through the clearing and the rebuild.
    entry.StaticEntity = true;
    entry.ProtectListeners = true;
    // Local has to survive the clearing, because the entry's group and EntityLink find the player
    // by it. Rank survives too and is replaced when the record holds one. OnInit later adds the
    // listener slots to this set.
    entry.ProtectedComponents = {L::Local, L::Rank};
    entry.EntityLink = [&player](UnpackContext&) -> ecs::Entity* { return player.localEntity(); };
    entry.OnLoad = [this](ecs::Entity& entity) {
        // Raised at the end of the player's rebuild; CleanupStoragePlayerSystem lowers it again.
        // Entries later in the table are not rebuilt yet at this moment.
        static_cast<PlayerEntity&>(entity).isLoaded(true);
        // The file holds no battle: one still open ends, and the run resumes at its level.
        CoreCombat::BattleTeardown::EndOnLoad(_contexts);
    };
    // Clearing strips the player down to its protected components, and without a record nothing
    // would put the others back.
    entry.Required = true;
    entry.CheckValues = [](RecordValues& values) {
        values.NotNegative("Rank", {"Value"});
        PriceAmounts(values, "Price");
        PriceAmounts(values, "LastPrice");
        values.NotNegative("ZonePoint", {"ZoneIndex", "LineIndex", "LevelIndex"});
        values.NotNegative("ServiceWorkers", {"Capacity"});
        values.NotNegative("RankRewards", {"LastRank"});
        values.NotNegative("ObjectiveCounter", {"Value"});
        values.NotNegative("ObjectivesCapacity", {"Value"});
        values.NotNegative("DungeonLevel", {"Value"});
        values.MembersNotNegative("ObjectivesProgress", "Levels");
    };
    return entry;
}

EntitySerializeConfig EntitySerializeConfigProvider::PointsEntry() {
    using L = GameComponentsLookup;
    GameContext& game = _contexts.game();
    EntitySerializeConfig entry =
        NewEntry("Points", game,
                 GroupEntities(game.GetGroup(GameMatcher::AllOf({GameMatcher::PlacementPoint()}))));
    // PlacementPoint comes first because EntityLink reads it from the front of the record's
    // components.
    entry.ComponentsConfig =
        StoredList<GameComponentsJson>(game, {L::PlacementPoint, L::Price, L::Lock});
    entry.StaticEntity = true;
    entry.ProtectListeners = true;
    // Id must survive the clearing because EntityLink searches by it, and PlacementPoint because
    // it keeps the entity in this entry's group.
    entry.ProtectedComponents = {L::Id, L::PlacementPoint, L::PlacementPointView, L::GameObject};
    entry.EntityLink = [this, &game](UnpackContext& context) -> ecs::Entity* {
        const auto& stored = context.PersistEntity.Components.front();
        const PlacementPoint* point =
            stored != nullptr ? As<Core::Components::Game::PlacementPointComponent>(stored).Value
                              : nullptr;
        // A point that did not resolve is reported, so the loaded file is kept as a copy. When the
        // point is known but the lookup by Id below finds no entity, the loader passes over the
        // record without a report.
        if (point == nullptr) {
            SkipUnknown(context, "Points",
                        StoredIdentifier(context.PersistEntity, "PlacementPoint", "Value"));
            return nullptr;
        }
        return GetEntityWithId(game, PointName(*point, _registry));
    };
    entry.OnLoad = [](ecs::Entity& entity) { static_cast<GameEntity&>(entity).isInit(true); };
    entry.CheckValues = [](RecordValues& values) { PriceAmounts(values, "Price"); };
    return entry;
}

EntitySerializeConfig EntitySerializeConfigProvider::PlacementsEntry() {
    using L = PlacementComponentsLookup;
    PlacementContext& placement = _contexts.placement();
    // Takes the whole context without a matcher, so a placement is stored and cleared whatever
    // components it has at that moment.
    EntitySerializeConfig entry = NewEntry("Placements", placement, ContextEntities(placement));
    // RevenueScale and the item-making rank and its price come after the components of the
    // older form: the player paid for them, and a reader of that form skips members it does
    // not know.
    entry.ComponentsConfig = StoredList<PlacementComponentsJson>(
        placement,
        {L::Asset, L::OwnerPoint, L::Level, L::Rank, L::BaseRevenue, L::Revenue, L::Price,
         L::GuestsCapacityPrice, L::WorkersCapacityPrice, L::GuestsRank, L::GuestsRankPrice,
         L::Guests, L::Workers, L::RevenueScale, L::ItemMakingRank, L::ItemMakingRankPrice});
    StoreAsIdentifier<PlacementScriptableEntity, Core::Components::Placement::AssetComponent>(
        Find(entry.ComponentsConfig, L::Asset), entry.Id);
    Find(entry.ComponentsConfig, L::OwnerPoint).UnpackHandler = [&placement](UnpackContext& context,
                                                                             std::any& stored) {
        auto component = std::any_cast<std::shared_ptr<ecs::IComponent>>(stored);
        const PlacementPoint* point =
            As<Core::Components::Placement::OwnerPointComponent>(component).Value;
        // A point has one holder. A free point goes to this record, a holder flagged for
        // destruction loses it to this record, and a live holder keeps it.
        if (PlacementEntity* holder = GetEntityWithOwnerPoint(placement, point)) {
            if (holder->isDestroyed()) {
                // Cleared for this load and not destroyed yet: it gives the point up.
                holder->RemoveOwnerPoint();
            } else {
                // The holder may come from an earlier record of the same file, so the first of two
                // records for one point wins. Only the flag is set here, with no log line.
                context.PersistEntity.IsDirty = true;
            }
        }
        return component;
    };
    StoreUnitsAsReferences<Core::Components::Placement::GuestsComponent>(
        Find(entry.ComponentsConfig, L::Guests));
    using Workers = Core::Components::Placement::WorkersComponent;
    ComponentSerializeConfig& workers = Find(entry.ComponentsConfig, L::Workers);
    // Sets the pack, read and unpack handlers but no ReplaceHandler, which leaves room for the one
    // below.
    StoreAsWorkersModel<Workers>(workers, _units);
    workers.ReplaceHandler = [](ecs::Entity& entity, ecs::IComponent& component) {
        auto& placed = static_cast<PlacementEntity&>(entity);
        // WorkersModel holds neither the placement nor the seats, so both are derived from the
        // order of the list: three workers get the indices 0, 1 and 2. This runs after the put, so
        // `placed` already has its Workers component.
        std::int32_t index = 0;
        for (UnitEntity* unit : static_cast<Workers&>(component).Units) {
            unit->ReplacePlacement(&placed);
            unit->ReplacePlacementIndex(index++);
        }
    };
    FlagsDestroyed<PlacementEntity>(entry, L::Destroyed);
    entry.CreateEntity = Creates(placement);
    entry.OnLoad = [](ecs::Entity& entity) { static_cast<PlacementEntity&>(entity).isInit(true); };
    entry.CheckValues = [](RecordValues& values) {
        values.NotNegative("Level", {"Value"});
        values.NotNegative("Rank", {"Value"});
        values.NotNegative("GuestsRank", {"Value"});
        values.NotNegative("Guests", {"Capacity"});
        values.NotNegative("Workers", {"Capacity"});
        values.NotNegative("ItemMakingRank", {"Value"});
        values.Finite("BaseRevenue", {"Value"});
        values.Finite("RevenueScale", {"Value"}, kLargestScale);
        PriceAmounts(values, "Revenue");
        PriceAmounts(values, "Price");
        PriceAmounts(values, "GuestsRankPrice");
        PriceAmounts(values, "ItemMakingRankPrice");
        // In these two components the price is a nested member, so the path is "Price.Amount" and
        // PriceAmounts, which looks for a plain "Amount", does not fit.
        values.Finite("GuestsCapacityPrice", {"Price.Amount"});
        values.Finite("WorkersCapacityPrice", {"Price.Amount"});
        const std::string* id = values.Text("Asset");
        const auto* definition =
            id != nullptr ? values.Settings().registry.GetObject<PlacementScriptableEntity>(*id)
                          : nullptr;
        // Without a definition there are no limits to apply. The record passes the check and is
        // dropped in the rebuild, where the Asset handler reports the identifier.
        if (definition == nullptr) {
            return;
        }
        // Only where the definition states a limit; a placement starts at its own capacity
        // even when that is above the limit.
        if (definition->GuestsLimit() > 0) {
            // The larger value counts: with a limit of 4 and a starting capacity of 6 the bound is
            // 6, with a limit of 8 it is 8. Using the limit alone would cut a new placement below
            // the capacity it began with.
            values.AtMost("Guests", "Capacity",
                          std::max(definition->GuestsLimit(), definition->GuestsCapacity));
        }
        if (definition->WorkersLimit() > 0) {
            values.AtMost("Workers", "Capacity",
                          std::max(definition->WorkersLimit(), definition->WorkersCapacity));
        }
        if (definition->MakingItemsMaxRank() > 0) {
            values.AtMost("ItemMakingRank", "Value", definition->MakingItemsMaxRank());
        }
    };
    return entry;
}

// Reaches the units that Workers does not cover, those without an asset or a card. Units that
// Workers has flagged are passed over. Standing after Workers does no harm to the rebuilt units,
// since a cleanup-only entry takes no part in the rebuild.
EntitySerializeConfig EntitySerializeConfigProvider::UnitCleanupEntry() {
    UnitContext& unit = _contexts.unit();
    EntitySerializeConfig entry = NewEntry("Unit_Cleanup", unit, ContextEntities(unit));
    entry.CleanupOnly = true;
    FlagsDestroyed<UnitEntity>(entry, UnitComponentsLookup::Destroyed);
    return entry;
}

// Complements the Inventory entry, which requires a Player, by clearing items that have an asset
// but no owner. A primary stack without an owner is excluded here as well, so neither entry
// touches it.
EntitySerializeConfig EntitySerializeConfigProvider::InventoryCleanupEntry() {
    InventoryContext& inventory = _contexts.inventory();
    EntitySerializeConfig entry =
        NewEntry("Inventory_Cleanup", inventory,
                 GroupEntities(inventory.GetGroup(
                     InventoryMatcher::AllOf({InventoryMatcher::Asset()})
                         .NoneOf({InventoryMatcher::Player(), InventoryMatcher::PrimaryItem()}))));
    entry.CleanupOnly = true;
    FlagsDestroyed<InventoryEntity>(entry, InventoryComponentsLookup::Destroyed);
    return entry;
}

EntitySerializeConfig EntitySerializeConfigProvider::ObjectivesEntry() {
    using L = ObjectiveComponentsLookup;
    ObjectiveContext& objective = _contexts.objective();
    EntitySerializeConfig entry = NewEntry(
        "Objectives", objective,
        GroupEntities(objective.GetGroup(
            ObjectiveMatcher::AllOf({ObjectiveMatcher::Asset(), ObjectiveMatcher::Player()}))));
    // Daily comes last, an addition: without it a reloaded daily objective would show in the
    // list of ordinary ones.
    entry.ComponentsConfig = StoredList<ObjectiveComponentsJson>(
        objective,
        {L::Asset, L::Complete, L::Progress, L::CollectCurrency, L::CollectCount, L::Reward,
         L::CurrencyReward, L::Complicate, L::FuseItems, L::VisitZone, L::ServeGuests,
         L::CollectTakeLoot, L::PlayerRankTask, L::PlacementRankTask, L::BuildPlacementTask,
         L::CollectCountComplexity, L::CustomLevel, L::Index, L::Daily});
    // Asset is the first component of the list, so the definition's Setup runs before the saved
    // progress and targets are put on and cannot overwrite them.
    StoreAsIdentifier<ObjectiveScriptableEntity, Objectives::Components::AssetComponent>(
        Find(entry.ComponentsConfig, L::Asset), entry.Id);
    FlagsDestroyed<ObjectiveEntity>(entry, L::Destroyed);
    entry.CreateEntity = Creates(objective);
    entry.OnLoad = [this](ecs::Entity& entity) {
        // As with inventory items, the owner is not stored. Without it the objective would not
        // match this entry's group, so neither the next save nor the next clearing would reach it.
        static_cast<ObjectiveEntity&>(entity).ReplacePlayer(_contexts.player().localEntity());
    };
    entry.CheckValues = [](RecordValues& values) {
        values.Finite("Progress", {"Amount"});
        values.Finite("CollectCurrency", {"Current", "Amount"});
        values.NotNegative("CollectCount", {"Current", "Target"});
        values.NotNegative("Reward", {"Count"});
        PriceAmounts(values, "CurrencyReward");
        values.Finite("Complicate", {"Amount", "RewardAmount"});
        values.NotNegative("PlayerRankTask", {"TargetRank", "StartRank"});
        values.NotNegative("PlacementRankTask", {"TargetRank", "StartRank"});
        values.NotNegative("CustomLevel", {"Value"});
        values.NotNegative("Index", {"Value"});
    };
    return entry;
}

EntitySerializeConfig EntitySerializeConfigProvider::LootItemsEntry() {
    using L = GameComponentsLookup;
    GameContext& game = _contexts.game();
    EntitySerializeConfig entry =
        NewEntry("LootItems", game,
                 GroupEntities(game.GetGroup(GameMatcher::AllOf({GameMatcher::LootItem()}))));
    entry.ComponentsConfig = StoredList<GameComponentsJson>(
        game, {L::LootItem, L::LootboxCounters, L::Price, L::PriceIncreaseLevel});
    // One entity per loot item: a second record of it would break the loot items' index.
    Find(entry.ComponentsConfig, L::LootItem).UnpackHandler = [&game](UnpackContext& context,
                                                                      std::any& stored) {
        auto component = std::any_cast<std::shared_ptr<ecs::IComponent>>(stored);
        // The two ways out differ in what follows. An unknown item goes into the report, so the
        // service keeps a copy of the loaded file; a repeated item is only logged. The component
        // is returned in both cases, and the dirty flag keeps it off any entity.
        if (As<Meta::Components::Game::LootItemComponent>(component).Value == nullptr) {
            SkipUnknown(context, "LootItems",
                        StoredIdentifier(context.PersistEntity, "LootItem", "Value"));
        } else if (GetEntityWithLootItem(
                       game, As<Meta::Components::Game::LootItemComponent>(component).Value) !=
                   nullptr) {
            Skip(context, "LootItems", "a second record of one loot item");
        }
        return component;
    };
    // No destroy flag is set, so clearing destroys the old loot entities at once and they cannot
    // be taken for duplicates of the records that follow.
    entry.CreateEntity = Creates(game);
    entry.CheckValues = [](RecordValues& values) {
        PriceAmounts(values, "Price");
        values.NotNegative("PriceIncreaseLevel", {"Value"});
        values.MembersNotNegative("LootboxCounters", "Values");
    };
    return entry;
}

EntitySerializeConfig EntitySerializeConfigProvider::CameraEntry() {
    GameContext& game = _contexts.game();
    EntitySerializeConfig entry =
        NewEntry("Camera", game,
                 GroupEntities(game.GetGroup(GameMatcher::AllOf({GameMatcher::StrategyCamera()}))));
    SimpleModelConfig model;
    model.PackHandler = [](ecs::Entity& entity, PackContext& context) {
        CameraModel camera;
        // Without an anchor the record is still written, with the position a new CameraModel
        // starts with.
        if (engine::Transform* anchor = CameraAnchor(static_cast<GameEntity&>(entity))) {
            camera.Position = anchor->position();
        }
        Json json;
        JsonForm::WriteValue(json, camera, context.Settings);
        return json;
    };
    model.ReadModel = [](const Json& json, const JsonSettings& settings) -> std::any {
        CameraModel camera;
        JsonForm::ReadValue(json, camera, settings);
        return camera;
    };
    // Moves the camera that exists instead of making one. With no camera entity, or none to move,
    // the nullptr makes the loader skip the record.
    model.UnpackHandler = [&game](UnpackContext&, std::any& stored) -> ecs::Entity* {
        GameEntity* entity = game.strategyCameraEntity();
        engine::Transform* anchor = entity != nullptr ? CameraAnchor(*entity) : nullptr;
        if (anchor == nullptr) {
            return nullptr;
        }
        anchor->SetPosition(std::any_cast<const CameraModel&>(stored).Position);
        return entity;
    };
    entry.SimpleModel = std::move(model);
    // Loading cannot make a camera, it only moves the existing one, so the clearing before a load
    // has to leave it alone.
    entry.DontDestroy = true;
    entry.CheckValues = [](RecordValues& values) {
        // The coordinates go straight into SetPosition on a load, so NaN or infinity has to be
        // caught while the file is read.
        values.Finite("", {"Position.x", "Position.y", "Position.z"});
    };
    return entry;
}

}  // namespace Storage
