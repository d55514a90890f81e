/*
 * Notes the first SIGINT or SIGTERM in a global that the run polls through requested(), while the
 * replaced handlers wait in two more globals for the destructor. This state belongs to the
 * process, so it serves one StopSignals at a time.
 */
#include "stop_signals.hpp"

#include <csignal>

namespace tavern::app {

namespace {

volatile std::sig_atomic_t g_requested = 0;

struct sigaction g_previousInt {};
struct sigaction g_previousTerm {};

extern "C" void OnStopSignal(int signal) {
    if (g_requested == 0) {
        g_requested = signal;
    }
}

}  // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers are installed; clearing it afterwards could wipe out a signal
    // that had just arrived.
    g_requested = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted file calls restart: a save in progress goes on.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &g_previousInt);
    sigaction(SIGTERM, &action, &g_previousTerm);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &g_previousInt, nullptr);
    sigaction(SIGTERM, &g_previousTerm, nullptr);
}

int StopSignals::requested() const {
    return g_requested;
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "a signal";
    }
}

}  // namespace tavern::app
