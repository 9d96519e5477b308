#pragma once
// The preset command of media programs: preset keys bound to a program make it the
// active program of its server, take (99) and cut (100) play every server's active
// program, clear (103) arms a mode in which the next key press unbinds that key, and
// clear-all removes every binding. Registered with the console's MixPresetCommand.

#include <oskan/oskan_global.h>

#include <oskan/mediaprogram.h>

#include <gulvar/presetcommand.h>

#include <memory>

namespace Oskan {

class OSKAN_EXPORT DwMediaProgramCommand : public Gulvar::PresetCommand
{
    Q_OBJECT
public:
    DwMediaProgramCommand();
    ~DwMediaProgramCommand() override;

    QString entry() override { return QStringLiteral("DwMediaProgramCommand"); }
    bool keyPressed(unsigned key, unsigned page) override;
    bool keyReleased(unsigned key, unsigned page) override;
    void createConnections() override;
    void pageUp() override {}
    void pageDown() override {}
    QList<Model::ECCommandItem> updateList() override;
    void updateSelectedPreset(unsigned key, unsigned page) override;
    void clearAllPresetData() override;
    bool getProgramIsBindKey(unsigned page, unsigned key) override;
    void setSelectPreset() override;

    Gulvar::enPresetMode presetMode() const { return m_curMode; }

    // Creates the command and hands it to the console's MixPresetCommand; null (and
    // nothing created) when the console key map has no such entry.
    static DwMediaProgramCommand* registerWithConsole();

public slots:
    void slotProgNameUpdated(std::shared_ptr<Oskan::MediaProgram> pMediaProgram);

private:
    void resetActiveMediaPrograms();

    // The program that the last press made active on the first server (its select went
    // out then); its release keeps it instead of selecting it a second time.
    std::weak_ptr<MediaProgram> m_pressActivated;
};

} // namespace Oskan
