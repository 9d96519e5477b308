// The centre page and its tiles on the demo device: order, empty state, the entry
// selection, renaming, the preset timing with its per-output rules, and the tile looks
// and clicks.
#include "selvanefixture.h"

#include "outputitempushbutton.h"
#include "selvanecenterwidget.h"

#include <control/callrecorder.h>
#include <coreplugin/modemanager.h>
#include <languagechange.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/slot.h>
#include <othermainmode.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QToolButton>

#include <gtest/gtest.h>

using Selvane::Internal::OutputItemPushButton;
namespace ZW = Zelk::Widgets;

namespace {

QList<int> shownKeys(const Selvane::Internal::SelvaneCenterWidget* page)
{
    QList<int> keys;
    for (const OutputItemPushButton* tile : page->visibleTiles())
        keys << tile->keyNo();
    return keys;
}

int firstSelectedKey()
{
    const auto selected = Model::object_brige::instance()->selectedOutputs();
    return selected.empty() || !selected.front().data() ? -1 : selected.front().data()->getKeyNo();
}

QList<int> targets(const std::vector<control::CallRecord>& calls)
{
    QList<int> keys;
    for (const auto& call : calls)
        keys << call.object.identity.section(QLatin1Char(' '), 1, 1).toInt();
    return keys;
}

void limitHdmiBandwidth(quint32 limit)
{
    Model::s_ConnectorInfo info;
    ASSERT_TRUE(Model::ConnectorConfig::instance()->findConnectorInfo(Model::CardOutput, Model::CT_HDMI14, info));
    info.maxBand = limit;
    Model::ConnectorConfig::instance()->registerConnectorInfo(info);
}

} // namespace

TEST_F(SelvaneFixture, tilesFollowKeyOrderAndEnteringSelectsTheFirstTile)
{
    activate(makeOutputDevice({5, 2, 9}));
    enterOutputMode();
    EXPECT_EQ(shownKeys(centre()), QList<int>({2, 5, 9}));
    EXPECT_FALSE(centre()->emptyButton()->isVisibleTo(centre()));
    EXPECT_EQ(firstSelectedKey(), 2) << "the first tile, not the first output of the model";
    EXPECT_TRUE(centre()->findItem(1, 2)->isFlat());
    EXPECT_EQ(centre()->nameEdit()->text(), "Output 3");
    EXPECT_EQ(centre()->resolutionLabel()->text(), "1920x1080@60Hz");
    EXPECT_EQ(centre()->findItem(1, 2)->indexLabel()->text(), "3");
}

// The preset button names the output's timing when it is one of the connector's standards,
// and calls any other "Custom" (here the standard's rate at another size).
TEST_F(SelvaneFixture, thePresetButtonNamesAStandardTimingAndCallsOthersCustom)
{
    const auto device = makeOutputDevice({0, 1});
    Model::Output* custom = device->findOutput(1).data();
    Zelk::VESA::s_DMTSchemaData timing = custom->getFrameTiming();
    timing.hActive = 1916;
    custom->setFrameTiming(timing);
    activate(device);
    enterOutputMode();
    select({0});
    EXPECT_EQ(centre()->presetButton()->text(), "1920x1080@60Hz");
    select({1});
    EXPECT_EQ(centre()->presetButton()->text(), "Custom");
    select({0});
    EXPECT_EQ(centre()->presetButton()->text(), "1920x1080@60Hz");
}

// A standard size at a rate the connector does not list is "Custom" as well.
TEST_F(SelvaneFixture, thePresetButtonCallsAStandardSizeAtAnotherRateCustom)
{
    const auto device = makeOutputDevice({0});
    Model::Output* odd = device->findOutput(0).data();
    Zelk::VESA::s_DMTSchemaData timing = odd->getFrameTiming();
    timing.refreshRate = 55.0f;
    odd->setFrameTiming(timing);
    activate(device);
    enterOutputMode();
    select({0});
    EXPECT_EQ(centre()->presetButton()->text(), "Custom");
}

// An output that has lost its slot connectors has no connector standards to match: the bar
// still names it and shows its resolution.
TEST_F(SelvaneFixture, anOutputWithoutConnectorsIsShownWithoutAStandardLookUp)
{
    enterOutputMode();
    output(5)->clearConnectors();
    output(5)->setName(QStringLiteral("Bare"));
    select({5});
    EXPECT_EQ(centre()->nameEdit()->text(), "Bare");
    EXPECT_TRUE(centre()->nameEdit()->isEnabled());
    select({6});
    EXPECT_EQ(centre()->presetButton()->text(), "1920x1080@60Hz");
}

