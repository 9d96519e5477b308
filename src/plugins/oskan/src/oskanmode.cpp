#include "oskanmode.h"

#include <oskan/mediaserverlist.h>

#include <gulvar/qzobject.h>
#include <korvoutils/icon.h>

namespace Oskan {
namespace Internal {

OskanMode::OskanMode(QObject* parent)
    : Custel::ICustelMode(parent)
{
    setObjectName(QStringLiteral("ExtControlCfgMode"));
    setId("Oskan");
    setPriority(881);
    m_hasKestrin = true;
    m_hasDeviceToolBar = false;
    setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("peripheral"), QString()));
    icons().push_back({MouseState::Normal, Korvo::Utils::Icon::fromTheme(QStringLiteral("peripheral"), QString())});
    icons().push_back({MouseState::Hover, Korvo::Utils::Icon::fromTheme(QStringLiteral("peripheral_hover"), QString())});
    icons().push_back({MouseState::Pressed, Korvo::Utils::Icon::fromTheme(QStringLiteral("peripheral_pressed"), QString())});
    connect(QzObject::instance(), &QzObject::signal_tBarStartChanged, this, &OskanMode::slot_tBarStartChanged);
    retranslateUi();
}

void OskanMode::retranslateUi()
{
    setDisplayName(tr("Peripheral"));
    setToolTip(tr("Switch to peripheral module"));
}

void OskanMode::slot_tBarStartChanged()
{
    MediaServerList::instance()->getTBarChangedRequest();
}

} // namespace Internal
} // namespace Oskan
