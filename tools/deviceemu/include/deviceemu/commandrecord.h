#pragma once

// The device's side of the desktop's device commands (see README.md, "Device commands"):
// one record per operation, written to a command mailbox, and the verdict the device
// writes back. Written apart from the desktop's encoder so that tests check one against
// the other. Plain C++; every decoder takes untrusted bytes and never reads past them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace DeviceEmu {

constexpr std::size_t kRecordHeaderSize = 16;
constexpr std::size_t kMaxRecordSize = 65536;
constexpr std::uint8_t kRecordVersion = 1;
constexpr std::size_t kVerdictSize = 256;
constexpr std::size_t kMaxReasonSize = 200;
constexpr std::size_t kMaxTextSize = 4096;
constexpr int kMaxValueDepth = 8;

// Register map of the command road, per cascade position.
constexpr std::uint32_t kCommandMailbox = 0x15000000;   // channel c at + c * kChannelStride
constexpr std::uint32_t kVerdictRegister = 0x15010000;  // channel c at + c * kChannelStride
constexpr std::uint32_t kChannelStride = 0x00020000;
constexpr int kChannelCount = 2;                        // 0 operations, 1 document stores
constexpr std::uint32_t kSlotLayoutRegister = 0x15100000;
constexpr std::size_t kSlotLayoutSize = 4 + 4 * 64;
constexpr std::uint32_t kDocumentInfoRegister = 0x15110000;
constexpr std::size_t kDocumentInfoSize = 16;
constexpr std::uint32_t kDocumentArea = 0x16000000;     // read as a file
constexpr std::uint32_t kStagingArea = 0x17000000;      // written as a file before a Store
constexpr std::uint32_t kPictureArea = 0x18000000;      // pictures referenced by records
constexpr std::uint32_t kAreaSize = 0x01000000;         // 16 MiB each (pictures: 8 areas)
// What an accepted record brings back (a query's values, a self-test's readings), on
// channel 0 only; a verdict of version 2 names its length and CRC-32.
constexpr std::uint32_t kAnswerArea = 0x15080000;
constexpr std::size_t kMaxAnswerSize = 32768;
constexpr std::size_t kAnswerHeaderSize = 12;
constexpr std::uint8_t kAnswerVersion = 1;
constexpr std::uint8_t kVerdictAnswerVersion = 2;
// A captured picture (PGM capture, input live capture) stands here, read as a file; the
// answer names it with a file value. Rows of RGB888 without padding.
constexpr std::uint32_t kCaptureArea = 0x15200000;
constexpr std::size_t kMaxCaptureSize = 0x00100000;

enum class RecordKind : std::uint8_t {
    Create = 1,
    Update = 2,
    Query = 3,
    Remove = 4,
    Batch = 5,
    Transaction = 6,
    SpecialMode = 7,
    Cancel = 8,
    Store = 9
};

// Name of a record or operation kind ("Create", ...); "" for a value that names none.
std::string kindName(std::uint8_t kind);
bool kindFromName(const std::string& name, std::uint8_t& kind);

enum class ValueTag : std::uint8_t {
    Empty = 0,
    Bool = 1,
    Integer = 2,
    Real = 3,
    Text = 4,
    Bytes = 5,
    Rect = 6,
    Size = 7,
    Point = 8,
    PointF = 9,
    Color = 10,
    Object = 11,
    List = 12,
    Picture = 13,
    Record = 14,
    NullObject = 15
};

constexpr std::uint32_t kNoKey = 0xFFFFFFFFu;

// An object by identity: its model class, its key (key number, slot position, layer
// unique number, ...) and the key of its owner (screen of a layer, slot of a connector).
struct ObjectRef
{
    std::string cls;
    std::uint32_t key = kNoKey;
    std::uint32_t owner = kNoKey;
    bool operator==(const ObjectRef& o) const { return cls == o.cls && key == o.key && owner == o.owner; }
    bool operator<(const ObjectRef& o) const
    {
        return cls != o.cls ? cls < o.cls : key != o.key ? key < o.key : owner < o.owner;
    }
};

