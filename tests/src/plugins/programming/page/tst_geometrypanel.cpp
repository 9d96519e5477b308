// The geometry panel beside the selection: z-order buttons with mixed capacities on a VPU
// card, the inputs the selected layers mark, and the zoom label of the PGM canvas.
#include "pagefixture.h"
#include "screenoperatewidget.h"
#include "screenoperatewidgetform.h"

#include <model/input.h>
#include <model/slot.h>
#include <tarvik/resources.h>

#include <QAbstractButton>
#include <QButtonGroup>

namespace {

class GeometryPanelTest : public PageFixture
{
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        enterPage();
        ASSERT_TRUE(page()->activeScreenWidget());
        m_screen = page()->activeScreenWidget()->screen().lock();
        ASSERT_TRUE(m_screen);
        Model::object_brige::instance()->setActivedScreen(m_screen);
        ASSERT_GE(m_screen->getPVWLayers().size(), 2u);
    }

    void select(const std::vector<std::shared_ptr<Model::Layer>>& layers)
    {
        auto* hub = Model::object_brige::instance();
        hub->clearLayerList();
        hub->appendSelectedLayer(layers, m_screen);
        page()->slot_layerChanged();
    }

    std::shared_ptr<Model::Layer> addPVW(const QRect& rect)
    {
        auto layer = m_screen->addLayer();
        layer->setKeyNo(uchar(m_screen->getLayers().size() + 20));
        layer->setWindowRect(rect);
        m_screen->bind2PVW(layer);
        return layer;
    }

    QAbstractButton* ratioButton(const QString& text) const
    {
        for (QAbstractButton* b : page()->ratioGroup()->buttons())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    std::shared_ptr<Model::Screen> m_screen;
};

} // namespace

// Where the screen's outputs lie on a card with VPUs, the z order may only change while
// every layer of the focused canvas has one capacity; elsewhere capacities do not matter.
TEST_F(GeometryPanelTest, zOrderWaitsForOneCapacityOnlyOnACardWithVPUs)
{
    const auto layers = m_screen->getPVWLayers();
    const auto card = getSlotOfOutput(m_screen->getOutputs().front());
    ASSERT_TRUE(card);
    const auto vpu = m_device->addSlot(9, Model::Slot::Other);
    vpu->setVPU(true);
    const struct
    {
        const char* name;
        bool vpus;
        Model::CapacityMode second;
        bool zOrder;
    } rows[] = {
        {"no VPU, mixed", false, Model::K4, true},
        {"VPU, one capacity", true, Model::SL, true},
        {"VPU, mixed", true, Model::K4, false},
    };
    for (const auto& r : rows) {
        if (r.vpus)
            card->addVPU(vpu);
        else
            card->removeVPU(vpu);
        layers[0]->setCapacity(Model::SL);
        layers[1]->setCapacity(r.second);
        select({layers[0]});
        for (QWidget* w : {static_cast<QWidget*>(ui()->buttonZUp), static_cast<QWidget*>(ui()->buttonZTop)})
            EXPECT_EQ(w->isEnabled(), r.zOrder) << r.name << " " << w->objectName().toStdString();
        EXPECT_TRUE(ui()->buttonAlignLeft->isEnabled()) << r.name;
    }
    card->removeVPU(vpu);
}

// The inputs that feed the selected layers of the active screen are the selected inputs.
TEST_F(GeometryPanelTest, theSelectedLayersMarkTheirInputs)
{
    const auto layers = m_screen->getPVWLayers();
    const auto inputOf = [this](const std::shared_ptr<Model::Layer>& l) {
        return m_device->findInput(l->getLayerSource().second).data();
    };
    ASSERT_TRUE(inputOf(layers[0]));
    ASSERT_TRUE(inputOf(layers[1]));
    ASSERT_NE(inputOf(layers[0]), inputOf(layers[1]));
    const auto marked = [] {
        std::vector<Model::Input*> inputs;
        for (const auto& i : Model::object_brige::instance()->selectedInputs())
            inputs.push_back(i.data());
        return inputs;
    };
    select({layers[0]});
    EXPECT_EQ(marked(), std::vector<Model::Input*>{inputOf(layers[0])});
    select({layers[0], layers[1]});
    EXPECT_EQ(marked(), (std::vector<Model::Input*>{inputOf(layers[0]), inputOf(layers[1])}));
    select({});
    EXPECT_TRUE(marked().empty());
}

