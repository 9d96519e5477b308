/*
 * Fills the input, screen and AUX header strips from small device models and checks which entries
 * they list, in what order, with what labels, and what a drag carries. The fixtures make their
 * device the active one on the shared object_brige, where entries look up their data by key, and a
 * strip is filled or refilled by initListWidgetItem. A drag starts with a press on an entry, which
 * the strip remembers as pressedKey, and goes on with a mouse move sent to the strip, which calls
 * dragRunner; 255 means that nothing is held. The tests put a lambda in dragRunner to record the
 * drag's data and picture. The AUX headers also write to the selection kept on object_brige.
 */
#include "widgettestsupport.h"

#include <korvowidgets/inputlistwidget.h>
#include <korvowidgets/qwraplabel.h>
#include <korvowidgets/screenheaderlistwidget.h>
#include <korvowidgets/screenlistwidget.h>
#include <korvowidgets/touchcheckbox.h>

#include <model/connector.h>
#include <model/deviceconfigmanager.h>
#include <model/objectbrige.h>
#include <model/slot.h>

#include <QButtonGroup>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Korvo::Widgets;

namespace {

// Adds an input with the given key on a new connector of the slot.
Model::weak_RInput addInput(Model::Device& device, const std::shared_ptr<Model::Slot>& slot, uchar key, bool active,
                            QSize size = QSize(1920, 1080), float rate = 60.f, bool interlaced = false)
{
    // Keys count from zero while the names made here count from one, so key 5 becomes "Input 6".
    // The size and rate are used only when the input is active; an inactive one keeps its
    // connector without a signal.
    auto connector = slot->addConnector();
    connector->setType(Model::CT_HDMI14);
    auto input = Strell::object_container<Model::Input>::create();
    input->setKeyNo(key);
    input->setName(QStringLiteral("Input %1").arg(key + 1));
    input->setIsInterlacing(interlaced);
    connector->tryUse();
    input->addConnector(slot, connector);
    if (active) {
        connector->setActualFrameRate(size);
        connector->setActualRefresh(rate);
        connector->setActived(true);
    }
    return device.addInput(input);
}

// Sets up an online slot with the inputs 5, 2 and 7, of which 2 has no signal, and an offline slot
// with input 3. The keys are added out of order so that the sorting of the list shows.
class SourceLists : public widgettest::WidgetFixture
{
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        device = std::make_shared<Model::Device>(Model::testing::kDemoModelId);
        auto online = device->addSlot(0, Model::Slot::InputCard, 0x102);
        online->setOnline(Model::Slot::Normal);
        auto offline = device->addSlot(1, Model::Slot::InputCard, 0x102);
        offline->setOnline(Model::Slot::Offline);
        addInput(*device, online, 5, true, QSize(1920, 1080), 59.94f);
        addInput(*device, online, 2, false);
        addInput(*device, online, 7, true, QSize(1920, 1080), 60.f, true);
        addInput(*device, offline, 3, true);
        // Entries hold a key rather than the input itself and find it through the active device,
        // so this has to come before a list is filled.
        Model::object_brige::instance()->setActiveDevice(device);
    }

    // Returns the entries in the order shown. A button of another type would appear as a null
    // pointer, because qobject_cast does not skip it.
    QList<InputDetailListWidgetItem*> items(InputListWidget& list)
    {
        QList<InputDetailListWidgetItem*> out;
        for (QAbstractButton* b : list.getContentButtons())
            out << qobject_cast<InputDetailListWidgetItem*>(b);
        return out;
    }

    std::shared_ptr<Model::Device> device;
};

TEST_F(SourceLists, InputsActiveFirstThenByKeyOnlineOnly)
{
    InputListWidget list(nullptr);
    int provided = 0;
    // Stands in for the video source: it fills the frame passed by reference and returns true to
    // say that there is one.
    list.initListWidgetItem([&provided](Model::weak_RInput, QPixmap& frame, const QSize&) {
        ++provided;
        frame = QPixmap(320, 180);
        frame.fill(Qt::darkCyan);
        return true;
    });
    const auto shown = items(list);
    // Four inputs exist, but input 3 lies on the offline slot and is left out. Of the others, 5
    // and 7 have a signal and come first by key; 2 comes last although its key is the lowest.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.at(0)->inputKeyNo(), 5);
    EXPECT_EQ(shown.at(1)->inputKeyNo(), 7);
    EXPECT_EQ(shown.at(2)->inputKeyNo(), 2);
    EXPECT_GT(provided, 0);

    // The rate is written without needless decimals, 59.94 but 60, and an interlaced signal gets
    // an "i" after its size.
    EXPECT_EQ(shown.at(0)->formatLabel()->text(), QString("1920x1080@59.94Hz"));
    EXPECT_EQ(shown.at(1)->formatLabel()->text(), QString("1920x1080i@60Hz"));
    EXPECT_EQ(shown.at(2)->formatLabel()->text(), QString("No signal"));
    // Labels count from one: key 5 is shown as 6, and the first connector of slot 0 as In1-1.
    EXPECT_EQ(shown.at(0)->keyLabel()->text(), QString("6"));
    EXPECT_EQ(shown.at(0)->slotLabel()->text(), QString("In1-1"));
    EXPECT_TRUE(shown.at(0)->keyLabel()->property("HasSignal").toBool());
    EXPECT_FALSE(shown.at(2)->nameLabel()->property("HasSignal").toBool());
}

