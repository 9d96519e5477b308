/*
 * Builds the text commands for lamps and labels as fields separated by '|' and ended by '#'.
 */
#include "consolewire.h"

namespace Gulvar {
namespace Internal {
namespace {

QByteArray padded(QByteArray text)
{
    // The text must not exceed the block size, or the padding count turns negative.
    text.append(QByteArray(kConsoleBlockSize - text.size(), '\0'));
    return text;
}

} // namespace

QByteArray ledOnCommand(unsigned key, int channel, bool blink)
{
    return QByteArray("led|") + QByteArray::number(key) + '|' + QByteArray::number(channel) + "|1|" +
           QByteArray::number(blink ? 1 : 0) + '#';
}

QByteArray ledOffCommand(unsigned key, int channel)
{
    return padded(QByteArray("led|") + QByteArray::number(key) + '|' + QByteArray::number(channel) + "|0|0#");
}

QByteArray oledTextCommand(unsigned oled, const QString& text)
{
    const QByteArray head = QByteArray("oled|") + QByteArray::number(oled) + '|';
    QByteArray label = text.toUtf8();
    // One byte is kept for '#' and one for the final zero. For OLED 81 the head takes 8 bytes,
    // leaving 128 - 1 - 8 - 1 = 118 for the label.
    const int room = kConsoleBlockSize - 1 - head.size() - 1;
    if (label.size() > room) {
        int cut = room;
        // Step back over continuation bytes so that no character is split.
        while (cut > 0 && (uchar(label.at(cut)) & 0xC0) == 0x80)
            --cut;
        label.truncate(cut);
    }
    return padded(head + label + '#');
}

QByteArray oledClearCommand(unsigned oled)
{
    return padded(QByteArray("oled|") + QByteArray::number(oled) + "|#");
}

} // namespace Internal
} // namespace Gulvar
