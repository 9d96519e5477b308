/*
 * Plays the device's side of a record protocol that runs over register and memory writes. onWrite
 * gathers mailbox frames into whole records, and process decodes each one, judges it, builds an
 * answer from the held state, applies the changes and writes the verdict. The held fields, the
 * stored document, the refusal rules and the log of records live in the DeviceCommands object and
 * carry over from one record to the next. The order inside process matters: the answer is built
 * before the record's own changes are held, and the verdict goes out after the data it describes.
 * The helpers above the class check files and references, while stateJson reports the result as
 * JSON.
 */
#include "deviceemu/devicecommands.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace DeviceEmu {

namespace {

// The model classes a command may name.
const char* const kClasses[] = {"Model::Device",   "Model::Slot",     "Model::Connector",  "Model::Input",
                                "Model::Output",   "Model::MVR",      "Model::MVRItem",    "Model::Screen",
                                "Model::AuxScreen", "Model::ScreenBase", "Model::Layer",    "Model::AuxLayer",
                                "Model::Materail", "Model::Preset",   "Model::ECCommandItem", "Model::IOProperty"};

// Compares whole names, case included. A class missing from the list makes judge refuse the
// record.
bool knownClass(const std::string& cls)
{
    for (const char* known : kClasses)
        if (cls == known)
            return true;
    return false;
}

std::string hex(unsigned value, int digits)
{
    // The digits argument is a minimum width: hex(0x1001, 8) gives "0x00001001", and a larger
    // value is not cut. Sixteen bytes hold "0x", eight digits and the terminator.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%0*x", digits, value);
    return buffer;
}

// Stores v low byte first, so 0x12345678 becomes 78 56 34 12. The caller must have sized out to at
// least at + 4 bytes.
void put32(std::string& out, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A file the record refers to must lie in its area, and its bytes must be those the
// desktop checked.
bool fileFits(const FileRef& file, std::uint32_t areaStart, std::uint32_t areaEnd, const DeviceCommands::Read& read,
              std::string& reason, std::string* bytes = nullptr)
{
    // The length is compared with the space left, not added to the address, because address +
    // length could wrap in 32 bits and seem to fit. The two tests before it keep the subtraction
    // from going below zero.
    if (file.address < areaStart || file.address >= areaEnd || file.length > areaEnd - file.address) {
        reason = "file at " + hex(file.address, 8) + " of " + std::to_string(file.length) + " bytes lies outside its area";
        return false;
    }
    // Memory is read only after the range has passed, so a bad address or length never reaches
    // read.
    const std::string content = read(file.address, file.length);
    if (crc32(content) != file.crc) {
        reason = "file at " + hex(file.address, 8) + " does not match its checksum";
        return false;
    }
    // The caller's string is filled only on success; after a failure it keeps what it had.
    if (bytes)
        *bytes = content;
    return true;
}

// A value that names no other object and no file: one a device holds as it is.
bool plainValue(const RecordValue& value)
{
    // The test goes down through nested items, so a list with one picture deep inside is not plain
    // as a whole.
    if (value.tag == ValueTag::Object || value.tag == ValueTag::NullObject || value.tag == ValueTag::Picture)
        return false;
    for (const auto& item : value.items)
        if (!plainValue(item))
            return false;
    return true;
}

// Inputs, outputs and the device hold what they are sent; the device of a position is
// held under one reference, whatever id the desktop gives it.
bool heldClass(const std::string& cls)
{
    return cls == "Model::Input" || cls == "Model::Output" || cls == "Model::Device";
}

ObjectRef heldRef(const ObjectRef& ref)
{
    // hold and the lookup in answerFor both go through this mapping. If one of them used the raw
    // reference, device fields would be kept under one id and looked for under another.
    return ref.cls == "Model::Device" ? heldDeviceRef() : ref;
}

// Returns the first entry with the key, or null when there is none. The pointer leads into op, so
// it lasts only as long as op is left unchanged.
const RecordValue* entry(const Operation& op, std::uint16_t key)
{
    for (const auto& e : op.entries)
        if (e.first == key)
            return &e.second;
    return nullptr;
}

// The document a store names: a Picture value under key 0 for the device, lying in the
// staging area with its checksum, holding one JSON object.
bool stagedDocument(const Operation& op, const DeviceCommands::Read& read, std::string& reason, std::string& document)
{
    // The loop does not stop at a match, so with several pictures under key 0 the last one counts.
    const RecordValue* file = nullptr;
    for (const auto& entry : op.entries)
        if (entry.first == 0 && entry.second.tag == ValueTag::Picture)
            file = &entry.second;
    if (op.cls != "Model::Device" || !file) {
        reason = "a store names the device and its document file (key 0)";
        return false;
    }
    // This fills document before the JSON test below, so a caller must go by the return value and
    // not by whether document holds text.
    if (!fileFits(file->file, kStagingArea, kStagingArea + kAreaSize, read, reason, &document))
        return false;
    if (!isJsonObject(document)) {
        reason = "the document is not a JSON object";
        return false;
    }
    return true;
}

// Walks nested items and stops at the first picture that fails, leaving its reason. A value with
// no picture in it passes. Pictures may lie anywhere in a range of eight area sizes, unlike a
// staged document, which has one.
bool picturesFit(const RecordValue& value, const DeviceCommands::Read& read, std::string& reason)
{
    if (value.tag == ValueTag::Picture)
        return fileFits(value.file, kPictureArea, kPictureArea + 8 * kAreaSize, read, reason);
    for (const auto& item : value.items)
        if (!picturesFit(item, read, reason))
            return false;
    return true;
}

} // namespace

// The emulated picture at (x, y): a gradient, red x and green y (each mod 256), blue 128.
static std::array<std::int32_t, 3> gradientAt(std::int32_t x, std::int32_t y)
{
    // The remainder takes the sign of the dividend in C++, so 256 is added and the remainder taken
    // again: -1 gives -1, then 255, and 300 gives 44, then 300, then 44.
    return {((x % 256) + 256) % 256, ((y % 256) + 256) % 256, 128};
}

std::string capturePicture(std::uint16_t width, std::uint16_t height)
{
    // Widening width first makes the whole product a size_t; two 16-bit sides multiplied as int
    // could overflow. Pixels follow row by row, so (x, y) starts at byte 3 * (y * width + x).
    std::string rgb(std::size_t(width) * height * 3, '\0');
    std::size_t at = 0;
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            for (const std::int32_t channel : gradientAt(x, y))
                rgb[at++] = static_cast<char>(channel);
    return rgb;
}

// Each pair is a slot position and a card's model id. An unlisted model gets no cards, which later
// gives a slot layout with a count of zero.
std::vector<SlotCard> defaultCards(std::uint16_t modelId)
{
    switch (modelId) {
    case 0x7502: return {{0, 0x1001}, {1, 0x2001}, {2, 0x2101}};
    case 0x7506: return {{0, 0x1001}, {1, 0x1003}, {2, 0x2001}, {3, 0x2001}, {4, 0x2101}};
    case 0x750A:
        return {{0, 0x1001}, {1, 0x1002}, {2, 0x1003}, {3, 0x1001}, {4, 0x2001}, {5, 0x2001}, {6, 0x2001}, {7, 0x2101}};
    default: return {};
    }
}

bool parseCards(const std::string& text, std::vector<SlotCard>& cards, std::string& error)
{
    // The list is emptied first, and on an error it keeps the items parsed so far, so it is meant
    // for use only after a true result.
    cards.clear();
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        // Empty items are skipped, so "0:1001,,1:2001," is read as two cards.
        if (item.empty())
            continue;
        const std::size_t colon = item.find(':');
        SlotCard card;
        try {
            std::size_t used = 0;
            // used must reach the colon, which turns away "3x:1001" (used is 1, the colon is at
            // 2). A minus sign wraps to a huge number and fails the limit of 63. Text with no
            // digits makes stoul throw by itself, and the same handler catches it.
            const unsigned long pos = std::stoul(item.substr(0, colon), &used, 10);
            if (colon == std::string::npos || used != colon || pos > 63)
                throw std::invalid_argument(item);
            const std::string id = item.substr(colon + 1);
            // Base 16 takes "1001" and "0x1001" alike. An empty id makes stoul throw, and trailing
            // characters fail the size test.
            const unsigned long model = std::stoul(id, &used, 16);
            if (used != id.size() || model > 0xFFFF)
                throw std::invalid_argument(item);
            card.position = static_cast<std::uint8_t>(pos);
            card.modelId = static_cast<std::uint16_t>(model);
        } catch (const std::exception&) {
            error = "\"" + item + "\" is not SLOT:CARD (slot 0-63, card a hexadecimal model id)";
            return false;
        }
        for (const auto& other : cards)
            if (other.position == card.position) {
                error = "slot " + std::to_string(card.position) + " given twice";
                return false;
            }
        // Cards keep the order of the text and are not sorted by slot.
        cards.push_back(card);
    }
    return true;
}

