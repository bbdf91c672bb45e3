// The watcher thread sleeps in sigwait: it costs nothing while no signal comes.
#include "platform/stop_signals.h"

#include <pthread.h>

namespace glyph {

namespace {

// Every signal whose default ends the process and that comes from outside it, rather
// than from a fault of its own code (SIGSEGV, SIGFPE and the like), which a waiting
// thread could never take. SIGXFSZ is left out: the program ignores it, so that a file
// too large for the limit is a full disk, not an end.
constexpr int kEndingSignals[] = {SIGTERM, SIGINT,    SIGHUP,  SIGQUIT, SIGUSR1,
                                  SIGUSR2, SIGALRM,   SIGPIPE, SIGPROF, SIGVTALRM,
                                  SIGXCPU, SIGIO,     SIGPWR,  SIGSTKFLT};

}  // namespace

StopSignals::StopSignals(StopRequests& target) : target_(target) {
    sigemptyset(&signals_);
    for (const int ending : kEndingSignals) {
        sigaddset(&signals_, ending);
    }
    // The real-time signals end the process too; those the C library keeps for its
    // threads lie below SIGRTMIN.
    for (int realTime = SIGRTMIN; realTime <= SIGRTMAX; ++realTime) {
        sigaddset(&signals_, realTime);
    }
    pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    watcher_ = std::thread([this] { Watch(); });
}

StopSignals::~StopSignals() {
    ending_ = true;
    // A signal aimed at the watcher alone wakes its sigwait; it sees ending_ and returns.
    // The thread is not killed by it: the signal is blocked and only sigwait takes it.
    pthread_kill(watcher_.native_handle(), SIGTERM);  // NOLINT(bugprone-bad-signal-to-kill-thread)
    watcher_.join();
}

void StopSignals::Watch() {
    while (true) {
        int received = 0;
        if (sigwait(&signals_, &received) != 0) {
            continue;
        }
        if (ending_) {
            return;
        }
        target_.RequestStop();
    }
}

}  // namespace glyph
