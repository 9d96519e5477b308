#pragma once
// The layer pop-up in process: the programming mode of page/pagefixture.h with the demo
// device, its first screen active, and the mode's pop-up host entered. Layer requests
// are read from the call record as one key -> value map per device call.

#include "page/pagefixture.h"
#include <timepassed.h>

#include "layersupplementgeneral.h"
#include "layersupplementwidget.h"

#include <control/callrecord.h>
#include <control/callrecorder.h>
#include <korvowidgets/fixedbitlineeditex.h>

#include <QTest>

#include <map>

class LayerPopupFixture : public PageFixture
{
protected:
    // One device call (a batch counts once): its keys and the values of the first
    // layer's record, and how many layers it addressed.
    struct Sent
    {
        control::Api api = control::Api::Update;
        QString modelClass;
        int layers = 0;
        std::map<int, any> values;
        bool has(int key) const { return values.count(key) != 0; }
        template<class T>
        T get(int key) const
        {
            const auto it = values.find(key);
            return it == values.end() ? T() : it->second.cast<T>();
        }
        std::vector<int> keys() const
        {
            std::vector<int> k;
            for (const auto& v : values)
                k.push_back(v.first);
            return k;
        }
    };

    void SetUp() override
    {
        PageFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_screen = m_device->getScreens().front();
        Model::object_brige::instance()->setActivedScreen(m_screen);
        Model::object_brige::instance()->clearLayerList();
        control::CallRecorder::instance()->clear();
    }

    Programming::Internal::LayerSupplementWidget* host() const
    {
        return qobject_cast<Programming::Internal::LayerSupplementWidget*>(m_plugin->mode()->propertyPopupSubWidget());
    }

    Programming::Internal::LayerSupplementGeneral* general() const
    {
        return qobject_cast<Programming::Internal::LayerSupplementGeneral*>(host()->page(0));
    }

    // Enters the host and waits for its deferred enter (the General page appears).
    void enterHost()
    {
        host()->enterWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return host()->page(0) != nullptr; }, tiventest::scaledMs(2000)));
        settle();
    }

    // The host, entered.
    Programming::Internal::LayerSupplementWidget* enteredHost()
    {
        enterHost();
        return host();
    }

    std::vector<std::shared_ptr<Model::Layer>> pvw() const { return m_screen->getPVWLayers(); }

    void select(const std::vector<std::shared_ptr<Model::Layer>>& layers)
    {
        auto* hub = Model::object_brige::instance();
        hub->clearLayerList();
        hub->appendSelectedLayer(layers, m_screen);
        settle();
    }

    static std::vector<Sent> sent(const QString& modelClass = QStringLiteral("Model::Layer"))
    {
        std::vector<Sent> out;
        quint64 batch = 0;
        for (const control::CallRecord& r : control::CallRecorder::instance()->calls()) {
            if (r.modelClass != modelClass)
                continue;
            if (!out.empty() && r.batchId == batch) {
                ++out.back().layers;
                continue;
            }
            batch = r.batchId;
            Sent s;
            s.api = r.api;
            s.modelClass = r.modelClass;
            s.layers = 1;
            for (const control::ValueRecord& v : r.values)
                s.values[v.key] = v.value;
            out.push_back(s);
        }
        return out;
    }

    static void clearSent() { control::CallRecorder::instance()->clear(); }

    std::shared_ptr<Model::Screen> m_screen;
};

// The host entered with its General page up, and nothing of the entry left in the call
// record.
class LayerGeneralFixture : public LayerPopupFixture
{
protected:
    void SetUp() override
    {
        LayerPopupFixture::SetUp();
        if (HasFatalFailure())
            return;
        enterHost();
        ASSERT_NE(general(), nullptr);
        clearSent();
    }
};
