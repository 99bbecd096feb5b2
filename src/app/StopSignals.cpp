#include "app/StopSignals.h"

#include <csignal>

namespace App {
namespace {

volatile std::sig_atomic_t s_signal = 0;
struct sigaction s_previousTerm {};
struct sigaction s_previousInt {};

extern "C" void OnStopSignal(int signal) { s_signal = signal; }

}  // namespace

StopSignals::Guard::Guard() {
    s_signal = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // The handler is reset by the first signal, so a second one stops a quit that hangs.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGTERM, &action, &s_previousTerm);
    sigaction(SIGINT, &action, &s_previousInt);
}

StopSignals::Guard::~Guard() {
    sigaction(SIGTERM, &s_previousTerm, nullptr);
    sigaction(SIGINT, &s_previousInt, nullptr);
}

bool StopSignals::Requested() { return s_signal != 0; }
int StopSignals::Signal() { return s_signal; }
void StopSignals::Reset() { s_signal = 0; }

}  // namespace App
