#pragma once

// Under callgrind started with --collect-atstart=no, only what a benchmark brackets with
// TAVERN_TOGGLE_FRAME_COUNTING is counted, so the instructions of its timed frames can be read
// without the set-up around them. Without valgrind's header both do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TAVERN_TOGGLE_FRAME_COUNTING() CALLGRIND_TOGGLE_COLLECT
#define TAVERN_UNDER_VALGRIND() (RUNNING_ON_VALGRIND != 0)
#else
#define TAVERN_TOGGLE_FRAME_COUNTING()
#define TAVERN_UNDER_VALGRIND() false
#endif
