/*
 * Turns a lesson's playback into a run of timed pictures and encodes it as an animated GIF or a
 * lossless WebP, in memory before a file is written. AnimationPictures makes the picture of any
 * moment and stores what repeats; Play walks the moments in order, merges equal neighbours and
 * hands each picture with its duration to a callback. Both encoders are such callbacks: they take
 * the size of the whole animation from the first picture and, after an error, ignore the pictures
 * that still come. valid() must be checked before a picture is asked for.
 */
#include "app/animation_export.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include <gif_lib.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/figure_export.h"
#include "app/whole_file.h"
#include "constructions/lessons.h"
#include "graph/canvas.h"
#include "graph/raster_canvas.h"
#include "graph/recording.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"

namespace app {

namespace {

// The lesson's pictures at each moment of its playback: the figure as the
// PNG export makes it, and the caption's band under it.
class AnimationPictures {
 public:
  // Stops early, with valid_ still false, when the kind has no lesson, the session shows none, or
  // the figure has neither panel nor recording. figureAt relies on this: without a panel it uses
  // the recording unchecked. The session is kept by reference and must outlive this object.
  AnimationPictures(const lesson::LessonSession& session, const AnimationOptions& options)
      : session_(session),
        options_(options),
        raster_(lesson::LessonSession::kAreaWidth, lesson::LessonSession::kAreaHeight),
        canvas_(raster_) {
    const constructions::Lesson* shown = constructions::LessonByKind(session.kind());
    if (shown == nullptr || !session.lessonShown()) return;
    steps_ = static_cast<int>(shown->steps.size());
    // The figure with every step drawn serves twice: as the finished picture, made once here, and
    // as the source that figureAt replays for earlier moments.
    whole_ = session.figureAtStep(steps_);
    valid_ = whole_.panel.has_value() || whole_.recording != nullptr;
    if (!valid_) return;
    lastFigure_ = FigurePicture(whole_, exportOptions());
    if (options_.captions) makeBands();
  }

  [[nodiscard]] bool valid() const { return valid_; }
  [[nodiscard]] int steps() const { return steps_; }

  // Steps 0..step drawn and the part `fraction` of the next, as play draws
  // them; with captions, the band of caption `caption` under it.
  QImage picture(int step, double fraction, int caption) {
    return withBand(figureAt(step, fraction), caption);
  }
  // The bands of every caption (none without captions).
  [[nodiscard]] const std::vector<QImage>& bands() const { return bands_; }

 private:
  [[nodiscard]] ExportOptions exportOptions() const { return {options_.white, options_.scale}; }

  // Takes one of three ways: the finished picture once step reaches steps_, a stored picture for a
  // panel, or a partial replay of the recording. The first test also keeps step inside panelSteps_
  // below.
  QImage figureAt(int step, double fraction) {
    if (step >= steps_) return lastFigure_;
    if (whole_.panel) {
      // The triangle's panel shows whole steps: each made once.
      if (panelSteps_.empty()) panelSteps_.resize(static_cast<std::size_t>(steps_));
      // A reference into the store, so the picture made below is there for the next call. The
      // fraction plays no part: the ticks of one step return equal pictures, which Play merges
      // into one long frame.
      QImage& picture = panelSteps_[static_cast<std::size_t>(step)];
      if (picture.isNull()) picture = FigurePicture(session_.figureAtStep(step), exportOptions());
      return picture;
    }
    whole_.recording->replaySteps(canvas_, step, steps_, fraction);
    // Most ticks add nothing to what the last one drew.
    if (!lastRaw_.isNull() && raster_.image() == lastRaw_) return lastPicture_;
    // A deep copy, because the next replay draws on the same raster and the comparison above needs
    // the pixels as they were.
    lastRaw_ = raster_.image().copy();
    // The pixels, step and fraction are replaced in a copy: whole_ must stay the full figure,
    // since each later tick starts from it.
    lesson::Figure figure = whole_;
    figure.pixels = lastRaw_;
    figure.step = step;
    figure.fraction = fraction;
    lastPicture_ = FigurePicture(figure, exportOptions());
    return lastPicture_;
  }

