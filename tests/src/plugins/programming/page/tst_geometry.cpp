// The geometry panel: X/Y/W/H editors following the selected layer, typed edits, the
// aspect-ratio pop-up and the zoom label.
#include "pagefixture.h"

#include <eventwait.h>

#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/input.h>
#include <tarvik/layercontrol.h>

#include <QAbstractButton>
#include <QDialog>
#include <QPainter>

namespace {

class GeometryTest : public PageFixture
{
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        enterPage();
        m_screen = m_device->getScreens().front();
        m_screen->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
        Model::object_brige::instance()->clearLayerList();
        ASSERT_TRUE(page()->activeScreenWidget());
    }

    std::shared_ptr<Model::Layer> addPVW(const QRect& rect)
    {
        auto layer = m_screen->addLayer();
        layer->setKeyNo(uchar(m_screen->getLayers().size() + 20));
        layer->setWindowRect(rect);
        m_screen->bind2PVW(layer);
        return layer;
    }

    void select(const std::vector<std::shared_ptr<Model::Layer>>& layers)
    {
        auto* hub = Model::object_brige::instance();
        hub->clearLayerList();
        hub->appendSelectedLayer(layers, m_screen);
        page()->slot_layerChanged();
    }

    static int minOf(Korvo::Widgets::ZelkSliderLineEditWidget* e) { return e->minmun(); }
    static int maxOf(Korvo::Widgets::ZelkSliderLineEditWidget* e) { return e->maximum(); }

    QAbstractButton* ratioButton(const QString& text) const
    {
        for (QAbstractButton* b : page()->ratioGroup()->buttons())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    void setPhysicalRate(double rate)
    {
        m_device->deviceConfig().freeOutputPlacement = true;
        m_device->deviceConfig().physicalSizeSupported = true;
        const QRect m = m_screen->getScreenMosaicRect();
        m_screen->setPhysicalScreenSize(QSize(int(m.width() * rate), int(m.height() * rate)));
    }

    std::shared_ptr<Model::Screen> m_screen;
};

} // namespace

TEST_F(GeometryTest, oneLayerShowsItsGeometryRangesAndRatio)
{
    const auto layer = addPVW(QRect(0, 0, 1920, 1080));
    select({layer});
    const QSize minimum = Tarvik::LayerControl(layer).getMinRange();
    const struct
    {
        Korvo::Widgets::ZelkSliderLineEditWidget* editor;
        int value, low, high;
    } rows[] = {
        {ui()->xPosWidget, 0, -1920, 3840},
        {ui()->yPosWidget, 0, -1080, 2160},
        {ui()->widthWidget, 1920, minimum.width(), 5760},
        {ui()->heightWidget, 1080, minimum.height(), 3240},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.editor->getCurValue(), r.value) << r.editor->objectName().toStdString();
        EXPECT_EQ(minOf(r.editor), r.low) << r.editor->objectName().toStdString();
        EXPECT_EQ(maxOf(r.editor), r.high) << r.editor->objectName().toStdString();
        EXPECT_TRUE(r.editor->isEnabled()) << r.editor->objectName().toStdString();
    }
    EXPECT_EQ(ui()->buttonRatio->text(), QStringLiteral("16:9"));
    ASSERT_TRUE(ratioButton("16:9"));
    EXPECT_TRUE(ratioButton("16:9")->isChecked());
    EXPECT_EQ(page()->ratioGroup()->checkedButton(), ratioButton("16:9"));

    // Two selected layers: editors at 0 and disabled, the ratio is the first layer's.
    const auto other = addPVW(QRect(100, 100, 500, 500));
    select({other, layer});
    for (const auto& r : rows) {
        EXPECT_EQ(r.editor->getCurValue(), 0) << r.editor->objectName().toStdString();
        EXPECT_FALSE(r.editor->isEnabled()) << r.editor->objectName().toStdString();
    }
    EXPECT_EQ(ui()->buttonRatio->text(), QStringLiteral("1:1"));

    // A frozen layer still shows its geometry but may not be edited; a locked one keeps
    // its editors but not the ratio button.
    layer->setFrozenEnable(true);
    select({layer});
    EXPECT_EQ(ui()->widthWidget->getCurValue(), 1920);
    EXPECT_FALSE(ui()->widthWidget->isEnabled());
    EXPECT_FALSE(ui()->buttonRatio->isEnabled());
    layer->setFrozenEnable(false);
    layer->setLock(true);
    select({layer});
    EXPECT_TRUE(ui()->widthWidget->isEnabled());
    EXPECT_FALSE(ui()->buttonRatio->isEnabled());
}

