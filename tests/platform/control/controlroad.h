#pragma once
// Shared by the tests of the layer over the real server: ending the servers a test
// started, and the shipped connector catalogue and device descriptions.

#include "waituntil.h"

#include <control/controldatamanage.h>

#include <model/connectorconfig.h>
#include <model/deviceconfigmanager.h>

#include <korvoprocessutils/processutils.h>

#include <tamsuproxyclient/pemoservermessageproxy.h>

#include <QString>

#include <csignal>

namespace controltest {

inline void endServers(const QString& path)
{
    ProcessUtils utils;
    for (qint64 pid : utils.findOwnProcessesByPath(path))
        ::kill(static_cast<pid_t>(pid), SIGKILL);
}

// The catalogues the product reads at start-up (once per test program).
inline void loadShippedCatalogues()
{
    static const bool loaded = [] {
        const QString config = QStringLiteral(TIVEN_SOURCE_ROOT "/src/plugins/coreplugin/share/config");
        QString error;
        Model::ConnectorConfig::instance()->readConfig(config + QStringLiteral("/KorvoConnectorCfg.xml"), error);
        Model::DeviceConfigManager::instance()->readConfig(config + QStringLiteral("/devices"), error);
        return true;
    }();
    (void)loaded;
}

// Until discovery has found them, the server's list is shorter; it reports changes on
// its own, and each reconnect-all answers with the current list. The layer's map counts
// once this client lists them too (the map outlives a test's client in its process).
inline bool waitForServerDevices(PemoServerMessageProxy& client, int count)
{
    const auto listed = [&] {
        return client.equipmentTable().size() >= count && ControlDataManage::getDevicesCount() >= count;
    };
    return testhelpers::waitUntil(
        [&] {
            if (listed())
                return true;
            client.ConnectController();
            return testhelpers::waitUntil(listed, 3000);
        },
        60000);
}

} // namespace controltest
