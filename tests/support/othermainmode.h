#pragma once
// A main window section of no plug-in, chosen as a user chooses another section: the
// section shown before is left. Header only; the test links the core plug-in.

#include <coreplugin/imode.h>
#include <coreplugin/modemanager.h>
#include <zelkextensionsystem/pluginmanager.h>

namespace tiventest {

class OtherMainMode
{
public:
    OtherMainMode()
    {
        m_mode.setId("Other");
        m_mode.setPriority(500);
        Zelk::ExtensionSystem::PluginManager::addObject(&m_mode);
        Core::ModeManager::activateMode("Other");
    }
    ~OtherMainMode() { Zelk::ExtensionSystem::PluginManager::removeObject(&m_mode); }
    OtherMainMode(const OtherMainMode&) = delete;
    OtherMainMode& operator=(const OtherMainMode&) = delete;

private:
    Core::IMode m_mode;
};

} // namespace tiventest
