// The lesson as one web page, read without a browser: its texts (the title,
// the data, every caption, the language), that it names nothing outside
// itself, and its drawing, which Qt's own SVG renderer draws: the groups of
// steps 0..k are the SVG export of step k, and a play's parts drawn so far
// are the playback's frame at that moment.
#include "app/handout_export.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "app/accessibility.h"
#include "app/figure_export.h"
#include "app/sheet_page.h"
#include "constructions/lessons.h"
#include "graph/fonts.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "tests/support/test_paths.h"

namespace handout_export_test {

// A lesson shown as `korvela --handout` shows it: chosen at the data it
// starts from, step by step at its last step.
struct ShownLesson {
  explicit ShownLesson(int kind) {
    graph::installFontSubstitutions();
    session.bind();
    session.showIntro();
    session.playback().setOn(true);
    session.choose(*constructions::LessonByKind(kind));
    session.playback().last();
  }
  lesson::LessonSession session;
};

QString pageOf(const lesson::LessonSession& session, bool white = false) {
  const app::HandoutPage page = app::MakeHandout(session, {white});
  EXPECT_TRUE(page.error.isEmpty()) << page.error.toStdString();
  return QString::fromUtf8(page.bytes);
}

// The drawing of step `k` in the page (its elements).
QString stepDrawing(const QString& page, int k) {
  const QString open = QStringLiteral("<g id=\"d%1\">\n").arg(k);
  const qsizetype from = page.indexOf(open);
  if (from < 0) return {};
  const qsizetype to = page.indexOf(QStringLiteral("\n</g></g>"), from);
  return page.mid(from + open.size(), to - from - open.size());
}

// The figure's presentation attributes, under which the page paints its
// steps.
QString presentation(const QString& page) {
  static const QRegularExpression figure(
      QStringLiteral("<svg id=\"figure\"[^>]*data-frame-ms=\"\\d+\" ([^>]*)>"));
  return figure.match(page).captured(1);
}

QImage rendered(const QByteArray& svg) {
  QSvgRenderer renderer(svg);
  EXPECT_TRUE(renderer.isValid());
  QImage picture(app::kShownArea.size(), QImage::Format_RGB32);
  picture.fill(Qt::magenta);
  QPainter painter(&picture);
  renderer.render(&painter, QRectF(app::kShownArea));
  return picture;
}

// The page's steps 0..k (and `more` after them) as one SVG document.
QImage pageSteps(const QString& page, int k, const QString& more = {}) {
  QString svg = QStringLiteral(
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"553\" height=\"449\" "
                    "viewBox=\"0 0 553 449\"><g %1>")
                    .arg(presentation(page));
  for (int j = 0; j <= k; ++j) svg += stepDrawing(page, j) + QLatin1Char('\n');
  svg += more + QStringLiteral("</g></svg>");
  return rendered(svg.toUtf8());
}

// Pixels that differ by more than anti-aliasing does where two strokes
// cross in another order.
int differing(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                    std::abs(qBlue(p) - qBlue(q))}) > 48)
        ++count;
    }
  return count;
}
constexpr int kAntialiasingPixels = 553 * 449 / 500;

class EveryLesson : public ::testing::TestWithParam<int> {};

