// The screen property pop-up: the screen list of the host, the detail view's tabs, the
// frozen-PGM mask and the canvas geometry.
#include "popupfixture.h"

#include "destinationpagefactory.h"
#include "destinationsupplementgeneral.h"
#include "destinationsupplementwidget.h"
#include "gridlayoutsettingwidget.h"
#include "screendetailgeometry.h"
#include "screendetailview.h"
#include "screenscalewidget.h"

#include <fenwald/emptyitemwidget.h>
#include <fenwald/panel.h>
#include <korvowidgets/groupwidget.h>
#include <korvowidgets/testpictureframes.h>
#include <fenwald/screenitemwidget.h>
#include <fenwald/screenlayoutwidget.h>
#include <korvoutils/flickrframe.h>
#include <korvowidgets/touchgraphicsview.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/auxscreen.h>
#include <model/borderfuse.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <model/slot.h>
#include <tarvik/devicecontroler.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QCheckBox>
#include <QDir>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTranslator>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <zelkextensionsystem/pluginmanager.h>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Destination::Internal;
namespace ZW = Zelk::Widgets;

namespace {

Model::object_brige* hub()
{
    return Model::object_brige::instance();
}

QStringList tabTexts(QTabBar* bar)
{
    QStringList texts;
    for (int i = 0; i < bar->count(); ++i)
        texts << bar->tabText(i);
    return texts;
}

} // namespace

TEST(PopupGeometry, fitGridLayoutTable)
{
    const struct
    {
        QSize view;
        int rows;
        int cols;
        int cellW;
        int cellH;
        QSizeF scene;
    } cases[] = {
        {{1000, 600}, 2, 2, 400, 225, {880, 519}},
        {{600, 400}, 1, 4, 120, 270, {528, 321}},
        {{600, 400}, 1, 5, 120, 270, {660, 321}},
        {{400, 150}, 4, 1, 213, 40, {234, 200}},
        // A grid without rows counts as one row.
        {{600, 400}, 0, 3, 160, 270, {528, 321}},
        // A 16:9 height that exactly fills the area keeps the full width.
        {{890, 500}, 1, 1, 712, 400, {783, 464}},
        // Cells exactly at the smallest size keep the layout's own width and height.
        {{302, 169}, 1, 2, 120, 135, {265, 172}},
        {{180, 102}, 2, 1, 144, 40, {158, 113}},
    };
    for (const auto& c : cases) {
        const GridFit fit = fitGridGeometry(QRectF(QPointF(0, 0), c.view), c.rows, c.cols, QSizeF(120, 40));
        EXPECT_EQ(fit.cellWidth, c.cellW) << c.rows << "x" << c.cols;
        EXPECT_EQ(fit.cellHeight, c.cellH) << c.rows << "x" << c.cols;
        EXPECT_EQ(fit.sceneRect.size(), c.scene) << c.rows << "x" << c.cols;
    }
}

TEST(PopupGeometry, coordinatesAndFusedBorderStrips)
{
    EXPECT_EQ(dropOrigin(QPointF(12.4, 7.6)), QPoint(120, 80));
    EXPECT_EQ(freeMoveOrigin(QPointF(50.2, 30.0), QRect(0, 0, 1920, 1080)), QPoint(510, 300));
    EXPECT_EQ(gridCellOrigin(QSize(1920, 1080), qMakePair(1, 2)), QPoint(3840, 1080));
    const QRectF item(0, 0, 192, 108);
    EXPECT_EQ(borderFuseStrip(0, item), QRect(0, 0, 192, 4));
    EXPECT_EQ(borderFuseStrip(3, item), QRect(188, 0, 4, 108));
    EXPECT_TRUE(borderFuseStrip(7, item).isNull());
}

