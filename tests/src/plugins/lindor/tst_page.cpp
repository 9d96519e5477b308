// The input page in the real main window: tiles, the properties bar, renaming, the preset
// resolution with its device wait, the tiles' selection and the plug-in's mode handling.
#include "lindorfixture.h"

#include "inputitempushbutton.h"
#include "inputsupplementwidget.h"

#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/presupposedialolg.h>
#include <korvowidgets/videopreviewwidget.h>
#include <korvowidgets/waitingdialog.h>

#include <languagechange.h>
#include <messagecapture.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>

using namespace lindortest;
using Lindor::Internal::InputItemPushButton;
using Lindor::Internal::LindorCenterWidget;

namespace {

// The keys come in the order of visibleTiles(), so a comparison with a list checks which tiles
// show and also how they are sorted.
QList<int> visibleKeys(LindorCenterWidget* page)
{
    QList<int> keys;
    for (InputItemPushButton* tile : page->visibleTiles())
        keys << tile->keyNo();
    return keys;
}

// The wait and the refresh tests count device reads with this. Other queries, such as the
// interlace read, carry another key and are not counted.
bool isConnectorRead(const control::CallRecord& call)
{
    return call.api == control::Api::Query && call.hasKey(Model::Device::ConnectorRead);
}

// A dialog that was closed may still exist as a hidden child, so finding one is not enough: only a
// visible one counts. The search covers all descendants of the page, not just its direct children.
bool waitingDialogShown(QWidget* page)
{
    for (auto* dialog : page->findChildren<Korvo::Widgets::WaitingDialog*>())
        if (dialog->isVisible())
            return true;
    return false;
}

} // namespace

using PageTest = LindorFixture;

TEST_F(PageTest, tilesShowOnlineInputsByKeyAndArePooledAcrossDevices)
{
    // The inputs are given out of key order on purpose. Key 0 is offline and gets no visible tile,
    // key 3 is online without a signal, and the remaining two, listed as 5 and 1, must come out
    // sorted around it as 1, 3, 5.
    auto device = makeDevice({{0, false}, {5}, {1}, {3, true, false}});
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    ASSERT_TRUE(page);
    EXPECT_EQ(visibleKeys(page), QList<int>({1, 3, 5}));
    for (InputItemPushButton* tile : page->visibleTiles())
        EXPECT_EQ(tile->size(), QSize(396, 130));
    // Nothing was selected: the device's first input, offline, is; no tile is flat.
    ASSERT_EQ(Model::object_brige::instance()->selectedInputs().size(), 1u);
    // The selection is independent of the tiles: key 0 is selected although no visible tile stands
    // for it. That is why the loop below goes over tiles(), hidden ones included, and still
    // expects none to be flat.
    EXPECT_EQ(Model::object_brige::instance()->selectedInputs().front()->getKeyNo(), 0);
    for (InputItemPushButton* tile : page->tiles())
        EXPECT_FALSE(tile->isFlat());
    EXPECT_TRUE(page->emptyStateButton()->isHidden());
    // Positions here are places among the visible tiles, not keys: place 1 is key 3, the input
    // without a signal, and place 0 is key 1.
    EXPECT_EQ(page->visibleTiles().at(1)->resolutionLabel()->text(), QStringLiteral("No Signal"));
    EXPECT_EQ(page->visibleTiles().at(0)->resolutionLabel()->text(), QStringLiteral("1920x1080@60Hz"));
    m_window->resize(1400, 700);
    savePicture(page, QStringLiteral("inprocess-page.png"));

    // The device is kept in a variable because it is activated a second time below, after a
    // smaller one has taken its place.
    auto six = makeDevice({{0}, {1}, {2}, {3}, {4}, {5}});
    activate(six);
    EXPECT_EQ(visibleKeys(page).size(), 6);
    // The list holds pointers, so the later comparison is one of addresses and order. Going from
    // six inputs to two and back to six must hide and show the same tiles; a tile deleted and made
    // anew would fail it.
    const QList<InputItemPushButton*> pool = page->tiles();
    activate(makeDevice({{0}, {1}}));
    EXPECT_EQ(visibleKeys(page), QList<int>({0, 1}));
    activate(six);
    EXPECT_EQ(page->visibleTiles().size(), 6);
    EXPECT_EQ(page->tiles(), pool) << "no new tiles, none deleted";

    activate(makeDevice({}));
    EXPECT_FALSE(page->emptyStateButton()->isHidden()) << "a device without inputs shows the empty state";
}