  // The caption's text goes in last, so a "%1" inside it would not be taken for a place to fill.
  [[nodiscard]] QString caption(int k) const {
    return QCoreApplication::translate("lesson::Playback", "Paso %1 de %2: %3")
        .arg(k)
        .arg(steps_)
        .arg(session_.playback().stepCaption(k));
  }

  // One band per caption, all as high as the longest needs: the caption
  // wrapped at the spaces between words, in the ground's contrary colour.
  void makeBands() {
    // Every measure grows with the scale, so the text keeps its proportion to the figure: at scale
    // 2 the margin is 16 pixels and the font's pixel size 30.
    const int width = lesson::kShownArea.width() * options_.scale;
    const int margin = 8 * options_.scale;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15 * options_.scale);
    // Two colours, the ground's and the ink's, both the figure's already: a
    // GIF's frame holds at most 256, and the figure's labels take many.
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    // The height is only meant to be ample: boundingRect wraps at the width and returns the height
    // the text really takes.
    const QRect room(margin, margin, width - 2 * margin, 1 << 20);
    int height = 0;
    // All captions are measured before any band is made. One height for all keeps the frames the
    // same size, which both encoders need.
    for (int k = 0; k <= steps_; ++k)
      height = std::max(height, metrics.boundingRect(room, Qt::TextWordWrap, caption(k)).height());
    height += 2 * margin;
    const QColor ground = options_.white ? Qt::white : Qt::black;
    const QColor ink = options_.white ? Qt::black : Qt::white;
    for (int k = 0; k <= steps_; ++k) {
      QImage band(width, height, QImage::Format_RGB32);
      band.fill(ground);
      QPainter painter(&band);
      painter.setFont(font);
      painter.setPen(ink);
      painter.drawText(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, caption(k));
      bands_.push_back(band);
    }
  }

  QImage withBand(const QImage& figure, int caption) const {
    if (bands_.empty()) return figure;
    // bands_ holds steps_ + 1 entries, so caption k is entry k. With 6 steps they run from 0 to 6,
    // and a caption of 7 would get band 6.
    const QImage& band = bands_[static_cast<std::size_t>(std::clamp(caption, 0, steps_))];
    QImage frame(figure.width(), figure.height() + band.height(), QImage::Format_RGB32);
    QPainter painter(&frame);
    // Source mode overwrites the frame's uninitialised memory instead of blending with it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, figure);
    painter.drawImage(0, figure.height(), band);
    return frame;
  }

  const lesson::LessonSession& session_;
  AnimationOptions options_;
  graph::RasterCanvas raster_;
  graph::Canvas canvas_;
  int steps_ = 0;
  bool valid_ = false;
  lesson::Figure whole_;
  QImage lastFigure_;
  QImage lastRaw_, lastPicture_;
  std::vector<QImage> panelSteps_;
  std::vector<QImage> bands_;
};

// For each step this shows the held picture and then the ticks that draw the next step; the
// finished picture comes last, and alone when there are no steps. The durations handed on add up
// to the durations shown.
void Play(AnimationPictures& pictures, const AnimationOptions& options,
          const std::function<void(const QImage&, int)>& frame) {
  using lesson::Playback;
  const int n = pictures.steps();
  const int pause = StepPauseMilliseconds(options.speed);
  // A picture is handed on once the next differs from it.
  QImage pending;
  int pendingMilliseconds = 0;
  auto show = [&](const QImage& picture, int milliseconds) {
    if (!pending.isNull() && picture == pending) {
      // Without captions the first tick of a step, at progress 0, equals the held picture before
      // it, so at speed 1 a hold of 750 ms grows by one tick.
      pendingMilliseconds += milliseconds;
      return;
    }
    if (!pending.isNull()) frame(pending, pendingMilliseconds);
    pending = picture;
    pendingMilliseconds = milliseconds;
  };
  for (int k = 0; k < n; ++k) {
    // Step k finished (step 0 the cleared area) and held a moment.
    show(pictures.picture(k, 0, k), pause);
    // Step k + 1 drawn as play draws it: the playback's progress at each
    // tick of its timer, the caption naming the step being drawn.
    double progress = 0;
    // Ends before drawing progress 1: the full step is shown by the next hold or, after the last
    // step, by the finished picture.
    while (progress < 1.0) {
      show(pictures.picture(k, progress, k + 1), Playback::kFrameMilliseconds);
      progress += Playback::kFrameMilliseconds * options.speed / Playback::kStepMilliseconds;
    }
  }
  show(pictures.picture(n, 0, n), kLastFrameMilliseconds);
  // show holds back its latest picture, so the last one has to be handed on here or it would be
  // lost.
  frame(pending, pendingMilliseconds);
}

// The colours of `image`, each once, in the order met.
void AddColours(const QImage& image, QHash<QRgb, int>& index, QList<QRgb>& colours) {
  // Reads the lines as 32-bit pixels, so the image must have that depth. Colours gather over
  // several calls, and index holds each colour's place in the list: the third new colour gets 2.
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    QRgb last = 0;
    bool any = false;
    for (int x = 0; x < image.width(); ++x) {
      // Passes over a run of one colour without a hash lookup. The flag is needed because the
      // starting 0 in last could equal a real first pixel.
      if (any && line[x] == last) continue;
      last = line[x];
      any = true;
      if (!index.contains(last)) {
        index.insert(last, static_cast<int>(colours.size()));
        colours << last;
      }
    }
  }
}