TEST_F(PopupFixture, listShowsRegularThenAuxScreensAndAClickSelectsTheScreenAndItsFirstOutput)
{
    openPopup();
    Korvo::Widgets::TouchTableWidget* table = m_host->navigationTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(0, 0)->text(), screen(0)->getName());
    EXPECT_EQ(table->item(1, 0)->text(), screen(1)->getName());
    EXPECT_EQ(table->item(2, 0)->text(), m_device->getAuxScreens().front()->getName());
    EXPECT_EQ(table->rowHeight(0), 68);
    // Readers of the list find the screen under role 257.
    EXPECT_EQ(table->item(1, 0)->data(Qt::UserRole + 1).value<std::shared_ptr<Model::ScreenBase>>(), screen(1));
    EXPECT_EQ(m_host->thumbnailHolder(), nullptr);
    EXPECT_EQ(m_host->propertyPopupSize(), QSize(1200, 700));

    // The click rebuilds the list through the hub; the rebuild runs after the click, so
    // the clicked item outlives its own signal.
    QTableWidgetItem* clicked = table->item(2, 0);
    bool sameItemDuringClick = false;
    const auto probe = QObject::connect(hub(), &Model::object_brige::signal_activedAuxScreenChanged, table,
                                        [&] { sameItemDuringClick = table->item(2, 0) == clicked; });
    table->setCurrentCell(2, 0);
    QObject::disconnect(probe);
    EXPECT_TRUE(sameItemDuringClick);
    settleLong();
    const auto aux = m_device->getAuxScreens().front();
    EXPECT_EQ(hub()->getActiveScreen(), aux);
    ASSERT_EQ(hub()->selectedOutputs().size(), 1u);
    EXPECT_EQ(hub()->selectedOutputs().front().get(), aux->getOutputs().first().get());
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->currentRow(), 2);

    // A selection already on the clicked screen stays as it is.
    hub()->clearOutputList(false);
    hub()->appendSelectedOutput(output(1));
    table->setCurrentCell(0, 0);
    settleLong();
    EXPECT_EQ(hub()->getActiveScreen(), screen(0));
    ASSERT_EQ(hub()->selectedOutputs().size(), 1u);
    EXPECT_EQ(hub()->selectedOutputs().front().get(), output(1).get());

    // A rename changes only that row, once, however often the list was rebuilt.
    screen(1)->setName(QStringLiteral("Wall"));
    EXPECT_EQ(table->item(1, 0)->text(), "Wall");
}

// While the page is left its list is not rebuilt; a screen added meanwhile shows once
// the page is entered again.
TEST_F(PopupFixture, aScreenAddedWhileThePageIsLeftShowsWhenItIsEnteredAgain)
{
    openPopup();
    Korvo::Widgets::TouchTableWidget* table = m_host->navigationTable();
    ASSERT_EQ(table->rowCount(), 3);
    QTableWidgetItem* first = table->item(0, 0);
    m_host->leaveWindow();
    m_device->addScreen();
    hub()->setActivedScreen(screen(1));
    settleLong();
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(0, 0), first) << "the left page's list was rebuilt";
    m_host->enterWindow();
    settleLong();
    EXPECT_EQ(table->rowCount(), 4);
}

// With the pop-up still open, another top-level mode leaves the list and the output
// selection alone until the screen page is back.
TEST_F(PopupFixture, anotherTopLevelModeLeavesTheListAndTheSelectionAlone)
{
    OtherTopMode other;
    Zelk::ExtensionSystem::PluginManager::addObject(&other);
    openPopup();
    Korvo::Widgets::TouchTableWidget* table = m_host->navigationTable();
    ASSERT_EQ(table->rowCount(), 3);
    Core::ModeManager::activateMode("OtherTop");
    settleLong();
    ASSERT_TRUE(m_frame->isVisible());
    m_device->addScreen();
    hub()->clearOutputList(false);
    hub()->setActivedScreen(screen(1));
    settleLong();
    EXPECT_EQ(table->rowCount(), 3) << "the list was rebuilt in another mode";
    EXPECT_TRUE(hub()->selectedOutputs().empty());
    enterScreenMode();
    m_host->enterWindow();
    settleLong();
    EXPECT_EQ(table->rowCount(), 4);
    Zelk::ExtensionSystem::PluginManager::removeObject(&other);
}

// A click on a screen of neither kind changes neither the active screen nor the selection.
TEST_F(PopupFixture, aClickOnAScreenOfAThirdKindChangesNothing)
{
    openPopup();
    Korvo::Widgets::TouchTableWidget* table = m_host->navigationTable();
    ASSERT_EQ(table->rowCount(), 3);
    ASSERT_FALSE(screen(1)->getOutputs().isEmpty());
    screen(1)->setScreenType(Model::ScreenBase::SuperScreen);
    const auto active = hub()->getActiveScreen();
    hub()->clearOutputList(false);
    table->setCurrentCell(1, 0);
    settleLong();
    EXPECT_EQ(hub()->getActiveScreen(), active);
    EXPECT_TRUE(hub()->selectedOutputs().empty());
}

