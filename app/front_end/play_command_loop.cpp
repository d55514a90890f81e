/*
 * Runs one play session from start to final save: it claims the data folder, starts the game,
 * waits for it to begin, then reads one command at a time and hands it to the front end. Both
 * public entry points share one function and differ just in the line reader they supply. A stop
 * signal is a request polled between steps, so once the game has begun, the quit command, the end
 * of input and a signal all lead to the same quit-and-save steps. An exception skips those steps
 * and ends in exit code 1.
 */
#include "front_end/play_command_loop.hpp"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <ostream>

#include "app_error.hpp"
#include "data_folder.hpp"
#include "data_folder_lock.hpp"
#include "front_end/front_end.hpp"
#include "front_end/line_reader.hpp"
#include "front_end/play_command.hpp"
#include "game_errors.hpp"
#include "game_host.hpp"
#include "run_session.hpp"
#include "save/contexts_to_save_model_service.hpp"
#include "start_report.hpp"
#include "status_line.hpp"
#include "stop_signals.hpp"

namespace tavern::app {

namespace {

using MakeReader = std::function<std::unique_ptr<LineReader>(const StopSignals&)>;

// The longest the game may take to begin after the start.
constexpr double kBeginSeconds = 10.0;
// Frames after the beginning by which a loaded game has paid for the time away.
constexpr int kOfflineRevenueFrames = 5;

// A line as echoed: what cannot be shown reads as "?".
std::string Printable(const std::string& line) {
    std::string shown = TrimLine(line);
    for (char& c : shown) {
        // Plain char may be signed, which would make a UTF-8 byte such as 0xC3 negative and so
        // less than 0x20. The cast keeps such bytes as they are, while a tab between "click" and
        // "3" is echoed as "click?3".
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            c = '?';
        }
    }
    return shown;
}

// The reader comes as a factory because the descriptor reader needs the StopSignals object, which
// exists only once this function runs. It is declared after signals and therefore destroyed before
// it.
int Play(const RunOptions& options, const MakeReader& makeReader, std::ostream& out,
         std::ostream& err, const PlaySettings& settings) {
    try {
        StopSignals signals;
        const std::unique_ptr<LineReader> in = makeReader(signals);
        CreateDataFolder(options.data);
        // The folder is created before it is locked, and checked only with the lock held. The lock
        // is declared before host, so it is destroyed after it and covers the whole life of the
        // game.
        const DataFolderLock lock(options.data);
        const std::filesystem::path saveFile = options.data / kSaveFile;
        CheckDataFolder(options.data);

        HostSettings hostSettings{options.assets, options.data, options.seed};
        hostSettings.clock = settings.clock;
        hostSettings.debugTools = options.debugTools;
        GameHost host(hostSettings);
        out << "tavern: content " << options.assets.string() << ", data " << options.data.string()
            << ", seed " << options.seed << "\n";
        auto& service = host.container().Resolve<Storage::ContextsToSaveModelService>();
        GameErrors errors(err);
        RunSession session(host.contexts(), host.startingCards());
        if (settings.observer != nullptr) {
            settings.observer->Started(host);
        }
        // The front end's frame hook; returning false reports that a stop was requested. It
        // captures by reference, so signals, errors and session must be declared before front and
        // outlive it.
        const auto afterFrame = [&] {
            errors.Drain(host.engine().log());
            if (settings.observer != nullptr) {
                settings.observer->AfterFrame(host);
            }
            session.AfterFrame();
            return signals.requested() == 0;
        };
        FrontEnd front(
            host,
            [&] {
                return StatusLine(host.contexts(), host.engine().time().time(),
                                  session.guestsServed());
            },
            afterFrame);

        for (double waited = 0; !session.begun() && waited < kBeginSeconds; waited += kFrameStep) {
            if (!front.Wait(kFrameStep)) {
                break;
            }
        }
        // The session is tested before the signal: if the game begins in the same frame a signal
        // arrives, the run goes on to the ordinary ending and saves. Only a game that never began
        // leaves here without saving.
        if (!session.begun()) {
            if (signals.requested() != 0) {
                err << "tavern: stopped by " << SignalName(signals.requested())
                    << " before the game began; nothing was saved\n";
                // SIGINT is 2 and SIGTERM 15, so these exits are 130 and 143.
                return 128 + signals.requested();
            }
            throw AppError("the game did not begin; nothing was saved");
        }
        ReportStart(service, out, err);
        front.Wait(kOfflineRevenueFrames * kFrameStep);
        ReportOfflineRevenue(session, out);
        front.Wait(kSettleSeconds);
        if (signals.requested() == 0) {
            out << front.Look().Render();
        }

        bool refused = false;
        long lineNumber = 0;
        std::string line;
        while (signals.requested() == 0) {
            if (settings.interactive) {
                out << "> " << std::flush;
            } else {
                // Without a prompt the output is still flushed before the read, so a program
                // driving the game through pipes sees the last result before it must send the next
                // line.
                out.flush();
            }
            const LineReader::Result read = in->Next(line);
            if (read == LineReader::Result::End || read == LineReader::Result::Stopped) {
                break;
            }
            ++lineNumber;
            const ParsedLine parsed =
                read == LineReader::Result::TooLong
                    ? ParsedLine{std::nullopt, "the line is longer than " +
                                                   std::to_string(kMaxLineLength) + " characters"}
                    : ParsePlayLine(line);
            if (parsed.skip()) {
                continue;
            }
            if (!settings.interactive) {
                out << "> "
                    << (read == LineReader::Result::TooLong ? std::string("(a long line)")
                                                            : Printable(line))
                    << "\n";
            }
            // Starts as done, so a command that sets no outcome, such as wait or help, counts as
            // carried out.
            ActionOutcome outcome{true, ""};
            bool print = true;
            if (parsed.command) {
                const PlayCommand& command = *parsed.command;
                switch (command.kind) {
                    case PlayCommand::Kind::Click:
                        outcome = front.Click(command.number);
                        break;
                    case PlayCommand::Kind::Slide:
                        outcome = front.Slide(command.number, command.value);
                        break;
                    case PlayCommand::Kind::Tap:
                        outcome = front.Tap(command.name);
                        break;
                    case PlayCommand::Kind::Wait:
                        front.Wait(command.value);
                        break;
                    case PlayCommand::Kind::Save: {
                        print = false;
                        const std::uint64_t before = service.SavesWritten();
                        // As when the player switches away: the game saves on losing focus.
                        host.engine().SetFocus(false);
                        front.Wait(kFrameStep);
                        host.engine().SetFocus(true);
                        // One frame is given for the save to be written, and only a grown counter
                        // proves it: 3 before and 4 after is a save, 3 and 3 is a refusal.
                        if (service.SavesWritten() > before) {
                            out << "saved " << saveFile.string() << "\n";
                        } else {
                            outcome = {false, "the game was not saved"};
                        }
                        break;
                    }
                    case PlayCommand::Kind::Quit:
                        break;
                    case PlayCommand::Kind::Help:
                        print = false;
                        out << PlayHelp();
                        break;
                }
                // The break inside the switch leaves only the switch; this one leaves the reading
                // loop.
                if (command.kind == PlayCommand::Kind::Quit) {
                    break;
                }
            } else {
                outcome = {false, parsed.error};
            }
            if (!outcome.done) {
                // Stays set for the rest of the session, as it decides the exit code of a script.
                // Later commands are still carried out.
                refused = true;
                err << "tavern: ";
                if (!settings.interactive) {
                    err << "line " << lineNumber << ": ";
                }
                err << outcome.message << "\n";
                err.flush();
                continue;
            }
            if (print && signals.requested() == 0) {
                out << front.Look().Render();
            }
        }

        // Both values are taken before quitting: a signal that arrives during the final save no
        // longer changes the exit code, and saves made earlier by the save command do not pass for
        // the final one.
        const int stoppedBy = signals.requested();
        const std::uint64_t savesBefore = service.SavesWritten();
        host.Quit();
        // The quit notice may post work (writing the save) for the next frame.
        host.Frame(0.0f);
        errors.Drain(host.engine().log());
        errors.Finish();
        if (settings.observer != nullptr) {
            settings.observer->Stopped(host);
        }
        if (service.SavesWritten() == savesBefore) {
            err << "tavern: the game was not saved\n";
            // A signal outranks a failed save in the exit code, so after SIGTERM the failure shows
            // only in the message.
            return stoppedBy != 0 ? 128 + stoppedBy : 1;
        }
        out << "tavern: saved " << saveFile.string() << "\n";
        if (stoppedBy != 0) {
            out << "tavern: stopped by " << SignalName(stoppedBy) << "\n";
            out.flush();
            return 128 + stoppedBy;
        }
        out.flush();
        // A person at a terminal has already seen the refusal, so only a script turns it into a
        // failing exit code.
        return refused && !settings.interactive ? 1 : 0;
    } catch (const AppError& error) {
        err << "tavern: " << error.what() << "\n";
    } catch (const std::exception& error) {
        err << "tavern: the game failed to run: " << error.what() << "\n";
    }
    return 1;
}

}  // namespace

int PlayGame(const RunOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
             const PlaySettings& settings) {
    // This reader is not given the signals, so one that arrives during a blocked read is noticed
    // only when that read returns.
    return Play(
        options, [&in](const StopSignals&) { return std::make_unique<StreamLineReader>(in); }, out,
        err, settings);
}

int PlayGame(const RunOptions& options, int inFd, std::ostream& out, std::ostream& err,
             const PlaySettings& settings) {
    return Play(
        options,
        [inFd](const StopSignals& signals) {
            return std::make_unique<FdLineReader>(inFd, signals);
        },
        out, err, settings);
}

}  // namespace tavern::app
