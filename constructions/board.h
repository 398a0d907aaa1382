#pragma once
// What a construction sees of the window: the two parameters it reads and the
// three texts it writes. The main window implements it; tests fake it.

#include <QString>

namespace constructions {

class Board {
 public:
  virtual ~Board() = default;
  [[nodiscard]] virtual int trackBar1Position() const = 0;
  [[nodiscard]] virtual int trackBar2Position() const = 0;
  virtual void setTitle(const QString& title) = 0;
  virtual void clearMemo() = 0;
  virtual void addMemoLine(const QString& line) = 0;
  virtual void setStatus(const QString& status) = 0;
};

}  // namespace constructions
