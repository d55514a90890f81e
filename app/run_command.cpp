#include "run_command.hpp"

#include <cmath>
#include <exception>
#include <ostream>
#include <unordered_set>

#include "app_error.hpp"
#include "autoplayer.hpp"
#include "data_folder.hpp"
#include "game_host.hpp"
#include "gen/unit.hpp"
#include "status_line.hpp"

namespace tavern::app {

namespace {

constexpr const char* kSaveFile = "SavedData.dat";

// Counts the guests that have left the tavern: those seen in one frame and gone in a later one.
class GuestTally {
public:
    void Update(Contexts& contexts) {
        std::unordered_set<const UnitEntity*> now;
        for (UnitEntity* unit : contexts.unit().GetEntities()) {
            if (unit->isGuest()) {
                now.insert(unit);
            }
        }
        for (const UnitEntity* unit : seen_) {
            served_ += now.count(unit) == 0 ? 1 : 0;
        }
        seen_ = std::move(now);
    }
    long served() const { return served_; }

private:
    std::unordered_set<const UnitEntity*> seen_;
    long served_ = 0;
};

}  // namespace

int RunGame(const RunOptions& options, std::ostream& out, std::ostream& err) {
    try {
        PrepareDataFolder(options.data);
        const bool hadSave = std::filesystem::exists(options.data / kSaveFile);

        GameHost host({options.assets, options.data, options.seed});
        out << "tavern: content " << options.assets.string() << ", data " << options.data.string()
            << ", seed " << options.seed << (options.autoplay ? ", autoplay" : "") << "\n";
        if (hadSave) {
            out << "tavern: " << kSaveFile << " found, but this build has no save service: "
                << "a new game runs and the file is left as it is\n";
        } else {
            out << "tavern: new game (this build has no save service: the game is not saved)\n";
        }

        Autoplayer autoplayer(host.contexts());
        GuestTally guests;
        const long frames = std::lround(options.minutes * 60.0 / kFrameStep);
        const long framesPerMinute = std::lround(60.0 / kFrameStep);
        for (long frame = 1; frame <= frames; ++frame) {
            host.Frame(kFrameStep);
            guests.Update(host.contexts());
            if (options.autoplay) {
                autoplayer.Step(host.engine().time().time());
            }
            if (frame % framesPerMinute == 0 || frame == frames) {
                out << StatusLine(host.contexts(), host.engine().time().time(), guests.served())
                    << "\n";
            }
        }
        host.Quit();
        // The quit notice may post work (writing the save) for the next frame.
        host.Frame(0.0f);
        for (const std::string& line : host.engine().log().Lines(engine::LogType::Exception)) {
            err << "tavern: game error: " << line << "\n";
        }
        out << "tavern: stopped after " << options.minutes << " game minutes\n";
        out.flush();
        return 0;
    } catch (const AppError& error) {
        err << "tavern: " << error.what() << "\n";
    } catch (const std::exception& error) {
        err << "tavern: the game failed to run: " << error.what() << "\n";
    }
    return 1;
}

}  // namespace tavern::app
