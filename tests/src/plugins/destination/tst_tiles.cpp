// Output tiles and the drop view: texts, availability, the drag format and who may drop.
#include "destinationfixture.h"

#include "fenwaldview.h"
#include "flickoutputitem.h"

#include <messagecapture.h>

#include <model/auxscreen.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/output.h>
#include <model/screen.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGraphicsScene>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A drop view that takes its drag source from the test instead of a running drag.
class SourcedView : public FenwaldView
{
public:
    // dragSource() hands this pointer back unchanged, so a test chooses the drag's origin by
    // setting it before each event. Null stands for a drag that began in another process. The view
    // does not own the object.
    const QObject* source = nullptr;
    // The handlers are protected in Qt, hence these forwarders. Qt constructs drag and drop events
    // as ignored, so isAccepted() after the call shows what the handler itself decided.
    void enter(QDragEnterEvent* e) { dragEnterEvent(e); }
    void move(QDragMoveEvent* e) { dragMoveEvent(e); }
    void drop(QDropEvent* e) { dropEvent(e); }

protected:
    // A hand-built event belongs to no running drag, so its own source would be null. The event is
    // therefore left out and the test's pointer answers instead.
    const QObject* dragSource(const QDropEvent*) const override { return source; }
};

} // namespace

class TileFixture : public DestinationFixture
{
protected:
    // Scans the device's outputs in order and compares the output type as an int. The pointer
    // returned is not owning and is valid only while m_device keeps the output; null means no
    // output of that type, so callers assert on it first.
    Model::Output* firstOutput(int type) const
    {
        for (const auto& o : m_device->getOutputs())
            if (o.get() && int(o->getOutputType()) == type)
                return o.get();
        return nullptr;
    }
};

// The tile is built once, before the output is changed, so each later text has to follow the model
// and not a copy taken at construction.
TEST_F(TileFixture, textsShowResolutionRateKeyBadgeAndPosition)
{
    Model::Output* output = firstOutput(0);
    ASSERT_NE(output, nullptr);
    flickOutputItem tile(output);
    EXPECT_EQ(tile.size(), QSize(142, 70));
    EXPECT_EQ(tile.sizeHint(), QSize(142, 70));
    EXPECT_TRUE(tile.property("output").toBool());
    EXPECT_TRUE(tile.isCheckable());
    EXPECT_EQ(tile.positionText(), output->getPositionName());
    // The rates cover the number format: 50 shows no decimals, 59.94 keeps both, and 23.976 is
    // rounded to 23.98.
    const struct {
        float rate;
        const char* suffix;
    } rates[] = {{50.0f, "@50Hz"}, {59.94f, "@59.94Hz"}, {23.976f, "@23.98Hz"}};
    for (const auto& row : rates) {
        // Only the rate is replaced in the copied timing. The expected text takes its width and
        // height from the same copy, so a 1920 by 1080 output at 50 must read 1920x1080@50Hz
        // whatever the demo device holds.
        auto timing = output->getFrameTiming();
        timing.refreshRate = row.rate;
        output->setFrameTiming(timing);
        EXPECT_EQ(tile.resolutionText(),
                  QStringLiteral("%1x%2%3").arg(timing.hActive).arg(timing.vActive).arg(row.suffix))
            << row.rate;
    }
    // Key numbers count from zero in the model and from one on the tile, so 0 is drawn as 1.
    output->setKeyNo(0);
    EXPECT_EQ(tile.keyNoText(), "1");
    output->setName(QStringLiteral("Sortie é"));
    EXPECT_EQ(tile.nameText(), QStringLiteral("Sortie é"));
}

TEST_F(TileFixture, aScreenOrAuxReferenceGreysTheTileAndTheUsedMarkOverridesUntilTheNextChange)
{
    // Both style sheets are compared as whole strings, so a change of spacing or order in the
    // tile's style fails here as well as a change of colour.
    const QString availableKey =
        "QLabel {background-color : rgb(116,118,124); color: white; border-radius: 2px;font-size:18px;}";
    const QString unavailableKey =
        "QLabel {background-color : rgb(65,68,77); color: rgb(147,147,148); border-radius: 2px;font-size:18px;}";
    // With the device emptied of screens and AUX screens, the AUX screen added further down is the
    // one holder of the output.
    for (const auto& s : m_device->getScreens())
        m_device->removeScreen(s);
    for (const auto& s : m_device->getAuxScreens())
        m_device->removeAuxScreen(s);
    Model::Output* aux = firstOutput(1);
    ASSERT_NE(aux, nullptr);
    for (const auto& connector : aux->getConnectors())
        connector->setActived(false);
    flickOutputItem tile(aux);
    // Everything below checks a change away from the enabled state, so the test stops here if the
    // tile does not start in it.
    ASSERT_TRUE(tile.isEnabled());
    EXPECT_EQ(tile.keyNoStyle(), availableKey);

    // Held by an AUX screen only: disabled and drawn unavailable, like a screen's output.
    auto screen = m_device->addAuxScreen();
    // firstOutput() gives only a raw pointer, so the output is looked up again by name to get what
    // addOutput() takes.
    screen->addOutput(m_device->findOutput(aux->getName()));
    EXPECT_FALSE(tile.isEnabled());
    EXPECT_FALSE(tile.isFree());
    EXPECT_EQ(tile.keyNoStyle(), unavailableKey);
    // Clearing the used mark enables it although the screen still holds the output ...
    tile.setUsed(true);
    tile.setUsed(false);
    EXPECT_TRUE(tile.isEnabled());
    // ... until the next content change corrects it.
    aux->setKeyNo(aux->getKeyNo());
    // The key number was written back unchanged, so it is the notification and not a new value
    // that makes the tile look again at who holds its output.
    aux->emitModelChanged();
    EXPECT_FALSE(tile.isEnabled());
    m_device->removeAuxScreen(screen);
    // Lets go of the test's own reference after the device has dropped the screen, so the checks
    // below run with neither of them holding it.
    screen.reset();
    EXPECT_TRUE(tile.isEnabled());
    EXPECT_EQ(tile.keyNoStyle(), availableKey);

    // A used mark on a free output disables it and draws it unavailable.
    tile.setUsed(true);
    EXPECT_FALSE(tile.isEnabled());
    EXPECT_EQ(tile.keyNoStyle(), unavailableKey);
}