// With the focus on PGM the zoom label shows the PGM canvas's scale; with no focus it
// keeps what it showed.
TEST_F(GeometryPanelTest, theZoomLabelShowsThePGMScaleWhilePGMHasTheFocus)
{
    const auto widget = page()->activeScreenWidget();
    widget->form()->buttonLockPGM->setChecked(false);
    widget->setFocusWindow(ScreenOperateWidget::PGM);
    widget->slot_PGMZoomIn();
    ASSERT_NE(widget->pgmScale(), widget->pvwScale());
    page()->updateScaleLabel();
    const QString pgm = QStringLiteral("%1%").arg(widget->pgmScale() * 100);
    EXPECT_EQ(ui()->labelScale->text(), pgm);
    widget->setFocusWindow(ScreenOperateWidget::None);
    page()->updateScaleLabel();
    EXPECT_EQ(ui()->labelScale->text(), pgm);
}

// A ratio may stretch a layer to exactly three screen widths, or, keeping the width, to
// exactly three screen heights.
TEST_F(GeometryPanelTest, aRatioMayReachExactlyThreeScreenSides)
{
    m_screen->setScreenMosaicRect(QRect(0, 0, 500, 100)); // limits 1500 x 300
    const struct
    {
        QRect before;
        QSize after;
    } rows[] = {
        {QRect(0, 0, 200, 1500), QSize(1500, 1500)}, // the height kept: 1500 wide
        {QRect(0, 0, 300, 1600), QSize(300, 300)},   // 1600 too wide: the width kept, 300 high
    };
    for (const auto& r : rows) {
        const auto layer = addPVW(r.before);
        select({layer});
        EXPECT_TRUE(page()->slot_ratioChanged(1.0, Model::Layer::Ratio1_1)) << r.before.height();
        EXPECT_EQ(layer->getWindowRect().size(), r.after) << r.before.height();
    }
}

// A ratio chosen for several selected layers shows as the choice.
TEST_F(GeometryPanelTest, aRatioChosenForSeveralLayersShowsAsChosen)
{
    m_screen->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
    const auto a = addPVW(QRect(0, 0, 1000, 1000));
    const auto b = addPVW(QRect(100, 100, 800, 800));
    select({a, b});
    ASSERT_EQ(ui()->buttonRatio->text(), QStringLiteral("1:1"));
    QAbstractButton* wide = ratioButton(QStringLiteral("16:9"));
    ASSERT_TRUE(wide);
    wide->setChecked(true);
    EXPECT_EQ(a->getAspectRatio(), Model::Layer::Ratio16_9);
    EXPECT_EQ(b->getAspectRatio(), Model::Layer::Ratio16_9);
    EXPECT_EQ(ui()->buttonRatio->text(), QStringLiteral("16:9"));
    EXPECT_EQ(page()->ratioGroup()->checkedButton(), wide);
}

// A geometry value for a focused widget whose screen has gone changes nothing.
TEST_F(GeometryPanelTest, aValueForAScreenThatHasGoneChangesNothing)
{
    const auto layer = m_screen->getPVWLayers().front();
    select({layer});
    m_device->removeScreen(m_screen);
    m_screen.reset();
    control::CallRecorder::instance()->clear();
    page()->slot_xValueComit(100);
    page()->slot_widthValueComit(300);
    EXPECT_EQ(control::CallRecorder::instance()->size(), 0);
}

// A ratio the device has no room for changes no layer and leaves the choice as it was.
TEST_F(GeometryPanelTest, aRatioWithoutRoomKeepsTheLayerAndTheChoice)
{
    const auto layer = m_screen->getPVWLayers().front();
    for (const auto& l : m_screen->getPVWLayers())
        l->setCapacity(Model::K4);
    for (int i = 0; i < 2; ++i) {
        auto extra = addPVW(QRect(m_screen->getScreenMosaicRect().topLeft(), QSize(100, 100)));
        extra->setCapacity(Model::K4);
    }
    select({layer});
    const QRect before = layer->getWindowRect();
    const QString shown = ui()->buttonRatio->text();
    ASSERT_EQ(shown, QStringLiteral("16:9"));
    QAbstractButton* square = ratioButton(QStringLiteral("1:1"));
    ASSERT_TRUE(square);
    control::CallRecorder::instance()->clear();
    square->setChecked(true);
    EXPECT_EQ(layer->getWindowRect(), before);
    EXPECT_EQ(ui()->buttonRatio->text(), shown);
    EXPECT_FALSE(square->isChecked());
    for (const auto& call : control::CallRecorder::instance()->calls())
        EXPECT_NE(call.modelClass, QLatin1String("Model::Layer")) << call.summary().toStdString();
}
