// Every signal that would end the program (SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1,
// SIGALRM, SIGPIPE and the rest) as a request to stop, so the program ends as if Q was
// pressed and keeps what would be lost.
#pragma once

#include <signal.h>

#include <atomic>
#include <thread>

#include "platform/backend.h"

namespace glyph {

// Blocks those signals and waits for them on a thread of its own, which calls
// target.RequestStop() for each. No handler runs inside the interrupted code, so the
// request may take locks and wake the window's event wait. Construct it before any
// other thread starts: threads inherit the blocked set, and a thread that did not
// would take the signal's default action.
class StopSignals {
  public:
    explicit StopSignals(StopRequests& target);
    // The signals stay blocked afterwards: one that arrives while the program ends
    // must not turn a clean exit into a killed one.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

  private:
    void Watch();

    StopRequests& target_;
    sigset_t signals_{};
    std::atomic<bool> ending_ = false;
    std::thread watcher_;
};

}  // namespace glyph
