#pragma once
// A tool button holding an icon button with a text label to its right; clicking the
// icon clicks the outer button.

#include <korvowidgets/korvowidgets_global.h>

#include <QIcon>
#include <QToolButton>

#include <utility>
#include <vector>

class QHBoxLayout;
class QLabel;
class QSpacerItem;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT TextBesideIcon : public QToolButton
{
    Q_OBJECT
public:
    enum MouseState { Normal = 0, Hover = 1, Pressed = 2, Checked = 3, Disabled = 4 };

    explicit TextBesideIcon(QWidget* parent = nullptr);

    void setIcon(const QIcon& icon);
    void setIconSize(const QSize& size);
    void setText(const QString& text);
    QString text() const;
    QLabel* textLabel() const { return m_label; }
    QToolButton* iconToolbutton() const { return m_icon; }
    void setWidgetCheckable(bool on);
    void setIcons(const std::vector<std::pair<MouseState, QIcon>>& icons) { m_icons = icons; }
    std::vector<std::pair<MouseState, QIcon>> icons() const { return m_icons; }
    // Distance of the icon from the left edge (15 by default).
    void setLeftMargin(int margin);

signals:
    void signal_buttonClicked();

private:
    QToolButton* m_icon;
    QLabel* m_label;
    QHBoxLayout* m_layout;
    QSpacerItem* m_leftSpacer;
    std::vector<std::pair<MouseState, QIcon>> m_icons;
};

} // namespace Widgets
} // namespace Korvo
