// The layer pop-up host: the selected layer's row, the preview placeholder, the separator
// line, the list slots of a left host, and the pages' enabled state after list changes.
#include "layerpopupfixture.h"

#include "inputvideopreviewwidget.h"

#include <coreplugin/propertypopupsubwidget.h>

#include <QFrame>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>

using Programming::Internal::LayerSupplementWidget;

namespace {
// A red placeholder picture in DIR, so that a shown placeholder is told from no picture.
void loadRedPlaceholder(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("placeholder.png"));
    QImage picture(20, 12, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path));
    Model::Layer::loadScalePixmap(path);
    ASSERT_FALSE(Model::Layer::scalePixmap().isNull());
}
} // namespace

class LayerPopupGaps : public LayerPopupFixture
{
};

// A rename of the selected layer reaches its row at once.
TEST_F(LayerPopupGaps, theSelectedLayersRowFollowsItsName)
{
    LayerSupplementWidget* h = enteredHost();
    select({pvw()[1]});
    pvw()[1]->setName(QStringLiteral("Renamed"));
    EXPECT_EQ(h->pvwTable()->item(1, 0)->text(), "Renamed");
    EXPECT_EQ(h->pvwTable()->item(0, 0)->text(), "Layer 1");
}

// A layer fed by an input of an offline device shows the placeholder picture; online, the
// preview waits for live frames.
TEST_F(LayerPopupGaps, anOfflineDeviceShowsThePlaceholderInThePreview)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    loadRedPlaceholder(dir);
    m_device->setDeviceOnlineFlag(true);
    LayerSupplementWidget* h = enteredHost();
    select({pvw()[0]});
    EXPECT_TRUE(h->inputPreview()->getVideoFrame().isNull());
    m_device->setDeviceOnlineFlag(false);
    select({pvw()[1]});
    EXPECT_EQ(h->inputPreview()->getVideoFrame().toImage(), Model::Layer::scalePixmap().toImage());
    Model::Layer::loadScalePixmap(QString());
}

// A row clicked here and a layer selected elsewhere are shown alike: a layer on a frozen
// PGM may not be edited, and an offline device's input shows the placeholder.
TEST_F(LayerPopupGaps, aClickedRowAndASelectionElsewhereTreatFrozenPgmAndOfflineDevicesAlike)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    loadRedPlaceholder(dir);
    LayerSupplementWidget* h = enteredHost();
    const auto pgm = m_screen->getPGMLayers().front().first;
    const struct
    {
        const char* how;
        std::function<void(QTableWidgetItem*, const std::shared_ptr<Model::Layer>&)> choose;
    } routes[] = {
        {"row click", [h](QTableWidgetItem* row, const std::shared_ptr<Model::Layer>&) { h->slot_itemClicked(row); }},
        {"selection elsewhere",
         [this](QTableWidgetItem*, const std::shared_ptr<Model::Layer>& layer) { select({layer}); }},
    };
    for (const auto& r : routes) {
        m_device->setDeviceOnlineFlag(true);
        m_screen->setPGMFrozen(true);
        settle();
        r.choose(h->pgmTable()->item(0, 0), pgm);
        EXPECT_FALSE(general()->isEnabled()) << r.how;
        m_screen->setPGMFrozen(false);
        settle();
        h->inputPreview()->setVideoFrame(QPixmap());
        m_device->setDeviceOnlineFlag(false);
        r.choose(h->pvwTable()->item(1, 0), pvw()[1]);
        EXPECT_TRUE(general()->isEnabled()) << r.how;
        EXPECT_EQ(h->inputPreview()->getVideoFrame().toImage(), Model::Layer::scalePixmap().toImage()) << r.how;
    }
    m_device->setDeviceOnlineFlag(true);
    Model::Layer::loadScalePixmap(QString());
}

// Opened again, the host enters the General page it shows rather than making another.
TEST_F(LayerPopupGaps, reopeningEntersTheShownGeneralPageAgain)
{
    LayerSupplementWidget* h = enteredHost();
    auto* shown = qobject_cast<Programming::Internal::LayerSupplementGeneral*>(h->pageScrollArea(0)->widget());
    ASSERT_NE(shown, nullptr);
    select({pvw()[0]});
    ASSERT_EQ(shown->nameEdit()->text(), "Layer 1");
    h->leaveWindow();
    h->enterWindow();
    select({pvw()[1]});
    EXPECT_TRUE(QTest::qWaitFor([shown] { return shown->nameEdit()->text() == "layer 2"; }, tiventest::scaledMs(2000)));
    EXPECT_EQ(h->page(0), shown);
}

