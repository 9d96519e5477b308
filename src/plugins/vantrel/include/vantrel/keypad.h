#pragma once
// The on-screen replica of the console's key panel: four key bands (screen, layer,
// input, preset) with page keys, the program, layer-edit and preset-edit keys, CUT and
// TAKE, and a strip of command tiles. Keys send the console's codes through the
// console layer and show the LED colours and OLED texts it caches.

#include <vantrel/vantrel_global.h>

#include <model/modelenums.h>

#include <model/input.h>

namespace Model {
class Device;
class ECCommandItem;
class Layer;
class Preset;
class Screen;
} // namespace Model

#include <QList>
#include <QMap>
#include <QPair>
#include <QVector>
#include <QWidget>

#include <array>
#include <map>
#include <memory>
#include <unordered_map>

class QFrame;
class QToolButton;

namespace Ui {
class keypad;
}

namespace Korvo {
namespace Utils {
class FlickrItem;
}
namespace Widgets {
class QzDropButton;
class TextTicker;
} // namespace Widgets
} // namespace Korvo

namespace Vantrel {
namespace Internal {

class VANTREL_EXPORT keypad : public QWidget
{
    Q_OBJECT
public:
    enum key_e {
        SCREEN_01 = 25, SCREEN_02, SCREEN_03, SCREEN_04, SCREEN_05, SCREEN_06, SCREEN_07, SCREEN_08,
        SCREEN_09 = 57, SCREEN_10, SCREEN_11, SCREEN_12, SCREEN_13, SCREEN_14, SCREEN_15, SCREEN_16,
        SCREEN_UP = 81, SCREEN_DW = 82,
        LAYER_01 = 24, LAYER_02 = 23, LAYER_03 = 22, LAYER_04 = 21, LAYER_05 = 20, LAYER_06 = 19, LAYER_07 = 18,
        LAYER_08 = 17,
        LAYER_09 = 56, LAYER_10 = 55, LAYER_11 = 54, LAYER_12 = 53, LAYER_13 = 52, LAYER_14 = 51, LAYER_15 = 50,
        LAYER_16 = 49,
        LAYER_UP = 83, LAYER_DW = 84,
        INPUT_01 = 41, INPUT_02, INPUT_03, INPUT_04, INPUT_05, INPUT_06, INPUT_07, INPUT_08,
        INPUT_09 = 9, INPUT_10, INPUT_11, INPUT_12, INPUT_13, INPUT_14, INPUT_15, INPUT_16,
        INPUT_UP = 85, INPUT_DW = 86,
        PRESET_01 = 40, PRESET_02 = 39, PRESET_03 = 38, PRESET_04 = 37, PRESET_05 = 36, PRESET_06 = 35,
        PRESET_07 = 34, PRESET_08 = 33,
        PRESET_09 = 8, PRESET_10 = 7, PRESET_11 = 6, PRESET_12 = 5, PRESET_13 = 4, PRESET_14 = 3, PRESET_15 = 2,
        PRESET_16 = 1,
        PRESET_17 = 73, PRESET_18, PRESET_19, PRESET_20, PRESET_21, PRESET_22, PRESET_23, PRESET_24,
        PRESET_25 = 72, PRESET_26 = 71, PRESET_27 = 70, PRESET_28 = 69, PRESET_29 = 68, PRESET_30 = 67,
        PRESET_31 = 66, PRESET_32 = 65,
        PRESET_UP = 87, PRESET_DW = 88,
        FREEZE_PGM = 117, FREEZE_PVW = 91, MATCH_PGM = 120, FTB = 94,
        LAYER_EDIT_CLEAR = 96, LAYER_EDIT_ALL = 93, LAYER_EDIT_TOP = 90, LAYER_EDIT_BOTTOM = 89,
        LAYER_EDIT_RESERVE01 = 92, LAYER_EDIT_RESERVE02 = 95,
        PRESET_EDIT_CLEAR = 103, PRESET_EDIT_ALL = 104, PRESET_EDIT_SAVE = 97, PRESET_EDIT_LOAD = 102,
        PRESET_EDIT_RESERVE01 = 101, PRESET_EDIT_RESERVE02 = 98,
        CUT = 100, TAKE = 99,
        NUMBER_01 = 133, NUMBER_02 = 136, NUMBER_03 = 135, NUMBER_04 = 134, NUMBER_05 = 131, NUMBER_06 = 132,
        NUMBER_07 = 119, NUMBER_08 = 130, NUMBER_09 = 129, NUMBER_Decrease = 116, NUMBER_0 = 115,
        NUMBER_Increase = 118, NUMBER_BACK = 114, NUMBER_ENTER = 113,
        FUNC_SAVE_TO_DEVICE = 122, FUNC_PGM_EDIT = 121, FUNC_MVR = 124, FUNC_DSK = 125, FUNC_COPY = 126,
        FUNC_MIRROR = 123, FUNC_SWAP = 128, FUNC_LOCK_T_BAR = 127, FUNC_LOCK_PANEL = 106,
        FUNC_RESERVE01 = 105, FUNC_RESERVE02 = 108, FUNC_RESERVE03 = 107,
        TRANSITION_MIX = 138, TRANSITION_WIPE = 137, TRANSITION_RESERVE01 = 112, TRANSITION_TIME = 110,
        TRANSITION_RESERVE02 = 109, TRANSITION_RESERVE03 = 111
    };
    Q_ENUM(key_e)