// Four header bytes (two letters, version, count) are followed by four bytes a card. Card {1,
// 0x2001} at index 1 fills bytes 8 to 11 with 01 01 01 20. kSlotLayoutSize must cover 4 + 4 * n
// bytes.
std::string slotLayoutBytes(const std::vector<SlotCard>& cards)
{
    std::string out(kSlotLayoutSize, '\0');
    out[0] = 'K';
    out[1] = 'S';
    out[2] = static_cast<char>(kRecordVersion);
    // The count and the loop share this limit, so cards past the 64th are left out of both.
    const std::size_t n = std::min<std::size_t>(cards.size(), 64);
    out[3] = static_cast<char>(n);
    for (std::size_t i = 0; i < n; ++i) {
        out[4 + 4 * i] = static_cast<char>(cards[i].position);
        out[5 + 4 * i] = 1; // fitted and working
        out[6 + 4 * i] = static_cast<char>(cards[i].modelId & 0xFF);
        out[7 + 4 * i] = static_cast<char>(cards[i].modelId >> 8);
    }
    return out;
}

bool parseRefuseRule(const std::string& text, RefuseRule& rule, std::string& error)
{
    // Splits at the first colon only, so "Query:Model::Input" gives the kind "Query" and the class
    // "Model::Input" with its own colons intact. Without a colon the whole text is the kind, and
    // the empty class stands for any class.
    const std::size_t colon = text.find(':');
    const std::string kind = text.substr(0, colon);
    if (!kindFromName(kind, rule.kind)) {
        error = "\"" + kind + "\" is not a command kind (Create, Update, Query, Remove, Batch, Transaction, SpecialMode, "
                              "Cancel, Store)";
        return false;
    }
    rule.cls = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    return true;
}

