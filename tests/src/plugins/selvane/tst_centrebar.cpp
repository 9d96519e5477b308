// The function bar of the output page: the preset picker's opening and placing, the bar
// without a selection, the VPU button's state, model changes of a shown output, and a
// refused rename.
#include "selvanefixture.h"

#include "outputitempushbutton.h"
#include "selvanecenterwidget.h"

#include <control/callrecorder.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/presupposedialolg.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/slot.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QDesktopWidget>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

using Selvane::Internal::OutputItemPushButton;
namespace ZW = Zelk::Widgets;

namespace {

// The demo model with its VPU flag set, for the life of one test.
class WithVpuModel
{
public:
    WithVpuModel()
        : m_demo(*Model::DeviceConfigManager::instance()->findDeviceConfigByID(Model::testing::kDemoModelId))
    {
        Model::s_DeviceConfig withVpu = m_demo;
        withVpu.vpuSupported = true;
        Model::DeviceConfigManager::instance()->registerDeviceConfig(withVpu);
    }
    ~WithVpuModel() { Model::DeviceConfigManager::instance()->registerDeviceConfig(m_demo); }

private:
    Model::s_DeviceConfig m_demo;
};

// The page hands its picker to deleteLater when it goes: the fixture lets that run.
class PresetPickerTest : public SelvaneFixture
{
protected:
    void TearDown() override
    {
        SelvaneFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

// The picker opens over the button for a free output, moved into the screen, and is
// hidden with the page; for a busy output or one without connectors a click opens nothing.
TEST_F(PresetPickerTest, opensOverTheButtonForAFreeOutput)
{
    applyStyle();
    window()->show();
    enterOutputMode();
    select({0});
    settle();
    QToolButton* button = centre()->presetButton();
    ASSERT_FALSE(button->isEnabled()) << "output 0 is on a screen";
    button->setEnabled(true);
    button->click();
    EXPECT_FALSE(centre()->presetDialog() && centre()->presetDialog()->isVisible());

    select({6});
    settle();
    ASSERT_TRUE(button->isEnabled());
    button->click();
    Korvo::Widgets::PresupposeDialolg* dialog = centre()->presetDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->connectorType(), output(6)->getConnectors().first()->getType());
    const QRect screen = QApplication::desktop()->geometry();
    const QRect placed(dialog->pos(), dialog->size());
    const QPoint top = button->mapToGlobal(QPoint(0, 0));
    EXPECT_GE(placed.top(), screen.top());
    if (top.y() - dialog->height() - 10 >= screen.top())
        EXPECT_EQ(placed.top(), top.y() - dialog->height() - 10) << "10 pixels over the button";
    else
        EXPECT_EQ(placed.top(), screen.top()) << "moved down to the screen's top";
    if (placed.width() <= screen.width()) {
        EXPECT_GE(placed.left(), screen.left());
        EXPECT_LE(placed.right(), screen.right());
    }

    // With the button near the screen's top the picker is moved down to that edge.
    dialog->hide();
    window()->move(window()->pos() + QPoint(0, screen.top() + 20 - top.y()));
    settle();
    ASSERT_EQ(button->mapToGlobal(QPoint(0, 0)).y(), screen.top() + 20);
    button->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->pos().y(), screen.top());

    centre()->hide();
    EXPECT_FALSE(dialog->isVisible()) << "hiding the page hides the picker";

