// Applying a layer layout template to the focused canvas.
#include "pagefixture.h"

#include <control/callrecorder.h>
#include <model/input.h>
#include <model/layerlayout.h>

#include <QDir>
#include <QLabel>
#include <QTest>
#include <QSignalSpy>
#include <QTabBar>
#include <QFile>

namespace {

class LayoutTest : public PageFixture
{
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        ASSERT_TRUE(m_templates.isValid());
        QFile file(m_templates.filePath("quad.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"name": "Quad", "kind": 0, "windowCount": 4, "rows": 2, "cols": 2, "gapMode": 0,
                       "cells": [[0,0,1,1],[0,1,1,1],[1,0,1,1],[1,1,1,1]],
                       "windowRects": [[0,0,0.5,0.5],[0.5,0,0.5,0.5],[0,0.5,0.5,0.5],[0.5,0.5,0.5,0.5]]})");
        file.close();
        for (const char* name : {"PairA", "PairB"}) {
            QFile pair(m_templates.filePath(QString::fromLatin1(name).toLower() + ".json"));
            ASSERT_TRUE(pair.open(QIODevice::WriteOnly));
            pair.write(QStringLiteral(R"({"name": "%1", "kind": 0, "windowCount": 2, "rows": 1, "cols": 2, "gapMode": 1,
                       "cells": [[0,0,1,1],[0,1,1,1]], "windowRects": [[0,0,0.5,1],[0.5,0,0.5,1]]})")
                           .arg(QLatin1String(name))
                           .toUtf8());
        }
        Model::LayerLayout::instance()->load(m_templates.path());
        ASSERT_FALSE(Model::LayerLayout::instance()->findLayout("Quad").name.isEmpty());
        enterPage();
        m_screen = m_device->getScreens().front();
    }

    std::shared_ptr<Model::Layer> addPVW(uchar input)
    {
        auto layer = m_screen->addLayer();
        layer->setKeyNo(uchar(m_screen->getLayers().size() + 10));
        layer->setWindowRect(QRect(0, 0, 640, 360));
        layer->setLayerSource(m_device->findInput(input));
        layer->setLayerSourceRefrence(m_device->findInput(input));
        m_screen->bind2PVW(layer);
        return layer;
    }

    std::vector<std::shared_ptr<Model::Layer>> pvwByKey() const
    {
        auto layers = m_screen->getPVWLayers();
        std::sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) { return a->getKeyNo() < b->getKeyNo(); });
        return layers;
    }

    QTemporaryDir m_templates;
    std::shared_ptr<Model::Screen> m_screen;
};

} // namespace

TEST_F(LayoutTest, threeLayersAndAFreeInputFillTheFourCells)
{
    addPVW(3);
    ASSERT_EQ(m_screen->getPVWLayers().size(), 3u);
    QSet<int> usedInputs;
    for (const auto& s : m_device->getScreens())
        for (const auto& l : s->getLayers())
            usedInputs << l->getLayerSource().second;
    control::CallRecorder::instance()->clear();
    ASSERT_TRUE(page()->setLayerLayout("Quad"));
    const auto layers = pvwByKey();
    ASSERT_EQ(layers.size(), 4u);
    // The created layer's source and order went to the device in one update.
    std::vector<control::CallRecord> bound;
    for (const auto& call : control::CallRecorder::instance()->calls())
        if (call.hasKey(Model::Layer::SourceInput))
            bound.push_back(call);
    ASSERT_EQ(bound.size(), 1u);
    EXPECT_TRUE(bound.front().hasKey(Model::Layer::ZOrder));
    const QRect mosaic = m_screen->getScreenMosaicRect();
    const int w = mosaic.width() / 2, h = mosaic.height() / 2;
    const QList<QRect> cells = {{0, 0, w, h}, {w, 0, w, h}, {0, h, w, h}, {w, h, w, h}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(layers[size_t(i)]->getWindowRect(), cells[i]) << i;
        EXPECT_EQ(layers[size_t(i)]->getZOrder(), i) << i;
    }
    // The created layer took an input that no layer used.
    int fresh = 0;
    for (const auto& l : layers)
        fresh += !usedInputs.contains(l->getLayerSource().second);
    EXPECT_EQ(fresh, 1);
}

