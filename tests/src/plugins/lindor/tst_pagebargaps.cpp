// The input page's properties bar as it follows the selection and the device's reports,
// the preset dialog it opens, and what the page leaves alone while another mode shows.
#include "lindorfixture.h"

#include "inputitempushbutton.h"

#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/presupposedialolg.h>
#include <korvowidgets/waitingdialog.h>

#include <languagechange.h>
#include <messagecapture.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

using namespace lindortest;
using Lindor::Internal::InputItemPushButton;
using Lindor::Internal::LindorCenterWidget;

namespace {

class PageBarTest : public LindorFixture
{
protected:
    void TearDown() override
    {
        if (m_other) {
            m_manager->removeMode(m_other.get());
            m_other.reset();
        }
        LindorFixture::TearDown();
    }

    // Makes another child of the configuration section current: the input page is left.
    void leaveInputMode()
    {
        m_other = std::make_unique<Kestrin::IKestrinMode>();
        m_other->setId("Other");
        m_other->setPriority(895);
        m_manager->addMode(m_other.get());
        m_manager->activateMode("Other");
        QCoreApplication::processEvents();
    }

    // A composite connector: known to the catalogue, but no EDID can be set on it.
    static void registerComposite()
    {
        Model::s_ConnectorInfo info;
        info.cardType = Model::CardInput;
        info.connectorType = Model::CT_CVBS;
        info.name = QStringLiteral("CVBS");
        info.maxBand = 165000000;
        info.inputMinSize = QSize(640, 480);
        info.inputMaxSize = QSize(1920, 1080);
        info.standards = {{720, 576, 50.0f}};
        Model::ConnectorConfig::instance()->registerConnectorInfo(info);
    }

    static bool waitingDialogShown(QWidget* page)
    {
        for (auto* dialog : page->findChildren<Korvo::Widgets::WaitingDialog*>())
            if (dialog->isVisible())
                return true;
        return false;
    }

    static QSize checkedFrame(Korvo::Widgets::PresupposeDialolg* dialog)
    {
        QAbstractButton* checked = dialog->resolutionGroup()->checkedButton();
        return checked ? checked->property("frameRate").toSize() : QSize();
    }

    std::unique_ptr<Kestrin::IKestrinMode> m_other;
};

} // namespace

// The bar shows the first selected input: its name, its signal, whether a preset can be
// set on it and which tile is lit; with nothing selected it offers nothing to edit.
TEST_F(PageBarTest, theBarShowsTheFirstSelectedInput)
{
    registerComposite();
    auto device = makeDevice({{0}, {1, true, false}, {2, true, true, Model::CT_CVBS}});
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->visibleTiles().size(), 3);

    struct Case
    {
        uchar key;
        QString name;
        QString resolution;
        bool presetEnabled;
    };
    const Case cases[] = {
        {0, QStringLiteral("Input 1"), QStringLiteral("1920x1080@60Hz"), true},
        {1, QStringLiteral("Input 2"), QStringLiteral("No Signal"), true},
        {2, QStringLiteral("Input 3"), QStringLiteral("1920x1080@60Hz"), false},
    };
    for (const Case& c : cases) {
        select({device->findInput(c.key), device->findInput(0)});
        EXPECT_EQ(page->nameEdit()->text(), c.name) << int(c.key);
        EXPECT_EQ(page->resolutionValue()->text(), c.resolution) << int(c.key);
        EXPECT_EQ(page->presetButton()->isEnabled(), c.presetEnabled) << int(c.key) << " a composite input takes no preset";
        EXPECT_TRUE(page->refreshButton()->isEnabled()) << int(c.key);
        EXPECT_TRUE(page->nameEdit()->isEnabled()) << int(c.key);
        for (InputItemPushButton* tile : page->visibleTiles()) {
            EXPECT_EQ(tile->isFlat(), tile->keyNo() == c.key) << int(c.key) << " tile " << int(tile->keyNo());
        }
    }

    Model::object_brige::instance()->clearInputList(true);
    EXPECT_TRUE(page->nameEdit()->text().isEmpty());
    EXPECT_TRUE(page->resolutionValue()->text().isEmpty());
    EXPECT_EQ(page->presetButton()->text(), QStringLiteral("Please choose"));
    for (QWidget* control : std::initializer_list<QWidget*>{page->nameEdit(), page->presetButton(), page->refreshButton()}) {
        EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
    }
    for (InputItemPushButton* tile : page->tiles()) {
        EXPECT_FALSE(tile->isFlat());
    }
}

