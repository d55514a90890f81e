#pragma once

namespace tavern::app {

// While it lives, SIGINT and SIGTERM do not end the program: they ask the run to stop as
// quitting does (the game saves), and the run then exits with the signal's conventional
// status, 128 + its number. Further signals while the game saves change nothing, so the save
// is never cut short. The handlers it replaced come back when it goes.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The first signal received, 0 while none was.
    int requested() const;
};

// "SIGINT", "SIGTERM".
const char* SignalName(int signal);

}  // namespace tavern::app
