// The window in every language: a pseudo-language (each text in brackets and
// two fifths longer) shows that every text the user reads comes through
// translation and still fits; each real language differs from Spanish where
// the words differ, fits its controls, and a switch keeps the lesson, its
// positions and the step shown.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTranslator>

#include <algorithm>
#include <vector>

#include "app/data_dialog.h"
#include "app/form1.h"
#include "app/main_window.h"
#include "app/step_list.h"
#include "constructions/lessons.h"
#include "i18n/languages.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"
#include "tests/support/main_window.h"
#include "tests/support/qtest_registry.h"
#include "windows/about.h"
#include "windows/browser.h"
#include "windows/gallery.h"

namespace languages_qtest {

using constructions::Lesson;

// Every text of Korvela's in brackets, two fifths longer; each line of a
// text of several lines on its own. Qt's own texts are left to Qt.
class PseudoTranslator : public QTranslator {
 public:
  [[nodiscard]] bool isEmpty() const override { return false; }
  [[nodiscard]] QString translate(const char* context, const char* source, const char*,
                                  int) const override {
    if (context == nullptr || source == nullptr || context[0] == 'Q') return {};
    QStringList lines = QString::fromUtf8(source).split(QLatin1Char('\n'));
    for (QString& line : lines) {
      if (line.trimmed().isEmpty()) continue;
      const auto longer = static_cast<qsizetype>((line.size() * 2 + 4) / 5);
      line = QLatin1Char('[') + line + QLatin1Char(' ') + QString(longer, QLatin1Char('~')) + QLatin1Char(']');
    }
    return lines.join(QLatin1Char('\n'));
  }
};

bool marked(const QString& text) { return text.trimmed().isEmpty() || text.contains(QLatin1Char('[')); }

// The texts under `root` that did not come through translation: its title,
// its labels', buttons' and tables' texts, but the names that stay as they
// are in every language (the maker's, the program's, the web address) and
// Qt's own buttons.
QStringList unmarkedTexts(QWidget* root) {
  static const QStringList kept{QStringLiteral("Copyright © 2026 Velmora"),
                                QStringLiteral("WWW.VELMORA.ES"), QStringLiteral("www.velmora.es"),
                                QStringLiteral("www.velmora.es (2026)"), QStringLiteral("Velmora"),
                                QStringLiteral("\u00A9 2026 Velmora"), QStringLiteral("Korvela")};
  QStringList found;
  auto check = [&](const QString& text) {
    if (!marked(text) && !kept.contains(text.trimmed())) found << text;
  };
  check(root->windowTitle());
  for (QLabel* label : root->findChildren<QLabel*>())
    if (label->isVisible()) check(label->text());
  for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
    if (button->isVisible() && qobject_cast<QDialogButtonBox*>(button->parentWidget()) == nullptr)
      check(button->text());
  for (QTableWidget* table : root->findChildren<QTableWidget*>())
    for (int row = 0; row < table->rowCount(); ++row)
      if (QTableWidgetItem* item = table->item(row, table->columnCount() - 1)) check(item->text());
  return found;
}

class LanguagesTest : public QObject {
  Q_OBJECT

 private:
  testing_support::ShownWindow shown;
  app::TForm1* form = nullptr;
  app::MainWindow* window = nullptr;

  lesson::LessonSession& session() { return form->session(); }

  // The texts of the menus, but the languages' own names.
  QStringList menuTexts() {
    QStringList texts;
    for (QAction* top : window->menuBar()->actions()) {
      texts << top->text();
      if (QMenu* menu = top->menu())
        for (QAction* action : menu->actions())
          if (!action->isSeparator() && !action->objectName().startsWith(QLatin1String("actionIdioma_")))
            texts << action->text();
    }
    return texts;
  }

  // Whether the explanation's lines all fit the box's width.
  static bool fitsWidth(QPlainTextEdit* box) {
    const QFontMetrics metrics(box->font());
    const int room = box->viewport()->width() - 2 * static_cast<int>(box->document()->documentMargin());
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
      for (const QString& word : block.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > room) return false;
    return true;
  }

  // How many lines the step strip's caption takes.
  int captionLines() {
    auto* caption = window->findChild<QLabel*>(QStringLiteral("StepCaption"));
    const QFontMetrics metrics(caption->font());
    const QRect used = metrics.boundingRect(QRect(0, 0, caption->width(), 1000),
                                            Qt::TextWordWrap, caption->text());
    return (used.height() + metrics.lineSpacing() / 2) / metrics.lineSpacing();
  }