// What the device reports about the shown input reaches the bar and its tile: a new name
// from a read, a new signal on its connector; a name too wide for the field is its tool tip
// (the field takes 15 width units).
TEST_F(PageBarTest, theDevicesReportsOfTheSelectedInputReachTheBar)
{
    auto device = makeDevice({{0}, {1}});
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    ASSERT_TRUE(page);
    m_window->resize(1400, 700);
    QCoreApplication::processEvents();
    const auto input = device->findInput(0);
    select({input});
    EXPECT_TRUE(page->nameEdit()->toolTip().isEmpty()) << "a name that fits has no tool tip";

    const QString wide = QStringLiteral("WWWWWWWWWWWWWWW");
    input->setName(wide);
    input->emitModelChanged();
    EXPECT_EQ(page->nameEdit()->text(), wide);
    EXPECT_EQ(page->nameEdit()->toolTip(), wide);
    EXPECT_EQ(page->visibleTiles().at(0)->nameLabel()->toolTip(), wide) << "the tile shows it too";

    const auto connector = input->getConnectors().first();
    connector->setActualFrameRate(QSize(1280, 720));
    connector->setActualRefresh(50.0f);
    emit connector->signal_connectorSignalChanged();
    EXPECT_EQ(page->resolutionValue()->text(), QStringLiteral("1280x720@50Hz"));
}

// A device whose inputs are all offline shows no tile and no empty state; its first input
// is still selected.
TEST_F(PageBarTest, aDeviceWithOnlyOfflineInputsShowsNoTileAndNoEmptyState)
{
    auto device = makeDevice({{3, false}, {1, false}});
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->visibleTiles().isEmpty());
    EXPECT_TRUE(page->emptyStateButton()->isHidden());
    const auto selection = Model::object_brige::instance()->selectedInputs();
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(selection.front()->getKeyNo(), 3) << "the device's first input, in the device's order";
}

// A page entered with a selection in place announces it once and shows it.
TEST_F(PageBarTest, enteringWithASelectionAnnouncesItOnce)
{
    auto device = makeDevice({{0}, {1}});
    activate(device);
    select({device->findInput(1)});
    QSignalSpy announced(Model::object_brige::instance(), &Model::object_brige::signal_selectedInputsChanged);
    LindorCenterWidget* page = enterInputMode();
    ASSERT_TRUE(page);
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(page->nameEdit()->text(), QStringLiteral("Input 2"));
    EXPECT_TRUE(page->visibleTiles().at(1)->isFlat());
}

// A card coming online while the page shows gets its tile; while another mode shows, the
// page neither rebuilds nor chooses an input, nor redraws a tile for a changed input.
TEST_F(PageBarTest, aSlotComingOnlineShowsItsTileOnlyWhileThePageShows)
{
    auto device = makeDevice({{0}, {1, false}, {2, false}});
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->visibleTiles().size(), 1);
    device->findInput(1)->getSlot()->setOnline(Model::Slot::Normal);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->visibleTiles().size(), 2);

    leaveInputMode();
    auto* hub = Model::object_brige::instance();
    hub->clearInputList(true);
    Model::testing::MessageCapture log;
    device->findInput(2)->getSlot()->setOnline(Model::Slot::Normal);
    device->findInput(0)->emitModelChanged();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(hub->selectedInputs().empty()) << "a left page chooses no input";
    EXPECT_EQ(log.count(QtDebugMsg, QStringLiteral("initContent")), 0) << "no tile is redrawn while the page is left";
    EXPECT_EQ(page->visibleTiles().size(), 2);
}

// The preset dialog opens on the presets of the input's connector with the input's stored
// timing chosen, and its OK sends that timing, unless the selection was emptied meanwhile;
// an input whose connector is unknown opens no dialog.
TEST_F(PageBarTest, thePresetDialogOpensOnTheInputsTimingAndItsOkSendsIt)
{
    auto device = makeDevice({{0}, {1}, {2, true, true, Model::ConnectorType(200)}}, false);
    const auto second = device->findInput(1);
    second->setFrameTiming(dmtTiming(1280, 720, 60.0f));
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    ASSERT_TRUE(page);

    select({device->findInput(2)});
    page->slot_ButtonPresetResolutionClicked();
    EXPECT_TRUE(!page->presetDialog() || !page->presetDialog()->isVisible()) << "no presets are known for it";

    for (uchar key : {uchar(0), uchar(1)}) {
        select({device->findInput(key)});
        page->presetButton()->click();
        Korvo::Widgets::PresupposeDialolg* dialog = page->presetDialog();
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->connectorType(), kTestConnector);
        EXPECT_EQ(dialog->resolutionGroup()->buttons().size(), 2);
        EXPECT_EQ(checkedFrame(dialog), key == 0 ? QSize(1920, 1080) : QSize(1280, 720)) << int(key);
        dialog->hide();
    }

    Korvo::Widgets::PresupposeDialolg* dialog = page->presetDialog();
    page->presetButton()->click();
    ASSERT_EQ(page->presetDialog(), dialog) << "one dialog, reused";
    control::CallRecorder::instance()->clear();
    dialog->okButton()->click();
    const auto timings = sent<Zelk::VESA::s_DMTSchemaData>(Model::Input::FrameTiming);
    ASSERT_EQ(timings.size(), 1u);
    EXPECT_EQ(timings[0].hActive, 1280u);
    EXPECT_EQ(timings[0].vActive, 720u);

    // The selection emptied while the dialog is open: its OK sends nothing.
    page->presetButton()->click();
    Model::object_brige::instance()->clearInputList(true);
    control::CallRecorder::instance()->clear();
    dialog->okButton()->click();
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
}

