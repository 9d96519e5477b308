// Layer layout templates that name windows but give no grid for them: applying one is
// refused before anything is sent or moved.
#include "pagefixture.h"

#include <control/callrecorder.h>
#include <model/layerlayout.h>

#include <QFile>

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
        write("pair.json", R"({"name": "Pair", "kind": 0, "windowCount": 2, "rows": 1, "cols": 2, "gapMode": 0,
                               "cells": [[0,0,1,1],[0,1,1,1]]})");
        Model::LayerLayout::instance()->load(m_templates.path());
        ASSERT_FALSE(Model::LayerLayout::instance()->findLayout("NoCells").name.isEmpty());
        ASSERT_FALSE(Model::LayerLayout::instance()->findLayout("WholeOnly").name.isEmpty());
        ASSERT_FALSE(Model::LayerLayout::instance()->findLayout("Pair").name.isEmpty());
        enterPage();
        m_screen = m_device->getScreens().front();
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
    const auto before = m_screen->getLayers();
    std::vector<QRect> rects;
    for (const auto& layer : before)
        rects.push_back(layer->getWindowRect());
    for (const char* name : {"NoCells", "WholeOnly", "NoGrid"}) {
        control::CallRecorder::instance()->clear();
        EXPECT_FALSE(page()->setLayerLayout(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(control::CallRecorder::instance()->calls().empty()) << name;
        ASSERT_EQ(m_screen->getLayers().size(), before.size()) << name;
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(before[i]->getWindowRect(), rects[i]) << name << " layer " << i;
    }
    // The same canvas takes a template whose cells hold its windows.
    EXPECT_TRUE(page()->setLayerLayout(QStringLiteral("Pair")));
}
