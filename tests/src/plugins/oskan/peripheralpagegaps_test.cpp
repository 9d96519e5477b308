// The peripheral settings page beyond its main paths: entering it expands a collapsed
// server list again, a server coming online selects the active or else the first server,
// a selection keeps the "Unempty" filter, and a delete writes the server list at once.
#include "peripheralrig.h"

#include "mediaprogramlistwidget.h"
#include "oskancenterwidgetprivate.h"
#include <oskan/oskancenterwidget.h>
#include <oskan/peripherallistwidget.h>

#include <model/objectbrige.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace oskantest;
using gulvartest::Rig;
using Oskan::MediaServerList;
using Oskan::Internal::OskanCenterWidget;
using TivenTest::inFreshProcess;

namespace {

// Adds nothing to its base; it gives these tests a suite name of their own with the set-up of
// ConsoleKeys.
class PeripheralPageGapsTest : public gulvartest::ConsoleKeys
{
};

// Reads the ids in the order of the visible tiles, so a comparison with a list checks the order
// and the filter as well as which programs are there.
QList<int> shownIds(const OskanCenterWidget& page)
{
    QList<int> ids;
    for (auto* tile : page.programList()->visibleTiles())
        ids << tile->programId();
    return ids;
}

} // namespace

TEST_F(PeripheralPageGapsTest, EnteringThePageExpandsACollapsedServerList)
{
    // The server list is a singleton, so each test body runs in a fresh process. Exact counts and
    // the active server would otherwise depend on the tests run before.
    inFreshProcess([] {
        Rig rig;
        OskanCenterWidget page;
        page.resize(1260, 700);
        page.show();
        page.enterWindow();
        const auto first = addServer(freeUdpPort(), {{"A", 1, 0}});
        // Added last, this server becomes the active one without a click; the checks below rely on
        // that.
        const auto second = addServer(freeUdpPort(), {{"B", 2, 0}});
        auto* expand = page.findChild<QToolButton*>(QStringLiteral("buttonMediaServerExpand"));
        ASSERT_TRUE(expand);
        expand->click();
        // Without this check the test could pass on a list that was never collapsed.
        ASSERT_TRUE(page.serverList()->visibleItems().isEmpty());

        // Entered again, the list shows every server with the active one checked, and
        // counts as expanded: the next click collapses it.
        page.enterWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(page.serverList()->visibleItems().size(), 2);
        EXPECT_TRUE(page.serverList()->findServerItem(second->ipAddress(), second->softPort())->isChecked());
        EXPECT_EQ(MediaServerList::instance()->activeMediaServer().lock(), second);
        // Had entering shown the items but left the page's state at collapsed, this click would
        // expand, and two items would stay visible instead of none.
        expand->click();
        EXPECT_TRUE(page.serverList()->visibleItems().isEmpty()) << "one click collapses the entered list";
        expand->click();
        EXPECT_EQ(page.serverList()->visibleItems().size(), 2);
        // Collapsing and expanding change only what is shown; the active server stays the same.
        EXPECT_EQ(MediaServerList::instance()->activeMediaServer().lock(), second);
        Q_UNUSED(first);
    });
}

TEST_F(PeripheralPageGapsTest, AServerComingOnlineSelectsTheActiveOrElseTheFirstServer)
{
    inFreshProcess([] {
        Rig rig;
        OskanCenterWidget page;
        page.resize(1260, 700);
        page.show();
        page.enterWindow();
        // The first server starts offline and the second online. This tells the two rules apart
        // later: the first is chosen by its place in the list, not by its status.
        const auto first = addServer(freeUdpPort(), {{"A", 1, 0}}, false, QStringLiteral("Studio A"));
        const auto second = addServer(freeUdpPort(), {{"B", 2, 0}}, true, QStringLiteral("Studio B"));
        ASSERT_EQ(MediaServerList::instance()->activeMediaServer().lock(), second) << "the newest item is checked";
        // The tiles may follow the selection with a delay, so they are waited for, while the
        // active server is compared directly.
        ASSERT_TRUE(waitUntil([&] { return shownIds(page) == QList<int>{2}; }));
        // An empty weak pointer clears the active server, which is the state the next two steps
        // start from.
        MediaServerList::instance()->setActiveMediaServer(std::weak_ptr<Oskan::MediaServer>());

        // Going offline selects nothing.
        second->setOnlineStatus(false);
        // Pending events are handled before checking that nothing happened, so a late reaction
        // would still be seen.
        QCoreApplication::processEvents();
        EXPECT_TRUE(MediaServerList::instance()->activeMediaServer().expired()) << "a server going offline";

        // With no active server the first server is selected, and its tiles follow.
        second->setOnlineStatus(true);
        // The second server came online, yet the first is selected although it is still offline.
        // No events are processed in between, so the selection has to happen within
        // setOnlineStatus.
        EXPECT_EQ(MediaServerList::instance()->activeMediaServer().lock(), first);
        EXPECT_TRUE(page.serverList()->findServerItem(first->ipAddress(), first->softPort())->isChecked());
        EXPECT_EQ(page.label("label_PeripheralName")->text(), QStringLiteral("Studio A"));
        ASSERT_TRUE(waitUntil([&] { return shownIds(page) == QList<int>{1}; }));

        // With an active server, another one coming online keeps it.
        page.serverList()->findServerItem(second->ipAddress(), second->softPort())->click();
        ASSERT_EQ(MediaServerList::instance()->activeMediaServer().lock(), second);
        // This is the case where a wrong choice would show: falling back to the first server here
        // would switch the label to Studio A and the tiles to 1.
        first->setOnlineStatus(true);
        QCoreApplication::processEvents();
        EXPECT_EQ(MediaServerList::instance()->activeMediaServer().lock(), second);
        EXPECT_TRUE(page.serverList()->findServerItem(second->ipAddress(), second->softPort())->isChecked());
        EXPECT_EQ(page.label("label_PeripheralName")->text(), QStringLiteral("Studio B"));
        ASSERT_TRUE(waitUntil([&] { return shownIds(page) == QList<int>{2}; }));
    });
}

