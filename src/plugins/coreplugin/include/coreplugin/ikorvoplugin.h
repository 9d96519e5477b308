#pragma once
// Base of every desktop plug-in other than the core: the plug-in's centre and side pages
// and the application's active device.

#include <coreplugin/core_global.h>

#include <zelkextensionsystem/iplugin.h>

#include <memory>

namespace Korvo {
namespace Widgets {
class ICenterWidget;
class IPropertySubWidget;
} // namespace Widgets
} // namespace Korvo

namespace Model {
class Device;
}

namespace Core {

class CORE_EXPORT IKorvoPlugin : public Zelk::ExtensionSystem::IPlugin
{
    Q_OBJECT
public:
    IKorvoPlugin();

    Korvo::Widgets::ICenterWidget* centerWidget() const { return m_centerWidget; }
    Korvo::Widgets::IPropertySubWidget* propertySubWidget() const { return m_propertySubWidget; }

    static std::weak_ptr<Model::Device> activatedDevice();
    static void setActivatedDevice(std::weak_ptr<Model::Device> device);

protected:
    Korvo::Widgets::IPropertySubWidget* m_propertySubWidget = nullptr;
    Korvo::Widgets::ICenterWidget* m_centerWidget = nullptr;
};

} // namespace Core