// Each input gets a picture in a colour of its own, so one pixel per tile tells both that the new
// frame arrived and that it went to the right tile.
TEST_F(PageTest, aVideoRefreshShowsEachInputsNewPictureAtItsPreviewsSize)
{
    applyShippedStyle();
    auto device = makeDevice({{0}, {1}, {2}});
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    ASSERT_TRUE(page);
    m_window->resize(1400, 700);
    // The resize has to reach the layout before the frames are announced, because the previews'
    // final sizes are what the frames are compared with.
    QCoreApplication::processEvents();
    // The colour's place in the list equals the input's key. The check at the end relies on this
    // when it looks up the expected colour by keyNo().
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        // The picture is much larger than a preview, so a frame stored without scaling cannot have
        // the expected size by chance.
        QImage picture(3840, 2160, QImage::Format_ARGB32);
        picture.fill(colours[i]);
        device->findInput(uchar(i)).data()->setPixmap(picture);
    }
    // The core announces new frames; the tiles show them when they are painted next.
    emit m_window->inputVideoImageCopyFinished();
    // The announcement only asks for new frames; the paint events handled here are what makes the
    // tiles fetch them. Without this step the previews would be examined too early.
    QCoreApplication::processEvents();
    savePicture(m_window, QStringLiteral("inprocess-window-video.png"));
    ASSERT_EQ(page->visibleTiles().size(), 3);
    for (InputItemPushButton* tile : page->visibleTiles()) {
        const auto* preview = tile->findChild<Korvo::Widgets::VideoPreviewWidget*>();
        ASSERT_TRUE(preview);
        // The cast takes off only the const that the pointer declaration above added; the object
        // itself is not const.
        const QPixmap& frame = const_cast<Korvo::Widgets::VideoPreviewWidget*>(preview)->getVideoFrame();
        EXPECT_EQ(frame.size(), preview->size()) << "converted at the size shown, not 3840x2160";
        // The middle of the frame is far from its edges, where scaling could blend in other
        // pixels.
        EXPECT_EQ(frame.toImage().pixelColor(frame.width() / 2, frame.height() / 2), colours[tile->keyNo()])
            << int(tile->keyNo());
    }
}

TEST_F(PageTest, renameAcceptsTrimmedValidNamesOnlyForTheCurrentInput)
{
    auto device = makeDevice({{0}, {1}, {2}});
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    const auto first = device->findInput(0);
    const auto second = device->findInput(1);
    // The first entry of the selection is the current input, the one the name field edits. The
    // second is selected as well so that a rename spreading over the whole selection would show.
    select({first, second});
    auto* edit = page->nameEdit();
    // Clears the recorder before each attempt, so the returned list holds just the names sent by
    // this one. The finished signal is emitted by hand because setting a line edit's text from
    // code does not raise it.
    const auto rename = [&](const QString& typed) {
        control::CallRecorder::instance()->clear();
        edit->setText(typed);
        emit edit->editingFinished();
        return sent<QString>(Model::Input::Name);
    };
    struct Case
    {
        QString typed;
        QString shown;
        std::vector<QString> sent;
    };
    // The cases share one input and build on each other. The first three (empty, unchanged, a
    // forbidden dot) are not sent and put the old name back in the field; the last one is trimmed
    // from "  Cam 1  " to "Cam 1" and really renames. Placed earlier, it would change what the
    // others have to show.
    const Case cases[] = {
        {QString(), QStringLiteral("Input 1"), {}},
        {QStringLiteral("Input 1"), QStringLiteral("Input 1"), {}},
        {QStringLiteral("Cam.1"), QStringLiteral("Input 1"), {}},
        {QStringLiteral("  Cam 1  "), QStringLiteral("Cam 1"), {QStringLiteral("Cam 1")}},
    };
    Model::testing::MessageCapture log;
    for (const Case& c : cases) {
        EXPECT_EQ(rename(c.typed), c.sent) << c.typed.toStdString();
        EXPECT_EQ(edit->text(), c.shown) << c.typed.toStdString();
    }
    EXPECT_EQ(first->getName(), QStringLiteral("Cam 1"));
    EXPECT_EQ(second->getName(), QStringLiteral("Input 2")) << "names stay unique: only the current input is renamed";
    EXPECT_EQ(log.countContaining(QtWarningMsg, QStringLiteral("Change mvr umd failed!")), 0)
        << "an input on no multiviewer is no refusal";

    Zelk::Widgets::testing::clearRecordedBoxes();
    // "Input 3" is the default name of the third input, key 2, which is not selected. The
    // duplicate check therefore has to look at the device's inputs, not only at the selection.
    EXPECT_TRUE(rename(QStringLiteral("Input 3")).empty());
    // The field falls back to the name accepted last, "Cam 1", not to the one the input had at the
    // start.
    EXPECT_EQ(edit->text(), QStringLiteral("Cam 1"));
    const auto boxes = Zelk::Widgets::testing::recordedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().text, QStringLiteral("The input name [Input 3] already exists!"));
}

