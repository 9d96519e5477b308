// The program list beyond its main paths: the scroll buttons follow the scroll position,
// a clear of the active server's programs in the middle of a long rebuild wins over the
// rebuild, the signals of servers that are not the active one (or of none, or while the
// page is not current) change nothing, drags start only from an enabled list with the
// left button held far enough from the last left press, and the drag picture is
// outlined on all four sides.
#include "peripheralrig.h"

#include "mediaprogramlistwidget.h"
#include "oskanmode.h"

#include <custel/custelmodemanager.h>

#include <testoutput.h>

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace oskantest;
using Oskan::MediaProgramItem;
using Oskan::MediaProgramListWidget;
using Oskan::MediaServerList;
using TivenTest::inFreshProcess;

namespace {

class MediaProgramListGapsTest : public ::testing::Test
{
};

QList<ProgramSpec> programsNamed(const QString& prefix, unsigned firstId, unsigned count)
{
    QList<ProgramSpec> programs;
    for (unsigned i = 0; i < count; ++i)
        programs.append({QStringLiteral("%1%2").arg(prefix).arg(i), firstId + i, i});
    return programs;
}

// Counts the drags the list would start instead of running them.
class CountingList : public MediaProgramListWidget
{
public:
    int drags = 0;

protected:
    void startProgramDrag() override { ++drags; }
};

// True once the event loop ran a zero timer started now: it fires after any rebuild the
// signals before it scheduled.
bool turnSettled()
{
    bool settled = false;
    QTimer::singleShot(0, [&settled] { settled = true; });
    return waitUntil([&settled] { return settled; });
}

void mouseOn(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

TEST_F(MediaProgramListGapsTest, ScrollButtonsFollowTheScrollPosition)
{
    inFreshProcess([] {
        const auto server = addServer(freeUdpPort(), programsNamed(QStringLiteral("P"), 1, 60));
        MediaServerList::instance()->setActiveMediaServer(server);
        MediaProgramListWidget list;
        list.resize(695, 287);
        list.show();
        auto* up = list.findChild<QToolButton*>(QStringLiteral("toolBtn_ScrollUp"));
        auto* down = list.findChild<QToolButton*>(QStringLiteral("toolBtn_ScrollDown"));
        auto* bar = list.findChild<QScrollArea*>(QStringLiteral("scrollArea"))->verticalScrollBar();
        ASSERT_TRUE(up && down && bar);
        EXPECT_FALSE(up->isEnabled());
        EXPECT_FALSE(down->isEnabled());

        // After a rebuild the buttons follow the position a moment later: at the top
        // only "down" is of use.
        list.setUnemptyOnly(false);
        ASSERT_TRUE(waitUntil([&] { return down->isEnabled(); })) << "sixty tiles are more than the area shows";
        ASSERT_GT(bar->maximum(), 0);
        EXPECT_EQ(bar->value(), 0);
        EXPECT_FALSE(up->isEnabled()) << "at the top";

        // Every move of the bar sets them at once.
        bar->setValue(bar->maximum());
        EXPECT_TRUE(up->isEnabled());
        EXPECT_FALSE(down->isEnabled()) << "at the bottom";
        bar->setValue(bar->maximum() / 2);
        EXPECT_TRUE(up->isEnabled());
        EXPECT_TRUE(down->isEnabled());
        bar->setValue(0);
        EXPECT_FALSE(up->isEnabled());
        EXPECT_TRUE(down->isEnabled());

        // "Down" moves one single step, and a moment later the buttons follow the
        // position again whatever they showed meanwhile.
        down->click();
        EXPECT_EQ(bar->value(), bar->singleStep());
        up->setEnabled(false);
        down->setEnabled(false);
        EXPECT_TRUE(waitUntil([&] { return up->isEnabled() && down->isEnabled(); })) << "in the middle";

        bar->setValue(bar->maximum() - bar->singleStep());
        down->click();
        ASSERT_EQ(bar->value(), bar->maximum());
        up->setEnabled(false);
        down->setEnabled(true);
        EXPECT_TRUE(waitUntil([&] { return up->isEnabled() && !down->isEnabled(); })) << "at the bottom";

        up->click();
        EXPECT_EQ(bar->value(), bar->maximum() - bar->singleStep());
    });
}

// The active server's programs cleared while a long list is still being laid out: the
// rest of the rebuild starts again from the emptied list, so no tile of the cleared
// programs comes back.
TEST_F(MediaProgramListGapsTest, AClearDuringALongRebuildLeavesNoTile)
{
    inFreshProcess([] {
        const auto server = addServer(freeUdpPort(), programsNamed(QStringLiteral("P"), 1, 2000));
        MediaServerList::instance()->setActiveMediaServer(server);
        MediaProgramListWidget list;
        QSignalSpy shown(&list, &MediaProgramListWidget::programTilesShown);
        list.setUnemptyOnly(false);
        // 2000 new tiles take far longer than one slice of the rebuild.
        ASSERT_EQ(shown.count(), 0) << "the rebuild goes on over later turns";
        ASSERT_GT(list.visibleTiles().size(), 0);

        server->clearMediaProgram();
        EXPECT_TRUE(list.visibleTiles().isEmpty()) << "the clear hides the tiles at once";
        ASSERT_TRUE(waitUntil([&] { return shown.count() >= 1; }, 60000));
        EXPECT_TRUE(list.visibleTiles().isEmpty());
        EXPECT_FALSE(list.unbindTile()->isHidden()) << "the unbind tile stays";
    });
}

TEST_F(MediaProgramListGapsTest, DragsStartOnlyFromAnEnabledListWithTheLeftButtonFarEnough)
{
    inFreshProcess([] {
        const auto server = addServer(freeUdpPort(), {{"Seven", 7, 0}});
        MediaServerList::instance()->setActiveMediaServer(server);
        const int far = QApplication::startDragDistance();
        const QPoint start(10, 10);

        struct Case
        {
            const char* what;
            bool enabled;
            Qt::MouseButtons held;
            QPoint to;
            int drags;
        };
        const Case cases[] = {
            {"far enough with the left button", true, Qt::LeftButton, start + QPoint(far, 0), 1},
            {"far enough, counted both ways", true, Qt::LeftButton, start + QPoint(far / 2, far - far / 2), 1},
            {"not quite far enough", true, Qt::LeftButton, start + QPoint(0, far - 1), 0},
            {"the right button only", true, Qt::RightButton, start + QPoint(far, far), 0},
            {"no button", true, Qt::NoButton, start + QPoint(far, far), 0},
            {"a disabled list", false, Qt::LeftButton, start + QPoint(far, far), 0},
        };
        for (const Case& c : cases) {
            CountingList list;
            list.setUnemptyOnly(false);
            list.setEnabled(c.enabled);
            MediaProgramItem* tile = list.visibleTiles().first();
            mouseOn(tile, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
            mouseOn(tile, QEvent::MouseMove, c.to, Qt::NoButton, c.held);
            EXPECT_EQ(list.drags, c.drags) << c.what;
            // A drag ends the press: the tile does not keep its pressed look.
            EXPECT_EQ(tile->isDown(), c.enabled && c.drags == 0) << c.what;
        }

        // The press point is that of the last left press: a right press elsewhere
        // leaves it where it was.
        CountingList list;
        list.setUnemptyOnly(false);
        MediaProgramItem* tile = list.visibleTiles().first();
        mouseOn(tile, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        mouseOn(tile, QEvent::MouseButtonPress, start + QPoint(far, 0), Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        mouseOn(tile, QEvent::MouseMove, start + QPoint(far, 0), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(list.drags, 1) << "counted from the left press";

        // A drag from the list itself ends the press, as one from a tile does.
        mouseOn(tile, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        ASSERT_EQ(list.pressedProgramId(), 7);
        mouseOn(&list, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        mouseOn(&list, QEvent::MouseMove, start + QPoint(far, 0), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(list.drags, 2);
        EXPECT_EQ(list.pressedProgramId(), -1);
    });
}

// A pressed tile whose program the server no longer holds still drags its id, with an
// empty text.
TEST_F(MediaProgramListGapsTest, APressedTileOfAVanishedProgramDragsItsIdWithoutText)
{
    inFreshProcess([] {
        const auto server = addServer(freeUdpPort(), {{"Seven", 7, 0}, {"Eight", 8, 1}});
        MediaServerList::instance()->setActiveMediaServer(server);
        MediaProgramListWidget list;
        list.setUnemptyOnly(false);
        MediaProgramItem* tile = list.visibleTiles().at(1);
        ASSERT_EQ(tile->programId(), 8);
        QTest::mousePress(tile, Qt::LeftButton);
        server->removeMediaProgram(program(server, 8));
        QString text = QStringLiteral("unchanged");
        QByteArray payload;
        ASSERT_TRUE(list.dragContents(&text, &payload));
        EXPECT_EQ(payload, QByteArray("8"));
        EXPECT_EQ(text, QString());
        QTest::mouseRelease(tile, Qt::LeftButton);
        EXPECT_FALSE(list.dragContents(&text, &payload)) << "nothing pressed";
    });
}

// Signals of servers that are not the active one, or with no active server at all,
// leave the tiles alone; an active server the registry no longer holds shows no tiles.
TEST_F(MediaProgramListGapsTest, OnlyTheActiveServerOfTheRegistryGivesTiles)
{
    inFreshProcess([] {
        Custel::CustelModeManager section;
        Oskan::Internal::OskanMode mode;
        section.addMode(&mode);
        section.activateMode("Oskan");
        const auto active = addServer(freeUdpPort(), {{"A", 1, 0}, {"B", 2, 1}});
        const auto other = addServer(freeUdpPort(), {{"Other", 2, 0}, {"Other 2", 3, 1}});
        MediaServerList::instance()->setActiveMediaServer(std::weak_ptr<Oskan::MediaServer>());
        MediaProgramListWidget list;
        list.setUnemptyOnly(false);
        ASSERT_TRUE(list.visibleTiles().isEmpty()) << "no active server";

        // No active server: another server's programs going changes nothing.
        other->clearMediaProgram();
        QCoreApplication::processEvents();
        EXPECT_TRUE(list.visibleTiles().isEmpty());
        other->addMediaProgram(std::make_shared<Oskan::MediaProgram>(QStringLiteral("Other"), 2, 0, false));

        MediaServerList::instance()->setActiveMediaServer(active);
        list.setUnemptyOnly(false);
        ASSERT_EQ(list.visibleTiles().size(), 2);
        QSignalSpy rebuilds(&list, &MediaProgramListWidget::programTilesShown);
        // The other server gains a program, and loses one whose id the active server
        // also has.
        other->addMediaProgram(std::make_shared<Oskan::MediaProgram>(QStringLiteral("Other 4"), 4, 0, false));
        ASSERT_TRUE(turnSettled());
        EXPECT_EQ(rebuilds.count(), 0) << "another server's new program rebuilds nothing";
        other->removeMediaProgram(program(other, 2));
        EXPECT_EQ(list.visibleTiles().size(), 2);
        ASSERT_TRUE(turnSettled());
        EXPECT_EQ(rebuilds.count(), 0) << "another server's removal rebuilds nothing";
        EXPECT_EQ(list.visibleTiles().size(), 2);

        // While the peripheral page is not current, a removal waits for the next rebuild.
        section.removeMode(&mode);
        active->removeMediaProgram(program(active, 2));
        ASSERT_TRUE(turnSettled());
        EXPECT_EQ(rebuilds.count(), 0) << "the page is not current";
        EXPECT_EQ(list.visibleTiles().size(), 2);
        list.setUnemptyOnly(false);
        EXPECT_EQ(list.visibleTiles().size(), 1);

        // The active server leaves the registry (another one stays): nothing to show.
        MediaServerList::instance()->removeMediaServer(std::weak_ptr<Oskan::MediaServer>(active));
        ASSERT_EQ(MediaServerList::instance()->activeMediaServer().lock(), active);
        list.setUnemptyOnly(false);
        EXPECT_TRUE(list.visibleTiles().isEmpty());
    });
}

TEST_F(MediaProgramListGapsTest, TheDragPictureIsOutlinedOnAllFourSides)
{
    inFreshProcess([] {
        // Blanks at both ends keep the letters off the left and right edges.
        const QImage picture = MediaProgramListWidget::dragPixmap(QStringLiteral("  Seven  ")).toImage();
        ASSERT_GT(picture.width(), 2);
        ASSERT_GT(picture.height(), 2);
        const int w = picture.width(), h = picture.height();
        const QColor outline(Qt::black);
        EXPECT_EQ(QColor(picture.pixel(w / 2, 0)), outline) << "top";
        EXPECT_EQ(QColor(picture.pixel(w / 2, h - 1)), outline) << "bottom";
        EXPECT_EQ(QColor(picture.pixel(0, h / 2)), outline) << "left";
        EXPECT_EQ(QColor(picture.pixel(w - 1, h / 2)), outline) << "right";
        picture.save(tiventest::testOutputFile(QStringLiteral("oskan"), QStringLiteral("program-drag-picture.png")));
    });
}

// The registry's program signals are also emitted by the pages themselves: one without
// a program is ignored.
TEST_F(MediaProgramListGapsTest, ProgramSignalsWithoutAProgramAreIgnored)
{
    inFreshProcess([] {
        Custel::CustelModeManager section;
        Oskan::Internal::OskanMode mode;
        section.addMode(&mode);
        section.activateMode("Oskan");
        const auto server = addServer(freeUdpPort(), {{"A", 1, 0}});
        MediaServerList::instance()->setActiveMediaServer(server);
        MediaProgramListWidget list;
        list.setUnemptyOnly(false);
        ASSERT_EQ(list.visibleTiles().size(), 1);
        QSignalSpy rebuilds(&list, &MediaProgramListWidget::programTilesShown);
        auto* registry = MediaServerList::instance();
        const std::weak_ptr<Oskan::MediaServer> weak = server;
        emit registry->signalMediaProgramAdded(weak, nullptr);
        emit registry->signalMediaProgramRemoved(weak, nullptr);
        emit registry->signalMediaProgramUpdated(weak, nullptr);
        ASSERT_TRUE(turnSettled());
        EXPECT_EQ(rebuilds.count(), 0);
        EXPECT_EQ(list.visibleTiles().size(), 1);
        section.removeMode(&mode);
    });
}

// The real drag: a pressed tile's drag carries its id under the list's MIME type with the
// link action; with nothing pressed no drag is made at all.
TEST_F(MediaProgramListGapsTest, ADragIsMadeOnlyForAPressedTile)
{
    inFreshProcess([] {
        const auto server = addServer(freeUdpPort(), {{"Seven", 7, 0}});
        MediaServerList::instance()->setActiveMediaServer(server);
        MediaProgramListWidget list;
        list.setUnemptyOnly(false);
        const QPoint start(10, 10), far(10 + QApplication::startDragDistance(), 10);

        mouseOn(&list, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        mouseOn(&list, QEvent::MouseMove, far, Qt::NoButton, Qt::LeftButton);
        EXPECT_TRUE(list.findChildren<QDrag*>().isEmpty()) << "nothing pressed";

        MediaProgramItem* tile = list.visibleTiles().first();
        mouseOn(tile, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        mouseOn(tile, QEvent::MouseMove, far, Qt::NoButton, Qt::LeftButton);
        // The drag is let go of once the event loop turns.
        const QList<QDrag*> drags = list.findChildren<QDrag*>();
        ASSERT_EQ(drags.size(), 1);
        ASSERT_TRUE(drags.first()->mimeData());
        EXPECT_EQ(drags.first()->mimeData()->data(QString::fromLatin1(MediaProgramListWidget::MimeType)),
                  QByteArray("7"));
        EXPECT_EQ(drags.first()->supportedActions(), Qt::LinkAction);
        EXPECT_FALSE(drags.first()->pixmap().isNull());
    });
}