TEST_F(GeometryTest, layersThatMayNotBeEditedShowTheirGeometryDisabled)
{
    const struct
    {
        const char* name;
        bool pgm, background, pgmEdit, pgmFrozen, editable;
    } rows[] = {
        {"plain PVW", false, false, true, false, true},
        {"background", false, true, true, false, false},
        {"PGM, editing on", true, false, true, false, true},
        {"PGM, editing off", true, false, false, false, false},
        {"PGM frozen", true, false, true, true, false},
    };
    for (const auto& r : rows) {
        auto layer = addPVW(QRect(10, 20, 640, 360));
        if (r.pgm) {
            m_screen->removeFromPVW(layer);
            layer = m_screen->bind2PGM(layer);
            ASSERT_TRUE(layer) << r.name;
        }
        layer->setBackgroundEnable(r.background);
        m_screen->setPGMEditEnable(r.pgmEdit);
        m_screen->setPGMFrozen(r.pgmFrozen);
        select({layer});
        EXPECT_EQ(ui()->xPosWidget->getCurValue(), 10) << r.name;
        EXPECT_EQ(ui()->heightWidget->getCurValue(), 360) << r.name;
        for (QWidget* w : {static_cast<QWidget*>(ui()->xPosWidget), static_cast<QWidget*>(ui()->heightWidget),
                           static_cast<QWidget*>(ui()->buttonRatio), static_cast<QWidget*>(ui()->buttonAlignLeft)})
            EXPECT_EQ(w->isEnabled(), r.editable) << r.name << " " << w->objectName().toStdString();
    }
}

// When the device goes, the size editors of the selected layer are closed and cleared, and
// the layer's edit buttons (align, fit, remove) can no longer be pressed.
TEST_F(GeometryTest, theSizeEditorsCloseWhenTheDeviceGoes)
{
    const auto layer = addPVW(QRect(0, 0, 960, 540));
    select({layer});
    ASSERT_TRUE(ui()->widthWidget->isEnabled());
    const QList<QWidget*> editButtons = {ui()->buttonAlignLeft, ui()->buttonExpand, ui()->buttonRatio, ui()->buttonRemove};
    for (QWidget* b : editButtons) {
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    }
    Model::object_brige::instance()->setActiveDevice({});
    settle();
    for (auto* e : {ui()->widthWidget, ui()->heightWidget}) {
        EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
        EXPECT_EQ(e->getCurValue(), 0) << e->objectName().toStdString();
    }
    for (QWidget* b : editButtons) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
    savePicture(QStringLiteral("geometry-device-gone.png"));
}

TEST_F(GeometryTest, typedValuesMoveAndResizeOnceKeepingTheOtherEdges)
{
    const auto layer = addPVW(QRect(0, 0, 1920, 1080));
    select({layer});
    control::CallRecorder::instance()->clear();
    // Live update then the commit of the same value: one change only.
    ui()->xPosWidget->setCurValue(100);
    emit ui()->xPosWidget->sig_CurValueChanged(100);
    emit ui()->xPosWidget->signal_lineEditValueVChanged();
    EXPECT_EQ(layer->getWindowRect(), QRect(100, 0, 1920, 1080));
    EXPECT_EQ(ui()->xPosWidget->getCurValue(), 100);
    const size_t afterMove = control::CallRecorder::instance()->calls().size();
    EXPECT_GE(afterMove, 1u);
    page()->slot_xValueComit(100);
    EXPECT_EQ(control::CallRecorder::instance()->calls().size(), afterMove) << "an unchanged commit sent something";

    ui()->heightWidget->setCurValue(600);
    emit ui()->heightWidget->sig_sliderReleased(600);
    EXPECT_EQ(layer->getWindowRect(), QRect(100, 0, 1920, 600)) << "top edge kept";
    page()->slot_widthValueComit(800);
    page()->slot_yValueComit(50);
    EXPECT_EQ(layer->getWindowRect(), QRect(100, 50, 800, 600));
    EXPECT_EQ(ui()->heightWidget->getCurValue(), 600);
    QRect sent;
    for (const auto& call : control::CallRecorder::instance()->calls())
        if (const control::ValueRecord* rect = call.valueOf(int(Model::Layer::WindowRect)))
            if (call.modelClass == QLatin1String("Model::Layer"))
                sent = rect->value.cast<QRect>();
    EXPECT_EQ(sent, QRect(100, 50, 800, 600)) << "the committed values reach the device";
}