    enum olde_e {
        OLED_CS001, OLED_CS002, OLED_CS003, OLED_CS004, OLED_CS005, OLED_CS006, OLED_CS007, OLED_CS008, OLED_CS009,
        OLED_CS010, OLED_CS011, OLED_CS012, OLED_CS013, OLED_CS014, OLED_CS015, OLED_CS016, OLED_CS017, OLED_CS018,
        OLED_CS019, OLED_CS020, OLED_CS021, OLED_CS022, OLED_CS023, OLED_CS024, OLED_CS025, OLED_CS026, OLED_CS027,
        OLED_CS028, OLED_CS029, OLED_CS030, OLED_CS031, OLED_CS032, OLED_CS033, OLED_CS034, OLED_CS035, OLED_CS036,
        OLED_CS037, OLED_CS038, OLED_CS039, OLED_CS040, OLED_CS041, OLED_CS042, OLED_CS043, OLED_CS044, OLED_CS045,
        OLED_CS046, OLED_CS047, OLED_CS048, OLED_CS049, OLED_CS050, OLED_CS051, OLED_CS052, OLED_CS053, OLED_CS054,
        OLED_CS055, OLED_CS056, OLED_CS057, OLED_CS058, OLED_CS059, OLED_CS060, OLED_CS061, OLED_CS062, OLED_CS063,
        OLED_CS064, OLED_CS065, OLED_CS066, OLED_CS067, OLED_CS068, OLED_CS069, OLED_CS070, OLED_CS071, OLED_CS072,
        OLED_CS073, OLED_CS074, OLED_CS075, OLED_CS076, OLED_CS077, OLED_CS078, OLED_CS079, OLED_CS080, OLED_CS081,
        OLED_CS082, OLED_CS083, OLED_CS084, OLED_CS085, OLED_CS086, OLED_CS087, OLED_CS088, OLED_CS089, OLED_CS090,
        OLED_CS091, OLED_CS092, OLED_CS093, OLED_CS094, OLED_CS095, OLED_CS096, OLED_CS097, OLED_CS098, OLED_CS099,
        OLED_CS100, OLED_CS101
    };
    Q_ENUM(olde_e)

    enum MODETYPE { SCREEN_MODE = 0, LAYER_MODE = 1, INPUT_MODE = 2, MIXPRESET_MODE = 3, NO_MODE = 4 };

    explicit keypad(QWidget* parent = nullptr);
    ~keypad() override;

    static int keyOf(const QObject* widget);
    static int oledOf(const QObject* widget);
    // The OLED slot that shows a key's text, or -1.
    static int oledSlotOfKey(int key);

    QWidget* buttonOfKey(int key) const;
    unsigned keyOfButton(const QObject* button) const;
    void setOledText(const QString& text, int key);
    void setKeyColor(Model::QzLedColor colour, QWidget* key);
    void setPageKeyColor(Model::QzLedColor colour, int key);
    // The key's button shows the colour, the key's OLED labels the text.
    void setKeyLedColor(int key, Model::QzLedColor colour);
    void setKeyOledText(int key, const QString& text);
    void refreshKey(unsigned key);
    // Redraws every band and the keys outside them and follows the active device again,
    // as the page does when it is entered.
    void refreshAll();
    // The form's texts in the current language, then the keys' own texts again.
    void retranslateUi();
    QVector<QWidget*> bandWidgets(MODETYPE type) const;
    void setGroupSelected(const QVector<QWidget*>& widgets, bool selected);

    MODETYPE modeType() const { return m_modeType; }
    int keyButtonCount() const { return int(m_keyButtons.size()); }
    int oledLabelCount() const { return int(m_oledLabels.size()); }
    Korvo::Widgets::TextTicker* oledLabel(int slot) const;
    const std::map<key_e, key_e>& pageKeys() const { return m_pageKeys; }

    // A band's keys for the band's console page: each key shows the object bound to
    // (page, key), or the unlit look, and the band's page text shows the page.
    void updateKeys(MODETYPE type);
    void updateScreenKeys();
    void updateLayerKeys();
    void updateInputKeys();
    void updateMixPresetKeys();

