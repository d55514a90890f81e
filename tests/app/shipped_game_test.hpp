#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "fresh_run.hpp"
#include "game_host.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/engine/asset_database.hpp"
#include "tests/app/follow_tutorial.hpp"
#include "tests/save/manual_clock.hpp"

namespace tavern::app {

// The shipped game on a data folder of the running test's own, on a manual clock, driven frame
// by frame as the program drives it. Tests of the shipped content's numbers derive from it.
class ShippedGameTest : public ::testing::Test {
protected:
    explicit ShippedGameTest(const std::string& prefix) : data_(TestFolder(prefix)) {}
    ~ShippedGameTest() override {
        host_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(data_, ignored);
    }

    // Starts the game on the folder, or loads what a host before saved there; a new game plays
    // the tutorial through.
    void StartGame() {
        HostSettings settings;
        settings.assets = TAVERN_DEFAULT_ASSETS_DIR;
        settings.data = data_ / "data";
        settings.clock = &clock_;
        const bool newGame = !std::filesystem::exists(settings.data);
        host_ = std::make_unique<GameHost>(settings);
        if (newGame) {
            FollowTutorialToItsEnd(*host_, [this] { Frames(1); });
        }
    }
    void Frames(int count, float dt = 1.0F / 30) {
        for (int i = 0; i < count; ++i) {
            host_->Frame(dt);
        }
    }

    Contexts& contexts() { return host_->contexts(); }
    PlayerEntity& player() { return *contexts().player().localEntity(); }
    template <class T>
    const T& Asset(const std::string& id) {
        return host_->engine().assets().Get<T>(id);
    }
    // A command of the local player, carried out in the next frame.
    CommandEntity& Command() {
        CommandEntity& command = *contexts().command().CreateEntity();
        command.AddPlayer(&player());
        return command;
    }

    std::filesystem::path data_;
    Storage::Testing::ManualClock clock_{Storage::Testing::At()};
    std::unique_ptr<GameHost> host_;
};

}  // namespace tavern::app
