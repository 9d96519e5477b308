#pragma once
// The steps that the plug-ins with a section page share: at start-up, once their translator
// is in, the start-up line in the log, the plug-in in the object pool, and its mode created
// and registered with the section (configuration or settings) that shows it; later, the
// centre page following the current mode; at shut-down, the end of the page the plug-in
// made, of an object it put in the pool and of its section mode.

#include <coreplugin/core_global.h>

#include <zelkextensionsystem/iplugin.h>
#include <zelkutils/id.h>

namespace Korvo {
namespace Widgets {
class ICenterWidget;
}
} // namespace Korvo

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

    // The end of what addSectionMode made, when there is one: the mode leaves the section
    // (when the section still exists) and is deleted; `mode` is null afterwards.
    template <typename Section, typename Mode>
    static void endSectionMode(Mode*& mode)
    {
        if (!mode)
            return;
        if (Section* section = Section::instance())
            section->removeMode(mode);
        delete mode;
        mode = nullptr;
    }

    // The plug-in's mode became current: the centre widget `centralId` is registered when it
    // is not yet and made the active one, and the page (when there is one) comes to the front
    // and is entered.
    static void showCenterPage(Zelk::Utils::Id centralId, Korvo::Widgets::ICenterWidget* page);

    // Another mode became current: a registered centre widget `centralId` is taken away and
    // the page (when there is one) told that it left. False when the widget was not
    // registered, so nothing was done.
    static bool hideCenterPage(Zelk::Utils::Id centralId, Korvo::Widgets::ICenterWidget* page);

    // Ends an object the plug-in made and put in the object pool, when there is one: it
    // leaves the pool and is deleted; `object` is null afterwards.
    template <typename Object>
    static void dropFromPool(Zelk::ExtensionSystem::IPlugin* plugin, Object*& object)
    {
        if (!object)
            return;
        plugin->removeObject(object);
        delete object;
        object = nullptr;
    }

    // Ends the page the plug-in made, when there is one: it leaves, then goes as
    // dropFromPool does.
    template <typename Page>
    static void endPage(Zelk::ExtensionSystem::IPlugin* plugin, Page*& page)
    {
        if (page)
            page->leaveWindow();
        dropFromPool(plugin, page);
    }
};

} // namespace Core
