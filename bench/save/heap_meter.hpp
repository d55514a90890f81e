#pragma once

#include <cstddef>

// The heap this program holds, counted by its own operator new and delete: bytes in use now,
// and the most in use since the last ResetPeak.
namespace heap_meter {

std::size_t InUse();
std::size_t Peak();
void ResetPeak();

}  // namespace heap_meter
