/*
 * Stores the Spanish source of each text as a dynamic property on the object that shows it. A
 * setter stores the source and then shows its translation; Retranslate later walks an object tree
 * and translates again from the stored source, not from the text on screen, so repeated language
 * changes lose nothing. The object's class, found by qobject_cast, decides which Qt setter
 * receives the text.
 */
#include "app/shown_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace app {

namespace {

// Where a text's source is kept: its context and its Spanish text, apart.
constexpr const char* kTextKey = "korvelaText";
constexpr const char* kTitleKey = "korvelaTitle";
constexpr const char* kToolTipKey = "korvelaToolTip";
constexpr const char* kAccessibleNameKey = "korvelaAccessibleName";

// The QByteArray holds its own copy of the characters; a later call with the same key replaces it.
void keep(QObject* object, const char* key, const char* spanish) {
  object->setProperty(key, QByteArray(spanish));
}

QString translated(const QVariant& kept) {
  return WindowText(kept.toByteArray().constData());
}

void showText(QObject* object, const QString& text) {
  if (auto* action = qobject_cast<QAction*>(object))
    action->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(object))
    button->setText(text);
  else if (auto* label = qobject_cast<QLabel*>(object))
    label->setText(text);
  else if (auto* menu = qobject_cast<QMenu*>(object))
    menu->setTitle(text);
  else if (auto* group = qobject_cast<QGroupBox*>(object))
    group->setTitle(text);
}

void showTitle(QObject* object, const QString& text) {
  // QMenu is itself a QWidget, so it has to be tried first or it would get a window title instead
  // of its own.
  if (auto* menu = qobject_cast<QMenu*>(object))
    menu->setTitle(text);
  else if (auto* widget = qobject_cast<QWidget*>(object))
    widget->setWindowTitle(text);
}

void showToolTip(QObject* object, const QString& text) {
  if (auto* action = qobject_cast<QAction*>(object))
    action->setToolTip(text);
  else if (auto* widget = qobject_cast<QWidget*>(object))
    widget->setToolTip(text);
}

void retranslateOne(QObject* object) {
  // Without a stored source the property is invalid and the text stays as it is, so texts set by
  // other means are not touched.
  if (const QVariant kept = object->property(kTextKey); kept.isValid())
    showText(object, translated(kept));
  if (const QVariant kept = object->property(kTitleKey); kept.isValid())
    showTitle(object, translated(kept));
  if (const QVariant kept = object->property(kToolTipKey); kept.isValid())
    showToolTip(object, translated(kept));
  if (const QVariant kept = object->property(kAccessibleNameKey); kept.isValid())
    if (auto* widget = qobject_cast<QWidget*>(object)) widget->setAccessibleName(translated(kept));
}

}  // namespace

// Qt returns the Spanish source when no installed translator has it.
QString WindowText(const char* spanish) { return QCoreApplication::translate(kWindowTexts, spanish); }

void SetText(QObject* object, const char* spanish) {
  keep(object, kTextKey, spanish);
  showText(object, WindowText(spanish));
}

void SetTitle(QWidget* widget, const char* spanish) {
  keep(widget, kTitleKey, spanish);
  showTitle(widget, WindowText(spanish));
}

void SetAccessibleName(QWidget* widget, const char* spanish) {
  keep(widget, kAccessibleNameKey, spanish);
  widget->setAccessibleName(WindowText(spanish));
}

void SetToolTip(QObject* object, const char* spanish) {
  keep(object, kToolTipKey, spanish);
  showToolTip(object, WindowText(spanish));
}

void Retranslate(QObject* root) {
  if (root == nullptr) return;
  retranslateOne(root);
  // findChildren goes down through all levels but leaves out root, hence the call above; an action
  // is reached through its parent, not through the menus that show it.
  for (QObject* object : root->findChildren<QObject*>()) retranslateOne(object);
}

}  // namespace app
