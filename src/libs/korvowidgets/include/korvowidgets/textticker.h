#pragma once
// A label that scrolls a text too wide for it by one character a second.

#include <korvowidgets/korvowidgets_global.h>

#include <QLabel>
#include <QTimer>

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT TextTicker : public QLabel
{
    Q_OBJECT
public:
    explicit TextTicker(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString tickerText() const { return m_text; }
    int scrollIndex() const { return m_index; }
    QTimer* timer() const { return m_timer; }

protected:
    void updateIndex();
    void paintEvent(QPaintEvent* event) override;

private:
    int scrolledOffWidth() const;

    QString m_text;
    int m_index = 0;
    QTimer* m_timer;
};

} // namespace Widgets
} // namespace Korvo