TEST_F(SourceLists, RebuildReusesHiddenButtons)
{
    InputListWidget list(nullptr);
    list.initListWidgetItem(nullptr);
    const auto first = items(list);
    ASSERT_EQ(first.size(), 3);
    // Only input 5 is left after this, so the rebuild shows one button and keeps the other two
    // hidden for later use.
    device->removeInput(device->findInput(7));
    device->removeInput(device->findInput(2));
    list.initListWidgetItem(nullptr);
    EXPECT_EQ(list.itemCount(), 1);
    EXPECT_EQ(list.hiddenButtonCount(), 2);
    auto slot = device->getSlot(0);
    // Four inputs now need buttons: the one in use and the two hidden ones serve three of them,
    // and only the fourth is new. That is why the loop below compares the first three and the
    // hidden count drops to 0.
    addInput(*device, slot, 9, false);
    addInput(*device, slot, 10, false);
    addInput(*device, slot, 11, false);
    list.initListWidgetItem(nullptr);
    const auto again = items(list);
    ASSERT_EQ(again.size(), 4);
    EXPECT_EQ(list.hiddenButtonCount(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(first.contains(again.at(i))) << "buttons are reused before new ones are made";
}

TEST_F(SourceLists, AShownTileAsksForItsFrameAtThePreviewsSize)
{
    // A tile that is out of sight asks for the frame as it is; one that is shown asks
    // for it at its preview's size, so a 4K frame is never converted whole for it.
    InputListWidget list(nullptr);
    QList<QSize> asked;
    list.initListWidgetItem([&asked](Model::weak_RInput, QPixmap& frame, const QSize& shown) {
        asked << shown;
        frame = QPixmap(2, 2);
        return true;
    });
    list.resize(260, 400);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // Filling and showing the list may already have asked for frames, so those requests are
    // dropped and only the ones from updateInputVideo are checked.
    asked.clear();
    list.updateInputVideo();
    ASSERT_EQ(asked.size(), 3);
    for (const QSize& shown : asked) {
        // A default QSize is not valid, so this shows that a real preview size was passed; the
        // limits after it keep that size to a small tile.
        EXPECT_TRUE(shown.isValid());
        EXPECT_LE(shown.width(), 100);
        EXPECT_LT(shown.height(), 400);
    }
}

TEST_F(SourceLists, InputDragCarriesZeroBasedKey)
{
    auto slot = device->getSlot(0);
    // Key 0 is the edge case: it is a valid key, and code that took zero for "no input" would lose
    // it. Its label reads 1, while the drag has to carry 0.
    addInput(*device, slot, 0, true);
    InputListWidget list(nullptr);
    list.initListWidgetItem([](Model::weak_RInput, QPixmap& frame, const QSize&) {
        frame = QPixmap(50, 50);
        frame.fill(Qt::red);
        return true;
    });
    InputDetailListWidgetItem* zero = nullptr;
    for (auto* item : items(list))
        if (item->inputKeyNo() == 0)
            zero = item;
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->keyLabel()->text(), QString("1"));

    list.resize(260, 400);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QByteArray payload;
    QString format;
    QSize pixmapSize;
    int drags = 0;
    list.dragRunner = [&](QMimeData* mime, const QPixmap& pixmap) {
        ++drags;
        format = mime->formats().value(0);
        payload = mime->data(format);
        pixmapSize = pixmap.size();
    };
    // The press goes to the entry and the move to the list, since the list remembers the key and
    // starts the drag. The list is shown first so that the entry has a real place to be pressed.
    QTest::mousePress(zero, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(list.pressedKey(), 0);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&list, &move);
    ASSERT_EQ(drags, 1);
    EXPECT_EQ(format, QString("application/tiven.input.keyno"));
    EXPECT_EQ(payload, QByteArray("0"));
    // The square 50 x 50 frame becomes 192 x 108, so the drag picture has a fixed size and does
    // not keep the frame's proportions.
    EXPECT_EQ(pixmapSize, QSize(192, 108));
    // Starting the drag ends the press, so further moves cannot start a second one.
    EXPECT_EQ(list.pressedKey(), 255);

    // A right button held starts nothing; a move without a press only logs.
    QTest::mousePress(zero, Qt::LeftButton, {}, QPoint(10, 10));
    QMouseEvent right(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::RightButton | Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&list, &right);
    EXPECT_EQ(drags, 1);
    // The move with the right button left the press in place, so the first plain move here makes
    // drag number 2. The second finds nothing held and adds none.
    QApplication::sendEvent(&list, &move);
    QApplication::sendEvent(&list, &move);
    EXPECT_EQ(drags, 2);
}

TEST_F(SourceLists, InputWithoutConnectorsHasEmptySlotLabel)
{
    auto input = Strell::object_container<Model::Input>::create();
    input->setKeyNo(20);
    input->setName("Loose");
    device->addInput(input);
    // The entry is made directly from a key, without a list, so updateUIFromData has to be called
    // by hand to fill its labels.
    InputDetailListWidgetItem item(20, nullptr);
    item.updateUIFromData();
    EXPECT_TRUE(item.slotLabel()->text().isEmpty());
    EXPECT_EQ(item.keyLabel()->text(), QString("21"));
    EXPECT_EQ(item.nameLabel()->fullText(), QString("Loose"));

    // A first connector that lies on no slot gives no slot either.
    auto unplaced = Strell::object_container<Model::Input>::create();
    unplaced->setKeyNo(21);
    // The connector exists but its slot pointer is null, a different case from an input with no
    // connector at all. Both must leave the slot label empty and still fill in the key.
    unplaced->addConnector(std::shared_ptr<Model::Slot>(), std::make_shared<Model::Connector>());
    device->addInput(unplaced);
    InputDetailListWidgetItem second(21, nullptr);
    second.updateUIFromData();
    EXPECT_TRUE(second.slotLabel()->text().isEmpty());
    EXPECT_EQ(second.keyLabel()->text(), QString("22"));
}

// The slot text names a position by the model's input, output and expansion ranges, each
// from its first position up to one before first + count.
TEST(InputSlotText, NamesEachRangeUpToItsEnd)
{
    // The ranges leave gaps on purpose: inputs are 2 to 5, outputs 6 to 7 and the expansion slot
    // is 9. Positions 1, 8 and 10 belong to none of them and test the edges.
    Model::s_DeviceConfig config;
    config.valid = true;
    config.modelId = 0x7e51;
    config.modelName = QStringLiteral("Slot text model");
    config.inputSlotStart = 2;
    config.inputSlotCount = 4;
    config.outputSlotStart = 6;
    config.outputSlotCount = 2;
    config.expansionSlotStart = 9;
    config.expansionSlotCount = 1;
    // The manager is a single shared instance, so the entry outlasts this test; its model id
    // should not be used for another configuration.
    Model::DeviceConfigManager::instance()->registerDeviceConfig(config);
    struct Case
    {
        quint16 model;
        int pos;
        // The flag takes precedence over the output name: position 7 reads Out2 without it and MVR
        // with it.
        bool mvr;
        const char* expected;
    };
    const Case cases[] = {
        {0x7e51, 1, false, "invalid slot type."}, {0x7e51, 2, false, "In1"},  {0x7e51, 5, false, "In4"},
        {0x7e51, 6, false, "Out1"},               {0x7e51, 7, false, "Out2"}, {0x7e51, 7, true, "MVR"},
        {0x7e51, 8, false, "invalid slot type."}, {0x7e51, 9, false, "Exp"},  {0x7e51, 10, false, "invalid slot type."},
        {0x7e50, 2, false, "invalid slot type."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InputDetailListWidgetItem::slotText(c.model, c.pos, c.mvr), QString::fromLatin1(c.expected))
            << c.pos << (c.mvr ? " mvr" : "");
    }
}

// A button whose input the device does not hold, or with no active device, keeps its
// labels and makes no connection.
TEST_F(SourceLists, AButtonWithoutItsInputChangesNothing)
{
    InputDetailListWidgetItem item(99, nullptr);
    // The case without a device has to come second, because the active device is taken away and
    // not put back within the loop.
    for (bool withDevice : {true, false}) {
        if (!withDevice)
            Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
        item.updateUIFromData();
        // Called along with the update because it looks up the same missing input, and has to cope
        // with finding nothing.
        item.createConnects();
        EXPECT_TRUE(item.keyLabel()->text().isEmpty()) << withDevice;
        EXPECT_TRUE(item.formatLabel()->text().isEmpty()) << withDevice;
        EXPECT_TRUE(item.slotLabel()->text().isEmpty()) << withDevice;
    }
}

TEST_F(SourceLists, ReleaseOfAnotherKeyKeepsPressedKey)
{
    InputListWidget list(nullptr);
    list.initListWidgetItem(nullptr);
    auto shown = items(list);
    ASSERT_GE(shown.size(), 2);
    // The signals are emitted directly, because a real mouse could hardly release an entry other
    // than the one pressed. Releasing 7 must leave 5 held; only releasing 5 itself resets the key
    // to 255.
    emit shown.at(0)->inputPressed(5);
    emit shown.at(1)->inputReleased(7);
    EXPECT_EQ(list.pressedKey(), 5);
    emit shown.at(0)->inputReleased(5);
    EXPECT_EQ(list.pressedKey(), 255);
}

// The drag picture is the frame at 192 x 108 with a one-pixel green line along each of its
// four edges.
TEST(InputDragPicture, IsOutlinedAlongAllFourEdges)
{
    QPixmap frame(50, 50);
    frame.fill(Qt::red);
    // The fast transformation does not blend neighbouring pixels, so the colours stay pure red and
    // green and can be compared exactly.
    const QImage image = outlinedDragPixmap(frame, Qt::FastTransformation).toImage();
    ASSERT_EQ(image.size(), QSize(192, 108));
    const QRgb green = QColor(Qt::green).rgb();
    // Walks count pixels from a starting point in the given step and returns how many are not
    // green, so a failure tells how much of the line is missing.
    const auto offLine = [&](QPoint from, QPoint step, int count) {
        int off = 0;
        for (int i = 0; i < count; ++i)
            off += image.pixel(from + i * step) != green;
        return off;
    };
    EXPECT_EQ(offLine({0, 0}, {1, 0}, 192), 0) << "top";
    // The last row is 108 - 1 = 107, and the last column below is 192 - 1 = 191.
    EXPECT_EQ(offLine({0, 107}, {1, 0}, 192), 0) << "bottom";
    EXPECT_EQ(offLine({0, 0}, {0, 1}, 108), 0) << "left";
    EXPECT_EQ(offLine({191, 0}, {0, 1}, 108), 0) << "right";
    // The centre must still be red, which rules out a picture filled with green.
    EXPECT_EQ(image.pixel(96, 54), QColor(Qt::red).rgb());
}

// Works on the demo device, made active so that the screen entries can find their screens by key.
class ScreenLists : public widgettest::WidgetFixture
{
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        device = Model::testing::makeDemoDevice();
        Model::object_brige::instance()->setActiveDevice(device);
    }
    QList<ScreenDetailListWidgetItem*> items(ScreenListWidget& list)
    {
        QList<ScreenDetailListWidgetItem*> out;
        for (QAbstractButton* b : list.getContentButtons())
            out << qobject_cast<ScreenDetailListWidgetItem*>(b);
        return out;
    }
    std::shared_ptr<Model::Device> device;
};

