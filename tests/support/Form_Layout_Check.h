#pragma once
// Checks of a form's pixel layout with the font each control is drawn in: every visible text is shown
// whole, no two visible sibling controls overlap unless the form places them over each other on
// purpose, and every visible control lies inside its parent. Each finding is one readable line.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <QWidget>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace form_check {

inline std::string Name_Of(const QWidget* widget)
{
  const QString name = widget->objectName();
  return name.isEmpty() ? std::string(widget->metaObject()->className()) : name.toStdString();
}

// The path of a control below its form, for the messages: "Fpargen/GB_CANopen/CB_Net_Ope_CANopen".
inline std::string Path_Of(const QWidget* widget, const QWidget* form)
{
  std::string path = Name_Of(widget);
  for (const QWidget* up = widget->parentWidget(); up && up != form->parentWidget(); up = up->parentWidget())
    path = Name_Of(up) + "/" + path;
  return path;
}

inline bool Shown_In(const QWidget* widget, const QWidget* form) { return widget == form || widget->isVisibleTo(form); }

// The width a button's text takes, its mnemonic marker not counted.
inline int Text_Width(const QWidget* widget, const QString& text)
{
  return QFontMetrics(widget->font()).size(Qt::TextShowMnemonic, text).width();
}

// Why the text of `widget` is not shown whole, or "" when it is (or the widget shows no text).
inline std::string Cut_Text(QWidget* widget)
{
  auto describe = [&](const QString& text, int needed, int available) {
    return "\"" + text.toStdString() + "\" needs " + std::to_string(needed) + " px, has " + std::to_string(available);
  };
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->text().isEmpty() || label->wordWrap()) return {};
    const QSize needed = label->sizeHint();
    if (needed.width() > label->width()) return describe(label->text(), needed.width(), label->width());
    if (needed.height() > label->height())
      return describe(label->text(), needed.height(), label->height()) + " of height";
    return {};
  }
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    if (button->text().isEmpty()) return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.features = button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    option.text = button->text();
    // The style's contents rectangle, less its button margin (half on each side).
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int available = contents.width() - button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    const int needed = Text_Width(button, button->text());
    if (needed > available) return describe(button->text(), needed, available);
    return {};
  }
  if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
    auto* button = static_cast<QAbstractButton*>(widget);
    if (button->text().isEmpty()) return {};
    const int needed = button->sizeHint().width();
    if (needed > button->width()) return describe(button->text(), needed, button->width());
    return {};
  }
  if (auto* tool = qobject_cast<QToolButton*>(widget)) {
    if (tool->text().isEmpty() || (!tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)) return {};
    const int needed = tool->sizeHint().width();
    if (needed > tool->width()) return describe(tool->text(), needed, tool->width());
    return {};
  }
  if (auto* box = qobject_cast<QGroupBox*>(widget)) {
    if (box->title().isEmpty()) return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    if (label.x() + label.width() > box->width()) return describe(box->title(), label.x() + label.width(), box->width());
    return {};
  }
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    for (int i = 0; i < combo->count(); ++i) {
      const int needed = QFontMetrics(combo->font()).horizontalAdvance(combo->itemText(i));
      if (needed > field.width()) return describe(combo->itemText(i), needed, field.width()) + " (list item)";
    }
    return {};
  }
  return {};
}

// Plain panels and pages carry no text of their own and lie under the controls placed on them.
inline bool Is_Control(const QWidget* widget)
{
  const QMetaObject* type = widget->metaObject();
  return type != &QWidget::staticMetaObject && type != &QFrame::staticMetaObject;
}

// Two controls that the form places over each other on purpose, by objectName.
using Name_Pair = std::pair<std::string, std::string>;

// Every finding for the visible part of `form`, one line each.
inline std::vector<std::string> Layout_Findings(QWidget* form, const std::set<Name_Pair>& placed_over_each_other = {})
{
  std::vector<std::string> findings;
  form->ensurePolished();
  std::vector<QWidget*> widgets = {form};
  for (QWidget* child : form->findChildren<QWidget*>()) {
    if (child->isWindow() || !Shown_In(child, form)) continue;
    child->ensurePolished();
    widgets.push_back(child);
  }
  for (QWidget* widget : widgets) {
    const std::string cut = Cut_Text(widget);
    if (!cut.empty()) findings.push_back(Path_Of(widget, form) + ": text cut: " + cut);
    if (widget == form) continue;
    const QRect inside = widget->parentWidget()->rect();
    if (!inside.contains(widget->geometry()))
      findings.push_back(Path_Of(widget, form) + ": reaches outside its parent (" + std::to_string(widget->geometry().right()) +
                         "," + std::to_string(widget->geometry().bottom()) + " in " + std::to_string(inside.width()) + "x" +
                         std::to_string(inside.height()) + ")");
  }
  for (QWidget* parent : widgets) {
    std::vector<QWidget*> siblings;
    for (QObject* object : parent->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child && !child->isWindow() && Shown_In(child, form) && Is_Control(child)) siblings.push_back(child);
    }
    for (size_t a = 0; a < siblings.size(); ++a)
      for (size_t b = a + 1; b < siblings.size(); ++b) {
        if (!siblings[a]->geometry().intersects(siblings[b]->geometry())) continue;
        const std::string first = Name_Of(siblings[a]);
        const std::string second = Name_Of(siblings[b]);
        if (placed_over_each_other.count({first, second}) || placed_over_each_other.count({second, first})) continue;
        findings.push_back(Path_Of(siblings[a], form) + " overlaps " + second);
      }
  }
  return findings;
}

}  // namespace form_check
