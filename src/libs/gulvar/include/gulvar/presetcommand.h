#pragma once
// The base of every console command that drives the 32 preset keys: which keys are
// preset keys, the page keys, the four preset mode keys and how their LEDs show the
// active mode. Plug-ins derive their own preset commands from it and hand them to
// MixPresetCommand::registerPresetCommand.

#include <gulvar/command.h>
#include <gulvar/gulvar_global.h>

#include <QList>

#include <array>
#include <map>
#include <utility>

namespace Gulvar {

// Console key codes as they arrive from the console (press codes).
using key_e = unsigned;

enum enPresetMode : qint32 {
    PresetModeNone = -1,
    PresetModeClear = 0,
    PresetModeClearAll = 1,
    PresetModeSave = 2,
    PresetModeLoad = 3
};

class GULVAR_EXPORT PresetCommand : public Command
{
    Q_OBJECT
public:
    // The 32 preset keys of one page in position order (position n is element n - 1).
    static const std::array<key_e, 32> Keys;

    PresetCommand();
    ~PresetCommand() override;

    std::pair<unsigned, unsigned> pageKeys() override { return {87, 88}; }
    unsigned maxPage() override { return m_maxPage; }
    QList<unsigned> keyPadLists() override;
    void retranslateUi() override {}

    // Called by the mixed preset command before every key press is handed on.
    virtual void updateSelectedPreset(unsigned key, unsigned page);
    // Deletes all of the command's preset data (clear-all key held long enough).
    virtual void clearAllPresetData();
    virtual bool getProgramIsBindKey(unsigned page, unsigned key);
    // A preset was selected elsewhere in the program.
    virtual void setSelectPreset();

    // Shows a mode on the four mode keys and records it as the manager's preset mode.
    void setPresetModelLED(enPresetMode mode);
    // True for 103, 104, 97 and the 32 preset keys.
    static bool isSwitchToPreset(unsigned key);

protected:
    std::map<enPresetMode, unsigned> m_modeKeys;
    unsigned m_maxPage = 1;
    unsigned m_curPage = 0;
    enPresetMode m_curMode = PresetModeNone;
};

} // namespace Gulvar
