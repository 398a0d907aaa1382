#include "app/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <algorithm>

#include <utility>

#include "app/shown_texts.h"
#include "constructions/handles.h"
#include "lesson/lesson_session.h"
#include "lesson/playback.h"

namespace app {

namespace {

// Where a widget keeps the role it is told as.
constexpr const char* kAccessibleRoleKey = "korvelaAccessibleRole";
constexpr const char* kLinkPressName = "korvelaLinkPress";

// A link's press, kept on the link as a child.
class LinkPress : public QObject {
 public:
  LinkPress(std::function<void()> press, QObject* parent)
      : QObject(parent), press_(std::move(press)) {
    setObjectName(QLatin1String(kLinkPressName));
  }
  void press() const {
    if (press_) press_();
  }

 private:
  std::function<void()> press_;
};

// A link: its text is its name, pressing it follows it.
class AccessibleLink : public QAccessibleWidget {
 public:
  explicit AccessibleLink(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    QString said = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && said.isEmpty())
      if (auto* label = qobject_cast<const QLabel*>(widget())) said = label->text();
    return said;
  }

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    if (auto* press = dynamic_cast<LinkPress*>(widget()->findChild<QObject*>(
            QLatin1String(kLinkPressName), Qt::FindDirectChildrenOnly)))
      press->press();
  }
};

QAccessibleInterface* korvelaAccessibleControl(const QString& className, QObject* object) {
  Q_UNUSED(className);
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  const QVariant role = widget->property(kAccessibleRoleKey);
  if (!role.isValid()) return nullptr;
  switch (static_cast<QAccessible::Role>(role.toInt())) {
    case QAccessible::Link:
      return new AccessibleLink(widget);
    case QAccessible::Graphic:
      return new QAccessibleWidget(widget, QAccessible::Graphic);
    case QAccessible::Window:
      return new QAccessibleWidget(widget, QAccessible::Window);
    default:
      return nullptr;
  }
}

QString dataInWords(const lesson::LessonSession& session) {
  QStringList data;
  for (const constructions::Datum& datum : session.data())
    data << QStringLiteral("%1 %2 %3")
                .arg(constructions::Shown(datum.name), QString::number(datum.value),
                     constructions::kDataUnit.toString());
  return data.join(QStringLiteral(", "));
}

// Qt keeps the interface it made for a widget: one made before the widget
// was given its role (when its text was set) is dropped, so that the next
// query makes it with the role.
void forgetPlainInterface(QWidget* widget, QAccessible::Role role) {
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
      made != nullptr && made->role() != role)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace

void InstallAccessibleControls() {
  // Qt keeps a factory once however often it is installed.
  QAccessible::installFactory(korvelaAccessibleControl);
}

void ShowAsGraphic(QWidget* widget) {
  widget->setProperty(kAccessibleRoleKey, static_cast<int>(QAccessible::Graphic));
  forgetPlainInterface(widget, QAccessible::Graphic);
}

void ShowAsWindow(QWidget* widget) {
  widget->setProperty(kAccessibleRoleKey, static_cast<int>(QAccessible::Window));
  forgetPlainInterface(widget, QAccessible::Window);
}

void ShowAsLink(QWidget* widget, std::function<void()> press) {
  widget->setProperty(kAccessibleRoleKey, static_cast<int>(QAccessible::Link));
  new LinkPress(std::move(press), widget);
  forgetPlainInterface(widget, QAccessible::Link);
}

void SetAccessibleTexts(QWidget* widget, const QString& name, const QString& description) {
  // The widget's setters tell the screen reader of the change themselves
  // (one NameChanged, one DescriptionChanged); a text that stays is not told.
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
  if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

QString FigureName(const lesson::LessonSession& session) {
  QString name = session.lessonName();
  if (name.isEmpty()) name = QStringLiteral("Korvela");
  return WindowText(QT_TRANSLATE_NOOP("window", "Figura: %1")).arg(name);
}

namespace {

// The lesson's data in words and what they break, then `caption`.
QString describedWith(const lesson::LessonSession& session, const QString& caption) {
  QStringList parts;
  // The title card over a lesson is no figure of it.
  if (!session.lessonShown()) return {};
  if (const QString data = dataInWords(session); !data.isEmpty()) parts << data;
  // Data that make no figure of what the lesson names are said at once.
  if (const QString broken = session.brokenRelation(); !broken.isEmpty()) parts << broken;
  if (!caption.isEmpty()) parts << caption;
  return parts.join(QStringLiteral(". "));
}

}  // namespace

QString FigureDescription(const lesson::LessonSession& session) {
  const lesson::Playback& playback = session.playback();
  return describedWith(session, playback.isOn() && playback.stepCount() > 0 ? playback.caption()
                                                                            : QString());
}

QString FigureDescriptionAtStep(const lesson::LessonSession& session, int step) {
  const lesson::Playback& playback = session.playback();
  const int steps = playback.stepCount();
  if (steps <= 0) return describedWith(session, {});
  step = std::clamp(step, 0, steps);
  return describedWith(session,
                       QCoreApplication::translate("lesson::Playback", "Paso %1 de %2: %3")
                           .arg(step)
                           .arg(steps)
                           .arg(playback.stepCaption(step)));
}

QString TrackBarName(const lesson::LessonSession& session, bool first) {
  return TrackBarNameOf(session.data(), first);
}

QString TrackBarNameOf(const std::vector<constructions::Datum>& data, bool first) {
  QStringList names;
  for (const constructions::Datum& datum : data)
    if (first ? datum.setByFirst : datum.setBySecond) {
      const QString name = constructions::Shown(datum.name);
      if (!names.contains(name)) names << name;
    }
  if (names.isEmpty())
    return first ? WindowText(QT_TRANSLATE_NOOP("window", "Barra horizontal"))
                 : WindowText(QT_TRANSLATE_NOOP("window", "Barra vertical"));
  QString joined = names.first();
  for (qsizetype i = 1; i < names.size(); ++i)
    joined = WindowText(QT_TRANSLATE_NOOP("window", "%1 y %2")).arg(joined, names[i]);
  return joined;
}

}  // namespace app
