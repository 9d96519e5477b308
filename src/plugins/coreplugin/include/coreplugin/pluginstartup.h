#pragma once
// The start-up steps that the plug-ins with a section page share once their translator is
// in: the start-up line in the log, the plug-in in the object pool, and its mode created
// and registered with the section (configuration or settings) that shows it.

#include <coreplugin/core_global.h>

namespace Zelk {
namespace ExtensionSystem {
class IPlugin;
}
} // namespace Zelk

namespace Core {

class CORE_EXPORT PluginStartup
{
public:
    // Writes `function` as the start-up debug line (none when null) and adds the plug-in
    // itself to the object pool.
    static void enterPool(Zelk::ExtensionSystem::IPlugin* plugin, const char* function);

    // enterPool, then the mode that `makeMode` creates (without a parent), registered with
    // `Section::instance()` when the section exists. Returns the mode; the plug-in owns it.
    template <typename Section, typename MakeMode>
    static auto addSectionMode(Zelk::ExtensionSystem::IPlugin* plugin, const char* function,
                               MakeMode makeMode) -> decltype(makeMode())
    {
        enterPool(plugin, function);
        auto mode = makeMode();
        if (Section* section = Section::instance())
            section->addMode(mode);
        return mode;
    }
};

} // namespace Core
