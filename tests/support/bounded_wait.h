#pragma once
// For the checks that something does NOT happen for a while (a timer that
// must stay stopped, a view that must stay at rest): a bounded stretch of
// the event loop that no load on the machine can make a test fail.

#include <QSignalSpy>
#include <QTimer>

namespace testing_support {

// Runs the event loop until a timer of `milliseconds`, started now, fires;
// false if it never does. A timer is handled only after every timer due
// before it, so a tick that falls inside the stretch (a stopped timer that
// was started again, a playback frame) is seen however slowly the machine
// runs: a loaded machine looks at as many ticks as an idle one, and only
// what happens in them can fail the check that follows.
[[nodiscard]] inline bool runEventLoopFor(int milliseconds) {
  QTimer end;
  end.setSingleShot(true);
  end.setTimerType(Qt::PreciseTimer);
  QSignalSpy ended(&end, &QTimer::timeout);
  end.start(milliseconds);
  return ended.wait(milliseconds + 60000);
}

}  // namespace testing_support
