// The peripheral pages: the preset-key page (key codes, page label, drops, unbind all,
// select on activation), the program tiles (order, reuse, filter, drag payloads) and the
// settings page (empty state, server list), with pictures of the page.
#include "peripheralrig.h"
#include <shippedtheme.h>
#include <slideclick.h>

#include <oskan/dwmediaserverencoder.h>

#include "mediaprogramlistwidgetprivate.h"
#include "oskancenterwidgetprivate.h"
#include "oskanmode.h"

#include <custel/custelmodemanager.h>

#include "dwmediaprogramcommand.h"
#include <gulvar/mixpresetcommand.h>
#include <gulvar/presetcommand.h>
#include <oskan/ecpresetwidget.h>
#include "mediaprogramlistwidget.h"
#include <oskan/oskancenterwidget.h>
#include <oskan/peripherallistwidget.h>

#include <korvowidgets/qzdropbutton.h>
#include <korvowidgets/textticker.h>
#include <model/objectbrige.h>

#include <testoutput.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QNetworkAddressEntry>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

using namespace oskantest;
using gulvartest::Rig;
using Oskan::ECPresetWidget;
using Oskan::MediaProgramItem;
using Oskan::MediaProgramListWidget;
using Oskan::MediaServerList;
using TivenTest::inFreshProcess;

