/*
 * Drives the destination popup in a test: it opens the popup inside a placeholder frame, activates
 * screens, and reads back what was drawn and which output updates were sent. openPopup() must run
 * before the layout checks, because it sets the m_host that view() reads. Sent updates are read
 * from the shared control::CallRecorder, whose handler can also be made to refuse them.
 */
#include "popupfixture.h"
#include <timepassed.h>

#include "destinationmode.h"
#include "destinationplugin.h"
#include "destinationsupplementwidget.h"
#include "screendetailview.h"

#include <control/callrecorder.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <fenwald/fenwald_global.h>
#include <fenwald/screenlayoutwidget.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QTest>

void PopupFixture::TearDown()
{
    // The recorder is a singleton, so a refusing handler left installed would carry over into the
    // next test.
    control::CallRecorder::instance()->resetHandler();
    delete m_frame;
    m_frame = nullptr;
    DestinationFixture::TearDown();
}

Destination::Internal::DestinationSupplementWidget* PopupFixture::openPopup()
{
    enterScreenMode();
    auto* mode = m_plugin->mode();
    m_host = qobject_cast<Destination::Internal::DestinationSupplementWidget*>(mode->propertyPopupSubWidget());
    // The frame is sized from the host and told the current mode before it is shown; TearDown()
    // deletes it.
    m_frame = new Core::PropertyPopupPlaceHolder(false, window());
    m_frame->resize(m_host->propertyPopupSize());
    m_frame->fireCurrentModeChanged(mode, nullptr);
    m_frame->show();
    m_host->enterWindow();
    settleLong();
    return m_host;
}

ScreenDetailView* PopupFixture::view() const
{
    return m_host ? m_host->screenDetailView() : nullptr;
}

void PopupFixture::settleLong()
{
    for (int i = 0; i < 4; ++i) {
        // A failed wait is recorded as a test failure, but the remaining rounds still run.
        EXPECT_TRUE(tiventest::timerPassed(3));
        settle();
    }
}

std::shared_ptr<Model::Screen> PopupFixture::screen(int index) const
{
    const auto screens = m_device->getScreens();
    // An index at or past the end gives null; a negative one must not be passed.
    return index < int(screens.size()) ? screens[size_t(index)] : nullptr;
}

Model::weak_ROutput PopupFixture::output(int keyNo) const
{
    return m_device->findOutput(uchar(keyNo));
}

void PopupFixture::activateScreen(const std::shared_ptr<Model::Screen>& s)
{
    Model::object_brige::instance()->setActivedScreen(s);
    settleLong();
}

// Matches by object address, so another output with equal values is not counted; the recorded
// order is kept.
std::vector<control::CallRecord> PopupFixture::outputUpdates(const Model::Output* o) const
{
    std::vector<control::CallRecord> out;
    for (const auto& call : control::CallRecorder::instance()->calls())
        if (call.object.address == o && call.api == control::Api::Update)
            out.push_back(call);
    return out;
}

// Gives (-1, -1) when the call did not carry OrgPoint.
QPoint PopupFixture::sentOrigin(const control::CallRecord& call)
{
    const control::ValueRecord* v = call.valueOf(int(Model::Output::OrgPoint));
    return v ? v->value.cast<QPoint>() : QPoint(-1, -1);
}

void PopupFixture::refuseOutputKey(int key)
{
    // The key is captured by value because the handler outlives this call. One matching record
    // refuses the whole batch.
    control::CallRecorder::instance()->setHandler([key](std::vector<control::CallRecord>& records, QString& error) {
        for (const auto& r : records)
            if (r.object.className == QStringLiteral("Model::Output") && r.hasKey(key)) {
                error = QStringLiteral("refused");
                return false;
            }
        return true;
    });
}

// An empty result means nothing stray was found; a missing layout returns text, so it cannot pass
// for that.
std::string PopupFixture::itemsDrawnBesideTheTiles(const std::shared_ptr<Model::ScreenBase>& s) const
{
    Fenwald::ScreenLayoutWidget* layout = view()->findLayoutWidget(s);
    if (!layout || !layout->scene())
        return "no layout item";
    const QRectF tiles = layout->tangentRectangleRect();
    QStringList out;
    for (QGraphicsItem* item : layout->scene()->items()) {
        const QRectF drawn = item->sceneBoundingRect();
        // Only items wholly inside the tiles are skipped: with tiles at (0, 0) 100 x 50, an item
        // at (90, 10) 20 x 10 reaches x = 110 and is reported.
        if (item->type() == Fenwald::ScreenItemType || !item->isVisible() || drawn.isEmpty() || tiles.contains(drawn))
            continue;
        out << QStringLiteral("type %1 at (%2, %3) %4 x %5")
                   .arg(item->type())
                   .arg(drawn.x())
                   .arg(drawn.y())
                   .arg(drawn.width())
                   .arg(drawn.height());
    }
    return out.join(QStringLiteral("; ")).toStdString();
}