TEST_F(LayoutTest, fiveLayersParkTheOneWithTheHighestKey)
{
    addPVW(3);
    addPVW(4);
    addPVW(5);
    ASSERT_EQ(m_screen->getPVWLayers().size(), 5u);
    ASSERT_TRUE(page()->setLayerLayout("Quad"));
    const auto layers = pvwByKey();
    ASSERT_EQ(layers.size(), 5u);
    const QRect mosaic = m_screen->getScreenMosaicRect();
    EXPECT_GE(layers.back()->getWindowRect().left(), mosaic.right()) << "parked to the right";
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(mosaic.contains(layers[size_t(i)]->getWindowRect())) << i;
}

TEST_F(LayoutTest, refusedTemplatesAndStatesChangeNothing)
{
    const auto before = m_screen->getPVWLayers();
    std::vector<QRect> rects;
    for (const auto& l : before)
        rects.push_back(l->getWindowRect());
    control::CallRecorder::instance()->clear();
    EXPECT_FALSE(page()->setLayerLayout(QString()));
    EXPECT_FALSE(page()->setLayerLayout("Nope"));
    m_screen->setState(Model::Screen::TBar);
    EXPECT_FALSE(page()->setLayerLayout("Quad"));
    m_screen->setState(Model::Screen::Idle);
    // Without a focused canvas there is nothing to lay out.
    const auto widget = page()->activeScreenWidget();
    ASSERT_TRUE(widget);
    const auto focus = widget->focusWindow();
    widget->setFocusWindow(ScreenOperateWidget::None);
    EXPECT_FALSE(page()->setLayerLayout("Quad"));
    widget->setFocusWindow(focus);
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
    ASSERT_EQ(m_screen->getPVWLayers().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(before[i]->getWindowRect(), rects[i]);
}

TEST_F(LayoutTest, theSelectorListsByWindowCountAndAcceptsAChoice)
{
    ui()->buttonLayout->setEnabled(true);
    page()->on_buttonLayout_clicked();
    LayerLayoutWidget* selector = page()->layoutSelector();
    ASSERT_TRUE(selector);
    auto names = [selector] {
        QStringList n;
        for (QAbstractButton* b : selector->templateButtons())
            n << b->property("ptr").toString();
        n.sort();
        return n;
    };
    EXPECT_EQ(selector->tabBar()->currentIndex(), 0);
    EXPECT_EQ(names(), QStringList({"PairA", "PairB", "Quad"}));
    savePicture(QStringLiteral("page-layouts.png"));
    selector->grab().save(tiventest::testOutputFile(QStringLiteral("programming"), QStringLiteral("layouts.png")));
    // Tab "2", twice through "4", leaves only the current tab's buttons.
    selector->tabBar()->setCurrentIndex(3);
    EXPECT_EQ(names(), QStringList({"PairA", "PairB"}));
    selector->tabBar()->setCurrentIndex(1);
    selector->tabBar()->setCurrentIndex(3);
    EXPECT_EQ(names(), QStringList({"PairA", "PairB"}));
    int tiles = 0;
    for (QToolButton* b : selector->findChildren<QToolButton*>())
        tiles += b->property("layerLayoutSelector").toBool();
    EXPECT_EQ(tiles, 2);

    QSignalSpy accepted(selector, &QDialog::accepted);
    selector->closeButton()->click();
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_TRUE(selector->currentLayout().isEmpty());

    // A choice accepts with the template's name and applies it to the focused canvas.
    page()->on_buttonLayout_clicked();
    selector->tabBar()->setCurrentIndex(1);
    ASSERT_EQ(selector->templateButtons().size(), 1);
    selector->templateButtons().front()->click();
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(selector->currentLayout(), QStringLiteral("Quad"));
    EXPECT_GE(m_screen->getPVWLayers().size(), 4u);
}

// The title bar is one colour: its title draws no band of another colour behind the text.
TEST_F(LayoutTest, theSelectorTitleStandsOnItsBarColour)
{
    ui()->buttonLayout->setEnabled(true);
    page()->on_buttonLayout_clicked();
    LayerLayoutWidget* selector = page()->layoutSelector();
    ASSERT_TRUE(selector);
    auto* title = selector->findChild<QLabel*>(QStringLiteral("label"));
    ASSERT_TRUE(title);
    ASSERT_TRUE(QTest::qWaitFor([selector] { return selector->isVisible(); }, 2000));
    const QImage picture = selector->grab().toImage();
    picture.save(tiventest::testOutputFile(QStringLiteral("programming"), QStringLiteral("layouts-title.png")));
    const QWidget* bar = title->parentWidget();
    const QPoint onTitle = title->mapTo(selector, QPoint(title->width() / 2, 1));
    const QPoint onBar = bar->mapTo(selector, QPoint(title->geometry().right() + 8, 1));
    ASSERT_LT(title->geometry().right() + 8, selector->closeButton()->geometry().left());
    EXPECT_EQ(picture.pixelColor(onTitle).name(), picture.pixelColor(onBar).name());
    selector->closeButton()->click();
}

// A layout on PGM is refused with a reminder while the PGM is frozen or may not be edited,
// and nothing reaches the device; once PGM may be edited, the same layout is applied.
TEST_F(LayoutTest, aPGMLayoutIsRefusedWhileFrozenOrNotEditable)
{
    const auto widget = page()->activeScreenWidget();
    ASSERT_TRUE(widget);
    widget->setFocusWindow(ScreenOperateWidget::PGM);
    const size_t pgmBefore = m_screen->getPGMLayers().size();
    const struct
    {
        const char* name;
        bool frozen, editable;
        const char* text;
    } cases[] = {
        {"frozen", true, true, "The PGM is Frozen,current operation not allowed!"},
        {"editing off", false, false, "PGM editing function is not enabled,current operation not allowed!"},
    };
    for (const auto& c : cases) {
        m_screen->setPGMFrozen(c.frozen);
        m_screen->setPGMEditEnable(c.editable);
        Zelk::Widgets::testing::clearRecordedBoxes();
        control::CallRecorder::instance()->clear();
        EXPECT_FALSE(page()->setLayerLayout("PairA")) << c.name;
        const auto boxes = Zelk::Widgets::testing::recordedBoxes();
        ASSERT_EQ(boxes.size(), 1) << c.name;
        EXPECT_EQ(boxes.front().title, Programming::Internal::FenwaldWidget::tr("Remind")) << c.name;
        EXPECT_EQ(boxes.front().text, Programming::Internal::FenwaldWidget::tr(c.text)) << c.name;
        EXPECT_TRUE(control::CallRecorder::instance()->calls().empty()) << c.name;
        EXPECT_EQ(m_screen->getPGMLayers().size(), pgmBefore) << c.name;
    }
    m_screen->setPGMFrozen(false);
    m_screen->setPGMEditEnable(true);
    Zelk::Widgets::testing::clearRecordedBoxes();
    EXPECT_TRUE(page()->setLayerLayout("PairA"));
    EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().isEmpty());
    EXPECT_GE(m_screen->getPGMLayers().size(), 2u);
    savePicture(QStringLiteral("page-layout-pgm.png"));
}