// Choosing another server with "Unempty" checked shows only its unempty programs.
TEST_F(PeripheralPageGapsTest, ChoosingAServerKeepsTheUnemptyFilter)
{
    inFreshProcess([] {
        Rig rig;
        OskanCenterWidget page;
        page.resize(1260, 700);
        page.show();
        page.enterWindow();
        // The fourth value marks a program as unempty, and leaving it out makes the program count
        // as empty. The filter therefore keeps 1 of 1 and 2 here, and 6 and 7 of 5, 6 and 7 below.
        const auto first = addServer(freeUdpPort(), {{"A1", 1, 0, true}, {"A2", 2, 1}}, true,
                                     QStringLiteral("Studio A"));
        const auto second = addServer(freeUdpPort(), {{"B1", 5, 0}, {"B2", 6, 1, true}, {"B3", 7, 2, true}}, true,
                                      QStringLiteral("Studio B"));
        auto* unempty = page.findChild<QCheckBox*>(QStringLiteral("chkNullProgram"));
        ASSERT_TRUE(unempty);
        ASSERT_TRUE(waitUntil([&] { return shownIds(page) == (QList<int>{5, 6, 7}); }));
        unempty->click();
        EXPECT_EQ(shownIds(page), (QList<int>{6, 7}));

        page.serverList()->findServerItem(first->ipAddress(), first->softPort())->click();
        EXPECT_EQ(MediaServerList::instance()->activeMediaServer().lock(), first);
        EXPECT_EQ(page.label("label_PeripheralName")->text(), QStringLiteral("Studio A"));
        // The box was not touched since the other server was shown. If the selection dropped the
        // filter, the tiles would be 1 and 2.
        ASSERT_TRUE(waitUntil([&] { return shownIds(page) == QList<int>{1}; }));
        // The second click clears the box, and program 2 comes back without another selection.
        unempty->click();
        EXPECT_EQ(shownIds(page), (QList<int>{1, 2}));
        Q_UNUSED(second);
    });
}