// Losing the active device empties the list and disables the view.
TEST_F(PopupFixture, noActiveDeviceEmptiesTheListAndDisablesTheView)
{
    openPopup();
    Korvo::Widgets::TouchTableWidget* table = m_host->navigationTable();
    ASSERT_EQ(table->rowCount(), 3);
    hub()->setActiveDevice(std::shared_ptr<Model::Device>());
    settleLong();
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_FALSE(view()->isEnabled());
    savePicture(m_frame, "popup-without-device.png");
}

// The hub's screen signals of one turn rebuild the list once, as a single signal does.
TEST_F(PopupFixture, theScreenSignalsOfOneTurnRebuildTheListOnce)
{
    openPopup();
    Korvo::Widgets::TouchTableWidget* table = m_host->navigationTable();
    ASSERT_EQ(table->rowCount(), 3);
    QSignalSpy filled(table->model(), &QAbstractItemModel::dataChanged);
    hub()->setActivedScreen(screen(1));
    settleLong();
    const int once = filled.count();
    ASSERT_GT(once, 0) << "a screen signal rebuilds the list";
    filled.clear();
    hub()->setActivedScreen(screen(0));
    hub()->setActivedAuxScreen(m_device->getAuxScreens().front());
    hub()->setActivedScreen(screen(1));
    settleLong();
    EXPECT_EQ(filled.count(), once);
    EXPECT_EQ(table->currentRow(), 1);
}

TEST_F(PopupFixture, viewStaysEnabledWhileAuxScreensRemain)
{
    openPopup();
    ASSERT_TRUE(view()->isEnabled());
    for (const auto& s : m_device->getScreens())
        m_device->removeScreen(s);
    settleLong();
    EXPECT_TRUE(view()->isEnabled()) << "the AUX screen can still be edited";
    EXPECT_EQ(m_host->navigationTable()->rowCount(), 1);
    for (const auto& s : m_device->getAuxScreens())
        m_device->removeAuxScreen(s);
    auto added = m_device->addScreen();
    m_device->removeScreen(added);
    settleLong();
    EXPECT_FALSE(view()->isEnabled());
}

TEST_F(PopupFixture, tabsFollowCapabilitiesAndScreenKind)
{
    m_device->deviceConfig().outputAreaSupported = true;
    m_device->deviceConfig().borderFuseSupported = true;
    openPopup();
    activateScreen(screen(0));
    EXPECT_EQ(tabTexts(view()->tabBar()), QStringList({"General", "Color", "Output", "Advance"}));
    EXPECT_TRUE(view()->findPage(0)->widget()) << "entering makes the General page";
    EXPECT_FALSE(view()->findPage(2)->widget()) << "other pages wait for their tab";

    hub()->setActivedAuxScreen(m_device->getAuxScreens().front());
    settleLong();
    EXPECT_EQ(tabTexts(view()->tabBar()), QStringList({"General", "Color"}));

    // A tab that comes back is appended.
    m_device->deviceConfig().outputAreaSupported = false;
    activateScreen(screen(0));
    m_device->deviceConfig().outputAreaSupported = true;
    view()->slotActivedDeviceChanged();
    EXPECT_EQ(tabTexts(view()->tabBar()), QStringList({"General", "Color", "Advance", "Output"}));
    view()->tabBar()->setCurrentIndex(3);
    EXPECT_TRUE(view()->findPage(2)->widget());
    EXPECT_EQ(view()->pageStack()->currentWidget(), view()->findPage(2));
}