// A file the desktop wrote before the record: a picture or a document.
struct FileRef
{
    std::uint32_t address = 0;
    std::uint32_t length = 0;
    std::uint32_t crc = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    bool operator==(const FileRef& o) const
    {
        return address == o.address && length == o.length && crc == o.crc && width == o.width && height == o.height;
    }
};

struct RecordValue
{
    ValueTag tag = ValueTag::Empty;
    bool boolean = false;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;              // Text, Bytes; the type name of a Record; the class of a NullObject
    std::int32_t ints[4] = {0, 0, 0, 0}; // Rect (x, y, w, h), Size, Point; Color in ints[0]
    double reals[2] = {0, 0};      // PointF
    ObjectRef object;
    FileRef file;
    std::vector<RecordValue> items; // List, Record

    bool operator==(const RecordValue& o) const;
};

struct Operation
{
    std::uint8_t kind = 0;
    std::string cls;
    std::int8_t material = -1;     // -1 none, 0 BKG, 1 LOGO
    std::vector<ObjectRef> objects; // none for a null object, several for a window list
    bool hasParent = false;
    ObjectRef parent;
    std::vector<std::pair<std::uint16_t, RecordValue>> entries;
};

struct CommandRecord
{
    std::uint8_t version = kRecordVersion;
    std::uint8_t kind = 0;
    std::uint32_t sequence = 0;
    std::vector<Operation> operations;
};

// False, with the reason, for anything that is not a well-formed record of this
// version: wrong magic or version, a length field that is not the byte count, unknown
// kinds or tags, text that is not UTF-8, values nested too deep, trailing bytes.
bool decodeRecord(const std::string& bytes, CommandRecord& record, std::string& reason);
std::string encodeRecord(const CommandRecord& record);

// The sequence number of a record's header, when at least the header arrived.
bool recordSequence(const std::string& bytes, std::uint32_t& sequence);

enum class Verdict : std::uint8_t { None = 0, Accepted = 1, Refused = 2, Malformed = 3 };
std::string verdictName(Verdict verdict);

// The 256 bytes of the verdict register; the reason is cut to 200 bytes at a UTF-8
// character boundary. With an answer the verdict is of version 2 and names the answer's
// length and CRC-32 behind the reason.
std::string encodeVerdict(Verdict verdict, std::uint32_t sequence, const std::string& reason,
                          std::uint32_t answerLength = 0, std::uint32_t answerCrc = 0);
bool decodeVerdict(const std::string& bytes, Verdict& verdict, std::uint32_t& sequence, std::string& reason,
                   std::uint32_t* answerLength = nullptr, std::uint32_t* answerCrc = nullptr);

// An answer: per object (by identity) the fields the device holds of it, keyed as
// README.md ("Answers") gives them, in the values' own encoding.
using Fields = std::vector<std::pair<std::uint16_t, RecordValue>>;
struct AnswerObject
{
    ObjectRef object;
    Fields fields;
};
struct Answer
{
    std::uint32_t sequence = 0;
    std::vector<AnswerObject> objects;
};
std::string encodeAnswer(const Answer& answer);
// False, with the reason, for bytes that are no answer of this version (or longer than
// kMaxAnswerSize).
bool decodeAnswer(const std::string& bytes, Answer& answer, std::string& reason);
// The answer's objects as JSON for the state file.
std::string answerJson(const Answer& answer);

// CRC-32 (the zlib polynomial) of the bytes.
std::uint32_t crc32(const std::string& bytes);
bool isValidUtf8(const std::string& text);

// True when the text is one JSON object (RFC 8259 syntax, nesting at most maxDepth).
bool isJsonObject(const std::string& text, int maxDepth = 64);
// The text as a JSON string literal, quoted and escaped.
std::string jsonString(const std::string& text);
// A record as JSON for the state file: kind, class, seq and the operations with their
// keys and values.
std::string recordJson(const CommandRecord& record);

} // namespace DeviceEmu