TEST_F(ScreenLists, PgmByDefaultThenBothBuses)
{
    ScreenListWidget list(nullptr);
    list.initListWidgetItem();
    auto shown = items(list);
    // Only the PGM bus is offered by default, which gives one entry for each screen.
    ASSERT_EQ(shown.size(), int(device->getScreens().size()));
    for (auto* item : shown)
        EXPECT_TRUE(item->nameLabel()->fullText().endsWith("-PGM"));
    EXPECT_TRUE(shown.at(0)->formatLabel()->text().endsWith("@60Hz")) << shown.at(0)->formatLabel()->text().toStdString();

    list.setSupportScreenTypeFlag(ScreenListWidget::PVWType, true);
    list.initListWidgetItem();
    shown = items(list);
    // With both buses on, each screen gives two neighbouring entries with the same key, PGM first
    // and PVW second.
    ASSERT_EQ(shown.size(), 2 * int(device->getScreens().size()));
    EXPECT_EQ(shown.at(0)->target(), Model::ScreenBase::TargetPGM);
    EXPECT_EQ(shown.at(1)->target(), Model::ScreenBase::TargetPVW);
    EXPECT_EQ(shown.at(0)->screenKeyNo(), shown.at(1)->screenKeyNo());
    EXPECT_TRUE(shown.at(1)->nameLabel()->fullText().endsWith("-PVW"));
    EXPECT_EQ(list.tipsTextLabel()->text(), QString("No PVW and PGM available. Please add them on Screen page."));
}