TEST_F(PopupFixture, frozenPgmMasksTheCanvasAndDisablesThePages)
{
    openPopup();
    activateScreen(screen(0));
    ASSERT_EQ(view()->pgmFrozenMask(), nullptr);
    screen(0)->setPGMFrozen(true);
    ASSERT_NE(view()->pgmFrozenMask(), nullptr);
    EXPECT_TRUE(view()->pgmFrozenMask()->isVisible());
    EXPECT_EQ(view()->pgmFrozenMask()->size(), view()->ui().graphicsView->size());
    EXPECT_FALSE(view()->findPage(1)->isEnabled());
    EXPECT_TRUE(view()->findPage(0)->isEnabled());
    // The General page, already open, shows the frozen tip on its test-pattern group.
    auto* general = qobject_cast<DestinationSupplementGeneral*>(view()->findPage(0)->widget());
    ASSERT_NE(general, nullptr);
    EXPECT_TRUE(general->testPatternGroup()->isTipVisible());
    savePicture(m_frame, QStringLiteral("popup-frozen.png"));
    screen(0)->setPGMFrozen(false);
    EXPECT_EQ(view()->pgmFrozenMask(), nullptr);
    EXPECT_TRUE(view()->findPage(1)->isEnabled());
    EXPECT_FALSE(general->testPatternGroup()->isTipVisible());
}

// A frozen PGM locks only its own screen: the AUX screen shown next gets its Colour page
// and the layout buttons back.
TEST_F(PopupFixture, theAuxScreenShownAfterAFrozenPgmIsEditableAgain)
{
    openPopup();
    activateScreen(screen(0));
    screen(0)->setPGMFrozen(true);
    settleLong();
    ASSERT_FALSE(view()->findPage(1)->isEnabled());
    ASSERT_FALSE(view()->ui().button2x2->isEnabled());

    hub()->setActivedAuxScreen(m_device->getAuxScreens().front());
    settleLong();
    EXPECT_TRUE(view()->findPage(1)->isEnabled());
    for (QToolButton* button : {view()->ui().button1x1, view()->ui().button2x2, view()->ui().buttonGrid})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    // Its outputs sit at their own places: the screen item marks no area beside them.
    EXPECT_EQ(itemsDrawnBesideTheTiles(m_device->getAuxScreens().front()), "");
    savePicture(m_frame, QStringLiteral("popup-aux.png"));
    screen(0)->setPGMFrozen(false);
}

// A screen whose PGM froze while another was shown is locked as soon as it is shown.
TEST_F(PopupFixture, aScreenFrozenWhileHiddenIsLockedWhenShown)
{
    openPopup();
    activateScreen(screen(0));
    screen(1)->setPGMFrozen(true);
    settleLong();
    ASSERT_TRUE(view()->findPage(1)->isEnabled());
    activateScreen(screen(1));
    EXPECT_FALSE(view()->findPage(1)->isEnabled());
    EXPECT_NE(view()->pgmFrozenMask(), nullptr);
    screen(1)->setPGMFrozen(false);
}

// The open General page's test-pattern switch follows the freeze: the view tells the
// page, which has no signal of its own for it.
TEST_F(PopupFixture, frozenPgmLocksTheTestPatternSwitchOfTheOpenGeneralPage)
{
    openPopup();
    activateScreen(screen(0));
    auto* general = qobject_cast<DestinationSupplementGeneral*>(view()->findPage(0)->widget());
    ASSERT_NE(general, nullptr);
    ASSERT_TRUE(general->enableBox()->isEnabled());
    screen(0)->setPGMFrozen(true);
    EXPECT_FALSE(general->enableBox()->isEnabled());
    EXPECT_FALSE(general->picker()->isEnabled());
    screen(0)->setPGMFrozen(false);
    EXPECT_TRUE(general->enableBox()->isEnabled());
}

// With no screen active the canvas stays empty: a later change of the screen it showed
// before neither draws that screen again nor masks the canvas and disables the pages.
TEST_F(PopupFixture, theScreenShownBeforeStaysOffTheCanvasOnceNoneIsActive)
{
    openPopup();
    activateScreen(screen(0));
    ASSERT_NE(view()->findLayoutWidget(screen(0)), nullptr);
    activateScreen(nullptr);
    ASSERT_EQ(view()->findLayoutWidget(screen(0)), nullptr);
    screen(0)->setName(QStringLiteral("Renamed"));
    EXPECT_EQ(view()->findLayoutWidget(screen(0)), nullptr);
    const bool colourPage = view()->findPage(1)->isEnabled();
    screen(0)->setPGMFrozen(true);
    EXPECT_EQ(view()->pgmFrozenMask(), nullptr);
    EXPECT_EQ(view()->findPage(1)->isEnabled(), colourPage);
    // An output joining that screen meanwhile gets no item either.
    screen(0)->addOutput(output(6));
    EXPECT_EQ(view()->findLayoutWidget(screen(0)), nullptr);
    EXPECT_EQ(view()->findOutputItem(screen(0), output(6)), nullptr);
}

