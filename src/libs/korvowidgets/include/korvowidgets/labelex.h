#pragma once
// A label exactly as wide as its text that reports clicks and hovering.

#include <korvowidgets/korvowidgets_global.h>

#include <QLabel>

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT LabelEx : public QLabel
{
    Q_OBJECT
public:
    explicit LabelEx(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    void setFontColor(const QColor&) {}

signals:
    void signal_mouseclicked(QString text);
    void signal_mouseenter();
    void signal_mouseleave();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_text;
};

} // namespace Widgets
} // namespace Korvo
