// Layer layouts that cannot be filled: templates that name windows but give no grid
// cells for them, and a device without inputs for the windows the canvas lacks. Applying
// one is refused before anything is sent or moved.
#include "pagefixture.h"

#include <control/callrecorder.h>
#include <model/layerlayout.h>

#include <QFile>
#include <QSet>

namespace {

class LayoutWithoutGridTest : public PageFixture
{
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        ASSERT_TRUE(m_templates.isValid());
        // Windows over a grid without cells, a whole screen and fewer cells than windows,
        // a grid of no rows or columns, and a sound pair to show the folder was read.
        write("nocells.json", R"({"name": "NoCells", "kind": 0, "windowCount": 2, "rows": 1, "cols": 2,
                                  "gapMode": 0, "cells": []})");
        write("wholeonly.json", R"({"name": "WholeOnly", "kind": 1, "windowCount": 3, "rows": 1, "cols": 2,
                                    "gapMode": 0, "cells": [[0,0,1,1]]})");
        write("nogrid.json", R"({"name": "NoGrid", "kind": 0, "windowCount": 2, "rows": 0, "cols": 0,
                                 "gapMode": 0, "cells": [[0,0,1,1],[0,1,1,1]]})");
        write("quad.json", R"({"name": "Quad", "kind": 0, "windowCount": 4, "rows": 2, "cols": 2, "gapMode": 0,
                               "cells": [[0,0,1,1],[0,1,1,1],[1,0,1,1],[1,1,1,1]]})");
        write("pair.json", R"({"name": "Pair", "kind": 0, "windowCount": 2, "rows": 1, "cols": 2, "gapMode": 0,
                               "cells": [[0,0,1,1],[0,1,1,1]]})");
        Model::LayerLayout::instance()->load(m_templates.path());
        ASSERT_FALSE(Model::LayerLayout::instance()->findLayout("NoCells").name.isEmpty());
        ASSERT_FALSE(Model::LayerLayout::instance()->findLayout("WholeOnly").name.isEmpty());
        ASSERT_FALSE(Model::LayerLayout::instance()->findLayout("Pair").name.isEmpty());
        enterPage();
        m_screen = m_device->getScreens().front();
    }

    // The focused canvas's layers and their windows, to compare after a refusal.
    std::vector<std::pair<std::shared_ptr<Model::Layer>, QRect>> layerRects() const
    {
        std::vector<std::pair<std::shared_ptr<Model::Layer>, QRect>> out;
        for (const auto& layer : m_screen->getLayers())
            out.emplace_back(layer, layer->getWindowRect());
        return out;
    }

    void write(const QString& file, const QByteArray& json)
    {
        QFile out(m_templates.filePath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(json);
    }

    QTemporaryDir m_templates;
    std::shared_ptr<Model::Screen> m_screen;
};

} // namespace

TEST_F(LayoutWithoutGridTest, templatesWithoutCellsForTheirWindowsAreRefusedAndChangeNothing)
{
    const auto before = layerRects();
    for (const char* name : {"NoCells", "WholeOnly", "NoGrid"}) {
        control::CallRecorder::instance()->clear();
        EXPECT_FALSE(page()->setLayerLayout(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(control::CallRecorder::instance()->calls().empty()) << name;
        EXPECT_EQ(layerRects(), before) << name;
    }
    // The same canvas takes a template whose cells hold its windows.
    EXPECT_TRUE(page()->setLayerLayout(QStringLiteral("Pair")));
}

TEST_F(LayoutWithoutGridTest, windowsBeyondTheCanvasWithoutInputsForThemAreRefused)
{
    ASSERT_LT(m_screen->getPVWLayers().size(), 4u);
    for (const auto& input : m_device->getInputs())
        ASSERT_TRUE(m_device->removeInput(input));
    ASSERT_TRUE(m_device->getInputs().isEmpty());
    const auto before = layerRects();
    control::CallRecorder::instance()->clear();
    EXPECT_FALSE(page()->setLayerLayout(QStringLiteral("Quad")));
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
    EXPECT_EQ(layerRects(), before);
}

// The counter case: with inputs, the windows the canvas lacks are created, each with a key
// number of its own on the bus.
TEST_F(LayoutWithoutGridTest, windowsBeyondTheCanvasAreCreatedWithKeysOfTheirOwn)
{
    ASSERT_LT(m_screen->getPVWLayers().size(), 4u);
    ASSERT_TRUE(page()->setLayerLayout(QStringLiteral("Quad")));
    QSet<int> keys;
    for (const auto& layer : m_screen->getPVWLayers())
        keys.insert(layer->getKeyNo());
    EXPECT_EQ(m_screen->getPVWLayers().size(), 4u);
    EXPECT_EQ(keys.size(), 4);
}
