// The watcher thread sleeps in sigwait: it costs nothing while no signal comes.
#include "platform/stop_signals.h"

#include <pthread.h>

namespace glyph {

StopSignals::StopSignals(StopRequests& target) : target_(target) {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGTERM);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGHUP);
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
