#pragma once
// Runs event handlers so that an error escaping one ends that handler only.
//
// The outermost handler reports the error (the window shows the standard
// error box) and returns normally, leaving what was drawn. A handler that runs
// nested inside another one (a track bar's change handler started by a
// button setting the track bar) must not throw through the widget toolkit's
// signal machinery: it records the error instead, and the outer handler calls
// checkNested() after each statement that can nest, which ends it as if the
// error had passed straight through.

#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace app {

class HandlerGuard {
 public:
  using Reporter = std::function<void(const QString& message)>;
  explicit HandlerGuard(Reporter report) : report_(std::move(report)) {}

  template <typename Body>
  void run(Body&& body) {
    ++depth_;
    try {
      body();
    } catch (const std::exception& e) {
      fail(QString::fromUtf8(e.what()));
    } catch (...) {
      fail(QStringLiteral("Unknown error"));
    }
    --depth_;
    if (depth_ == 0 && pending_) {
      const QString message = *std::exchange(pending_, std::nullopt);
      report_(message);
    }
  }

  // Ends the running handler if a handler nested in it failed.
  void checkNested() const {
    if (pending_) throw NestedFailure();
  }

  [[nodiscard]] int depth() const { return depth_; }

 private:
  struct NestedFailure : std::exception {
    const char* what() const noexcept override { return "nested handler failed"; }
  };

  void fail(const QString& message) {
    // A nested failure already holds the message that ends every handler
    // up to the outermost one.
    if (!pending_) pending_ = message;
  }

  Reporter report_;
  int depth_ = 0;
  std::optional<QString> pending_;
};

}  // namespace app