TEST_F(ScreenLists, ModelWithoutPvwGivesPgmOnly)
{
    // The model decides over the strip's own setting: PVW is switched on below, yet this model id
    // gives PGM entries only.
    device->setModelID(ScreenListWidget::NoPvwModelId);
    ScreenListWidget list(nullptr);
    list.setSupportScreenTypeFlag(ScreenListWidget::PVWType, true);
    list.initListWidgetItem();
    for (auto* item : items(list))
        EXPECT_EQ(item->target(), Model::ScreenBase::TargetPGM);
    EXPECT_FALSE(items(list).isEmpty());
}

TEST_F(ScreenLists, DragFormatsPerBus)
{
    ScreenListWidget list(nullptr);
    list.setSupportScreenTypeFlag(ScreenListWidget::PVWType, true);
    list.initListWidgetItem();
    auto shown = items(list);
    ASSERT_GE(shown.size(), 2);
    list.resize(260, 400);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QStringList formats;
    QList<QByteArray> payloads;
    QSize pixmapSize;
    list.dragRunner = [&](QMimeData* mime, const QPixmap& pixmap) {
        formats << mime->formats().value(0);
        payloads << mime->data(formats.last());
        pixmapSize = pixmap.size();
    };
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    for (int i : {0, 1}) {
        QTest::mousePress(shown.at(i), Qt::LeftButton, {}, QPoint(10, 10));
        // Each move ends the press before it, so the second round starts with nothing held.
        QApplication::sendEvent(&list, &move);
    }
    ASSERT_EQ(formats.size(), 2);
    EXPECT_EQ(formats.at(0), QString("application/tiven.pgm.keyno"));
    EXPECT_EQ(formats.at(1), QString("application/tiven.pvw.keyno"));
    EXPECT_EQ(payloads.at(0), QByteArray::number(shown.at(0)->screenKeyNo()));
    // Both payloads are the same screen key, so the receiver can tell the bus only by the MIME
    // format.
    EXPECT_EQ(payloads.at(0), payloads.at(1));
    EXPECT_EQ(pixmapSize, QSize(192, 108));
}