// Whether the record, or one of its operations, is of a rule's kind (and class).
static bool matchesRule(const std::vector<RefuseRule>& rules, const CommandRecord& record)
{
    for (const auto& rule : rules) {
        // A rule without a class hits on the record's kind alone, even when the record has no
        // operations. It also hits a batch that merely contains one operation of its kind:
        // "Update" matches a Batch with an Update inside.
        bool hit = rule.kind == record.kind && rule.cls.empty();
        for (const auto& op : record.operations)
            hit = hit || (rule.kind == op.kind && (rule.cls.empty() || rule.cls == op.cls))
                  // "Batch:Model::Screen": a batch of that class's operations.
                  || (rule.kind == record.kind && rule.cls == op.cls);
        if (hit)
            return true;
    }
    return false;
}

// m_cards is initialised from m_options, not from the parameter that has been moved from. Members
// are initialised in the order of their declaration, so m_options must stay declared before
// m_cards.
DeviceCommands::DeviceCommands(std::uint16_t modelId, CommandOptions options, std::string storeName)
    : m_modelId(modelId)
    , m_options(std::move(options))
    , m_storeName(std::move(storeName))
    , m_cards(m_options.customCards ? m_options.cards : defaultCards(modelId))
{
    setHeldState(m_options.held);
    // Without a store directory the document lives in memory only, and nothing is loaded.
    if (m_options.storeDir.empty())
        return;
    std::ifstream file(storePath(), std::ios::binary);
    if (!file)
        return;
    std::stringstream content;
    content << file.rdbuf();
    if (isJsonObject(content.str())) {
        m_document = content.str();
        // A document found on disk counts as the first generation, so the next store makes it 2.
        m_generation = 1;
    } else {
        std::fprintf(stderr, "deviceemulator: %s holds no JSON object; the device starts without a document\n",
                     storePath().c_str());
    }
}

std::string DeviceCommands::storePath() const
{
    return m_options.storeDir + "/" + m_storeName + ".json";
}

// Announces the cards and the document without waiting for a record. With no document the info
// register is still written, with length 0.
void DeviceCommands::initialise(const Write& write)
{
    write(kSlotLayoutRegister, slotLayoutBytes(m_cards));
    publishDocument(write);
}

