// Applying a layer layout template to the focused canvas.
#include "pagefixture.h"

#include <control/callrecorder.h>
#include <model/input.h>
#include <model/layerlayout.h>

#include <QDir>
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
