#pragma once
// The title bar of frameless windows: icon, title and the buttons 1 minimise, 2 maximise,
// 3 restore and 4 close. Close functions run before `closed` is emitted; any false
// cancels the close.

#include <zelkwidgets/zelkwidgets_global.h>

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QToolButton;

namespace Zelk {
namespace Widgets {

class ZELKWIDGETS_EXPORT TitleBar : public QWidget
{
    Q_OBJECT
public:
    enum Button { MinButton = 1, MaxButton = 2, RestoreButton = 3, CloseButton = 4 };

    explicit TitleBar(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    void setTitleAlignment(Qt::Alignment alignment);
    void setIcon(const QIcon& icon);
    // Shows the restore button instead of the maximise button when true.
    void setMaximized(bool maximized);
    bool isMaximized() const { return m_maximized; }
    void setButtonVisible(int button, bool visible);
    bool isButtonVisible(int button) const;
    QToolButton* button(int button) const;
    void appendCloseEvent(std::function<bool()> function);
    void retranslateUi();

public slots:
    // Emits maximumed or normaled as the maximise or restore button would.
    void switchMaxMin();
    // Runs the close functions; emits closed when none refuses.
    void requestClose();

signals:
    void closed();
    void minimuned();
    void maximumed();
    void normaled();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QLabel* m_icon;
    QLabel* m_title;
    QToolButton* m_buttons[4];
    bool m_hidden[4] = {false, false, true, false};
    bool m_maximized = false;
    std::vector<std::function<bool()>> m_closeEvents;
};

} // namespace Widgets
} // namespace Zelk
