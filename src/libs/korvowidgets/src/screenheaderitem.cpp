#include <korvowidgets/screenheaderitem.h>

#include <QFontMetrics>

namespace Korvo {
namespace Widgets {

ScreenHeaderItem::ScreenHeaderItem(std::weak_ptr<Model::ScreenBase> screen, QWidget* parent)
    : NaviSliderContentButton(parent), m_screen(std::move(screen))
{
    setCheckable(true);
    setFixedSize(84, 38);
    setProperty("ScreenList", true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    updateScreenInfo();
}

void ScreenHeaderItem::setScreen(std::weak_ptr<Model::ScreenBase> screen)
{
    if (screen.expired())
        return;
    m_screen = std::move(screen);
    updateScreenInfo();
}

void ScreenHeaderItem::updateScreenInfo()
{
    auto screen = m_screen.lock();
    if (!screen)
        return;
    const QString name = screen->getName();
    // The name keeps 4 px from either edge; shortened, it shows whole as the tool tip.
    const int room = width() - 8;
    const QFontMetrics fm = fontMetrics();
    const bool shortened = fm.horizontalAdvance(name) > room;
    setText(shortened ? fm.elidedText(name, Qt::ElideRight, room) : name);
    setToolTip(shortened ? name : QString());
}

void ScreenHeaderItem::resizeEvent(QResizeEvent* event)
{
    NaviSliderContentButton::resizeEvent(event);
    updateScreenInfo();
}

} // namespace Widgets
} // namespace Korvo
