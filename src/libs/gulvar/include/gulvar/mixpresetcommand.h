#pragma once
// The command registered for the preset keys: it owns the desktop's own preset keys,
// takes the preset commands that plug-ins register, hands every key and page change
// to all of them, runs the hold timer of the clear-all key and merges their key lists
// into one item per key.

#include <gulvar/command.h>
#include <gulvar/gulvar_global.h>

#include <memory>

namespace Gulvar {

class PresetCommand;
class KorvoPresetCommand;

class GULVAR_EXPORT MixPresetCommand : public Command
{
public:
    MixPresetCommand();
    ~MixPresetCommand() override;

    QString entry() override;
    bool keyPressed(unsigned key, unsigned page) override;
    bool keyReleased(unsigned key, unsigned page) override;
    void createConnections() override;
    void pageUp() override;
    void pageDown() override;
    std::pair<unsigned, unsigned> pageKeys() override;
    unsigned maxPage() override;
    QList<unsigned> keyPadLists() override;
    void retranslateUi() override;
    QList<Model::ECCommandItem> updateList() override;

    // Takes ownership; the command moves to the application's thread. Register before
    // keys arrive.
    void registerPresetCommand(PresetCommand* command);
    // Tells every registered command (not the built-in one) that a preset was selected.
    void setSelectPreset();
    // The hold timer of the clear-all key.
    void slot_TimerOut();

    KorvoPresetCommand* builtIn() const;
    int holdTimerId() const { return m_holdTimerId; }

private:
    struct Private;
    std::unique_ptr<Private> d;
    int m_holdTimerId = -1;
};

} // namespace Gulvar
