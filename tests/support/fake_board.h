#pragma once
// A Board with settable positions that keeps what a construction writes.

#include <QStringList>
#include <vector>

#include "constructions/board.h"

namespace testing_support {

class FakeBoard : public constructions::Board {
 public:
  FakeBoard(int position1, int position2) : position1(position1), position2(position2) {}

  int trackBar1Position() const override { return position1; }
  int trackBar2Position() const override { return position2; }
  void setTitle(const QString& t) override { title = t; }
  void setMemoLines(const QStringList& lines) override { memo = lines; }
  void setStatus(const QString& s) override { status = s; }
  const std::vector<int>* exactData() const override { return exact.empty() ? nullptr : &exact; }

  int position1;
  int position2;
  // Data set exactly: none while the positions give them.
  std::vector<int> exact;
  QString title;
  QStringList memo;
  QString status;
};

}  // namespace testing_support