TEST_F(PageTest, presetButtonMatchesExactlyAndTheDialogStaysOnScreen)
{
    auto device = makeDevice({{0}, {1}});
    auto ntsc = device->findInput(1);
    // The timing is fetched, changed and set again, all before the device is activated, so the
    // page meets the 59.94 Hz rate from the beginning. The size stays 1920x1080; only the rate
    // keeps it from matching the preset.
    auto timing = ntsc->getFrameTiming();
    timing.refreshRate = 59.94f;
    ntsc->setFrameTiming(timing);
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    select({device->findInput(0)});
    EXPECT_EQ(page->presetButton()->text(), QStringLiteral("1920x1080@60Hz"));
    EXPECT_TRUE(page->isPresetMatched());
    EXPECT_TRUE(page->visibleTiles().at(0)->isFlat());
    select({ntsc});
    EXPECT_EQ(page->presetButton()->text(), QStringLiteral("Custom")) << "59.94 is not the 60 Hz preset";
    EXPECT_TRUE(page->visibleTiles().at(1)->isFlat());
    EXPECT_FALSE(page->visibleTiles().at(0)->isFlat());

    const QRect screen(0, 0, 1920, 1080);
    const QSize dialog(300, 200);
    // The dialog goes above the anchor with a gap of 10: 500 - 200 - 10 = 290. With the anchor at
    // y 100 this would be -110 and is held at 0. To the right x is limited to 1920 - 300 = 1620,
    // and to the left -40 becomes 0.
    EXPECT_EQ(LindorCenterWidget::presetDialogPosition({500, 500}, dialog, screen), QPoint(500, 290));
    EXPECT_EQ(LindorCenterWidget::presetDialogPosition({500, 100}, dialog, screen), QPoint(500, 0)) << "top edge";
    EXPECT_EQ(LindorCenterWidget::presetDialogPosition({1800, 500}, dialog, screen), QPoint(1620, 290)) << "right edge";
    EXPECT_EQ(LindorCenterWidget::presetDialogPosition({-40, 500}, dialog, screen), QPoint(0, 290)) << "left edge";

    page->presetButton()->click();
    ASSERT_TRUE(page->presetDialog());
    EXPECT_TRUE(page->presetDialog()->isVisible());
    // The position is worked out again from the button's global place and the dialog's actual
    // size, so the check holds on any screen. The virtual geometry spans all screens of the
    // desktop, not only the primary one.
    EXPECT_EQ(page->presetDialog()->pos(),
              LindorCenterWidget::presetDialogPosition(page->presetButton()->mapToGlobal(QPoint(0, 0)),
                                                       page->presetDialog()->size(),
                                                       QGuiApplication::primaryScreen()->virtualGeometry()));
    // The dialog is a window of its own, so its visibility is checked separately from the page's.
    page->hide();
    EXPECT_FALSE(page->presetDialog()->isVisible()) << "hiding the page hides the dialog";
}

// The recorder's handler plays the device: it counts the connector reads and changes the
// connector's reported signal at a chosen one. The number of reads made then tells when the page
// stopped waiting.
TEST_F(PageTest, presetTimingWaitsForTheConnectorsUntilTheyChangeOrFourReads)
{
    // change: the read at which the device reports the new signal (0: never); zero: it
    // reports 0x0 at 0 Hz, which is no signal.
    struct Case
    {
        int change;
        bool zero;
        int reads;
    };
    // A change at read 1 or 3 ends the wait at that very read. Without a change the wait gives up
    // after the fourth. In the last case the second read reports 0x0 at 0 Hz; that does differ
    // from before but is no signal, so reading goes on to the fourth.
    for (const Case c : {Case{1, false, 1}, Case{3, false, 3}, Case{0, false, 4}, Case{2, true, 4}}) {
        auto device = makeDevice({{0}});
        activate(device);
        LindorCenterWidget* page = enterInputMode();
        const auto input = device->findInput(0);
        select({input});
        const auto connector = input->getConnectors().first();
        int reads = 0;
        bool waitShownAtSend = false;
        // The handler runs while the page is still inside slot_SelectPresuppose, which makes it
        // the place to see whether the dialog was up at the moment the timing went out. After the
        // call the dialog is hidden again.
        control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>& records, QString&) {
            if (!records.empty() && records.front().hasKey(Model::Input::FrameTiming))
                waitShownAtSend = waitingDialogShown(page);
            // The count goes up only for a connector read, since the conditions before it stop the
            // evaluation otherwise. It is raised before the comparison, so the first read is
            // number 1 and a change of 0 never matches.
            if (!records.empty() && isConnectorRead(records.front()) && ++reads == c.change) {
                connector->setActualFrameRate(c.zero ? QSize(0, 0) : QSize(1280, 720));
                connector->setActualRefresh(c.zero ? 0.0f : 60.0f);
            }
            return true;
        });
        control::CallRecorder::instance()->clear();
        page->slot_SelectPresuppose(QSize(1280, 720), 60.0f);
        EXPECT_EQ(reads, c.reads) << c.change;
        EXPECT_TRUE(waitShownAtSend) << "the wait shows before the timing goes out";
        EXPECT_FALSE(waitingDialogShown(page));
        const auto timings = sent<Zelk::VESA::s_DMTSchemaData>(Model::Input::FrameTiming);
        ASSERT_EQ(timings.size(), 1u);
        EXPECT_EQ(timings.front().hActive, 1280u);
        // The active size alone could be copied from the choice; the total of 1650 has to come
        // from the timing table, which shows that a full timing was looked up.
        EXPECT_EQ(timings.front().hTotal, 1650u) << "1280x720@60 from the table";
        EXPECT_FALSE(page->isWaiting());
        // The handler refers to variables of this round, so it is removed before the next round
        // creates its own device and counters.
        control::CallRecorder::instance()->resetHandler();
    }
}