// Every text a student reads: the title, the data, each step's caption
// (in the figure's live region, the list of steps and the printed frames),
// the explanation, the figure's name and description; in the language in
// force; nothing that reads as an address, nothing stored in the browser;
// within 1.5 MB.
TEST_P(EveryLesson, HoldsItsTextsAndNothingOutside) {
  const int kind = GetParam();
  ShownLesson shown(kind);
  const lesson::LessonSession& session = shown.session;
  const QString page = pageOf(session);
  EXPECT_LE(page.toUtf8().size(), 1'500'000);
  EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"es\">")));
  EXPECT_TRUE(page.contains(
      QStringLiteral("<title>%1</title>").arg(session.figureTitle().trimmed().toHtmlEscaped())));
  EXPECT_TRUE(
      page.contains(QStringLiteral("<h1>%1</h1>").arg(session.lessonName().toHtmlEscaped())));
  const QString data = app::sheet_page::DataText(session.data());
  EXPECT_EQ(data.isEmpty(), kind == constructions::kTriangleKind);
  if (!data.isEmpty()) {
    EXPECT_TRUE(page.contains(data.toHtmlEscaped())) << data.toStdString();
  }
  for (const QString& paragraph : app::ExplanationParagraphs(session.printedPage().explanation))
    EXPECT_TRUE(page.contains(QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped())));

  const lesson::Playback& playback = session.playback();
  const int steps = playback.stepCount();
  ASSERT_GT(steps, 0);
  for (int k = 0; k <= steps; ++k) {
    const QString caption = QStringLiteral("Paso %1 de %2: %3")
                                .arg(k)
                                .arg(steps)
                                .arg(playback.stepCaption(k))
                                .toHtmlEscaped();
    EXPECT_TRUE(page.contains(QStringLiteral("data-caption=\"%1\"").arg(caption))) << k;
    EXPECT_TRUE(page.contains(QStringLiteral("data-description=\"%1\"")
                                  .arg(app::FigureDescriptionAtStep(session, k).toHtmlEscaped())))
        << k;
    EXPECT_TRUE(page.contains(QStringLiteral("id=\"step-%1\"").arg(k))) << k;
    if (k > 0) {
      EXPECT_TRUE(page.contains(QStringLiteral("<b>Paso %1 de %2:</b> %3")
                                    .arg(k)
                                    .arg(steps)
                                    .arg(playback.stepCaption(k).toHtmlEscaped())))
          << k;
      EXPECT_TRUE(page.contains(QStringLiteral("id=\"highlight-%1\"").arg(k))) << k;
    }
  }
  EXPECT_FALSE(page.contains(QStringLiteral("id=\"step-%1\"").arg(steps + 1)));
  // The last step's caption in the live region until the script says
  // another; the figure a named picture, described.
  const QString last =
      QStringLiteral("Paso %1 de %1: %2").arg(steps).arg(playback.stepCaption(steps));
  EXPECT_TRUE(page.contains(
      QStringLiteral("<p id=\"caption\" aria-live=\"polite\">%1</p>").arg(last.toHtmlEscaped())));
  EXPECT_TRUE(page.contains(QStringLiteral("role=\"img\" aria-label=\"%1\" "
                                           "aria-describedby=\"figure-description\"")
                                .arg(app::FigureName(session).toHtmlEscaped())));
  EXPECT_EQ(page.count(QStringLiteral("role=\"img\"")), 1 + steps);  // and each printed frame

  // Nothing that a browser could fetch, or read as an address; nothing
  // kept in it.
  for (const char* address : {"http:", "https:", "//", "xmlns", "src=", "url(", "@import"})
    EXPECT_FALSE(page.contains(QLatin1String(address), Qt::CaseInsensitive)) << address;
  for (const char* kept : {"cookie", "localStorage", "sessionStorage", "indexedDB"})
    EXPECT_FALSE(page.contains(QLatin1String(kept), Qt::CaseInsensitive)) << kept;
  EXPECT_TRUE(page.contains(QStringLiteral("content=\"default-src 'none';")));
}

INSTANTIATE_TEST_SUITE_P(Lessons, EveryLesson, ::testing::Range(1, 14));

class DrawnLesson : public ::testing::TestWithParam<int> {};

// Steps 0..k of the page, painted one group over another, are the SVG
// export of step k (a panel's steps, and a drawing made in two runs, too).
TEST_P(DrawnLesson, StepsAddUpToTheExportOfEachStep) {
  ShownLesson shown(GetParam());
  const lesson::LessonSession& session = shown.session;
  for (const bool white : {false, true}) {
    const QString page = pageOf(session, white);
    const int steps = session.playback().stepCount();
    for (int k = 0; k <= steps; ++k) {
      const QImage exported = rendered(app::FigureSvg(session.figureAtStep(k), {white, 1}));
      const QImage drawn = pageSteps(page, k);
      EXPECT_LE(differing(drawn, exported), kAntialiasingPixels)
          << "step " << k << (white ? " on white" : "");
      // Each step draws something of its own: not the step before again.
      if (k > 0 && k < steps && !stepDrawing(page, k).isEmpty())
        EXPECT_GT(differing(drawn, pageSteps(page, k - 1)), 0) << "step " << k;
    }
  }
}

// The ellipse by tangents (a family tangent by tangent), a hyperbola drawn
// in two runs, the ellipse from its foci, the triangle on its panel.
INSTANTIATE_TEST_SUITE_P(Lessons, DrawnLesson, ::testing::Values(8, 10, 11, 13));

// Played, a step shows the parts whose tick its progress has reached: the
// same picture as the playback's frame at that progress.
TEST(HandoutPlay, ShowsWhatThePlaybackHasDrawn) {
  ShownLesson shown(10);
  const lesson::LessonSession& session = shown.session;
  const QString page = pageOf(session);
  const int steps = session.playback().stepCount();
  static const QRegularExpression tick(QStringLiteral("data-at=\"(\\d+)\""));
  int partial = 0;
  for (int k = 0; k < steps; ++k) {
    const QStringList next = stepDrawing(page, k + 1).split(QLatin1Char('\n'));
    for (const int at : {1, 37, 60, 120, 181, 239}) {
      QStringList drawnSoFar;
      for (const QString& line : next) {
        const auto m = tick.match(line);
        if (!m.hasMatch() || m.captured(1).toInt() <= at) drawnSoFar << line;
      }
      partial += drawnSoFar.size() < next.size() ? 1 : 0;
      lesson::Figure frame = session.figureAtStep(k);
      frame.fraction = static_cast<double>(at) / app::kHandoutTicksPerStep;
      const QImage played = rendered(app::FigureSvg(frame, {}));
      EXPECT_LE(differing(pageSteps(page, k, drawnSoFar.join(QLatin1Char('\n'))), played),
                kAntialiasingPixels)
          << "step " << k + 1 << " at tick " << at;
    }
  }
  EXPECT_GT(partial, 10);  // the family does come a part at a time
}