TEST_F(PopupFixture, canvasFitsTheGridAndDrawsFusedBorders)
{
    openPopup();
    activateScreen(screen(0));
    Fenwald::ScreenLayoutWidget* layout = view()->findLayoutWidget(screen(0));
    ASSERT_NE(layout, nullptr);
    const GridFit fit = fitGridGeometry(QRectF(view()->ui().graphicsView->rect()), 2, 2, QSizeF(120, 40));
    EXPECT_EQ(layout->getItemSize(), QSizeF(fit.cellWidth, fit.cellHeight));
    EXPECT_EQ(view()->panel()->scene()->sceneRect(), fit.sceneRect);
    ASSERT_EQ(layout->getChildItems().size(), 4);

    Model::Output* o = output(0).get();
    std::vector<Model::BorderFuse> fuses(4);
    for (int type = 0; type < 4; ++type) {
        fuses[size_t(type)].setBorderType(Model::BorderFuse::BorderType(type));
        fuses[size_t(type)].setEnable(type == 0 || type == 3);
    }
    o->setBorderFuse(fuses);
    Fenwald::ScreenItemWidget* item = view()->findOutputItem(screen(0), output(0));
    ASSERT_NE(item, nullptr);
    const QRectF r = item->rect();
    EXPECT_EQ(item->borderFuseRects(), QList<QRect>({QRect(0, 0, int(r.width()), 4),
                                                    QRect(int(r.right() - 4), 0, 4, int(r.height()))}));
}

// Where outputs sit at their own places the screen item is as large as its tiles: a screen
// without outputs, one whose outputs the user closed, and an AUX screen without outputs
// draw no box, while the screen item stays on the canvas.
TEST_F(PopupFixture, aScreenWithoutTilesAtTheirOwnPlacesDrawsNoBox)
{
    m_device->deviceConfig().freeOutputPlacement = true;
    openPopup();
    QGraphicsView* canvas = view()->ui().graphicsView;
    const auto closeAll = [&](const std::shared_ptr<Model::ScreenBase>& s) {
        Fenwald::ScreenLayoutWidget* layout = view()->findLayoutWidget(s);
        ASSERT_NE(layout, nullptr);
        ASSERT_FALSE(layout->getChildItems().isEmpty());
        while (!s->getOutputs().isEmpty()) {
            Fenwald::ScreenItemWidget* item = view()->findOutputItem(s, s->getOutputs().front());
            ASSERT_NE(item, nullptr);
            const int left = s->getOutputs().size();
            QTest::mouseClick(canvas->viewport(), Qt::LeftButton, {},
                              canvas->mapFromScene(item->mapToScene(item->closeMarkRect().center())));
            ASSERT_TRUE(QTest::qWaitFor([&] { return s->getOutputs().size() < left; }, 2000));
        }
        settleLong();
    };
    const struct
    {
        const char* picture;
        std::function<std::shared_ptr<Model::ScreenBase>()> show;
    } cases[] = {
        {"popup-free-no-outputs.png",
         [&] {
             const auto s = m_device->addScreen();
             activateScreen(s);
             return std::shared_ptr<Model::ScreenBase>(s);
         }},
        {"popup-free-outputs-closed.png",
         [&] {
             activateScreen(screen(1));
             closeAll(screen(1));
             return std::shared_ptr<Model::ScreenBase>(screen(1));
         }},
        {"popup-aux-no-outputs.png",
         [&] {
             const auto s = m_device->addAuxScreen();
             hub()->setActivedAuxScreen(s);
             settleLong();
             return std::shared_ptr<Model::ScreenBase>(s);
         }},
    };
    for (const auto& c : cases) {
        const auto s = c.show();
        ASSERT_TRUE(s) << c.picture;
        ASSERT_EQ(hub()->getActiveScreen(), s) << c.picture;
        EXPECT_TRUE(s->getOutputs().isEmpty()) << c.picture;
        EXPECT_EQ(itemsDrawnBesideTheTiles(s), "") << c.picture;
        savePicture(m_frame, QString::fromLatin1(c.picture));
    }
    m_device->deviceConfig().freeOutputPlacement = false;
}