void DeviceCommands::publishDocument(const Write& write)
{
    // The info block holds two letters and the version, then the document's size at byte 4, its
    // checksum at 8 and the generation at 12, each low byte first. kDocumentInfoSize must be at
    // least 16 for these writes.
    std::string info(kDocumentInfoSize, '\0');
    info[0] = 'K';
    info[1] = 'D';
    info[2] = static_cast<char>(kRecordVersion);
    put32(info, 4, static_cast<std::uint32_t>(m_document.size()));
    put32(info, 8, crc32(m_document));
    put32(info, 12, m_generation);
    // The document goes out before its info, so whoever sees the new size and checksum finds the
    // matching bytes already there.
    if (!m_document.empty())
        write(kDocumentArea, m_document);
    write(kDocumentInfoRegister, info);
}

void DeviceCommands::onWrite(std::uint32_t address, const std::string& bytes, const Read& read, const Write& write)
{
    // Each channel has its own mailbox, so records on two channels may arrive interleaved. An
    // address in no mailbox changes nothing.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const std::uint32_t base = kCommandMailbox + static_cast<std::uint32_t>(channel) * kChannelStride;
        if (address < base || address >= base + kMaxRecordSize)
            continue;
        std::string& mailbox = m_mailbox[channel];
        // A write at the base begins a record; the frames of one record follow at
        // growing addresses. A write anywhere else breaks the record it falls into.
        if (address == base) {
            // A write at the base replaces whatever had been gathered, so an unfinished record is
            // dropped without a verdict.
            mailbox = bytes;
        } else if (address == base + mailbox.size() && !mailbox.empty()) {
            mailbox += bytes;
        } else {
            // With the mailbox emptied, the remaining frames of the broken record also land here,
            // until a write at the base starts afresh.
            mailbox.clear();
            return;
        }
        if (mailbox.size() < kRecordHeaderSize)
            return;
        std::uint32_t length = 0;
        // The length sits in bytes 4 to 7, low byte first: 2C 01 00 00 is 300. The cast to
        // unsigned char keeps bytes from 0x80 up from being sign-extended into the higher bits.
        for (int i = 0; i < 4; ++i)
            length |= static_cast<std::uint32_t>(static_cast<unsigned char>(mailbox[4 + i])) << (8 * i);
        // Waits only when the length is plausible. With 256 bytes of a 300-byte record in, the
        // next frame must be written at base + 256.
        if (length >= kRecordHeaderSize && length <= kMaxRecordSize && mailbox.size() < length)
            return;
        // A bad length field is judged as soon as the header is in.
        const std::string record = length >= kRecordHeaderSize && length <= mailbox.size() ? mailbox.substr(0, length)
                                                                                           : mailbox;
        // Bytes past the stated length are dropped with the mailbox. The record was copied out
        // first, so clearing here does not touch it.
        mailbox.clear();
        process(channel, record, read, write);
        return;
    }
}

// Every record that gets here is logged once, whether it is malformed, muted, refused or accepted.
void DeviceCommands::process(int channel, const std::string& bytes, const Read& read, const Write& write)
{
    ReceivedRecord received;
    received.channel = channel;
    received.size = bytes.size();
    CommandRecord record;
    std::string reason;
    if (decodeRecord(bytes, record, reason)) {
        received.sequence = record.sequence;
        received.kind = kindName(record.kind);
        received.cls = record.operations.empty() ? std::string() : record.operations.front().cls;
        received.json = recordJson(record);
    } else {
        // The sequence is looked up separately because decoding failed; the verdict needs it to
        // name the record it belongs to.
        recordSequence(bytes, received.sequence);
        received.verdict = Verdict::Malformed;
        received.reason = "malformed record: " + reason;
    }
    // Faults are armed before the muting test, so a record that then goes unanswered still uses up
    // its rule.
    if (received.verdict != Verdict::Malformed)
        armReplyFault(record, received);
    // The record that matches a mute rule is itself unanswered, and the flag then stays set for
    // those after it.
    if (!m_mutedByRecord && received.verdict != Verdict::Malformed)
        m_mutedByRecord = matchesRule(m_options.muteAt, record);
    // A muted device still takes records in, but says nothing about them.
    if (m_mutedByRecord
        || (m_options.muteAfter >= 0 && m_answered >= static_cast<std::size_t>(m_options.muteAfter))) {
        received.answered = false;
        // A muted record is not judged, held or stored, so it has no verdict to log; a malformed
        // one keeps its own.
        if (received.verdict != Verdict::Malformed)
            received.verdict = Verdict::None;
        m_records.push_back(std::move(received));
        return;
    }
    // Counts records that get a verdict, malformed ones included. With muteAfter at 2 two records
    // are answered and the third is not; 0 mutes from the start, and a negative value turns the
    // limit off.
    ++m_answered;
    if (received.verdict != Verdict::Malformed)
        received.verdict = judge(record, received.reason, read, write);
    std::string answer;
    std::string picture;
    // Answers are built for channel 0 alone; an accepted record on another channel gets a verdict
    // with an answer size of 0.
    if (received.verdict == Verdict::Accepted && channel == 0) {
        // Runs before hold, so the answer shows the state as it was before this record. One that
        // both queries the connector losses and resets them reports the old counts.
        Answer a = answerFor(record, picture);
        a.sequence = record.sequence;
        if (!a.objects.empty()) {
            answer = encodeAnswer(a);
            received.answer = answerJson(a);
        }
        // Changing the verdict to Refused also keeps hold from running below, and clearing the
        // answer keeps the oversized bytes from being written.
        if (answer.size() > kMaxAnswerSize) {
            received.verdict = Verdict::Refused;
            received.reason = "the answer would be " + std::to_string(answer.size()) + " bytes (at most "
                              + std::to_string(kMaxAnswerSize) + ")";
            received.answer.clear();
            answer.clear();
        }
    }
    if (received.verdict == Verdict::Accepted)
        hold(record);
    // The picture and the answer are in place before the verdict that names them.
    if (!answer.empty() && !picture.empty())
        write(kCaptureArea, picture);
    if (!answer.empty())
        write(kAnswerArea, answer);
    // Each channel has its own verdict register, one stride apart. The answer's size and checksum
    // travel in the verdict, both 0 when there is no answer.
    write(kVerdictRegister + static_cast<std::uint32_t>(channel) * kChannelStride,
          encodeVerdict(received.verdict, received.sequence, received.reason,
                        static_cast<std::uint32_t>(answer.size()), answer.empty() ? 0 : crc32(answer)));
    m_records.push_back(std::move(received));
}

