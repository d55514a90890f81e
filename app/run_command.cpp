#include "run_command.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <ostream>

#include "app_error.hpp"
#include "autoplay/ads_autoplay.hpp"
#include "autoplayer.hpp"
#include "combat/levels/i_levels_provider.hpp"
#include "data_folder.hpp"
#include "data_folder_lock.hpp"
#include "game_errors.hpp"
#include "game_host.hpp"
#include "run_session.hpp"
#include "save/contexts_to_save_model_service.hpp"
#include "status_line.hpp"
#include "stop_signals.hpp"

namespace tavern::app {

namespace {

constexpr const char* kSaveFile = "SavedData.dat";

void Warn(std::ostream& err, const std::string& text) {
    err << "tavern: warning: " << text << "\n";
}

// Which file the game came from, and what was found on the way: the player hears of every
// file set aside, of play lost to a backup, and of records the content no longer knows.
void ReportStart(const Storage::ContextsToSaveModelService& service, std::ostream& out,
                 std::ostream& err) {
    const Storage::ContextsToSaveModelService::LoadOutcome& load = service.LastLoad();
    for (const auto& bad : load.setAside) {
        Warn(err, bad.file.filename().string() + " does not load (" + bad.reason +
                      "); it was moved to " + bad.aside.string());
    }
    if (load.loaded && load.loaded->filename() == kSaveFile) {
        out << "tavern: loaded " << kSaveFile << "\n";
    } else if (load.loaded) {
        Warn(err, "the play since the backup " + load.loaded->filename().string() +
                      " was written is lost");
        out << "tavern: loaded the backup " << load.loaded->filename().string() << "\n";
    } else if (!load.setAside.empty()) {
        out << "tavern: " << kSaveFile << " could not be loaded; a new game runs\n";
    } else {
        out << "tavern: new game\n";
    }
    for (const std::string& line : load.held) {
        Warn(err, line);
    }
    for (const std::string& line : load.unknownAssets) {
        Warn(err, line + ": dropped");
    }
    if (load.skippedCopy) {
        Warn(err, "the save as loaded is kept as " + load.skippedCopy->string());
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
        StopSignals signals;
        CreateDataFolder(options.data);
        const DataFolderLock lock(options.data);
        const std::filesystem::path saveFile = options.data / kSaveFile;
        CheckDataFolder(options.data, saveFile);

        GameHost host({options.assets, options.data, options.seed});
        out << "tavern: content " << options.assets.string() << ", data " << options.data.string()
            << ", seed " << options.seed << (options.autoplay ? ", autoplay" : "") << "\n";
        auto& service = host.container().Resolve<Storage::ContextsToSaveModelService>();

        GameErrors errors(err);
        RunSession session(host.contexts(), host.startingCards());
        Autoplayer autoplayer(host.contexts(), &host.container().Resolve<const ILevelsProvider>(),
                              &host.engine());
        AdsAutoplay adsAutoplay(host.engine());
        if (observer != nullptr) {
            observer->Started(host);
        }
        const long frames = std::max(1L, std::lround(options.minutes * 60.0 / kFrameStep));
        const long framesPerMinute = std::lround(60.0 / kFrameStep);
        // The offline revenue is paid within a few frames of the load.
        constexpr long kOfflineRevenueFrames = 5;
        long begunAt = 0;
        long frame = 1;
        for (; frame <= frames && signals.requested() == 0; ++frame) {
            host.Frame(kFrameStep);
            errors.Drain(host.engine().log());
            if (observer != nullptr) {
                observer->AfterFrame(host);
            }
            if (!session.begun()) {
                session.AfterFrame();
                if (session.begun()) {
                    begunAt = frame;
                    ReportStart(service, out, err);
                }
            }
            if (options.autoplay && session.begun()) {
                autoplayer.Step(host.engine().time().time());
                adsAutoplay.Step(host.engine().time().time());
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
        const int stoppedBy = signals.requested();
        if (stoppedBy != 0) {
            out << StatusLine(host.contexts(), host.engine().time().time(), session.guestsServed())
                << "\n";
        }
        if (!session.begun()) {
            if (stoppedBy != 0) {
                err << "tavern: stopped by " << SignalName(stoppedBy)
                    << " before the game began; nothing was saved\n";
                return 128 + stoppedBy;
            }
            throw AppError("the game did not begin within the run; nothing was saved");
        }
        const std::uint64_t savesBefore = service.SavesWritten();
        host.Quit();
        // The quit notice may post work (writing the save) for the next frame.
        host.Frame(0.0f);
        errors.Drain(host.engine().log());
        errors.Finish();
        if (observer != nullptr) {
            observer->Stopped(host);
        }
        if (service.SavesWritten() == savesBefore) {
            err << "tavern: the game was not saved\n";
            return 1;
        }
        out << "tavern: saved " << saveFile.string() << "\n";
        const double played = static_cast<double>(frame - 1) * kFrameStep / 60.0;
        if (stoppedBy != 0) {
            out << "tavern: stopped by " << SignalName(stoppedBy) << " after " << played
                << " game minutes\n";
            out.flush();
            return 128 + stoppedBy;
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
