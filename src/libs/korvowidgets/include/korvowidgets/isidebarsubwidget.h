#pragma once
// Base of the pages a side-bar place holder stacks and switches by id.

#include <korvowidgets/korvowidgets_global.h>

#include <zelkutils/id.h>

#include <QFrame>

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT ISideBarSubWidget : public QFrame
{
    Q_OBJECT
public:
    explicit ISideBarSubWidget(const Zelk::Utils::Id& id, QWidget* parent = nullptr);

    Zelk::Utils::Id id() const { return m_id; }
    void raiseWindow();

private:
    Zelk::Utils::Id m_id;
};

} // namespace Widgets
} // namespace Korvo
