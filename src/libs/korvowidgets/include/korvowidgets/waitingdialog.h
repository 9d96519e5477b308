/*
 * Keeps an angle, a step and a timer for the rotating image, and offers a pair of calls to begin
 * and end a wait. The message comes with a level, and levelColor turns a level into a colour. The
 * class holds no link to the work being waited for, so its owner has to listen for the cancel
 * signal and stop the work itself.
 */
#pragma once
// The busy indicator: a frameless, translucent, modal dialog with a rotating image, a
// message line and an optional cancel row. The user cannot close it.

#include <korvowidgets/korvowidgets_global.h>

#include <QColor>
#include <QDialog>
#include <QPixmap>
#include <QTimer>

class QFrame;
class QLabel;
class QPushButton;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT WaitingDialog : public QDialog
{
    Q_OBJECT
public:
    enum IndicatorSize { SmallIndicator = 0, MediumIndicator = 1, LargeIndicator = 2 };
    enum TooltipLevel { InfoLevel = 0, WarningLevel = 1, ErrorLevel = 2 };

    // These three colours are shared and writable: assigning one affects every dialog that reads
    // it afterwards.
    static QColor DEFAULT_BACKGROUND;
    static QColor DEFAULT_BORDER_COLOR;
    static QColor DEFAULT_SHADOW_COLOR;

    explicit WaitingDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~WaitingDialog() override;

    void showWaitingDialog(const QString& text, TooltipLevel level = InfoLevel);
    void hideWaitingDialog();
    void setInformativeText(const QString& text, TooltipLevel level = InfoLevel);
    QString informativeText() const;
    void setCanelVisible(bool visible);
    bool isCanelVisible() const;
    void setButtonText(const QString& text);
    void setIndicatorSize(IndicatorSize size);
    IndicatorSize indicatorSize() const { return m_size; }
    void attachToWidget(QWidget* widget);
    QSize sizeHint() const override;

    // Rotation state (read by tests and the painter).
    int angle() const { return m_angle; }
    int rotationStep() const { return m_step; }
    int timerInterval() const { return m_timer.interval(); }
    void moveToCenter();

    static QColor levelColor(TooltipLevel level);

signals:
    void signal_canelLoad();

public slots:
    // QWidget::hide is not virtual, so this version runs only when called on a WaitingDialog or by
    // slot name. A call through a QWidget or QDialog pointer runs the base version.
    void hide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // QDialog rejects itself on Escape in its own keyPressEvent, so that key must not reach the
    // base class if the dialog is to stay open.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void step();
    void resizeToParent();
    // QPixmap::size() counts device pixels, while widgets are laid out in logical ones: at a pixel
    // ratio of 2, 64 pixels cover 32.
    QSize pixmapLogicalSize() const;

    IndicatorSize m_size = LargeIndicator;
    // In degrees, a step of 30 makes a full turn in 12 timer steps.
    int m_step = 30;
    int m_angle = 0;
    QTimer m_timer;
    QPixmap m_pixmap;
    bool m_altPressed = false;
    QLabel* m_label = nullptr;
    QPushButton* m_cancel = nullptr;
    QFrame* m_cancelRow = nullptr;
    QFrame* m_separator = nullptr;
};

} // namespace Widgets
} // namespace Korvo