void DeviceCommands::setHeldState(const HeldState& state)
{
    // Merges field by field: fields the new state does not mention stay. Keys are used as given,
    // so device fields must come under the reference heldDeviceRef returns, where answerFor looks
    // for them.
    for (const auto& object : state.objects)
        for (const auto& field : object.second)
            m_held[object.first][field.first] = field.second;
    // Unlike the objects, the power supplies and the self-test are replaced as a whole.
    m_powers = state.powers;
    m_hasSelfTest = state.hasSelfTest;
    m_selfTest = state.selfTest;
    // Without this flag the present rules stay. With it the list is replaced, an empty list
    // switches refusals off, and texts that do not parse are left out.
    if (state.hasRefuse) {
        m_options.refuse.clear();
        for (const std::string& text : state.refuse) {
            RefuseRule rule;
            std::string error;
            if (parseRefuseRule(text, rule, error))
                m_options.refuse.push_back(rule);
        }
    }
}

Answer DeviceCommands::answerFor(const CommandRecord& record, std::string& picture) const
{
    Answer answer;
    // Finds the answer's object or adds it, so several operations on one object share an entry.
    // The reference is used at once, since adding another object may move the entries.
    auto objectOf = [&answer](const ObjectRef& ref) -> Fields& {
        for (auto& object : answer.objects)
            if (object.object == ref)
                return object.fields;
        answer.objects.push_back({ref, {}});
        return answer.objects.back().fields;
    };
    // Overwrites a key already present, so asking twice does not send a field twice.
    auto put = [](Fields& fields, std::uint16_t key, const RecordValue& value) {
        for (auto& field : fields)
            if (field.first == key) {
                field.second = value;
                return;
            }
        fields.emplace_back(key, value);
    };
    // Looks up under the held reference, while the answer is filed under the reference asked for;
    // a device is therefore answered with the id the desktop used.
    auto heldOf = [this](const ObjectRef& ref) -> const HeldFields* {
        const auto it = m_held.find(heldRef(ref));
        return it == m_held.end() ? nullptr : &it->second;
    };
    for (const auto& op : record.operations) {
        const auto kind = static_cast<RecordKind>(op.kind);
        if (op.objects.empty())
            continue;
        // Only the operation's first object is answered.
        const ObjectRef& object = op.objects.front();
        // The one Update besides a capture that brings data back. A self-test set through
        // setHeldState comes before the default made from the model and its cards.
        if (kind == RecordKind::Update && op.cls == "Model::Device" && entry(op, 22)) {
            put(objectOf(object), kSelfTestResult, m_hasSelfTest ? m_selfTest : defaultSelfTest(m_modelId, m_cards));
            continue;
        }
        // A capture (a screen's PGM, an input's live picture) brings the picture back as a file.
        const RecordValue* capture = kind != RecordKind::Update ? nullptr
                                     : op.cls == "Model::Screen" ? entry(op, kScreenCapture)
                                     : op.cls == "Model::Input"  ? entry(op, kInputLiveCapture)
                                                                 : nullptr;
        // One picture is made per record. Once it is filled, a further capture falls through to
        // the Query test below and is skipped, as is a capture whose flag is false.
        if (capture && capture->tag == ValueTag::Bool && capture->boolean && picture.empty()) {
            // The bytes go back through the parameter, and process writes them to the capture
            // area; the answer itself carries only address, length, checksum and size.
            picture = capturePicture(kCaptureWidth, kCaptureHeight);
            RecordValue file;
            file.tag = ValueTag::Picture;
            file.file.address = kCaptureArea;
            file.file.length = static_cast<std::uint32_t>(picture.size());
            file.file.crc = crc32(picture);
            file.file.width = kCaptureWidth;
            file.file.height = kCaptureHeight;
            put(objectOf(object), op.cls == "Model::Screen" ? kScreenCapture : kInputLiveCapture, file);
            continue;
        }
        if (kind != RecordKind::Query)
            continue;
        const HeldFields* held = heldOf(object);
        if (op.cls == "Model::Device") {
            // Genlock (29): its switch, kind, input and state; a power supply (30) by position;
            // a connector (15) by its reference.
            if (entry(op, 29) && held)
                for (std::uint16_t key : {std::uint16_t(7), std::uint16_t(8), std::uint16_t(9), kGenlockState}) {
                    const auto it = held->find(key);
                    if (it != held->end())
                        put(objectOf(object), key, it->second);
                }
            if (const RecordValue* position = entry(op, 30)) {
                // The range is tested before narrowing to 8 bits; otherwise position 256 would
                // turn into 0 and report the wrong supply.
                const auto it = position->tag == ValueTag::Integer && position->integer >= 0 && position->integer < 256
                                    ? m_powers.find(static_cast<std::uint8_t>(position->integer))
                                    : m_powers.end();
                if (it != m_powers.end())
                    put(objectOf(object), kPowerSupply, it->second);
            }
            // The source test (26): every connector whose losses it counts.
            if (entry(op, kSourceTestQuery))
                for (const auto& held : m_held) {
                    // Each connector is answered as an object of its own, so one query on the
                    // device can return many. Other classes yield end() and are passed over.
                    const auto losses = held.first.cls == "Model::Connector" ? held.second.find(kConnectorLosses)
                                                                             : held.second.end();
                    if (losses != held.second.end())
                        put(objectOf(held.first), kConnectorLosses, losses->second);
                }
            // The connector's fields are filed under the connector's reference, not the device's.
            if (const RecordValue* connector = entry(op, 15))
                if (connector->tag == ValueTag::Object && connector->object.cls == "Model::Connector")
                    if (const HeldFields* fields = heldOf(connector->object))
                        for (const auto& field : *fields)
                            put(objectOf(connector->object), field.first, field.second);
        } else if (op.cls == "Model::Input" && entry(op, kInputCutoutColorQuery)) {
            // The key colour at the pick-up point the input holds, in the matting record it
            // holds, on the emulated picture (gradientAt).
            if (held) {
                const auto matting = held->find(kInputMatting);
                const auto point = held->find(kInputMattingPoint);
                // Without a 12-item record and a point, the query adds nothing to the answer. The
                // size test also keeps items 5 to 9, written below, in range.
                if (matting != held->end() && point != held->end() && matting->second.tag == ValueTag::Record
                    && matting->second.items.size() == 12 && point->second.tag == ValueTag::Point) {
                    // A copy is filled in, so the held matting record stays as it was.
                    RecordValue answered = matting->second;
                    const std::int32_t x = point->second.ints[0];
                    const std::int32_t y = point->second.ints[1];
                    const auto colour = gradientAt(x, y);
                    const std::int64_t values[] = {x, y, colour[0], colour[1], colour[2]};
                    // Items 5 to 9 take x, y, red, green and blue. A point at (300, 20) gives 300,
                    // 20, 44, 20, 128.
                    for (int i = 0; i < 5; ++i) {
                        answered.items[size_t(5 + i)].tag = ValueTag::Integer;
                        answered.items[size_t(5 + i)].integer = values[i];
                    }
                    put(objectOf(object), kInputMatting, answered);
                }
            }
        } else if ((op.cls == "Model::Input" && entry(op, 35)) || (op.cls == "Model::Output" && entry(op, 29))) {
            // The whole object: every field it holds.
            if (held)
                for (const auto& field : *held)
                    put(objectOf(object), field.first, field.second);
        }
    }
    // An object the device holds nothing of is not answered.
    for (auto it = answer.objects.begin(); it != answer.objects.end();)
        it = it->fields.empty() ? answer.objects.erase(it) : it + 1;
    return answer;
}

