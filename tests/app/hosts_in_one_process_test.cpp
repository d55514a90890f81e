// A program that embeds the game makes hosts, destroys them and makes others in one process,
// or runs two games side by side and steps them in turn. Each game must play as it would alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "app_error.hpp"
#include "autoplay/ads_autoplay.hpp"
#include "autoplayer.hpp"
#include "combat/levels/i_levels_provider.hpp"
#include "fresh_run.hpp"
#include "game_host.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/log.hpp"
#include "presentation/effects/effects_pool.hpp"
#include "run_options.hpp"
#include "run_session.hpp"
#include "start_report.hpp"
#include "status_line.hpp"
#include "tests/save/manual_clock.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

// The first line where `actual` differs from `expected`, with its number; "" when they are
// the same (a whole save does not fit a failure message).
std::string FirstDifference(const std::string& actual, const std::string& expected) {
    std::istringstream a(actual);
    std::istringstream e(expected);
    std::string lineA;
    std::string lineE;
    for (int number = 1;; ++number) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreE = static_cast<bool>(std::getline(e, lineE));
        if (!moreA && !moreE) {
            return "";
        }
        if (moreA != moreE || lineA != lineE) {
            return "line " + std::to_string(number) + ": " + (moreA ? lineA : "(none)") +
                   "\n  alone: " + (moreE ? lineE : "(none)");
        }
    }
}

// A new game on its own data folder and clock, autoplayed frame by frame as `tavern run`
// plays it.
class PlayedGame {
public:
    PlayedGame(const fs::path& assets, const fs::path& data, std::uint32_t seed) : data_(data) {
        HostSettings settings;
        settings.assets = assets;
        settings.data = data;
        settings.seed = seed;
        settings.clock = &clock_;
        host_ = std::make_unique<GameHost>(settings);
        session_.emplace(host_->contexts(), host_->startingCards());
        autoplayer_.emplace(host_->contexts(), &host_->container().Resolve<const ILevelsProvider>(),
                            &host_->engine());
        ads_.emplace(host_->engine());
    }

    void Frames(long count) {
        for (long i = 0; i < count; ++i) {
            host_->Frame(kFrameStep);
            if (!session_->begun()) {
                session_->AfterFrame();
            }
            if (session_->begun()) {
                const double now = host_->engine().time().time();
                autoplayer_->Step(now);
                ads_->Step(now);
            }
        }
    }

    GameHost& host() { return *host_; }

    // Quits (the game saves) and tells what it came to: its progress line, every line of its
    // log, its save and its analytics events.
    std::string Finish() {
        host_->Quit();
        host_->Frame(0.0f);
        std::ostringstream out;
        out << StatusLine(host_->contexts(), host_->engine().time().time(),
                          session_->guestsServed())
            << "\n";
        for (const engine::LogEntry& entry : host_->engine().log().Entries()) {
            out << static_cast<int>(entry.type) << " " << entry.text << "\n";
        }
        out << "save:\n"
            << ReadFile(data_ / kSaveFile) << "\nanalytics:\n"
            << ReadFile(data_ / "analytics.jsonl");
        return out.str();
    }

private:
    fs::path data_;
    Storage::Testing::ManualClock clock_{Storage::Testing::At()};
    std::unique_ptr<GameHost> host_;
    std::optional<RunSession> session_;
    std::optional<Autoplayer> autoplayer_;
    std::optional<AdsAutoplay> ads_;
};

class HostsInOneProcessTest : public ::testing::Test {
protected:
    HostsInOneProcessTest() : root_(TestFolder("hosts_")) { fs::create_directories(root_); }
    ~HostsInOneProcessTest() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // The game every case compares, on the same folder each time it is made.
    std::unique_ptr<PlayedGame> Game() {
        fs::remove_all(root_ / "game");
        return std::make_unique<PlayedGame>(kAssets, root_ / "game", 1);
    }
    // Another game, of another seed on another folder.
    std::unique_ptr<PlayedGame> Other() {
        fs::remove_all(root_ / "other");
        return std::make_unique<PlayedGame>(kAssets, root_ / "other", 2);
    }
    // The shipped content without its debug scene: a host asked for the debug objects fails
    // once the game's own scene is up.
    fs::path ContentWithoutDebugScene() {
        const fs::path copy = root_ / "assets";
        fs::copy(kAssets, copy, fs::copy_options::recursive);
        fs::remove(copy / "content" / "scenes" / "debug.json");
        return copy;
    }