// Each editor moves or resizes only its own edge: a layer away from the corner keeps the
// other coordinates whichever editor commits.
TEST_F(GeometryTest, eachEditorCommitsOnlyItsOwnEdge)
{
    const struct
    {
        void (Programming::Internal::FenwaldWidget::*commit)(int);
        int value;
        QRect expected;
    } rows[] = {
        {&Programming::Internal::FenwaldWidget::slot_xValueComit, 100, QRect(100, 200, 800, 600)},
        {&Programming::Internal::FenwaldWidget::slot_yValueComit, 50, QRect(40, 50, 800, 600)},
        {&Programming::Internal::FenwaldWidget::slot_widthValueComit, 500, QRect(40, 200, 500, 600)},
        {&Programming::Internal::FenwaldWidget::slot_heightValueComit, 300, QRect(40, 200, 800, 300)},
    };
    for (const auto& r : rows) {
        const auto layer = addPVW(QRect(40, 200, 800, 600));
        select({layer});
        (page()->*r.commit)(r.value);
        EXPECT_EQ(layer->getWindowRect(), r.expected) << r.value;
    }
}

// A held slider reports every value; the layer follows it at the pace of one device update
// every 100 ms, and the latest value always reaches the device.
TEST_F(GeometryTest, aHeldSliderMovesTheLayerAtTheDevicesPaceAndTheLatestValueFollows)
{
    const auto layer = addPVW(QRect(0, 0, 1920, 1080));
    select({layer});
    QSlider* slider = ui()->widthWidget->getSlider();
    control::CallRecorder::instance()->clear();
    const auto sentWidths = [] {
        std::vector<int> widths;
        for (const auto& call : control::CallRecorder::instance()->calls())
            if (const control::ValueRecord* rect = call.valueOf(int(Model::Layer::WindowRect)))
                if (call.modelClass == QLatin1String("Model::Layer"))
                    widths.push_back(rect->value.cast<QRect>().width());
        return widths;
    };

    slider->setSliderDown(true);
    for (int w = 1000; w < 1200; w += 10)
        slider->setSliderPosition(w);
    ASSERT_FALSE(sentWidths().empty());
    EXPECT_EQ(sentWidths().front(), 1000) << "the first value goes out at once";
    EXPECT_LT(sentWidths().size(), 10u) << "the 20 values do not each reach the device";
    ASSERT_TRUE(tiventest::waitUntil([&] { return sentWidths().back() == 1190; }, 5000))
        << "the latest value follows";
    EXPECT_EQ(layer->getWindowRect().width(), 1190);
    EXPECT_EQ(ui()->widthWidget->getCurValue(), 1190);

    // Let go with a value still to send: it goes out with the release.
    slider->setSliderPosition(1500);
    slider->setSliderDown(false);
    EXPECT_EQ(sentWidths().back(), 1500);
    EXPECT_EQ(layer->getWindowRect().width(), 1500);
    // A typed value is not held back.
    ui()->widthWidget->setCurValue(1600);
    EXPECT_EQ(layer->getWindowRect().width(), 1600);
}