// The line under the tabs shows only while the current page is scrolled down.
TEST_F(LayerPopupGaps, theSeparatorShowsWhileTheCurrentPageIsScrolled)
{
    LayerSupplementWidget* h = enteredHost();
    h->contentHolder()->resize(820, 240);
    h->contentHolder()->show();
    settle();
    QScrollBar* bar = h->pageScrollArea(0)->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(40);
    EXPECT_TRUE(h->separatorLine()->isVisibleTo(h->contentHolder()));
    bar->setValue(bar->minimum());
    EXPECT_FALSE(h->separatorLine()->isVisibleTo(h->contentHolder()));
    bar->setValue(40);
    // Another tab starts at its top; the scrolled page behind it no longer counts.
    h->navigationTabBar()->setCurrentIndex(2);
    EXPECT_FALSE(h->separatorLine()->isVisibleTo(h->contentHolder()));
    bar->setValue(80);
    EXPECT_FALSE(h->separatorLine()->isVisibleTo(h->contentHolder()));
    h->contentHolder()->hide();
}

// The list slots that others may call leave the lists of a left host alone.
TEST_F(LayerPopupGaps, aLeftHostIgnoresListSlots)
{
    LayerSupplementWidget* h = enteredHost();
    h->leaveWindow();
    // Bound behind the host's back: a rebuild would list three rows.
    auto extra = m_screen->addLayer();
    const std::vector<std::function<void()>> calls = {
        [&] { h->slot_layerAdded(pvw()[0]); },
        [&] { h->slot_PVWBind(pvw()[0]); },
        [&] { h->slot_notifyUpdateLayer({m_screen}, 0); },
        [&] { h->slot_layerPVWRemoved(pvw()[0]); },
    };
    QSignalBlocker quiet(m_screen.get());
    m_screen->bind2PVW(extra);
    ASSERT_EQ(pvw().size(), 3u);
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        calls[i]();
        EXPECT_EQ(h->pvwTable()->rowCount(), 2);
    }
}

// A layer bound on the held screen rebuilds the lists also while the host is left (nothing
// else then follows the selection); the selected layer's row is current again.
TEST_F(LayerPopupGaps, aRebuildKeepsTheSelectedRowCurrent)
{
    LayerSupplementWidget* h = enteredHost();
    const auto pgm = m_screen->getPGMLayers().front().first;
    select({pvw()[1]});
    h->leaveWindow();
    m_screen->bind2PVW(m_screen->addLayer());
    settle();
    ASSERT_EQ(h->pvwTable()->rowCount(), 3);
    EXPECT_EQ(h->pvwTable()->currentRow(), 1);
    EXPECT_TRUE(general()->isEnabled());
    select({pgm});
    m_screen->bind2PVW(m_screen->addLayer());
    settle();
    EXPECT_EQ(h->pgmTable()->currentRow(), 0);
}

// A device change lists the screen again with the names it has now.
TEST_F(LayerPopupGaps, aDeviceChangeListsTheLayersAgain)
{
    LayerSupplementWidget* h = enteredHost();
    select({pvw()[0]});
    {
        const QSignalBlocker quiet(pvw()[1].get());
        pvw()[1]->setName(QStringLiteral("Quiet"));
    }
    ASSERT_EQ(h->pvwTable()->item(1, 0)->text(), "layer 2");
    emit Model::object_brige::instance()->signal_deviceChanged();
    settle();
    EXPECT_EQ(h->pvwTable()->item(1, 0)->text(), "Quiet");
    EXPECT_TRUE(h->pvwTable()->item(0, 0)->isSelected());
    EXPECT_TRUE(general()->isEnabled());
}

// A list update with nothing selected leaves every page waiting, also the colour page,
// which does not judge an empty selection itself.
TEST_F(LayerPopupGaps, aListUpdateWithoutASelectionKeepsThePagesDisabled)
{
    LayerSupplementWidget* h = enteredHost();
    select({pvw()[0]});
    h->navigationTabBar()->setCurrentIndex(2);
    settle();
    Core::PropertyPopupSubWidget* color = h->page(2);
    ASSERT_NE(color, nullptr);
    ASSERT_TRUE(color->isEnabled());
    select({});
    ASSERT_FALSE(color->isEnabled());
    emit Model::object_brige::instance()->signal_notifyUpdateLayer({m_screen}, 0);
    settle();
    EXPECT_FALSE(color->isEnabled());
    EXPECT_FALSE(general()->isEnabled());
}