// The smallest table of a power of two entries holding `count` colours and
// the transparent one; nullptr past 256.
ColorMapObject* MakeColourMap(const QList<QRgb>& colours) {
  // 5 colours need 6 entries and get a table of 8; 255 need 256 and just fit; 256 need 257 and
  // give nullptr. The transparent entry's index is the number of colours. The caller frees the
  // map.
  const int needed = static_cast<int>(colours.size()) + 1;
  if (needed > 256) return nullptr;
  int size = 2;
  while (size < needed) size *= 2;
  std::vector<GifColorType> entries(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
  for (qsizetype i = 0; i < colours.size(); ++i) {
    entries[static_cast<std::size_t>(i)] = {static_cast<GifByteType>(qRed(colours[i])),
                                            static_cast<GifByteType>(qGreen(colours[i])),
                                            static_cast<GifByteType>(qBlue(colours[i]))};
  }
  return GifMakeMapObject(size, entries.data());
}

// giflib calls this for its output, with UserData the byte array given to EGifOpen. Returning the
// full length reports that everything was written.
int WriteToBytes(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

QString TooManyColours() {
  return QCoreApplication::translate(
      "export", "La animación tiene más de 255 colores en un cuadro: guárdela como WebP (.webp)");
}

// fromUtf8 makes an empty string of a null text, so an error code without a text still gives a
// message.
QString EncoderFailed(const char* what) {
  return QCoreApplication::translate("export", "No se pudo hacer la animación: %1")
      .arg(QString::fromUtf8(what));
}

// GIF: the first frame whole, each next one the rectangle that changed,
// its unchanged pixels transparent and left in place. The colours of the
// last frame and of every caption form the global table; a frame with a
// colour beyond it carries a table of its own.
EncodedAnimation EncodeGif(AnimationPictures& pictures, const AnimationOptions& options) {
  EncodedAnimation result;
  QHash<QRgb, int> globalIndex;
  QList<QRgb> globalColours;
  // The order counts: the cut below keeps the first 255 colours met, so the finished figure's come
  // before those of the captions and the cleared area.
  AddColours(pictures.picture(pictures.steps(), 0, pictures.steps()), globalIndex, globalColours);
  for (const QImage& band : pictures.bands()) AddColours(band, globalIndex, globalColours);
  AddColours(pictures.picture(0, 0, 0), globalIndex, globalColours);
  if (globalColours.size() > 255) {
    globalColours = globalColours.mid(0, 255);
    // Rebuilt to hold just the colours kept. One left in from past the cut would be written as an
    // index that the global table lacks or uses for transparency.
    globalIndex.clear();
    for (qsizetype i = 0; i < globalColours.size(); ++i)
      globalIndex.insert(globalColours[i], static_cast<int>(i));
  }
  const int globalTransparent = static_cast<int>(globalColours.size());

  int error = 0;
  GifFileType* gif = EGifOpen(&result.bytes, WriteToBytes, &error);
  if (gif == nullptr) {
    result.error = EncoderFailed(GifErrorString(error));
    return result;
  }
  // Asks for GIF89a, which has the control extension used for delays and transparency. It must be
  // set before the screen descriptor, which writes the header.
  EGifSetGifVersion(gif, true);
  ColorMapObject* globalMap = MakeColourMap(globalColours);
  bool started = false;
  QImage previous;
  long long elapsed = 0;  // milliseconds, for delays whose sum keeps time
  auto fail = [&](const QString& message) {
    // Keeps the first error. Play cannot be stopped from here, so frame tests the same string and
    // returns at once for the pictures that remain.
    if (result.error.isEmpty()) result.error = message;
  };
  auto frame = [&](const QImage& picture, int milliseconds) {
    if (!result.error.isEmpty()) return;
    if (!started) {
      started = true;
      if (EGifPutScreenDesc(gif, picture.width(), picture.height(), 8, 0, globalMap) == GIF_ERROR)
        return fail(EncoderFailed(GifErrorString(gif->Error)));
      // Loops for ever (the application extension every reader knows).
      static const char kLoop[] = "NETSCAPE2.0";
      // Sub-block id 1, then the loop count 0 in two bytes, where 0 means without end. The length
      // 11 below leaves out the string's closing zero.
      const GifByteType endless[3] = {1, 0, 0};
      if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
          EGifPutExtensionBlock(gif, 11, kLoop) == GIF_ERROR ||
          EGifPutExtensionBlock(gif, 3, endless) == GIF_ERROR ||
          EGifPutExtensionTrailer(gif) == GIF_ERROR)
        return fail(EncoderFailed(GifErrorString(gif->Error)));
    }
    // What changed since the frame before: its bounding rectangle.
    QRect changed = picture.rect();
    if (!previous.isNull()) {
      // Starts inside out, so that the first changed line sets all four sides; a bottom still at
      // -1 means that no pixel changed. The sides are inclusive: left 3 and right 5 make a width
      // of 3.
      int top = picture.height(), bottom = -1, left = picture.width(), right = -1;
      for (int y = 0; y < picture.height(); ++y) {
        const auto* now = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const auto* before = reinterpret_cast<const QRgb*>(previous.constScanLine(y));
        int first = 0;
        while (first < picture.width() && now[first] == before[first]) ++first;
        if (first == picture.width()) continue;
        // Cannot run past first, since that pixel is known to differ.
        int last = picture.width() - 1;
        while (now[last] == before[last]) --last;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
      }
      // A picture equal to the one before only lengthens it (never
      // handed, but kept safe): one transparent pixel.
      changed = bottom < 0 ? QRect(0, 0, 1, 1) : QRect(QPoint(left, top), QPoint(right, bottom));
    }
    // The colours it needs: the global table's, or a table of its own.
    const QHash<QRgb, int>* index = &globalIndex;
    int transparent = globalTransparent;
    QHash<QRgb, int> localIndex;
    QList<QRgb> localColours;
    ColorMapObject* localMap = nullptr;
    // Unchanged pixels inside the rectangle are looked up too, though they will be written as
    // transparent, so a table of its own must hold their colours as well.
    const QImage region = picture.copy(changed);
    bool local = false;
    for (int y = 0; y < region.height() && !local; ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(region.constScanLine(y));
      for (int x = 0; x < region.width(); ++x)
        if (!globalIndex.contains(line[x])) {
          local = true;
          break;
        }
    }
    if (local) {
      AddColours(region, localIndex, localColours);
      localMap = MakeColourMap(localColours);
      if (localMap == nullptr) return fail(TooManyColours());
      index = &localIndex;
      transparent = static_cast<int>(localColours.size());
    }
    // Rounds moments, not durations. Three frames of 25 ms end at 25, 50 and 75 ms, which round to
    // 3, 5 and 8, so the delays are 3, 2 and 3; rounded one by one they would add up to 9.
    const auto centiseconds = [](long long ms) { return static_cast<int>((ms + 5) / 10); };
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = centiseconds(elapsed + milliseconds) - centiseconds(elapsed);
    // The first frame has nothing beneath it to show through. For later ones DISPOSE_DO_NOT leaves
    // the earlier picture in place under the transparent pixels.
    control.TransparentColor = previous.isNull() ? NO_TRANSPARENT_COLOR : transparent;
    elapsed += milliseconds;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    const bool written =
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_ERROR &&
        EGifPutImageDesc(gif, changed.x(), changed.y(), changed.width(), changed.height(), false,
                         localMap) != GIF_ERROR;
    // giflib keeps its own copy of the table, so this one is freed before the error check, on
    // either outcome.
    if (localMap != nullptr) GifFreeMapObject(localMap);
    if (!written) return fail(EncoderFailed(GifErrorString(gif->Error)));
    std::vector<GifPixelType> row(static_cast<std::size_t>(changed.width()));
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
      const auto* now = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
      const auto* before =
          previous.isNull() ? nullptr : reinterpret_cast<const QRgb*>(previous.constScanLine(y));
      for (int x = changed.left(); x <= changed.right(); ++x) {
        // The lookup finds every changed pixel: the rectangle's colours were all found in the
        // global table or entered in the local one.
        const bool same = before != nullptr && before[x] == now[x];
        row[static_cast<std::size_t>(x - changed.left())] =
            static_cast<GifPixelType>(same ? transparent : index->value(now[x]));
      }
      if (EGifPutLine(gif, row.data(), changed.width()) == GIF_ERROR)
        return fail(EncoderFailed(GifErrorString(gif->Error)));
    }
    // Reached once every line is written. The next picture is compared with this one, and a null
    // previous is what marks the first frame.
    previous = picture;
  };
  if (globalMap == nullptr) {
    fail(TooManyColours());
  } else {
    Play(pictures, options, frame);
  }
  if (globalMap != nullptr) GifFreeMapObject(globalMap);
  // Closing writes the GIF's trailer and frees gif, so it is done after an error too.
  if (EGifCloseFile(gif, &error) == GIF_ERROR && result.error.isEmpty())
    result.error = EncoderFailed(GifErrorString(error));
  // A failed encoding hands back no half-made bytes, only its error.
  if (!result.error.isEmpty()) result.bytes.clear();
  return result;
}

