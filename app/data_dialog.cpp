#include "app/data_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

#include "constructions/handles.h"
#include "i18n/languages.h"
#include "lesson/lesson_session.h"

namespace app {

DataDialog::DataDialog(const lesson::LessonSession& session, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DataDialog"));
  setWindowTitle(tr("Datos de la construcción"));
  const QString unit = constructions::kDataUnit.toString();
  const QLocale locale = i18n::CurrentLocale();
  auto* column = new QVBoxLayout(this);
  auto* heading = new QLabel(
      tr("%1\nLas medidas van en píxeles de la figura (%2).").arg(session.lessonName(), unit),
      this);
  heading->setWordWrap(true);
  column->addWidget(heading);
  auto* form = new QFormLayout;
  column->addLayout(form);
  const std::vector<constructions::Datum> data = session.data();
  const std::vector<lesson::LessonSession::Extent> extents = session.dataExtents();
  for (std::size_t i = 0; i < data.size(); ++i) {
    Row row;
    row.least = extents[i].least;
    row.most = extents[i].most;
    row.box = new QSpinBox(this);
    row.box->setObjectName(QStringLiteral("DataBox%1").arg(i + 1));
    // Any number can be typed: one past the extent is taken at its end,
    // and said so.
    row.box->setRange(INT_MIN / 2, INT_MAX / 2);
    row.box->setSuffix(QStringLiteral(" ") + unit);
    row.box->setValue(static_cast<int>(std::lround(data[i].value)));
    row.note = new QLabel(this);
    row.note->setObjectName(QStringLiteral("DataNote%1").arg(i + 1));
    const QString extent =
        tr("de %1 a %2 %3").arg(locale.toString(row.least), locale.toString(row.most), unit);
    row.note->setText(extent);
    auto* line = new QHBoxLayout;
    line->addWidget(row.box);
    line->addWidget(row.note, 1);
    auto* name =
        new QLabel(tr("%1:", "a datum's name before its box").arg(constructions::Shown(data[i].name)), this);
    name->setBuddy(row.box);
    form->addRow(name, line);
    connect(row.box, &QSpinBox::valueChanged, row.note,
            [note = row.note, row, extent, unit, locale](int v) {
              if (v < row.least || v > row.most)
                // "fuera de 0 a 140 px: se tomará 140 px"
                note->setText(DataDialog::tr("fuera %1: se tomará %2 %3")
                                  .arg(extent,
                                       locale.toString(std::clamp<double>(v, row.least, row.most)),
                                       unit));
              else
                note->setText(extent);
            });
    rows_.push_back(row);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  column->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::vector<double> DataDialog::values() const {
  std::vector<double> values;
  for (const Row& row : rows_)
    values.push_back(std::clamp<double>(row.box->value(), row.least, row.most));
  return values;
}

}  // namespace app
