/*
 * Drives the console's key lights and text displays through CommandManager, and caches the wanted
 * state so that a repeated request sends nothing. The colour functions become ordered off and on
 * steps per channel, each checked against the light cache, while text goes through a table from
 * key to display index. initLeds creates the cache entries and so comes first; a key without an
 * entry is still served, but its command is sent on each call. restateConsole replays the caches
 * to the console. One mutex guards the light state and another the texts, and neither is held
 * while a command is sent.
 */
#include <gulvar/led.h>

#include <gulvar/commandmanager.h>

#include <QDebug>

#include <map>
#include <mutex>

namespace LED {
namespace {

// The values serve both as indexes into the cached arrays and, by cast, as Model::QzLedColor in
// the commands, so they must stay within 0 to 2 and in step with that enum.
enum Channel { Red = 0, Blue = 1, Green = 2 };

// Guards g_ledCache and g_blinkSent together.
std::mutex g_ledLock;
// One on/off flag per Channel for each key. Only initLeds adds keys; the other functions change
// entries that exist.
std::map<unsigned, std::array<bool, 3>> g_ledCache;
// The blink flag last sent with a lit channel; only read to restate the console.
std::map<unsigned, std::array<bool, 3>> g_blinkSent;
std::mutex g_oledLock;
std::map<unsigned, QString> g_oledCache;

// Cache filling, the startup commands and restateConsole walk the keys in this order. The size is
// part of the type, so a list with fewer numbers would still compile and be padded with key 0.
const std::array<unsigned, 138> kConsoleKeys = {
    25,  26,  27,  28,  29,  30,  31,  32,  57,  58,  59,  60,  61,  62,  63,  64,  81,  82,  24,  23,
    22,  21,  20,  19,  18,  17,  56,  55,  54,  53,  52,  51,  50,  49,  83,  84,  41,  42,  43,  44,
    45,  46,  47,  48,  9,   10,  11,  12,  13,  14,  15,  16,  85,  86,  40,  39,  38,  37,  36,  35,
    34,  33,  8,   7,   6,   5,   4,   3,   2,   1,   73,  74,  75,  76,  77,  78,  79,  80,  72,  71,
    70,  69,  68,  67,  66,  65,  87,  88,  117, 91,  120, 94,  96,  93,  90,  89,  92,  95,  103, 104,
    97,  102, 101, 98,  100, 99,  133, 136, 135, 134, 131, 132, 119, 130, 129, 116, 115, 118, 114, 113,
    122, 121, 124, 125, 126, 123, 128, 127, 106, 105, 108, 107, 138, 137, 112, 110, 109, 111};

// Maps a console key to its display index. The two numberings are unrelated (key 1 has display 58,
// key 2 has 59, key 3 has 54), and a key left out, such as 82, counts as having no display.
const std::map<unsigned, int> kOledTable = {
    {1, 58},   {2, 59},   {3, 54},   {4, 55},   {5, 64},   {6, 65},   {7, 60},   {8, 61},   {9, 21},
    {10, 20},  {11, 19},  {12, 18},  {13, 79},  {14, 78},  {15, 82},  {16, 80},  {17, 30},  {18, 31},
    {19, 24},  {20, 25},  {21, 26},  {22, 27},  {23, 28},  {24, 29},  {25, 39},  {26, 38},  {27, 37},
    {28, 36},  {29, 41},  {30, 40},  {31, 47},  {32, 46},  {33, 62},  {34, 63},  {35, 66},  {36, 67},
    {37, 68},  {38, 69},  {39, 70},  {40, 71},  {41, 12},  {42, 15},  {43, 14},  {44, 13},  {45, 17},
    {46, 16},  {47, 23},  {48, 22},  {49, 72},  {50, 73},  {51, 83},  {52, 81},  {53, 33},  {54, 34},
    {55, 35},  {56, 32},  {57, 45},  {58, 44},  {59, 43},  {60, 42},  {61, 77},  {62, 76},  {63, 75},
    {64, 74},  {65, 48},  {66, 53},  {67, 56},  {68, 57},  {69, 1},   {70, 2},   {71, 3},   {72, 4},
    {73, 7},   {74, 6},   {75, 8},   {76, 11},  {77, 10},  {78, 9},   {79, 5},   {80, 0},   {81, 49},
    {83, 52},  {85, 51},  {87, 50},  {92, 88},  {95, 89},  {98, 100}, {101, 99}, {105, 96}, {107, 98},
    {108, 97}, {109, 94}, {110, 95}, {111, 93}, {112, 90}, {137, 91}, {138, 92}};

// Looks up and updates one channel under the lock; true when the cache already held
// the state (nothing to send). Keys outside the cache are never "already" anything.
bool alreadyInState(unsigned key, Channel channel, bool on, bool blink)
{
    std::lock_guard<std::mutex> guard(g_ledLock);
    auto it = g_ledCache.find(key);
    if (it == g_ledCache.end())
        return false;
    if (it->second[channel] == on)
        return true;
    // Recorded before the command goes out, so a second caller asking for the same state meanwhile
    // finds it done and sends nothing.
    it->second[channel] = on;
    // Switching off leaves the old flag in place; restateConsole reads it for lit channels only.
    if (on)
        g_blinkSent[key][channel] = blink;
    return false;
}

// One step of a colour function; true when nothing was sent.
bool channelOff(unsigned key, Channel channel, bool flag, bool* result)
{
    if (alreadyInState(key, channel, false, false))
        return true;
    *result = Gulvar::CommandManager::instance()->turnoffLED(key, Model::QzLedColor(channel), false, flag);
    return false;
}

// Leaves *result untouched when the cache already matches, so applySteps keeps the outcome of an
// earlier step.
bool channelOn(unsigned key, Channel channel, bool blink, bool flag, bool* result)
{
    if (alreadyInState(key, channel, true, blink))
        return true;
    *result = Gulvar::CommandManager::instance()->ctrlLED(key, Model::QzLedColor(channel), blink, flag);
    return false;
}

// Switches the channels off, then on, in the given order; the result of the last
// command sent, or true when nothing was sent.
bool applySteps(unsigned key, std::initializer_list<Channel> off, std::initializer_list<Channel> on, bool blink,
                bool flag)
{
    // For example, a key showing green that is asked for yellow has Blue already off and Green
    // already on, so only Red is sent and its result is the one returned.
    bool result = true;
    // Off comes before on so that a change does not pass through a mix of both colours: red to
    // blue goes through dark, not purple.
    for (Channel c : off)
        channelOff(key, c, flag, &result);
    for (Channel c : on)
        channelOn(key, c, blink, flag, &result);
    return result;
}

} // namespace

const std::array<unsigned, 138>& consoleKeys()
{
    return kConsoleKeys;
}

bool setLedRed(unsigned key, bool blink, bool flag)
{
    return applySteps(key, {Blue, Green}, {Red}, blink, flag);
}

bool setLedBlue(unsigned key, bool blink, bool flag)
{
    return applySteps(key, {Red, Green}, {Blue}, blink, flag);
}

bool setLedGreen(unsigned key, bool blink, bool flag)
{
    return applySteps(key, {Red, Blue}, {Green}, blink, flag);
}

// Returns true whatever the channel commands report, unlike the single-colour setters, which pass
// on the last result.
bool setLedYellow(unsigned key, bool blink, bool flag)
{
    applySteps(key, {Blue}, {Red, Green}, blink, flag);
    return true;
}

bool setLedPurple(unsigned key, bool blink, bool flag)
{
    applySteps(key, {Green}, {Red, Blue}, blink, flag);
    return true;
}

bool turnOffLed(unsigned key, bool flag)
{
    applySteps(key, {Green, Red, Blue}, {}, false, flag);
    return true;
}

bool turnOffRed(unsigned key, bool flag)
{
    return applySteps(key, {Red}, {}, false, flag);
}

bool turnOffBlue(unsigned key, bool flag)
{
    return applySteps(key, {Blue}, {}, false, flag);
}

bool turnOffGreen(unsigned key, bool flag)
{
    return applySteps(key, {Green}, {}, false, flag);
}

bool turnOffRedBlue(unsigned key, bool flag)
{
    return applySteps(key, {Red, Blue}, {}, false, flag);
}

bool turnOffRedGreen(unsigned key, bool flag)
{
    return applySteps(key, {Green, Red}, {}, false, flag);
}

// An unknown key or a channel outside 0 to 2 gives false for either value of on, so a false answer
// does not prove the opposite state.
bool isLedState(unsigned key, int channel, bool on)
{
    if (channel < 0 || channel > 2)
        return false;
    std::lock_guard<std::mutex> guard(g_ledLock);
    auto it = g_ledCache.find(key);
    return it != g_ledCache.end() && it->second[channel] == on;
}

// Changes the cache only and sends nothing. A later setter takes the new value as already shown,
// and restateConsole sends the channel if it is marked lit.
void setLedState(unsigned key, int channel, bool on)
{
    if (channel < 0 || channel > 2)
        return;
    std::lock_guard<std::mutex> guard(g_ledLock);
    auto it = g_ledCache.find(key);
    if (it != g_ledCache.end())
        it->second[channel] = on;
}

Model::QzLedColor getLedColor(unsigned key)
{
    // The flags are copied out so that the lock covers just the lookup.
    std::array<bool, 3> s{};
    {
        std::lock_guard<std::mutex> guard(g_ledLock);
        auto it = g_ledCache.find(key);
        if (it == g_ledCache.end())
            return Model::Led_White;
        s = it->second;
    }
    const bool r = s[Red], b = s[Blue], g = s[Green];
    if (r && !b && !g)
        return Model::Led_Red;
    if (!r && b && !g)
        return Model::Led_Blue;
    if (!r && !b && g)
        return Model::Led_Green;
    if (r && !b && g)
        return Model::Led_Yellow;
    if (r && b && !g)
        return Model::Led_Purple;
    // Reached when all channels are off, when blue and green are lit together, and when all three
    // are lit; an unknown key gives the same value.
    return Model::Led_White;
}

QString getOLEDText(unsigned key)
{
    std::lock_guard<std::mutex> guard(g_oledLock);
    auto it = g_oledCache.find(key);
    return it == g_oledCache.end() ? QString() : it->second;
}

// Changes the cached text without sending it, so a following setOLEDText with the same text
// returns early.
void setOLEDTextCache(unsigned key, const QString& text)
{
    std::lock_guard<std::mutex> guard(g_oledLock);
    auto it = g_oledCache.find(key);
    if (it != g_oledCache.end())
        it->second = text;
}

// The missing case is -1 and not 0, because 0 is a real index, that of key 80. Callers therefore
// test for a negative value.
int oledIndex(unsigned key)
{
    auto it = kOledTable.find(key);
    return it == kOledTable.end() ? -1 : it->second;
}

bool setOLEDText(unsigned key, const QString& text)
{
    const int oled = oledIndex(key);
    if (oled < 0) {
        qDebug() << key << -1 << text;
        return false;
    }
    {
        // The inner block releases the lock before the command is sent. A key with no cache entry
        // skips the comparison and is sent every time.
        std::lock_guard<std::mutex> guard(g_oledLock);
        auto it = g_oledCache.find(key);
        if (it != g_oledCache.end()) {
            if (it->second == text)
                return true;
            it->second = text;
        }
    }
    Gulvar::CommandManager::instance()->turnonOLED(unsigned(oled), text, 0, 0);
    return true;
}

bool clearOLEDText(unsigned key)
{
    const int oled = oledIndex(key);
    if (oled < 0) {
        qDebug() << key << -1;
        return false;
    }
    {
        std::lock_guard<std::mutex> guard(g_oledLock);
        auto it = g_oledCache.find(key);
        if (it != g_oledCache.end()) {
            // Right after the first initLeds the cached texts are empty, so a clear at that point
            // returns here without a command.
            if (it->second.isEmpty())
                return true;
            it->second.clear();
        }
    }
    Gulvar::CommandManager::instance()->turnoffOLED(unsigned(oled));
    return true;
}

namespace {

// Sends past both caches, which therefore still hold the wanted state when restateConsole calls
// this. The 138 keys with 3 channels each make 414 off commands.
void sendStartupCommands()
{
    auto* manager = Gulvar::CommandManager::instance();
    manager->turnoffOLED(128);
    for (unsigned key : kConsoleKeys) {
        for (int channel = 0; channel < 3; ++channel)
            manager->turnoffLED(key, Model::QzLedColor(channel), false, false);
    }
}

} // namespace

void initLeds()
{
    {
        // The one place that holds both locks, the light lock first. Other code that needs both
        // must take them in this order, or two threads could deadlock.
        std::lock_guard<std::mutex> ledGuard(g_ledLock);
        std::lock_guard<std::mutex> oledGuard(g_oledLock);
        for (unsigned key : kConsoleKeys) {
            // emplace leaves an existing entry alone, so a repeated call keeps the cached states.
            g_ledCache.emplace(key, std::array<bool, 3>{false, false, false});
            g_oledCache.emplace(key, QString());
        }
    }
    sendStartupCommands();
}

void restateConsole()
{
    // Everything goes dark first, so the loop below needs to send only lit channels and non-empty
    // texts.
    sendStartupCommands();
    // Working on copies lets the many commands below run without a lock, so other threads can keep
    // using the setters meanwhile.
    std::map<unsigned, std::array<bool, 3>> leds;
    std::map<unsigned, std::array<bool, 3>> blinks;
    std::map<unsigned, QString> labels;
    {
        std::lock_guard<std::mutex> guard(g_ledLock);
        leds = g_ledCache;
        blinks = g_blinkSent;
    }
    {
        std::lock_guard<std::mutex> guard(g_oledLock);
        labels = g_oledCache;
    }
    auto* manager = Gulvar::CommandManager::instance();
    for (unsigned key : kConsoleKeys) {
        auto led = leds.find(key);
        if (led != leds.end()) {
            // A lit channel with no stored blink flag, such as one marked through setLedState
            // alone, gets false from operator[] on the local copy and is sent as steady.
            for (int channel = 0; channel < 3; ++channel) {
                if (led->second[channel])
                    manager->ctrlLED(key, Model::QzLedColor(channel), blinks[key][channel], false);
            }
        }
        auto label = labels.find(key);
        const int oled = oledIndex(key);
        if (label != labels.end() && oled >= 0 && !label->second.isEmpty())
            manager->turnonOLED(unsigned(oled), label->second, 0, 0);
    }
}

bool setTbarLed(unsigned value)
{
    return Gulvar::CommandManager::instance()->setTbarLed(value);
}

} // namespace LED
