// Test plug-in for the real window: with OSKAN_OUTSIDE set to an output folder it opens
// Settings > Peripheral and plays the OSKAN_OUTSIDE_SCENARIO against the media-server
// emulator program it runs itself (OSKAN_OUTSIDE_EMULATOR, state file
// OSKAN_OUTSIDE_STATE): "leave" (server 0 goes silent and comes back), "removed" (the
// server drops bound programs, by notice and from the list it sends after an offline
// notice), "stray" (datagrams from outside), "stored" (the window starts on a damaged
// stored list, the servers come later), "bind" (the user binds tiles to keys, unbinds
// one key and then all), "delete" (the user deletes the server of a bound key) and
// "offline" (a tile dropped on a key while its server is away), "declined" (Unbind All
// and Delete Peripheral answered No). It
// reports what the page shows ("<step>:
// active=... items=... tiles=... key40=..."), draws the window at each step and clicks
// server items, preset keys and Refresh where they are drawn.
#include <driverplugin.h>

#include <oskan/dwprotocol.h>
#include <oskan/ecpresetwidget.h>
#include <oskan/mediaserverlist.h>
#include <oskan/oskancenterwidget.h>
#include <oskan/peripherallistwidget.h>

#include "mediaprogramlistwidget.h"

#include <coreplugin/icore.h>
#include <korvowidgets/qzdropbutton.h>
#include <korvowidgets/textticker.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QToolButton>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>

namespace {

using namespace Oskan;

const QHostAddress TivenAddress(QStringLiteral("10.9.0.1"));
const QHostAddress StrayAddress(QStringLiteral("10.9.0.2"));

QByteArray reply(quint16 tag, const QByteArray& value)
{
    return DwWire::buildReply(1, tag, value);
}

QByteArray serverInfo(const QString& name)
{
    DwWire::ServerInfo info;
    info.hostName = name;
    info.softName = name;
    info.softVersion = QStringLiteral("9.9");
    return DwWire::serverInfoValue(info);
}

QByteArray programRecord(quint32 id, const QString& name, qint32 total)
{
    DwWire::ProgramRecord record;
    record.total = total;
    record.id = id;
    record.index = 0;
    record.name = name;
    return DwWire::programRecordValue(record);
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

} // namespace

class OskanOutsideDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "oskanoutsidedriver.json")
public:
    OskanOutsideDriverPlugin() : DriverPlugin(tiventest::silent("OSKAN_OUTSIDE")) {}