    // Refills the strip with the tiles of a band's objects on the active device.
    void showTiles(MODETYPE type);
    QList<QWidget*> tiles() const;
    // One tile per object, told apart by key number; none before a band was chosen.
    void addScreenTile(const std::shared_ptr<Model::Screen>& screen);
    void addLayerTile(const std::shared_ptr<Model::Layer>& layer);
    void addInputTile(const Model::weak_RInput& input);
    void addPresetTile(const std::shared_ptr<Model::Preset>& preset);
    bool isScreenExit(const std::shared_ptr<Model::Screen>& screen) const;
    bool isLayerExit(const std::shared_ptr<Model::Layer>& layer) const;
    bool isInputExit(const Model::Input* input) const;
    bool isPresetExit(const std::shared_ptr<Model::Preset>& preset) const;
    // Takes the object's tile out of the strip while the page is current.
    bool removeTile(Model::ECCommandItem* item);
    // A tile without a text takes the input's name.
    void inputModelChanged(const Model::weak_RInput& input);

    // The hub's device and screen changes and the active device's added and removed
    // objects; made when the page is entered, cut when it is left or the device changes.
    void connectDeviceSignals();
    void disconnectDeviceSignals();

    // Binds the object named by a dropped "Command,keyNumber" text to the key that sent it
    // on the command's current page.
    void bindDroppedItem(unsigned key, const QString& text);
    void bindCommandToKey(const QString& command, unsigned key, unsigned number);
    void bindScreenToKey(const QPair<unsigned, unsigned>& pair, unsigned number);
    void bindLayerToKey(const QPair<unsigned, unsigned>& pair, unsigned number);
    void bindInputToKey(const QPair<unsigned, unsigned>& pair, unsigned number);
    void bindMixPresetToKey(const QPair<unsigned, unsigned>& pair, unsigned number);

    // True while the settings section shows this page.
    static bool isVirtualConsolePageCurrent();

signals:
    void signal_currentModeChanged(keypad::MODETYPE type);

public slots:
    Q_INVOKABLE keypad::MODETYPE findModeTypeByEntry(const QString& command);

private slots:
    void slot_updateKeyPanel(const QString& command);
    void slot_pageLedChanged(uint key, bool release);
    void slot_pageOledTextChanged(uint key, const QString& text);
    void slot_buttonPressed(QToolButton* button);
    void slot_buttonReleased(QToolButton* button);
    void slot_ECKeyClicked(uint key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Following the model, the active device and the console state.
    void slot_screenChanged();
    void slot_deviceChanged();
    void slot_removeLayer(std::shared_ptr<Model::Layer> layer);
    void slot_addLayer(std::weak_ptr<Model::Layer> layer);
    void slot_addScreen(std::shared_ptr<Model::Screen> screen);
    void slot_addInput(Model::weak_RInput input);
    void slot_addPreset(std::shared_ptr<Model::Preset> preset);
    void slot_presetModelChanged(std::shared_ptr<Model::Preset> preset);
    void slot_removePreset(std::shared_ptr<Model::Preset> preset);
    void slot_FtbEnableChanged(bool enable);
    void slot_notifyUpdateLayer(const std::vector<std::shared_ptr<Model::Screen>>& screens, int bits);
    void slot_layerClearAll();
    void slot_softwarefreezePGMEnableChanged(bool enable);

private:
    void registerKeyWidgets(QWidget* root);
    void registerKeyWidget(QWidget* widget);
    void connectKeyButtons();
    void connectConsoleSignals();
    void showKey(unsigned key, QToolButton* button);
    // The keys of a screen, layer or input band from its candidates.
    void updateBandKeys(MODETYPE type, const QList<const Model::ECCommandItem*>& candidates);
    void showPageText(MODETYPE type);
    void addTile(const QString& entry, const char* keyProperty, int keyNo, const QString& name);
    Korvo::Utils::FlickrItem* findTile(const QString& entry, const char* keyProperty, int keyNo) const;

    Ui::keypad* ui;
    std::map<QFrame*, QPair<MODETYPE, QVector<QWidget*>>> m_bandMap;
    std::unordered_map<int, Korvo::Widgets::QzDropButton*> m_keyButtons;
    std::unordered_map<int, Korvo::Widgets::TextTicker*> m_oledLabels;
    MODETYPE m_modeType = NO_MODE;
    std::array<key_e, 50> m_functionKeys{};
    std::map<key_e, key_e> m_pageKeys;
    bool m_bandChosen = false;

    // The connections made to the hub, the device and the screen followed, so that
    // exactly those are cut when the page is left or either changes.
    QList<QMetaObject::Connection> m_hubConnections;
    QList<QMetaObject::Connection> m_deviceConnections;
    QList<QMetaObject::Connection> m_screenConnections;
};

} // namespace Internal
} // namespace Vantrel
