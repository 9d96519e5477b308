#include "harrowkmode.h"

#include <korvoutils/icon.h>

namespace Harrowk {
namespace Internal {

HarrowkMode::HarrowkMode(QObject* parent)
    : Custel::ICustelMode(parent)
{
    setObjectName(QStringLiteral("HarrowkMode"));
    setPriority(594);
    setId("Harrowk");
    using Korvo::Utils::Icon;
    setIcon(Icon::fromTheme(QStringLiteral("project_normal"), QString()));
    icons().push_back({MouseState(0), Icon::fromTheme(QStringLiteral("project_normal"), QString())});
    icons().push_back({MouseState(2), Icon::fromTheme(QStringLiteral("project_hover_normal"), QString())});
    icons().push_back({MouseState(1), Icon::fromTheme(QStringLiteral("projecte_pressed_normal"), QString())});
    m_hasKestrin = true;
    m_hasDeviceToolBar = false;
    retranslateUi();
}

void HarrowkMode::retranslateUi()
{
    setDisplayName(tr("Project File"));
    setToolTip(tr("Switch to project file module"));
}

bool HarrowkMode::toggleEnable(QString&)
{
    return true;
}

} // namespace Internal
} // namespace Harrowk
