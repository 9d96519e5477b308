// Meta-types of the model, registered once under the names that queued connections
// and QVariants use.

#include <model/device.h>
#include <model/layervideoconfig.h>
#include <model/objectbrige.h>

namespace Model {
namespace {

// The lambda runs while static objects are initialised, so no one has to call a registration
// function; its result exists just to trigger that. Qt looks up the parameter types of a queued
// connection by their spelling in the signal or slot. The strings must therefore match those
// declarations, and a new type that travels through queued signals needs a line here.
[[maybe_unused]] const bool s_registered = [] {
    qRegisterMetaType<weak_ROutput>("Model::weak_ROutput");
    // A second spelling of the same type, for declarations that leave out the namespace; Screen
    // below has two entries for the same reason.
    qRegisterMetaType<weak_ROutput>("weak_ROutput");
    qRegisterMetaType<weak_RInput>("Model::weak_RInput");
    qRegisterMetaType<weak_materail>("Model::weak_materail");
    qRegisterMetaType<std::shared_ptr<Layer>>("std::shared_ptr<Model::Layer>");
    qRegisterMetaType<std::weak_ptr<Layer>>("std::weak_ptr<Model::Layer>");
    qRegisterMetaType<std::shared_ptr<Screen>>("std::shared_ptr<Model::Screen>");
    qRegisterMetaType<std::shared_ptr<Screen>>("std::shared_ptr<Screen>");
    qRegisterMetaType<std::shared_ptr<AuxScreen>>("std::shared_ptr<Model::AuxScreen>");
    qRegisterMetaType<std::weak_ptr<AuxLayer>>("std::weak_ptr<Model::AuxLayer>");
    qRegisterMetaType<std::shared_ptr<AuxLayer>>("std::shared_ptr<Model::AuxLayer>");
    qRegisterMetaType<std::shared_ptr<Preset>>("std::shared_ptr<Model::Preset>");
    qRegisterMetaType<std::weak_ptr<Device>>("std::weak_ptr<Model::Device>");
    qRegisterMetaType<std::shared_ptr<Device>>("std::shared_ptr<Model::Device>");
    qRegisterMetaType<std::weak_ptr<Slot>>("std::weak_ptr<Model::Slot>");
    qRegisterMetaType<std::vector<std::shared_ptr<Screen>>>("std::vector<std::shared_ptr<Model::Screen>>");
    qRegisterMetaType<std::vector<std::shared_ptr<AuxScreen>>>("std::vector<std::shared_ptr<Model::AuxScreen>>");
    qRegisterMetaType<object_brige::UpdateType>("Model::object_brige::UpdateType");
    qRegisterMetaType<Input*>("Model::Input*");
    qRegisterMetaType<Output*>("Model::Output*");
    qRegisterMetaType<sLayerVideoConfig>("Model::sLayerVideoConfig");
    qRegisterMetaType<std::shared_ptr<ScreenBase>>("std::shared_ptr<Model::ScreenBase>");
    return true;
}();

} // namespace
} // namespace Model