// A rename the device refuses is told to the user, and the field shows the name the
// device kept; an offline device's refresh shows no wait but still reads.
TEST_F(PageBarTest, aRefusedRenameIsToldAndAnOfflineRefreshStillReads)
{
    auto device = makeDevice({{0}, {1}}, false);
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    ASSERT_TRUE(page);
    const auto input = device->findInput(0);
    select({input});
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>& records, QString& error) {
        if (!records.empty() && records.front().hasKey(Model::Input::Name)) {
            error = QStringLiteral("refused");
            return false;
        }
        return true;
    });
    Zelk::Widgets::testing::clearRecordedBoxes();
    page->nameEdit()->setText(QStringLiteral("Camera"));
    emit page->nameEdit()->editingFinished();
    EXPECT_EQ(input->getName(), QStringLiteral("Input 1"));
    EXPECT_EQ(page->nameEdit()->text(), QStringLiteral("Input 1"));
    const auto boxes = Zelk::Widgets::testing::recordedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().text, QStringLiteral("Fail to modify the input name."));
    control::CallRecorder::instance()->resetHandler();

    bool waitShown = false;
    int connectorReads = 0;
    control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>& records, QString&) {
        waitShown = waitShown || waitingDialogShown(page);
        connectorReads += !records.empty() && records.front().api == control::Api::Query
                          && records.front().hasKey(Model::Device::ConnectorRead);
        return true;
    });
    page->refreshButton()->click();
    EXPECT_FALSE(waitShown);
    EXPECT_EQ(connectorReads, 1);
}

// A selection still led by an input the device has removed leaves the preset button as it
// was; pressing it then opens no dialog and sends nothing.
TEST_F(PageBarTest, thePresetButtonOfASelectionLedByARemovedInputOpensNothing)
{
    auto device = makeDevice({{0}, {1}});
    const auto gone = device->findInput(0);
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    ASSERT_TRUE(page);
    select({gone});
    ASSERT_TRUE(device->removeInput(gone));
    Model::object_brige::instance()->appendSelectedInput(device->findInput(1));
    ASSERT_FALSE(Model::object_brige::instance()->selectedInputs().front());
    ASSERT_TRUE(page->presetButton()->isEnabled());
    control::CallRecorder::instance()->clear();
    page->presetButton()->click();
    EXPECT_TRUE(!page->presetDialog() || !page->presetDialog()->isVisible());
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
}

// A name from the device longer than the field holds shows cut; leaving the field as it
// showed it keeps the device's name, while a real edit still renames.
TEST_F(PageBarTest, leavingTheFieldOfALongDeviceNameUnchangedRenamesNothing)
{
    auto device = makeDevice({{0}, {1}});
    const auto input = device->findInput(0);
    const QString longName = QStringLiteral("Main stage camera left");
    input->setName(longName);
    activate(device);
    LindorCenterWidget* page = enterInputMode();
    ASSERT_TRUE(page);
    select({input});
    auto* edit = page->nameEdit();
    ASSERT_EQ(edit->text(), longName.left(edit->maxLength()));
    control::CallRecorder::instance()->clear();
    emit edit->editingFinished();
    EXPECT_TRUE(sent<QString>(Model::Input::Name).empty());
    EXPECT_EQ(input->getName(), longName);

    edit->setText(QStringLiteral("Stage camera"));
    emit edit->editingFinished();
    EXPECT_EQ(sent<QString>(Model::Input::Name), std::vector<QString>({QStringLiteral("Stage camera")}));
    EXPECT_EQ(input->getName(), QStringLiteral("Stage camera"));
}

// A language change while another mode shows and no device is active any more: the tiles
// the page still holds find no input and keep what they showed.
TEST_F(PageBarTest, aLanguageChangeWithoutADeviceLeavesTheTilesAsTheyWere)
{
    activate(makeDevice({{0}, {1, true, false}}));
    LindorCenterWidget* page = enterInputMode();
    ASSERT_TRUE(page);
    const QList<InputItemPushButton*> tiles = page->visibleTiles();
    ASSERT_EQ(tiles.size(), 2);
    leaveInputMode();
    Model::object_brige::instance()->setActiveDevice(std::weak_ptr<Model::Device>());
    QCoreApplication::processEvents();

    ASSERT_TRUE(tiventest::changeLanguage(page, TIVEN_TRANSLATIONS_DIR, {"model_zh_CN"}));
    EXPECT_EQ(tiles[0]->positionLabel()->text(), QStringLiteral("Slot 1-1"));
    EXPECT_EQ(tiles[1]->resolutionLabel()->text(), QStringLiteral("No Signal"));
}