// The tip names the buses the strip offers; with none, the gap stays empty.
TEST_F(ScreenLists, TipNamesTheOfferedBuses)
{
    const struct
    {
        bool pvw;
        bool pgm;
        const char* tip;
    } rows[] = {
        {false, true, "No PGM available. Please add them on Screen page."},
        {true, false, "No PVW available. Please add them on Screen page."},
        {false, false, "No  available. Please add them on Screen page."},
    };
    ScreenListWidget list(nullptr);
    // Both flags are set in every round, so no row depends on what the one before it left behind.
    // In the last row the gap shows as two spaces in a row.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tip);
        list.setSupportScreenTypeFlag(ScreenListWidget::PVWType, row.pvw);
        list.setSupportScreenTypeFlag(ScreenListWidget::PGMType, row.pgm);
        EXPECT_EQ(list.tipsTextLabel()->text(), QString(row.tip));
    }
}

// A screen without its outputs gets no entry, and a bus switched off again loses its entries.
TEST_F(ScreenLists, OnlyCompleteScreensOfTheOfferedBusesAreListed)
{
    // Counted before the next line adds a screen that has no outputs, so this is the number of
    // screens that can be listed.
    const int complete = int(device->getScreens().size());
    device->addScreen();
    ScreenListWidget list(nullptr);
    list.setSupportScreenTypeFlag(ScreenListWidget::PVWType, true);
    list.initListWidgetItem();
    EXPECT_EQ(items(list).size(), 2 * complete);
    list.setSupportScreenTypeFlag(ScreenListWidget::PVWType, false);
    // Switching a bus off takes effect in the entries at the next fill, which is why the list is
    // built again before it is counted.
    list.initListWidgetItem();
    EXPECT_EQ(items(list).size(), complete);
    for (auto* item : items(list)) {
        EXPECT_EQ(item->target(), Model::ScreenBase::TargetPGM);
    }
}

