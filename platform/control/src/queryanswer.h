#pragma once
// What a device answered to a query, or to its self-test request, written into the model
// object the call was given: genlock, power supplies, connector signals, inputs and
// outputs whole, self-test readings (see README.md, "Answers"). The answer is outside
// bytes: every value is checked before any is written, and an answer with a value that
// does not fit is refused whole, the model keeping what it held. Fields the layer does
// not know, and objects the call did not ask about, are passed over.

#include "commandrecord.h"

#include <control/callrecord.h>

#include <QImage>
#include <QString>

namespace control {
namespace detail {

// The call asks for the device's self-test (an update of the device with key 22).
bool isSelfTestRequest(const CallRecord& call);
// The call asks for a captured picture (a screen's PGM capture, an input's live capture).
bool isCaptureRequest(const CallRecord& call);
// The call's answer comes back with its verdict.
CONTROL_EXPORT bool expectsAnswer(const CallRecord& call);

// The picture of a capture's file value once read (bytes): false, with the reason, when it
// is short, fails its checksum or does not hold width x height RGB888 pixels.
CONTROL_EXPORT bool capturedPicture(const AnswerValue& value, QImage& image, QString& error);

// False, with the reason, when a value of the answer does not fit its field; nothing is
// written then. A self-test request without readings leaves the device an empty record.
CONTROL_EXPORT bool applyAnswer(const CallRecord& call, const DeviceAnswer& answer, QString& error);

} // namespace detail
} // namespace control
