#pragma once
// The bytes of the commands sent to the console. LED-on goes as bare text; LED-off,
// OLED text and OLED clear go as 128-byte blocks padded with zero bytes.

#include <QByteArray>
#include <QString>

namespace Gulvar {
namespace Internal {

constexpr int kConsoleBlockSize = 128;

QByteArray ledOnCommand(unsigned key, int channel, bool blink);
QByteArray ledOffCommand(unsigned key, int channel);
// The label is cut at a UTF-8 character boundary so that the command and its
// terminating zero byte fit the block.
QByteArray oledTextCommand(unsigned oled, const QString& text);
QByteArray oledClearCommand(unsigned oled);

// A key code as the console sends it: 32-bit unsigned, least significant byte first.
inline unsigned decodeKeyCode(const unsigned char bytes[4])
{
    return unsigned(bytes[0]) | (unsigned(bytes[1]) << 8) | (unsigned(bytes[2]) << 16) | (unsigned(bytes[3]) << 24);
}

} // namespace Internal
} // namespace Gulvar
