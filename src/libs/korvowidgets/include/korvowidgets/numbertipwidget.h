#pragma once
// A small red rounded badge showing a number (two digits at least).

#include <korvowidgets/korvowidgets_global.h>

#include <QColor>
#include <QWidget>

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT NumberTipWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NumberTipWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setNumber(const quint32& number);
    quint32 number() const { return m_number; }
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    quint32 m_number = 0;
    QColor m_background{249, 42, 41};
    QColor m_textColor{Qt::white};
};

} // namespace Widgets
} // namespace Korvo
