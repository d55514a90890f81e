/*
 * Tells the player where the game came from and what the time away earned. ReportStart reads the
 * service's last load outcome, so it belongs after the load; the result goes to `out` and each
 * loss or oddity to `err` through Warn. ReportOfflineRevenue reads RunSession instead, and prints
 * nothing until the session has noticed that a loaded game has begun.
 */
#include "start_report.hpp"

#include <ostream>

#include "run_session.hpp"
#include "save/contexts_to_save_model_service.hpp"
#include "status_line.hpp"

namespace tavern::app {

namespace {

void Warn(std::ostream& err, const std::string& text) {
    err << "tavern: warning: " << text << "\n";
}

}  // namespace

void ReportStart(const Storage::ContextsToSaveModelService& service, std::ostream& out,
                 std::ostream& err) {
    const Storage::ContextsToSaveModelService::LoadOutcome& load = service.LastLoad();
    for (const auto& bad : load.setAside) {
        Warn(err, bad.file.filename().string() + " does not load (" + bad.reason +
                      "); it was moved to " + bad.aside.string());
    }
    // A loaded file with any other name than kSaveFile counts as a backup. When nothing was
    // loaded, a file set aside is what separates a failed load from a plain new game.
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
    // A loaded game that earned nothing still gets its line, with both amounts shown as 0.
    const RunSession::OfflineRevenue paid =
        session.offlineRevenue().value_or(RunSession::OfflineRevenue{});
    out << "tavern: offline revenue for the time away: " << FormatAmount(paid.primary)
        << " to collect at the placements, " << FormatAmount(paid.secondary)
        << " paid to the workers' owners\n";
}

}  // namespace tavern::app
