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
    QString name = screen->getName();
    const QFontMetrics fm = fontMetrics();
    if (fm.horizontalAdvance(name) > width())
        name = fm.elidedText(name, Qt::ElideRight, width());
    setText(name);
}

void ScreenHeaderItem::resizeEvent(QResizeEvent* event)
{
    NaviSliderContentButton::resizeEvent(event);
    updateScreenInfo();
}

} // namespace Widgets
} // namespace Korvo
