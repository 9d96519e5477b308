#pragma once
// The application's picture of the console's key LEDs (three channels a key) and OLED
// labels, and the functions that change them. Only what differs from the cache is
// sent to the console, through the command manager.

#include <gulvar/gulvar_global.h>

#include <model/modelenums.h>

#include <QString>

#include <array>
#include <vector>

namespace LED {

// The 138 console keys in the order of the start-up commands.
GULVAR_EXPORT const std::array<unsigned, 138>& consoleKeys();

GULVAR_EXPORT bool setLedRed(unsigned key, bool blink, bool flag);
GULVAR_EXPORT bool setLedBlue(unsigned key, bool blink, bool flag);
GULVAR_EXPORT bool setLedGreen(unsigned key, bool blink, bool flag);
GULVAR_EXPORT bool setLedYellow(unsigned key, bool blink, bool flag);
GULVAR_EXPORT bool setLedPurple(unsigned key, bool blink, bool flag);
GULVAR_EXPORT bool turnOffLed(unsigned key, bool flag);
GULVAR_EXPORT bool turnOffRed(unsigned key, bool flag);
GULVAR_EXPORT bool turnOffBlue(unsigned key, bool flag);
GULVAR_EXPORT bool turnOffGreen(unsigned key, bool flag);
GULVAR_EXPORT bool turnOffRedBlue(unsigned key, bool flag);
GULVAR_EXPORT bool turnOffRedGreen(unsigned key, bool flag);

// Channel cache: channel 0 red, 1 blue, 2 green.
GULVAR_EXPORT bool isLedState(unsigned key, int channel, bool on);
GULVAR_EXPORT void setLedState(unsigned key, int channel, bool on);
GULVAR_EXPORT Model::QzLedColor getLedColor(unsigned key);

// Label cache.
GULVAR_EXPORT QString getOLEDText(unsigned key);
GULVAR_EXPORT void setOLEDTextCache(unsigned key, const QString& text);
// The key's OLED number, -1 when the key has no label.
GULVAR_EXPORT int oledIndex(unsigned key);

GULVAR_EXPORT bool setOLEDText(unsigned key, const QString& text);
GULVAR_EXPORT bool clearOLEDText(unsigned key);

// Start state: clears OLED 128, enters every console key into both caches and sends
// the three off commands of each key (415 commands).
GULVAR_EXPORT void initLeds();
// Sends the start-up commands again, then every lit channel and label the caches hold
// (used when the console connects again).
GULVAR_EXPORT void restateConsole();
GULVAR_EXPORT bool setTbarLed(unsigned value);

} // namespace LED