    static constexpr const char* kAssets = TAVERN_DEFAULT_ASSETS_DIR;
    // Five game minutes, and the point where the cases below change what runs beside the game.
    static constexpr long kFrames = 5L * 60 * 30;
    static constexpr long kHalf = kFrames / 2;

    fs::path root_;
};

TEST_F(HostsInOneProcessTest, AGamePlaysAsAloneWhateverOtherHostsDidOrDoInTheProcess) {
    std::string alone;
    {
        auto game = Game();
        game->Frames(kFrames);
        alone = game->Finish();
    }

    struct Case {
        const char* name;
        std::function<std::string()> play;
    };
    const Case cases[] = {
        {"after another game was played and destroyed",
         [&] {
             {
                 auto other = Other();
                 other->Frames(kHalf);
                 other->Finish();
             }
             auto game = Game();
             game->Frames(kFrames);
             return game->Finish();
         }},
        {"after hosts whose start failed, before and after their scene was up",
         [&] {
             HostSettings missing;
             missing.assets = root_ / "no_such_assets";
             missing.data = root_ / "failed";
             EXPECT_THROW(GameHost{missing}, AppError);
             HostSettings noDebug = missing;
             noDebug.assets = ContentWithoutDebugScene();
             noDebug.debugTools = true;
             EXPECT_THROW(GameHost{noDebug}, AppError);
             auto game = Game();
             game->Frames(kFrames);
             return game->Finish();
         }},
        {"stepped in turn with another game made after it",
         [&] {
             auto game = Game();
             auto other = Other();
             for (long i = 0; i < kFrames; ++i) {
                 game->Frames(1);
                 other->Frames(1);
             }
             return game->Finish();
         }},
        {"beside another game that is destroyed halfway",
         [&] {
             auto game = Game();
             auto other = Other();
             for (long i = 0; i < kHalf; ++i) {
                 other->Frames(1);
                 game->Frames(1);
             }
             other.reset();
             game->Frames(kFrames - kHalf);
             return game->Finish();
         }},
        {"while a host beside it fails to start",
         [&] {
             auto game = Game();
             game->Frames(kHalf);
             HostSettings noDebug;
             noDebug.assets = ContentWithoutDebugScene();
             noDebug.data = root_ / "failed";
             noDebug.debugTools = true;
             EXPECT_THROW(GameHost{noDebug}, AppError);
             game->Frames(kFrames - kHalf);
             return game->Finish();
         }},
    };
    for (const Case& c : cases) {
        fs::remove_all(root_ / "assets");
        EXPECT_EQ(FirstDifference(c.play(), alone), "") << c.name;
    }
}

TEST_F(HostsInOneProcessTest, EachGameHandsOutItsEffectsFromItsOwnPool) {
    // A placement that rises in rank plays the grade effect; the autoplay levels them up within
    // the first game minutes.
    auto game = Game();
    auto other = Other();
    for (long i = 0; i < 5L * 60 * 30; ++i) {
        game->Frames(1);
        other->Frames(1);
    }
    for (PlayedGame* played : {game.get(), other.get()}) {
        const auto* pool =
            played->host().engine().FindObjectOfType<View::Behaviors::EffectsPool>(true);
        ASSERT_NE(pool, nullptr);
        EXPECT_GT(pool->IdleCount("GradeEffect"), 0)
            << (played == game.get() ? "the game made first" : "the game made second");
    }
}

}  // namespace
}  // namespace tavern::app
