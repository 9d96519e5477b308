// The input pop-up's list of inputs against the selection and the device's reports, and
// which pages it wakes when an input changes.
#include "popupfixture.h"

#include "inputsupplementwidget.h"

#include <coreplugin/propertypopupplaceholder.h>
#include <korvowidgets/touchgraphicsview.h>

#include <messagecapture.h>

#include <QSignalSpy>
#include <QTabBar>

using namespace lindortest;
using namespace Lindor::Internal;

namespace {

class PopupListTest : public PopupFixture
{
};

} // namespace

// A row shows its input's name as the device reports it, and choosing a row selects its
// input alone; the row of the current input chosen again changes nothing.
TEST_F(PopupListTest, rowsFollowTheInputsNamesAndChoosingARowSelectsItsInput)
{
    auto device = makeDevice({{4}, {2}});
    activate(device);
    select({device->findInput(4)});
    InputSupplementWidget* host = openPopup();
    auto* table = host->table();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->currentRow(), 1) << "key 4 is listed after key 2";

    device->findInput(2)->setName(QStringLiteral("Stage left"));
    device->findInput(2)->emitModelChanged();
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Stage left"));
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("Input 5"));

    auto* hub = Model::object_brige::instance();
    select({device->findInput(4), device->findInput(2)});
    table->setCurrentCell(0, 0);
    ASSERT_EQ(hub->selectedInputs().size(), 1u);
    EXPECT_EQ(hub->selectedInputs().front()->getKeyNo(), 2);

    QSignalSpy announced(hub, &Model::object_brige::signal_selectedInputsChanged);
    host->slot_itemClicked(table->item(0, 0));
    EXPECT_EQ(announced.count(), 0);
    EXPECT_EQ(hub->selectedInputs().front()->getKeyNo(), 2);
}

// A device without inputs lists nothing, selects nothing and leaves every page off.
TEST_F(PopupListTest, aDeviceWithoutInputsLeavesThePagesOff)
{
    auto device = makeDevice({{0}, {1}});
    activate(device);
    select({device->findInput(0)});
    InputSupplementWidget* host = openPopup();
    Core::PropertyPopupSubWidget* general = host->page(InputSupplementWidget::GeneralPage);
    ASSERT_TRUE(general);
    ASSERT_TRUE(general->isEnabled());

    activate(makeDevice({}));
    EXPECT_EQ(host->table()->rowCount(), 0);
    EXPECT_TRUE(Model::object_brige::instance()->selectedInputs().empty());
    EXPECT_FALSE(general->isEnabled());
}

// A changed input wakes the pages of a shown pop-up to read it again, except while the
// Matting tab is current; a closed pop-up wakes none.
TEST_F(PopupListTest, aChangedInputWakesThePagesOnlyOfAShownPopupOffTheMattingTab)
{
    auto device = makeDevice({{0}, {1}});
    const auto input = device->findInput(0);
    activate(device);
    select({input});
    InputSupplementWidget* host = openPopup();
    ASSERT_TRUE(host->page(InputSupplementWidget::GeneralPage));
    const QString generalEntered = QStringLiteral("InputSupplementGeneral::enterWindow");

    const auto changeCountingEntries = [&] {
        Model::testing::MessageCapture log;
        input->emitModelChanged();
        return log.countContaining(QtDebugMsg, generalEntered);
    };
    EXPECT_GE(changeCountingEntries(), 1) << "shown, on the General tab";

    selectTab(host, InputSupplementWidget::MattingPage);
    EXPECT_EQ(changeCountingEntries(), 0) << "the Matting tab is current";

    selectTab(host, InputSupplementWidget::GeneralPage);
    m_popup->close();
    EXPECT_EQ(changeCountingEntries(), 0) << "the pop-up is closed";
}

// The pop-up closed while the active device changes, then opened on the new device: a
// change reported for an input of the old device does not rename the new device's row.
TEST_F(PopupListTest, anInputOfTheDeviceActiveBeforeRenamesNoRowOfTheNewOne)
{
    auto before = makeDevice({{0}, {1}});
    activate(before);
    select({before->findInput(0)});
    openPopup();
    m_popup->close();

    auto now = makeDevice({{0}, {1}});
    activate(now);
    InputSupplementWidget* host = openPopup();
    ASSERT_EQ(host->table()->rowCount(), 2);
    const auto old = before->findInput(0);
    old->setName(QStringLiteral("Old stage"));
    old->emitModelChanged();
    EXPECT_EQ(host->table()->item(0, 0)->text(), QStringLiteral("Input 1"));
}

// A card coming online lists its input while the pop-up shows; while the pop-up is closed
// the list waits for the next show and no page is woken.
TEST_F(PopupListTest, aCardComingOnlineIsListedOnlyWhileThePopupShows)
{
    auto device = makeDevice({{0}, {1, false}, {2, false}});
    activate(device);
    select({device->findInput(0)});
    InputSupplementWidget* host = openPopup();
    ASSERT_TRUE(host->page(InputSupplementWidget::GeneralPage));
    ASSERT_EQ(host->table()->rowCount(), 1);

    device->findInput(1)->getSlot()->setOnline(Model::Slot::Normal);
    QCoreApplication::processEvents();
    EXPECT_EQ(host->table()->rowCount(), 2) << "shown";

    m_popup->close();
    {
        Model::testing::MessageCapture log;
        device->findInput(2)->getSlot()->setOnline(Model::Slot::Normal);
        QCoreApplication::processEvents();
        EXPECT_EQ(host->table()->rowCount(), 2) << "closed";
        EXPECT_EQ(log.countContaining(QtDebugMsg, QStringLiteral("InputSupplementGeneral::enterWindow")), 0);
    }

    host = openPopup();
    EXPECT_EQ(host->table()->rowCount(), 3) << "the next show catches up";
}
