/*
 * Adds script rules that write a device's answers straight into the model object named by the
 * recorded call. Each rule selects calls by api, class and keys; its hook gets the device back
 * from the record and changes it in place. The hooks run when a call is answered, not when the
 * rule is added.
 */
#include <control/testing/behaviours.h>

#include <model/connector.h>
#include <model/device.h>

namespace control {
namespace testing {

namespace {

// The address is untyped, so the class name is checked before the cast; on null the hooks leave
// the model unchanged.
Model::Device* deviceOf(const CallRecord& record)
{
    if (record.object.className != QLatin1String("Model::Device") || !record.object.address)
        return nullptr;
    return static_cast<Model::Device*>(const_cast<void*>(record.object.address));
}

// Codes count from 0 and values are code + 1 as text: three readings give codes 0, 1, 2 with "1",
// "2", "3".
Model::s_EachmodleData board(int slot, int modelId, int readings)
{
    Model::s_EachmodleData element;
    element.slotId = slot;
    element.modelId = modelId;
    for (int code = 0; code < readings; ++code) {
        Model::s_Sections reading;
        reading.code = code;
        reading.value = QByteArray::number(code + 1);
        reading.state = 1;
        element.sections.push_back(reading);
    }
    return element;
}

} // namespace

void addSelfTest(Script& script)
{
    // Both keys must be in the same record; key 22 alone does not match.
    script.when(Match().api(Api::Update).modelClass(QStringLiteral("Model::Device")).hasKey(22).hasKey(23))
        .run([](CallRecord& record) {
            Model::Device* device = deviceOf(record);
            if (!device)
                return;
            Model::s_DeviceDiagnostics result;
            result.deviceId = device->getId();
            result.mainControl.push_back(board(0, 1, 3));
            // Slots of other types add no element to the result.
            for (const auto& slot : device->getSlots()) {
                if (slot->getType() == Model::Slot::InputCard)
                    result.inputCard.push_back(board(slot->getPos(), slot->getModelId(), 1));
                else if (slot->getType() == Model::Slot::OutputCard)
                    result.outputCard.push_back(board(slot->getPos(), slot->getModelId(), 1));
            }
            device->setDeviceDiagnostics(result);
        });
}

void addQueries(Script& script)
{
    script.when(Match().api(Api::Query).modelClass(QStringLiteral("Model::Device")).hasKey(26))
        .run([](CallRecord& record) {
            Model::Device* device = deviceOf(record);
            if (!device)
                return;
            for (const auto& slot : device->getSlots())
                for (const auto& connector : slot->getConnectors())
                    connector->setLossSourceCnt(0);
        });
}

} // namespace testing
} // namespace control