// A value that arrives while a live update still waits for the device (its wait keeps the
// event loop turning) starts no second update inside the first; it follows afterwards.
TEST_F(GeometryTest, aValueArrivingWhileTheDeviceIsAskedFollowsTheUpdateInsteadOfNestingInIt)
{
    const auto layer = addPVW(QRect(0, 0, 1920, 1080));
    select({layer});
    QSlider* slider = ui()->heightWidget->getSlider();
    int depth = 0, deepest = 0;
    std::vector<int> heights;
    control::CallRecorder::instance()->setHandler([&](std::vector<control::CallRecord>& records, QString&) {
        const control::ValueRecord* rect = records.front().valueOf(int(Model::Layer::WindowRect));
        if (records.front().modelClass != QLatin1String("Model::Layer") || !rect)
            return true;
        heights.push_back(rect->value.cast<QRect>().height());
        ++depth;
        deepest = std::max(deepest, depth);
        if (heights.size() == 1)
            slider->setSliderPosition(700);
        --depth;
        return true;
    });
    slider->setSliderPosition(600);
    EXPECT_EQ(deepest, 1);
    ASSERT_TRUE(tiventest::waitUntil([&] { return heights.size() == 2; }, 5000));
    EXPECT_EQ(heights, (std::vector<int>{600, 700}));
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(layer->getWindowRect().height(), 700);
    control::CallRecorder::instance()->resetHandler();
}

TEST_F(GeometryTest, physicalUnitsScaleTheEditors)
{
    setPhysicalRate(2.0);
    const auto layer = addPVW(QRect(0, 0, 960, 540));
    select({layer});
    EXPECT_EQ(ui()->widthWidget->getCurValue(), 1920);
    EXPECT_EQ(ui()->heightWidget->getCurValue(), 1080);
    EXPECT_EQ(maxOf(ui()->widthWidget), 3 * 3840);
    ui()->widthWidget->setCurValue(1000);
    emit ui()->widthWidget->signal_lineEditValueVChanged();
    EXPECT_EQ(layer->getWindowRect().width(), 500);
    // A later change of the layer elsewhere shows in physical units again.
    layer->setWindowRect(QRect(0, 0, 300, 540));
    EXPECT_EQ(ui()->widthWidget->getCurValue(), 600);
}