  // Everything the form shows fits its place: the title the room before
  // the explanation, each button its caption, the explanation's words the
  // box, the strip's caption two lines.
  void checkFits(const QString& where) {
    const int titleRoom = form->Panel1->x() - form->Label1->x();
    QVERIFY2(form->Label1->width() <= titleRoom, qPrintable(where + QStringLiteral(": title")));
    for (const Lesson& lesson : constructions::Lessons()) {
      auto* button = form->findChild<QPushButton*>(lesson.button.objectName());
      QVERIFY(button != nullptr);
      int wide = 0;  // its widest line
      for (const QString& line : button->text().split(QLatin1Char('\n')))
        wide = std::max(wide, QFontMetrics(button->font()).horizontalAdvance(line));
      QVERIFY2(wide <= button->width(), qPrintable(where + QStringLiteral(": ") + button->text()));
    }
    QVERIFY2(fitsWidth(form->Memo1), qPrintable(where + QStringLiteral(": explanation")));
    QVERIFY2(captionLines() <= 2, qPrintable(where + QStringLiteral(": caption")));
  }

 private slots:
  void init() {
    QVERIFY(shown.start());
    form = shown.form.get();
    window = shown.window.get();
  }
  void cleanup() {
    window->setLanguage(QStringLiteral("es"));
    shown.stop();
  }

  void everyTextComesThroughTranslationAndFits() {
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    window->stepByStep->setChecked(true);
    window->retranslate();
    for (const QString& text : menuTexts()) QVERIFY2(marked(text), qPrintable(text));
    for (const Lesson& lesson : constructions::Lessons()) {
      QVERIFY(shown.pressButton(lesson));
      const QString where = lesson.button.objectName();
      QVERIFY2(marked(session().title()), qPrintable(where + session().title()));
      for (const QString& line : session().memoLines()) QVERIFY2(marked(line), qPrintable(line));
      QVERIFY2(marked(session().status()), qPrintable(session().status()));
      for (int step = 0; step <= form->playback().stepCount(); ++step) {
        form->playback().showStep(step);
        QVERIFY2(marked(form->playback().caption()), qPrintable(form->playback().caption()));
      }
      for (int row = 0; row < window->stepList()->count(); ++row)
        QVERIFY2(marked(window->stepList()->item(row)->text()),
                 qPrintable(window->stepList()->item(row)->text()));
      checkFits(where);
      if (QTest::currentTestFailed()) return;
    }
    for (QPushButton* button : form->findChildren<QPushButton*>())
      if (button->isVisible() && !button->text().isEmpty())
        QVERIFY2(marked(button->text()), qPrintable(button->text()));
    // The program's other windows and dialogs.
    QVERIFY(shown.pressButton(*constructions::LessonByKind(8)));
    window->ShowData();
    window->ShowShortcuts();
    // Opens no web page.
    struct NoWeb final : windows::WebOpener {
      bool openWithDesktop(const QUrl&) override { return true; }
      bool startBrowser(const QString&, const QString&) override { return true; }
      void reportNoBrowser(QWidget*, const QString&) override {}
    } noWeb;
    windows::TForm2 gallery(form, form->Timer1);
    windows::TAboutComponent about(form->Timer1, noWeb);
    std::vector<QWidget*> others{&gallery, &about, window->shortcutsWindow(),
                                 window->findChild<QDialog*>(QStringLiteral("DataDialog"))};
    for (std::size_t i = 0; i < others.size(); ++i) {
      QWidget* other = others[i];
      QVERIFY2(other != nullptr, qPrintable(QString::number(i)));
      other->show();
      QVERIFY(QTest::qWaitForWindowExposed(other));
      const QStringList unmarked = unmarkedTexts(other);
      QVERIFY2(unmarked.isEmpty(), qPrintable(other->objectName() + QStringLiteral(": ") +
                                              unmarked.join(QStringLiteral(" | "))));
      other->close();
    }
    QCoreApplication::removeTranslator(&pseudo);
  }

  void eachLanguageDiffersAndFits_data() {
    QTest::addColumn<QString>("code");
    for (const char* code : {"ca", "gl", "eu", "en"}) QTest::newRow(code) << QString::fromLatin1(code);
  }

