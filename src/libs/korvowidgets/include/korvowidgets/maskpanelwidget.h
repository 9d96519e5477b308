#pragma once
// Overlays shown while the device works: a dark mask with a picture and a text line, and
// a transparent button laying a progress bar and a percentage over another button.

#include <korvowidgets/korvowidgets_global.h>

#include <QFrame>
#include <QToolButton>

class QLabel;
class QProgressBar;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT MaskPanelWidget : public QFrame
{
    Q_OBJECT
public:
    explicit MaskPanelWidget(QFrame* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    void setPixmapPath(const QString& path) { m_path = path; }

    // Where the picture and the text go in a widget of the given size.
    static QRect pictureRect(const QSize& widget, const QSize& picture);
    static QPoint textPoint(const QRect& picture, int textWidth);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_path = QStringLiteral(":/darkstyle/bg_device_loading.png");
    QString m_text;
};

class KORVOWIDGETS_EXPORT MaskProgressWidget : public QToolButton
{
    Q_OBJECT
public:
    explicit MaskProgressWidget(QToolButton* parent = nullptr);

    void setProgressValue(unsigned char value);
    void createWidgets();
    QProgressBar* progressBar() const { return m_bar; }
    QLabel* label() const { return m_label; }

private:
    QProgressBar* m_bar = nullptr;
    QLabel* m_label = nullptr;
};

} // namespace Widgets
} // namespace Korvo
