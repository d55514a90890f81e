#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/ecs/pending_flag.hpp"

namespace ecs {

// A system list's storage for the flags of its execute systems: one cell per entry, in entry
// order, so the next entry that may have work is found by reading contiguous memory, eight
// entries at a time.
class PendingFlagBlock {
public:
    PendingFlagBlock() = default;
    // The block of a list whose own flag is `raised` (nullptr: none): raising the flag of an
    // entry whose value moved into this block raises it too, as does adding an entry that may
    // have work.
    explicit PendingFlagBlock(PendingFlag* raised) {
        if (raised != nullptr) {
            raises_ = raised->raisedBy();
        }
    }
    // The flags point into the chunks.
    PendingFlagBlock(const PendingFlagBlock&) = delete;
    PendingFlagBlock& operator=(const PendingFlagBlock&) = delete;

    // Adds the cell of the next entry and returns where to read that entry's flag, valid as
    // long as this block. The first time `flag` joins a list its value moves into the new
    // cell. A flag another list (or an earlier entry) moved already stays in that cell, which
    // this block then shares; its entry's cell, like that of an entry without a flag (nullptr),
    // is always set, so the returned flag is read only for an entry about to be called.
    const bool* Add(PendingFlag* flag);

    // The first entry from `from` on whose cell is set; size() when there is none.
    std::size_t NextSet(std::size_t from) const {
        // Most often the very next one, when it runs every time.
        if (from < size_ && cells_[from / kChunkSize][from % kChunkSize]) {
            return from;
        }
        return ScanFrom(from);
    }
    std::size_t size() const { return size_; }
    // Whether some entry's cell is always set (it has no flag, or another list holds its
    // flag): the raised flag then cannot tell when the list is idle.
    bool hasFixedEntries() const { return hasFixedEntries_; }

private:
    // One cache line of cells per allocation; the unused cells of the last one are clear.
    static constexpr std::size_t kChunkSize = 64;

    bool* NewCell();
    std::size_t ScanFrom(std::size_t from) const;

    std::vector<std::shared_ptr<bool[]>> chunks_;
    // chunks_[i].get(), read by every scan.
    std::vector<const bool*> cells_;
    std::size_t size_ = 0;
    // Other lists' storage, for flags that were moved before they joined this list.
    std::vector<std::shared_ptr<const void>> shared_;
    std::shared_ptr<PendingFlag::Raised> raises_;
    bool hasFixedEntries_ = false;
};

}  // namespace ecs