TEST_F(SelvaneFixture, allOutputsOfflineShowTheEmptyState)
{
    for (const auto& slot : m_device->getSlots())
        slot->setOnline(Model::Slot::Offline);
    select({0});
    enterOutputMode();
    EXPECT_TRUE(shownKeys(centre()).isEmpty());
    EXPECT_TRUE(centre()->emptyButton()->isVisibleTo(centre()));
    EXPECT_FALSE(centre()->emptyButton()->isEnabled());
    EXPECT_FALSE(centre()->propertyButton()->isEnabled());
    EXPECT_FALSE(centre()->presetButton()->isEnabled());
}

TEST_F(SelvaneFixture, severalSelectedBecomeTheFirstTileOnEntry)
{
    select({6, 7, 3});
    enterOutputMode();
    ASSERT_EQ(Model::object_brige::instance()->selectedOutputs().size(), 1u);
    EXPECT_EQ(firstSelectedKey(), 0);
    EXPECT_EQ(shownKeys(centre()).first(), 0);
}

TEST_F(SelvaneFixture, renameRules)
{
    enterOutputMode();
    select({6, 7});
    const QString seventh = output(7)->getName();
    struct Case
    {
        QString typed;
        bool sent;
        QString box;
    };
    const QList<Case> cases = {
        {output(6)->getName(), false, QString()},
        {QStringLiteral("  ") + output(6)->getName() + QStringLiteral(" "), false, QString()},
        {QStringLiteral("a/b"), false, QString()},
        {seventh, false, QStringLiteral("The Output name [%1] already exists!").arg(seventh)},
        {QStringLiteral("Left Wall"), true, QString()},
    };
    for (const Case& c : cases) {
        clearCalls();
        centre()->nameEdit()->setText(c.typed);
        emit centre()->nameEdit()->editingFinished();
        const auto calls = outputUpdates();
        if (c.sent) {
            ASSERT_EQ(calls.size(), 1u) << "only the first selected output is renamed";
            EXPECT_EQ(targets(calls), QList<int>({6}));
            EXPECT_EQ(calls.front().valueOf(Model::Output::Name)->value.cast<QString>(), c.typed);
        } else {
            EXPECT_TRUE(calls.empty()) << c.typed.toStdString();
        }
        const auto boxes = ZW::testing::recordedBoxes();
        if (c.box.isEmpty()) {
            EXPECT_TRUE(boxes.isEmpty()) << c.typed.toStdString();
        } else {
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_EQ(boxes.first().title, "Remind");
            EXPECT_EQ(boxes.first().text, c.box);
        }
    }
    EXPECT_EQ(output(6)->getName(), "Left Wall");
    EXPECT_EQ(output(7)->getName(), seventh);
}

TEST_F(SelvaneFixture, presetSendsTheTimingToEachFreeSelectedOutput)
{
    enterOutputMode();
    // 0 is on a screen (busy); 5 loses its slot connectors; 6 and 7 are free.
    output(5)->clearConnectors();
    select({6, 0, 5, 7});
    ASSERT_TRUE(output(0)->refrenceCounter()->isBusy());
    centre()->slot_SelectPresuppose(QSize(1280, 720), 60.0f);
    const auto calls = outputUpdates();
    EXPECT_EQ(targets(calls), QList<int>({6, 7}));
    for (const auto& call : calls) {
        const auto t = call.valueOf(Model::Output::FrameTiming)->value.cast<Zelk::VESA::s_DMTSchemaData>();
        EXPECT_EQ(t.hActive, 1280u);
        EXPECT_EQ(t.vActive, 720u);
        EXPECT_EQ(t.hTotal, 1650u);
    }
    EXPECT_EQ(output(7)->getFrameRate(), QSize(1280, 720));
    EXPECT_EQ(output(0)->getFrameRate(), QSize(1920, 1080));
}

TEST_F(SelvaneFixture, presetAboveTheConnectorBandwidthIsRefusedEvenFromTheTable)
{
    enterOutputMode();
    limitHdmiBandwidth(100000000);
    select({6});
    centre()->slot_SelectPresuppose(QSize(1920, 1080), 60.0f);
    EXPECT_TRUE(outputUpdates().empty());
    const auto boxes = ZW::testing::recordedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().title, "Tip");
    EXPECT_EQ(boxes.first().text, "The bandwidth exceeded the max bandwidth limit!");
    EXPECT_EQ(boxes.first().informativeText, "Maximum supported bandwidth:100M,Current bandwidth:148.5M.");
}

