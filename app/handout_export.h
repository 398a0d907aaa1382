#pragma once
// The lesson as one web page for the classroom: a single HTML file that
// needs nothing beside it (no network, no other file, no cookie), opened
// from a USB stick or a virtual classroom in any browser. It holds the
// lesson's title, data and explanation, and the construction in its
// teaching steps as inline SVG: each step a group of what it adds over the
// steps before (as the SVG export draws it), the step's highlight a layer
// over it, the caption of each step, buttons and keys to go through the
// steps, play at 0.25 to 4 times as the program plays (a family of tangents
// tangent by tangent), and a print style that lays the steps out as the
// step sheet does, six frames to a page.

#include <QByteArray>
#include <QString>

namespace lesson {
class LessonSession;
}

namespace app {

struct HandoutOptions {
  bool white = false;  // the figures on a white ground, as the SVG export
  double speed = 1.0;  // the play's speed the page starts at (one of Playback::kSpeeds)
};

// A play draws a step in ticks of this part of it at the slowest speed
// (25 ms of 1.5 s, at 0.25 times): a part of a step's drawing is shown once
// the step's progress reaches its tick.
inline constexpr int kHandoutTicksPerStep = 240;

// The page; an error message in the user's language in place of the bytes
// when it cannot be made.
struct HandoutPage {
  QByteArray bytes;
  QString error;
};
[[nodiscard]] HandoutPage MakeHandout(const lesson::LessonSession& session,
                                      const HandoutOptions& options);

// Whether `file` names a web page by its extension (.html or .htm, any case).
[[nodiscard]] bool IsHandoutFile(const QString& file);

// "korvela-elipse-por-focos-204-136": the lesson and its data, as the
// animation is named (every step is in it).
[[nodiscard]] QString HandoutFileName(const lesson::LessonSession& session);

// Writes the page to `file`, whole or not at all. Returns an error message,
// empty when written.
[[nodiscard]] QString WriteHandout(const QString& file, const lesson::LessonSession& session,
                                   const HandoutOptions& options);

}  // namespace app
