#pragma once
// Wire form of the media-server protocol: a 12-byte head, then items of a 4-byte
// tag/length head and a value. Every integer is little-endian; text fields are UTF-8
// ended by a zero byte inside a fixed-size field. These functions work on bytes only,
// so tests and the fuzzer reach them without sockets.

#include <oskan/oskanmedia_global.h>

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace Oskan {
namespace Constants {

enum eDwMessageTag : quint16 {
    eDwServerOnline = 1,
    eDwServerOffline = 2,
    eDwProgramUpdated = 3,
    eDwProgramAdded = 5,
    eDwProgramRemoved = 6,
    eDwProgramCleared = 7,
    eDwDiscovery = 128,
    eDwProgramList = 129,
    eDwProgramSelect = 130,
    eDwProgramTake = 131,
    eDwProgramCut = 132,
};

constexpr quint32 DwStartCode = 0x55CC55CC;
constexpr quint32 DwFixedCode = 0x01000001;
constexpr quint16 DwClientModelTag = 255;
constexpr quint16 DwClientModelLength = 64;
constexpr int DwHeadSize = 12;
constexpr int DwItemHeadSize = 4;
// Head, client-model item and the message item head.
constexpr int DwRequestSize = DwHeadSize + DwItemHeadSize + DwClientModelLength + DwItemHeadSize;
constexpr int DwCommandRequestSize = DwRequestSize + 4;
constexpr int DwServerInfoSize = 144;
constexpr int DwHostNameSize = 80;
constexpr int DwSoftNameSize = 32;
constexpr int DwSoftVersionSize = 32;
constexpr int DwProgramRecordSize = 141;
constexpr int DwProgramNameSize = 128;
constexpr int DwProgramIdSize = 4;

struct DwProtocolHead
{
    quint32 startCode = DwStartCode;
    quint32 fixedCode = DwFixedCode;
    quint16 sequence = 0;
    quint16 length = 0;
};

struct DwProtocolTL
{
    quint16 tag = 0;
    quint16 length = 0;
};

} // namespace Constants

namespace DwWire {

struct ServerInfo
{
    QString hostName;
    QString softName;
    QString softVersion;
};

struct ProgramRecord
{
    qint32 total = 0;
    quint32 id = 0;
    quint32 index = 0;
    QString name;
    bool isEmpty = false;
};

OSKANMEDIA_EXPORT quint16 readU16(const char* p);
OSKANMEDIA_EXPORT quint32 readU32(const char* p);
OSKANMEDIA_EXPORT void writeU16(char* p, quint16 v);
OSKANMEDIA_EXPORT void writeU32(char* p, quint32 v);

// The text of a fixed-size field (UTF-8 up to its first zero byte or its end), as
// plainText gives it.
OSKANMEDIA_EXPORT QString readText(const char* p, int fieldSize);
// A name from the network as it may be shown: control characters and the characters
// that change the writing direction (embeddings, overrides, isolates, marks) removed.
OSKANMEDIA_EXPORT QString plainText(const QString& text);
// Writes text into a zeroed field, cut so that a zero byte always ends it.
OSKANMEDIA_EXPORT void writeText(char* p, int fieldSize, const QString& text);

// A request: head with the sequence number, the client-model item, the message item
// and, when withValue, its 4-byte argument.
OSKANMEDIA_EXPORT QByteArray buildRequest(quint16 sequence, quint16 tag, bool withValue, quint32 value);

OSKANMEDIA_EXPORT bool readHead(const QByteArray& datagram, Constants::DwProtocolHead& head);
// The value of a tag 1, 2 or 128 reply; false when fewer than 144 bytes.
OSKANMEDIA_EXPORT bool readServerInfo(const QByteArray& value, ServerInfo& info);
// The value of a tag 3, 5 or 129 reply; false when fewer than 141 bytes.
OSKANMEDIA_EXPORT bool readProgramRecord(const QByteArray& value, ProgramRecord& record);

// Reply builders (used by the emulator and by tests): the head, one item and its value.
OSKANMEDIA_EXPORT QByteArray buildReply(quint16 sequence, quint16 tag, const QByteArray& value);
OSKANMEDIA_EXPORT QByteArray serverInfoValue(const ServerInfo& info);
OSKANMEDIA_EXPORT QByteArray programRecordValue(const ProgramRecord& record);

} // namespace DwWire
} // namespace Oskan