TEST_F(PopupFixture, gridDialogKeepsTheGridWithinTheDevicesOutputs)
{
    GridLayoutSettingWidget dialog(2, 2, 0, window());
    const int capacity = dialog.capacity();
    ASSERT_GT(capacity, 1);
    int low = 0;
    int high = 0;
    dialog.rowsEdit()->getRange(low, high);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, capacity / 2);
    dialog.colsEdit()->getRange(low, high);
    EXPECT_EQ(high, capacity / 2);
    EXPECT_EQ(dialog.rowCount(), 2);
    EXPECT_EQ(dialog.columnCount(), 2);

    // A stored grid larger than the device can hold opens as it is and is refused at OK.
    GridLayoutSettingWidget large(capacity, 2, 0, window());
    large.show();
    EXPECT_EQ(large.rowCount(), capacity);
    ZW::testing::clearRecordedBoxes();
    large.accept();
    ASSERT_EQ(ZW::testing::recordedBoxes().size(), 1);
    EXPECT_EQ(ZW::testing::recordedBoxes()[0].text,
              QStringLiteral("The count of the items can not be more than %1.").arg(capacity));
    EXPECT_TRUE(large.isVisible());
    QTest::keyClick(&large, Qt::Key_Escape);
    QTest::keyClick(&large, Qt::Key_Return);
    EXPECT_TRUE(large.isVisible()) << "Escape and Enter neither close nor accept";

    // A grid without rows opens as 1 row and divides nothing by zero.
    GridLayoutSettingWidget empty(0, 3, 0, window());
    EXPECT_EQ(empty.rowCount(), 1);
    empty.rowsEdit()->getRange(low, high);
    EXPECT_EQ(high, capacity / 3);
}

namespace {

// Cells as "x,y wxh; ...", row by row.
std::string cellsText(QList<QRectF> cells)
{
    std::sort(cells.begin(), cells.end(), [](const QRectF& a, const QRectF& b) {
        return qFuzzyCompare(a.y(), b.y()) ? a.x() < b.x() : a.y() < b.y();
    });
    QStringList out;
    for (const QRectF& c : cells)
        out << QStringLiteral("%1,%2 %3x%4").arg(c.x()).arg(c.y()).arg(c.width()).arg(c.height());
    return out.join(QStringLiteral("; ")).toStdString();
}

// The overview's cells as placed on the view.
std::string overviewCells(const GridLayoutSettingWidget& dialog)
{
    QList<QRectF> cells;
    for (QGraphicsItem* item : dialog.overview()->scene()->items()) {
        if (item->type() == Fenwald::EmptyItemType)
            cells << QRectF(item->pos(), item->boundingRect().size());
    }
    return cellsText(cells);
}

// Rows by columns of equal cells in the middle eight tenths of the view.
std::string expectedCells(const GridLayoutSettingWidget& dialog, int rows, int cols)
{
    const QRectF r(dialog.overview()->rect());
    const double w = 0.8 * r.width() / cols;
    const double h = 0.8 * r.height() / rows;
    QList<QRectF> cells;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j)
            cells << QRectF(0.1 * r.width() + j * w, 0.1 * r.height() + i * h, w, h);
    }
    return cellsText(cells);
}

} // namespace

