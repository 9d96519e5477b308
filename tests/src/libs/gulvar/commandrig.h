#pragma once
// The console commands against the demo device: a fresh process per test (the command
// manager is a process singleton), the manager's test clock, the device active in the
// hub, and helpers to press keys through the manager's dispatcher and read the calls
// the device received.

#include <freshprocess.h>
#include <messagecapture.h>
#include <modelfixture.h>

#include <gulvar/commandmanager.h>
#include <gulvar/led.h>

#include <control/callrecorder.h>
#include <control/testing/script.h>

#include <model/objectbrige.h>

#include <QCoreApplication>

#include <functional>
#include <initializer_list>

namespace gulvartest {

using control::Api;
using control::CallRecord;

class ConsoleKeys : public Model::testing::ModelFixture
{
};

struct Rig
{
    std::shared_ptr<Model::Device> device;

    // The console layer starts as in the product (shipped key map, every command
    // registered by the loader; no console listens), then the demo device becomes active.
    explicit Rig(bool makeActive = true, unsigned short consolePort = 1)
    {
        auto* manager = Gulvar::CommandManager::instance();
        manager->setManualClock(true);
        device = Model::testing::makeDemoDevice();
        manager->setConsolePort(consolePort);
        manager->setConsoleReconnectInterval(std::chrono::hours(1));
        manager->loadConfig(QStringLiteral(TIVEN_TEST_SOURCE_DIR "/src/libs/gulvar/share/config/keypad_config.xml"));
        manager->run();
        if (makeActive)
            activate();
    }
    void activate() const
    {
        Model::object_brige::instance()->setActiveDevice(device);
        QCoreApplication::processEvents();
    }
    static Gulvar::CommandManager* manager() { return Gulvar::CommandManager::instance(); }
    static Model::object_brige* hub() { return Model::object_brige::instance(); }

    static void press(unsigned key) { manager()->dispatcher(key); }
    static void release(unsigned key) { manager()->dispatcher(key + 256); }
    static void click(unsigned key)
    {
        press(key);
        release(key);
    }
    static void hold(unsigned key, unsigned ms)
    {
        press(key);
        manager()->advanceClock(ms);
        release(key);
    }
    static void clearCalls() { control::CallRecorder::instance()->clear(); }
    // Calls of the given API on objects of the model class whose map holds the key.
    static std::vector<CallRecord> callsWith(Api api, const QString& modelClass, int key)
    {
        std::vector<CallRecord> found;
        for (const CallRecord& call : control::CallRecorder::instance()->calls(api)) {
            if (call.modelClass.contains(modelClass) && (key < 0 || call.hasKey(key)))
                found.push_back(call);
        }
        return found;
    }
};

inline QPair<unsigned, unsigned> pk(unsigned page, unsigned key)
{
    return qMakePair(page, key);
}

} // namespace gulvartest