void DeviceCommands::hold(const CommandRecord& record)
{
    // Operations apply in order, so a Remove followed by a Create of the same object leaves only
    // the new fields. process calls this for accepted records only.
    for (const auto& op : record.operations) {
        const auto kind = static_cast<RecordKind>(op.kind);
        // The source test's reset (25 = 0) starts every connector's count of losses again.
        if (kind == RecordKind::Update && op.cls == "Model::Device")
            if (const RecordValue* control = entry(op, kSourceTestControl))
                if (control->tag == ValueTag::Integer && control->integer == 0)
                    for (auto& held : m_held)
                        if (held.first.cls == "Model::Connector" && held.second.count(kConnectorLosses))
                            held.second[kConnectorLosses].integer = 0;
        for (const auto& object : op.objects) {
            // Connectors are not among the held classes, so their fields come from setHeldState
            // alone; the reset above can only zero a count already there.
            if (!heldClass(object.cls))
                continue;
            if (kind == RecordKind::Remove) {
                m_held.erase(heldRef(object));
                continue;
            }
            if (kind != RecordKind::Create && kind != RecordKind::Update)
                continue;
            // Fields are merged into what is held. Values naming objects or files are passed over,
            // while the plain ones beside them are kept; an object with none of these gets no
            // entry.
            for (const auto& e : op.entries)
                if (plainValue(e.second))
                    m_held[heldRef(object)][e.first] = e.second;
        }
    }
}