TEST_F(PopupFixture, gridDialogNarrowsTheOtherCountAndRedrawsTheOverviewOnEachChange)
{
    GridLayoutSettingWidget dialog(2, 2, 0, window());
    dialog.resize(736, 508);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const int capacity = dialog.capacity();
    ASSERT_GE(capacity, 4);
    EXPECT_EQ(overviewCells(dialog), expectedCells(dialog, 2, 2));

    const struct
    {
        bool rows; // the row editor changes, else the column editor
        int value;
        int shownRows;
        int shownCols;
        int otherHigh; // the other editor's new upper bound
    } steps[] = {
        // As many rows as the device has outputs leave room for one column only: the
        // second column goes, from the count and from the overview.
        {true, capacity, capacity, 1, 1},
        // A count of 0 springs back to 1 and the grid is drawn with it.
        {false, 0, capacity, 1, capacity},
        {true, 0, 1, 1, capacity},
        {false, 3, 1, 3, capacity / 3},
        {true, 2, 2, std::min(3, capacity / 2), capacity / 2},
        // The same for as many columns as outputs: one row is left.
        {false, capacity, 1, capacity, 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(s.rows ? "rows" : "columns").arg(s.value).toStdString());
        (s.rows ? dialog.rowsEdit() : dialog.colsEdit())->setCurValue(s.value);
        EXPECT_EQ(dialog.rowCount(), s.shownRows);
        EXPECT_EQ(dialog.columnCount(), s.shownCols);
        int low = 0;
        int high = 0;
        (s.rows ? dialog.colsEdit() : dialog.rowsEdit())->getRange(low, high);
        EXPECT_EQ(low, 1);
        EXPECT_EQ(high, s.otherHigh);
        EXPECT_EQ(overviewCells(dialog), expectedCells(dialog, s.shownRows, s.shownCols));
    }

    // A larger view is drawn anew with the counts shown.
    const QSize before = dialog.overview()->size();
    dialog.resize(900, 620);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.overview()->size() != before; }, 2000));
    EXPECT_EQ(overviewCells(dialog), expectedCells(dialog, 1, capacity));
    savePicture(&dialog, QStringLiteral("grid-dialog.png"));
}

