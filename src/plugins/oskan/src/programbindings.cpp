#include "programbindings.h"

#include <oskan/dwmediaserverencoder.h>
#include <oskan/dwmediaserversender.h>

#include <gulvar/commandmanager.h>

#include <QHostAddress>
#include <QNetworkDatagram>

namespace Oskan {
namespace Internal {

const char* const MixPresetEntry = "MixPresetCommand";

bool unbindFirst(const std::shared_ptr<MediaServer>& server, const KeyPair& pair)
{
    bool removed = false;
    if (!server)
        return false;
    server->withProgramsLocked([&](const QList<std::shared_ptr<MediaProgram>>& programs) {
        for (const auto& program : programs) {
            if (program->isBindKeyPad(pair)) {
                program->resetECKeyPageNo(pair);
                program->setLedColor(Model::Led_Blue);
                removed = true;
                return;
            }
        }
    });
    return removed;
}

void clearServerBindings(const std::shared_ptr<MediaServer>& server)
{
    if (!server)
        return;
    server->withProgramsLocked([](const QList<std::shared_ptr<MediaProgram>>& programs) {
        for (const auto& program : programs) {
            program->clearECKeyPageNo();
            program->setLedColor(Model::Led_Blue);
        }
    });
    server->setActiveMediaProgram(std::weak_ptr<MediaProgram>());
}

void sendProgramCommand(const std::shared_ptr<MediaServer>& server, const std::shared_ptr<MediaProgram>& program,
                        Constants::eDwMessageTag tag)
{
    if (!server || !program)
        return;
    QByteArray bytes;
    DwMediaServerEncoder::instance()->getMediaProgramCmdRequest(bytes, tag, program->progId());
    DwMediaServerSender::instance()->addDatagram(
        QNetworkDatagram(bytes, QHostAddress(server->ipAddress()), server->softPort()));
}

void refreshKeyPad()
{
    Gulvar::CommandManager::instance()->updateKeyPad(QString::fromLatin1(MixPresetEntry), true);
}

unsigned currentPresetPage()
{
    const int page = Gulvar::CommandManager::instance()->page(QString::fromLatin1(MixPresetEntry));
    return page < 0 ? 0u : unsigned(page);
}

} // namespace Internal
} // namespace Oskan
