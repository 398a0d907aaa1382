#pragma once
// Labels and colours the program's windows share.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace controls {

inline const QColor kTeal(0x00, 0x80, 0x80);
inline const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);

// A transparent label with its text at the top left, in `font` and `colour`.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                  const QFont& font, const QColor& colour);

}  // namespace controls
