#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game_host.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/contexts_extensions.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/ui_driver.hpp"
#include "run_session.hpp"
#include "tavern/systems/rewards/currency_gain.hpp"
#include "tests/app/follow_tutorial.hpp"
#include "tests/support/test_folder.hpp"

namespace meta_testing {

namespace fs = std::filesystem;

// One field of one shipped asset set to another value before the game loads.
struct AssetPatch {
    std::string id;
    std::string field;
    nlohmann::json value;
};

// The shipped game on a fresh data folder, driven through its canvas: the content copied and
// patched per test, the host run frame by frame, and the local player's wallets and items set
// as a test needs them.
class MetaScreenTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30;
    static constexpr const char* kItemsPopup = "Canvas/Strategy/ItemsPopup/Panel";

    MetaScreenTest()
        : root_(fs::path(::testing::TempDir()) / tavern::testing::TestFolderName("tavern_meta_")) {
        fs::remove_all(root_);
    }
    ~MetaScreenTest() override {
        host_.reset();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // Starts the game and runs it until the new game has begun; `edit` may change the copied
    // content folder first.
    void Start(const std::vector<AssetPatch>& patches = {},
               const std::function<void(const fs::path& content)>& edit = {}) {
        const fs::path assets = root_ / "assets";
        fs::create_directories(assets);
        fs::copy(TAVERN_DEFAULT_ASSETS_DIR, assets, fs::copy_options::recursive);
        for (const AssetPatch& patch : patches) {
            Apply(assets / "content", patch);
        }
        if (edit) {
            edit(assets / "content");
        }
        StartHost(assets);
    }

    // The same content and data folder again, as a second launch loads them.
    void Restart() {
        host_->Quit();
        session_.reset();
        host_.reset();
        StartHost(root_ / "assets");
    }

    void Frames(int count = 1, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            host_->Frame(dt);
            session_->AfterFrame();
        }
    }
    // Game seconds, in frames.
    void Wait(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // A tap through the canvas, then the frame that delivers it and the one that shows the
    // outcome.
    ui::TapResult Tap(const std::string& path) {
        ui::TapResult result = driver().Click(path);
        if (!result.ok()) {
            ADD_FAILURE() << "tap on " << path << ": " << result.message;
        }
        Frames(2);
        return result;
    }
    ui::TapResult Slide(const std::string& path, float value) {
        ui::TapResult result = driver().Slide(path, value);
        Frames(2);
        return result;
    }

    // The path of a list element; copies of one template share its name, so an element that
    // shares it with a sibling is renamed after its place first.
    std::string ElementPath(engine::GameObject& element) const {
        engine::Transform* parent = element.transform().parent();
        int same = 0;
        for (engine::Transform* sibling : parent->children()) {
            same += sibling->gameObject().name() == element.name() ? 1 : 0;
        }
        if (same > 1) {
            element.SetName(element.name() + "_" +
                            std::to_string(element.transform().GetSiblingIndex()));
        }
        return ui::UiDriver::PathOf(element);
    }

    engine::GameObject* Find(const std::string& path) const { return driver().Find(path); }
    bool Shown(const std::string& path) const {
        engine::GameObject* object = Find(path);
        return object != nullptr && object->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) const {
        engine::GameObject* object = Find(path);
        const ui::Text* text = object != nullptr ? object->GetComponent<ui::Text>() : nullptr;
        return text != nullptr ? text->text : "<no text at " + path + ">";
    }
    bool Interactable(const std::string& path) const {
        for (const ui::VisibleButton& button : driver().VisibleButtons()) {
            if (button.path == path) {
                return button.interactable;
            }
        }
        ADD_FAILURE() << path << " is not a shown control";
        return false;
    }

    Contexts& contexts() { return host_->contexts(); }
    tavern::app::GameHost& host() { return *host_; }
    PlayerEntity& player() { return *contexts().player().localEntity(); }
    ui::UiDriver& driver() const { return *driver_; }

    const InventoryScriptableEntity& Definition(const std::string& id) {
        return host_->engine().assets().Get<InventoryScriptableEntity>(id);
    }
    // Gives `count` of an item as loot does; it is stacked in the next frame. The popup of
    // received items it brings up covers the navigation bar: it is closed as a player would.
    void Give(const std::string& id, std::int32_t count = 1) {
        InventoryEntity& gain = *Core::Components::ContextsExtensions::CreateEntity(
            contexts().inventory(), player(), Definition(id));
        if (count != 1 || gain.hasCount()) {
            gain.ReplaceCount(count);
        }
        gain.isGive(true);
        Frames(2);
        ClosePopup();
    }
    // Gives pieces of `id` until one is made in the entity that `gone` was (destroyed entities
    // are handed out again, last destroyed first) and returns it, or nullptr; the others are
    // given too. For the cases where a screen still holds a destroyed entity.
    InventoryEntity* GiveInto(const InventoryEntity* gone, const std::string& id) {
        InventoryEntity* found = nullptr;
        for (int i = 0; i < 256 && found == nullptr; ++i) {
            InventoryEntity& gain = *Core::Components::ContextsExtensions::CreateEntity(
                contexts().inventory(), player(), Definition(id));
            gain.isGive(true);
            if (&gain == gone) {
                found = &gain;
            }
        }
        Frames(2);
        ClosePopup();
        return found;
    }
    // Closes the popup of received items unless a reveal still covers it.
    void ClosePopup() {
        if (Shown(kItemsPopup) && driver().Click(std::string(kItemsPopup) + "/Close").ok()) {
            Frames(2);
        }
    }
    // The player's stacked entity of an item, or nullptr.
    InventoryEntity* Stack(const std::string& id) {
        const InventoryScriptableEntity& definition = Definition(id);
        for (InventoryEntity* entity : contexts().inventory().GetEntities()) {
            if (entity->hasAsset() && entity->asset()->Value == &definition &&
                entity->isPrimaryItem() && entity->hasPlayer() &&
                entity->player()->Entity == &player()) {
                return entity;
            }
        }
        return nullptr;
    }
    double Balance(const std::string& currency) {
        InventoryEntity* wallet = Stack(currency);
        return wallet != nullptr && wallet->hasCurrency() ? wallet->currency()->Value.Value() : 0;
    }
    void SetBalance(const std::string& currency, double amount) {
        if (InventoryEntity* wallet = Stack(currency)) {
            wallet->ReplaceCurrency(Core::Types::CurrencyNumber(amount));
        } else {
            Core::Systems::CurrencyGain::Give(contexts(), player(), Definition(currency), amount);
        }
        Frames(2);
    }

    // Errors and exceptions the game logged.
    std::vector<std::string> GameErrors() const {
        std::vector<std::string> lines = host_->engine().log().Lines(engine::LogType::Error);
        for (std::string& line : host_->engine().log().Lines(engine::LogType::Exception)) {
            lines.push_back(std::move(line));
        }
        return lines;
    }

private:
    static void Apply(const fs::path& content, const AssetPatch& patch) {
        for (const auto& entry : fs::recursive_directory_iterator(content)) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            nlohmann::json document = nlohmann::json::parse(std::ifstream(entry.path()));
            bool changed = false;
            auto visit = [&](nlohmann::json& asset) {
                if (asset.is_object() && asset.value("id", "") == patch.id) {
                    asset["fields"][patch.field] = patch.value;
                    changed = true;
                }
            };
            if (document.is_array()) {
                for (nlohmann::json& asset : document) {
                    visit(asset);
                }
            } else {
                visit(document);
            }
            if (changed) {
                std::ofstream(entry.path(), std::ios::trunc) << document.dump(1);
                return;
            }
        }
        FAIL() << "no asset " << patch.id;
    }

