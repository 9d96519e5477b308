#pragma once
// A tool button holding an icon button with its text centred below; clicking the icon
// clicks the outer button.

#include <korvowidgets/korvowidgets_global.h>

#include <QIcon>
#include <QToolButton>

#include <utility>
#include <vector>

class QLabel;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT TextUnderIcon : public QToolButton
{
    Q_OBJECT
public:
    enum MouseState { Normal = 0, Hover = 1, Pressed = 2, Checked = 3, Disabled = 4 };

    explicit TextUnderIcon(QWidget* parent = nullptr);

    void setIcon(const QIcon& icon);
    void setIconSize(const QSize& size);
    void setText(const QString& text);
    void setWidgetCheckable(bool on);
    void setIcons(const std::vector<std::pair<MouseState, QIcon>>& icons) { m_icons = icons; }
    std::vector<std::pair<MouseState, QIcon>> icons() const { return m_icons; }
    QToolButton* iconToolbutton() const { return m_icon; }
    QLabel* textLabel() const { return m_label; }

signals:
    void signal_buttonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* m_icon;
    QLabel* m_label;
    std::vector<std::pair<MouseState, QIcon>> m_icons;
};

} // namespace Widgets
} // namespace Korvo