  void eachLanguageDiffersAndFits() {
    QFETCH(QString, code);
    window->stepByStep->setChecked(true);
    for (const Lesson& lesson : constructions::Lessons()) {
      QVERIFY(shown.pressButton(lesson));
      form->playback().showStep(1);
      const QString title = session().title();
      const QStringList memo = session().memoLines();
      const QString caption = form->playback().caption();
      QVERIFY(window->setLanguage(code));
      const QString where = code + QStringLiteral(" ") + lesson.button.objectName();
      // A title may be the same word ("Propiedades" in Galician); the
      // explanation and the steps are sentences.
      QVERIFY2(session().memoLines() != memo, qPrintable(where));
      QVERIFY2(form->playback().caption() != caption, qPrintable(where + caption));
      checkFits(where);
      if (QTest::currentTestFailed()) return;
      QVERIFY(window->setLanguage(QStringLiteral("es")));
      QCOMPARE(session().title(), title);
      QCOMPARE(session().memoLines(), memo);
    }
  }

  void translatedExplanationsFlow_data() { eachLanguageDiffersAndFits_data(); }

  // A translated explanation flows in its box, which wraps it at its width:
  // each line of its text ends a paragraph (the next is blank or a
  // heading), and none ends where the words go on. Fixed breaks inside a
  // sentence met the box's wrapping and left a word alone on a line
  // ("SEGMENT", "EDOZEIN"). The Spanish keeps its lines.
  void translatedExplanationsFlow() {
    QFETCH(QString, code);
    const auto heading = [](const QString& line) { return line.trimmed().endsWith(QLatin1Char(':')); };
    for (const Lesson& lesson : constructions::Lessons()) {
      QVERIFY(shown.pressButton(lesson));
      const QStringList spanish = form->memoLines();
      QVERIFY(window->setLanguage(code));
      const QStringList lines = form->memoLines();
      for (int i = 0; i + 1 < lines.size(); ++i) {
        const bool ends = lines[i].trimmed().isEmpty() || heading(lines[i]) ||
                          lines[i + 1].trimmed().isEmpty() || heading(lines[i + 1]);
        QVERIFY2(ends, qPrintable(code + QStringLiteral(" ") + lesson.button.objectName() +
                                  QStringLiteral(": \"") + lines[i] + QStringLiteral("\" goes on in \"") +
                                  lines[i + 1] + QLatin1Char('"')));
      }
      QVERIFY2(fitsWidth(form->Memo1), qPrintable(code + lesson.button.objectName()));
      QVERIFY(window->setLanguage(QStringLiteral("es")));
      QCOMPARE(form->memoLines(), spanish);
    }
  }

  void theAboutWindowShowsEachCaptionWhole_data() {
    QTest::addColumn<QString>("code");
    for (const i18n::Language& language : i18n::Languages())
      QTest::newRow(language.code) << QString::fromLatin1(language.code);
  }

  // Each translated caption of the about window is shown whole, in a place
  // of its own inside the window ("Produktu hau doakoa da (free…" was cut
  // off); the Spanish window is as it was made.
  void theAboutWindowShowsEachCaptionWhole() {
    QFETCH(QString, code);
    QVERIFY(window->setLanguage(code));
    struct NoWeb final : windows::WebOpener {
      bool openWithDesktop(const QUrl&) override { return true; }
      bool startBrowser(const QString&, const QString&) override { return true; }
      void reportNoBrowser(QWidget*, const QString&) override {}
    } noWeb;
    windows::TAboutComponent about(form->Timer1, noWeb);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    std::vector<QWidget*> others;
    for (QWidget* child : about.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isVisible() && child->objectName() != QLatin1String("Bevel2")) others.push_back(child);
    if (code == QLatin1String("es")) {
      QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Shareware"))->geometry(), QRect(144, 72, 153, 13));
      QCOMPARE(about.findChild<QLabel*>(QStringLiteral("More"))->geometry(), QRect(360, 56, 138, 13));
      QCOMPARE(about.findChild<QLabel*>(QStringLiteral("ProductName"))->geometry(), QRect(144, 16, 326, 29));
      return;
    }
    // The text below flows in its box: each of its lines is a paragraph,
    // which the box wraps (a fixed line longer than the box left a word
    // or two alone on the next).
    auto* memo = about.findChild<QPlainTextEdit*>(QStringLiteral("Memo"));
    QVERIFY(memo != nullptr);
    for (QTextBlock block = memo->document()->begin(); block.next().isValid(); block = block.next())
      QVERIFY2(block.text().trimmed().isEmpty() || block.next().text().trimmed().isEmpty(),
               qPrintable(code + QStringLiteral(": ") + block.text()));
    for (QLabel* label : about.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (!label->isVisible() || label->text().isEmpty()) continue;
      const QString what = code + QStringLiteral(" ") + label->objectName() + QStringLiteral(": ") + label->text();
      QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(), qPrintable(what));
      QVERIFY2(about.rect().contains(label->geometry()), qPrintable(what));
      for (QWidget* other : others)
        if (other != label)
          QVERIFY2(!other->geometry().intersects(label->geometry()),
                   qPrintable(what + QStringLiteral(" over ") + other->objectName()));
    }
  }