    void StartHost(const fs::path& assets) {
        tavern::app::HostSettings settings;
        settings.assets = assets;
        settings.data = root_ / "data";
        host_ = std::make_unique<tavern::app::GameHost>(settings);
        driver_ = std::make_unique<ui::UiDriver>(host_->engine());
        session_ =
            std::make_unique<tavern::app::RunSession>(host_->contexts(), host_->startingCards());
        for (int i = 0; i < 120 && !session_->begun(); ++i) {
            Frames(1);
        }
        ASSERT_TRUE(session_->begun()) << "the game never began";
        Frames(2);
        tavern::app::FollowTutorialToItsEnd(*host_, [this] { Frames(1); });
        // A new game's starting cards are given outside a loot event: the new-card reveal
        // shows them first.
        DismissReveals();
    }

public:
    // Taps through both reveals until they hide (one tap to fast-forward, one to go on), then
    // closes the popup of received items they covered.
    void DismissReveals() {
        for (const char* reveal : {"Canvas/Strategy/Meta/LootboxReveal/Panel",
                                   "Canvas/Strategy/Meta/NewCardReveal/Panel"}) {
            for (int i = 0; i < 40 && Shown(reveal); ++i) {
                driver_->Click(reveal);
                Frames(2);
            }
            ASSERT_FALSE(Shown(reveal));
        }
        ClosePopup();
        ASSERT_FALSE(Shown(kItemsPopup));
    }

private:
    fs::path root_;
    std::unique_ptr<tavern::app::GameHost> host_;
    std::unique_ptr<ui::UiDriver> driver_;
    std::unique_ptr<tavern::app::RunSession> session_;
};

}  // namespace meta_testing