// Layers beyond the template stay parked to the right of the screen, stepped by 64 in
// their z order with their own sizes; the first background layer among them is parked
// 800 x 600 past the last of them and is a background no more.
TEST_F(LayoutTest, layersBeyondTheTemplateAreParkedAndTheBackgroundLetGo)
{
    addPVW(3);
    const auto background = addPVW(4);
    background->setWindowRect(QRect(0, 0, 1920, 1080));
    background->setBackgroundEnable(true);
    const auto layers = pvwByKey();
    const int n = int(layers.size());
    ASSERT_GE(n, 4) << "at least one layer besides the background stays parked";
    ASSERT_EQ(layers.back(), background);
    // The background stands second in z order; the others keep theirs around it.
    std::vector<std::shared_ptr<Model::Layer>> byZ = layers;
    std::swap(byZ[1], byZ.back());
    for (int i = 0; i < n; ++i)
        byZ[size_t(i)]->setZOrder(i);
    std::vector<QSize> sizes;
    for (const auto& layer : byZ)
        sizes.push_back(layer->getWindowRect().size());

    ASSERT_TRUE(page()->setLayerLayout("PairA"));
    const QRect S = m_screen->getScreenMosaicRect();
    EXPECT_FALSE(background->getBackgroundEnable());
    EXPECT_EQ(background->getWindowRect(), QRect(S.x() + S.width() + 64 * (n + 1), S.y() + 64 * (n + 1), 800, 600));
    // The two lowest keys fill the pair's cells; the rest stay parked where their z put them.
    const auto placed = pvwByKey();
    ASSERT_EQ(int(placed.size()), n);
    for (int j = 0; j < 2; ++j) {
        EXPECT_TRUE(S.contains(placed[size_t(j)]->getWindowRect())) << j;
    }
    for (int i = 0; i < n; ++i) {
        const auto& layer = byZ[size_t(i)];
        if (layer == background || layer == placed[0] || layer == placed[1])
            continue;
        EXPECT_EQ(layer->getWindowRect(), QRect(QPoint(S.x() + S.width() + 64 * (i + 1), S.y() + 64 * (i + 1)), sizes[size_t(i)]))
            << i;
        EXPECT_FALSE(layer->getBackgroundEnable()) << i;
    }
    savePicture(QStringLiteral("page-layout-parked.png"));
}