// A drag starts from the entry held down, once, and only while it is still held, the strip
// takes the mouse and the screen still exists.
TEST_F(ScreenLists, ADragNeedsAHeldEntryOfAnExistingScreen)
{
    ScreenListWidget list(nullptr);
    list.initListWidgetItem();
    auto shown = items(list);
    ASSERT_GE(shown.size(), 2);
    const uchar first = shown.at(0)->screenKeyNo();
    const uchar second = shown.at(1)->screenKeyNo();
    int drags = 0;
    list.dragRunner = [&](QMimeData*, const QPixmap&) { ++drags; };
    // Sends a move straight to the strip with a chosen set of held buttons. QWidget ignores mouse
    // events while it is disabled, so for the disabled case the move is sent but has no effect.
    const auto move = [&](Qt::MouseButtons held) {
        QMouseEvent event(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(&list, &event);
    };
    // Emits the entry's own signal with an empty picture, which is enough to mark it as held
    // without showing the strip.
    const auto press = [&](int i) {
        emit shown.at(i)->screenPressed(shown.at(i)->screenKeyNo(), Model::ScreenBase::TargetPGM, QPixmap());
    };
    const struct
    {
        const char* name;
        std::function<void()> act;
        int drags;
    } rows[] = {
        {"a held entry drags once", [&] { press(0); move(Qt::LeftButton); move(Qt::LeftButton); }, 1},
        {"the right button held", [&] { press(0); move(Qt::LeftButton | Qt::RightButton); }, 0},
        {"a disabled strip",
         [&] {
             press(0);
             // The strip is disabled only after the press, so the key is already held when the
             // move is refused.
             list.setEnabled(false);
             move(Qt::LeftButton);
             list.setEnabled(true);
         },
         0},
        {"an entry let go", [&] { press(0); emit shown.at(0)->screenReleased(first); move(Qt::LeftButton); }, 0},
        {"another entry let go", [&] { press(0); emit shown.at(1)->screenReleased(second); move(Qt::LeftButton); }, 1},
        {"a screen gone since the press",
         [&] {
             // This case has to stay the last one, because it removes the second screen for good
             // and the rows above still use its entry.
             press(1);
             device->removeScreen(device->findScreen(second));
             move(Qt::LeftButton);
         },
         0},
    };
    ASSERT_NE(first, second);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        drags = 0;
        row.act();
        EXPECT_EQ(drags, row.drags);
        // Clears a press that the row may have left behind, as the right button and disabled cases
        // do. The drag this can start is not counted, since drags is read before it and set back
        // to 0 for the next row.
        move(Qt::LeftButton);
        EXPECT_EQ(list.pressedKey(), 255) << "a move that reached the strip ends the press";
    }
}

// A move that starts no drag, with the right button also held or over a disabled strip,
// keeps the held entry: the next plain move still drags it.
TEST_F(ScreenLists, AMoveThatStartsNoDragKeepsTheHeldEntry)
{
    ScreenListWidget list(nullptr);
    list.initListWidgetItem();
    auto shown = items(list);
    ASSERT_FALSE(shown.isEmpty());
    QList<QByteArray> payloads;
    list.dragRunner = [&](QMimeData* mime, const QPixmap&) { payloads << mime->data(mime->formats().value(0)); };
    const auto move = [&](Qt::MouseButtons held) {
        QMouseEvent event(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(&list, &event);
    };
    for (bool disabled : {false, true}) {
        SCOPED_TRACE(disabled ? "disabled strip" : "right button");
        payloads.clear();
        emit shown.at(0)->screenPressed(shown.at(0)->screenKeyNo(), Model::ScreenBase::TargetPGM, QPixmap());
        list.setEnabled(!disabled);
        // Either the right button or the disabled strip stops this move, one reason per round, so
        // a failure points to a single cause.
        move(disabled ? Qt::LeftButton : Qt::LeftButton | Qt::RightButton);
        list.setEnabled(true);
        EXPECT_EQ(list.pressedKey(), shown.at(0)->screenKeyNo());
        move(Qt::LeftButton);
        // Exactly one payload with the held key: the refused move added none, and the plain move
        // still knew which entry was pressed.
        EXPECT_EQ(payloads, QList<QByteArray>{QByteArray::number(shown.at(0)->screenKeyNo())});
    }
}

// An entry whose screen was removed, or with no active device, keeps what it showed.
TEST_F(ScreenLists, AnEntryWithoutItsScreenKeepsItsLabelsAndPicture)
{
    const uchar key = device->getScreens().front()->getKeyNo();
    ScreenDetailListWidgetItem item(key, Model::ScreenBase::TargetPGM);
    item.updateUIFromData();
    const QString name = item.nameLabel()->fullText();
    const QString format = item.formatLabel()->text();
    ASSERT_TRUE(name.endsWith("-PGM"));
    ASSERT_FALSE(item.picture().isNull());
    // The cache key identifies the pixmap's content, so an unchanged key shows that the picture
    // was not replaced, not even by one that looks alike.
    const qint64 picture = item.picture().cacheKey();
    device->removeScreen(device->findScreen(key));
    // The first round has a device without the screen, the second no device at all. The order
    // matters, because the device is not set again.
    for (bool withDevice : {true, false}) {
        if (!withDevice) {
            Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
        }
        item.updateUIFromData();
        EXPECT_EQ(item.nameLabel()->fullText(), name) << withDevice;
        EXPECT_EQ(item.formatLabel()->text(), format) << withDevice;
        EXPECT_EQ(item.picture().cacheKey(), picture) << withDevice;
    }
}

// Three AUX screens on the active device. The auxes member holds its own references, so a screen
// removed from the device lives on until its pointer is dropped here as well.
class AuxHeaders : public widgettest::WidgetFixture
{
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        device = std::make_shared<Model::Device>(Model::testing::kDemoModelId);
        for (int i = 0; i < 3; ++i)
            device->addAuxScreen()->setName(QStringLiteral("AUX %1").arg(i + 1));
        Model::object_brige::instance()->setActiveDevice(device);
        auxes = device->getAuxScreens();
    }
    QList<ScreenHeaderItem*> headers(ScreenHeaderListWidget& strip)
    {
        QList<ScreenHeaderItem*> out;
        for (QAbstractButton* b : strip.getContentButtons())
            out << qobject_cast<ScreenHeaderItem*>(b);
        return out;
    }
    std::shared_ptr<Model::Device> device;
    std::vector<std::shared_ptr<Model::AuxScreen>> auxes;
};

