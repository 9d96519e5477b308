/*
 * Holds the id of a side bar widget and can raise and activate its window.
 */
#include <korvowidgets/isidebarsubwidget.h>

namespace Korvo {
namespace Widgets {

ISideBarSubWidget::ISideBarSubWidget(const Zelk::Utils::Id& id, QWidget* parent) : QFrame(parent), m_id(id) {}

void ISideBarSubWidget::raiseWindow()
{
    raise();
    activateWindow();
}

} // namespace Widgets
} // namespace Korvo