// In each shipped language the count titles hold their whole texts, and the overview shows
// no scroll bar for a grid whose cells fit it.
TEST_F(PopupFixture, gridDialogShowsWholeTitlesAndNoScrollBarForAFittingGrid)
{
    const char* const catalogues[] = {"", "destination_zh_CN"}; // empty: the source texts
    const struct
    {
        int rows;
        int cols;
        const char* picture; // in the last language
    } grids[] = {{1, 4, "grid-dialog-1x4.png"}, {4, 1, "grid-dialog-4x1.png"}, {2, 2, "grid-dialog-2x2.png"}};
    for (const char* catalogue : catalogues) {
        QTranslator translator;
        if (*catalogue) {
            ASSERT_TRUE(translator.load(QString::fromLatin1(catalogue), QStringLiteral(TIVEN_TRANSLATIONS_DIR)))
                << catalogue;
            QCoreApplication::installTranslator(&translator);
        }
        for (const auto& g : grids) {
            SCOPED_TRACE(QStringLiteral("%1 %2x%3").arg(catalogue).arg(g.rows).arg(g.cols).toStdString());
            GridLayoutSettingWidget dialog(g.rows, g.cols, 0, window());
            dialog.resize(736, 508);
            dialog.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            ASSERT_GE(dialog.capacity(), g.rows * g.cols);
            for (auto* edit : {dialog.rowsEdit(), dialog.colsEdit()}) {
                const QLabel* title = edit->getTitleLable();
                EXPECT_GE(title->contentsRect().width() - 2 * title->margin(),
                          title->fontMetrics().horizontalAdvance(title->text()))
                    << title->text().toStdString();
            }
            EXPECT_EQ(overviewCells(dialog), expectedCells(dialog, g.rows, g.cols));
            EXPECT_FALSE(dialog.overview()->horizontalScrollBar()->isVisible());
            EXPECT_FALSE(dialog.overview()->verticalScrollBar()->isVisible());
            if (*catalogue)
                savePicture(&dialog, QString::fromLatin1(g.picture));
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST_F(PopupFixture, gridDialogAcceptsUpToTheOutputsOfTheScreensKind)
{
    Tarvik::DeviceControler controller(m_device);
    const int screenOutputs = controller.getOutputInterfaceCount(Model::Output::ScreenOutput,
                                                                 Model::ConnectorType(0), false);
    const int auxOutputs = controller.getMaxAuxOutputInterfaceCount();
    ASSERT_NE(screenOutputs, auxOutputs) << "the two kinds must be told apart";
    const struct
    {
        int kind;
        int cols;
        bool accepted;
    } cases[] = {
        {0, screenOutputs, true},
        {0, screenOutputs + 1, false},
        {1, auxOutputs, true},
        {1, auxOutputs + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1, %2 columns").arg(c.kind).arg(c.cols).toStdString());
        GridLayoutSettingWidget dialog(1, 1, c.kind, window());
        EXPECT_EQ(dialog.capacity(), c.kind == 1 ? auxOutputs : screenOutputs);
        dialog.show();
        dialog.colsEdit()->setCurValue(c.cols);
        ZW::testing::clearRecordedBoxes();
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(dialog.isVisible(), !c.accepted);
        EXPECT_EQ(ZW::testing::recordedBoxes().size(), c.accepted ? 0u : 1u);
    }
}

TEST_F(PopupFixture, gridDialogWithoutADeviceOffersUpTo64AndOnlyCancels)
{
    hub()->setActiveDevice(std::shared_ptr<Model::Device>());
    GridLayoutSettingWidget dialog(2, 2, 0, window());
    dialog.resize(736, 508);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.capacity(), 0);
    for (auto* edit : {dialog.rowsEdit(), dialog.colsEdit()}) {
        int low = 0;
        int high = 0;
        edit->getRange(low, high);
        EXPECT_EQ(std::make_pair(low, high), std::make_pair(1, 64));
    }
    const std::string drawn = overviewCells(dialog);
    dialog.rowsEdit()->setCurValue(3);
    dialog.colsEdit()->setCurValue(0);
    EXPECT_EQ(dialog.columnCount(), 0) << "nothing puts the count back without a device";
    EXPECT_EQ(overviewCells(dialog), drawn);
    ZW::testing::clearRecordedBoxes();
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(ZW::testing::recordedBoxes().empty());
    dialog.reject();
    EXPECT_FALSE(dialog.isVisible());
    hub()->setActiveDevice(m_device);
}

// The strip offers only outputs whose card is there: the outputs of a card that has gone
// get no tile.
TEST_F(PopupFixture, theStripLeavesOutTheOutputsOfACardThatHasGone)
{
    const auto card = output(6)->getSlot();
    ASSERT_TRUE(card);
    card->setOnline(Model::Slot::Offline);
    openPopup();
    activateScreen(screen(0));
    for (int key = 0; key < 8; ++key) {
        const bool gone = output(key)->getSlot() == card;
        EXPECT_EQ(view()->findOutputTile(output(key)) == nullptr, gone) << "output " << key;
    }
}

TEST_F(PopupFixture, stripZoomAndSelectionFollowTheShownScreen)
{
    openPopup();
    activateScreen(screen(0));
    const auto tileOutputs = [this] {
        QList<int> keys;
        for (Korvo::Utils::FlickrItem* tile : view()->ui().frameOutputs->items())
            keys << outputOfTile(tile)->getKeyNo();
        return keys;
    };
    // Regular outputs for a regular screen, the AUX output for an AUX screen.
    EXPECT_EQ(tileOutputs(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
    hub()->setActivedAuxScreen(m_device->getAuxScreens().front());
    settleLong();
    EXPECT_EQ(tileOutputs(), QList<int>({Model::testing::kDemoAuxOutputKey}));
    activateScreen(screen(0));

    // The 2 x 2 layout fits the view: the fit keeps 100 %, and the zoom steps by quarters.
    EXPECT_DOUBLE_EQ(view()->scale(), 1.0);
    ASSERT_NE(view()->scaleWidget(), nullptr);
    view()->on_buttonZoomIn_clicked();
    EXPECT_EQ(view()->scaleWidget()->scaleText(), "125%");
    view()->on_buttonZoomOut_clicked();
    view()->on_buttonZoomOut_clicked();
    EXPECT_EQ(view()->scaleWidget()->scaleText(), "75%");

    // Selecting an item makes its output the only selected one; the hub's selection
    // selects exactly that item and highlights its tile.
    Fenwald::ScreenItemWidget* second = view()->findOutputItem(screen(0), output(1));
    ASSERT_NE(second, nullptr);
    second->setSelected(true);
    ASSERT_EQ(hub()->selectedOutputs().size(), 1u);
    EXPECT_EQ(hub()->selectedOutputs().front().get(), output(1).get());
    int selectedItems = 0;
    for (Fenwald::ScreenItemWidget* item : view()->findLayoutWidget(screen(0))->getChildItems())
        selectedItems += item->isSelected();
    EXPECT_EQ(selectedItems, 1);
    EXPECT_TRUE(view()->findOutputTile(output(1))->isChecked());
}