TEST_F(TileFixture, aRightButtonOrDisabledTileStartsNoDrag)
{
    Model::Output* output = firstOutput(0);
    ASSERT_NE(output, nullptr);
    flickOutputItem tile(output);
    // Clearing the mark enables the tile even if a demo screen holds this output, as the test
    // above shows.
    tile.setUsed(false);
    // Left and right held together are refused too, so a held right button decides even when the
    // left one is down. The last case is the control that proves a drag can start at all.
    const struct {
        Qt::MouseButtons buttons;
        bool used;
        bool starts;
    } cases[] = {{Qt::RightButton, false, false}, {Qt::LeftButton | Qt::RightButton, false, false},
                 {Qt::LeftButton, true, false}, {Qt::LeftButton, false, true}};
    for (const auto& c : cases) {
        tile.setUsed(c.used);
        // Created anew for each case and after setUsed(), so the counts cover the mouse move
        // alone.
        Model::testing::MessageCapture capture;
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, c.buttons, Qt::NoModifier);
        // Sent through the application and not to the handler directly, because it is QWidget's
        // event dispatch that drops mouse events for a disabled widget.
        QApplication::sendEvent(&tile, &move);
        int warnings = 0;
        int started = 0;
        for (const auto& line : capture.lines()) {
            warnings += line.type == QtWarningMsg && line.text.startsWith("drag to add output to screen failed");
            started += line.text.startsWith("drag to add output to screen started, output name is");
        }
        EXPECT_EQ(started, c.starts ? 1 : 0) << int(c.buttons) << c.used;
        // A disabled tile never sees the move; a right button is refused with the warning.
        EXPECT_EQ(warnings, c.buttons & Qt::RightButton ? 1 : 0) << int(c.buttons) << c.used;
    }
}