// A preset chosen once the selection has gone (the dialog outlives it) sends nothing.
TEST_F(SelvaneFixture, presetWithoutASelectedOutputSendsNothing)
{
    enterOutputMode();
    select({});
    clearCalls();
    centre()->slot_SelectPresuppose(QSize(1280, 720), 60.0f);
    EXPECT_TRUE(outputUpdates().empty());
    EXPECT_EQ(output(6)->getFrameRate(), QSize(1920, 1080));
}

TEST_F(SelvaneFixture, tileLooksNameElisionAndNumber)
{
    output(6)->setName(QStringLiteral("An output with a name far too long for its tile"));
    for (const auto& c : output(7)->getConnectors())
        c->setActived(true);
    enterOutputMode();
    OutputItemPushButton* longName = centre()->findItem(1, 6);
    ASSERT_TRUE(longName);
    const QFontMetrics metrics(longName->titleLabel()->font());
    EXPECT_TRUE(longName->titleLabel()->text().endsWith(QChar(0x2026)));
    EXPECT_LE(metrics.horizontalAdvance(longName->titleLabel()->text()), OutputItemPushButton::kTitleWidth);
    EXPECT_EQ(longName->titleLabel()->toolTip(), output(6)->getName());
    EXPECT_EQ(longName->titleLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(centre()->findItem(1, 0)->indexLabel()->text(), "1");

    EXPECT_EQ(firstSelectedKey(), 0);
    EXPECT_FALSE(centre()->presetButton()->isEnabled()) << "output 0 is on a screen";
    select({7});
    settle();
    EXPECT_TRUE(centre()->presetButton()->isEnabled());

    OutputItemPushButton* busy = centre()->findItem(1, 0);
    EXPECT_TRUE(busy->property("DeviceItemoutputBusy").toBool());
    EXPECT_FALSE(busy->property("DeviceItemoutput").toBool());
    EXPECT_FALSE(busy->titleLabel()->isEnabled());
    EXPECT_EQ(busy->screenLabel()->text(), m_device->getScreens().front()->getName());
    OutputItemPushButton* active = centre()->findItem(1, 7);
    EXPECT_TRUE(active->titleLabel()->property("DeviceItemtitleActived").toBool());
    EXPECT_FALSE(active->titleLabel()->property("DeviceItemtitle").toBool());
    EXPECT_TRUE(active->property("DeviceItemoutput").toBool());
    EXPECT_TRUE(active->titleLabel()->isEnabled());
    EXPECT_TRUE(active->screenLabel()->text().isEmpty());
}

// The model words a tile's position in the current language: a language change while the
// page shows words the shown tiles' positions anew, as a page made in that language does.
TEST_F(SelvaneFixture, aLanguageChangeWordsTheShownTilesPositionsAnew)
{
    activate(makeOutputDevice({5, 2}));
    enterOutputMode();
    const QList<OutputItemPushButton*> tiles = centre()->visibleTiles();
    ASSERT_EQ(tiles.size(), 2);
    const auto positions = [&tiles] {
        return QStringList{tiles[0]->positionLabel()->text(), tiles[1]->positionLabel()->text()};
    };
    EXPECT_EQ(positions(), QStringList({"Slot 3-2", "Slot 3-1"}));
    ASSERT_TRUE(tiventest::changeLanguage(centre(), TIVEN_TRANSLATIONS_DIR, {"model_zh_CN"}));
    EXPECT_EQ(positions(), QStringList({QString::fromUtf8("槽位 3-2"), QString::fromUtf8("槽位 3-1")}));
    ASSERT_TRUE(tiventest::changeLanguage(centre(), TIVEN_TRANSLATIONS_DIR));
    EXPECT_EQ(positions(), QStringList({"Slot 3-2", "Slot 3-1"}));
}

TEST_F(SelvaneFixture, tileClicks)
{
    enterOutputMode();
    OutputItemPushButton* tile = centre()->findItem(1, 6);
    ASSERT_TRUE(tile);
    QTest::mouseClick(tile, Qt::RightButton);
    EXPECT_EQ(firstSelectedKey(), 0) << "a right click changes nothing";
    QTest::mouseClick(tile, Qt::LeftButton);
    EXPECT_EQ(firstSelectedKey(), 6);
    settle();
    EXPECT_TRUE(tile->isFlat());
    // A click on the tile already selected leaves the selection as it is, unannounced.
    QSignalSpy announced(Model::object_brige::instance(), &Model::object_brige::signal_selectedOutputsChanged);
    QTest::mouseClick(tile, Qt::LeftButton);
    EXPECT_EQ(firstSelectedKey(), 6);
    EXPECT_EQ(announced.count(), 0);
    EXPECT_FALSE(centre()->findItem(1, 0)->isFlat());

    // An empty selection takes the clicked tile's output.
    Model::object_brige::instance()->clearOutputList(true);
    QTest::mouseClick(centre()->findItem(1, 7), Qt::LeftButton);
    EXPECT_EQ(firstSelectedKey(), 7);

    // A tile whose output left the device clears its labels and, clicked, the selection.
    ASSERT_TRUE(m_device->removeOutput(m_device->findOutput(uchar(6))));
    tile->setOutputKey(1, 6);
    EXPECT_TRUE(tile->titleLabel()->text().isEmpty());
    EXPECT_TRUE(tile->resolutionLabel()->text().isEmpty());
    QTest::mouseClick(tile, Qt::LeftButton);
    EXPECT_TRUE(Model::object_brige::instance()->selectedOutputs().empty());
}

TEST_F(SelvaneFixture, burstOfOutputChangesRebuildsOnce)
{
    enterOutputMode();
    const int before = centre()->refreshCount();
    for (int key : {4, 5, 6, 7})
        m_device->removeOutput(m_device->findOutput(uchar(key)));
    EXPECT_EQ(centre()->refreshCount(), before);
    settle();
    EXPECT_EQ(centre()->refreshCount(), before + 1);
    EXPECT_EQ(shownKeys(centre()), QList<int>({0, 1, 2, 3, Model::testing::kDemoAuxOutputKey}));
}

// A device change rebuilds the tiles at once: a rebuild still pending from before is then
// not run a second time.
TEST_F(SelvaneFixture, aDeviceChangeTakesThePendingRebuildsPlace)
{
    enterOutputMode();
    const int before = centre()->refreshCount();
    m_device->removeOutput(m_device->findOutput(7));
    activate(makeOutputDevice({5, 2}));
    EXPECT_EQ(centre()->refreshCount(), before + 1);
    settle();
    EXPECT_EQ(centre()->refreshCount(), before + 1);
    EXPECT_EQ(shownKeys(centre()), QList<int>({2, 5}));
}

// While the window shows another mode the tiles are not rebuilt for a device change.
TEST_F(SelvaneFixture, aDeviceChangeInAnotherWindowModeLeavesTheTiles)
{
    enterOutputMode();
    const tiventest::OtherMainMode other;
    settle();
    ASSERT_EQ(Core::ModeManager::currentMode(), Zelk::Utils::Id("Other"));
    const int before = centre()->refreshCount();
    activate(makeOutputDevice({5, 2}));
    settle();
    EXPECT_EQ(centre()->refreshCount(), before);
    Core::ModeManager::activateMode("Configuration");
    settle();
}

// A card going on or off line rebuilds the tiles while the page shows; a card already
// gone, or any card while another window mode shows, rebuilds nothing.
TEST_F(SelvaneFixture, aCardsOnlineChangeRebuildsOnlyWhileThePageShows)
{
    enterOutputMode();
    settle();
    auto* hub = Model::object_brige::instance();
    const auto slot = m_device->getSlots().front();
    ASSERT_TRUE(slot);
    int before = centre()->refreshCount();
    emit hub->signal_SlotOnlineStateChanged(slot);
    settle();
    EXPECT_EQ(centre()->refreshCount(), before + 1);
    before = centre()->refreshCount();
    emit hub->signal_SlotOnlineStateChanged(std::weak_ptr<Model::Slot>());
    settle();
    EXPECT_EQ(centre()->refreshCount(), before);

    const tiventest::OtherMainMode other;
    settle();
    ASSERT_EQ(Core::ModeManager::currentMode(), Zelk::Utils::Id("Other"));
    before = centre()->refreshCount();
    emit hub->signal_SlotOnlineStateChanged(slot);
    settle();
    EXPECT_EQ(centre()->refreshCount(), before);
    Core::ModeManager::activateMode("Configuration");
    settle();
}

// The VPU button is there for a device whose model has VPUs, and goes with the device.
TEST_F(SelvaneFixture, theVpuButtonFollowsTheActiveDevicesModel)
{
    const Model::s_DeviceConfig demo =
        *Model::DeviceConfigManager::instance()->findDeviceConfigByID(Model::testing::kDemoModelId);
    Model::s_DeviceConfig withVpu = demo;
    withVpu.vpuSupported = true;
    Model::DeviceConfigManager::instance()->registerDeviceConfig(withVpu);
    applyStyle();
    window()->show();
    enterOutputMode();
    EXPECT_TRUE(centre()->vpuButton()->isVisibleTo(centre()));
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    settle();
    EXPECT_TRUE(centre()->emptyButton()->isVisibleTo(centre()));
    EXPECT_FALSE(centre()->vpuButton()->isVisibleTo(centre()));
    savePicture(window(), QStringLiteral("centre-no-device.png"));
    Model::DeviceConfigManager::instance()->registerDeviceConfig(demo);
}

// In the shipped theme the selected tile, drawn with its wider border, keeps the size of
// the others, so the tiles of each column stay lined up.
TEST_F(SelvaneFixture, centrePicture)
{
    applyStyle();
    window()->show();
    enterOutputMode();
    settle();
    savePicture(window(), QStringLiteral("centre.png"));
    const QList<OutputItemPushButton*> tiles = centre()->visibleTiles();
    ASSERT_GE(tiles.size(), 4);
    ASSERT_TRUE(tiles[0]->isFlat());
    ASSERT_FALSE(tiles[2]->isFlat());
    ASSERT_EQ(tiles[0]->y(), tiles[1]->y()) << "two tiles to a row";
    EXPECT_EQ(tiles[0]->size(), tiles[2]->size());
    EXPECT_EQ(tiles[1]->x(), tiles[3]->x());
}

// A tile's tool tip shows the output's name as it is, also a name Qt would read as markup.
TEST_F(SelvaneFixture, tileToolTipsShowNamesAsText)
{
    const auto shown = [](const QString& tip) {
        if (!Qt::mightBeRichText(tip))
            return tip;
        QTextDocument document;
        document.setHtml(tip);
        return document.toPlainText();
    };
    const QStringList names{QStringLiteral("Out 7"), QStringLiteral("<b>Out</b> 7"), QStringLiteral("<i>A & B</i>")};
    for (const QString& name : names) {
        output(7)->setName(name);
        OutputItemPushButton tile;
        tile.setOutputKey(1, 7);
        EXPECT_EQ(shown(tile.titleLabel()->toolTip()), name);
        EXPECT_EQ(tile.titleLabel()->text(), name);
    }

    // The tip as the user sees it over the tile of the last name.
    applyStyle();
    enterOutputMode();
    OutputItemPushButton* tile = centre()->findItem(1, 7);
    ASSERT_TRUE(tile);
    QToolTip::showText(tile->titleLabel()->mapToGlobal(QPoint(10, 10)), tile->titleLabel()->toolTip(),
                       tile->titleLabel());
    const auto tipLabel = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits("QTipLabel") && widget->isVisible())
                return widget;
        return static_cast<QWidget*>(nullptr);
    };
    ASSERT_TRUE(QTest::qWaitFor([&tipLabel] { return tipLabel() != nullptr; }, 5000));
    savePicture(tipLabel(), QStringLiteral("tile-tooltip-markup-name.png"));
    QToolTip::hideText();
}