TEST_F(GeometryTest, ratiosKeepTheHeightOrTheWidthAndRefusalsRestoreTheChoice)
{
    const struct
    {
        QRect mosaic;
        QSize expected;
    } rows[] = {
        {QRect(0, 0, 1920, 1080), QSize(1778, 1000)},
        {QRect(0, 0, 500, 1080), QSize(1000, 562)}, // 3 x 500 < 1778: width kept
    };
    for (const auto& r : rows) {
        m_screen->setScreenMosaicRect(r.mosaic);
        const auto layer = addPVW(QRect(0, 0, 1000, 1000));
        select({layer});
        EXPECT_EQ(ui()->buttonRatio->text(), QStringLiteral("1:1"));
        ratioButton("16:9")->setChecked(true);
        EXPECT_EQ(layer->getWindowRect(), QRect(QPoint(0, 0), r.expected));
        EXPECT_EQ(layer->getAspectRatio(), Model::Layer::Ratio16_9);
        EXPECT_EQ(ui()->buttonRatio->text(), QStringLiteral("16:9"));
        EXPECT_FALSE(page()->ratioPopup()->isVisible());
    }

    // The device refuses: nothing changes and the ratio button keeps the old choice.
    m_screen->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
    const auto layer = addPVW(QRect(0, 0, 1920, 1080));
    select({layer});
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>&, QString& error) {
        error = QStringLiteral("refused");
        return false;
    });
    ratioButton("1:1")->setChecked(true);
    control::CallRecorder::instance()->resetHandler();
    EXPECT_EQ(layer->getWindowRect(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(ui()->buttonRatio->text(), QStringLiteral("16:9"));
    EXPECT_TRUE(ratioButton("16:9")->isChecked());
    EXPECT_FALSE(ratioButton("1:1")->isChecked());

    // Nothing selected, or the custom type: refused.
    Model::object_brige::instance()->clearLayerList();
    EXPECT_FALSE(page()->slot_ratioChanged(1.0, Model::Layer::Ratio1_1));
    select({layer});
    EXPECT_FALSE(page()->slot_ratioChanged(1.0, Model::Layer::RatioCustom));
    EXPECT_EQ(layer->getWindowRect(), QRect(0, 0, 1920, 1080));
}

// A layer that would leave the screen's size limits with either side kept is left as it is.
TEST_F(GeometryTest, aRatioThatFitsNeitherWayLeavesTheLayerAlone)
{
    m_screen->setScreenMosaicRect(QRect(0, 0, 500, 100)); // limits 1500 x 300
    const auto layer = addPVW(QRect(0, 0, 1000, 1000));   // 16:9 needs 1778 wide or 562 high
    select({layer});
    ratioButton("16:9")->setChecked(true);
    EXPECT_EQ(layer->getWindowRect(), QRect(0, 0, 1000, 1000));
}

// Select All shows as checked only while a whole bus is selected: part of PVW with no
// PGM layers at all is no whole bus.
TEST_F(GeometryTest, selectAllIsCheckedOnlyForAWholeBus)
{
    for (const auto& layer : m_screen->getLayers())
        m_screen->removeLayer(layer);
    ASSERT_TRUE(m_screen->getPGMLayers().empty());
    const auto first = addPVW(QRect(0, 0, 800, 600));
    const auto second = addPVW(QRect(800, 0, 800, 600));
    select({first});
    EXPECT_FALSE(ui()->buttonSelectAll->isChecked());
    select({first, second});
    EXPECT_TRUE(ui()->buttonSelectAll->isChecked());
}

// A ratio that changed no layer is no success: nothing goes to the device, the button
// keeps the layer's own ratio and the layer keeps its zoom. With two layers selected, the
// one that cannot take the ratio keeps its zoom while the other takes it.
TEST_F(GeometryTest, aRatioThatChangedNoLayerIsNotShownAsChosen)
{
    m_screen->setScreenMosaicRect(QRect(0, 0, 500, 100));
    const auto layer = addPVW(QRect(0, 0, 1000, 1000));
    select({layer});
    const double zoom = layer->getZoom();
    control::CallRecorder::instance()->clear();
    ratioButton("16:9")->setChecked(true);
    EXPECT_EQ(ui()->buttonRatio->text(), QStringLiteral("1:1"));
    EXPECT_DOUBLE_EQ(layer->getZoom(), zoom);
    for (const auto& call : control::CallRecorder::instance()->calls())
        EXPECT_NE(call.modelClass, QLatin1String("Model::Layer")) << call.summary().toStdString();

    const auto fits = addPVW(QRect(0, 0, 200, 100));
    select({layer, fits});
    ratioButton("16:9")->setChecked(true);
    EXPECT_EQ(fits->getAspectRatio(), Model::Layer::Ratio16_9);
    EXPECT_NE(fits->getWindowRect().size(), QSize(200, 100));
    EXPECT_NEAR(fits->getZoom(), 16.0 / 9.0, 1e-6);
    EXPECT_EQ(layer->getWindowRect(), QRect(0, 0, 1000, 1000));
    EXPECT_DOUBLE_EQ(layer->getZoom(), zoom);
}

// Choosing a ratio unchecks the one before it: only the new choice reaches the device.
TEST_F(GeometryTest, anotherRatioSendsOnlyTheNewChoice)
{
    const auto layer = addPVW(QRect(0, 0, 1920, 1080));
    select({layer});
    ASSERT_TRUE(ratioButton("16:9")->isChecked());
    control::CallRecorder::instance()->clear();
    ratioButton("1:1")->setChecked(true);
    std::vector<QRect> sent;
    for (const auto& call : control::CallRecorder::instance()->calls())
        if (const control::ValueRecord* rect = call.valueOf(int(Model::Layer::WindowRect)))
            if (call.modelClass == QLatin1String("Model::Layer"))
                sent.push_back(rect->value.cast<QRect>());
    EXPECT_EQ(sent, std::vector<QRect>{QRect(0, 0, 1080, 1080)});
    EXPECT_EQ(layer->getAspectRatio(), Model::Layer::Ratio1_1);
    EXPECT_EQ(ui()->buttonRatio->text(), QStringLiteral("1:1"));
}

TEST_F(GeometryTest, zoomLabelFollowsTheFocusedCanvas)
{
    const auto widget = page()->activeScreenWidget();
    ASSERT_EQ(widget->focusWindow(), ScreenOperateWidget::PVW);
    page()->updateScaleLabel();
    EXPECT_EQ(ui()->labelScale->text(), QStringLiteral("100%"));
    ui()->buttonZoomIn->click();
    const QString zoomed = QStringLiteral("%1%").arg(widget->pvwScale() * 100);
    EXPECT_NE(zoomed, QStringLiteral("100%"));
    EXPECT_EQ(ui()->labelScale->text(), zoomed);
    const auto layer = addPVW(QRect(0, 0, 1280, 800));
    select({layer});
    ratioButton("3:2")->setChecked(true);
    EXPECT_EQ(layer->getWindowRect().size(), QSize(1200, 800));
    ui()->buttonRatio->click();
    settle();
    QDialog* popup = page()->ratioPopup();
    ASSERT_TRUE(popup->isVisible());
    // The button sits at the window's foot: the pop-up opens above it, inside the window.
    EXPECT_TRUE(m_window->frameGeometry().contains(popup->frameGeometry()))
        << popup->frameGeometry().y() << " " << popup->frameGeometry().height();
    // The pop-up is a window of its own: drawn onto the window's picture where it shows.
    QPixmap picture = m_window->grab();
    QPainter painter(&picture);
    painter.drawPixmap(m_window->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
    painter.end();
    picture.save(tiventest::testOutputFile(QStringLiteral("programming"), QStringLiteral("ratio.png")));
    popup->hide();
}

TEST(PopupPosition, underTheAnchorWhenItFitsAboveOtherwiseAlwaysInside)
{
    const QRect bounds(0, 0, 1000, 700);
    const QSize popup(260, 100);
    const struct
    {
        QRect anchor;
        QPoint at;
    } cases[] = {
        {QRect(100, 100, 90, 42), QPoint(100, 142)}, // room below
        {QRect(100, 640, 90, 42), QPoint(100, 540)}, // at the foot: above the anchor
        {QRect(900, 100, 90, 42), QPoint(740, 142)}, // at the right edge: pulled in
        {QRect(-50, 300, 90, 42), QPoint(0, 342)},   // partly off to the left
        {QRect(100, 650, 90, 100), QPoint(100, 550)}, // anchor below the bounds' foot
        {QRect(100, 558, 90, 42), QPoint(100, 600)}, // below, touching the bounds' foot
    };
    for (const auto& c : cases) {
        const QPoint at = Programming::Internal::FenwaldWidget::popupPosition(popup, c.anchor, bounds);
        EXPECT_EQ(at, c.at) << c.anchor.x() << "," << c.anchor.y();
        EXPECT_TRUE(bounds.contains(QRect(at, popup)));
    }
    // A pop-up larger than the bounds starts at their corner.
    EXPECT_EQ(Programming::Internal::FenwaldWidget::popupPosition(QSize(2000, 900), QRect(10, 10, 5, 5), bounds),
              QPoint(0, 0));
}

// The screen's own layers count once in the resources a ratio needs: with a 4K layer
// beside it that leaves just room, the ratio is taken.
TEST_F(GeometryTest, aRatioThatFitsBesideTheScreensOtherLayersIsTaken)
{
    const auto layer = addPVW(QRect(0, 0, 1000, 1000));
    addPVW(QRect(0, 0, 1920, 1080))->setCapacity(Model::K4);
    select({layer});
    ratioButton("16:9")->setChecked(true);
    EXPECT_EQ(layer->getWindowRect(), QRect(0, 0, 1778, 1000));
    EXPECT_EQ(ui()->buttonRatio->text(), QStringLiteral("16:9"));
}
