/*
 * Checks the bytes of the commands built for the console and the decoding of the key codes that
 * come from it. A command's text ends in '#'. Block commands are filled up with zero bytes to 128,
 * and a label that is too long is cut so that the '#', a final zero byte and whole characters
 * still fit.
 */
#include "consolewire.h"

#include <gtest/gtest.h>

using namespace Gulvar::Internal;

TEST(ConsoleWire, CommandBytes)
{
    struct Row
    {
        const char* name;
        QByteArray bytes;
        QByteArray text;
        int size;
    };
    const Row rows[] = {
        {"green on, blinking, bare", ledOnCommand(24, 2, true), "led|24|2|1|1#", 13},
        {"red on, steady, bare", ledOnCommand(7, 0, false), "led|7|0|1|0#", 12},
        {"green off, block", ledOffCommand(24, 2), "led|24|2|0|0#", 128},
        {"label, block", oledTextCommand(52, QStringLiteral("Page 1")), "oled|52|Page 1#", 128},
        {"clear, block", oledClearCommand(128), "oled|128|#", 128},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.bytes.size(), row.size);
        EXPECT_TRUE(row.bytes.startsWith(row.text));
        // Empty for a bare command; for a block it is the padding, as in 128 - 13 = 115 zeros
        // after "led|24|2|0|0#".
        EXPECT_EQ(row.bytes.mid(row.text.size()), QByteArray(row.size - row.text.size(), '\0'));
    }
    EXPECT_EQ(ledOffCommand(24, 2).count('\0'), 115);
}

TEST(ConsoleWire, LongLabelsAreCutAtACharacterBoundary)
{
    // 60 two-byte characters: 120 bytes of label, more than the block holds; with
    // "oled|5|" the room left is odd, so a byte cut would split a character.
    const QString label(60, QChar(0x00E9));
    // The prefix takes 7 bytes, the '#' and the last zero one each, which leaves 119 for the
    // label; two-byte characters can fill at most 118 of them.
    const QByteArray block = oledTextCommand(5, label);
    ASSERT_EQ(block.size(), 128);
    const int hash = block.indexOf('#');
    ASSERT_GT(hash, 0);
    EXPECT_EQ(block.at(127), '\0') << "a terminating zero byte stays";
    const QByteArray text = block.mid(7, hash - 7);
    EXPECT_EQ(text.size() % 2, 0) << "no character is split";
    EXPECT_EQ(QString::fromUtf8(text), QString(text.size() / 2, QChar(0x00E9)));

    const QString ascii(200, QLatin1Char('x'));
    const QByteArray cut = oledTextCommand(5, ascii);
    EXPECT_EQ(cut.size(), 128);
    // One-byte characters fill all 119 places, so the '#' lands at 7 + 119 = 126.
    EXPECT_EQ(cut.indexOf('#'), 126);
}

TEST(ConsoleWire, KeyCodesAreLittleEndian)
{
    const unsigned char press[4] = {0x01, 0x00, 0x00, 0x00};
    // 1 + 1 * 256 = 257, the release of key 1.
    const unsigned char release[4] = {0x01, 0x01, 0x00, 0x00};
    const unsigned char all[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(decodeKeyCode(press), 1u);
    EXPECT_EQ(decodeKeyCode(release), 257u);
    EXPECT_EQ(decodeKeyCode(all), 0xFFFFFFFFu);
}
