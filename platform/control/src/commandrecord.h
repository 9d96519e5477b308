#pragma once
// The device commands of the device half: call records become one command record in the
// format of README.md ("Device commands"), pictures become files the record refers to,
// and the device's verdict is read back from its 256 bytes.

#include <control/callrecord.h>
#include <control/control_global.h>

#include <QByteArray>
#include <QString>

#include <vector>

namespace control {
namespace detail {

enum class CommandKind : quint8 {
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

constexpr int kMaxCommandSize = 65536;
constexpr quint32 kCommandMailbox = 0x15000000;
constexpr quint32 kVerdictRegister = 0x15010000;
constexpr quint32 kChannelStride = 0x00020000;
constexpr int kVerdictSize = 256;
constexpr quint32 kSlotLayoutRegister = 0x15100000;
constexpr int kSlotLayoutSize = 4 + 4 * 64;
constexpr quint32 kDocumentInfoRegister = 0x15110000;
constexpr int kDocumentInfoSize = 16;
constexpr quint32 kDocumentArea = 0x16000000;
constexpr quint32 kStagingArea = 0x17000000;
constexpr quint32 kPictureArea = 0x18000000;
constexpr quint32 kAreaSize = 0x01000000;
constexpr int kPictureAreas = 8;
// What an accepted record brings back (channel 0): its length and CRC-32 stand in a
// verdict of version 2.
constexpr quint32 kAnswerArea = 0x15080000;
constexpr int kMaxAnswerSize = 32768;
// A captured picture an answer names (a file value: RGB888 rows, read as a file).
constexpr quint8 kFileTag = 13;
constexpr quint32 kCaptureArea = 0x15200000;
constexpr int kMaxCaptureSize = 0x00100000;

// The command kind of a call (Update for one pair of a batch).
CONTROL_EXPORT CommandKind commandKindOf(Api api);

// A file to write before the record goes out.
struct CommandFile
{
    quint32 address = 0;
    QByteArray bytes;
};

// One operation of a record: a call record, or a bare operation (special mode, cancel,
// document store) built by the device half.
struct CommandOperation
{
    CommandKind kind = CommandKind::Update;
    QString modelClass;
    int materialType = -1;
    std::vector<ObjectKey> objects;
    bool hasParent = false;
    ObjectKey parent;
    // Keys with their values; files (pictures) are added to the encoder's file list.
    std::vector<std::pair<int, any>> entries;
    // A file already written (the document of a Store), as the value of key 0.
    bool hasFileEntry = false;
    quint32 fileAddress = 0;
    QByteArray fileBytes;
};

CONTROL_EXPORT CommandOperation operationOf(const CallRecord& record);

class CONTROL_EXPORT CommandEncoder
{
public:
    // pictureSlot picks the first picture area this record's pictures go to.
    explicit CommandEncoder(quint32 pictureSlot = 0) : m_pictureSlot(pictureSlot) {}

    // False, with the reason, when the record would be larger than 64 KiB or a picture
    // cannot be written.
    bool encode(CommandKind kind, quint32 sequence, const std::vector<CommandOperation>& operations, QByteArray& out,
                QString& error);
    // The pictures the last record refers to, to be written first.
    const std::vector<CommandFile>& files() const { return m_files; }
    quint32 nextPictureSlot() const { return m_pictureSlot; }

private:
    quint32 m_pictureSlot;
    std::vector<CommandFile> m_files;
};

// CRC-32 (the zlib polynomial).
CONTROL_EXPORT quint32 crc32(const QByteArray& bytes);

enum class DeviceVerdict { None = 0, Accepted = 1, Refused = 2, Malformed = 3 };

// False when the bytes are no verdict of version 1 or 2. A verdict of version 2 names an
// answer (length 1 to kMaxAnswerSize and CRC-32); answerLength is 0 for one without.
CONTROL_EXPORT bool decodeVerdict(const QByteArray& bytes, DeviceVerdict& verdict, quint32& sequence, QString& reason,
                                  quint32* answerLength = nullptr, quint32* answerCrc = nullptr);

// A value of an answer as the device wrote it (the tags of the record's values).
struct AnswerValue
{
    quint8 tag = 0;
    bool boolean = false;
    qint64 integer = 0;
    double real = 0;
    QString text;     // text; the type name of a record; the class of a null object
    QByteArray bytes; // bytes
    qint32 ints[4] = {0, 0, 0, 0}; // rectangle, size, point, colour
    double reals[2] = {0, 0};      // real point
    ObjectKey object;
    std::vector<AnswerValue> items; // list, record
    // file: where it stands on the device and what it is; bytes holds it once read
    quint32 fileAddress = 0;
    quint32 fileLength = 0;
    quint32 fileCrc = 0;
    quint16 fileWidth = 0;
    quint16 fileHeight = 0;
};

struct AnswerObject
{
    ObjectKey object;
    std::vector<std::pair<quint16, AnswerValue>> fields;
};

// What a device answered to one record: the values it holds of the objects it names.
struct DeviceAnswer
{
    quint32 sequence = 0;
    std::vector<AnswerObject> objects;
};

// False, with the reason, for bytes that are no answer of version 1: every count and
// length is checked against what arrived.
CONTROL_EXPORT bool decodeAnswer(const QByteArray& bytes, DeviceAnswer& answer, QString& error);

} // namespace detail
} // namespace control