TEST_F(TileFixture, onlyAnOutputTileOfThisProcessIsHeardAndItsNameSurvivesIntact)
{
    Model::Output* output = firstOutput(0);
    ASSERT_NE(output, nullptr);
    flickOutputItem tile(output);
    QWidget stranger;
    const QString name = QStringLiteral("Ausgang Ü-輸出 1");
    // No QDrag takes the data over here, so the unique_ptr frees it. The events below only borrow
    // the pointer.
    std::unique_ptr<QMimeData> data(OutputDrag::mimeData(name));
    EXPECT_EQ(data->formats(), QStringList{"application/tiven.interface.output"});
    EXPECT_EQ(data->data("application/tiven.interface.output"), name.toUtf8());
    EXPECT_EQ(FenwaldView::draggedOutput(data.get(), &tile), name);
    // A reader stops at the first NUL byte.
    EXPECT_EQ(OutputDrag::decodeName(QByteArray("Out 1\0junk", 10)), "Out 1");
    // Another process (no source), another widget, or another format: not heard.
    EXPECT_TRUE(FenwaldView::draggedOutput(data.get(), nullptr).isNull());
    EXPECT_TRUE(FenwaldView::draggedOutput(data.get(), &stranger).isNull());
    // Carries the same name as plain text, so the format is the one thing that differs.
    QMimeData text;
    text.setText(name);
    EXPECT_TRUE(FenwaldView::draggedOutput(&text, &tile).isNull());

    SourcedView view;
    view.resize(200, 200);
    QString heard;
    bool answer = false;
    // The receiver's return value is the view's answer to the drag. Both variables are captured by
    // reference, so each case can set the answer and read the name afterwards.
    QObject::connect(&view, &FenwaldView::dragEnter, [&](const QString& n, const QPointF&) {
        heard = n;
        return answer;
    });
    // The last three cases have a willing receiver and are still refused, which shows that source
    // and format are checked apart from the answer.
    const struct {
        const QObject* source;
        const QMimeData* mime;
        bool answer;
        bool accepted;
    } cases[] = {{&tile, data.get(), true, true}, {&tile, data.get(), false, false}, {nullptr, data.get(), true, false},
                 {&stranger, data.get(), true, false}, {&tile, &text, true, false}};
    for (const auto& c : cases) {
        view.source = c.source;
        answer = c.answer;
        heard.clear();
        QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction | Qt::CopyAction, c.mime, Qt::LeftButton, Qt::NoModifier);
        view.enter(&enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted);
        if (c.accepted) {
            // Qt proposes a copy when both actions are offered without a modifier, so a move here
            // was chosen by the view.
            EXPECT_EQ(enter.dropAction(), Qt::MoveAction);
        }
        // Being asked and being accepted are separate: in the second case the receiver hears the
        // name and the event is refused all the same.
        EXPECT_EQ(heard.isEmpty(), c.source != &tile || c.mime != data.get());
    }
    // Without a receiver a move is refused, but a drop of the format is still accepted.
    SourcedView bare;
    bare.source = &tile;
    QSignalSpy dropped(&bare, &FenwaldView::dropped);
    QDragMoveEvent move(QPoint(10, 10), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    bare.move(&move);
    EXPECT_FALSE(move.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    bare.drop(&drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::MoveAction);
    // Asserted, since the next line indexes the first recorded signal.
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped[0][0].toString(), name);
    bare.source = nullptr;
    QDropEvent foreign(QPointF(10, 10), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    bare.drop(&foreign);
    EXPECT_FALSE(foreign.isAccepted());
    // Still the one signal from the accepted drop, so the foreign one was not announced.
    EXPECT_EQ(dropped.count(), 1);
}

TEST_F(TileFixture, aRightButtonReleaseAnywhereIsAFocusOutOfEveryViewOnce)
{
    FenwaldView first;
    FenwaldView second;
    // A release over a child that ignores it reaches its parent too; it is one release.
    QWidget elsewhere;
    // The point (10, 10) used below lies inside this 50 by 50 child, so the child is hit before
    // its parent.
    auto* child = new QWidget(&elsewhere);
    child->setGeometry(0, 0, 50, 50);
    elsewhere.resize(100, 100);
    // A widget gets its window handle when it is shown, and the events below are sent to that
    // handle so that they pass from child to parent as real input does.
    elsewhere.show();
    ASSERT_NE(elsewhere.windowHandle(), nullptr);
    QSignalSpy a(&first, &FenwaldView::focusOut);
    QSignalSpy b(&second, &FenwaldView::focusOut);
    QMouseEvent left(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                     Qt::NoButton, Qt::NoModifier, Qt::MouseEventSynthesizedByApplication);
    QApplication::sendEvent(elsewhere.windowHandle(), &left);
    EXPECT_EQ(a.count() + b.count(), 0);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), QPointF(10, 10), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier, Qt::MouseEventSynthesizedByApplication);
    QApplication::sendEvent(elsewhere.windowHandle(), &press);
    // A release names its button separately and lists only the buttons still held, hence no button
    // in the second place.
    QMouseEvent right(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), QPointF(10, 10), Qt::RightButton,
                      Qt::NoButton, Qt::NoModifier, Qt::MouseEventSynthesizedByApplication);
    QApplication::sendEvent(elsewhere.windowHandle(), &right);
    EXPECT_EQ(a.count(), 1);
    EXPECT_EQ(b.count(), 1);
}

TEST_F(TileFixture, aMoveOverTheViewAsksTheMoveReceiverWithTheScenePointNotTheEntryOne)
{
    Model::Output* output = firstOutput(0);
    ASSERT_NE(output, nullptr);
    flickOutputItem tile(output);
    std::unique_ptr<QMimeData> data(OutputDrag::mimeData(output->getName()));
    SourcedView view;
    view.source = &tile;
    view.resize(200, 200);
    // The scene is larger than the view and is centred off its origin, so view and scene
    // coordinates differ and a handler that passed on the raw (30, 40) would fail. The view owns
    // the scene.
    view.setScene(new QGraphicsScene(QRectF(-300, -200, 1000, 800), &view));
    view.centerOn(QPointF(120, 80));
    int entries = 0;
    QString movedName;
    QPointF movedAt;
    // Would accept if it were asked, so a refused move together with zero entries shows that the
    // move did not fall back on it.
    QObject::connect(&view, &FenwaldView::dragEnter, [&](const QString&, const QPointF&) {
        ++entries;
        return true;
    });
    // The move receiver refuses: the cell under the point decides, not the entry's answer.
    QObject::connect(&view, &FenwaldView::dragMove, [&](const QString& n, const QPointF& at) {
        movedName = n;
        movedAt = at;
        return false;
    });
    const QPoint point(30, 40);
    QDragMoveEvent move(point, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    view.move(&move);
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(movedName, output->getName());
    EXPECT_EQ(movedAt, view.mapToScene(point));
    EXPECT_FALSE(move.isAccepted());
}