// "Yes" to the delete removes the active server and wakes the storage, which writes the
// list without it long before its next periodic write.
TEST_F(PeripheralPageGapsTest, DeletingAServerWritesTheServerListAtOnce)
{
    inFreshProcess([] {
        Rig rig;
        QTemporaryDir home;
        auto storage = Oskan::MediadataStorage::instance();
        // Set before the storage starts, so that its writes go to the temporary folder.
        storage->setUserResourcePath(home.path());
        // With a long interval, a write seen after the delete can't be mistaken for a periodic
        // one.
        storage->setSaveInterval(600000);
        OskanCenterWidget page;
        page.show();
        page.enterWindow();
        const auto kept = addServer(freeUdpPort(), {{"A", 1, 0}}, true, QStringLiteral("Kept Studio"));
        const auto gone = addServer(freeUdpPort(), {{"B", 2, 0}}, true, QStringLiteral("Gone Studio"));
        ASSERT_EQ(MediaServerList::instance()->activeMediaServer().lock(), gone);
        ASSERT_TRUE(storage->start());
        // The write at start has to be over before the count is taken; otherwise it could pass for
        // the one the delete causes.
        ASSERT_TRUE(waitUntil([&] { return storage->saveCount() >= 1; })) << "the write at start";
        const int saves = storage->saveCount();

        // The page asks through a signal that returns a value, and this handler answers in place
        // of a user. It is disconnected right after the click, so it answers no later question.
        const auto yes = QObject::connect(Model::object_brige::instance(),
                                          &Model::object_brige::signal_framelessmessageboxShowMsg,
                                          [](int, const QString&) { return 0x4000; });
        page.findChild<QPushButton*>(QStringLiteral("pushBtn_DeleteDevice"))->click();
        QObject::disconnect(yes);
        // The registry has changed by the time the click returns, whereas the file is written
        // later and has to be waited for.
        EXPECT_EQ(MediaServerList::instance()->mediaServerCount(), 1);
        EXPECT_EQ(MediaServerList::instance()->mediaServerAt(0), kept);
        ASSERT_TRUE(waitUntil([&] { return storage->saveCount() > saves; }));
        QFile file(storage->getMediaServerJsonPath() + QStringLiteral("/mediaSeverInfo.json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        // Finding the kept name shows that the file has content; the missing name alone would also
        // hold for an empty file.
        EXPECT_TRUE(written.contains("Kept Studio"));
        EXPECT_FALSE(written.contains("Gone Studio"));
        storage->stop();
    });
}

// A selection of a server the registry does not hold leaves no active server and the
// properties as they were; an online notice of a server that is gone changes nothing.
TEST_F(PeripheralPageGapsTest, SelectingAnUnknownServerLeavesNoActiveServer)
{
    inFreshProcess([] {
        Rig rig;
        OskanCenterWidget page;
        page.resize(1260, 700);
        page.show();
        page.enterWindow();
        const auto server = addServer(freeUdpPort(), {{"A", 1, 0}}, true, QStringLiteral("Studio A"));
        ASSERT_TRUE(waitUntil([&] { return shownIds(page) == QList<int>{1}; }));
        QObject* d = page.privatePart();

        // The slot is called by name, so its name and argument types must match exactly.
        // invokeMethod returns false when they don't, and the ASSERT keeps the checks below from
        // passing without a call.
        ASSERT_TRUE(QMetaObject::invokeMethod(d, "slotMediaServerPressed", Q_ARG(QString, QStringLiteral("10.9.9.9")),
                                              Q_ARG(ushort, ushort(1))));
        EXPECT_TRUE(MediaServerList::instance()->activeMediaServer().expired());
        EXPECT_EQ(page.label("label_PeripheralName")->text(), QStringLiteral("Studio A"));
        EXPECT_TRUE(waitUntil([&] { return shownIds(page).isEmpty(); })) << "no active server, no program tiles";

        std::weak_ptr<Oskan::MediaServer> gone;
        {
            auto vanished = std::make_shared<Oskan::MediaServer>(QStringLiteral("host"), QStringLiteral("127.0.0.1"),
                                                                 QStringLiteral("Gone"), QStringLiteral("1"), 1);
            // The block holds the only shared pointer, so at its end the weak pointer has expired
            // and lock() gives null to whoever handles the notice.
            gone = vanished;
        }
        emit MediaServerList::instance()->signalMediaServerOnlineStatusChanged(gone);
        QCoreApplication::processEvents();
        EXPECT_TRUE(MediaServerList::instance()->activeMediaServer().expired());
        EXPECT_EQ(MediaServerList::instance()->mediaServerCount(), 1);
        Q_UNUSED(server);
    });
}

// A server announced by the decoder thread may be deleted by the user before the page
// handles the announcement: its item is made, and refreshing it keeps its labels.
TEST_F(PeripheralPageGapsTest, AnItemOfAServerNoLongerListedKeepsItsLabels)
{
    inFreshProcess([] {
        Rig rig;
        OskanCenterWidget page;
        page.resize(1260, 700);
        page.show();
        page.enterWindow();
        const auto gone = std::make_shared<Oskan::MediaServer>(QStringLiteral("host"), QStringLiteral("10.9.9.9"),
                                                               QStringLiteral("Gone"), QStringLiteral("1"), 18960);
        // The signal is emitted by hand and the server is never added, so the page learns of a
        // server that the registry doesn't hold.
        emit MediaServerList::instance()->signalMediaServerAdded(gone);
        Oskan::DwMediaServerListWidgetItem* item = page.serverList()->findServerItem(gone->ipAddress(), 18960);
        ASSERT_TRUE(item);
        // Both calls get a live server, but one that isn't listed. The labels stay empty instead
        // of taking the name "Gone" from the pointer.
        page.serverList()->updateServerOnlineStatus(gone);
        page.serverList()->setActivatedServer(gone);
        EXPECT_EQ(item->nameText(), QString());
        EXPECT_EQ(item->addressText(), QString());
        EXPECT_EQ(MediaServerList::instance()->mediaServerCount(), 0);
    });
}

// The server strip scrolls with its previous and next buttons; it has no add or clear.
TEST_F(PeripheralPageGapsTest, TheServerStripShowsOnlyItsScrollButtons)
{
    inFreshProcess([] {
        Rig rig;
        OskanCenterWidget page;
        page.resize(1260, 700);
        page.show();
        page.enterWindow();
        Oskan::PeripheralListWidget* strip = page.serverList();
        // A Qt widget counts as visible only when its parents are shown too, so the page is shown
        // before these checks.
        ASSERT_TRUE(strip->prevButton() && strip->nextButton());
        EXPECT_TRUE(strip->prevButton()->isVisible());
        EXPECT_TRUE(strip->nextButton()->isVisible());
        for (auto kind : {Oskan::PeripheralListWidget::NaviAdd, Oskan::PeripheralListWidget::NaviClear}) {
            QToolButton* button = strip->getPredefinedNaviButton(kind);
            // A button that doesn't exist and one that is hidden both pass.
            EXPECT_TRUE(!button || !button->isVisible()) << kind;
        }
    });
}
