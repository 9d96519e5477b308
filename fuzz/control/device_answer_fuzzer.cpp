// Any bytes as what a device answers to a record: as a verdict, and as an answer that the
// desktop writes into the model objects of a connector, genlock and power read, an input
// read, an output read and a self-test. Nothing past the bytes is read, a value that does
// not fit refuses the whole answer, and the model stays whole.
#include "commandrecord.h"
#include "queryanswer.h"

#include "takeend_p.h"

#include <control/calldescription.h>
#include <control/callrecorder.h>

#include <model/connector.h>
#include <model/device.h>
#include <model/input.h>
#include <model/output.h>
#include <model/slot.h>

#include <QByteArray>
#include <QLoggingCategory>
#include <QtGlobal>

#include <cstdint>

using namespace control;
using namespace control::detail;

// The call records are built, never submitted: the recorder and the device stay out.
Q_LOGGING_CATEGORY(lcControl, "korvo.control")
namespace control {
CallRecorder* CallRecorder::instance()
{
    return nullptr;
}
bool CallRecorder::submit(std::vector<CallRecord>&, QString&)
{
    return false;
}
namespace detail {
void postTakeEnd(const std::vector<CallRecord>&) {}
} // namespace detail
} // namespace control

namespace {
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

struct Objects
{
    std::shared_ptr<Model::Device> device = std::make_shared<Model::Device>(0x7506);
    std::shared_ptr<Model::Connector> connector;
    Strell::object_container<Model::Input> input = Strell::object_container<Model::Input>::create();
    Strell::object_container<Model::Output> output = Strell::object_container<Model::Output>::create();
    std::vector<CallRecord> calls;

    Objects()
    {
        connector = device->addSlot(1, Model::Slot::InputCard, 0x1001)->addConnector();
        device->setPowers({Model::Power(0)});
        input->setKeyNo(3);
        output->setKeyNo(4);
        using D = Model::Device;
        const std::map<D::ParameterType, any> read{
            {D::ConnectorRead, any(connector)}, {D::GenlockQuery, any(true)}, {D::PowerQuery, any((unsigned char)0)}};
        calls.push_back(record<D::ParameterType, D>(Api::Query, Interface::Operation, read, device));
        const std::map<D::ParameterType, any> selfTest{{D::SelfCheck, any((unsigned char)0)},
                                                       {D::SelfCheckArgument, any(255)}};
        calls.push_back(record<D::ParameterType, D>(Api::Update, Interface::Operation, selfTest, device));
        const std::map<Model::Input::ParameterType, any> in{{Model::Input::FullDetail, any(input.get())}};
        calls.push_back(record<Model::Input::ParameterType, Model::Input>(Api::Query, Interface::Operation, in,
                                                                          input.get()));
        const std::map<Model::Output::ParameterType, any> out{{Model::Output::FullDetail, any(output.get())}};
        calls.push_back(record<Model::Output::ParameterType, Model::Output>(Api::Query, Interface::Operation, out,
                                                                            output.get()));
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepared = [] {
        qInstallMessageHandler(&quiet);
        return true;
    }();
    (void)prepared;
    static Objects objects;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    DeviceVerdict verdict = DeviceVerdict::None;
    quint32 sequence = 0;
    quint32 length = 0;
    quint32 crc = 0;
    QString reason;
    (void)decodeVerdict(bytes, verdict, sequence, reason, &length, &crc);
    DeviceAnswer answer;
    if (!decodeAnswer(bytes, answer, reason))
        return 0;
    for (const CallRecord& call : objects.calls)
        (void)applyAnswer(call, answer, reason);
    (void)objects.device->serailize();
    return 0;
}