// Returns at the first refusal, with its reason filled in. Checks over all operations come first,
// since store changes the document.
Verdict DeviceCommands::judge(const CommandRecord& record, std::string& reason, const Read& read, const Write& write)
{
    const auto kind = static_cast<RecordKind>(record.kind);
    for (const auto& rule : m_options.refuse) {
        // Rules are tried one at a time so that the reason can name the one that hit.
        if (matchesRule({rule}, record)) {
            reason = "refused by the device: " + kindName(rule.kind) + (rule.cls.empty() ? "" : " " + rule.cls)
                     + " is switched off";
            return Verdict::Refused;
        }
    }
    for (const auto& op : record.operations) {
        const auto opKind = static_cast<RecordKind>(op.kind);
        // These two kinds may leave the class blank, but any objects they list are still checked
        // below.
        const bool classless = opKind == RecordKind::SpecialMode || opKind == RecordKind::Cancel;
        if (!classless && !knownClass(op.cls)) {
            reason = "unknown class \"" + op.cls + "\"";
            return Verdict::Refused;
        }
        for (const auto& object : op.objects)
            if (!knownClass(object.cls)) {
                reason = "unknown object class \"" + object.cls + "\"";
                return Verdict::Refused;
            }
        // Updates and queries without an object pass; hold and answerFor find nothing to work on
        // in them.
        if ((opKind == RecordKind::Create || opKind == RecordKind::Remove) && op.objects.empty()) {
            reason = kindName(op.kind) + " of no object";
            return Verdict::Refused;
        }
        if (opKind == RecordKind::Store) {
            // This pass only checks the document and lets the text go; store reads it again when
            // it is kept.
            std::string document;
            if (!stagedDocument(op, read, reason, document))
                return Verdict::Refused;
            continue;
        }
        for (const auto& entry : op.entries)
            if (!picturesFit(entry.second, read, reason))
                return Verdict::Refused;
    }
    if (kind == RecordKind::Store && record.operations.size() != 1) {
        reason = "a store holds one document";
        return Verdict::Refused;
    }
    // A store keeps its document only once nothing in the record is refused.
    for (const auto& op : record.operations)
        if (static_cast<RecordKind>(op.kind) == RecordKind::Store && !store(op, reason, read, write))
            return Verdict::Refused;
    return Verdict::Accepted;
}

