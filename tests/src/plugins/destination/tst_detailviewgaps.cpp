// The screen detail view at its edges: the zoom bounds, the pages after a frozen screen,
// the layout buttons following the selection, the free-placement move, the strip on a
// card going on or off line, the removed screen's connections and the tab separator.
#include "popupfixture.h"

#include "screendetailview.h"
#include "screenscalewidget.h"

#include <coreplugin/propertypopupplaceholder.h>
#include <fenwald/screenitemwidget.h>
#include <fenwald/screenlayoutwidget.h>
#include <korvoutils/flickrframe.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <model/slot.h>

#include <QFrame>
#include <QImage>
#include <QGraphicsView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

Model::object_brige* hub()
{
    return Model::object_brige::instance();
}

QList<QToolButton*> layoutButtons(const ScreenDetailView* view)
{
    const ScreenDetailView::Ui& ui = view->ui();
    return {ui.button1x1, ui.button1x2, ui.button2x1, ui.button1x3, ui.button3x1,
            ui.button1x4, ui.button4x1, ui.button2x2, ui.buttonGrid};
}

int enabledButtons(const ScreenDetailView* view)
{
    int n = 0;
    for (QToolButton* b : layoutButtons(view))
        n += b->isEnabled();
    return n;
}

} // namespace

// The zoom buttons step by quarters between 25 % and 200 % and stop at either end.
TEST_F(PopupFixture, zoomStopsAtTwoHundredAndAtTwentyFivePercent)
{
    openPopup();
    activateScreen(screen(0));
    ASSERT_DOUBLE_EQ(view()->scale(), 1.0);
    ASSERT_NE(view()->scaleWidget(), nullptr);
    const struct
    {
        bool in;
        int clicks;
        double scale;
        const char* text;
    } steps[] = {
        {true, 1, 1.25, "125%"}, {true, 2, 1.75, "175%"}, {true, 1, 2.0, "200%"},  {true, 1, 2.0, "200%"},
        {false, 4, 1.0, "100%"}, {false, 3, 0.25, "25%"}, {false, 1, 0.25, "25%"}, {true, 1, 0.5, "50%"},
    };
    int row = 0;
    for (const auto& s : steps) {
        for (int i = 0; i < s.clicks; ++i)
            s.in ? view()->on_buttonZoomIn_clicked() : view()->on_buttonZoomOut_clicked();
        EXPECT_DOUBLE_EQ(view()->scale(), s.scale) << "row " << row;
        EXPECT_EQ(view()->scaleWidget()->scaleText(), QString::fromLatin1(s.text)) << "row " << row;
        EXPECT_DOUBLE_EQ(view()->ui().graphicsView->transform().m11(), s.scale) << "row " << row;
        ++row;
    }
}

// Showing a regular screen that is not frozen after a frozen one gives the pages back.
TEST_F(PopupFixture, aRegularScreenShownAfterAFrozenOneHasItsPagesEnabled)
{
    openPopup();
    activateScreen(screen(0));
    screen(0)->setPGMFrozen(true);
    settleLong();
    ASSERT_FALSE(view()->findPage(1)->isEnabled());
    ASSERT_NE(view()->pgmFrozenMask(), nullptr);

    activateScreen(screen(1));
    EXPECT_TRUE(view()->findPage(1)->isEnabled());
    EXPECT_EQ(view()->pgmFrozenMask(), nullptr);
    EXPECT_EQ(enabledButtons(view()), 9);
    screen(0)->setPGMFrozen(false);
}

// The layout buttons are usable while a regular or an AUX screen is selected, and not
// once nothing is.
TEST_F(PopupFixture, layoutButtonsFollowTheSelectionOfRegularOrAuxScreens)
{
    openPopup();
    activateScreen(screen(0));
    const auto aux = m_device->getAuxScreens().front();

    hub()->clearScreenList(false);
    hub()->clearAuxScreenList(false);
    view()->slot_selectedScreensChanged();
    EXPECT_EQ(enabledButtons(view()), 0);

    hub()->appendSelectedAuxScreen(aux);
    view()->slot_selectedScreensChanged();
    EXPECT_EQ(enabledButtons(view()), 9) << "an AUX screen alone is a selection";

    hub()->clearAuxScreenList(false);
    hub()->appendSelectedScreen(screen(1));
    view()->slot_selectedScreensChanged();
    EXPECT_EQ(enabledButtons(view()), 9);
}

// Where outputs are placed freely the shown screen's item follows its window position
// (a tenth of it, truncated toward zero); on a grid device the move changes nothing.
TEST_F(PopupFixture, aScreenMoveShiftsTheItemOnlyWhereOutputsArePlacedFreely)
{
    openPopup();
    activateScreen(screen(0));
    Fenwald::ScreenLayoutWidget* layout = view()->findLayoutWidget(screen(0));
    ASSERT_NE(layout, nullptr);
    const QPointF gridPos = layout->pos();
    // The field itself, so that the canvas is not rebuilt before the move reaches it.
    screen(0)->blockSignals(true);
    screen(0)->setWindowPos(QPoint(-15, 25));
    screen(0)->blockSignals(false);
    view()->slot_screenMosaicRectChanged(screen(0));
    EXPECT_EQ(layout->pos(), gridPos);

    m_device->deviceConfig().freeOutputPlacement = true;
    view()->slot_screenMosaicRectChanged(screen(0));
    EXPECT_EQ(layout->pos(), QPointF(-1, 2));
    m_device->deviceConfig().freeOutputPlacement = false;
}

