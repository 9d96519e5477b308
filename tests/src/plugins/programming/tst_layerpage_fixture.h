/*
 * Gives the page tests a demo device, a way to select layers and open a page, and a readable form
 * of the calls that follow. SetUp() makes the device and its first screen active; a test then
 * calls select(), open(), acts on the widgets and reads sent() or statusCount(). The fixture owns
 * one page at a time. The vectors behind sent() are refilled on each call, so a returned reference
 * shows the latest result.
 */
#pragma once
// A layer property page on the demo device: the hub's active screen and selection set
// up as the pop-up host leaves them, the device calls recorded with their values, and
// the status-bar messages captured.

#include "canvashelpers.h"
#include <shippedtheme.h>

#include <modelfixture.h>
#include <testoutput.h>

#include <control/callrecorder.h>
#include <control/testing/deviceread.h>
#include <control/testing/script.h>
#include <coreplugin/propertypopupsubwidget.h>
#include <korvowidgets/ndoublespinbox.h>
#include <model/device.h>
#include <model/deviceconfigmanager.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace layerpagetest {

// The status kind handed to the observer is not kept, so tests tell messages apart by their text.
struct Status
{
    QString text;
    int ms;
};

// One recorded layer update: the call's batch, the layer and its keys.
struct Sent
{
    quint64 batchId;
    int batchSize;
    QString layer;
    std::vector<int> keys;
    // Points into LayerPageTest::calls, so it holds until the next sent() or clearCalls(); copying
    // a Sent does not extend that.
    const control::CallRecord* record;

    // A missing key reads as T(), the same as a stored 0 or false, so tests compare keys as well.
    template<class T>
    T value(int key) const
    {
        const control::ValueRecord* v = record->valueOf(key);
        return v ? v->value.cast<T>() : T();
    }
};

class LayerPageTest : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        tiventest::useShippedTheme();
        ModelFixture::SetUp();
        device = control::testing::readIntoList(Model::testing::makeDemoDevice());
        // After a fatal failure here gtest skips the test body but still runs TearDown(), with
        // page still empty.
        ASSERT_TRUE(device);
        auto* hub = Model::object_brige::instance();
        hub->setActiveDevice(device);
        screen = device->getScreens().front();
        hub->setActivedScreen(screen);
        hub->appendSelectedScreen(screen);
        // Taken once: layers a test adds to the screen later do not appear in pvw.
        pvw = screen->getPVWLayers();
        pgm = screen->getPGMLayers().front().first;
        Programming::Internal::CanvasHelpers::setStatusObserver(
            [this](Programming::Internal::CanvasHelpers::StatusKind, const QString& text, int ms) {
                statuses.push_back({text, ms});
            });
    }
    void TearDown() override
    {
        // The observer holds this fixture's address, so it is removed while the fixture still
        // exists.
        Programming::Internal::CanvasHelpers::setStatusObserver(nullptr);
        page.reset();
        ModelFixture::TearDown();
    }

    void select(const std::vector<std::shared_ptr<Model::Layer>>& layers)
    {
        auto* hub = Model::object_brige::instance();
        hub->clearLayerList();
        for (const auto& layer : layers)
            hub->appendSelectedLayer(layer, screen);
        settle();
    }

    // Makes the page as the host does (no parent), shows it and enters it.
    template<class Page>
    Page* open(QSize size = QSize(900, 760))
    {
        auto* p = new Page;
        // The previous page is destroyed here, after the new one was built. The pointer returned
        // below is valid until the next open() or page.reset().
        page.reset(p);
        p->setMinimumWidth(790);
        p->resize(size);
        p->show();
        p->enterWindow();
        // Settling comes before clearing, or work queued while loading would later count as sent
        // by the test.
        settle();
        clearCalls();
        return p;
    }

    static void settle()
    {
        // Handling one event can queue another; the further passes give those a turn.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    void clearCalls()
    {
        control::CallRecorder::instance()->clear();
        calls.clear();
        statuses.clear();
    }

    // Every layer update since the last clear, in order.
    const std::vector<Sent>& sent()
    {
        calls = control::CallRecorder::instance()->calls();
        result.clear();
        // By reference, since each Sent keeps the address of its call in the vector.
        for (const auto& call : calls) {
            if ((call.api != control::Api::Update && call.api != control::Api::BatchUpdate) ||
                call.modelClass != QLatin1String("Model::Layer"))
                continue;
            Sent s{call.batchId, call.batchSize, call.object.identity, {}, &call};
            for (const auto& v : call.values)
                s.keys.push_back(v.key);
            result.push_back(s);
        }
        return result;
    }

    int statusCount(const QString& text) const
    {
        int n = 0;
        for (const auto& s : statuses)
            n += s.text == text;
        return n;
    }

    // Replaces the demo model's description with one changed by `edit`.
    template<class Edit>
    void editModelDescription(Edit edit)
    {
        // A copy is edited, so the registered description changes only with the call below.
        auto config = *Model::DeviceConfigManager::instance()->findDeviceConfigByID(Model::testing::kDemoModelId);
        edit(config);
        Model::DeviceConfigManager::instance()->registerDeviceConfig(config);
    }

    void savePicture(const QString& name)
    {
        settle();
        page->grab().save(tiventest::testOutputFile(QStringLiteral("programming"), name + QStringLiteral(".png")));
    }

    std::shared_ptr<Model::Device> device;
    std::shared_ptr<Model::Screen> screen;
    std::vector<std::shared_ptr<Model::Layer>> pvw;
    std::shared_ptr<Model::Layer> pgm;
    std::unique_ptr<Core::PropertyPopupSubWidget> page;
    std::vector<Status> statuses;
    std::vector<control::CallRecord> calls;
    std::vector<Sent> result;
};

} // namespace layerpagetest
