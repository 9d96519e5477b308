#pragma once
// Stand-in for the outside configuration section: its manager (a navigation-bar manager
// under another name), the base of its child modes and its top-level mode
// "Configuration" (priority 900, so that its tab comes first). When the tab becomes
// current with no current child, the first child in bar order is activated.

#include <kestrin/ikestrinmode.h>
#include <kestrin/kestrinmodemanager.h>

#include <QtGlobal>

#if defined(CONFIGURATION_LIBRARY)
#define CONFIGURATION_EXPORT Q_DECL_EXPORT
#else
#define CONFIGURATION_EXPORT Q_DECL_IMPORT
#endif

namespace Configuration {

class CONFIGURATION_EXPORT IConfigurationMode : public Kestrin::IKestrinMode
{
    Q_OBJECT
public:
    explicit IConfigurationMode(QObject* parent = nullptr);
};

class CONFIGURATION_EXPORT ConfigurationModeManager : public Kestrin::KestrinModeManager
{
    Q_OBJECT
public:
    explicit ConfigurationModeManager(QObject* parent = nullptr);
    ~ConfigurationModeManager() override;
    static ConfigurationModeManager* instance();
};

} // namespace Configuration
