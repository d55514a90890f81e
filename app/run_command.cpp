/*
 * Plays one headless run from start to exit code. It prepares and locks the data folder, builds
 * the host, steps it frame by frame with reports and optional autoplay, then sends the quit notice
 * and checks that a save was written. Time is counted in frames of kFrameStep and not by a clock,
 * so the length of a run does not depend on the machine's speed. The result is 0 after a saved
 * run, 128 plus the signal number after a stop by signal, and 1 for a failure.
 */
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
#include "start_report.hpp"
#include "status_line.hpp"
#include "stop_signals.hpp"

namespace tavern::app {

int RunGame(const RunOptions& options, std::ostream& out, std::ostream& err,
            RunObserver* observer) {
    try {
        // Made before the loading starts: the loop tests for a request before its first frame, so
        // a stop asked for by then runs no frame at all.
        StopSignals signals;
        CreateDataFolder(options.data);
        // Taken once the folder exists and before its contents are checked. It is declared before
        // the host and so is released after the host is destroyed, which keeps the folder locked
        // through the teardown.
        const DataFolderLock lock(options.data);
        const std::filesystem::path saveFile = options.data / kSaveFile;
        CheckDataFolder(options.data);

        HostSettings hostSettings{options.assets, options.data, options.seed};
        hostSettings.debugTools = options.debugTools;
        GameHost host(hostSettings);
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
        // At least one frame is run, even for zero minutes. With a step of 0.05 s, for example, 2
        // minutes would be 2400 frames.
        const long frames = std::max(1L, std::lround(options.minutes * 60.0 / kFrameStep));
        const long framesPerMinute = std::lround(60.0 / kFrameStep);
        // The offline revenue is paid within a few frames of the load.
        constexpr long kOfflineRevenueFrames = 5;
        long begunAt = 0;
        long frame = 1;
        for (; frame <= frames && signals.requested() == 0; ++frame) {
            host.Frame(kFrameStep);
            // The log is emptied before the observer is called, so an observer won't find this
            // frame's entries there.
            errors.Drain(host.engine().log());
            if (observer != nullptr) {
                observer->AfterFrame(host);
            }
            // The session is polled only until the game has begun, so the start is reported once,
            // and begunAt keeps that frame for the revenue report.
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
            // For a game begun in frame 100 this is frame 105. If the run is only 103 frames long,
            // the second condition reports in frame 103 instead, and the two can't both hold in
            // one run.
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
        // Read once, after the loop, so that the messages and the exit code agree. A signal that
        // came during the very last frame counts as well.
        const int stoppedBy = signals.requested();
        if (stoppedBy != 0) {
            out << StatusLine(host.contexts(), host.engine().time().time(), session.guestsServed())
                << "\n";
        }
        if (!session.begun()) {
            if (stoppedBy != 0) {
                err << "tavern: stopped by " << SignalName(stoppedBy)
                    << " before the game began; nothing was saved\n";
                // The shell's convention for a stop by signal: 130 for SIGINT (2), 143 for SIGTERM
                // (15).
                return 128 + stoppedBy;
            }
            throw AppError("the game did not begin within the run; nothing was saved");
        }
        // The count is taken just before the quit, because earlier saves must not pass for the
        // final one: with 4 written so far, the run counts as saved only if the number has changed
        // afterwards.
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
        // The loop leaves frame one past the last frame run, whether it ended by itself or by a
        // signal, hence the minus one.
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
        // Both handlers only print and then fall through to the return of 1. An AppError carries
        // its own explanation, while other exceptions get a line saying that the run failed.
        err << "tavern: " << error.what() << "\n";
    } catch (const std::exception& error) {
        err << "tavern: the game failed to run: " << error.what() << "\n";
    }
    return 1;
}

}  // namespace tavern::app
