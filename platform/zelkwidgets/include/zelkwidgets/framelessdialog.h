#pragma once
// A dialog with its own title bar (title, minimise, maximise, close) and a bottom bar
// with OK and Cancel. exec() gives 1 when OK accepted it.

#include <zelkwidgets/zelkwidgets_global.h>

#include <QColor>
#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace Zelk {
namespace Widgets {

class ZELKWIDGETS_EXPORT FramelessDialog : public QDialog
{
    Q_OBJECT
public:
    static QColor m_defaultBackgroundColor;
    static QColor m_defaultBorderColor;

    explicit FramelessDialog(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    // Puts the content into the body between the title bar and the bottom bar.
    void setLayout(QLayout* layout);
    QVBoxLayout* mainLayout() const { return m_mainLayout; }
    void setWindowTitle(const QString& title);

    void setMinButtonVisible(bool visible);
    void setMaxButtonVisible(bool visible);
    void setCloseButtonVisible(bool visible);
    void setBottomBarVisible(bool visible);
    void setOKButtonVisible(bool visible);
    void setCancelButtonVisible(bool visible);
    void setDialogMovable(bool movable) { m_movable = movable; }
    void setDialogtMovable(bool movable) { setDialogMovable(movable); }
    void setDialogResizable(bool resizable) { m_resizable = resizable; }
    // true: OK is the default button; false: neither is.
    void setDefaultButton(bool okIsDefault);

    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QWidget* titleBar() const { return m_titleBar; }
    QWidget* body() const { return m_body; }
    QWidget* bottomBar() const { return m_bottomBar; }
    // The title bar's caption (the window title).
    QString titleText() const;
    QToolButton* minButton() const { return m_min; }
    QToolButton* maxButton() const { return m_max; }
    QToolButton* closeButton() const { return m_close; }

protected:
    // Keeps the caption with the window title however it is set.
    void changeEvent(QEvent* event) override;

private:
    QVBoxLayout* m_mainLayout;
    QWidget* m_titleBar;
    QLabel* m_title;
    QToolButton* m_min;
    QToolButton* m_max;
    QToolButton* m_close;
    QWidget* m_body;
    QWidget* m_bottomBar;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    bool m_movable = true;
    bool m_resizable = false;
};

} // namespace Widgets
} // namespace Zelk