namespace {

// The fixture adds nothing of its own. It takes its setup from the console key fixture and gives
// these tests a suite name.
class PeripheralPagesTest : public gulvartest::ConsoleKeys
{
};

// An ASSERT in a helper returns from the helper alone, so a failed registration is reported while
// the calling test goes on. The sender started here is process-wide, and the tests that call this
// stop it as their last step.
void startConsole()
{
    // The settings are default ones except for the local port, which is a free one so that runs
    // side by side do not meet on it. They are made current before the sender starts, so that a
    // start which reads them finds that port.
    Oskan::DwTransportSettings settings;
    settings.localPort = freeUdpPort();
    Oskan::DwTransportSettings::setCurrent(settings);
    Oskan::DwMediaServerSender::instance()->start();
    ASSERT_NE(Oskan::DwMediaProgramCommand::registerWithConsole(), nullptr);
}

// Drags the payload onto the key's button and drops it; true when the page took it.
bool dropOn(ECPresetWidget& page, unsigned key, const QByteArray& payload)
{
    // The drag goes to the key's own button, not to the page, because the page watches its buttons
    // through an event filter.
    QWidget* button = page.keyButton(key);
    QMimeData mime;
    // The payload is the program id as decimal text under the list's own MIME type. Both events
    // below keep only a pointer to this object, so it has to outlive them.
    mime.setData(QString::fromLatin1(MediaProgramListWidget::MimeType), payload);
    const QPoint at = button->rect().center();
    QDragEnterEvent enter(at, Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &enter);
    // Qt creates drop events ignored, so an accepted one means that a handler took it. A refused
    // enter ends the drag here, as it would on screen. False therefore stands for a refused enter
    // as well as for a refused drop.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The drop is handed straight to the page's filter instead of being sent to the button, so
    // what is read back is the filter's own verdict.
    page.eventFilter(button, &drop);
    return drop.isAccepted();
}

// Answers the page's questions with the given button code.
QMetaObject::Connection answerQuestions(int answer)
{
    // The signal has a return value, and the emitter gets what the connected lambda returns, so
    // the question is answered without a box on screen. The same answer goes to every question,
    // whatever its type or text. No context object bounds the connection: the caller has to
    // disconnect it, or it would go on answering later questions.
    return QObject::connect(Model::object_brige::instance(), &Model::object_brige::signal_framelessmessageboxShowMsg,
                            [answer](int, const QString&) { return answer; });
}

// Counts the drags the list would start instead of running them.
class CountingList : public MediaProgramListWidget
{
public:
    // Goes up by one for each drag the list decides to start, so a test can tell "not yet" (0)
    // from "once" (1).
    int drags = 0;

protected:
    void startProgramDrag() override { ++drags; }
};

// Sends a move with the left button held. For a move, Qt wants NoButton as the button that caused
// the event, and the held one in the button state. The position is given in the widget's
// coordinates and mapped to the screen for the global one.
void moveWithLeftButton(QWidget* widget, const QPoint& to)
{
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// A plug-in's preset command that lights keys 65 to 70 of the first page in the six colours.
class ColouredKeys : public Gulvar::PresetCommand
{
public:
    // The key of a colour is this number plus the colour's value: the first colour gets 65, the
    // sixth 70, and the unknown one past them 71.
    static constexpr unsigned FirstKey = 65;
    // Only updateList reports anything. The other overrides return fixed values or do nothing.
    QString entry() override { return QStringLiteral("colouredKeys"); }
    bool keyPressed(unsigned, unsigned) override { return true; }
    bool keyReleased(unsigned, unsigned) override { return true; }
    void createConnections() override {}
    QList<Model::ECCommandItem> updateList() override
    {
        QList<Model::ECCommandItem> items;
        // One colour past the known ones, as a newer console might report.
        for (int colour = Model::Led_Red; colour <= Model::Led_Purple + 1; ++colour) {
            Model::ECCommandItem item;
            // The pair is page first, then key. Page 0 is the first page, the one a newly created
            // key page shows.
            item.setECKeyPageNo(qMakePair(0u, FirstKey + unsigned(colour)));
            // The text carries the colour's number, so a test can check that a key got both the
            // label and the LED of the same item.
            item.setOledText(QStringLiteral("C%1").arg(colour));
            // The cast lets the value past the last known colour through, which is the case of the
            // unknown colour.
            item.setLedColor(Model::QzLedColor(colour));
            items << item;
        }
        return items;
    }
};

// Puts a picture into the oskan folder of the test output, so it can be looked at after the run.
QString pictureFile(const QString& name)
{
    return tiventest::testOutputFile(QStringLiteral("oskan"), name);
}

} // namespace

// Checks the codes the buttons and labels carry as properties, then that the same codes lead back
// to them through keyButton and keyLabel. The page uses these codes to talk to the console, so a
// wrong one would make a button act as another key.
TEST_F(PeripheralPagesTest, PresetKeysCarryTheConsoleKeyCodes)
{
    // The sender, the console's manager and the server list are shared by a whole process. The
    // body runs in a process of its own so that no server, binding or page number of another test
    // reaches it.
    inFreshProcess([] {
        Rig rig;
        startConsole();
        ECPresetWidget page;
        auto* grid = page.findChild<QGridLayout*>(QStringLiteral("gridLayout_20"));
        ASSERT_NE(grid, nullptr);
        // A cell of the grid holds a layout, and the widget with the key code is the second item
        // in it. The lambda works for filled cells only, since an empty position has no item to
        // ask.
        auto keyAt = [grid](int row, int column) {
            QLayout* cell = grid->itemAtPosition(row, column)->layout();
            return cell->itemAt(1)->widget()->property("ECButtonKey").toUInt();
        };
        // The codes do not follow the grid: row 0 begins with 40 and has 7 in column 9, while 72
        // sits in row 1. They have to be read from the property and cannot be worked out from the
        // position.
        EXPECT_EQ(keyAt(1, 8), 72u);
        EXPECT_EQ(keyAt(0, 9), 7u);
        EXPECT_EQ(keyAt(0, 0), 40u);
        EXPECT_EQ(page.findChild<QWidget*>(QStringLiteral("preset_up"))->property("ECButtonKey").toUInt(), 87u);
        EXPECT_EQ(page.findChild<QWidget*>(QStringLiteral("preset_down"))->property("ECButtonKey").toUInt(), 88u);
        EXPECT_EQ(page.findChild<QWidget*>(QStringLiteral("label_388"))->property("ECButtonKey").toUInt(), 87u);
        // Asks isValid and not the number, because a property that was not set also converts to 0.
        EXPECT_FALSE(page.findChild<QWidget*>(QStringLiteral("label_405"))->property("ECButtonKey").isValid());
        EXPECT_EQ(page.keyButton(72)->objectName(), QStringLiteral("toolButton_473"));
        // The label is found by the number 72, but its "key" property holds a name as text, so the
        // two properties are not interchangeable.
        EXPECT_EQ(page.keyLabel(72)->property("key").toString(), QStringLiteral("OLED_CS005"));

        // The third page shows "Page 3" on the page label.
        Rig::click(88);
        Rig::click(88);
        // The manager counts pages from 0 and the label counts from 1. Two clicks on key 88 go
        // from page 0 to page 2, which reads "Page 3". The key page is still hidden at this point,
        // so the label is right only if showing the page refreshes it.
        ASSERT_EQ(Rig::manager()->page(QStringLiteral("MixPresetCommand")), 2);
        page.show();
        EXPECT_EQ(page.keyLabel(87)->tickerText(), QStringLiteral("Page 3"));
        Oskan::DwMediaServerSender::instance()->stop();
    });
}

// Covers the life of a binding through drops: taking a key from another server's program, dropping
// the same program again, unbinding, a payload that is no number, and an offline server. The steps
// build on each other, so their order matters.
TEST_F(PeripheralPagesTest, DroppingAProgramBindsTheKeyToItAlone)
{
    inFreshProcess([] {
        Rig rig;
        startConsole();
        CaptureSocket a, b;
        // A program spec is name, id, index and, where given, whether the program is unempty. A2
        // has id 2 at index 1. Drops and lookups go by the id, the order of the tiles by the
        // index.
        const auto active = addServer(a.port(), {{"A1", 1, 0}, {"A2", 2, 1}});
        const auto other = addServer(b.port(), {{"B1", 5, 0}});
        // A binding is a pair of page and key. Key 40 on page 0 and key 40 on page 1 are two
        // separate bindings, and one program may hold both.
        const QPair<unsigned, unsigned> key40(0, 40), page1Key40(1, 40);
        program(other, 5)->setECKeyPageNo(key40);
        program(other, 5)->setECKeyPageNo(page1Key40);
        // The payload carries an id and no server, so the drop looks the program up on the active
        // server. This has to be set before the first drop.
        MediaServerList::instance()->setActiveMediaServer(active);
        ECPresetWidget page;

        ASSERT_TRUE(dropOn(page, 40, "2"));
        EXPECT_TRUE(program(active, 2)->isBindKeyPad(key40));
        EXPECT_FALSE(program(other, 5)->isBindKeyPad(key40)) << "the other server's binding of the key goes";
        EXPECT_TRUE(program(other, 5)->isBindKeyPad(page1Key40)) << "another page keeps its binding";
        EXPECT_EQ(page.keyLabel(40)->tickerText(), QString()) << "labels follow on the next refresh";
        // Showing the page is what refreshes its keys here. Until then the binding exists in the
        // model while the label is still empty.
        page.show();
        // Key 40 also carries desktop preset 1 of the demo device: both bound shows purple.
        EXPECT_TRUE(page.keyLabel(40)->tickerText().endsWith(QStringLiteral("/A2"))) << page.keyLabel(40)->tickerText().toStdString();
        EXPECT_TRUE(page.keyButton(40)->styleSheet().contains(QStringLiteral("icon_purple")));
        ASSERT_TRUE(dropOn(page, 65, "1"));
        // A visible page gets no second show event, so it is hidden first to bring about the
        // refresh.
        page.hide();
        page.show();
        EXPECT_EQ(page.keyLabel(65)->tickerText(), QStringLiteral("A1"));
        EXPECT_TRUE(page.keyButton(65)->styleSheet().contains(QStringLiteral("icon_blue"))) << "a media program only";

        // The program that already holds the key: nothing changes.
        ASSERT_TRUE(dropOn(page, 40, "2"));
        // The repeated drop is accepted like any other, but the key must not be listed twice for
        // the program.
        EXPECT_EQ(program(active, 2)->getECKeyPageList().count(key40), 1);

        // The unbind tile empties the key on every server.
        program(other, 5)->setECKeyPageNo(key40);
        // Key 40 is held by A2 on the active server, and B1 on the other server has just been
        // bound to it again. One drop of the unbind tile has to clear both, not only the one of
        // the active server.
        ASSERT_TRUE(dropOn(page, 40, MediaProgramListWidget::payloadOf(Oskan::MediaProgramItem::UnbindId)));
        EXPECT_FALSE(program(active, 2)->isBindKeyPad(key40));
        EXPECT_FALSE(program(other, 5)->isBindKeyPad(key40));

        // A payload that is no number is refused and leaves the id the conversion gave.
        EXPECT_FALSE(dropOn(page, 39, "seven"));
        // The drop before this one left the unbind id behind. Reading 0 here shows that the failed
        // conversion replaced it, so an old id cannot be used by mistake.
        EXPECT_EQ(page.dragMediaProgramId(), 0u);

        // An offline active server accepts the drag and refuses the drop.
        active->setOnlineStatus(false);
        // Id 1 is a valid program and key 39 is free, so the offline state is the only reason for
        // the refusal.
        EXPECT_FALSE(dropOn(page, 39, "1"));
        EXPECT_FALSE(program(active, 1)->isBindKeyPad({0u, 39u}));
        Oskan::DwMediaServerSender::instance()->stop();
    });
}

// Each key shows the colour the console layer reports for it, red included.
TEST_F(PeripheralPagesTest, KeysShowEveryColourTheConsoleLayerReports)
{
    inFreshProcess([] {
        Rig rig;
        // The command is registered before the page exists, so its items are already reported when
        // the page is first shown. No server or sender is needed, as the colours come from the
        // command alone.
        Rig::manager()->mixPresetCommand()->registerPresetCommand(new ColouredKeys);
        ECPresetWidget page;
        page.show();
        // The icon names stand in the order of the colour values, because the loop uses the colour
        // as the index. A colour added to the enumeration needs its entry at the same place.
        const char* const icons[] = {"icon_red", "icon_blue", "icon_green", "icon_yellow", "icon_white", "icon_purple"};
        for (int colour = Model::Led_Red; colour <= Model::Led_Purple; ++colour) {
            const unsigned key = ColouredKeys::FirstKey + unsigned(colour);
            EXPECT_EQ(page.keyLabel(key)->tickerText(), QStringLiteral("C%1").arg(colour)) << key;
            EXPECT_TRUE(page.keyButton(key)->styleSheet().contains(QLatin1String(icons[colour])))
                << key << " " << page.keyButton(key)->styleSheet().toStdString();
        }
        // An unknown colour gives the key no LED picture.
        const unsigned unknown = ColouredKeys::FirstKey + unsigned(Model::Led_Purple) + 1;
        EXPECT_FALSE(page.keyButton(unknown)->styleSheet().contains(QLatin1String("icon_")))
            << page.keyButton(unknown)->styleSheet().toStdString();
    });
}

// The page keys start white and show the console's LED as they are pressed and released;
// a preset key keeps its LED look and leaves the page label alone.
TEST_F(PeripheralPagesTest, PageKeysFollowTheirLedAsTheyArePressedAndReleased)
{
    // Uses separate presses and releases instead of clicks, because the LED of a page key differs
    // between the two, and a finished click would show the last state only.
    inFreshProcess([] {
        Rig rig;
        startConsole();
        ECPresetWidget page;
        page.show();
        auto* up = page.findChild<QAbstractButton*>(QStringLiteral("preset_up"));
        auto* down = page.findChild<QAbstractButton*>(QStringLiteral("preset_down"));
        ASSERT_TRUE(up && down);
        EXPECT_TRUE(up->styleSheet().contains(QStringLiteral("bg_key_up_white"))) << up->styleSheet().toStdString();
        EXPECT_TRUE(down->styleSheet().contains(QStringLiteral("bg_key_down_white"))) << down->styleSheet().toStdString();
        ASSERT_EQ(page.keyLabel(87)->tickerText(), QStringLiteral("Page 1"));

        // The console turns the page on the release: held, the key is green on page 1.
        QTest::mousePress(down, Qt::LeftButton);
        EXPECT_TRUE(down->styleSheet().contains(QStringLiteral("bg_key_down_green"))) << down->styleSheet().toStdString();
        EXPECT_EQ(page.keyLabel(87)->tickerText(), QStringLiteral("Page 1"));
        QTest::mouseRelease(down, Qt::LeftButton);
        EXPECT_TRUE(down->styleSheet().contains(QStringLiteral("bg_key_down_white"))) << down->styleSheet().toStdString();
        EXPECT_EQ(page.keyLabel(87)->tickerText(), QStringLiteral("Page 2"));

        // Key 65 is an ordinary preset key. Pressing it takes the same route through the page, but
        // must not put a page key's background on it or change the page label from "Page 2".
        QAbstractButton* key = page.keyButton(65);
        QTest::mousePress(key, Qt::LeftButton);
        EXPECT_TRUE(key->styleSheet().contains(QStringLiteral("icon_white"))) << key->styleSheet().toStdString();
        EXPECT_EQ(page.keyLabel(87)->tickerText(), QStringLiteral("Page 2"));
        QTest::mouseRelease(key, Qt::LeftButton);
        EXPECT_TRUE(key->styleSheet().contains(QStringLiteral("icon_white"))) << key->styleSheet().toStdString();
        Oskan::DwMediaServerSender::instance()->stop();
    });
}

// Unbinds six programs on three servers with one click and checks the cost as well as the result:
// one refresh of the key panel and one save for the lot, not one for each program or server.
TEST_F(PeripheralPagesTest, UnbindAllAsksThenRefreshesOnceAndSavesOnce)
{
    inFreshProcess([] {
        Rig rig;
        startConsole();
        QTemporaryDir home;
        auto storage = Oskan::MediadataStorage::instance();
        // The storage gets a temporary folder before it starts, so the test writes nothing into
        // the user's own data. It is stopped again before the folder goes out of scope and is
        // deleted.
        storage->setUserResourcePath(home.path());
        QList<std::shared_ptr<Oskan::MediaServer>> servers;
        for (int s = 0; s < 3; ++s) {
            servers << addServer(freeUdpPort(), {{"P", 1, 0}, {"Q", 2, 1}});
            // The keys are 40 - id - 2 * s. Server 0 gets 39 and 38, server 1 gets 37 and 36,
            // server 2 gets 35 and 34, so no two programs share a key and each binding has to be
            // cleared on its own account.
            for (unsigned id : {1u, 2u})
                program(servers.last(), id)->setECKeyPageNo({0u, 40u - id - unsigned(2 * s)});
            // Gives each server an active program, so that the test can see the unbinding clear
            // that too.
            servers.last()->setActiveMediaProgram(program(servers.last(), 1));
        }
        ECPresetWidget page;
        auto* unbindAll = page.findChild<QPushButton*>(QStringLiteral("pushBtn_UnbindAll"));
        // Set up after the bindings are made and the page is built, so it counts only the
        // refreshes that the button causes.
        QSignalSpy refreshes(Rig::manager(), &Gulvar::CommandManager::signal_updateKeyPanel);

        // The No comes first, while the bindings are still there to be kept. Its handler is
        // disconnected before the Yes handler is connected, so that only one answers at a time.
        auto no = answerQuestions(0x10000);
        unbindAll->click();
        QObject::disconnect(no);
        EXPECT_TRUE(program(servers.first(), 1)->isBindKeyPad()) << "declined: nothing changes";
        EXPECT_EQ(refreshes.size(), 0);

        // The interval is far longer than the test, so a periodic save cannot be taken for the one
        // the button asks for.
        storage->setSaveInterval(600000);
        ASSERT_TRUE(storage->start());
        ASSERT_TRUE(waitUntil([&] { return storage->saveCount() >= 1; })) << "the write at start";
        // The storage writes once as it starts. The count is taken after that write, so whatever
        // is added to it later belongs to the unbinding.
        const int saves = storage->saveCount();
        auto yes = answerQuestions(0x4000);
        unbindAll->click();
        QObject::disconnect(yes);
        for (const auto& server : servers) {
            for (unsigned id : {1u, 2u}) {
                EXPECT_FALSE(program(server, id)->isBindKeyPad());
                EXPECT_EQ(program(server, id)->getLedColor(), Model::Led_Blue);
            }
            // The program itself still lives on its server, so the weak pointer is expired only
            // because it was cleared.
            EXPECT_TRUE(server->activeMediaProgram().expired());
        }
        EXPECT_EQ(refreshes.size(), 1);
        // The save is waited for, as it need not be done when the click returns. The comparison is
        // for equality, so a count that has already gone past one extra save does not pass.
        ASSERT_TRUE(waitUntil([&] { return storage->saveCount() == saves + 1; }));
        storage->stop();
        Oskan::DwMediaServerSender::instance()->stop();
    });
}

// One program is bound to key 65 on page 0 and to key 66 on page 1, with page 0 on display. A
// rename has to reach the first label and leave the second, whose key shows something else on this
// page.
TEST_F(PeripheralPagesTest, ARenamedProgramRelabelsItsKeysOnTheCurrentPageOnly)
{
    inFreshProcess([] {
        Rig rig;
        startConsole();
        const auto server = addServer(freeUdpPort(), {{"Old", 1, 0}});
        program(server, 1)->setECKeyPageNo({0u, 65u});
        program(server, 1)->setECKeyPageNo({1u, 66u});
        ECPresetWidget page;
        page.show();
        ASSERT_EQ(page.keyLabel(65)->tickerText(), QStringLiteral("Old"));
        // A marker text. A relabelling that looked at the key and ignored the page would overwrite
        // it with the new name.
        page.keyLabel(66)->setText(QStringLiteral("untouched"));
        // As the decoder renames a program: the name first, then the notice.
        ASSERT_TRUE(program(server, 1)->applyUpdate(QStringLiteral("New"), 1, 0, false));
        emit program(server, 1)->signalProgNameUpdated();
        // Lets a relabelling that is queued for the event loop run before the labels are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(page.keyLabel(65)->tickerText(), QStringLiteral("New"));
        EXPECT_EQ(page.keyLabel(66)->tickerText(), QStringLiteral("untouched")) << "a binding on another page";
        Oskan::DwMediaServerSender::instance()->stop();
    });
}

// The program is activated in the model, with no click or drop. The page has to exist first,
// because it is the page that answers the activation by sending the command to the server.
TEST_F(PeripheralPagesTest, AnActivatedProgramIsSelectedOnItsServer)
{
    inFreshProcess([] {
        Rig rig;
        startConsole();
        CaptureSocket a;
        const auto server = addServer(a.port(), {{"A1", 7, 0}});
        ECPresetWidget page;
        // Throws away what was sent while the server was added and the page was built, so the next
        // datagram read is the answer to the activation.
        a.drain();
        server->setActiveMediaProgram(program(server, 7));
        QCoreApplication::processEvents();
        EXPECT_EQ(commandsIn(a.take(1)), (QList<std::pair<quint16, quint32>>{{130, 7}}));
        // An empty pointer stands for "no active program". There is no id to select, so no command
        // may follow.
        server->setActiveMediaProgram(std::weak_ptr<Oskan::MediaProgram>());
        QCoreApplication::processEvents();
        EXPECT_TRUE(commandsIn(a.drain()).isEmpty()) << "clearing sends nothing";
        Oskan::DwMediaServerSender::instance()->stop();
    });
}

// Binds program 7 to key 65 by a drop and clicks the key three times. Each click must send the
// select command once: a click on the program that is already active is not dropped, and a mouse
// that slides off and back does not send it twice.
TEST_F(PeripheralPagesTest, ADropThenAClickSelectsTheProgramOnce)
{
    inFreshProcess([] {
        Rig rig;
        startConsole();
        CaptureSocket a;
        const auto server = addServer(a.port(), {{"A1", 7, 0}, {"A2", 8, 1}});
        MediaServerList::instance()->setActiveMediaServer(server);
        ECPresetWidget page;
        page.show();
        ASSERT_TRUE(dropOn(page, 65, "7"));
        a.drain();
        // The commands of each click, up to a take queued behind them on the same sender.
        // With `slide`, pressed with the mouse, which slides off the key and back first.
        const auto clickKey = [&](unsigned key, bool slide = false) {
            QAbstractButton* button = page.keyButton(key);
            if (slide)
                tiventest::slideClickAt(button);
            else
                button->click();
            QCoreApplication::processEvents();
            QByteArray take;
            // The marker is a take for program 8, which no click here asks for. It goes through
            // the same sender as the commands of the click and so arrives after them. Reading up
            // to it shows that no second select is still on its way, without waiting for a
            // timeout.
            Oskan::DwMediaServerEncoder::instance()->getMediaProgramCmdRequest(take, Oskan::Constants::eDwProgramTake, 8);
            Oskan::DwMediaServerSender::instance()->addDatagram(QNetworkDatagram(take, QHostAddress::LocalHost, a.port()));
            QList<std::pair<quint16, quint32>> seen;
            // Collects until the marker, seen as {131, 8}, turns up. An empty read ends the loop
            // as well, so a lost datagram gives a failed comparison and not an endless wait.
            while (!seen.contains({quint16(131), 8u})) {
                const auto more = commandsIn(a.take(1));
                if (more.isEmpty())
                    break;
                seen << more;
            }
            // Takes the marker out again, so the result holds only what the click itself sent.
            seen.removeAll({quint16(131), 8u});
            return seen;
        };
        const QList<std::pair<quint16, quint32>> once{{130, 7}};
        EXPECT_EQ(clickKey(65), once) << "the first click";
        EXPECT_EQ(clickKey(65), once) << "a click on the key of the active program";
        EXPECT_EQ(clickKey(65, true), once) << "a press whose mouse slides off the key and back";
        EXPECT_EQ(server->activeMediaProgram().lock(), program(server, 7));
        Oskan::DwMediaServerSender::instance()->stop();
    });
}

TEST_F(PeripheralPagesTest, ProgramTilesFollowTheIndexesAndAreReused)
{
    inFreshProcess([] {
        Rig rig;
        {
            // This list lives in a block of its own and is gone before the first server is added,
            // so the empty result belongs to the state without any server.
            MediaProgramListWidget noServer;
            noServer.setUnemptyOnly(false);
            EXPECT_TRUE(noServer.visibleTiles().isEmpty()) << "no server, no program tiles";
        }
        // The programs are given with the indexes 4, 1, 3, 0, 2, so a list that kept the order of
        // arrival would fail. Only Four and Three are marked unempty, and the filter has to leave
        // these two in index order.
        const auto five = addServer(freeUdpPort(),
                                    {{"Four", 10, 4, true}, {"One", 11, 1}, {"Three", 12, 3, true}, {"Zero", 13, 0},
                                     {"Two", 14, 2}});
        QList<ProgramSpec> tenPrograms;
        for (unsigned i = 0; i < 10; ++i)
            tenPrograms.append({QStringLiteral("Clip %1").arg(i), 100 + i, i});
        const auto ten = addServer(freeUdpPort(), tenPrograms);
        MediaProgramListWidget list;
        auto names = [&list] {
            QStringList out;
            for (auto* tile : list.visibleTiles())
                out << tile->labelText();
            return out;
        };
        EXPECT_TRUE(list.visibleTiles().isEmpty()) << "only the unbind tile before the first rebuild";
        // The unbind tile is kept apart from the program tiles and is not part of visibleTiles, so
        // the counts below are counts of programs.
        EXPECT_EQ(list.unbindTile()->labelText(), QStringLiteral("NULL"));

        MediaServerList::instance()->setActiveMediaServer(five);
        list.setUnemptyOnly(false);
        EXPECT_EQ(names(), (QStringList{"Zero", "One", "Two", "Three", "Four"}));
        list.setUnemptyOnly(true);
        EXPECT_EQ(names(), (QStringList{"Three", "Four"}));
        EXPECT_EQ(list.visibleTiles().first()->property("MediaProgramItem").toString(), QStringLiteral("unEmpty"));

        MediaServerList::instance()->setActiveMediaServer(ten);
        list.setUnemptyOnly(false);
        // programTiles holds the tiles that exist, visibleTiles those on show. Going from ten
        // programs to five and back, the first stays at 10 while the second goes 10, 5, 10.
        EXPECT_EQ(list.programTiles().size(), 10);
        MediaServerList::instance()->setActiveMediaServer(five);
        // Setting the filter to the value it already has still rebuilds the tiles, and the result
        // can be read right away. The tests use it as a plain "rebuild now".
        list.setUnemptyOnly(false);
        EXPECT_EQ(list.visibleTiles().size(), 5);
        EXPECT_EQ(list.programTiles().size(), 10) << "surplus tiles are hidden, not deleted";
        MediaServerList::instance()->setActiveMediaServer(ten);
        list.setUnemptyOnly(false);
        EXPECT_EQ(list.programTiles().size(), 10) << "switching back creates no tile";

        // A long name is elided, its tool tip is whole.
        program(ten, 100)->setProgName(QStringLiteral("A program name far wider than eighty pixels"));
        list.setUnemptyOnly(false);
        // The character is the ellipsis that Qt's text eliding puts in place of the cut part.
        EXPECT_TRUE(list.visibleTiles().first()->labelText().endsWith(QChar(0x2026)));
        EXPECT_TRUE(list.visibleTiles().first()->toolTip().contains(QStringLiteral("A program name far wider than eighty pixels")));

        // A name from the network is text, not markup, in the tile and in its tool tip.
        program(ten, 100)->setProgName(QStringLiteral("<img src=x>&"));
        list.setUnemptyOnly(false);
        // Qt guesses whether a tool tip is rich text, so the name has to be escaped there. The
        // label is set to plain text instead and can take the name as it is.
        auto* label = list.visibleTiles().first()->findChild<QLabel*>(QStringLiteral("lblProgramName"));
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_TRUE(list.visibleTiles().first()->toolTip().contains(QStringLiteral("&lt;img src=x&gt;&amp;")));
    });
}

TEST_F(PeripheralPagesTest, ProgramSignalsOfOneTurnRebuildTheTilesOnce)
{
    inFreshProcess([] {
        Rig rig;
        // The tiles follow added programs while the peripheral page is current.
        Custel::CustelModeManager section;
        Oskan::Internal::OskanMode mode;
        // The mode has to be added to the section before it can be activated by name. From then on
        // the peripheral page counts as current.
        section.addMode(&mode);
        section.activateMode("Oskan");
        const auto server = addServer(freeUdpPort(), {{"Zero", 100, 0}});
        // Both servers are on the same host and both have a program with id 100. Only the port
        // tells them apart, so a list that matched by address or program id alone would react to
        // the wrong server.
        const auto sameHost = addServer(freeUdpPort(), {{"Other", 100, 0}, {"Other 2", 101, 1}});
        MediaServerList::instance()->setActiveMediaServer(server);
        MediaProgramListWidget list;
        list.resize(695, 287);
        list.show();
        list.setUnemptyOnly(false);
        ASSERT_EQ(list.visibleTiles().size(), 1);
        // The spy starts after the first rebuild, so it counts only what the programs added below
        // bring about.
        QSignalSpy rebuilds(&list, &MediaProgramListWidget::programTilesShown);

        // 3000 programs arriving in one turn, newest first at index 0, one renamed, one removed.
        for (unsigned id = 1000; id < 4000; ++id)
            server->addMediaProgram(std::make_shared<Oskan::MediaProgram>(QStringLiteral("P%1").arg(id), int(id), 0, id % 3 == 0));
        // The rename, the removal and all the additions fall into one turn of the event loop.
        // Program 100 was there from the start and goes, so the end state is 1 + 3000 - 1 = 3000
        // tiles.
        ASSERT_TRUE(program(server, 1007)->applyUpdate(QStringLiteral("Seven"), 1007, int(program(server, 1007)->progIndex()), false));
        emit server->signalMediaProgramUpdated(program(server, 1007));
        server->removeMediaProgram(program(server, 100));
        EXPECT_EQ(list.visibleTiles().size(), 1) << "nothing is rebuilt within the turn";
        // 3000 tiles take seconds to build, many more on a loaded machine.
        ASSERT_TRUE(waitUntil([&] { return rebuilds.count() >= 1; }, 60000));
        // Gives a second rebuild, had one been queued, the chance to run before the count is
        // checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(rebuilds.count(), 1);

        // The end state is the one of a rebuild from scratch.
        MediaProgramListWidget fresh;
        QSignalSpy freshShown(&fresh, &MediaProgramListWidget::programTilesShown);
        fresh.setUnemptyOnly(false);
        ASSERT_TRUE(waitUntil([&] { return freshShown.count() >= 1; }, 60000));
        const auto ids = [](const MediaProgramListWidget& l) {
            QList<int> out;
            for (auto* tile : l.visibleTiles())
                out << tile->programId();
            return out;
        };
        ASSERT_EQ(ids(list).size(), 3000);
        EXPECT_EQ(ids(list), ids(fresh));
        // Each program was added at index 0 and pushed the earlier ones down, so the last one
        // added, 3999, comes first.
        EXPECT_EQ(ids(list).first(), 3999);
        EXPECT_EQ(list.visibleTiles().at(ids(list).indexOf(1007))->labelText(), QStringLiteral("Seven"));

        // The other server on the host (another port) leaves these tiles alone.
        sameHost->clearMediaProgram();
        QCoreApplication::processEvents();
        EXPECT_EQ(list.visibleTiles().size(), 3000);
        // The mode is declared after the section and is therefore destroyed before it. Taking it
        // out here keeps the section from holding a pointer to a destroyed mode.
        section.removeMode(&mode);
    });
}

// While neither the settings section nor the peripheral page is current, added programs
// leave the tiles alone; they follow once the page is current.
TEST_F(PeripheralPagesTest, ProgramsAddedWhileThePageIsNotShownRebuildNothing)
{
    inFreshProcess([] {
        Rig rig;
        const auto server = addServer(freeUdpPort(), {{"Zero", 100, 0}});
        MediaServerList::instance()->setActiveMediaServer(server);
        MediaProgramListWidget list;
        // An explicit rebuild works although the page is not current. Only the rebuilds caused by
        // arriving programs depend on that.
        list.setUnemptyOnly(false);
        ASSERT_EQ(list.visibleTiles().size(), 1);
        QSignalSpy rebuilds(&list, &MediaProgramListWidget::programTilesShown);
        // Adds one program and returns when the event loop has handled what the addition queued,
        // so a count of 0 afterwards means that no rebuild was scheduled, not that it was still to
        // come.
        const auto addedAndSettled = [&](unsigned id) {
            server->addMediaProgram(std::make_shared<Oskan::MediaProgram>(QStringLiteral("P%1").arg(id), int(id), 0, false));
            // A zero timer started after the add fires after any rebuild the add scheduled.
            bool settled = false;
            QTimer::singleShot(0, [&settled] { settled = true; });
            return waitUntil([&settled] { return settled; });
        };

        ASSERT_TRUE(addedAndSettled(101));
        EXPECT_EQ(rebuilds.count(), 0);
        EXPECT_EQ(list.visibleTiles().size(), 1);

        Custel::CustelModeManager section;
        Oskan::Internal::OskanMode mode;
        section.addMode(&mode);
        section.activateMode("Oskan");
        // Program 101 came while the page was not current and has no tile yet. The rebuild for 102
        // picks it up as well, which gives three tiles: 100, 101 and 102.
        ASSERT_TRUE(addedAndSettled(102));
        // The spy was not cleared after the first half, so the count of 1 also covers making the
        // page current: that adds no rebuild of its own.
        EXPECT_EQ(rebuilds.count(), 1);
        EXPECT_EQ(list.visibleTiles().size(), 3);
        section.removeMode(&mode);
    });
}

// Follows the pressed tile from press to drag. A drag needs an active server and a pressed tile,
// and the tile decides both the text under the cursor and the id in the payload.
TEST_F(PeripheralPagesTest, DragsCarryTheProgramIdAsUnsignedText)
{
    inFreshProcess([] {
        Rig rig;
        MediaProgramListWidget list;
        QString text;
        QByteArray payload;
        EXPECT_FALSE(list.dragContents(&text, &payload)) << "no active server: no drag";

        const auto server = addServer(freeUdpPort(), {{"Seven", 7, 0}});
        MediaServerList::instance()->setActiveMediaServer(server);
        list.setUnemptyOnly(false);
        EXPECT_FALSE(list.dragContents(&text, &payload)) << "nothing pressed";

        QTest::mousePress(list.unbindTile(), Qt::LeftButton);
        ASSERT_TRUE(list.dragContents(&text, &payload));
        // 4294967294 is -2 written as an unsigned 32-bit number. The payload is read back as
        // unsigned text on the drop side, so a minus sign must not appear in it. The value -1 is
        // taken: it means that no tile is pressed.
        EXPECT_EQ(payload, QByteArray("4294967294"));
        EXPECT_EQ(text, QStringLiteral("Unbind"));
        QTest::mouseRelease(list.unbindTile(), Qt::LeftButton);
        EXPECT_EQ(list.pressedProgramId(), -1);

        QTest::mousePress(list.visibleTiles().first(), Qt::LeftButton);
        ASSERT_TRUE(list.dragContents(&text, &payload));
        EXPECT_EQ(payload, QByteArray("7"));
        EXPECT_EQ(text, QStringLiteral("Seven"));
        QTest::mouseRelease(list.visibleTiles().first(), Qt::LeftButton);

        // The distance counts from the press on the tile.
        CountingList counting;
        // The active server is still the one with program 7, so the counting list has one program
        // tile to press.
        counting.setUnemptyOnly(false);
        MediaProgramItem* tile = counting.visibleTiles().first();
        const QPoint start(10, 10);
        QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, start);
        // The limit itself counts as a drag. With a start distance of 10, a move from (10, 10) to
        // (19, 10) starts nothing, and one to (20, 10) starts the drag.
        moveWithLeftButton(tile, start + QPoint(QApplication::startDragDistance() - 1, 0));
        EXPECT_EQ(counting.drags, 0) << "less than the start-drag distance";
        moveWithLeftButton(tile, start + QPoint(QApplication::startDragDistance(), 0));
        EXPECT_EQ(counting.drags, 1);
        // The counting override does nothing but count, so the press is ended by the code that
        // calls it.
        EXPECT_EQ(counting.pressedProgramId(), -1) << "the drag ends the press";

        // The text is still "Seven" from the last accepted drag. The picture is as high as one
        // line of the application font.
        const QPixmap picture = MediaProgramListWidget::dragPixmap(text);
        EXPECT_EQ(picture.height(), QFontMetrics(QApplication::font()).height());
        EXPECT_EQ(QColor(picture.toImage().pixel(picture.width() / 2, 0)), QColor(Qt::black)) << "the outline";
    });
}

