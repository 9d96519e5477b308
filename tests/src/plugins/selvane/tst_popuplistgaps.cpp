// The output pop-up's own behaviour around its pages: clicks on the list and the model's
// selection, the selection followed back into the list, the separator above the pages,
// the preview, leaving the pop-up, and which device changes rebuild the list while the
// frame is hidden.
#include "popupfixture.h"

#include "outputsupplementwidget.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <korvowidgets/framesupplementdisplaywidget.h>
#include <korvowidgets/touchgraphicsview.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/slot.h>

#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Selvane::Internal;

namespace {

// Reads the protected left flag of a pop-up page.
struct LeftFlag : Core::PropertyPopupSubWidget
{
    static bool of(Core::PropertyPopupSubWidget* page)
    {
        const auto flag = &LeftFlag::isLevave;
        return (page->*flag)();
    }
};

class PopupListTest : public PopupFixture
{
protected:
    // The pop-up on a device with outputs 1 and 3 (listed in that order).
    OutputSupplementWidget* openOnTwoOutputs()
    {
        m_keys = makeOutputDevice({3, 1});
        activate(m_keys);
        return openPopup();
    }
    // A click on the list row as a hand gives it.
    static void clickRow(OutputSupplementWidget* popup, int row, bool thenSettle = true)
    {
        QTableWidget* list = popup->outputList();
        const QRect rect = list->visualItemRect(list->item(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        if (thenSettle)
            settle();
    }
    static std::vector<int> selectedKeys()
    {
        std::vector<int> keys;
        for (const auto& ref : Model::object_brige::instance()->selectedOutputs())
            keys.push_back(ref.data() ? int(ref.data()->getKeyNo()) : -1);
        return keys;
    }
    static bool pagesEnabled(OutputSupplementWidget* popup)
    {
        return popup->page(0) && popup->page(0)->isEnabled();
    }
    std::shared_ptr<Model::Device> m_keys;
};

} // namespace

// A click puts the clicked output alone into the selection; a click on the row of the
// first selected output keeps the selection as it is; a row whose output has left the
// device empties it.
TEST_F(PopupListTest, aClickedRowBecomesTheSelection)
{
    OutputSupplementWidget* popup = openOnTwoOutputs();
    ASSERT_TRUE(popup->outputList()->isVisible());
    ASSERT_EQ(popup->outputList()->rowCount(), 2);
    auto* hub = Model::object_brige::instance();

    hub->clearOutputList(true);
    settle();
    EXPECT_FALSE(pagesEnabled(popup));
    clickRow(popup, 1);
    EXPECT_EQ(selectedKeys(), std::vector<int>({3})) << "from an empty selection";
    EXPECT_EQ(popup->outputList()->currentRow(), 1);
    EXPECT_TRUE(pagesEnabled(popup));

    select({3, 1});
    settle();
    clickRow(popup, 0);
    EXPECT_EQ(selectedKeys(), std::vector<int>({1})) << "another row replaces the selection";
    EXPECT_EQ(popup->outputList()->currentRow(), 0);

    select({1, 3});
    settle();
    clickRow(popup, 0);
    EXPECT_EQ(selectedKeys(), std::vector<int>({1, 3})) << "the first selected output's row";

    // The list is rebuilt only on the next turn, so the row of the removed output is
    // still there to be clicked (and the centre page's own rebuild, which selects its
    // first tile again, has not run either).
    ASSERT_TRUE(m_keys->removeOutput(m_keys->findOutput(uchar(3))));
    ASSERT_EQ(popup->outputList()->rowCount(), 2);
    clickRow(popup, 1, false);
    EXPECT_TRUE(selectedKeys().empty()) << "a row whose output has gone";
    settle();
    EXPECT_EQ(popup->outputList()->rowCount(), 1);
}

// The model's selection moves the list's current row; an output the list does not show
// leaves no row selected.
TEST_F(PopupListTest, theListFollowsTheSelection)
{
    OutputSupplementWidget* popup = openOnTwoOutputs();
    select({3});
    settle();
    EXPECT_EQ(popup->outputList()->currentRow(), 1);
    EXPECT_TRUE(pagesEnabled(popup));

    auto other = makeOutputDevice({5});
    auto* hub = Model::object_brige::instance();
    hub->clearOutputList(false);
    hub->appendSelectedOutput(other->findOutput(uchar(5)));
    settle();
    EXPECT_TRUE(popup->outputList()->selectedItems().isEmpty());

    select({1});
    settle();
    EXPECT_EQ(popup->outputList()->currentRow(), 0);
    EXPECT_TRUE(pagesEnabled(popup));
}

// The separator shows while the current page is scrolled away from its top, on every
// tab change as on every scroll.
TEST_F(PopupListTest, theSeparatorShowsWhileThePageIsScrolledDown)
{
    applyStyle();
    OutputSupplementWidget* popup = openPopup();
    m_frame->resize(m_frame->width(), 400);
    settle();
    auto* general = qobject_cast<QScrollArea*>(popup->pageStack()->widget(0));
    ASSERT_TRUE(general);
    QScrollBar* bar = general->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the General page is taller than its area";
    EXPECT_TRUE(popup->separator()->isHidden());

    bar->setValue(bar->maximum());
    EXPECT_FALSE(popup->separator()->isHidden());
    savePicture(m_frame, QStringLiteral("popup-separator-scrolled.png"));

    tab<Core::PropertyPopupSubWidget>(popup, 2);
    EXPECT_TRUE(popup->separator()->isHidden()) << "the Color page is at its top";
    tab<Core::PropertyPopupSubWidget>(popup, 0);
    EXPECT_FALSE(popup->separator()->isHidden()) << "back on the scrolled General page";
    bar->setValue(bar->minimum());
    EXPECT_TRUE(popup->separator()->isHidden());
}

// A chosen test pattern shows in the preview at the preview's size; no pattern shows the
// default picture.
TEST_F(PopupListTest, thePreviewShowsThePatternOrTheDefaultPicture)
{
    OutputSupplementWidget* popup = openPopup();
    Korvo::Widgets::FrameSupplementDisplayWidget* preview = popup->preview();
    QPixmap red(400, 300);
    red.fill(Qt::red);
    const QIcon pattern(red);
    popup->slot_selectTestChanged(pattern);
    ASSERT_TRUE(preview->pixmap());
    EXPECT_EQ(preview->pixmap()->size(), pattern.actualSize(preview->size()));
    EXPECT_NE(preview->pixmap()->size(), red.size());
    EXPECT_EQ(preview->pixmap()->toImage().pixelColor(1, 1), QColor(Qt::red));

    // The default picture as the product's share folder holds it (none beside the tests).
    const QPixmap fallback(Core::ICore::resourcePath() + QStringLiteral("/images/programming_input_default-1.png"));
    popup->slot_selectTestChanged(QIcon());
    ASSERT_TRUE(preview->pixmap());
    EXPECT_EQ(preview->pixmap()->toImage(), fallback.toImage()) << "the default picture, not the pattern";
}

// Leaving the pop-up leaves every page it has made, not only the current one.
TEST_F(PopupListTest, leavingThePopupLeavesEveryPage)
{
    OutputSupplementWidget* popup = openPopup();
    for (int index : {1, 2})
        tab<Core::PropertyPopupSubWidget>(popup, index);
    for (int index : {0, 1, 2}) {
        ASSERT_TRUE(popup->page(index)) << index;
    }
    popup->page(0)->enterWindow();
    popup->page(1)->enterWindow();
    popup->leaveWindow();
    for (int index : {0, 1, 2}) {
        EXPECT_TRUE(LeftFlag::of(popup->page(index))) << index;
    }
}

// With the frame hidden only a change of the device's model rebuilds the list; the
// active device's change rebuilds it at once while the frame shows; a slot that is gone
// rebuilds nothing.
TEST_F(PopupListTest, whichDeviceChangesRebuildTheList)
{
    auto device = makeOutputDevice({3, 1});
    activate(device);
    OutputSupplementWidget* popup = openPopup();
    Model::DeviceList* list = Model::DeviceList::instance();
    auto* hub = Model::object_brige::instance();
    const auto slot = device->getSlots().front();
    struct Change
    {
        const char* name;
        std::function<void()> emitIt;
        bool whileShown;
        bool whileHidden;
    };
    const Change changes[] = {
        {"model", [&] { emit list->signalDeviceModelChanged(device); }, true, true},
        {"output added", [&] { emit list->signalDeviceOutputAdded(device, output(1)); }, true, false},
        {"output removed", [&] { emit list->signalDeviceOutputRemoved(device, output(1)); }, true, false},
        {"slot online", [&] { emit hub->signal_SlotOnlineStateChanged(slot); }, true, false},
        {"slot gone", [&] { emit hub->signal_SlotOnlineStateChanged(std::weak_ptr<Model::Slot>()); }, false, false},
        {"active device", [&] { emit hub->signal_deviceChanged(); }, true, false},
    };
    for (bool shown : {true, false}) {
        m_frame->setVisible(shown);
        for (const Change& change : changes) {
            const int before = popup->listRefreshCount();
            change.emitIt();
            settle();
            EXPECT_EQ(popup->listRefreshCount(), before + ((shown ? change.whileShown : change.whileHidden) ? 1 : 0))
                << change.name << (shown ? " shown" : " hidden");
        }
    }
    // The active device's change needs no later turn.
    m_frame->show();
    const int before = popup->listRefreshCount();
    emit hub->signal_deviceChanged();
    EXPECT_EQ(popup->listRefreshCount(), before + 1);
}

// A left pop-up keeps its list as it was through selection and device changes, and still
// renames the row of a listed output.
TEST_F(PopupListTest, aLeftPopupKeepsItsListButRenamesItsRows)
{
    OutputSupplementWidget* popup = openOnTwoOutputs();
    select({1});
    settle();
    ASSERT_EQ(popup->outputList()->currentRow(), 0);
    popup->leaveWindow();
    select({3});
    settle();
    EXPECT_EQ(popup->outputList()->currentRow(), 0) << "a selection change while left";

    Model::Output* first = output(1);
    auto other = makeOutputDevice({5});
    activate(other);
    settle();
    ASSERT_EQ(popup->outputList()->rowCount(), 2) << "the left list keeps the old device's rows";
    first->setName(QStringLiteral("Renamed"));
    EXPECT_EQ(popup->outputList()->item(0, 0)->text(), QStringLiteral("Renamed"));
}

// A selected output the list does not show turns the pages off, and a listed one turns
// them on (the timing page has no rule of its own for this).
TEST_F(PopupListTest, anUnlistedSelectedOutputTurnsThePagesOff)
{
    OutputSupplementWidget* popup = openOnTwoOutputs();
    for (int index : {1, 2})
        tab<Core::PropertyPopupSubWidget>(popup, index);
    select({1});
    settle();
    ASSERT_TRUE(popup->page(1)->isEnabled());
    auto other = makeOutputDevice({5});
    auto* hub = Model::object_brige::instance();
    hub->clearOutputList(false);
    hub->appendSelectedOutput(other->findOutput(uchar(5)));
    settle();
    EXPECT_FALSE(popup->page(1)->isEnabled()) << "timing";

    // Selected again while left, the listed output's row turns them on at the next entry.
    popup->leaveWindow();
    select({1});
    settle();
    ASSERT_FALSE(popup->page(1)->isEnabled());
    popup->enterWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup->page(1)->isEnabled(); }, 5000));
    settle();
    EXPECT_EQ(popup->outputList()->currentRow(), 0);
}