TEST_F(AuxHeaders, FirstScreenSelectedWhenSelectionEmpty)
{
    ScreenHeaderListWidget strip;
    strip.initListWidgetItem();
    auto* hub = Model::object_brige::instance();
    ASSERT_EQ(hub->selectedAuxScreen().size(), 1u);
    // Filling the strip with nothing selected is not a mere display step: it selects the first
    // screen on the hub and makes it the active one.
    EXPECT_EQ(hub->selectedAuxScreen().front(), auxes.at(0));
    EXPECT_EQ(hub->activeAuxScreen(), auxes.at(0));
    auto list = headers(strip);
    ASSERT_EQ(list.size(), 3);
    EXPECT_TRUE(list.at(0)->isChecked());
    EXPECT_FALSE(strip.multiSelectBox()->isChecked());
    EXPECT_TRUE(strip.buttonGroup()->exclusive());
    EXPECT_EQ(list.at(1)->text(), QString("AUX 2"));
}

TEST_F(AuxHeaders, TwoSelectedMeansMultiSelect)
{
    auto* hub = Model::object_brige::instance();
    // The selection is made before the strip is filled, because the strip takes its checked
    // headers and its multi-select mode from what it finds on the hub.
    hub->appendSelectedAuxScreen(std::weak_ptr<Model::AuxScreen>(auxes.at(0)));
    hub->appendSelectedAuxScreen(std::weak_ptr<Model::AuxScreen>(auxes.at(2)));
    hub->setActivedAuxScreen(auxes.at(2));
    ScreenHeaderListWidget strip;
    strip.initListWidgetItem();
    auto list = headers(strip);
    EXPECT_TRUE(list.at(0)->isChecked());
    EXPECT_FALSE(list.at(1)->isChecked());
    EXPECT_TRUE(list.at(2)->isChecked());
    EXPECT_TRUE(strip.multiSelectBox()->isChecked());
    EXPECT_FALSE(strip.buttonGroup()->exclusive());

    // Back to single mode: only the active screen stays; the clear is silent.
    QSignalSpy selection(hub, &Model::object_brige::signal_selectedAuxScreensChanged);
    // The active screen is the third, not the first, so keeping it shows that the active screen
    // decides which selection stays.
    strip.multiSelectBox()->button()->click();
    EXPECT_FALSE(list.at(0)->isChecked());
    EXPECT_TRUE(list.at(2)->isChecked());
    ASSERT_EQ(hub->selectedAuxScreen().size(), 1u);
    EXPECT_EQ(hub->selectedAuxScreen().front(), auxes.at(2));
    EXPECT_EQ(selection.count(), 1) << "clearAuxScreenList(false) then appendSelectedAuxScreen";
    EXPECT_TRUE(strip.buttonGroup()->exclusive());
}

TEST_F(AuxHeaders, LastCheckedHeaderStaysChecked)
{
    ScreenHeaderListWidget strip;
    strip.initListWidgetItem();
    // An exclusive button group would itself refuse to uncheck its last button. Turning that off
    // leaves the strip's own handling as the thing that keeps the header checked.
    strip.buttonGroup()->setExclusive(false);
    auto list = headers(strip);
    list.at(0)->setChecked(false);
    EXPECT_TRUE(list.at(0)->isChecked());
    EXPECT_EQ(Model::object_brige::instance()->selectedAuxScreen().size(), 1u);
}

TEST_F(AuxHeaders, WidthsShareTheViewport)
{
    ScreenHeaderListWidget strip;
    strip.initListWidgetItem();
    auto list = headers(strip);
    strip.resizeScreenItems(QSize(402, 38));
    EXPECT_EQ(list.at(0)->width(), 133);
    // The three widths checked here add up to 398, two less than the 400 given. An even share of
    // 398 is 132 whole pixels, and the last header takes what remains: 398 - 2 * 132 = 134.
    strip.resizeScreenItems(QSize(400, 38));
    EXPECT_EQ(list.at(0)->width(), 132);
    EXPECT_EQ(list.at(1)->width(), 132);
    EXPECT_EQ(list.at(2)->width(), 134);
    // An even share of 200 would be under 70 pixels, so the headers stay at 84 and together are
    // wider than the view.
    strip.resizeScreenItems(QSize(200, 38));
    for (auto* h : list)
        EXPECT_EQ(h->width(), 84);
}