TEST_F(PageTest, everySelectedInputGetsTheFirstInputsTimingAndAnOfflineDeviceIsNotWaitedFor)
{
    // The second argument makes the device itself offline, while its inputs remain online and
    // selectable.
    auto device = makeDevice({{0}, {1}}, false);
    const auto a = device->findInput(0);
    const auto b = device->findInput(1);
    auto timing = b->getFrameTiming();
    // The second input gets a clock and a polarity that differ from the first one's. If its own
    // timing were used as the base for what is sent, these values would turn up below.
    timing.pixelClock = 99.0f;
    timing.hPolarity = 1;
    b->setFrameTiming(timing);
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    select({a, b});
    int reads = 0;
    bool waitShown = false;
    control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>& records, QString&) {
        // The condition adds 0 or 1, so this counts the reads without a branch.
        reads += !records.empty() && isConnectorRead(records.front());
        // Once seen, the dialog stays noted: a wait shown briefly at any recorded call is caught,
        // even if it is gone by the end.
        waitShown = waitShown || waitingDialogShown(page);
        return true;
    });
    control::CallRecorder::instance()->clear();
    page->slot_SelectPresuppose(QSize(1280, 720), 60.0f);
    EXPECT_EQ(reads, 0) << "offline: sent without a wait";
    EXPECT_FALSE(waitShown) << "offline: the wait never shows";
    const auto timings = sent<Zelk::VESA::s_DMTSchemaData>(Model::Input::FrameTiming);
    ASSERT_EQ(timings.size(), 2u);
    EXPECT_EQ(timings[0].pixelClock, a->getFrameTiming().pixelClock);
    EXPECT_EQ(timings[0].hActive, 1280u);
    EXPECT_EQ(timings[1], timings[0]) << "the second input gets the timing made from the first one's";
    EXPECT_EQ(timings[1].pixelClock, timings[0].pixelClock);
    // The second input had polarity 1 before; the 0 shows that its own value was replaced along
    // with the rest.
    EXPECT_EQ(timings[1].hPolarity, 0);

    // A table timing beyond the connector's 165 MHz goes nowhere and says why.
    control::CallRecorder::instance()->clear();
    Zelk::Widgets::testing::clearRecordedBoxes();
    page->slot_SelectPresuppose(QSize(1920, 1200), 60.0f);
    EXPECT_TRUE(sent<Zelk::VESA::s_DMTSchemaData>(Model::Input::FrameTiming).empty());
    const auto boxes = Zelk::Widgets::testing::recordedBoxes();
    // Both inputs are still selected and both are refused, yet the warning appears once per choice
    // and not once per input.
    ASSERT_EQ(boxes.size(), 1) << "one warning for the choice";
    EXPECT_EQ(boxes.first().text, QStringLiteral("The bandwidth exceeded the max bandwidth limit!"));
}

// A choice that no timing can be made of sends nothing, waits for nothing and leaves the
// page free for the next choice.
TEST_F(PageTest, aChoiceWithoutATimingSendsNothing)
{
    auto device = makeDevice({{0}});
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    select({device->findInput(0)});
    // A width of 0 is no picture size, and a rate that is not a number compares false with every
    // value, so neither can match or be rounded to a table entry.
    const std::pair<QSize, float> choices[] = {{QSize(0, 1080), 60.0f}, {QSize(1280, 720), std::nanf("")}};
    for (const auto& choice : choices) {
        control::CallRecorder::instance()->clear();
        page->slot_SelectPresuppose(choice.first, choice.second);
        // The recorder is asked for its whole size, not only for timings: a connector read would
        // count too, so this also shows that no wait was started.
        EXPECT_EQ(control::CallRecorder::instance()->size(), 0) << choice.first.width() << "@" << choice.second;
        EXPECT_FALSE(page->isWaiting());
        EXPECT_FALSE(waitingDialogShown(page));
    }
}

