#include "platform/ecs/pending_flag_block.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace ecs {

namespace {

constexpr std::size_t kWord = sizeof(std::uint64_t);

constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// Eight cells as one word.
std::uint64_t Load(const bool* cells) {
    std::uint64_t word = 0;
    std::memcpy(&word, cells, kWord);
    return word;
}

// The mask keeping the bytes of a word from `byte` on, in memory order.
std::uint64_t FromByte(std::size_t byte) {
    const std::uint64_t all = ~std::uint64_t{0};
    if constexpr (kLittleEndian) {
        return all << (8 * byte);
    } else {
        return all >> (8 * byte);
    }
}

// The index, within `word`, of its first non-zero byte in memory order.
std::size_t FirstSetByte(std::uint64_t word) {
    if constexpr (kLittleEndian) {
        return static_cast<std::size_t>(std::countr_zero(word)) / 8;
    } else {
        return static_cast<std::size_t>(std::countl_zero(word)) / 8;
    }
}

}  // namespace

bool* PendingFlagBlock::NewCell() {
    if (size_ % kChunkSize == 0) {
        chunks_.push_back(std::make_shared<bool[]>(kChunkSize));
        cells_.push_back(chunks_.back().get());
    }
    return chunks_.back().get() + size_++ % kChunkSize;
}

const bool* PendingFlagBlock::Add(PendingFlag* flag) {
    bool* cell = NewCell();
    if (flag == nullptr || flag->storage_ != nullptr) {
        *cell = true;
        hasFixedEntries_ = true;
        if (raises_) {
            raises_->Raise();
        }
        if (flag == nullptr) {
            return cell;
        }
        shared_.push_back(flag->storage_);
        return flag->cell_;
    }
    *cell = flag->local_;
    flag->cell_ = cell;
    flag->storage_ = chunks_.back();
    flag->raises_ = raises_;
    // The flag of a list: its entries now raise it here, and through it this block's list.
    if (flag->raisedBy_) {
        flag->raisedBy_->cell = cell;
        flag->raisedBy_->storage = flag->storage_;
        flag->raisedBy_->up = raises_;
    }
    if (*cell && raises_) {
        raises_->Raise();
    }
    return cell;
}

std::size_t PendingFlagBlock::ScanFrom(std::size_t from) const {
    for (std::size_t index = from; index < size_;) {
        const bool* chunk = cells_[index / kChunkSize];
        const std::size_t base = index - index % kChunkSize;
        // The cells past the last entry are clear: the scan ends with the word holding it.
        const std::size_t end = std::min(kChunkSize, size_ - base);
        // The word holding `index`, without the cells before it.
        std::size_t offset = index % kChunkSize - index % kWord;
        std::uint64_t word = Load(chunk + offset) & FromByte(index % kWord);
        while (word == 0 && offset + kWord < end) {
            offset += kWord;
            word = Load(chunk + offset);
        }
        if (word != 0) {
            return base + offset + FirstSetByte(word);
        }
        index = base + kChunkSize;
    }
    return size_;
}

}  // namespace ecs
