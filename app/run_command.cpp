#include "run_command.hpp"

#include <cmath>
#include <exception>
#include <ostream>

#include "app_error.hpp"
#include "autoplayer.hpp"
#include "data_folder.hpp"
#include "game_errors.hpp"
#include "game_host.hpp"
#include "run_session.hpp"
#include "status_line.hpp"

namespace tavern::app {

namespace {

constexpr const char* kSaveFile = "SavedData.dat";

void ReportStart(const RunSession& session, bool hadSave, std::ostream& out) {
    if (session.loaded()) {
        out << "tavern: loaded " << kSaveFile << "\n";
        return;
    }
    if (hadSave) {
        // The save service refused the file and left it as it was; see the game errors.
        out << "tavern: " << kSaveFile << " could not be loaded; a new game runs\n";
    } else {
        out << "tavern: new game\n";
    }
}

void ReportOfflineRevenue(const RunSession& session, std::ostream& out) {
    if (!session.loaded()) {
        return;
    }
    const RunSession::OfflineRevenue paid =
        session.offlineRevenue().value_or(RunSession::OfflineRevenue{});
    out << "tavern: offline revenue for the time away: " << FormatAmount(paid.primary)
        << " to collect at the placements, " << FormatAmount(paid.secondary)
        << " paid to the workers' owners\n";
}

}  // namespace

int RunGame(const RunOptions& options, std::ostream& out, std::ostream& err,
            RunObserver* observer) {
    try {
        PrepareDataFolder(options.data);
        const std::filesystem::path saveFile = options.data / kSaveFile;
        const bool hadSave = std::filesystem::exists(saveFile);
        const auto savedBefore = hadSave ? std::filesystem::last_write_time(saveFile)
                                         : std::filesystem::file_time_type{};

        GameHost host({options.assets, options.data, options.seed});
        out << "tavern: content " << options.assets.string() << ", data " << options.data.string()
            << ", seed " << options.seed << (options.autoplay ? ", autoplay" : "") << "\n";

        GameErrors errors(err);
        RunSession session(host.contexts(), host.startingCards());
        Autoplayer autoplayer(host.contexts());
        if (observer != nullptr) {
            observer->Started(host);
        }
        const long frames = std::lround(options.minutes * 60.0 / kFrameStep);
        const long framesPerMinute = std::lround(60.0 / kFrameStep);
        // The offline revenue is paid within a few frames of the load.
        constexpr long kOfflineRevenueFrames = 5;
        long begunAt = 0;
        for (long frame = 1; frame <= frames; ++frame) {
            host.Frame(kFrameStep);
            errors.Drain(host.engine().log());
            if (observer != nullptr) {
                observer->AfterFrame(host);
            }
            if (!session.begun()) {
                session.AfterFrame();
                if (session.begun()) {
                    begunAt = frame;
                    ReportStart(session, hadSave, out);
                }
            }
            if (options.autoplay && session.begun()) {
                autoplayer.Step(host.engine().time().time());
            }
            if (session.begun() && (frame == begunAt + kOfflineRevenueFrames ||
                                    (frame == frames && frame < begunAt + kOfflineRevenueFrames))) {
                ReportOfflineRevenue(session, out);
            }
            if (frame % framesPerMinute == 0 || frame == frames) {
                out << StatusLine(host.contexts(), host.engine().time().time(),
                                  session.guestsServed())
                    << "\n";
            }
        }
        if (!session.begun()) {
            throw AppError("the game did not begin within the run; nothing was saved");
        }
        host.Quit();
        // The quit notice may post work (writing the save) for the next frame.
        host.Frame(0.0f);
        errors.Drain(host.engine().log());
        errors.Finish();
        if (observer != nullptr) {
            observer->Stopped(host);
        }
        std::error_code ec;
        const bool saved =
            std::filesystem::exists(saveFile, ec) &&
            (!hadSave || std::filesystem::last_write_time(saveFile, ec) != savedBefore);
        if (saved) {
            out << "tavern: saved " << saveFile.string() << "\n";
        } else {
            err << "tavern: the game was not saved\n";
            return 1;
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
