/*
 * Turns console preset keys into the choice and playback of media programs on the servers held by
 * MediaServerList. The command keeps no program list of its own: key handling walks the current
 * servers, whose programs hold the key bindings. Two values carry state between calls: m_curMode
 * arms the unbinding of the next pressed key, and m_pressActivated links updateSelectedPreset() to
 * the keyReleased() that follows.
 */
#include <oskan/dwmediaprogramcommand.h>

#include "programbindings.h"

#include <oskan/mediadatastorage.h>
#include <oskan/mediaserverlist.h>

#include <gulvar/commandmanager.h>
#include <gulvar/mixpresetcommand.h>

#include <QMetaType>
#include <QtDebug>

#include <algorithm>

namespace Oskan {

using Internal::KeyPair;

namespace {

QList<std::shared_ptr<MediaServer>> servers()
{
    return MediaServerList::instance()->mediaServers();
}

bool isPresetKey(unsigned key)
{
    const auto& keys = Gulvar::PresetCommand::Keys;
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

DwMediaProgramCommand::DwMediaProgramCommand()
{
    m_maxPage = 2;
    createConnections();
}

DwMediaProgramCommand::~DwMediaProgramCommand() = default;

DwMediaProgramCommand* DwMediaProgramCommand::registerWithConsole()
{
    Gulvar::MixPresetCommand* mix = Gulvar::CommandManager::instance()->mixPresetCommand();
    if (!mix)
        return nullptr;
    auto* command = new DwMediaProgramCommand;
    mix->registerPresetCommand(command);
    return command;
}

void DwMediaProgramCommand::createConnections()
{
    // The alias is the type name without its namespace, so that signals or slots that spell the
    // argument this way can pass it through a queued connection.
    qRegisterMetaType<std::shared_ptr<Oskan::MediaProgram>>("std::shared_ptr<MediaProgram>");
}

bool DwMediaProgramCommand::keyPressed(unsigned key, unsigned page)
{
    qDebug() << "DwMediaProgramCommand::keyPressed" << key;
    // The press that leaves clear mode is not swallowed: after the unbinding it runs on through
    // the tests below, so a second 103 arms the mode again. Only the first server that has the
    // pair loses it, and a save is requested even if none had it.
    if (m_curMode == Gulvar::PresetModeClear) {
        const KeyPair pair(page, key);
        for (const auto& server : servers()) {
            if (Internal::unbindFirst(server, pair)) {
                Internal::refreshKeyPad();
                break;
            }
        }
        MediadataStorage::instance()->requestSave();
        m_curMode = Gulvar::PresetModeNone;
    }
    if (key == 97 || key == 103)
        resetActiveMediaPrograms();
    if (key == 103) {
        m_curMode = Gulvar::PresetModeClear;
        return true;
    }
    Constants::eDwMessageTag tag;
    if (key == 99)
        tag = Constants::eDwProgramTake;
    else if (key == 100)
        tag = Constants::eDwProgramCut;
    else
        return true;
    for (const auto& server : servers()) {
        const auto program = server->activeMediaProgram().lock();
        if (!program)
            continue;
        Internal::sendProgramCommand(server, program, tag);
        qDebug() << "DwMediaProgramCommand::program play" << program->progName() << ",ID:" << program->progId();
    }
    return true;
}

bool DwMediaProgramCommand::keyReleased(unsigned key, unsigned page)
{
    if (key == 104) {
        resetActiveMediaPrograms();
    } else if (isPresetKey(key)) {
        // Taken and reset at once, so one press can spare only one release from selecting again.
        const auto pressed = m_pressActivated.lock();
        m_pressActivated.reset();
        for (const auto& server : servers()) {
            const auto program = server->findMediaProgramByKey(page, key).lock();
            if (pressed && program == pressed && server->activeMediaProgram().lock() == pressed)
                continue;
            // The active program goes through empty even when the same one follows, and a server
            // with no program on this key ends with none active.
            server->setActiveMediaProgram(std::weak_ptr<MediaProgram>());
            if (program)
                server->setActiveMediaProgram(program);
        }
    }
    return true;
}

void DwMediaProgramCommand::updateSelectedPreset(unsigned key, unsigned page)
{
    m_pressActivated.reset();
    const auto first = MediaServerList::instance()->mediaServerAt(0);
    if (!first)
        return;
    const auto program = first->findMediaProgramByKey(page, key).lock();
    if (!program)
        return;
    // A press on the key of the already active program leaves m_pressActivated empty, so its
    // release takes the clear-and-set path in keyReleased().
    if (first->activeMediaProgram().lock() != program)
        m_pressActivated = program;
    first->setActiveMediaProgram(program);
}

QList<Model::ECCommandItem> DwMediaProgramCommand::updateList()
{
    QList<Model::ECCommandItem> items;
    for (const auto& server : servers()) {
        server->withProgramsLocked([&items](const QList<std::shared_ptr<MediaProgram>>& programs) {
            for (const auto& program : programs) {
                if (!program->isBindKeyPad())
                    continue;
                // The LED colour is set on a copy taken under the program lock; the program itself
                // stays as it was.
                Model::ECCommandItem copy(*program);
                copy.setLedColor(Model::Led_Blue);
                items.append(copy);
            }
        });
    }
    return items;
}

void DwMediaProgramCommand::clearAllPresetData()
{
    for (const auto& server : servers())
        Internal::clearServerBindings(server);
    MediadataStorage::instance()->requestSave();
}

bool DwMediaProgramCommand::getProgramIsBindKey(unsigned page, unsigned key)
{
    const KeyPair pair(page, key);
    for (const auto& server : servers()) {
        const auto program = server->activeMediaProgram().lock();
        if (!program)
            continue;
        bool bound = false;
        // Only active programs are asked, and the binding is read under the server's program lock.
        // The page comes before the key in this method, unlike in keyPressed().
        server->withProgramsLocked([&](const QList<std::shared_ptr<MediaProgram>>&) { bound = program->isBindKeyPad(pair); });
        if (bound)
            return true;
    }
    return false;
}

void DwMediaProgramCommand::setSelectPreset()
{
    resetActiveMediaPrograms();
}

void DwMediaProgramCommand::slotProgNameUpdated(std::shared_ptr<Oskan::MediaProgram>)
{
    Internal::refreshKeyPad();
}

void DwMediaProgramCommand::resetActiveMediaPrograms()
{
    for (const auto& server : servers())
        server->setActiveMediaProgram(std::weak_ptr<MediaProgram>());
    Internal::refreshKeyPad();
}

} // namespace Oskan