// A tile given no output (key 255) or an item of another kind fills nothing, also not on a
// language change.
TEST_F(SelvaneFixture, aTileWithoutAnOutputStaysEmpty)
{
    const struct {
        int type;
        int keyNo;
    } cases[] = {{1, 255}, {0, 7}};
    for (const auto& c : cases) {
        OutputItemPushButton tile;
        tile.setOutputKey(c.type, quint8(c.keyNo));
        tile.retranslateUi();
        for (const QLabel* label : {tile.titleLabel(), tile.typeLabel(), tile.indexLabel(), tile.screenLabel(),
                                    tile.resolutionLabel(), tile.positionLabel()}) {
            EXPECT_TRUE(label->text().isEmpty()) << c.type << " " << c.keyNo << " " << label->text().toStdString();
        }
    }
}

// A click while the selection's first output has left the device is harmless and leaves
// the selection to the page.
TEST_F(SelvaneFixture, aTileClickUnderASelectionWhoseOutputLeftIsHarmless)
{
    select({6});
    ASSERT_TRUE(m_device->removeOutput(m_device->findOutput(uchar(6))));
    auto* hub = Model::object_brige::instance();
    ASSERT_EQ(hub->selectedOutputs().size(), 1u);
    ASSERT_FALSE(hub->selectedOutputs().front().data());
    OutputItemPushButton tile;
    tile.setOutputKey(1, 7);
    QSignalSpy announced(hub, &Model::object_brige::signal_selectedOutputsChanged);
    QTest::mouseClick(&tile, Qt::LeftButton);
    EXPECT_EQ(announced.count(), 0);
    EXPECT_EQ(hub->selectedOutputs().size(), 1u);
}