  void theDataAndNumbersAreTheLanguages_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("ellipseAxis");
    QTest::addColumn<QString>("hyperbolaAxis");
    QTest::addColumn<QString>("slowest");
    QTest::newRow("es") << "es" << "Diámetro mayor" << "Diámetro mayor" << "0,25×";
    QTest::newRow("ca") << "ca" << "Eix major" << "Eix real" << "0,25×";
    QTest::newRow("gl") << "gl" << "Eixe maior" << "Eixe real" << "0,25×";
    QTest::newRow("eu") << "eu" << "Ardatz nagusia" << "Ardatz erreala" << "0,25×";
    QTest::newRow("en") << "en" << "Major axis" << "Transverse axis" << "0.25×";
  }

  // The data window names the data as the status line does, in the
  // language in force, where the hyperbola's axis is its own word (its
  // transverse axis, which Spanish also calls "Diámetro mayor"); the speeds
  // are written as the language writes numbers.
  void theDataAndNumbersAreTheLanguages() {
    QFETCH(QString, code);
    QFETCH(QString, ellipseAxis);
    QFETCH(QString, hyperbolaAxis);
    QFETCH(QString, slowest);
    QVERIFY(window->setLanguage(code));
    for (const auto& [kind, axis] : {std::pair{8, ellipseAxis}, std::pair{11, hyperbolaAxis}}) {
      QVERIFY(shown.pressButton(*constructions::LessonByKind(kind)));
      QVERIFY2(session().status().startsWith(QLatin1Char(' ') + axis + QLatin1Char(':')),
               qPrintable(session().status()));
      window->ShowData();
      app::DataDialog* dialog = window->dataDialog();
      QVERIFY(dialog != nullptr);
      auto* box = dialog->findChild<QSpinBox*>(QStringLiteral("DataBox1"));
      QVERIFY(box != nullptr);
      QStringList names;  // the box's name, the label that leads to it
      for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->buddy() == box) names << label->text();
      QCOMPARE(names, QStringList{axis + QLatin1Char(':')});
      dialog->reject();
      QTRY_VERIFY(window->dataDialog() == nullptr);
    }
    auto* speeds = window->findChild<QComboBox*>(QStringLiteral("SpeedBox"));
    QVERIFY(speeds != nullptr);
    QCOMPARE(speeds->itemText(0), slowest);
  }

  // A switch changes the words, never the lesson, its positions or its step.
  void switchingKeepsTheLessonItsPositionsAndItsStep() {
    window->stepByStep->setChecked(true);
    QVERIFY(shown.pressButton(*constructions::LessonByKind(10)));
    session().setPositions(60, 30);
    form->playback().showStep(3);
    const lesson::LessonSession::Positions at = session().positions();
    for (const char* code : {"ca", "gl", "eu", "en", "es"}) {
      QVERIFY(window->setLanguage(QString::fromLatin1(code)));
      QCOMPARE(i18n::CurrentLanguage(), QString::fromLatin1(code));
      QCOMPARE(session().kind(), 10);
      QCOMPARE(session().positions(), at);
      QCOMPARE(form->playback().step(), 3);
      for (QAction* action : window->languageActions)
        QCOMPARE(action->isChecked(), action->objectName().endsWith(QLatin1String(code)));
    }
    QVERIFY(!window->setLanguage(QStringLiteral("fr")));
    QCOMPARE(i18n::CurrentLanguage(), QStringLiteral("es"));
  }
};

KORVELA_QTEST(LanguagesTest)

}  // namespace languages_qtest

#include "languages_qtest.moc"