// Takes the settings page through its whole life: no server, two servers, a server chosen, a key
// bound, a smaller window, and the servers deleted one by one. Each stage starts from the state
// the one before left.
TEST_F(PeripheralPagesTest, TheSettingsPageShowsItsServersOrTheEmptyState)
{
    // The colours and sizes checked below come from the shipped style sheet, so the theme is
    // chosen before the body runs.
    tiventest::useShippedTheme();
    inFreshProcess([] {
        Rig rig;
        startConsole();
        Oskan::Internal::OskanCenterWidget page;
        page.resize(1221, 813);
        page.show();
        page.enterWindow();
        QCoreApplication::processEvents();
        EXPECT_TRUE(page.emptyStateButton()->isVisible());
        EXPECT_FALSE(page.presetKeys()->isVisible());
        page.grab().save(pictureFile(QStringLiteral("peripheral-empty.png")));
        {
            // The server list's header is one bar: its caption takes the bar's background.
            auto* bar = page.findChild<QFrame*>(QStringLiteral("frameMediaServerBar"));
            auto* caption = page.findChild<QLabel*>(QStringLiteral("label_6"));
            ASSERT_TRUE(bar && caption);
            const QImage header = bar->grab().toImage();
            // The caption's geometry is relative to its parent, so it fits the picture of the bar
            // only while the caption sits directly in the bar. One pixel in from the corner lies
            // on the background, clear of the letters.
            const QPoint inCaption = caption->geometry().topLeft() + QPoint(1, 1);
            EXPECT_EQ(QColor(header.pixel(inCaption)), QColor(header.pixel(2, bar->height() / 2)))
                << "caption background differs from its bar";
        }

        CaptureSocket a, b;
        const auto first = addServer(a.port(),
                                     {{"Opening", 10, 4}, {"Interview", 11, 1}, {"Weather", 12, 3}, {"News", 13, 0},
                                      {"Sports", 14, 2}},
                                     true, QStringLiteral("Studio A"));
        addServer(b.port(), {{"Loop", 20, 0}}, true, QStringLiteral("Studio B"));
        QCoreApplication::processEvents();
        EXPECT_FALSE(page.emptyStateButton()->isVisible()) << "the first server hides the empty state";
        EXPECT_TRUE(page.presetKeys()->isVisible());
        ASSERT_EQ(page.serverList()->visibleItems().size(), 2);
        EXPECT_EQ(page.serverList()->visibleItems().first()->nameText(), QStringLiteral("Studio A"));
        // Both servers are on 127.0.0.1: their ports tell them apart.
        EXPECT_EQ(page.serverList()->visibleItems().first()->addressText(), QStringLiteral("127.0.0.1:%1").arg(a.port()));
        EXPECT_EQ(page.serverList()->visibleItems().last()->addressText(), QStringLiteral("127.0.0.1:%1").arg(b.port()));
        for (QLabel* label : page.serverList()->visibleItems().first()->findChildren<QLabel*>())
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << "server names are text";
        // The name shown in the header comes from the server as well, so it has to be plain text
        // just like the names in the list.
        EXPECT_EQ(page.label("label_PeripheralName")->textFormat(), Qt::PlainText);

        page.enterWindow();
        QCoreApplication::processEvents();
        // Clicking the item makes its server the active one, and the header and the program tiles
        // follow from that. Studio B would otherwise leave only one tile to count.
        page.serverList()->visibleItems().first()->click();
        EXPECT_EQ(MediaServerList::instance()->activeMediaServer().lock(), first);
        EXPECT_EQ(page.label("label_PeripheralName")->text(), QStringLiteral("Studio A"));
        // The tiles follow on the next turn of the event loop.
        ASSERT_TRUE(waitUntil([&] { return page.programList()->visibleTiles().size() == 5; }));
        EXPECT_EQ(page.programList()->visibleTiles().first()->labelText(), QStringLiteral("News"));

        // Program 11 is "Interview" on the server just chosen. The binding made here is used again
        // further down, where deleting the server has to release it.
        ASSERT_TRUE(dropOn(*page.presetKeys(), 65, "11"));
        page.presetKeys()->hide();
        page.presetKeys()->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(page.presetKeys()->keyLabel(65)->tickerText(), QStringLiteral("Interview"));
        page.grab().save(pictureFile(QStringLiteral("peripheral-servers.png")));
        // Every caption, value and button text of the header rows shows whole.
        for (const char* name : {"label_ServerType", "label_PeripheralType", "label_Name", "label_PeripheralName",
                                 "label_Ip", "label_PeripheralIp", "label_Property", "label_PeripheralVersion"}) {
            QLabel* label = page.label(name);
            // The size hint is the width the text needs, so a label at least that wide shows it
            // uncut.
            EXPECT_GE(label->width(), label->sizeHint().width()) << name;
        }
        for (const char* name : {"pBtn_refresh", "pushBtn_UnbindAll"}) {
            auto* button = page.findChild<QPushButton*>(QString::fromLatin1(name));
            ASSERT_TRUE(button) << name;
            EXPECT_GE(button->width(), button->sizeHint().width()) << name;
        }
        // In the fixed left panel the delete button shows its text whole, or elided
        // with the whole text as its tool tip; a key's name is in its tool tip.
        auto* remove = page.findChild<QPushButton*>(QStringLiteral("pushBtn_DeleteDevice"));
        ASSERT_TRUE(remove);
        EXPECT_GE(remove->width(), remove->sizeHint().width());
        EXPECT_LE(remove->geometry().right(), remove->parentWidget()->contentsRect().right());
        EXPECT_TRUE(remove->text() == QStringLiteral("Delete Peripheral")
                    || remove->toolTip().contains(QStringLiteral("Delete Peripheral")))
            << remove->text().toStdString();
        EXPECT_TRUE(page.presetKeys()->keyLabel(65)->toolTip().contains(QStringLiteral("Interview")));

        // In the window's smallest size the page gets what the settings section leaves of
        // 1260 x 700: the keys keep their size side by side, the key page scrolls sideways,
        // and the header and the page label show whole.
        page.resize(1068, 598);
        QCoreApplication::processEvents();
        auto* keysArea = page.findChild<QScrollArea*>(QStringLiteral("presetKeyScrollArea"));
        ASSERT_TRUE(keysArea);
        QList<QRect> keys;
        // Goes over the console's own list of preset keys, so a key without a button would show up
        // here too.
        for (unsigned key : Gulvar::PresetCommand::Keys) {
            QWidget* button = page.presetKeys()->keyButton(key);
            // The sheet's 58 x 58 inside the key's 2-pixel border.
            EXPECT_EQ(button->size(), QSize(58 + 2 * 2, 58 + 2 * 2)) << key;
            // The rectangles are mapped to the key page, because a button's own geometry is
            // relative to its parent and could not be compared across different parents.
            keys << QRect(button->mapTo(page.presetKeys(), QPoint(0, 0)), button->size());
        }
        // Compares each pair once, starting the inner loop one past the outer, so that a key is
        // not compared with itself.
        for (int i = 0; i < keys.size(); ++i)
            for (int j = i + 1; j < keys.size(); ++j)
                EXPECT_FALSE(keys[i].intersects(keys[j])) << i << " " << j;
        auto* pageLabel = page.presetKeys()->keyLabel(87);
        EXPECT_GE(pageLabel->width(), pageLabel->fontMetrics().horizontalAdvance(pageLabel->tickerText()));
        EXPECT_FALSE(pageLabel->geometry().intersects(page.presetKeys()->keyLabel(1)->geometry()));
        for (const char* name : {"label_ServerType", "label_PeripheralType", "label_Name", "label_PeripheralName",
                                 "label_Ip", "label_PeripheralIp", "label_Property", "label_PeripheralVersion"}) {
            QLabel* label = page.label(name);
            EXPECT_GE(label->width(), label->sizeHint().width()) << name;
        }
        page.grab().save(pictureFile(QStringLiteral("peripheral-servers-1260.png")));
        // Scrolls to the far end, so that a second picture shows the keys the narrow window hides.
        keysArea->horizontalScrollBar()->setValue(keysArea->horizontalScrollBar()->maximum());
        QCoreApplication::processEvents();
        page.grab().save(pictureFile(QStringLiteral("peripheral-servers-1260-scrolled.png")));

        // Deleting asks first: "No" keeps the server and its bindings, "Yes" removes the server,
        // the last one brings the empty state.
        auto no = answerQuestions(0x10000);
        page.findChild<QPushButton*>(QStringLiteral("pushBtn_DeleteDevice"))->click();
        QObject::disconnect(no);
        EXPECT_EQ(MediaServerList::instance()->mediaServerCount(), 2);
        EXPECT_TRUE(program(first, 11)->isBindKeyPad()) << "a delete answered No keeps the bindings";
        // This answer stays connected for both deletions below, since each of them asks its own
        // question.
        auto yes = answerQuestions(0x4000);
        page.findChild<QPushButton*>(QStringLiteral("pushBtn_DeleteDevice"))->click();
        EXPECT_EQ(MediaServerList::instance()->mediaServerCount(), 1);
        // The test still holds the server through its shared pointer, so its programs can be
        // looked at after the list has let go of it.
        EXPECT_FALSE(program(first, 11)->isBindKeyPad()) << "the deleted server's bindings go first";
        // Enters the page again with Studio B as the server that is left, so the next click on
        // delete applies to that one.
        page.enterWindow();
        page.findChild<QPushButton*>(QStringLiteral("pushBtn_DeleteDevice"))->click();
        QObject::disconnect(yes);
        EXPECT_EQ(MediaServerList::instance()->mediaServerCount(), 0);
        EXPECT_TRUE(page.emptyStateButton()->isVisible());
        Oskan::DwMediaServerSender::instance()->stop();
    });
}

