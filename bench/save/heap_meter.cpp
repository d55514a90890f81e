/*
 * Replaces the global operator new and delete so that what passes through them moves two atomic
 * counters, which the heap_meter functions read and reset.
 */
#include "heap_meter.hpp"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_inUse{0};
std::atomic<std::size_t> g_peak{0};

void* Take(std::size_t size) {
    // malloc(0) may return null, which the check below would take for exhausted memory.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    // Counts the block's usable size, not the requested one, so Give can subtract the same amount
    // from the pointer alone.
    const std::size_t now = g_inUse += malloc_usable_size(block);
    std::size_t peak = g_peak.load();
    // A failed exchange reloads peak, so the loop also ends once another thread has stored a
    // higher one.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
    return block;
}

void Give(void* block) {
    if (block != nullptr) {
        g_inUse -= malloc_usable_size(block);
        std::free(block);
    }
}

}  // namespace

namespace heap_meter {

std::size_t InUse() {
    return g_inUse.load();
}
std::size_t Peak() {
    return g_peak.load();
}
void ResetPeak() {
    g_peak = g_inUse.load();
}

}  // namespace heap_meter

void* operator new(std::size_t size) {
    return Take(size);
}
void* operator new[](std::size_t size) {
    return Take(size);
}
void operator delete(void* block) noexcept {
    Give(block);
}
void operator delete[](void* block) noexcept {
    Give(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Give(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Give(block);
}
