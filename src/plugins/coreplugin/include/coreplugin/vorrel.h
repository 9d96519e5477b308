#pragma once
// The automated interface test of the active device: every input in turn full screen on
// a one-output screen, then every output in turn showing the first input, each taken to
// PGM. A listening test page follows it through the signals.

#include <coreplugin/core_global.h>

#include <model/input.h>
#include <model/layer.h>
#include <model/modelenums.h>
#include <model/output.h>

#include <QList>
#include <QObject>

#include <memory>

namespace Model {
class MVR;
class MVRItem;
class Screen;
} // namespace Model

namespace Core {
namespace Internal {

class CORE_EXPORT Vorrel : public QObject
{
    Q_OBJECT
public:
    static Vorrel* instance();

    bool isEnterVorrelMode();
    bool canEnterVorrelMode();
    void initTestProcess();
    void testNextInput();
    void endVorrel();
    void cleanAllSCreen();
    bool isInDeviceMode() const { return true; }

    int inputIndex() const { return m_inputIndex; }
    int outputIndex() const { return m_outputIndex; }

signals:
    void signal_startTest();
    void signal_signTestInput(Strell::weak_refrence<Model::Input> input);
    void signal_signTestOutput(Strell::weak_refrence<Model::Output> output);
    void signal_enabledMode(bool enabled);
    void signal_testInterfaceEnd();

private:
    Vorrel() = default;
    ~Vorrel() override = default;

    bool checkDevice();
    bool checkInput();
    bool checkOutput();
    bool checkScreen();
    void createScreen(const Model::weak_ROutput& output);
    std::shared_ptr<Model::Layer> createLayer(Model::CapacityMode capacity, const QString& name);
    void addLayerToPGM(const std::weak_ptr<Model::Layer>& layer);
    QList<std::shared_ptr<Model::MVRItem>> getMVRItems(const std::weak_ptr<Model::MVR>& mvr,
                                                      const std::weak_ptr<Model::Screen>& screen);
    void initInputTestProcess(const Model::weak_RInput& input);
    void initOutputTestProcess(const Model::weak_ROutput& output);
    void setMVREnabled(bool enabled);
    void testInputInterface();
    void showOnPGM(const Model::weak_RInput& input);

    int m_inputIndex = 0;
    int m_outputIndex = 0;
};

} // namespace Internal
} // namespace Core