TEST_F(PageTest, anInputWhoseConnectorCannotBeReadGetsNoPresetAndTheUserIsTold)
{
    // The second input's connector type is in no catalogue: its limits are unknown.
    auto device = makeDevice({{0}, {1, true, true, Model::ConnectorType(200)}}, false);
    const auto a = device->findInput(0);
    const auto b = device->findInput(1);
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    // The readable input comes first and the unreadable one second, so the test shows that one
    // refused input does not hold back the other.
    select({a, b});
    control::CallRecorder::instance()->clear();
    Zelk::Widgets::testing::clearRecordedBoxes();
    page->slot_SelectPresuppose(QSize(1280, 720), 60.0f);
    // The objects' addresses are collected instead of the timings, because what matters is who
    // received one. Comparing the whole list also proves that the first input got it just once.
    std::vector<const void*> receivers;
    for (const auto& call : control::CallRecorder::instance()->calls(control::Api::Update))
        if (call.hasKey(int(Model::Input::FrameTiming)))
            receivers.push_back(call.object.address);
    EXPECT_EQ(receivers, std::vector<const void*>{a.data()}) << "only the input that could be checked";
    const auto boxes = Zelk::Widgets::testing::recordedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().title, QStringLiteral("Tip"));
    EXPECT_EQ(boxes.first().text,
              QStringLiteral("The connector information of the input cannot be read, so the resolution is not sent."));
    // The box names the input that was left out, so with several selected the user knows which one
    // kept its resolution.
    EXPECT_EQ(boxes.first().informativeText, b->getName());
    EXPECT_EQ(boxes.first().icon, QMessageBox::Warning);
}

TEST_F(PageTest, aSecondChoiceDuringTheWaitIsRefusedAndThePageMayGoAway)
{
    // The timers below fire after 5 ms and must do so inside a wait. Whoever shortens these times
    // has to keep the waits longer than that.
    Lindor::Internal::DeviceWaitTimes::current() = {30, 20, 4};
    auto device = makeDevice({{0}});
    activate(device);
    QPointer<LindorCenterWidget> page = enterInputMode();
    select({device->findInput(0)});
    control::CallRecorder::instance()->clear();
    bool refusedInside = false;
    // This fires only because the page handles events while it waits. The variable records that
    // the wait was on when the second choice came; the refusal itself is proved further down by
    // the single timing sent. The page is the timer's context, so the call is dropped if the page
    // goes first.
    QTimer::singleShot(5, page, [&] {
        refusedInside = page->isWaiting();
        page->slot_SelectPresuppose(QSize(1024, 768), 60.0f);
    });
    page->slot_SelectPresuppose(QSize(1280, 720), 60.0f);
    EXPECT_TRUE(refusedInside);
    EXPECT_EQ(sent<Zelk::VESA::s_DMTSchemaData>(Model::Input::FrameTiming).size(), 1u);

    // A page deleted in the middle of its wait: the wait ends without touching it.
    QPointer<LindorCenterWidget> doomed = new LindorCenterWidget;
    // This timer has no context object, since its job is to delete the page. The page is held in a
    // QPointer, which turns null on deletion, so the check after the call does not touch freed
    // memory.
    QTimer::singleShot(5, [&] { delete doomed.data(); });
    int reads = 0;
    control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>& records, QString&) {
        reads += !records.empty() && isConnectorRead(records.front());
        return true;
    });
    // The new page needs no selection of its own: the selection lives in the shared hub and still
    // holds the input chosen above. The call returns after its own object has been destroyed, so
    // nothing behind the wait may use a member.
    doomed->slot_SelectPresuppose(QSize(1024, 768), 60.0f);
    EXPECT_TRUE(doomed.isNull());
    // The page is gone before the first read is due, so the wait must end without one.
    EXPECT_EQ(reads, 0);
}

TEST_F(PageTest, tileClicksSelectTheirInputAndTilesForgetTheInputTheyShowedBefore)
{
    auto device = makeDevice({{0}, {1}, {2, true, false}});
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    auto* hub = Model::object_brige::instance();
    InputItemPushButton* second = page->visibleTiles().at(1);

    // The selection is emptied first, since activating the device may have chosen an input. The
    // right click comes before the left one so that it, too, meets an empty selection.
    hub->clearInputList(false);
    QTest::mouseClick(second, Qt::RightButton);
    EXPECT_TRUE(hub->selectedInputs().empty()) << "the right button selects nothing";
    QTest::mouseClick(second, Qt::LeftButton);
    ASSERT_EQ(hub->selectedInputs().size(), 1u) << "a click selects also when nothing was selected";
    EXPECT_EQ(hub->selectedInputs().front()->getKeyNo(), 1);
    EXPECT_TRUE(second->isFlat());
    // The spy is set up after the first left click, so it counts only what the repeated click
    // announces.
    QSignalSpy announced(hub, &Model::object_brige::signal_selectedInputsChanged);
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_EQ(announced.count(), 0) << "the selected tile again changes nothing";

}

// A shown page that was left without a device takes the next one that becomes active.
TEST_F(PageTest, aPageWithoutADeviceTakesTheNextOne)
{
    auto device = makeDevice({{0}, {1}});
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    // An empty weak pointer stands for "no device". The local variable keeps the device alive
    // meanwhile, so the same one can be activated again.
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    QCoreApplication::processEvents();
    activate(device);
    EXPECT_EQ(visibleKeys(page), QList<int>({0, 1}));
}

