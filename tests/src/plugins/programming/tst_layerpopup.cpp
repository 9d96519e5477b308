// The layer pop-up host: lists of the active screen, selection in both directions, page
// creation and enabling, leaving on hide, and the preview's input.
#include "layerpopupfixture.h"

#include "inputvideopreviewwidget.h"

#include <coreplugin/propertypopupsubwidget.h>

#include <QScrollArea>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableWidget>

using Programming::Internal::LayerSupplementWidget;

namespace {
QStringList names(QTableWidget* table)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << (table->item(r, 0) ? table->item(r, 0)->text() : QString());
    return out;
}
} // namespace

class LayerPopup : public LayerPopupFixture
{
};

TEST_F(LayerPopup, modeMakesOneHostAndEnteringListsTheBusesWithTheGeneralPage)
{
    LayerSupplementWidget* h = host();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(m_plugin->mode()->propertyPopupSubWidget(), h);
    EXPECT_EQ(h->propertyPopupSize(), QSize(1019, 600));
    EXPECT_EQ(h->page(0), nullptr);
    enterHost();
    EXPECT_EQ(names(h->pvwTable()), QStringList({"Layer 1", "layer 2"}));
    EXPECT_EQ(names(h->pgmTable()), QStringList({"Layer 1"}));
    EXPECT_EQ(h->pvwTable()->rowHeight(0), 52);
    ASSERT_NE(general(), nullptr);
    EXPECT_EQ(h->pageScrollArea(0)->widget(), general());
    EXPECT_EQ(general()->minimumWidth(), 790);
    // Nothing selected: the pages wait for a layer.
    EXPECT_FALSE(general()->isEnabled());
    EXPECT_EQ(h->page(1), nullptr);
}

TEST_F(LayerPopup, rowClickSelectsInTheHubAndFrozenPGMDisablesThePages)
{
    LayerSupplementWidget* h = enteredHost();
    auto* hub = Model::object_brige::instance();
    m_screen->setPGMFrozen(true);
    settle();
    h->slot_currentItemChanged(h->pgmTable()->item(0, 0));
    ASSERT_EQ(hub->selectedLayer(m_screen).size(), 1u);
    EXPECT_EQ(hub->selectedLayer(m_screen).front(), m_screen->getPGMLayers().front().first);
    EXPECT_FALSE(general()->isEnabled());
    h->slot_currentItemChanged(h->pvwTable()->item(1, 0));
    EXPECT_EQ(hub->selectedLayer(m_screen).front(), pvw()[1]);
    EXPECT_TRUE(general()->isEnabled());
    EXPECT_EQ(general()->nameEdit()->text(), "layer 2");
    // The same row again is ignored: the hub hears nothing.
    QSignalSpy spy(hub, &Model::object_brige::signal_selectedLayersChanged);
    h->slot_currentItemChanged(h->pvwTable()->item(1, 0));
    EXPECT_EQ(spy.count(), 0);
    // The selection cleared elsewhere: the pages wait for a layer again.
    hub->clearLayerList();
    settle();
    EXPECT_FALSE(general()->isEnabled());
}

// A click that finds no layer (no item, or one not from the lists) leaves the pages
// waiting and the hub's selection as it was.
TEST_F(LayerPopup, aRowClickThatFindsNoLayerDisablesThePagesAndKeepsTheSelection)
{
    LayerSupplementWidget* h = enteredHost();
    auto* hub = Model::object_brige::instance();
    QTableWidgetItem stray(QStringLiteral("Layer 1"));
    const struct
    {
        const char* what;
        QTableWidgetItem* item;
    } cases[] = {{"no item", nullptr}, {"an item not from the lists", &stray}};
    for (const auto& c : cases) {
        h->slot_itemClicked(h->pvwTable()->item(1, 0));
        ASSERT_TRUE(general()->isEnabled()) << c.what;
        h->slot_itemClicked(c.item);
        EXPECT_FALSE(general()->isEnabled()) << c.what;
        ASSERT_EQ(hub->selectedLayer(m_screen).size(), 1u) << c.what;
        EXPECT_EQ(hub->selectedLayer(m_screen).front(), pvw()[1]) << c.what;
    }
}

TEST_F(LayerPopup, severalSelectedLayersEditTheFirstAndTheBusTabShowsTheLast)
{
    LayerSupplementWidget* h = enteredHost();
    const auto pgm = m_screen->getPGMLayers().front().first;
    pgm->setName(QStringLiteral("On air"));
    select({pvw()[1], pgm});
    EXPECT_TRUE(h->pvwTable()->item(1, 0)->isSelected());
    EXPECT_TRUE(h->pgmTable()->item(0, 0)->isSelected());
    EXPECT_EQ(h->busTabBar()->currentIndex(), 1);
    EXPECT_EQ(general()->nameEdit()->text(), "layer 2");
    // Several layers: the name belongs to one layer only.
    EXPECT_FALSE(general()->nameEdit()->isEnabled());
}

