#pragma once
// The web page of a lesson put together from its texts and its drawings
// (handout_export.cpp makes them): the markup, its style (the screen's and
// the print's, which lays the steps out six to a page as the step sheet
// does) and its script (going through the steps, playing them). The page
// asks for nothing beyond itself: its policy forbids every request, and it
// writes no reference that could make one.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace app {

struct HandoutStep {
  QString caption;       // "Paso 3 de 6: …"
  QString listed;        // "Paso 3: …", the list of steps' row
  QString description;   // the figure's description at this step
  QString sheetNumber;   // "Paso 3 de 6:", in bold on the printed frame
  QString sheetCaption;  // the caption after it
  // What the step adds, in the order drawn: SVG elements, those a play
  // shows only from a tick of the step's progress on marked data-at="tick".
  QByteArray drawing;
  QByteArray highlight;  // the step's highlight (none for step 0)
};

struct HandoutTexts {
  QString language;  // "es"
  QString title;     // the document's: the lesson and its data
  QString lessonName;
  QString data;                    // "Diámetro mayor 204 px, Distancia focal 136 px"
  QString note;                    // the relation the data break, or empty
  QStringList explanation;         // paragraphs
  QString figureName;              // "Figura: …"
  std::vector<HandoutStep> steps;  // 0..N
  // The presentation attributes every piece of drawing is painted under
  // (the SVG export's outer group's).
  QByteArray presentation;
  QStringList speeds;  // the play's speeds as written ("0,25×"), as Playback::kSpeeds
  double speed = 1.0;  // the one chosen at first
};

[[nodiscard]] QByteArray HandoutHtml(const HandoutTexts& texts);

}  // namespace app