// Without a device the page offers nothing to edit, and a refresh or a timing choice
// that still reaches it sends nothing.
TEST_F(PageTest, aPageWithoutADeviceOffersNoInputControlsAndSendsNothing)
{
    auto device = makeDevice({{0}, {1}});
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    ASSERT_TRUE(page);
    // The button must be enabled with a device present; otherwise finding it disabled later would
    // prove nothing.
    ASSERT_TRUE(page->refreshButton()->isEnabled());
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->emptyStateButton()->isHidden());
    for (QWidget* control : std::initializer_list<QWidget*>{page->nameEdit(), page->refreshButton(),
                                                            page->propertiesButton(), page->presetButton()})
        EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();

    control::CallRecorder::instance()->clear();
    // The slots are called directly because a click on a disabled button does nothing and would
    // never reach the code under test.
    page->slot_ButtonRefreshClicked();
    page->slot_SelectPresuppose(QSize(1280, 720), 60.0f);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_FALSE(waitingDialogShown(page));
}

TEST_F(PageTest, refreshReadsEveryConnectorAndTheFirstActiveInputOnly)
{
    auto device = makeDevice({{0, true, false}, {1, true, false}, {2}});
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    select({device->findInput(0), device->findInput(1), device->findInput(2)});
    control::CallRecorder::instance()->clear();
    page->refreshButton()->click();
    int connectorReads = 0;
    std::vector<QString> interlaceReads;
    for (const auto& call : control::CallRecorder::instance()->calls(control::Api::Query)) {
        connectorReads += isConnectorRead(call);
        if (call.hasKey(Model::Input::InterlaceRead))
            interlaceReads.push_back(call.object.identity);
    }
    // One read for each of the three selected inputs: those without a signal are asked as well,
    // since a refresh is how a new signal is noticed.
    EXPECT_EQ(connectorReads, 3);
    ASSERT_EQ(interlaceReads.size(), 1u);
    EXPECT_TRUE(interlaceReads[0].contains(QStringLiteral("Input 2"))) << interlaceReads[0].toStdString();
}

// Of several active inputs only the first one's scan is read again.
TEST_F(PageTest, refreshReadsTheScanOfTheFirstOfSeveralActiveInputs)
{
    auto device = makeDevice({{0}, {1}});
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    // The input with key 1 is put before key 0, so the order of the selection and the order of the
    // keys differ and the expected read tells which of them counts.
    select({device->findInput(1), device->findInput(0)});
    control::CallRecorder::instance()->clear();
    page->refreshButton()->click();
    std::vector<QString> interlaceReads;
    for (const auto& call : control::CallRecorder::instance()->calls(control::Api::Query))
        if (call.hasKey(Model::Input::InterlaceRead))
            interlaceReads.push_back(call.object.identity);
    ASSERT_EQ(interlaceReads.size(), 1u);
    EXPECT_TRUE(interlaceReads[0].contains(QStringLiteral("Input 2"))) << interlaceReads[0].toStdString();
}

// A name finished after the selection was emptied is dropped: there is no input to take it.
TEST_F(PageTest, aNameFinishedWithNothingSelectedSendsNothing)
{
    auto device = makeDevice({{0}, {1}});
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    // The device stays active and only the selection goes, which separates this case from a page
    // without a device.
    Model::object_brige::instance()->clearInputList(true);
    page->nameEdit()->setText(QStringLiteral("Camera B"));
    // Clearing comes after the text is set, so that only the finished signal can be the cause of a
    // recorded call.
    control::CallRecorder::instance()->clear();
    emit page->nameEdit()->editingFinished();
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
    EXPECT_EQ(device->findInput(0)->getName(), QStringLiteral("Input 1"));
}

