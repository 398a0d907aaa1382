#pragma once
// The settings kept between runs — step by step, its speed, whether the
// step shown stands out and its list of steps, the white ground, the
// projector's colours, the folder a figure was last saved in, the window's
// position — in
// the user's configuration folder (~/.config/Velmora/Korvela.conf), in the
// INI form QSettings writes. A program that has not set its maker's name (a
// test) keeps none.
//
// The file is read at once and only when it is a regular file of a sane
// size: a FIFO, a device or a huge file in its place gives the defaults
// without waiting. Only the keys the program knows are kept, and writing
// puts a new file in the file's place: a link there is replaced, never
// written through.

#include <QString>
#include <QVariant>

#include <map>

namespace app {

class KeptSettings {
 public:
  enum class Key {
    StepByStep, Speed, WhiteGround, Folder, Position, Highlight, ProjectorColours, StepList,
    Language, RecentClasses
  };

  // Reads the file, when settings are kept.
  KeptSettings();

  // The settings file ("" when none is kept).
  [[nodiscard]] static QString path();
  // The largest file read.
  static constexpr qint64 kMaxBytes = 64 * 1024;

  // The value the file held or was given; an invalid QVariant when none.
  [[nodiscard]] QVariant value(Key key) const;
  // Sets a value and writes the file.
  void setValue(Key key, const QVariant& value);
  // Several values, written once.
  void setValues(const std::map<Key, QVariant>& values);

 private:
  void write() const;

  std::map<Key, QVariant> values_;
};

}  // namespace app