// A step that draws nothing with the data chosen says so in its highlight,
// quoting its caption, as the screen does.
TEST(HandoutHighlight, QuotesTheStepThatDrawsNothing) {
  ShownLesson shown(3);
  lesson::LessonSession& session = shown.session;
  session.setPositions(0, 0);  // a radius of 0: arcs and parallels of nothing
  session.playback().last();
  const QString page = pageOf(session);
  const lesson::Playback& playback = session.playback();
  int quiet = 0;
  for (int k = 1; k <= playback.stepCount(); ++k) {
    if (!stepDrawing(page, k).isEmpty()) continue;
    ++quiet;
    const QString open = QStringLiteral("<g id=\"h%1\">").arg(k);
    const qsizetype from = page.indexOf(open);
    ASSERT_GE(from, 0) << k;
    const QString highlight = page.mid(from, page.indexOf(QStringLiteral("</g></g>"), from) - from);
    EXPECT_TRUE(highlight.contains(QStringLiteral("este paso no traza nada"))) << k;
    EXPECT_TRUE(highlight.contains(QStringLiteral("«") +
                                   playback.stepCaption(k).left(20).toHtmlEscaped()))
        << k << " " << highlight.toStdString();
  }
  EXPECT_GT(quiet, 0);
}

struct Finished {
  int exitCode = -1;
  QString err;
};

Finished korvela(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(environment);
  process.start(
      QString::fromStdString(testing_support::besideThisProgram(KORVELA_FROM_PROGRAM).string()),
      arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << "korvela timed out";
  Finished run;
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// In the language asked for: the lang attribute, the controls, the
// captions.
TEST(HandoutCommandLine, SpeaksTheLanguageAsked) {
  QTemporaryDir dir;
  const struct {
    const char* code;
    const char* caption;
    const char* button;
  } cases[] = {{"en", "Step 1 of 5: ", ">Next step</button>"},
               {"ca", "Pas 1 de 5: ", ">Pas següent</button>"},
               {"eu", "1/5 urratsa: ", ">Hurrengo urratsa</button>"}};
  for (const auto& c : cases) {
    const QString file = dir.filePath(QStringLiteral("%1.html").arg(QLatin1String(c.code)));
    const Finished run = korvela({"--handout", file, "--lesson", "12", "--lang", c.code});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(page.contains(QStringLiteral("<html lang=\"%1\">").arg(QLatin1String(c.code))));
    EXPECT_TRUE(page.contains(QString::fromUtf8(c.caption))) << c.code;
    EXPECT_TRUE(page.contains(QString::fromUtf8(c.button))) << c.code;
    EXPECT_FALSE(page.contains(QStringLiteral(">Paso siguiente<"))) << c.code;
  }
}

// Data that make no hyperbola: refused, nothing written, unless forced, and
// then the page says what they break.
TEST(HandoutCommandLine, NoHyperbolaOnlyWhenForced) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("h.html"));
  const QStringList asked{"--handout", file, "--lesson", "12", "--tb1", "30", "--tb2", "100"};
  EXPECT_EQ(korvela(asked).exitCode, 1);
  EXPECT_FALSE(QFile::exists(file));
  ASSERT_EQ(korvela(asked + QStringList{"--force"}).exitCode, 0);
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(written.readAll())
                  .contains(QStringLiteral("<p class=\"note\">Con estos datos no hay hipérbola")));
}

// Named as the animation is: the lesson and its data, no step.
TEST(HandoutName, IsTheLessonAndItsData) {
  graph::installFontSubstitutions();
  lesson::LessonSession session;
  session.bind();
  session.showIntro();
  EXPECT_EQ(app::HandoutFileName(session), QStringLiteral("korvela"));
  EXPECT_FALSE(app::MakeHandout(session, {}).error.isEmpty());  // the title card: no lesson
  session.playback().setOn(true);
  session.choose(*constructions::LessonByKind(10));
  session.setPositions(51, 51);
  session.playback().showStep(2);
  EXPECT_EQ(app::HandoutFileName(session), QStringLiteral("korvela-elipse-por-tangentes-308-90"));
  EXPECT_TRUE(app::IsHandoutFile(QStringLiteral("a/b.HTML")));
  EXPECT_TRUE(app::IsHandoutFile(QStringLiteral("b.htm")));
  EXPECT_FALSE(app::IsHandoutFile(QStringLiteral("b.html.svg")));
}

}  // namespace handout_export_test
