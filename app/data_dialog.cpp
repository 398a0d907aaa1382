/*
 * Shows a lesson's data in a row of box and note per datum and judges them together while they are
 * typed. The constructor builds the rows from the session, and a change in a box runs follow(),
 * which rewrites the notes and the refusal from what all the boxes hold. refusal() is the one test
 * behind both the OK button and accept(). The session is only read here: the typed numbers leave
 * through values().
 */
#include "app/data_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <climits>

#include "constructions/handles.h"
#include "constructions/lesson_data.h"
#include "i18n/languages.h"
#include "lesson/lesson_session.h"

namespace app {

DataDialog::DataDialog(const lesson::LessonSession& session, QWidget* parent)
    : QDialog(parent), kind_(session.kind()), shown_(session.dataValues()) {
  setObjectName(QStringLiteral("DataDialog"));
  setWindowTitle(tr("Datos de la construcción"));
  const QString unit = constructions::kDataUnit.toString();
  auto* column = new QVBoxLayout(this);
  auto* heading = new QLabel(
      tr("%1\nLas medidas van en píxeles de la figura (%2).").arg(session.lessonName(), unit),
      this);
  heading->setWordWrap(true);
  column->addWidget(heading);
  auto* form = new QFormLayout;
  column->addLayout(form);
  const std::vector<constructions::Datum> data = session.data();
  const constructions::LessonDataSpec* spec = constructions::DataSpec(kind_);
  for (std::size_t i = 0; i < data.size(); ++i) {
    Row row;
    row.box = new QSpinBox(this);
    row.box->setObjectName(QStringLiteral("DataBox%1").arg(i + 1));
    // Any number can be typed: one the figure cannot take is refused, and
    // said why.
    row.box->setRange(INT_MIN / 2, INT_MAX / 2);
    // Without a spec, or past its end, the box keeps Qt's step of 1.
    if (spec != nullptr && i < spec->data.size()) row.box->setSingleStep(spec->data[i].step);
    row.box->setSuffix(QStringLiteral(" ") + unit);
    row.box->setValue(i < shown_.size() ? shown_[i] : 0);
    row.note = new QLabel(this);
    row.note->setObjectName(QStringLiteral("DataNote%1").arg(i + 1));
    auto* line = new QHBoxLayout;
    line->addWidget(row.box);
    line->addWidget(row.note, 1);
    auto* name = new QLabel(
        tr("%1:", "a datum's name before its box").arg(constructions::Shown(data[i].name)), this);
    name->setBuddy(row.box);
    form->addRow(name, line);
    // Connected after setValue() above: follow() uses refusal_ and buttons_, which are still null
    // while the rows are being built.
    connect(row.box, &QSpinBox::valueChanged, this, &DataDialog::follow);
    rows_.push_back(row);
  }
  refusal_ = new QLabel(this);
  refusal_->setObjectName(QStringLiteral("DataRefusal"));
  refusal_->setWordWrap(true);
  // Read out as it changes.
  refusal_->setAccessibleName(tr("Aviso"));
  column->addWidget(refusal_);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  column->addWidget(buttons_);
  // QDialog::accept is virtual, so OK still runs DataDialog::accept() and its check.
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  follow();
}

std::vector<int> DataDialog::values() const {
  std::vector<int> values;
  for (const Row& row : rows_) values.push_back(row.box->value());
  return values;
}

// The lists are compared whole. With 80 and 40 drawn, typing 81 and 40 puts both numbers to the
// test, the untouched 40 included; going back to 80 lifts it.
QString DataDialog::refusal() const {
  const std::vector<int> typed = values();
  // The data drawn, left as they are, change nothing: they stand even where
  // the bars gave them past what typing allows.
  if (typed == shown_) return {};
  return constructions::DataRefusal(kind_, typed);
}

void DataDialog::follow() {
  const QString unit = constructions::kDataUnit.toString();
  const QLocale locale = i18n::CurrentLocale();
  const std::vector<int> typed = values();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // An extent depends on the other boxes, so one edit can move the notes of rows nobody touched.
    const constructions::DataExtent extent = constructions::ExtentGiven(kind_, typed, i);
    rows_[i].note->setText(
        extent.empty()
            ? tr("ningún valor vale con los demás datos")
            : tr("de %1 a %2 %3")
                  .arg(locale.toString(extent.least), locale.toString(extent.most), unit));
  }
  const QString why = refusal();
  refusal_->setText(why);
  refusal_->setVisible(!why.isEmpty());
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(why.isEmpty());
}

// Disabling OK covers just the button; a call that comes another way is tested again here, and the
// window stays open.
void DataDialog::accept() {
  if (!refusal().isEmpty()) return;
  QDialog::accept();
}

}  // namespace app