// WebP: lossless frames, each with its start time; the encoder keeps only
// what changed.
EncodedAnimation EncodeWebp(AnimationPictures& pictures, const AnimationOptions& options) {
  EncodedAnimation result;
  WebPConfig config;
  // Level 1 is near the fast end of libwebp's lossless levels, 0 to 9: the pixels stay exact
  // whatever the level, at the cost of a larger file.
  if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, 1)) {
    result.error = EncoderFailed("WebPConfig");
    return result;
  }
  config.exact = 1;
  WebPAnimEncoder* encoder = nullptr;
  int elapsed = 0;
  auto frame = [&](const QImage& picture, int milliseconds) {
    if (!result.error.isEmpty()) return;
    if (encoder == nullptr) {
      WebPAnimEncoderOptions encoderOptions;
      if (!WebPAnimEncoderOptionsInit(&encoderOptions)) {
        result.error = EncoderFailed("WebPAnimEncoderOptions");
        return;
      }
      encoderOptions.anim_params.loop_count = 0;  // for ever
      encoderOptions.allow_mixed = 0;             // lossless every frame
      // Made at the first picture because the encoder needs the canvas size.
      encoder = WebPAnimEncoderNew(picture.width(), picture.height(), &encoderOptions);
      if (encoder == nullptr) {
        result.error = EncoderFailed("WebPAnimEncoderNew");
        return;
      }
    }
    WebPPicture webpPicture;
    if (!WebPPictureInit(&webpPicture)) {
      result.error = EncoderFailed("WebPPicture");
      return;
    }
    // These must be set before the import, which allocates its own pixels by them; WebPPictureFree
    // releases those whether or not the frame was added.
    webpPicture.use_argb = 1;
    webpPicture.width = picture.width();
    webpPicture.height = picture.height();
    // RGB32 is B, G, R, X in memory.
    const bool added =
        WebPPictureImportBGRX(&webpPicture, picture.constBits(),
                              static_cast<int>(picture.bytesPerLine())) != 0 &&
        WebPAnimEncoderAdd(encoder, &webpPicture, elapsed, &config) != 0;
    WebPPictureFree(&webpPicture);
    if (!added) {
      result.error = EncoderFailed(WebPAnimEncoderGetError(encoder));
      return;
    }
    // Now the start time of the next frame. Pictures of 750 and 2000 ms are added at 0 and 750,
    // and the closing call below gets 2750.
    elapsed += milliseconds;
  };
  Play(pictures, options, frame);
  if (result.error.isEmpty() && encoder != nullptr) {
    WebPData data;
    WebPDataInit(&data);
    // The null frame closes the list; its time is what gives the last picture its duration.
    if (WebPAnimEncoderAdd(encoder, nullptr, elapsed, nullptr) != 0 &&
        WebPAnimEncoderAssemble(encoder, &data) != 0)
      result.bytes = QByteArray(reinterpret_cast<const char*>(data.bytes),
                                static_cast<qsizetype>(data.size));
    else
      result.error = EncoderFailed(WebPAnimEncoderGetError(encoder));
    // The byte array above took its own copy, so the assembled data can go.
    WebPDataClear(&data);
  }
  if (encoder != nullptr) WebPAnimEncoderDelete(encoder);
  return result;
}

}  // namespace