// An output card going on or off line refills the strip while the view shows; hidden, or
// for another kind of card, the strip stays as it is.
TEST_F(PopupFixture, theStripIsRefilledOnlyForAnOutputCardWhileTheViewShows)
{
    openPopup();
    activateScreen(screen(0));
    Korvo::Utils::FlickrFrame* strip = view()->ui().frameOutputs;
    ASSERT_FALSE(strip->items().isEmpty());
    const auto outputCard = m_device->getSlot(2);
    const auto inputCard = m_device->getSlot(0);
    ASSERT_TRUE(outputCard && inputCard);
    ASSERT_EQ(outputCard->getType(), Model::Slot::OutputCard);
    ASSERT_EQ(inputCard->getType(), Model::Slot::InputCard);

    Korvo::Utils::FlickrItem* first = strip->items().first();
    emit hub()->signal_SlotOnlineStateChanged(inputCard);
    EXPECT_EQ(strip->items().first(), first) << "an input card leaves the strip";

    m_frame->hide();
    settleLong();
    ASSERT_FALSE(view()->isVisible());
    emit hub()->signal_SlotOnlineStateChanged(outputCard);
    EXPECT_EQ(strip->items().first(), first) << "a hidden view leaves the strip";

    m_frame->show();
    settleLong();
    first = strip->items().first();
    emit hub()->signal_SlotOnlineStateChanged(outputCard);
    ASSERT_FALSE(strip->items().isEmpty());
    EXPECT_NE(strip->items().first(), first) << "the strip was not refilled";
}

// The device's removal of the shown screen drops the view's connections to it; the
// removal of a screen the view is not connected to changes nothing.
TEST_F(PopupFixture, removingTheShownScreenDropsItsConnections)
{
    openPopup();
    activateScreen(screen(0));
    const auto shown = screen(0);
    const auto other = screen(1);
    ASSERT_TRUE(view()->screenConnections().contains(shown.get()));
    ASSERT_FALSE(view()->screenConnections().contains(other.get()));

    ASSERT_TRUE(m_device->removeScreen(other));
    EXPECT_TRUE(view()->screenConnections().contains(shown.get()));

    const QList<QMetaObject::Connection> connections = view()->screenConnections().value(shown.get());
    ASSERT_FALSE(connections.isEmpty());
    ASSERT_TRUE(m_device->removeScreen(shown));
    EXPECT_FALSE(view()->screenConnections().contains(shown.get()));
    // The kept screen object no longer reaches the view.
    for (const QMetaObject::Connection& c : connections) {
        EXPECT_FALSE(QObject::disconnect(c));
    }
}

// The line under the tabs shows while the current page is scrolled away from its top.
TEST_F(PopupFixture, theTabSeparatorShowsWhileThePageIsScrolled)
{
    openPopup();
    activateScreen(screen(0));
    QFrame* separator = nullptr;
    for (QFrame* f : view()->ui().frame_2->findChildren<QFrame*>())
        if (f->styleSheet() == QStringLiteral("background-color:black;"))
            separator = f;
    ASSERT_NE(separator, nullptr);
    auto* area = qobject_cast<QScrollArea*>(view()->pageStack()->currentWidget());
    ASSERT_NE(area, nullptr);
    QScrollBar* bar = area->verticalScrollBar();
    bar->setRange(0, 100);
    bar->setValue(30);
    EXPECT_FALSE(separator->isHidden());
    bar->setValue(0);
    EXPECT_TRUE(separator->isHidden());
}

// The grid button draws its free grid dotted, the templates theirs solid: along the first
// column line of the 3-column pictures the grid button's line has gaps, 1 x 3's has none.
TEST_F(PopupFixture, theGridButtonsPictureIsDottedWhereTheTemplatesAreSolid)
{
    openPopup();
    activateScreen(screen(0));
    savePicture(view()->ui().buttonFrame, QStringLiteral("detailview-layout-buttons.png"));
    const auto alphaSpread = [](const QToolButton* button) {
        const QImage image = button->icon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        int low = 255;
        int high = 0;
        // Column 11 holds most of the line at x = 3.5 + 25 / 3; rows inside the frame.
        for (int y = 9; y <= 23; ++y) {
            const int a = qAlpha(image.pixel(11, y));
            low = std::min(low, a);
            high = std::max(high, a);
        }
        return high - low;
    };
    EXPECT_LT(alphaSpread(view()->ui().button1x3), 10);
    EXPECT_GT(alphaSpread(view()->ui().buttonGrid), 60);
}

