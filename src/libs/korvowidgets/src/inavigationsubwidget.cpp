/*
 * Passes id and parent to ISideBarSubWidget, then runs createWidget() while constructing.
 */
#include <korvowidgets/inavigationsubwidget.h>

namespace Korvo {
namespace Widgets {

INavigationSubWidget::INavigationSubWidget(const Zelk::Utils::Id& id, QWidget* parent) : ISideBarSubWidget(id, parent)
{
    createWidget();
}

} // namespace Widgets
} // namespace Korvo
