#pragma once
// Texts of labels and push buttons cut to the widget's width with an ellipsis. The whole
// text is kept on the widget (user data id 0) and is the source of every later elide.

#include <korvowidgets/korvowidgets_global.h>

#include <QObject>
#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

class KORVOWIDGETS_EXPORT ST_TextData : public QObjectUserData
{
public:
    explicit ST_TextData(const QString& text) : m_text(text) {}
    QString m_text;
};

namespace Korvo {
namespace Widgets {

KORVOWIDGETS_EXPORT void elideText(QLabel* label);
KORVOWIDGETS_EXPORT void elideText(QAbstractButton* button);
KORVOWIDGETS_EXPORT void prependElidedText(QLabel* label, QString prefix);
KORVOWIDGETS_EXPORT void prependElidedText(QAbstractButton* button, QString prefix);
KORVOWIDGETS_EXPORT void elideChildrenText(QWidget* widget);
KORVOWIDGETS_EXPORT void prependChildrenText(QWidget* widget, const QString& prefix);
// The text to measure: the kept text, else the text of a label or button.
KORVOWIDGETS_EXPORT QString fullText(QObject* object);
// A tool tip of a text from the device: one that Qt would read as markup is given as its
// escaped form, so the tip shows exactly the text's own characters.
KORVOWIDGETS_EXPORT QString plainToolTip(const QString& text);

} // namespace Widgets
} // namespace Korvo
