#pragma once

// What a device holds beyond the records it was sent: its connectors' signals, its
// genlock state, its power supplies and its self-test result. A test gives them as a JSON
// file (--state-in, see README.md "What a device holds") and may change them while the
// device runs. Plain C++; the reader takes untrusted text and checks every value.

#include "deviceemu/commandrecord.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace DeviceEmu {

struct SlotCard;

// Answer fields of a connector (reference: connector position, slot position).
constexpr std::uint16_t kConnectorSignal = 0;  // bool
constexpr std::uint16_t kConnectorSize = 1;    // size
constexpr std::uint16_t kConnectorRefresh = 2; // real
constexpr std::uint16_t kConnectorLosses = 3;  // integer: losses of the source counted
// The device's source test: the query of every connector's losses and the reset of the
// counts.
constexpr std::uint16_t kSourceTestQuery = 26;   // bool
constexpr std::uint16_t kSourceTestControl = 25; // integer, 0 resets the counts
// Answer fields of the device that are not parameter keys of the desktop's own.
constexpr std::uint16_t kGenlockState = 29;    // integer
constexpr std::uint16_t kPowerSupply = 30;     // record "Power"
constexpr std::uint16_t kSelfTestResult = 22;  // record "s_DeviceDiagnostics"
// Keys of an input: its matting record, its pick-up point and the query of the key colour
// found at that point.
constexpr std::uint16_t kInputMatting = 31;           // record "MattingParamer"
constexpr std::uint16_t kInputMattingPoint = 32;      // point
constexpr std::uint16_t kInputCutoutColorQuery = 33;  // bool
constexpr std::uint16_t kScreenCapture = 40;           // screen update: bool; answer: the picture
constexpr std::uint16_t kInputLiveCapture = 28;        // input update: bool; answer: the picture

using HeldFields = std::map<std::uint16_t, RecordValue>;

struct HeldState
{
    // Connectors (by their reference) and the device (class only) with their fields.
    std::map<ObjectRef, HeldFields> objects;
    // Power supplies by position: record "Power" (position, present, ok, signal, status).
    std::map<std::uint8_t, RecordValue> powers;
    bool hasSelfTest = false;
    RecordValue selfTest;
    // "refuse": the refusals ("Update:Model::Layer", as --refuse takes them) that replace
    // those in effect; an empty list accepts everything again.
    bool hasRefuse = false;
    std::vector<std::string> refuse;
};

// The reference under which a device's own fields are held (the device of a position is
// the one device there, whatever id the desktop gives it).
ObjectRef heldDeviceRef();

// False, with the reason, for text that is no held state.
bool parseHeldState(const std::string& json, HeldState& state, std::string& error);

// What a device reports of its self-test when no test gave one: every board normal.
RecordValue defaultSelfTest(std::uint16_t modelId, const std::vector<SlotCard>& cards);

} // namespace DeviceEmu