// At 1500 ms a step, speed 1 gives 750 and speed 4 gives 187.5, rounded to 188. Speeds out of
// range count as the nearest limit.
int StepPauseMilliseconds(double speed) {
  return static_cast<int>(
      std::lround(lesson::Playback::kStepMilliseconds / 2.0 /
                  std::clamp(speed, lesson::Playback::kMinSpeed, lesson::Playback::kMaxSpeed)));
}

std::optional<AnimationFormat> AnimationFormatOfFile(const QString& file) {
  // Takes what follows the last dot, so "clase.1.GIF" is a GIF and a name without a dot has no
  // format.
  const QString suffix = QFileInfo(file).suffix().toLower();
  if (suffix == QLatin1String("gif")) return AnimationFormat::Gif;
  if (suffix == QLatin1String("webp")) return AnimationFormat::Webp;
  return std::nullopt;
}

bool PlayAnimation(const lesson::LessonSession& session, const AnimationOptions& options,
                   const std::function<void(const QImage& picture, int milliseconds)>& frame) {
  AnimationPictures pictures(session, options);
  if (!pictures.valid()) return false;
  Play(pictures, options, frame);
  return true;
}

EncodedAnimation EncodeAnimation(const lesson::LessonSession& session, AnimationFormat format,
                                 const AnimationOptions& options) {
  // Checked before AnimationPictures is made, because its constructor already draws at this scale.
  if (options.scale < 1 || options.scale > 4)
    return {{}, QCoreApplication::translate("export", "Ampliación %1 fuera de 1 a 4")
                    .arg(options.scale)};
  AnimationPictures pictures(session, options);
  if (!pictures.valid())
    return {{}, QCoreApplication::translate("export", "No hay lección que animar")};
  return format == AnimationFormat::Gif ? EncodeGif(pictures, options)
                                        : EncodeWebp(pictures, options);
}

QString AnimationFileName(const lesson::LessonSession& session) {
  const constructions::Lesson* lesson = constructions::LessonByKind(session.kind());
  if (lesson == nullptr || !session.lessonShown()) return QStringLiteral("korvela");
  // Nothing is put between the slug and the data, so dataInFileName has to bring its own dash.
  return QStringLiteral("korvela-") + lesson->fileSlug() + session.dataInFileName();
}

QString WriteAnimation(const QString& file, const lesson::LessonSession& session,
                       const AnimationOptions& options) {
  const auto format = AnimationFormatOfFile(file);
  if (!format)
    return QCoreApplication::translate("export",
                                       "Formato desconocido: %1 (se admiten .gif y .webp)")
        .arg(file);
  // Encoded in full first, so a failure here leaves the file untouched.
  const EncodedAnimation animation = EncodeAnimation(session, *format, options);
  if (!animation.error.isEmpty()) return animation.error;
  return WriteWholeFile(file, animation.bytes);
}

}  // namespace app