    // An output that lost its slot connectors has no standards to offer: nothing opens.
    centre()->show();
    output(5)->clearConnectors();
    select({5});
    settle();
    ASSERT_TRUE(button->isEnabled());
    button->click();
    EXPECT_FALSE(dialog->isVisible());
}

// An empty selection while the page shows empties the bar and marks no tile.
TEST_F(SelvaneFixture, anEmptySelectionEmptiesTheBar)
{
    enterOutputMode();
    select({6});
    ASSERT_TRUE(centre()->findItem(1, 6)->isFlat());
    Model::object_brige::instance()->clearOutputList(true);
    EXPECT_TRUE(centre()->nameEdit()->text().isEmpty());
    EXPECT_FALSE(centre()->nameEdit()->isEnabled());
    EXPECT_TRUE(centre()->resolutionLabel()->text().isEmpty());
    EXPECT_EQ(centre()->presetButton()->text(), "Please choose");
    EXPECT_FALSE(centre()->presetButton()->isEnabled());
    for (OutputItemPushButton* tile : centre()->visibleTiles())
        EXPECT_FALSE(tile->isFlat());
}

// The VPU button is usable only while the active device has no outputs.
TEST_F(SelvaneFixture, theVpuButtonIsUsableOnlyWithoutOutputs)
{
    const WithVpuModel vpu;
    enterOutputMode();
    EXPECT_TRUE(centre()->vpuButton()->isVisibleTo(centre()));
    EXPECT_FALSE(centre()->vpuButton()->isEnabled());
    EXPECT_TRUE(centre()->propertyButton()->isEnabled());

    activate(makeOutputDevice({}));
    settle();
    EXPECT_TRUE(centre()->emptyButton()->isVisibleTo(centre()));
    EXPECT_TRUE(centre()->vpuButton()->isEnabled());
    EXPECT_FALSE(centre()->propertyButton()->isEnabled());
}

// A shown output's own change redraws its tile and, selected, the bar; after leaving the
// page the tile still follows but the bar does not.
TEST_F(SelvaneFixture, aShownOutputsChangeRedrawsItsTileAndTheBar)
{
    enterOutputMode();
    select({6});
    output(6)->setName(QStringLiteral("Stage Left"));
    EXPECT_EQ(centre()->nameEdit()->text(), "Stage Left");
    EXPECT_EQ(centre()->findItem(1, 6)->titleLabel()->text(), "Stage Left");

    Zelk::VESA::s_DMTSchemaData timing = output(6)->getFrameTiming();
    timing.refreshRate = 50.0f;
    output(6)->setFrameTiming(timing);
    EXPECT_EQ(centre()->resolutionLabel()->text(), "1920x1080@50Hz");

    centre()->leaveWindow();
    output(6)->setName(QStringLiteral("Stage Right"));
    EXPECT_EQ(centre()->findItem(1, 6)->titleLabel()->text(), "Stage Right");
    EXPECT_EQ(centre()->nameEdit()->text(), "Stage Left");
    centre()->enterWindow();
    settle();
}

// A rename the device refuses keeps the old name in the field and in the model.
TEST_F(SelvaneFixture, aRefusedRenameKeepsTheOldName)
{
    enterOutputMode();
    select({6});
    const QString name = output(6)->getName();
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>& records, QString& error) {
        for (const auto& r : records)
            if (r.modelClass == QLatin1String("Model::Output")) {
                error = QStringLiteral("refused by the device");
                return false;
            }
        return true;
    });
    centre()->nameEdit()->setText(QStringLiteral("Left Wall"));
    emit centre()->nameEdit()->editingFinished();
    EXPECT_EQ(output(6)->getName(), name);
    EXPECT_EQ(centre()->nameEdit()->text(), name);
    const auto boxes = ZW::testing::recordedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().text, "Fail to modify the output name.");

    // A blank name is put back, unsent.
    control::CallRecorder::instance()->resetHandler();
    clearCalls();
    centre()->nameEdit()->setText(QStringLiteral("  "));
    emit centre()->nameEdit()->editingFinished();
    EXPECT_EQ(centre()->nameEdit()->text(), name);
    EXPECT_TRUE(outputUpdates().empty());
}

// An output name longer than the field holds shows cut: leaving the field as it showed it
// keeps the device's name.
TEST_F(SelvaneFixture, leavingTheFieldOfALongNameUnchangedRenamesNothing)
{
    const QString longName = QStringLiteral("Main stage wall left");
    output(6)->setName(longName);
    enterOutputMode();
    select({6});
    ASSERT_EQ(centre()->nameEdit()->text(), longName.left(centre()->nameEdit()->maxLength()));
    clearCalls();
    emit centre()->nameEdit()->editingFinished();
    EXPECT_TRUE(outputUpdates().empty());
    EXPECT_EQ(output(6)->getName(), longName);
}

// With no active device the bar is locked, and a rename is not sent, even for an output still selected.
TEST_F(SelvaneFixture, aRenameWithoutAnActiveDeviceSendsNothing)
{
    enterOutputMode();
    const QString name = output(6)->getName();
    Model::Output* kept = output(6);
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    settle();
    EXPECT_FALSE(centre()->nameEdit()->isEnabled());
    EXPECT_FALSE(centre()->propertyButton()->isEnabled());
    EXPECT_FALSE(centre()->presetButton()->isEnabled());
    Model::object_brige::instance()->appendSelectedOutput(m_device->findOutput(6));
    clearCalls();
    centre()->nameEdit()->setText(QStringLiteral("Left Wall"));
    emit centre()->nameEdit()->editingFinished();
    EXPECT_TRUE(outputUpdates().empty());
    EXPECT_EQ(kept->getName(), name);
}

// The property button's tool tip names the pop-up and its shortcut.
TEST_F(SelvaneFixture, thePropertyButtonsToolTipNamesItsShortcut)
{
    enterOutputMode();
    EXPECT_EQ(centre()->propertyButton()->toolTip(),
              QStringLiteral("Properties<span style=\"color: gray; font - size: small\">Ctrl+Q</span>"));
    EXPECT_EQ(centre()->vpuButton()->text(), "VPU Setting");
}
