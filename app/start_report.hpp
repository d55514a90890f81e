#pragma once

#include <iosfwd>
#include <string_view>

#include "save/save_file_store.hpp"

namespace Storage {
class ContextsToSaveModelService;
}

namespace tavern::app {

class RunSession;

// The save file in the data folder.
inline constexpr std::string_view kSaveFile = Storage::SaveFileStore::kFileName;

// Which file the game came from, and what was found on the way: the player hears of every
// file set aside, of play lost to a backup, and of records the content no longer knows.
void ReportStart(const Storage::ContextsToSaveModelService& service, std::ostream& out,
                 std::ostream& err);

// What a loaded game paid for the time away (nothing for a new game).
void ReportOfflineRevenue(const RunSession& session, std::ostream& out);

}  // namespace tavern::app