// A language change names every tab by its kind, whatever order the tabs came back in, and
// gives the shown screen's online output items their mosaic text again.
TEST_F(PopupFixture, aLanguageChangeNamesTheTabsByKindAndRefreshesTheItems)
{
    m_device->deviceConfig().outputAreaSupported = false;
    m_device->deviceConfig().borderFuseSupported = true;
    openPopup();
    activateScreen(screen(0));
    m_device->deviceConfig().outputAreaSupported = true;
    view()->slotActivedDeviceChanged();
    QTabBar* tabs = view()->tabBar();
    ASSERT_EQ(tabs->count(), 4);
    ASSERT_EQ(tabs->tabData(2).toInt(), 3);
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabText(i, QStringLiteral("stale"));

    Fenwald::ScreenItemWidget* item = view()->findOutputItem(screen(0), output(0));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(output(0)->getIsOnline());
    const QString shown = item->mosaicText();
    item->setMosaicRect(QRect(0, 0, 16, 9));
    ASSERT_NE(item->mosaicText(), shown);

    view()->retranslateUi();
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    EXPECT_EQ(texts, QStringList({"General", "Color", "Advance", "Output"}));
    EXPECT_EQ(item->mosaicText(), shown);
}

// An offline output's item shows its tip as tool tip; a language change shows it in the new
// language, while an online output's item still shows none.
TEST_F(PopupFixture, aLanguageChangeRetranslatesTheTipAnOfflineOutputShows)
{
    openPopup();
    activateScreen(screen(0));
    Fenwald::ScreenItemWidget* item = view()->findOutputItem(screen(0), output(0));
    ASSERT_NE(item, nullptr);
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        output(0)->getSlot()->setOnline(online ? Model::Slot::Normal : Model::Slot::Offline);
        ASSERT_EQ(output(0)->getIsOnline(), online);
        item->setToolTip(QStringLiteral("stale"));
        view()->retranslateUi();
        EXPECT_EQ(item->toolTip(), online ? QString() : QStringLiteral("The output card has been removed"));
    }
}

// Where outputs are placed freely a screen larger than the view is fitted: the zoom drops
// to the hundredth that shows it whole, and the view centres on its outputs.
TEST_F(PopupFixture, aScreenLargerThanTheViewIsFittedAndCentred)
{
    m_device->deviceConfig().freeOutputPlacement = true;
    openPopup();
    output(3)->setOrgPoint(QPoint(30000, 12000));
    activateScreen(screen(0));
    Fenwald::ScreenLayoutWidget* layout = view()->findLayoutWidget(screen(0));
    ASSERT_NE(layout, nullptr);
    view()->slot_buttonAdaptClicked();
    QGraphicsView* canvas = view()->ui().graphicsView;
    const QRectF target = layout->tangentRectangleRect();
    const QSize viewport = canvas->viewport()->rect().size();
    const double ratio = std::min(viewport.width() / target.width(), viewport.height() / target.height());
    ASSERT_LT(ratio, 1.0);
    EXPECT_DOUBLE_EQ(view()->scale(), std::floor(ratio * 100) / 100);
    EXPECT_DOUBLE_EQ(canvas->transform().m11(), view()->scale());
    const QPoint centre = canvas->mapFromScene(target.center());
    EXPECT_NEAR(centre.x(), viewport.width() / 2, 2);
    EXPECT_NEAR(centre.y(), viewport.height() / 2, 2);
    m_device->deviceConfig().freeOutputPlacement = false;
}

// After a fit between the quarters the zoom goes up to the next quarter, but not down
// below 25 %: a fit near 35 % stays on a zoom out.
TEST_F(PopupFixture, aFitBetweenQuartersZoomsUpToTheNextQuarterButNotBelowTheLast)
{
    m_device->deviceConfig().freeOutputPlacement = true;
    openPopup();
    activateScreen(screen(1));
    const QSize viewport = view()->ui().graphicsView->viewport()->rect().size();
    // Outputs of 1920 x 1080 from (0, 0) to this origin: a tenth of it, 0.35 of it in the view.
    output(3)->setOrgPoint(QPoint(int(10 * viewport.width() / 0.35) - 1920, int(10 * viewport.height() / 0.35) - 1080));
    activateScreen(screen(0));
    const double fitted = view()->scale();
    ASSERT_GT(fitted, 0.25);
    ASSERT_LT(fitted, 0.5);
    view()->on_buttonZoomOut_clicked();
    EXPECT_DOUBLE_EQ(view()->scale(), fitted);
    view()->on_buttonZoomIn_clicked();
    EXPECT_DOUBLE_EQ(view()->scale(), 0.5);
    m_device->deviceConfig().freeOutputPlacement = false;
}

// Entering keeps one page area per kind: the General page goes into the area there is.
TEST_F(PopupFixture, enteringKeepsOnePageAreaPerKind)
{
    openPopup();
    activateScreen(screen(0));
    ASSERT_EQ(view()->pageStack()->count(), 4);
    for (int kind = 0; kind < 4; ++kind) {
        EXPECT_EQ(view()->pageStack()->widget(kind), view()->findPage(kind)) << kind;
    }
    EXPECT_TRUE(view()->findPage(0)->widget());
}
