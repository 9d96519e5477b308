// Pictures dropped on the canvases: a logo's place goes to the device before the logo is
// bound and a refused place binds nothing, a logo already shown only moves, and without an
// active device nothing is bound.
#include "canvasfixture.h"

#include <fenwald/imageitem.h>
#include <model/materail.h>

using canvastest::mime;
using canvastest::sendDrag;

namespace {

class DropPictureTest : public canvastest::CanvasTest
{
protected:
    QPoint at(QGraphicsView* view, const std::shared_ptr<ScreenOperateWidget::Panel>& panel, double fx, double fy)
    {
        const QRectF area = panel->getBoundingRect();
        // The rounding to whole pixels happens here, so the expected place is later computed from
        // this pixel and not from the fractions.
        return view->mapFromScene(area.topLeft() + QPointF(area.width() * fx, area.height() * fy));
    }
    // The payload is a key and a type separated by a comma. The result is that of the drop; the
    // enter before it is needed for the drop to be delivered.
    bool drop(QGraphicsView* view, const QPoint& p, const QString& payload)
    {
        const std::unique_ptr<QMimeData> data(mime(PVMPanelView::kMaterailFormat, payload));
        sendDrag(view, QEvent::DragEnter, p, data.get());
        return sendDrag(view, QEvent::Drop, p, data.get());
    }
    // The screen updates sent, in order.
    std::vector<control::CallRecord> screenCalls() const
    {
        std::vector<control::CallRecord> found;
        // Calls of other model classes are left out and the recorded order is kept, so the first
        // entry can be tested for being the place.
        for (const auto& call : control::CallRecorder::instance()->calls())
            if (call.modelClass == QStringLiteral("Model::Screen"))
                found.push_back(call);
        return found;
    }
};

} // namespace

TEST_F(DropPictureTest, aDroppedLogosPlaceReachesTheDeviceFirstAndALogoShownOnlyMoves)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    QGraphicsView* view = w->pvwView();
    const auto logo = device->getLogos().front().lock();
    ASSERT_TRUE(logo);
    screen->unbindPVWLogo();
    const QString payload = QStringLiteral("%1,1").arg(logo->getKeyNo());

    // The rows build on each other. The first drop finds no logo and sends the place and then the
    // bind, two calls; the second finds the same logo shown and sends its new place only, one
    // call. Swapping the rows would break the counts.
    const struct
    {
        const char* name;
        double fx, fy;
        size_t calls; // the place, and the bind for a logo not yet shown
    } rows[] = {{"new", 0.5, 0.5, 2}, {"shown", 0.25, 0.25, 1}};
    for (const auto& r : rows) {
        control::CallRecorder::instance()->clear();
        const QPoint p = at(view, w->pvwPanel(), r.fx, r.fy);
        const QPoint place = w->pvwTranslation().map2logic(view->mapToScene(p)).toPoint();
        ASSERT_TRUE(drop(view, p, payload)) << r.name;
        EXPECT_EQ(screen->getPVWLogo().lock(), logo) << r.name;
        EXPECT_EQ(screen->getPVWLogoPos(), place) << r.name;
        const auto calls = screenCalls();
        ASSERT_EQ(calls.size(), r.calls) << r.name;
        // If the bind went first, the device would show the logo at its old place for a moment.
        EXPECT_TRUE(calls.front().hasKey(Model::Screen::PVWLogoPos)) << r.name;
        // The place may be sent only once, so the bind must not carry it a second time.
        EXPECT_EQ(callsWith(Model::Screen::PVWLogoPos).size(), 1u) << r.name;
        // The item is asserted to exist before its selection is read, since the lookup gives null
        // when no logo is shown.
        ASSERT_TRUE(w->findLogoItem(w->pvwPanel())) << r.name;
        EXPECT_TRUE(w->findLogoItem(w->pvwPanel())->isSelected()) << r.name;
    }
}

TEST_F(DropPictureTest, aLogoWhosePlaceTheDeviceRefusesIsNotBound)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    QGraphicsView* view = w->pvwView();
    const auto logo = device->getLogos().front().lock();
    ASSERT_TRUE(logo);
    screen->unbindPVWLogo();
    const QPoint before = screen->getPVWLogoPos();
    control::testing::Script script;
    // The match names both the class and the key, so only the place is refused. A bind sent in
    // spite of the refusal would succeed and be caught below.
    script.when(control::testing::Match().modelClass("Model::Screen").hasKey(Model::Screen::PVWLogoPos))
        .refuse("refused");
    control::CallRecorder::instance()->clear();

    drop(view, at(view, w->pvwPanel(), 0.5, 0.5), QStringLiteral("%1,1").arg(logo->getKeyNo()));
    EXPECT_TRUE(screen->getPVWLogo().expired());
    // The refused place must not stay in the model either, or the screen would show a position
    // that the device does not have.
    EXPECT_EQ(screen->getPVWLogoPos(), before);
    EXPECT_EQ(screenCalls().size(), 1u) << "only the refused place was sent";
    EXPECT_FALSE(w->findLogoItem(w->pvwPanel()));
}

TEST_F(DropPictureTest, withoutAnActiveDeviceADroppedPictureBindsNothing)
{
    ScreenOperateWidget* w = show(device->findScreen(0));
    QGraphicsView* view = w->pvwView();
    const auto bkg = device->getBKGs().front().lock();
    const auto logo = device->getLogos().front().lock();
    ASSERT_TRUE(bkg && logo);
    screen->unbindPVWBKG();
    screen->unbindPVWLogo();
    // Only the hub forgets the device; the fixture still holds it, so the widget, the screen and
    // the pictures stay alive during the drops.
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    control::CallRecorder::instance()->clear();

    const QPoint p = at(view, w->pvwPanel(), 0.5, 0.5);
    drop(view, p, QStringLiteral("%1,0").arg(bkg->getKeyNo()));
    drop(view, p, QStringLiteral("%1,1").arg(logo->getKeyNo()));
    EXPECT_TRUE(screen->getPVWBKG().expired());
    EXPECT_TRUE(screen->getPVWLogo().expired());
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    // The hub is a single instance shared by all, so the device is made active again before the
    // test ends.
    Model::object_brige::instance()->setActiveDevice(device);
}
