#pragma once
// A push button with an icon label and a text label; the icon follows hovering and the
// current mark, from the picture paths in the properties "normal", "hover" and
// "checked-pressed".

#include <korvowidgets/korvowidgets_global.h>

#include <QPushButton>

class QLabel;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT NPushButtonIcon : public QPushButton
{
    Q_OBJECT
public:
    explicit NPushButtonIcon(QWidget* parent = nullptr);

    void setText(const QString& text);
    void setCurPressed();
    void setCurPressedOff();
    bool isCurrent() const { return m_current; }
    QLabel* iconLabel() const { return m_iconLabel; }
    QLabel* textLabel() const { return m_textLabel; }
    // Room for the labels it holds: a push button's own hint knows only its own text.
    QSize sizeHint() const override;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showPicture(const char* property);

    bool m_current = false;
    QLabel* m_iconLabel;
    QLabel* m_textLabel;
};

} // namespace Widgets
} // namespace Korvo