// The windows a layout adds beyond the canvas's layers are put on the device on the
// focused canvas's bus, one request each, and none on the other bus.
TEST_F(LayoutTest, windowsTheLayoutAddsArePutOnTheFocusedBusOnTheDevice)
{
    const auto widget = page()->activeScreenWidget();
    ASSERT_TRUE(widget);
    m_screen->setPGMEditEnable(true);
    const auto putOn = [](int key) {
        int n = 0;
        for (const auto& call : control::CallRecorder::instance()->calls())
            n += call.modelClass == QStringLiteral("Model::Screen") && call.hasKey(key);
        return n;
    };
    const struct
    {
        ScreenOperateWidget::WindowType side;
        Model::Layer::SceneType scene;
        int key, otherKey;
    } cases[] = {
        {ScreenOperateWidget::PVW, Model::Layer::PVWScene, Model::Screen::PutOnPVW, Model::Screen::PutOnPGM},
        {ScreenOperateWidget::PGM, Model::Layer::PGMScene, Model::Screen::PutOnPGM, Model::Screen::PutOnPVW},
    };
    const auto onBus = [this](Model::Layer::SceneType scene) {
        int n = 0;
        for (const auto& layer : m_screen->getLayers())
            n += layer->getSceneType() == scene;
        return n;
    };
    for (const auto& c : cases) {
        widget->setFocusWindow(c.side);
        const int before = onBus(c.scene);
        ASSERT_LT(before, 4) << c.side;
        control::CallRecorder::instance()->clear();
        ASSERT_TRUE(page()->setLayerLayout("Quad")) << c.side;
        EXPECT_EQ(onBus(c.scene), 4) << c.side;
        EXPECT_EQ(putOn(c.key), 4 - before) << c.side;
        EXPECT_EQ(putOn(c.otherKey), 0) << c.side;
    }
}
