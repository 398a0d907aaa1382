// The step's highlight over a lesson's frames, painted as the screen and the
// sheets paint it: a shape a later step draws again is not new and does not
// stand out; the labels and the points marked before stay readable above a
// dense family; on paper the step's part is set apart by more than its
// colour, so that it reads printed in grey; and a figure of the given steps
// carries the labels its points are named by, large enough to read.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "constructions/ellipse.h"
#include "constructions/lessons.h"
#include "graph/graph.h"
#include "graph/white_ground.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "lesson/step_highlight.h"

namespace step_highlight_test {

using lesson::LessonSession;

constexpr QRgb kOrange = lesson::kHighlightOnBlack;

bool isOrange(QRgb p) {
  return (p | 0xFF000000u) == kOrange;
}

// How many pixels of `image` in `box` pass `test`.
template <typename Test>
int count(const QImage& image, QRect box, Test test) {
  int n = 0;
  box = box.intersected(image.rect());
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) n += test(image.pixel(x, y)) ? 1 : 0;
  return n;
}

class StepHighlightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    graph::ResetGraphState();
    session.bind();
    session.showIntro();
    session.choose(*constructions::LessonByKind(8));  // the ellipse from its foci
    ellipse = constructions::EllipseAt(session.positions().first, session.positions().second);
  }
  void TearDown() override { graph::ResetGraphState(); }

  // The frame of `step` with its highlight over it, on the screen's black
  // ground.
  QImage onScreen(int step) {
    const lesson::Figure figure = session.figureAtStep(step);
    QImage image = figure.pixels.copy(lesson::kShownArea).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    lesson::PaintStepHighlight(painter, figure, false);
    return image;
  }
  // The frame of `step` on paper, with its highlight or without, in grey.
  QImage onGreyPaper(int step, bool highlight) {
    const lesson::Figure figure = session.figureAtStep(step);
    QImage image = graph::ImageOnWhite(figure.pixels.copy(lesson::kShownArea));
    if (highlight) {
      QPainter painter(&image);
      lesson::PaintStepHighlight(painter, figure, true);
    }
    return image.convertToFormat(QImage::Format_Grayscale8);
  }

  LessonSession session;
  constructions::EllipseData ellipse{};
};

