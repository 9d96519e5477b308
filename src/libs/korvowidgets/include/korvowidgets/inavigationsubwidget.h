#pragma once
// Base of the navigation-bar widgets.

#include <korvowidgets/isidebarsubwidget.h>

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT INavigationSubWidget : public ISideBarSubWidget
{
    Q_OBJECT
public:
    explicit INavigationSubWidget(const Zelk::Utils::Id& id, QWidget* parent = nullptr);

private:
    void createWidget() {}
};

} // namespace Widgets
} // namespace Korvo