TEST_F(PageTest, aReusedTileFollowsOnlyItsNewInputAndShowsNamesAsText)
{
    auto device = makeDevice({{0}, {1}, {2, true, false}});
    activate(device);
    // Reused for another input, a tile stops following the first one's connectors.
    InputItemPushButton tile;
    // The second argument is the input's key. Setting the same input twice must not connect twice,
    // or each signal change would build the tile's content twice.
    tile.setInput(0, 0);
    tile.setInput(0, 0);
    EXPECT_EQ(tile.connectionCount(), 1);
    tile.setInput(0, 2);
    EXPECT_EQ(tile.connectionCount(), 1);
    // The capture starts after the setInput calls, so the messages they cause are not counted. The
    // test recognises a rebuild by the debug text "initContent"; if the tile's message changes,
    // these counts have to follow.
    Model::testing::MessageCapture log;
    emit device->findInput(0)->getConnectors().first()->signal_connectorSignalChanged();
    EXPECT_EQ(log.count(QtDebugMsg, QStringLiteral("initContent")), 0);
    emit device->findInput(2)->getConnectors().first()->signal_connectorSignalChanged();
    EXPECT_EQ(log.count(QtDebugMsg, QStringLiteral("initContent")), 1);
    EXPECT_EQ(tile.resolutionLabel()->text(), QStringLiteral("No Signal"));
    // The label shows the key plus one: key 2 is shown as 3.
    EXPECT_EQ(tile.indexLabel()->text(), QStringLiteral("3"));

    // Device names are text, never markup.
    device->findInput(2)->setName(QStringLiteral("<b>x</b>"));
    tile.initContent();
    EXPECT_EQ(tile.nameLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(tile.nameLabel()->text(), QStringLiteral("<b>x</b>"));
    // The label's plain format does not cover its tool tip. Qt shows a tool tip as rich text when
    // it looks like markup, so the name must be escaped there separately.
    EXPECT_FALSE(tile.nameLabel()->toolTip().contains(QStringLiteral("<b>")));
}

// The model words a tile's position in the current language: a language change while the
// page shows words the shown tiles' positions anew, as a page made in that language does.
TEST_F(PageTest, aLanguageChangeWordsTheShownTilesPositionsAnew)
{
    activate(makeDevice({{0}, {1, true, false}}));
    LindorCenterWidget* page = enterInputMode();
    ASSERT_TRUE(page);
    // The tiles are fetched once and read again after each language change. This way the test
    // shows that the existing tiles are worded anew, not that new ones replaced them.
    const QList<InputItemPushButton*> tiles = page->visibleTiles();
    ASSERT_EQ(tiles.size(), 2);
    const auto positions = [&tiles] {
        return QStringList{tiles[0]->positionLabel()->text(), tiles[1]->positionLabel()->text()};
    };
    EXPECT_EQ(positions(), QStringList({"Slot 1-1", "Slot 2-1"}));
    // Only the model's catalogue is loaded. The positions change because the model words them,
    // while the tile's own "No Signal" stays English, as checked below.
    ASSERT_TRUE(tiventest::changeLanguage(page, TIVEN_TRANSLATIONS_DIR, {"model_zh_CN"}));
    EXPECT_EQ(positions(), QStringList({QString::fromUtf8("槽位 1-1"), QString::fromUtf8("槽位 2-1")}));
    EXPECT_EQ(tiles[1]->resolutionLabel()->text(), "No Signal");
    ASSERT_TRUE(tiventest::changeLanguage(page, TIVEN_TRANSLATIONS_DIR));
    EXPECT_EQ(positions(), QStringList({"Slot 1-1", "Slot 2-1"}));
}

namespace {

// Reads the protected left flag of a pop-up page.
struct LeftFlag : Core::PropertyPopupSubWidget
{
    // Works on any pop-up page, though none of them is a LeftFlag: no object of this type is
    // created, it only opens the way to the protected member.
    static bool of(Core::PropertyPopupSubWidget* page)
    {
        // A protected member may be named here only through the derived class. As the base
        // declares it, the resulting pointer belongs to the base type and can be applied to any
        // such page.
        const auto flag = &LeftFlag::isLevave;
        return (page->*flag)();
    }
};

} // namespace

TEST_F(PageTest, theModeEntersAndLeavesOnePageAndOneHost)
{
    Lindor::Internal::LindorMode* mode = m_plugin->mode();
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->id(), Zelk::Utils::Id("Lindor"));
    EXPECT_EQ(mode->priority(), 891);
    EXPECT_EQ(mode->displayName(), QStringLiteral("Input"));
    EXPECT_EQ(mode->objectName(), QStringLiteral("LindorModel"));
    EXPECT_TRUE(mode->hasKestrin());
    EXPECT_TRUE(mode->hasDeviceToolBar());
    ASSERT_EQ(mode->icons().size(), 3u);
    EXPECT_EQ(int(mode->icons()[1].first), 2);
    EXPECT_EQ(m_manager->findMode("Lindor"), mode);
    // The page is created on first entry, so this check has to come before enterInputMode().
    EXPECT_FALSE(m_plugin->centerPage()) << "no page before the mode is entered";
    // Asking twice must give the same pop-up page, not a new one per call.
    EXPECT_EQ(mode->propertyPopupSubWidget(), mode->propertyPopupSubWidget());

    activate(makeDevice({{0}}));
    LindorCenterWidget* page = enterInputMode();
    ASSERT_TRUE(page);
    EXPECT_TRUE(Core::ModeManager::existCenterWidget("Lindor.Central"));
    // Entering again while the mode is already active returns the existing page.
    EXPECT_EQ(enterInputMode(), page);
    EXPECT_TRUE(LeftFlag::of(mode->host())) << "only the pop-up enters its host";
    QString reason;
    EXPECT_TRUE(mode->toggleEnable(reason));
    // The second mode exists so that activating it makes the first one leave. It lives on the
    // stack and must be removed from the manager before the test ends, or the manager would keep a
    // dangling pointer.
    Kestrin::IKestrinMode other;
    other.setId("Other");
    other.setPriority(895);
    m_manager->addMode(&other);
    m_manager->activateMode("Other");
    EXPECT_FALSE(Core::ModeManager::existCenterWidget("Lindor.Central"));
    // Leaving takes the page out of the registered centre widgets but does not delete it, so the
    // next entry finds the same object.
    EXPECT_EQ(m_plugin->centerPage(), page) << "kept for the next entry";
    m_manager->removeMode(&other);
}

