// Applying a layer layout template to the focused canvas.
#include "pagefixture.h"

#include <model/input.h>
#include <model/layerlayout.h>

#include <QDir>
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
    ASSERT_TRUE(page()->setLayerLayout("Quad"));
    const auto layers = pvwByKey();
    ASSERT_EQ(layers.size(), 4u);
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