// Many servers answering at once: each new item follows the list's expanded or collapsed
// state, the newest checked item is the active server, and the program tiles are rebuilt
// once for the lot, not once per item checked.
TEST_F(PeripheralPagesTest, AFloodOfServersRebuildsTheTilesOnceAndFollowsTheExpandedList)
{
    tiventest::useShippedTheme();
    inFreshProcess([] {
        Rig rig;
        Oskan::Internal::OskanCenterWidget page;
        // The page is already shown and entered with no server before the flood begins, so each
        // server arrives at a live list.
        page.resize(1260, 700);
        page.show();
        page.enterWindow();
        QCoreApplication::processEvents();
        // Watches the finished rebuilds of the page's own program list, starting after the page
        // has settled.
        QSignalSpy rebuilds(page.programList(), &MediaProgramListWidget::programTilesShown);
        // Makes five programs with the ids base to base + 4 at the indexes 0 to 4, so the first
        // tile's id tells which server the tiles belong to.
        const auto fivePrograms = [](unsigned base) {
            QList<ProgramSpec> programs;
            for (unsigned i = 0; i < 5; ++i)
                programs.append({QStringLiteral("Clip %1").arg(base + i), base + i, i});
            return programs;
        };
        std::shared_ptr<Oskan::MediaServer> newest;
        // The servers differ in port, 30000 to 30039, and in their program ids. The last one has n
        // = 39 and the ids 3900 to 3904, which is why the first tile has to be 3900. All forty are
        // added without a turn of the event loop between them.
        for (unsigned n = 0; n < 40; ++n)
            newest = addServer(quint16(30000 + n), fivePrograms(100 * n));
        ASSERT_TRUE(waitUntil([&] { return rebuilds.count() >= 1; }));
        // One more turn for the event loop, so that an extra rebuild would be counted before the
        // check for exactly one.
        QCoreApplication::processEvents();
        EXPECT_EQ(rebuilds.count(), 1) << "one rebuild for forty servers";
        EXPECT_EQ(page.serverList()->visibleItems().size(), 40);
        EXPECT_EQ(MediaServerList::instance()->activeMediaServer().lock(), newest);
        EXPECT_TRUE(page.serverList()->findServerItem(newest->ipAddress(), newest->softPort())->isChecked());
        ASSERT_EQ(page.programList()->visibleTiles().size(), 5);
        EXPECT_EQ(page.programList()->visibleTiles().first()->programId(), 3900);

        // Collapsed, a new server's item is hidden too and takes nothing over.
        auto* expand = page.findChild<QToolButton*>(QStringLiteral("buttonMediaServerExpand"));
        ASSERT_TRUE(expand);
        expand->click();
        EXPECT_TRUE(page.serverList()->visibleItems().isEmpty());
        // Arrives while the list is collapsed. Its item exists and can be found, but it is neither
        // visible nor checked, and the active server stays as it was.
        const auto hidden = addServer(30100, fivePrograms(9000));
        EXPECT_TRUE(page.serverList()->visibleItems().isEmpty());
        EXPECT_FALSE(page.serverList()->findServerItem(hidden->ipAddress(), hidden->softPort())->isChecked());
        EXPECT_EQ(MediaServerList::instance()->activeMediaServer().lock(), newest);

        // Expanded again: every item shows, the last one checked, the tiles rebuilt once.
        rebuilds.clear();
        // Expanding shows the 40 items and the one added in between, 41 in all. The last of them
        // is the server that came in hidden, and only now does it become the active one.
        expand->click();
        ASSERT_TRUE(waitUntil([&] { return rebuilds.count() >= 1; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(rebuilds.count(), 1);
        EXPECT_EQ(page.serverList()->visibleItems().size(), 41);
        EXPECT_EQ(MediaServerList::instance()->activeMediaServer().lock(), hidden);
        page.grab().save(pictureFile(QStringLiteral("peripheral-many-servers.png")));
    });
}

// The page's and the program list's operations answer to their names, and do their part.
TEST_F(PeripheralPagesTest, ThePageSlotsAnswerToTheirNames)
{
    // Calls the slots by name through Qt's meta-object system. invokeMethod returns false when the
    // name or the argument types do not match, so a renamed slot fails here at run time, where the
    // compiler would say nothing.
    inFreshProcess([] {
        Rig rig;
        startConsole();
        CaptureSocket discovery, media;
        // Starts from the current settings, so the local port chosen by startConsole is kept and
        // only the discovery values change.
        Oskan::DwTransportSettings settings = Oskan::DwTransportSettings::current();
        settings.discoveryPorts = {discovery.port()};
        // Stands in for the machine's network interfaces with a single entry whose broadcast
        // address is the loopback address. The discovery request thus reaches the test's own
        // socket and does not go out to a real network.
        settings.addressEntries = [] {
            QNetworkAddressEntry entry;
            entry.setIp(QHostAddress(QStringLiteral("127.0.0.2")));
            entry.setNetmask(QHostAddress(QStringLiteral("255.255.255.255")));
            entry.setBroadcast(QHostAddress(QStringLiteral("127.0.0.1")));
            return QList<QNetworkAddressEntry>{entry};
        };
        Oskan::DwTransportSettings::setCurrent(settings);
        QList<ProgramSpec> programs;
        // The ids are 1 to 60 and the indexes 0 to 59. Every second program, beginning with the
        // first, is unempty, which makes the 30 tiles expected under the filter.
        for (unsigned i = 0; i < 60; ++i)
            programs.append({QStringLiteral("P%1").arg(i), i + 1, i, i % 2 == 0});
        const auto server = addServer(media.port(), programs);
        // Gives the server one binding, so that the clearing at the end has something to remove.
        program(server, 1)->setECKeyPageNo({0u, 40u});
        Oskan::Internal::OskanCenterWidget page;
        page.resize(1260, 700);
        page.show();
        page.enterWindow();
        ASSERT_TRUE(waitUntil([&] { return page.programList()->visibleTiles().size() == 60; }));
        QObject* d = page.privatePart();
        // Adding the server and entering the page may already have sent something to it. That is
        // dropped, so the next datagram belongs to the call below.
        media.drain();

        ASSERT_TRUE(QMetaObject::invokeMethod(d, "slot_RefreshDevice"));
        const auto asked = discovery.take(1);
        // One discovery port and one network entry make one request.
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(Oskan::DwWire::readU16(asked.first().data().constData() + 80), Oskan::Constants::eDwDiscovery);

        ASSERT_TRUE(QMetaObject::invokeMethod(d, "slot_RefreshProgList"));
        const auto listAsked = media.take(1);
        ASSERT_EQ(listAsked.size(), 1);
        EXPECT_EQ(Oskan::DwWire::readU16(listAsked.first().data().constData() + 80), Oskan::Constants::eDwProgramList);

        ASSERT_TRUE(QMetaObject::invokeMethod(d, "slot_selectNullProgram", Q_ARG(bool, true)));
        EXPECT_EQ(page.programList()->visibleTiles().size(), 30) << "the filter shows the unempty programs";
        ASSERT_TRUE(QMetaObject::invokeMethod(d, "slot_selectNullProgram", Q_ARG(bool, false)));
        EXPECT_EQ(page.programList()->visibleTiles().size(), 60);

        ASSERT_TRUE(QMetaObject::invokeMethod(d, "slotMediaServerExpand"));
        EXPECT_TRUE(page.serverList()->visibleItems().isEmpty()) << "collapsed";
        ASSERT_TRUE(QMetaObject::invokeMethod(d, "slotMediaServerExpand"));
        EXPECT_EQ(page.serverList()->visibleItems().size(), 1);
        ASSERT_TRUE(QMetaObject::invokeMethod(d, "slotMediaServerActived"));

        // The program list scrolls a single step at a time and tracks the pressed tile.
        QObject* list = page.programList()->privatePart();
        auto* bar = page.programList()->findChild<QScrollArea*>(QStringLiteral("scrollArea"))->verticalScrollBar();
        // The scroll bar gets its range when the tiles are laid out. With a maximum of 0 a step
        // could not move it, and the check below would fail for the wrong reason.
        ASSERT_TRUE(waitUntil([bar] { return bar->maximum() > 0; })) << "sixty tiles are more than the area shows";
        ASSERT_TRUE(QMetaObject::invokeMethod(list, "slotScrollDown"));
        EXPECT_EQ(bar->value(), bar->singleStep());
        ASSERT_TRUE(QMetaObject::invokeMethod(list, "slotScrollUp"));
        EXPECT_EQ(bar->value(), 0);
        ASSERT_TRUE(QMetaObject::invokeMethod(list, "slotMediaProgramPressed", Q_ARG(int, 7)));
        EXPECT_EQ(page.programList()->pressedProgramId(), 7);
        // A release counts only for the tile that is pressed. The one for tile 8 leaves 7 pressed,
        // and the one for tile 7 sets the id back to -1.
        ASSERT_TRUE(QMetaObject::invokeMethod(list, "slotMediaProgramReleased", Q_ARG(int, 8)));
        EXPECT_EQ(page.programList()->pressedProgramId(), 7) << "another tile's release";
        ASSERT_TRUE(QMetaObject::invokeMethod(list, "slotMediaProgramReleased", Q_ARG(int, 7)));
        EXPECT_EQ(page.programList()->pressedProgramId(), -1);

        // Before a server is deleted the preset keys let go of its programs.
        ASSERT_TRUE(QMetaObject::invokeMethod(d, "signalBindKeyRelationCleared",
                                              Q_ARG(std::weak_ptr<Oskan::MediaServer>, server)));
        // The signal alone releases the binding of key 40. The server is still in the list at this
        // point and is deleted only by the next call.
        EXPECT_FALSE(program(server, 1)->isBindKeyPad());
        auto yes = answerQuestions(0x4000);
        ASSERT_TRUE(QMetaObject::invokeMethod(d, "slot_DeleteDevice"));
        QObject::disconnect(yes);
        EXPECT_EQ(MediaServerList::instance()->mediaServerCount(), 0);
        Oskan::DwMediaServerSender::instance()->stop();
    });
}
