#include "platform/engine/system/EndSignals.h"

#include <array>
#include <csignal>

#include <unistd.h>

namespace tavrelle {

namespace {

/// Ctrl-C, a desktop's or launcher's end, and the terminal closed.
constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t asked = 0;

/// Ends the process as the signal would have, had the game not taken it.
void EndAsSignalled(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Only what is safe in a signal handler.
void OnSignal(int signal) {
    if (asked != 0) return EndAsSignalled(signal);
    asked = signal;
    alarm(EndSignals::kEndsWithinSeconds);
}

void OnOverdue(int /*alarm*/) {
    EndAsSignalled(asked);
}

void Take(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

/// A signal that the game was started with ignored (a background job, nohup) stays ignored.
bool IsIgnored(int signal) {
    struct sigaction before {};
    return sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN;
}

}  // namespace

EndSignals::Loop::Loop() {
    asked = 0;
    Take(SIGALRM, &OnOverdue);
    for (const int signal : kSignals) {
        if (!IsIgnored(signal)) Take(signal, &OnSignal);
    }
}

EndSignals::Loop::~Loop() {
    // What was asked for is under way: the rest of the end keeps its time limit and the second signal.
    if (asked != 0) return;
    for (const int signal : kSignals) {
        if (!IsIgnored(signal)) Take(signal, SIG_DFL);
    }
    Take(SIGALRM, SIG_DFL);
}

std::optional<int> EndSignals::Asked() {
    return asked != 0 ? std::optional<int>(asked) : std::nullopt;
}

}  // namespace tavrelle
