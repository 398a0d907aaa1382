#pragma once
// The lesson leaves as an animated picture: its playback as play draws it
// (a step's calls a few at a time, a family of tangents tangent by tangent,
// one tick of the playback's timer a frame), a pause at the end of each
// step, two seconds on the last frame, looping; optionally with the step's
// caption in a band under the figure. As a GIF (giflib: the figure's few
// colours kept exactly) or as a lossless animated WebP (libwebp's animation
// encoder). Each frame's figure is the PNG export's picture of that moment:
// the same white ground and whole scale, so the last frame is the export of
// the whole figure, pixel for pixel.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace lesson {
class LessonSession;
}

namespace app {

struct AnimationOptions {
  bool white = false;    // on a white ground, as the PNG export
  int scale = 1;         // each pixel a square block, 1 to 4
  double speed = 1.0;    // the playback's speed, 0.25 to 4 (1: 1.5 s a step)
  bool captions = false; // "Paso 3 de 6: …" in a band under the figure
};

// How long the animation holds a finished step before the next is drawn:
// half a step's time at the speed asked. The last step is held 2 s.
[[nodiscard]] int StepPauseMilliseconds(double speed);
inline constexpr int kLastFrameMilliseconds = 2000;

enum class AnimationFormat { Gif, Webp };
// By the file's extension, in any case: .gif or .webp.
[[nodiscard]] std::optional<AnimationFormat> AnimationFormatOfFile(const QString& file);

// Plays the lesson the session shows, from the cleared area to its last
// step, and hands `frame` each picture with how long it stays, a picture
// only when it differs from the one before (or its caption does). Returns
// false, handing nothing, when the session shows no lesson's drawing.
bool PlayAnimation(const lesson::LessonSession& session, const AnimationOptions& options,
                   const std::function<void(const QImage& picture, int milliseconds)>& frame);

// The animation encoded; an error message in the user's language in place of
// the bytes when it cannot be made.
struct EncodedAnimation {
  QByteArray bytes;
  QString error;
};
[[nodiscard]] EncodedAnimation EncodeAnimation(const lesson::LessonSession& session,
                                               AnimationFormat format,
                                               const AnimationOptions& options);

// "korvela-elipse-por-focos-204-136": the lesson shown and its data, as the
// figure's file is named (every step is in it: no step in the name).
[[nodiscard]] QString AnimationFileName(const lesson::LessonSession& session);

// Writes the animation to `file` (its format from the extension), whole or
// not at all. Returns an error message, empty when written.
[[nodiscard]] QString WriteAnimation(const QString& file, const lesson::LessonSession& session,
                                     const AnimationOptions& options);

}  // namespace app
