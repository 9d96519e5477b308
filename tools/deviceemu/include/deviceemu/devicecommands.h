#pragma once

// What one emulated device keeps of the desktop's device commands: its card layout (the
// slot-layout register), the command records it received with their verdicts, and the
// configuration document the desktop stored on it. DeviceState calls it, holding its own
// lock, after every register write; it reads and writes the device's memory through the
// given callbacks. See README.md, "Device commands".

#include "deviceemu/commandrecord.h"
#include "deviceemu/heldstate.h"
#include "deviceemu/replyfaults.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace DeviceEmu {

// A card in a slot.
struct SlotCard
{
    std::uint8_t position = 0;
    std::uint16_t modelId = 0;
};

// The cards a model carries when nothing else is asked for: input cards in the input
// slots, output cards in the output slots and the multiviewer card, as the shipped
// device descriptions and sub-card catalogue describe them (7502, 7506, 750A).
std::vector<SlotCard> defaultCards(std::uint16_t modelId);
// "0:1001,1:1003,2:2001" (card model ids in hexadecimal); "" gives no cards.
bool parseCards(const std::string& text, std::vector<SlotCard>& cards, std::string& error);
// The 260 bytes of the slot-layout register.
std::string slotLayoutBytes(const std::vector<SlotCard>& cards);

// The picture a capture answers: the emulated gradient (red x, green y, each mod 256,
// blue 128), width x height RGB888 rows; the capture is a tenth of a 1920 x 1080 source.
constexpr std::uint16_t kCaptureWidth = 192;
constexpr std::uint16_t kCaptureHeight = 108;
std::string capturePicture(std::uint16_t width, std::uint16_t height);

// Records of this kind (and class, when one is named) are refused.
struct RefuseRule
{
    std::uint8_t kind = 0;
    std::string cls;
};
// "Update" or "Update:Model::Layer".
bool parseRefuseRule(const std::string& text, RefuseRule& rule, std::string& error);

struct CommandOptions
{
    std::vector<RefuseRule> refuse;
    // After this many records no verdict is written any more (-1: always answer).
    int muteAfter = -1;
    // From the first record that matches one of these rules on (that record included), no
    // verdict is written any more.
    std::vector<RefuseRule> muteAt;
    // The reply that completes the first record matching each rule goes out faulted.
    std::vector<ReplyFaultRule> replyFaults;
    // Where the stored document is kept across runs ("" keeps it in memory only).
    std::string storeDir;
    // Cards instead of the model's default layout.
    bool customCards = false;
    std::vector<SlotCard> cards;
    // What the device holds from the start beyond the records (--state-in).
    HeldState held;
};

// One record as the device took it: its verdict, and the record as JSON when it could
// be read.
struct ReceivedRecord
{
    int channel = 0;
    std::uint32_t sequence = 0;
    std::string kind;
    std::string cls;
    Verdict verdict = Verdict::None;
    bool answered = true;
    std::string reason;
    std::size_t size = 0;
    std::string json;   // recordJson of the record, empty when malformed
    std::string answer; // answerJson of what the verdict brought back, empty for none
    ReplyFault fault = ReplyFault::None; // what befell the reply that completed it
};

class DeviceCommands
{
public:
    using Read = std::function<std::string(std::uint32_t address, std::size_t length)>;
    using Write = std::function<void(std::uint32_t address, const std::string& bytes)>;

    // storeName names the file under options.storeDir that keeps the document.
    DeviceCommands(std::uint16_t modelId, CommandOptions options, std::string storeName);

    // Writes the slot-layout register and the document (when a stored one was read).
    void initialise(const Write& write);
    // Follows a register write; a complete record in a mailbox is decoded and answered.
    void onWrite(std::uint32_t address, const std::string& bytes, const Read& read, const Write& write);

    // What the device holds beyond the records (a test's --state-in): the values it names
    // replace those held before; the power supplies and the self-test result are replaced
    // whole.
    void setHeldState(const HeldState& state);

    const std::vector<ReceivedRecord>& records() const { return m_records; }
    const std::string& document() const { return m_document; }
    std::uint32_t storeCount() const { return m_generation; }
    const std::vector<SlotCard>& cards() const { return m_cards; }
    std::uint16_t modelId() const { return m_modelId; }
    // The fault for the reply to the frame just written (None when no record matched).
    ReplyFault takeReplyFault();
    // This device's part of the state file.
    std::string stateJson(int position) const;

private:
    void process(int channel, const std::string& bytes, const Read& read, const Write& write);
    Verdict judge(const CommandRecord& record, std::string& reason, const Read& read, const Write& write);
    bool store(const Operation& op, std::string& reason, const Read& read, const Write& write);
    // What an accepted record brings back: queried values and self-test readings.
    // A capture's picture goes to picture, for the capture area.
    Answer answerFor(const CommandRecord& record, std::string& picture) const;
    // The values of inputs, outputs and the device that accepted records set.
    void hold(const CommandRecord& record);
    void publishDocument(const Write& write);
    void armReplyFault(const CommandRecord& record, ReceivedRecord& received);
    std::string storePath() const;

    std::uint16_t m_modelId;
    CommandOptions m_options;
    std::string m_storeName;
    std::vector<SlotCard> m_cards;
    std::string m_mailbox[kChannelCount];
    std::vector<ReceivedRecord> m_records;
    std::size_t m_answered = 0;
    bool m_mutedByRecord = false;
    std::vector<bool> m_faultSpent;
    ReplyFault m_pendingFault = ReplyFault::None;
    std::string m_document;
    std::uint32_t m_generation = 0;
    std::map<ObjectRef, HeldFields> m_held;
    std::map<std::uint8_t, RecordValue> m_powers;
    bool m_hasSelfTest = false;
    RecordValue m_selfTest;
};

} // namespace DeviceEmu
