#pragma once
// The demo device with its two screens, and helpers to read and refuse the device
// operations the controllers send.

#include <modelfixture.h>

#include <control/callrecorder.h>
#include <control/testing/script.h>
#include <model/device.h>
#include <model/screen.h>

#include <QString>

#include <memory>
#include <vector>

namespace tarviktest {

class ControlFixture : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        device = Model::testing::makeDemoDevice();
        screen = device->findScreen(0);
        control::CallRecorder::instance()->clear();
    }

    static std::vector<control::CallRecord> calls() { return control::CallRecorder::instance()->calls(); }
    static void clearCalls() { control::CallRecorder::instance()->clear(); }

    // Calls for the given model class that carry the key.
    static int countKey(const QString& modelClass, int key)
    {
        int n = 0;
        for (const auto& call : calls()) {
            if (call.modelClass == modelClass && call.hasKey(key))
                ++n;
        }
        return n;
    }

    // A fresh screen on the device without outputs or layers, grid rows x cols.
    std::shared_ptr<Model::Screen> emptyScreen(int rows = 1, int cols = 1)
    {
        auto s = device->addScreen();
        s->setGrid(rows, cols);
        return s;
    }

    // A layer of the screen put on PVW in the model only, with the given key and z-order.
    static std::shared_ptr<Model::Layer> pvwLayer(Model::Screen& s, uchar key, int z = 0)
    {
        auto layer = s.addLayer();
        layer->setKeyNo(key);
        layer->setZOrder(z);
        layer->setName(QStringLiteral("L%1").arg(key));
        layer->setWindowRect(QRect(0, 0, 800, 600));
        layer->setSceneType(Model::Layer::PVWScene);
        s.bind2PVW(layer);
        return layer;
    }

    std::shared_ptr<Model::Device> device;
    std::shared_ptr<Model::Screen> screen;
};

// How many recorded device operations of `api` went to objects of `modelClass`.
inline int countCalls(control::Api api, const QString& modelClass)
{
    int n = 0;
    for (const auto& call : control::CallRecorder::instance()->calls())
        n += call.api == api && call.modelClass == modelClass;
    return n;
}

} // namespace tarviktest
