#include <coreplugin/imode.h>
#include <coreplugin/ikorvoplugin.h>

#include <model/objectbrige.h>

#include <QMenu>

namespace Core {

IMode::IMode(QObject* parent)
    : QObject(parent)
{
}

IMode::~IMode()
{
    delete m_menu;
}

void IMode::setEnabled(bool enabled, bool second)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledStateChanged(enabled, second);
}

IKorvoPlugin::IKorvoPlugin() = default;

std::weak_ptr<Model::Device> IKorvoPlugin::activatedDevice()
{
    Model::object_brige* hub = Model::object_brige::instance();
    if (!hub)
        return {};
    return hub->activeDevice();
}

void IKorvoPlugin::setActivatedDevice(std::weak_ptr<Model::Device> device)
{
    if (Model::object_brige* hub = Model::object_brige::instance())
        hub->setActiveDevice(device.lock());
}

} // namespace Core
