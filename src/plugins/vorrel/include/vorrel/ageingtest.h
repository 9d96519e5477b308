#pragma once
// The ageing (burn-in) test page: one button fills the active device with screens,
// layers, AUX screens, multiviewer windows and presets; "Start" then takes every input
// to PGM in turn and plays presets 1, 2, 128 (with test patterns) and 1.

#include <vorrel/vorrel_global.h>

#include <model/input.h>
#include <model/output.h>
#include <model/preset.h>

#include <QRect>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QTimer;

namespace Model {
class Layer;
class MVR;
class Screen;
} // namespace Model

namespace Vorrel {
namespace Internal {

class SourceStatistics;

class VORREL_EXPORT AgeingTest : public QWidget
{
    Q_OBJECT
public:
    // Where a multiviewer window goes: 8 by 3 cells of 240 by 360 per multiviewer, two
    // multiviewers per page of 48 windows.
    struct Placement
    {
        bool onPage = false;
        int mvr = 0; // 0 the first multiviewer, 1 the second
        QRect rect;
    };
    static Placement windowPlacement(int index, int page);
    static int pageCount(int windows);
    static int layersPerInput(int capacity);

    explicit AgeingTest(QWidget* parent = nullptr);
    ~AgeingTest() override;

    void resetPage();
    void retranslate();
    void stopTest();
    bool isRunning() const;
    // The take and preset intervals (5000 and 8000 ms unless set).
    void setIntervals(int takeMs, int presetMs);

    QList<Model::weak_RInput> activeInputs() const;
    int mvrPage() const { return m_nMvrPage; }
    int inputIndex() const { return m_nInputIndex; }
    int presetStep() const { return m_nPresetStep; }

public slots:
    void slot_configData();
    void slot_take();
    void slot_switchPreset();
    void slot_resetInput();
    void slot_resetPreset();
    void slot_presetHandle();
    void slot_MvrPageUp();
    void slot_StartTakeCut();
    void slot_PresetTake();

private:
    void buildForm();
    void warn(const QString& text);
    // Ends the run when the device stopped answering; whether it did (then the rest of the
    // run's step sends nothing either).
    bool stopIfDeviceLost();
    void setStatus(const QString& text, const QString& style);

    std::shared_ptr<Model::Layer> createInputLayer(const std::shared_ptr<Model::Screen>& screen,
                                                   const Model::weak_RInput& input);
    bool addLayerToPGM(const std::shared_ptr<Model::Screen>& screen, const std::shared_ptr<Model::Layer>& layer,
                       int zOrder);
    bool addLayerToPVW(const std::shared_ptr<Model::Screen>& screen, const std::shared_ptr<Model::Layer>& layer,
                       int zOrder);
    bool fillScreen(const std::shared_ptr<Model::Screen>& screen, int order);
    bool fillAllScreens(int order);
    void takeToPGM(const std::shared_ptr<Model::Screen>& screen);
    void setOutputsTestPattern(bool on);
    bool clearScreens();
    bool configOutputTiming();
    bool createScreens();
    bool resetInputColor();
    bool resetOutputColor();
    bool configPreset();
    std::shared_ptr<Model::Preset> createTestPreset(const std::vector<std::shared_ptr<Model::Screen>>& screens,
                                                    Model::Preset::PresetType type, quint8 number);
    bool makeAuxScreens();
    bool addAuxLayer();
    bool configMVR();
    void addInputWindows();
    void addScreenWindows();
    void addInputWindow(const QRect& rect, Model::weak_RInput input, const std::shared_ptr<Model::MVR>& mvr);
    void addScreenWindow(const QRectF& rect, std::weak_ptr<Model::Screen> screen, const std::shared_ptr<Model::MVR>& mvr);
    std::shared_ptr<Model::MVR> mvrOf(int index) const;
    void playPreset(quint8 number);
    void startTake();
    void startPresets();

    QLabel* m_status = nullptr;
    QPushButton* m_config = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_input1 = nullptr;
    QPushButton* m_input2 = nullptr;
    QPushButton* m_preset1 = nullptr;
    QPushButton* m_pageUp = nullptr;
    QLabel* m_step1 = nullptr;
    QLabel* m_step2 = nullptr;
    SourceStatistics* m_statistics = nullptr;

    int m_nInputIndex = 0;
    int m_nPresetStep = 0;
    bool m_bPresetPlayed = false;
    QTimer* m_pTakeTimer = nullptr;
    QTimer* m_pPresetTimer = nullptr;
    int m_nMvrPage = 0;
    int m_takeMs = 5000;
    int m_presetMs = 8000;
    // Between "Start" and the last preset step (or a stop).
    bool m_running = false;
    bool m_deviceLost = false;
    // The take phase is over: the preset phase starts when the current tick has ended.
    bool m_presetsDue = false;
};

} // namespace Internal
} // namespace Vorrel
