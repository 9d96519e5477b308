/*
 * Holds what preset commands share: the order of the pad keys, the mode keys with their lights,
 * and base versions of some steps that do nothing. setPresetModelLED stores the mode in
 * CommandManager and then makes each mode key's light match it.
 */
#include <gulvar/presetcommand.h>

#include "commandsupport.h"

#include <gulvar/commandmanager.h>
#include <gulvar/led.h>

#include <algorithm>

namespace Gulvar {

// The order matters: MixPresetCommand::updateList builds its items by walking this array.
const std::array<key_e, 32> PresetCommand::Keys = {40, 39, 38, 37, 36, 35, 34, 33, 8,  7,  6,  5,  4,  3,  2,  1,
                                                   73, 74, 75, 76, 77, 78, 79, 80, 72, 71, 70, 69, 68, 67, 66, 65};

PresetCommand::PresetCommand()
{
    m_modeKeys = {{PresetModeClear, 103}, {PresetModeClearAll, 104}, {PresetModeSave, 97}, {PresetModeLoad, 102}};
}

PresetCommand::~PresetCommand() = default;

QList<unsigned> PresetCommand::keyPadLists()
{
    return Internal::keyList(Keys);
}

void PresetCommand::updateSelectedPreset(unsigned, unsigned) {}

void PresetCommand::clearAllPresetData() {}

bool PresetCommand::getProgramIsBindKey(unsigned, unsigned)
{
    return false;
}

void PresetCommand::setSelectPreset() {}

void PresetCommand::setPresetModelLED(enPresetMode mode)
{
    auto* manager = CommandManager::instance();
    manager->setCurPresetModel(mode);
    for (const auto& [m, key] : m_modeKeys) {
        // A mode mapped to key 0 has no light to set.
        if (key == 0)
            continue;
        // PresetModeSave, for example, makes 97 blink yellow and turns 102, 103 and 104 off, while
        // PresetModeClearAll gives 104 a steady green.
        if (m != mode)
            LED::turnOffLed(key, false);
        else if (mode == PresetModeClearAll)
            LED::setLedGreen(key, false, false);
        else
            LED::setLedYellow(key, true, false);
        manager->updateConsoleLed(key);
    }
}

bool PresetCommand::isSwitchToPreset(unsigned key)
{
    if (key == 103 || key == 104 || key == 97)
        return true;
    return std::find(Keys.begin(), Keys.end(), key) != Keys.end();
}

} // namespace Gulvar