TEST_F(LayerPopup, tabsMakeTheirPagesOnceAndHidingLeavesAndUnhooks)
{
    LayerSupplementWidget* h = enteredHost();
    h->navigationTabBar()->setCurrentIndex(2);
    Core::PropertyPopupSubWidget* color = h->page(2);
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(h->pageScrollArea(2)->widget(), color);
    h->navigationTabBar()->setCurrentIndex(0);
    h->navigationTabBar()->setCurrentIndex(2);
    EXPECT_EQ(h->page(2), color);

    h->navigationTabBar()->setCurrentIndex(0);
    select({pvw()[0]});
    EXPECT_EQ(general()->nameEdit()->text(), "Layer 1");
    h->contentHolder()->show();
    h->show();
    h->hide();
    // Left: neither the host nor the page follows the hub any more.
    select({pvw()[1]});
    EXPECT_EQ(general()->nameEdit()->text(), "Layer 1");
    EXPECT_TRUE(h->pvwTable()->item(0, 0)->isSelected() || h->pvwTable()->currentRow() == 0);
    // Binding on the held screen still rebuilds the lists while left.
    m_screen->bind2PVW(m_screen->addLayer());
    settle();
    EXPECT_EQ(h->pvwTable()->rowCount(), 3);
}

TEST_F(LayerPopup, removalSlotEmptiesTheTableAndRenumbersTheRest)
{
    LayerSupplementWidget* h = enteredHost();
    h->slot_layerPVWRemoved(pvw()[0]);
    ASSERT_EQ(h->pvwTable()->rowCount(), 1);
    EXPECT_EQ(h->pvwTable()->item(0, 0)->data(Qt::UserRole).toInt(), 0);
    h->slot_layerPGMRemoved(m_screen->getPGMLayers().front().first);
    h->slot_layerPVWRemoved(pvw()[1]);
    EXPECT_EQ(h->pvwTable()->rowCount(), 0);
    EXPECT_EQ(h->pgmTable()->rowCount(), 0);
}

TEST_F(LayerPopup, aScreenWithNothingOnPGMStillListsItsPVWLayers)
{
    m_screen->removeLayer(m_screen->getPGMLayers().front().first);
    ASSERT_TRUE(m_screen->getPGMLayers().empty());
    enterHost();
    EXPECT_EQ(names(host()->pvwTable()), QStringList({"Layer 1", "layer 2"}));
    EXPECT_EQ(host()->pgmTable()->rowCount(), 0);
}

TEST_F(LayerPopup, layerChangesWithoutASelectionOrAnActiveScreenLeaveTheListsAlone)
{
    LayerSupplementWidget* h = enteredHost();
    auto* hub = Model::object_brige::instance();
    h->slot_currentItemChanged(h->pvwTable()->item(0, 0));
    // The selection cleared on the canvas, then the clicked layer renamed.
    hub->clearLayerList();
    settle();
    pvw()[0]->setName(QStringLiteral("Renamed"));
    settle();
    EXPECT_EQ(h->pvwTable()->item(0, 0)->text(), "Layer 1") << "only the selected layer's row follows";
    EXPECT_FALSE(general()->isEnabled());

    // The pop-up closed, no screen active any more, and a layer bound on the held screen.
    h->contentHolder()->show();
    h->show();
    h->hide();
    hub->setActivedScreen(std::weak_ptr<Model::Screen>());
    m_screen->bind2PVW(m_screen->addLayer());
    settle();
    EXPECT_EQ(h->pvwTable()->rowCount(), 2) << "no screen to list";
    EXPECT_FALSE(general()->isEnabled());
}

TEST_F(LayerPopup, noSelectedInputNeverMeansInput255)
{
    // A device that does have an input numbered 255.
    auto extra = Strell::object_container<Model::Input>::create();
    extra->setKeyNo(255);
    m_device->addInput(extra);
    ASSERT_TRUE(m_device->findInput(255).isValid());
    EXPECT_TRUE(LayerSupplementWidget::previewInput(m_device, -1).isNull());
    EXPECT_EQ(LayerSupplementWidget::previewInput(m_device, 255).data(), m_device->findInput(255).data());
    EXPECT_EQ(LayerSupplementWidget::previewInput(m_device, 1).data(), m_device->findInput(1).data());

    enterHost();
    pvw()[1]->setLayerSource(uchar(7));
    select({pvw()[1]});
    EXPECT_EQ(host()->selectedInputKey(), -1);
    select({pvw()[0]});
    EXPECT_EQ(host()->selectedInputKey(), 0);
}

TEST_F(LayerPopup, previewKeepsFiveToThreeCentred)
{
    QWidget parent;
    parent.resize(600, 300);
    auto* preview = new Programming::Internal::InputVideoPreviewWidget(&parent);
    parent.show();
    preview->resize(100, 150);
    QApplication::processEvents();
    EXPECT_EQ(preview->size(), QSize(250, 150));
    EXPECT_EQ(preview->geometry().center(), parent.rect().center());
}