bool DeviceCommands::store(const Operation& op, std::string& reason, const Read& read, const Write& write)
{
    std::string document;
    if (!stagedDocument(op, read, reason, document))
        return false;
    m_document = document;
    // The generation rises even when the new document equals the old one, so a repeated store
    // still shows in the info register.
    ++m_generation;
    publishDocument(write);
    if (!m_options.storeDir.empty()) {
        const std::string path = storePath();
        // Writing to a second name and renaming it leaves the earlier file intact if the write
        // breaks off halfway.
        const std::string temporary = path + ".part";
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << m_document;
        out.close();
        // The stream is closed before this test so that a failed flush shows as well. A disk
        // failure is only printed: the document in memory stands and the store is still accepted.
        if (!out || std::rename(temporary.c_str(), path.c_str()) != 0)
            std::fprintf(stderr, "deviceemulator: could not keep the document in %s\n", path.c_str());
    }
    return true;
}

std::string DeviceCommands::stateJson(int position) const
{
    std::string out = "{\"position\":" + std::to_string(position) + ",\"model\":\"" + hex(m_modelId, 4) + "\"";
    out += ",\"cards\":[";
    for (std::size_t i = 0; i < m_cards.size(); ++i)
        out += (i ? "," : "") + std::string("{\"slot\":") + std::to_string(m_cards[i].position) + ",\"card\":\""
               + hex(m_cards[i].modelId, 4) + "\"}";
    out += "],\"refuse\":[";
    for (std::size_t i = 0; i < m_options.refuse.size(); ++i) {
        const RefuseRule& rule = m_options.refuse[i];
        out += (i ? "," : "") + jsonString(kindName(rule.kind) + (rule.cls.empty() ? "" : ":" + rule.cls));
    }
    // This is the document's generation, so one loaded at start counts as 1.
    out += "],\"stores\":" + std::to_string(m_generation);
    // The document is inserted unquoted. That holds because both places that set it test it with
    // isJsonObject first; a new one must do the same.
    out += ",\"document\":" + (m_document.empty() ? std::string("null") : m_document);
    out += ",\"commands\":[";
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        const ReceivedRecord& r = m_records[i];
        // Kind and class are empty for a malformed record. "unanswered" takes the place of the
        // verdict's name when the device was muted.
        std::string entry = "{\"seq\":" + std::to_string(r.sequence) + ",\"channel\":" + std::to_string(r.channel)
                            + ",\"kind\":" + jsonString(r.kind) + ",\"class\":" + jsonString(r.cls)
                            + ",\"accepted\":" + (r.verdict == Verdict::Accepted ? "true" : "false")
                            + ",\"verdict\":" + jsonString(r.answered ? verdictName(r.verdict) : "unanswered")
                            + ",\"reason\":" + jsonString(r.reason) + ",\"size\":" + std::to_string(r.size);
        if (!r.answer.empty())
            entry += ",\"answer\":" + r.answer;
        if (r.fault != ReplyFault::None)
            entry += ",\"fault\":" + jsonString(replyFaultName(r.fault));
        if (!r.json.empty()) {
            // The record's own fields after ours: "operations" with the keys and values.
            const std::size_t at = r.json.find(",\"operations\":");
            // Cuts from the comma before "operations" up to, but not including, the closing brace:
            // {"a":1,"operations":[]} gives ,"operations":[]. The brace is added back below.
            if (at != std::string::npos)
                entry += r.json.substr(at, r.json.size() - at - 1);
        }
        out += (i ? "," : "") + entry + "}";
    }
    return out + "]}";
}

void DeviceCommands::armReplyFault(const CommandRecord& record, ReceivedRecord& received)
{
    // One flag per rule, by index; resizing adds unset flags and leaves the spent ones alone.
    m_faultSpent.resize(m_options.replyFaults.size(), false);
    for (std::size_t i = 0; i < m_options.replyFaults.size(); ++i) {
        const ReplyFaultRule& rule = m_options.replyFaults[i];
        // Each rule fires once, and a record arms at most one. With two Query rules, the first
        // query takes the first fault and the next query the second.
        if (m_faultSpent[i] || !matchesRule({RefuseRule{rule.kind, rule.cls}}, record))
            continue;
        m_faultSpent[i] = true;
        // There is one pending slot, so a fault not yet taken is replaced by the next one armed.
        m_pendingFault = rule.fault;
        received.fault = rule.fault;
        return;
    }
}

// Taking the fault clears it, so it affects a single reply; with nothing armed the result is None.
ReplyFault DeviceCommands::takeReplyFault()
{
    const ReplyFault fault = m_pendingFault;
    m_pendingFault = ReplyFault::None;
    return fault;
}

} // namespace DeviceEmu
