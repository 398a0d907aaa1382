#pragma once
// What the long whole-program tests share: turning the event loop the way a
// user's pause would, and their sizes taken from the environment.

#include <QCoreApplication>
#include <QEvent>

#include <cstdlib>

namespace testing_support {

// Lets queued events run, then the objects whose deletion was deferred go,
// then what their going queued.
inline void turnEventLoop() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// The whole number in the environment variable `name` (0 to 10^9), else
// `fallback`.
[[nodiscard]] inline int environmentNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == 0) return fallback;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return (*end == 0 && value >= 0 && value <= 1000000000L) ? static_cast<int>(value) : fallback;
}

}  // namespace testing_support