// Step 1 draws the axes; step 3 draws them again, the same, with the focal
// circles: at step 3 only the focal circles stand out. (The focal circles
// cross the axis near x = f ± 2a, away from the stretch looked at.)
TEST_F(StepHighlightTest, AShapeALaterStepDrawsAgainIsNotNew) {
  ASSERT_TRUE(ellipse.exists);
  const QRect axisStretch(ellipse.f1x - 40, 236, ellipse.f2x - ellipse.f1x + 80, 9);
  const struct {
    int step;
    bool axesStandOut;
  } cases[] = {{1, true}, {3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    const QImage shown = onScreen(c.step);
    EXPECT_EQ(count(shown, axisStretch, isOrange) > 50, c.axesStandOut);
  }
  // What the step draws anew still stands out: the focal circles' dots.
  EXPECT_GT(count(onScreen(3), lesson::kShownArea, isOrange), 1000);
}

// Step 4 draws the family of circles through F1, an orange mass there: the
// focus marked at step 2 and its label "F1" stay readable above it, set
// apart from the orange by the ground.
TEST_F(StepHighlightTest, LabelsAndMarkedPointsStayReadableAboveAFamily) {
  const QImage shown = onScreen(4);
  // The focus: its small circle, nothing orange on it or just around it.
  const QRect focus(ellipse.f1x - 2, 238, 5, 5);
  EXPECT_EQ(count(shown, focus, isOrange), 0);
  EXPECT_GT(count(shown, focus, [](QRgb p) { return qRed(p) > 100 && !isOrange(p); }), 0);
  // The label: no orange pixel touches a pixel of its letters.
  const QRect label(ellipse.f1x + 10, 225, 20, 16);
  int letters = 0;
  int touching = 0;
  for (int y = label.top(); y <= label.bottom(); ++y)
    for (int x = label.left(); x <= label.right(); ++x) {
      const QRgb p = shown.pixel(x, y);
      // The label's light red (the highlight's orange is far greener).
      if (qRed(p) < 200 || qGreen(p) > 110) continue;
      ++letters;
      touching += count(shown, QRect(x - 1, y - 1, 3, 3), isOrange) > 0 ? 1 : 0;
    }
  EXPECT_GT(letters, 15);
  // (An antialiased edge may meet the orange at a corner.)
  EXPECT_LE(touching * 10, letters) << touching << " of " << letters;
}

// On paper in grey the highlight's orange is a grey like the family's green:
// the step's part stands in a band of clear paper. Step 5 marks A, the last
// point, with a ring; step 6 marks the foci: around A, step 5 shows a dark
// ring in clear paper, where step 6 and the plain frame show the family's
// lines.
TEST_F(StepHighlightTest, OnGreyPaperTheStepsPartStandsInClearPaper) {
  const constructions::PixelPoint a =
      constructions::EllipsePlottedPoint(ellipse, constructions::kEllipsePlottedPoints);
  // A's small circle, its box 6 pixels wide: the least ring.
  const QPointF centre(a.x + 0.5, a.y + 0.5);
  const double radius = 17.0;
  // Where each image is dark on the ring and clear around it, sampled
  // along its left half (its right half runs into F1 and the labels).
  auto standsApart = [&](const QImage& grey) {
    int apart = 0;
    int samples = 0;
    for (int degrees = 100; degrees <= 260; degrees += 8) {
      const double t = degrees * std::numbers::pi / 180;
      auto at = [&](double r) {
        const int x = static_cast<int>(std::floor(centre.x() + r * std::cos(t)));
        const int y = static_cast<int>(std::floor(centre.y() - r * std::sin(t)));
        return qGray(
            grey.pixel(std::clamp(x, 0, grey.width() - 1), std::clamp(y, 0, grey.height() - 1)));
      };
      ++samples;
      const bool dark = std::min({at(radius - 0.5), at(radius), at(radius + 0.5)}) < 160;
      // Outside the ring (inside it A's label and the ellipse come close).
      bool clear = true;
      for (const double off : {3.0, 3.5}) clear = clear && at(radius + off) > 235;
      apart += dark && clear ? 1 : 0;
    }
    return static_cast<double>(apart) / samples;
  };
  EXPECT_GT(standsApart(onGreyPaper(5, true)), 0.8);
  EXPECT_LT(standsApart(onGreyPaper(6, true)), 0.3);
  EXPECT_LT(standsApart(onGreyPaper(5, false)), 0.3);
}

// The figure of the given steps (the axes and the foci) with the labels the
// finished figure writes beside the foci only at its end: "F1" and "F2"
// appear, at least as high as asked.
TEST_F(StepHighlightTest, TheGivenPointsCarryTheirLabels) {
  const int given = constructions::LessonByKind(8)->givenSteps;
  const lesson::Figure figure = session.figureAtStep(given);
  auto inked = [&](double leastPixels) {
    QImage image(lesson::kShownArea.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    lesson::PaintLabelsAhead(painter, figure, true, leastPixels);
    return image;
  };
  auto inkHeight = [](const QImage& image, QRect box) {
    int top = box.bottom() + 1;
    int bottom = box.top() - 1;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if (qGray(image.pixel(x, y)) < 160) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    return std::max(0, bottom - top + 1);
  };
  const QImage plain = inked(0);
  const QImage large = inked(30);
  for (const int x : {ellipse.f1x, ellipse.f2x}) {
    SCOPED_TRACE(x);
    const QRect beside(x, 190, 60, 50);  // above and right of the focus
    const int own = inkHeight(plain, beside);
    EXPECT_GE(own, 7);
    // Asked larger, larger: a line 30 pixels high has capitals of some 20.
    EXPECT_GE(inkHeight(large, beside), 18);
  }
  // The finished figure writes them itself: nothing ahead to show.
  const lesson::Figure whole = session.figureAtStep(session.playback().stepCount());
  QImage image(lesson::kShownArea.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    lesson::PaintLabelsAhead(painter, whole, true, 20);
  }
  EXPECT_EQ(count(image, lesson::kShownArea, [](QRgb p) { return qGray(p) < 250; }), 0);
}

}  // namespace step_highlight_test
