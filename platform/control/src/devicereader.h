#pragma once
// Reads a device's contents through the device server: its card layout, its document
// information and its document, in three transfers, into a fresh model device.

#include <control/controlenum.h>
#include <control/controlstruct.h>

#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class PemoServerMessageProxy;

namespace Model {
class Device;
}

namespace control {
namespace detail {

// Steps of a read as the loading mask counts them: cards, document information,
// document, and the merge into the model (done by the caller).
constexpr int kReadSteps = 4;

struct DeviceRead
{
    std::shared_ptr<Model::Device> device;
    // What the device holds: its cards, and whether it holds a document at all.
    QMap<quint8, quint16> cards;
    bool hasDocument = false;
    ControlEnum::enum_ErrorCode code = ControlEnum::EC_Success;
    QString error;
};

// stepDone is called after each of the first three steps with their number (1-3).
DeviceRead readDevice(PemoServerMessageProxy* client, const ControlStruct::ST_DeviceBaseInfo& record,
                      const std::function<void(int)>& stepDone);

} // namespace detail
} // namespace control