TEST_F(AuxHeaders, TogglesOfAForeignButtonOrAGoneScreenSelectNothing)
{
    ScreenHeaderListWidget strip;
    strip.initListWidgetItem();
    const auto list = headers(strip);
    // In single mode, checking another button would uncheck the current header and so change the
    // selection by itself. Multi-select mode keeps that out of the test.
    strip.multiSelectBox()->button()->click();
    ASSERT_FALSE(strip.buttonGroup()->exclusive());
    auto* hub = Model::object_brige::instance();
    const auto before = hub->selectedAuxScreen();
    auto* foreign = new NaviSliderContentButton;
    foreign->setCheckable(true);
    strip.addContentButton(foreign);
    foreign->setChecked(true);
    ASSERT_TRUE(foreign->isChecked());
    EXPECT_EQ(hub->selectedAuxScreen(), before);
    ASSERT_TRUE(device->removeAuxScreen(auxes.at(2)));
    // The fixture's pointer is the last one to this screen; without dropping it the header's weak
    // pointer would not expire.
    auxes.pop_back();
    ASSERT_TRUE(list.at(2)->screen().expired());
    list.at(2)->setChecked(true);
    EXPECT_EQ(hub->selectedAuxScreen(), before);
    EXPECT_EQ(hub->activeAuxScreen(), auxes.at(0));
}

// The strip offers no add or clear button: only its arrows and the multi-select box stand
// beside the headers.
TEST_F(AuxHeaders, OnlyTheArrowsAreShownBesideTheHeaders)
{
    // Makes nine screens. At no less than 84 pixels each they need 756, more than the 520 of the
    // strip, so there is something to scroll.
    for (int i = 3; i < 9; ++i)
        device->addAuxScreen()->setName(QStringLiteral("AUX %1").arg(i + 1));
    ScreenHeaderListWidget strip;
    strip.initListWidgetItem();
    strip.resize(520, 40);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    widgettest::savePng(&strip, QStringLiteral("screenheaderlistwidget-arrows"));
    const auto content = strip.getContentButtons();
    QList<QToolButton*> shown;
    for (QToolButton* b : strip.findChildren<QToolButton*>()) {
        // Leaves out hidden buttons, the headers themselves and the button inside the multi-select
        // box, so that only the strip's own controls remain.
        if (b->isVisible() && !content.contains(b) && !strip.multiSelectBox()->isAncestorOf(b))
            shown << b;
    }
    EXPECT_EQ(shown, (QList<QToolButton*>{strip.prevButton(), strip.nextButton()}));
}

// Until the strip is rebuilt, a resize after the device or its AUX screens went leaves the
// headers as they were.
TEST_F(AuxHeaders, AResizeWithoutAuxScreensLeavesTheHeaders)
{
    ScreenHeaderListWidget strip;
    strip.initListWidgetItem();
    strip.resizeScreenItems(QSize(400, 38));
    const auto list = headers(strip);
    auto* hub = Model::object_brige::instance();
    // The two losses build on each other: the second puts the device back first, so that only its
    // missing AUX screens can stop the resize.
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"no device", [&] { hub->setActiveDevice(std::shared_ptr<Model::Device>()); }},
        {"no AUX screens",
         [&] {
             hub->setActiveDevice(device);
             for (const auto& aux : auxes)
                 device->removeAuxScreen(aux);
         }},
    };
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.first);
        loss.second();
        // Three headers sharing 300 pixels would be about 99 wide, so the old 132 and 134 show
        // that the resize was not carried out.
        strip.resizeScreenItems(QSize(300, 38));
        ASSERT_EQ(list.size(), 3);
        EXPECT_EQ(list.at(0)->width(), 132);
        EXPECT_EQ(list.at(2)->width(), 134);
    }
    EXPECT_TRUE(device->getAuxScreens().empty());
}

TEST_F(AuxHeaders, LongNameIsElided)
{
    auxes.at(1)->setName("An auxiliary screen with a very long name");
    ScreenHeaderListWidget strip;
    strip.initListWidgetItem();
    auto* header = headers(strip).at(1);
    // Works out the shown text again from the screen's name, so the check covers the header's
    // current state.
    header->updateScreenInfo();
    EXPECT_TRUE(header->text().endsWith(QChar(0x2026))) << header->text().toStdString();
}

} // namespace