private:
    void start() override
    {
        whenCoreOpened([this] { QTimer::singleShot(200, this, &OskanOutsideDriverPlugin::drive); });
    }

    Internal::OskanCenterWidget* page() const
    {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* p = qobject_cast<Internal::OskanCenterWidget*>(w))
                return p;
        return nullptr;
    }

    // "name@address:on|off" per listed item, in strip order.
    QString items() const
    {
        QStringList out;
        if (Internal::OskanCenterWidget* p = page())
            for (DwMediaServerListWidgetItem* item : p->serverList()->visibleItems()) {
                bool online = false;
                for (QLabel* label : item->findChildren<QLabel*>())
                    online = online || label->property("MSNameOnline").toBool();
                out << QStringLiteral("%1@%2:%3").arg(item->nameText(), item->addressText(),
                                                     online ? QStringLiteral("on") : QStringLiteral("off"));
            }
        return out.join(QLatin1Char(','));
    }

    // The names of the programs whose tiles show, in tile order ("?" for a tile whose
    // program the active server does not hold).
    QStringList tiles() const
    {
        QStringList out;
        const auto active = MediaServerList::instance()->activeMediaServer().lock();
        if (Internal::OskanCenterWidget* p = page())
            for (MediaProgramItem* tile : p->programList()->visibleTiles()) {
                const auto program = active ? active->findMediaProgram(tile->programId()).lock() : nullptr;
                out << (program ? program->progName() : QStringLiteral("?"));
            }
        return out;
    }

    // The port of the server whose tiles the page shows; 0 when none is active.
    int activePort() const
    {
        const auto active = MediaServerList::instance()->activeMediaServer().lock();
        return active ? active->softPort() : 0;
    }

    // The tiles show what the active server holds, in its order, each tile its program's
    // name: no rebuild is still to come.
    bool tilesSettled() const
    {
        const auto active = MediaServerList::instance()->activeMediaServer().lock();
        Internal::OskanCenterWidget* p = page();
        if (!active || !p)
            return false;
        auto programs = active->mediaProgramList();
        std::stable_sort(programs.begin(), programs.end(),
                         [](const auto& a, const auto& b) { return a->progIndex() < b->progIndex(); });
        const QList<MediaProgramItem*> shown = p->programList()->visibleTiles();
        if (shown.size() != programs.size())
            return false;
        for (int i = 0; i < shown.size(); ++i)
            if (shown.at(i)->programId() != int(programs.at(i)->progId())
                || shown.at(i)->labelText() != programs.at(i)->progName())
                return false;
        return true;
    }

    QString keyText(unsigned key) const
    {
        Internal::OskanCenterWidget* p = page();
        Korvo::Widgets::TextTicker* label = p ? p->presetKeys()->keyLabel(key) : nullptr;
        return label ? label->tickerText() : QStringLiteral("?");
    }

    int onlineItems() const { return items().count(QStringLiteral(":on")); }

    void say(const QString& step)
    {
        QApplication::processEvents();
        report(QStringLiteral("%1: active=%2 items=%3 tiles=%4 key40=%5 key39=%6 key38=%7 registry=%8")
                   .arg(step)
                   .arg(activePort())
                   .arg(items(), tiles().join(QLatin1Char('|')), keyText(40), keyText(39), keyText(38))
                   .arg(MediaServerList::instance()->mediaServerCount()));
        if (QWidget* window = Core::ICore::mainWindow())
            savePicture(window, QStringLiteral("outside-%1-%2.png").arg(m_scenario, step));
    }

    // The emulator program, its answer to each command line read back ("sent ...").
    bool startEmulator()
    {
        m_emulator.setProcessChannelMode(QProcess::SeparateChannels);
        m_emulator.start(qEnvironmentVariable("OSKAN_OUTSIDE_EMULATOR"),
                         {QStringLiteral("--count"), QStringLiteral("2"), QStringLiteral("--programs"),
                          QStringLiteral("4"), QStringLiteral("--state-file"), qEnvironmentVariable("OSKAN_OUTSIDE_STATE")});
        return m_emulator.waitForStarted(5000) && emulatorSays(QStringLiteral("18959"));
    }

    // Waits for an output line of the emulator that holds `text`; the lines up to it are
    // taken.
    bool emulatorSays(const QString& text, int ms = 5000) { return emulatorLine(text, ms) != nullptr; }

    // The first line not yet taken that holds `text` ("" when none came in time).
    const QString* emulatorLine(const QString& text, int ms = 5000)
    {
        const bool found = tiventest::waitUntil(
            [&] {
                m_seen += QString::fromUtf8(m_emulator.readAllStandardOutput());
                for (int end = m_seen.indexOf(QLatin1Char('\n')); end >= 0; end = m_seen.indexOf(QLatin1Char('\n'))) {
                    m_line = m_seen.left(end);
                    m_seen.remove(0, end + 1);
                    if (m_line.contains(text))
                        return true;
                }
                return false;
            },
            ms);
        return found ? &m_line : nullptr;
    }

    // A command line for the emulator, and its answer: "sent <command>" or "not sent
    // <command>".
    bool tell(const QString& line)
    {
        m_emulator.write((line + QLatin1Char('\n')).toUtf8());
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        const QString* answer = emulatorLine(QStringLiteral("sent ") + command);
        const bool sent = answer && *answer == QStringLiteral("sent ") + command;
        if (!sent)
            report(QStringLiteral("emulatorRefused=%1").arg(line));
        return sent;
    }

    // The open modal window: its class, title and the texts of its labels.
    static QString modalText()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return QString();
        QStringList texts;
        for (QLabel* label : modal->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        return QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char('/') + modal->windowTitle()
               + QLatin1Char('/') + texts.join(QLatin1Char('|'));
    }

    // What stood in the way of a key's select: a modal window, the key's label.
    void reportNoSelect()
    {
        QWidget* popup = QApplication::activePopupWidget();
        report(QStringLiteral("noSelect modal=%1 popup=%2 key38=%3 key40=%4")
                   .arg(modalText(),
                        popup ? QString::fromLatin1(popup->metaObject()->className()) : QString(), keyText(38),
                        keyText(40)));
    }

    // A key clicked once the window takes clicks again: a key can open a waiting box
    // while the device answers, and the console ignores keys while one is open.
    void clickKey(unsigned key)
    {
        if (!tiventest::waitUntil([] { return !QApplication::activeModalWidget(); }, 15000))
            report(QStringLiteral("modalOpen %1").arg(modalText()));
        Internal::OskanCenterWidget* p = page();
        if (Korvo::Widgets::QzDropButton* button = p ? p->presetKeys()->keyButton(key) : nullptr) {
            tiventest::clickNow(button);
            report(QStringLiteral("clicked=%1").arg(key));
        }
    }

    void clickNamed(const char* name)
    {
        if (Internal::OskanCenterWidget* p = page())
            if (auto* button = p->findChild<QAbstractButton*>(QLatin1String(name)))
                if (clickDrawn(button))
                    report(QStringLiteral("clicked=%1").arg(QLatin1String(name)));
    }

    // Both servers online and the tiles of the active one settled, `tileCount` of them.
    bool serversReady(int tileCount = 4, int ms = 20000)
    {
        return tiventest::waitUntil(
            [&] { return onlineItems() == 2 && tilesSettled() && tiles().size() == tileCount; }, ms);
    }

    // The user picks the server on `port` in the strip, and its tiles show (`tileCount`
    // of them when given: a server just found may still bring its list).
    bool choose(int port, int tileCount = -1)
    {
        Internal::OskanCenterWidget* p = page();
        if (!p)
            return false;
        for (DwMediaServerListWidgetItem* item : p->serverList()->visibleItems())
            if (item->serverPort() == port && !item->isChecked() && clickDrawn(item))
                report(QStringLiteral("clicked=server%1").arg(port));
        return tiventest::waitUntil(
            [&] { return activePort() == port && tilesSettled() && (tileCount < 0 || tiles().size() == tileCount); }, 10000);
    }

    void drive()
    {
        m_scenario = qEnvironmentVariable("OSKAN_OUTSIDE_SCENARIO");
        if (!tiventest::openMode(Core::ICore::mainWindow(), "Custel", "Oskan"))
            report(QStringLiteral("noMediaEntry"));
        if (!tiventest::waitUntil([&] { return page() && page()->isVisible(); }, 10000))
            report(QStringLiteral("noPage"));
        if (m_scenario == QLatin1String("stored"))
            stored();
        else if (!startEmulator())
            report(QStringLiteral("noEmulator"));
        else if (m_scenario == QLatin1String("leave"))
            leave();
        else if (m_scenario == QLatin1String("removed"))
            removed();
        else if (m_scenario == QLatin1String("stray"))
            stray();
        else if (m_scenario == QLatin1String("bind"))
            bind();
        else if (m_scenario == QLatin1String("delete"))
            deleteServer();
        else if (m_scenario == QLatin1String("offline"))
            dropWhileOffline();
        else if (m_scenario == QLatin1String("declined"))
            declined();
        finish();
    }

    // Server 0 goes silent; the page is drawn as "gone" once it shows it offline.
    void serverAway()
    {
        tell(QStringLiteral("leave 0"));
        if (!tiventest::waitUntil([&] { return onlineItems() == 1; }, 45000))
            report(QStringLiteral("stillOnline"));
        say(QStringLiteral("gone"));
    }

    // Server 0 comes back and the user refreshes; the page is drawn as "back" once both
    // servers show online with their tiles.
    void serverBack()
    {
        tell(QStringLiteral("return 0"));
        clickNamed("pBtn_refresh");
        if (!serversReady(4, 30000))
            report(QStringLiteral("notBack"));
        say(QStringLiteral("back"));
    }

    // Server 0 goes silent; its key is clicked while it is gone, then it comes back, the
    // user refreshes and clicks the key again.
    void leave()
    {
        if (!serversReady())
            report(QStringLiteral("notReady"));
        say(QStringLiteral("before"));
        serverAway();
        clickKey(40);
        serverBack();
        clickKey(40);
        if (!emulatorSays(QStringLiteral("select 130 program 2")))
            reportNoSelect();
    }

    // The server removes program 3 (key 39) with a notice; then it drops program 2 (key
    // 40) from its list, goes offline with a notice and is found again by Refresh: its
    // new list no longer holds program 2. Key 38 (program 4) still works.
    void removed()
    {
        if (!serversReady())
            report(QStringLiteral("notReady"));
        if (!choose(18960))
            report(QStringLiteral("notChosen"));
        say(QStringLiteral("before"));
        tell(QStringLiteral("remove 0 3"));
        if (!tiventest::waitUntil([&] { return tilesSettled() && tiles().size() == 3 && keyText(39).isEmpty(); }, 10000))
            report(QStringLiteral("removeNotShown"));
        say(QStringLiteral("removed"));
        clickKey(39);
        tell(QStringLiteral("unlist 0 2"));
        tell(QStringLiteral("offline 0"));
        // The prober's own discovery may find it again before the page is looked at. Here
        // and above, the keys' labels follow the list after its tiles.
        const auto pruned = [&] {
            return onlineItems() == 2 && tilesSettled() && tiles().size() == 2 && keyText(40).isEmpty();
        };
        if (!tiventest::waitUntil([&] { return onlineItems() == 1 || pruned(); }, 10000))
            report(QStringLiteral("stillOnline"));
        clickNamed("pBtn_refresh");
        if (!tiventest::waitUntil(pruned, 20000))
            report(QStringLiteral("unlistNotShown"));
        say(QStringLiteral("unlisted"));
        clickKey(40);
        clickKey(38);
        if (!emulatorSays(QStringLiteral("select 130 program 4")))
            reportNoSelect();
    }

    void send(QUdpSocket& socket, const QByteArray& bytes)
    {
        socket.writeDatagram(bytes, TivenAddress, 18961);
        ++m_strays;
    }

    // Datagrams from outside: from another address, from unexpected ports, malformed,
    // truncated, oversized and a flood; then malformed ones from the real server itself.
    void stray()
    {
        if (!serversReady())
            report(QStringLiteral("notReady"));
        if (!choose(18960))
            report(QStringLiteral("notChosen"));
        say(QStringLiteral("before"));
        QUdpSocket asServer, fromOtherPort, fromClientPort, fromHostOtherPort;
        // Shared: the emulator's servers listen on these ports of every address.
        const auto shared = QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint;
        if (!asServer.bind(StrayAddress, 18960, shared) || !fromOtherPort.bind(StrayAddress, 12345, shared)
            || !fromClientPort.bind(StrayAddress, 18961, shared) || !fromHostOtherPort.bind(TivenAddress, 40000, shared))
            report(QStringLiteral("noStraySockets"));
        const QByteArray info = serverInfo(QStringLiteral("Stray"));
        QByteArray badStart = reply(Constants::eDwDiscovery, info);
        badStart[0] = 0x11;
        send(asServer, badStart);
        send(asServer, reply(Constants::eDwDiscovery, info.left(100)));
        send(asServer, reply(Constants::eDwServerOnline, info).left(15));
        send(asServer, reply(Constants::eDwServerOnline, info).left(16));
        send(asServer, reply(4, info));
        send(asServer, reply(200, info));
        for (QUdpSocket* s : {&fromOtherPort, &fromClientPort, &fromHostOtherPort}) {
            send(*s, reply(Constants::eDwDiscovery, info));
            send(*s, reply(Constants::eDwServerOnline, info));
            send(*s, reply(Constants::eDwProgramList, programRecord(2, QStringLiteral("Stray"), 1)));
            send(*s, reply(Constants::eDwProgramRemoved, QByteArray::fromHex("02000000")));
            send(*s, reply(Constants::eDwServerOffline, info));
        }
        for (quint16 tag : {Constants::eDwProgramList, Constants::eDwProgramAdded, Constants::eDwProgramUpdated})
            send(asServer, reply(tag, programRecord(2, QStringLiteral("Stray"), 1)));
        send(asServer, reply(Constants::eDwProgramRemoved, QByteArray::fromHex("02000000")));
        send(asServer, reply(Constants::eDwProgramCleared, QByteArray(4, '\0')));
        send(asServer, reply(Constants::eDwProgramList, programRecord(9, QStringLiteral("Big"), 1) + randomBytes(60000)));
        send(asServer, randomBytes(65000));
        // A flood: random bytes, and well-headed program messages of unknown senders.
        const quint16 tags[] = {Constants::eDwServerOffline, Constants::eDwProgramUpdated, Constants::eDwProgramAdded,
                                Constants::eDwProgramRemoved, Constants::eDwProgramCleared, Constants::eDwProgramList};
        for (int i = 0; i < 20000; ++i) {
            const QByteArray junk = randomBytes(int(QRandomGenerator::global()->bounded(1500)));
            if (i % 2)
                send(i % 4 == 1 ? fromHostOtherPort : fromOtherPort, junk);
            else
                send(asServer, reply(tags[(i / 2) % 6], junk));
            if (i % 500 == 0)
                QApplication::processEvents();
        }
        // From the real server's own address and port: a truncated list entry, a short
        // removal of the bound program, an update of a program it never listed, a bad head.
        tell(QStringLiteral("raw 0 ") + QString::fromLatin1(
                 reply(Constants::eDwProgramList, programRecord(2, QStringLiteral("Cut"), 4)).left(16 + 100).toHex()));
        tell(QStringLiteral("raw 0 ") + QString::fromLatin1(
                 reply(Constants::eDwProgramRemoved, QByteArray::fromHex("020000")).toHex()));
        tell(QStringLiteral("raw 0 ") + QString::fromLatin1(
                 reply(Constants::eDwProgramUpdated, programRecord(99, QStringLiteral("Ghost"), 4)).toHex()));
        tell(QStringLiteral("raw 0 ") + QString::fromLatin1(badStart.toHex()));
        report(QStringLiteral("strays=%1").arg(m_strays));
        // The decoder takes datagrams in order: once this rename shows, all came through.
        tell(QStringLiteral("update 0 1 Renamed"));
        if (!tiventest::waitUntil([&] { return tilesSettled() && tiles().contains(QStringLiteral("Renamed")); }, 30000))
            report(QStringLiteral("renameNotShown"));
        say(QStringLiteral("after"));
        clickKey(40);
        if (!emulatorSays(QStringLiteral("select 130 program 2")))
            reportNoSelect();
    }

    // The window has started on the stored list; the servers appear afterwards.
    void stored()
    {
        QToolButton* empty = page() ? page()->emptyStateButton() : nullptr;
        report(QStringLiteral("empty=%1 text=%2")
                   .arg(empty && empty->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
                        empty ? empty->text() : QString()));
        say(QStringLiteral("start"));
        if (!startEmulator()) {
            report(QStringLiteral("noEmulator"));
            return;
        }
        clickNamed("pBtn_refresh");
        if (!serversReady())
            report(QStringLiteral("notFound"));
        // The page shows the server found last; the user looks at the first one's programs.
        if (!choose(18960, 4))
            report(QStringLiteral("notChosen"));
        say(QStringLiteral("found"));
    }

    // The user presses the tile of `programId` (the "Unbind" tile for
    // MediaProgramItem::UnbindId) where it is drawn and lets it fall on preset key `key`:
    // the key gets what the tile's drag carries, at its middle (enter, move, drop).
    void dragTileToKey(int programId, unsigned key)
    {
        Internal::OskanCenterWidget* p = page();
        Korvo::Widgets::QzDropButton* button = p ? p->presetKeys()->keyButton(key) : nullptr;
        MediaProgramItem* tile = nullptr;
        QList<MediaProgramItem*> shown;
        if (p)
            shown = p->programList()->programTiles() << p->programList()->unbindTile();
        for (MediaProgramItem* t : shown)
            if (t->programId() == programId && t->isVisible())
                tile = t;
        if (!tile || !button) {
            report(QStringLiteral("noDrag=%1>%2").arg(programId).arg(key));
            return;
        }
        QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center());
        QByteArray payload;
        if (!p->programList()->dragContents(nullptr, &payload)) {
            report(QStringLiteral("noDrag=%1>%2").arg(programId).arg(key));
            QTest::mouseRelease(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center());
            return;
        }
        QMimeData data;
        data.setData(QStringLiteral("application/tiven.DwProgramItem.key"), payload);
        const QPoint at = button->rect().center();
        QDragEnterEvent enter(at, Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &enter);
        const bool entered = enter.isAccepted();
        QDragMoveEvent move(at, Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &move);
        QDropEvent drop(at, Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &drop);
        // The button comes up over the key, away from the tile, as after a drag.
        QTest::mouseRelease(tile, Qt::LeftButton, Qt::NoModifier, tile->mapFromGlobal(button->mapToGlobal(at)));
        report(QStringLiteral("dropped=%1>%2:%3 enter=%4")
                   .arg(programId)
                   .arg(key)
                   .arg(drop.isAccepted() ? "taken" : "refused", entered ? "taken" : "refused"));
    }

    // Program `programId` of the active server dragged onto `key`; once the key shows its
    // name the page is drawn as `step` and the key pressed, and the emulator's `selected`
    // line awaited.
    void bindAndPress(int programId, unsigned key, const QString& step, const QString& selected)
    {
        dragTileToKey(programId, key);
        const QString name = QStringLiteral("Program %1").arg(programId);
        if (!tiventest::waitUntil([&] { return keyText(key) == name; }, 5000))
            report(QStringLiteral("bindNotShown"));
        say(step);
        clickKey(key);
        if (!emulatorSays(selected))
            reportNoSelect();
    }

    // Boxes are answered with `answer` from now on; both servers are up, server 0 is shown
    // and the page drawn as "before".
    void onServer0(QMessageBox::StandardButton answer = QMessageBox::Yes)
    {
        answerBoxes(tiventest::BoxLine::Text, {answer});
        if (!serversReady())
            report(QStringLiteral("notReady"));
        if (!choose(18960))
            report(QStringLiteral("notChosen"));
        say(QStringLiteral("before"));
    }

    // On server 0 (program 2 on key 40 stored): program 3 onto key 38 and pressed there;
    // the "Unbind" tile onto key 38 and key 38 pressed; "Unbind All" confirmed and key 40
    // pressed; last program 1 onto key 40 and pressed, which closes what the server got.
    void bind()
    {
        onServer0();
        bindAndPress(3, 38, QStringLiteral("bound"), QStringLiteral("server 0 select 130 program 3"));
        dragTileToKey(MediaProgramItem::UnbindId, 38);
        if (!tiventest::waitUntil([&] { return keyText(38).isEmpty(); }, 5000))
            report(QStringLiteral("unbindNotShown"));
        say(QStringLiteral("unbound"));
        clickKey(38);
        clickNamed("pushBtn_UnbindAll");
        if (!tiventest::waitUntil([&] { return keyText(40).isEmpty() && !QApplication::activeModalWidget(); }, 5000))
            report(QStringLiteral("unbindAllNotShown"));
        say(QStringLiteral("cleared"));
        clickKey(40);
        bindAndPress(1, 40, QStringLiteral("rebound"), QStringLiteral("server 0 select 130 program 1"));
    }

    // Server 0 (program 2 on key 40 stored) is deleted with "Delete Peripheral", confirmed;
    // key 40 is pressed, then program 1 of server 1 is bound to key 39 and pressed there,
    // which closes what the servers got.
    void deleteServer()
    {
        onServer0();
        clickNamed("pushBtn_DeleteDevice");
        if (!tiventest::waitUntil([&] { return !items().contains(QStringLiteral(":18960:")) && keyText(40).isEmpty(); }, 5000))
            report(QStringLiteral("deleteNotShown"));
        say(QStringLiteral("deleted"));
        clickKey(40);
        if (!choose(18959, 4))
            report(QStringLiteral("notChosen"));
        bindAndPress(1, 39, QStringLiteral("rebound"), QStringLiteral("server 1 select 130 program 1"));
    }

    // On server 0 (program 2 on key 40 stored), boxes answered No: "Unbind All", then
    // "Delete Peripheral", each once the box closed; key 40 pressed, which closes what the
    // server got.
    void declined()
    {
        onServer0(QMessageBox::No);
        for (const char* button : {"pushBtn_UnbindAll", "pushBtn_DeleteDevice"}) {
            clickNamed(button);
            if (!tiventest::waitUntil([] { return !QApplication::activeModalWidget(); }, 5000))
                report(QStringLiteral("modalOpen %1").arg(modalText()));
            say(QLatin1String(button));
        }
        clickKey(40);
        if (!emulatorSays(QStringLiteral("server 0 select 130 program 2")))
            reportNoSelect();
    }

    // Server 0 (program 2 on key 40 stored) goes away while the page shows it; once it
    // shows offline, program 3 is dragged onto key 39. Server 0 comes back, the user
    // refreshes, presses key 39, then key 40, which closes what the server got.
    void dropWhileOffline()
    {
        onServer0();
        serverAway();
        dragTileToKey(3, 39);
        say(QStringLiteral("dropped"));
        serverBack();
        clickKey(39);
        clickKey(40);
        if (!emulatorSays(QStringLiteral("server 0 select 130 program 2")))
            reportNoSelect();
    }

    void finish()
    {
        if (m_emulator.state() != QProcess::NotRunning) {
            m_emulator.write("quit\n");
            if (!m_emulator.waitForFinished(5000))
                m_emulator.kill();
        }
        report(QStringLiteral("done"));
        if (QWidget* window = Core::ICore::mainWindow())
            window->close();
    }

    QString m_scenario;
    QProcess m_emulator;
    QString m_seen;
    QString m_line;
    int m_strays = 0;
};

#include "oskanoutsidedriverplugin.moc"
