/*
 * Puts a check-box interface (state, text and a clicked signal with a bool) on a frame that holds
 * a tool button and a label.
 */
#pragma once
// A label with a large check button beside it, for touch screens.

#include <korvowidgets/korvowidgets_global.h>

#include <QBoxLayout>
#include <QFrame>

class QLabel;
class QToolButton;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT TouchCheckBox : public QFrame
{
    Q_OBJECT
public:
    enum direction { LeftToRight = 0, RightToLeft = 1 };

    explicit TouchCheckBox(QWidget* parent = nullptr, direction dir = LeftToRight);

    bool isChecked() const;
    void setChecked(bool checked);
    void setCheckable(bool checkable);
    void setText(const QString& text);
    QString text() const;
    // Hides QWidget::setLayoutDirection, which takes a Qt::LayoutDirection. Inside this class a
    // bare LeftToRight is the nested enum's, so the box layout's value must be written
    // QBoxLayout::LeftToRight.
    void setLayoutDirection(QBoxLayout::Direction dir);
    QToolButton* button() const { return m_button; }

signals:
    void clicked(bool checked);

private:
    QLabel* m_label;
    QToolButton* m_button;
    QBoxLayout* m_layout;
    direction m_direction;
};

} // namespace Widgets
} // namespace Korvo
