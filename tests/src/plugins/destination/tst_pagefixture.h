#pragma once
// The screen pop-up's pages on their own: the demo device active, the recorder keeping
// every value sent, message boxes answered at once.

#include <modelfixture.h>
#include <shippedtheme.h>
#include <testoutput.h>

#include <control/callrecorder.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pagetest {

class PageFixture : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        tiventest::useShippedTheme();
        ModelFixture::SetUp();
        Zelk::Widgets::testing::setAutoAnswer([](const Zelk::Widgets::testing::BoxInfo&) { return int(QMessageBox::Ok); });
        Zelk::Widgets::testing::clearRecordedBoxes();
        m_device = Model::testing::makeDemoDevice();
        Model::DeviceList::instance()->append(m_device);
        Model::object_brige::instance()->setActiveDevice(m_device);
        settle();
        control::CallRecorder::instance()->clear();
    }

    void TearDown() override
    {
        Zelk::Widgets::testing::setAutoAnswer(nullptr);
        m_device.reset();
        ModelFixture::TearDown();
    }

    std::shared_ptr<Model::Screen> screen(int index) const { return m_device->getScreens().at(size_t(index)); }
    std::shared_ptr<Model::AuxScreen> auxScreen() const { return m_device->getAuxScreens().front(); }
    Model::Output* output(int key) const { return m_device->findOutput(uchar(key)).data(); }

    // Makes the first regular screen, or the AUX screen, the hub's active screen.
    std::shared_ptr<Model::ScreenBase> show(bool aux) const
    {
        auto* hub = Model::object_brige::instance();
        if (aux)
            hub->setActivedAuxScreen(auxScreen());
        else
            hub->setActivedScreen(screen(0));
        settle();
        return hub->getActiveScreen();
    }

    static void select(const Model::weak_ROutput& output)
    {
        auto* hub = Model::object_brige::instance();
        hub->clearOutputList(!output);
        if (output)
            hub->appendSelectedOutput(output);
    }

    // Device updates, single and batched, in order.
    static std::vector<control::CallRecord> updates()
    {
        std::vector<control::CallRecord> found;
        for (const auto& call : control::CallRecorder::instance()->calls())
            if (call.api == control::Api::Update || call.api == control::Api::BatchUpdate)
                found.push_back(call);
        return found;
    }
    // The updates that carry the key.
    static std::vector<control::CallRecord> updatesWith(int key)
    {
        std::vector<control::CallRecord> found;
        for (const auto& call : updates())
            if (call.hasKey(key))
                found.push_back(call);
        return found;
    }
    static void clearCalls() { control::CallRecorder::instance()->clear(); }

    template<class T>
    static T valueOf(const control::CallRecord& call, int key)
    {
        const control::ValueRecord* value = call.valueOf(key);
        EXPECT_NE(value, nullptr) << "key " << key << " missing in " << call.summary().toStdString();
        return value ? value->value.cast<T>() : T();
    }

    static std::vector<int> keysOf(const control::CallRecord& call)
    {
        std::vector<int> keys;
        for (const auto& value : call.values)
            keys.push_back(value.key);
        return keys;
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // The page made and entered as the pop-up enters it, after the deferred retranslation
    // that fills its pickers.
    template<class Page>
    static std::unique_ptr<Page> enterPage()
    {
        auto page = std::make_unique<Page>();
        settle();
        page->enterWindow();
        return page;
    }

    // Output 0 of Screen 1 (1920 by 1080) with the given stored area, Screen 1 shown.
    Model::Output* firstOutputWithArea(const QRect& intercept) const
    {
        show(false);
        Model::Output* o = output(0);
        o->setInterceptEnable(true);
        o->setIntercept(intercept);
        return o;
    }

    static void savePicture(QWidget* widget, const QString& name)
    {
        widget->resize(widget->sizeHint().expandedTo(QSize(700, 420)));
        widget->grab().save(tiventest::testOutputFile(QStringLiteral("destination"), name));
    }

    std::shared_ptr<Model::Device> m_device;
};

// A page test run for a regular and for an AUX screen: the Kind says which (its aux) and
// the keys the page sends for it.
template<class Kind>
class KindPageFixture : public PageFixture, public ::testing::WithParamInterface<Kind>
{
};

// Names the instances of a KindPageFixture test after the screen they run on.
struct KindName
{
    template<class Kind>
    std::string operator()(const ::testing::TestParamInfo<Kind>& info) const
    {
        return info.param.aux ? "Aux" : "Regular";
    }
};

} // namespace pagetest