// The outputs of a device that was active while the pop-up was left stay connected; once
// the list shows the new device, a rename of one of them names no row of the new one.
TEST_F(PopupListTest, anOutputOfTheDeviceActiveBeforeRenamesNoRowOfTheNewOne)
{
    OutputSupplementWidget* popup = openOnTwoOutputs();
    Model::Output* old = output(1);
    popup->leaveWindow();
    auto next = makeOutputDevice({1});
    activate(next);
    popup->enterWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->outputList()->rowCount() == 1; }, 5000));
    settle();
    ASSERT_EQ(popup->outputList()->item(0, 0)->text(), QStringLiteral("Output 2"));
    old->setName(QStringLiteral("Old device"));
    EXPECT_EQ(popup->outputList()->item(0, 0)->text(), QStringLiteral("Output 2"));
    output(1)->setName(QStringLiteral("New device"));
    EXPECT_EQ(popup->outputList()->item(0, 0)->text(), QStringLiteral("New device"));
}

// Switching the configuration section to another mode leaves the output pop-up, and
// coming back enters it again, so that a hidden pop-up does not follow the device.
TEST_F(PopupListTest, thePopupIsLeftWithTheModeAndEnteredOnReturn)
{
    Configuration::IConfigurationMode other;
    other.setId("Other");
    other.setPriority(100);
    m_configuration->addMode(&other);
    OutputSupplementWidget* popup = openOnTwoOutputs();
    ASSERT_FALSE(LeftFlag::of(popup));

    m_configuration->activateMode("Other");
    settle();
    EXPECT_TRUE(LeftFlag::of(popup));
    m_configuration->activateMode("Selvane");
    settle();
    EXPECT_FALSE(LeftFlag::of(popup));
    m_configuration->removeMode(&other);
}
