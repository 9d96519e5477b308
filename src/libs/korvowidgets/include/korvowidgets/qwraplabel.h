#pragma once
// A label that shortens its text with "..." to fit its width.

#include <korvowidgets/korvowidgets_global.h>

#include <QLabel>

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT QWrapLabel : public QLabel
{
public:
    explicit QWrapLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setText(const QString& text);
    QString fullText() const { return m_fullText; }
    // The text shown for a width: the whole text, a prefix with "...", or nothing.
    static QString fittedText(const QString& text, const QFontMetrics& metrics, int width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refit();
    QString m_fullText;
};

} // namespace Widgets
} // namespace Korvo