// The plug-in shut down and destroyed leaves no instance behind for the callers that look
// it up (the mode's video refresh, the test driver).
TEST_F(PageTest, theInstanceGoesWithThePlugin)
{
    ASSERT_EQ(Lindor::LindorPlugin::instance(), m_plugin);
    // Shutdown is announced before the deletion, the order in which a plug-in normally goes.
    m_plugin->aboutToShutdown();
    delete m_plugin;
    // Cleared so that nothing later uses the deleted object through this member; deleting a null
    // pointer has no effect.
    m_plugin = nullptr;
    EXPECT_EQ(Lindor::LindorPlugin::instance(), nullptr);
}

// A tile click without an active device, or while the selection's first input has left
// the device, leaves the selection as it is and announces nothing.
TEST_F(PageTest, aTileClickWithoutADeviceOrUnderAStaleSelectionChangesNothing)
{
    auto device = makeDevice({{0}, {1}});
    activate(device);
    auto* hub = Model::object_brige::instance();
    // The tile stands alone, outside the page, so the page cannot replace or hide it when the
    // device goes.
    InputItemPushButton tile;
    tile.setInput(0, 1);

    select({device->findInput(0)});
    // The selected input is removed, not the tile's. The selection keeps its entry but the entry
    // no longer leads to an input: the size stays 1 while the first element tests false. The
    // tile's own input, key 1, is still there, so the stale entry alone must stop the click.
    ASSERT_TRUE(device->removeInput(device->findInput(0)));
    ASSERT_EQ(hub->selectedInputs().size(), 1u);
    ASSERT_FALSE(hub->selectedInputs().front());
    QSignalSpy announced(hub, &Model::object_brige::signal_selectedInputsChanged);
    QTest::mouseClick(&tile, Qt::LeftButton);
    EXPECT_EQ(announced.count(), 0) << "a stale selection";
    EXPECT_EQ(hub->selectedInputs().size(), 1u);

    hub->setActiveDevice(std::weak_ptr<Model::Device>());
    hub->clearInputList(false);
    // Taking away the device and the selection may itself announce changes; the count starts anew
    // so that only the click is measured.
    announced.clear();
    QTest::mouseClick(&tile, Qt::LeftButton);
    EXPECT_EQ(announced.count(), 0) << "no active device";
    EXPECT_TRUE(hub->selectedInputs().empty());
}

// In the shipped theme the tiles have the theme's tile background, the selected one a
// two pixel orange frame and the others a thin grey one.
TEST_F(PageTest, theSelectedTileIsDrawnWithTheOrangeFrame)
{
    applyShippedStyle();
    activate(makeDevice({{0}, {1}}));
    LindorCenterWidget* page = enterInputMode();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->visibleTiles().size(), 2);
    m_window->resize(1400, 700);
    QCoreApplication::processEvents();
    // The selection is made with a real click, and the events after it let the tile repaint before
    // its picture is taken.
    QTest::mouseClick(page->visibleTiles().at(1), Qt::LeftButton);
    QCoreApplication::processEvents();
    savePicture(page, QStringLiteral("inprocess-selected-tile.png"));
    const QColor background(0x26, 0x28, 0x2c);
    // The two colours are the outermost pixel column and the one next to it. For tile 0 the inner
    // one is already background, so its frame is one pixel wide; for tile 1 both are orange, so
    // the frame has two.
    const struct {
        int index;
        QColor outer;
        QColor inner;
    } cases[] = {{0, QColor(0x3a, 0x3d, 0x44), background}, {1, QColor(0xe6, 0x70, 0x07), QColor(0xe6, 0x70, 0x07)}};
    for (const auto& c : cases) {
        InputItemPushButton* tile = page->visibleTiles().at(c.index);
        const QImage picture = tile->grab().toImage();
        // The frame's right edge, halfway down (the preview covers the left one), and the
        // tile's ground in its lower right corner.
        const int w = picture.width();
        const int h = picture.height();
        // Columns count from 0, so w - 1 is the last one and w - 2 the one before it.
        EXPECT_EQ(picture.pixelColor(w - 1, h / 2), c.outer) << c.index;
        EXPECT_EQ(picture.pixelColor(w - 2, h / 2), c.inner) << c.index;
        // Five pixels in from both edges is past even the wider frame, so selected and unselected
        // tiles must show the same ground here.
        EXPECT_EQ(picture.pixelColor(w - 5, h - 5), background) << c.index;
    }
}
