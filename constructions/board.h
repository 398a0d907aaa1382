#pragma once
// What a construction sees of the window: the two parameters it reads and the
// three texts it writes. The main window implements it; tests fake it.

#include <QString>
#include <QStringList>

#include <vector>

namespace constructions {

class Board {
 public:
  virtual ~Board() = default;
  [[nodiscard]] virtual int trackBar1Position() const = 0;
  [[nodiscard]] virtual int trackBar2Position() const = 0;
  // The lesson's data when they were set exactly (typed, dragged, given on
  // the command line) rather than by the bars, one per datum in the status
  // line's order; nullptr while the positions give them. The positions
  // above are then the setting that draws those data.
  [[nodiscard]] virtual const std::vector<int>* exactData() const { return nullptr; }
  virtual void setTitle(const QString& title) = 0;
  // The explanation panel's lines, replacing those it had.
  virtual void setMemoLines(const QStringList& lines) = 0;
  virtual void setStatus(const QString& status) = 0;
};

}  // namespace constructions
