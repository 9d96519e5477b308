#pragma once
// The desktop's own preset keys: the 32 preset keys save, recall and delete the presets
// of the active device on four pages, in the modes shown on the mode keys. Presets are
// bound to keys through their command items; the LEDs follow the model.

#include <gulvar/gulvar_global.h>
#include <gulvar/presetcommand.h>

#include <model/device.h>
#include <model/preset.h>
#include <model/screen.h>

#include <QPair>

#include <memory>
#include <optional>
#include <vector>

namespace Gulvar {

class GULVAR_EXPORT KorvoPresetCommand : public PresetCommand
{
    Q_OBJECT
public:
    KorvoPresetCommand();
    ~KorvoPresetCommand() override;

    QString entry() override;
    bool keyPressed(unsigned key, unsigned page) override;
    bool keyReleased(unsigned key, unsigned page) override;
    void createConnections() override;
    void pageUp() override;
    void pageDown() override;
    void clearAllPresetData() override;
    QList<Model::ECCommandItem> updateList() override;

    QPair<int, int> getCurPageAndKey() const { return m_curPageAndKey; }
    void setCurPageAndKey(int page, int key) { m_curPageAndKey = qMakePair(page, key); }
    std::weak_ptr<Model::Preset> getLastSelectedPreset() const;

    int selectedNumber() const { return m_selectedNumber; }
    enPresetMode currentMode() const { return m_curMode; }

public slots:
    void slot_DeviceChange();
    void slot_SelectPreset(std::shared_ptr<Model::Preset> preset, bool load);
    void slot_LoadPreset(std::shared_ptr<Model::Preset> preset);
    void slot_presetAdded(std::shared_ptr<Model::Preset> preset);
    void slot_presetAboutToRemove(std::shared_ptr<Model::Preset> preset);
    void slot_clearPreset(std::shared_ptr<Model::Preset> preset);
    void slot_clearPresetAll();
    void presetEditClearModel(int key);
    void presetEditClearAllModel(int key);
    void presetEditSaveMode(int key);
    void presetEditLoadMode(int key);
    void slot_PresetModelNameChanged();

private:
    void connectModel();
    void disConnectModel();
    void connectDevice();
    void disconnectDevice();
    void setSelectPreset(const std::shared_ptr<Model::Preset>& preset);
    void toggleMode(enPresetMode mode, int& toggle);
    void resetToggles();
    void leaveMode();
    // False when a screen in a transition held the function back: nothing changed.
    bool presetFunctionMode(int mode, int key);
    void refreshKeyPad();
    void watchName(const std::shared_ptr<Model::Preset>& preset);

    // Operations behind the keys.
    bool isAllowOperation();
    bool getVailidofGeneralandAuxScreen(std::vector<std::shared_ptr<Model::Screen>>& screens,
                                        std::vector<std::shared_ptr<Model::AuxScreen>>& auxScreens);
    bool savePreset(int key);
    void coverCurPreset(const std::shared_ptr<Model::Preset>& preset, Model::Preset::PresetType type,
                        const std::vector<std::shared_ptr<Model::Screen>>& screens,
                        const std::vector<std::shared_ptr<Model::AuxScreen>>& auxScreens);
    int creatPresetNum();
    bool presetSaveMode(int key);
    void loadPreset(int number);
    bool presetLoadMode(int key);
    bool presetLoadByNumber(int number);
    bool presetClearModel(int key);
    bool presetClearByNumber(int number);
    bool removeOne(const std::shared_ptr<Model::Preset>& preset);
    bool presetClearAllModel(int key);
    std::shared_ptr<Model::Preset> getPreset(int number);

    // Keys and colours.
    int getKeyValue(int number, int& key);
    int getPresetValueKey(int key, int page);
    std::shared_ptr<Model::Preset> getPresetByeKeyValue(int key, int page);
    void setCurPageLEDState(int page, int selected);
    int mixPage() const;

    int m_selectedNumber = -1;
    int m_keysPerPage = 32;
    int m_loadToggle = 0;
    int m_saveToggle = 0;
    int m_clearToggle = 0;
    std::weak_ptr<Model::Device> m_device;
    QMetaObject::Connection m_presetAddedConnection;
    std::shared_ptr<Model::Preset> m_carrier;
    QPair<int, int> m_curPageAndKey{0, -1};
    // The current key the release of a preset key leaves, when its press did not make the
    // key the current one (held back while a screen is busy, or a clear the device refused).
    std::optional<QPair<int, int>> m_currentAfterRelease;
    QList<QMetaObject::Connection> m_modelConnections;
};

} // namespace Gulvar
