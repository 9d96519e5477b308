#pragma once
// The single preset grid page of the process: 128 preset keys in four pages of 32, the
// scroll buttons and Save PGM, Save PVW, Clear and Clear All. Hosts put it into their own
// layout and call enterWindow / leaveWindow; it follows the active device's presets.

#include <mordane/mordane_global.h>

#include <coreplugin/propertypopupsubwidget.h>
#include <model/auxscreen.h>
#include <model/preset.h>
#include <model/screen.h>

#include <map>
#include <memory>
#include <vector>

class QButtonGroup;
class QFrame;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QToolButton;

namespace Zelk {
namespace Utils {
class FlowLayout;
}
} // namespace Zelk
namespace Korvo {
namespace Widgets {
class WaitingDialog;
}
} // namespace Korvo

namespace Model {
class Device;
}

namespace Mordane {

class PresetWidgetItem;

class MORDANE_EXPORT PresetMainWidget : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    static constexpr int kPages = 4;
    static constexpr int kKeysPerPage = 32;

    static PresetMainWidget* getPresetMainWindow();
    // Deletes the page (plug-in shutdown, after every host has let it go).
    static void destroyPresetMainWindow();
    ~PresetMainWidget() override;

    void retranslateUi() override;
    QWidget* navigationHolder() override { return nullptr; }
    QWidget* thumbnailHolder() override { return nullptr; }
    QWidget* contentHolder() override { return nullptr; }
    void enterWindow() override;
    void leaveWindow() override;

    // For hosts and tests.
    PresetWidgetItem* getItemWidget(int key) const;
    int currentKey() const { return m_curKey; }
    bool isLeft() const { return isLevave(); }
    std::shared_ptr<Model::Preset> getItemPreset(int key) const;
    int shownPresetCount() const { return int(m_presets.size()); }
    QScrollBar* verticalBar() const;
    QPushButton* savePGMButton() const { return m_savePGM; }
    QPushButton* savePVWButton() const { return m_savePVW; }
    QPushButton* clearButton() const { return m_clear; }
    QPushButton* clearAllButton() const { return m_clearAll; }
    QToolButton* scrollUpButton() const { return m_scrollUp; }
    QToolButton* scrollDownButton() const { return m_scrollDown; }
    Korvo::Widgets::WaitingDialog* waitingDialog() const { return m_waiting; }
    void initPresets();

public slots:
    void slot_ButtonSavePGM();
    void slot_ButtonSavePVW();
    void slot_ButtonClear();
    void slot_ButtonClearAll();
    void slot_ItemButtonClicked(int key);
    void slot_UpDataSavePreset();
    void slot_presetAdded(std::shared_ptr<Model::Preset> preset);
    void slot_ItemPresetSelect(int key);
    void slot_ChangePage(int page);
    void slot_presetAboutToRemove(std::shared_ptr<Model::Preset> preset);
    void slot_DeviceChange();
    void slot_ScrollDown();
    void slot_SliderMoved(int value);
    void slot_ScrollUp();
    void slot_SelectPreset(std::shared_ptr<Model::Preset> preset);
    void slot_ShowWaitingDialog(const QString& text);
    void slot_HideWaitingDialog();
    void slot_FramelessMessageBox(const QString& sender, const QString& text);
    void slot_EditPresetName(int key, const QString& name);
    void slot_PresetFuncitonShow(QWidget* widget);
    void slot_CoverPreset(std::shared_ptr<Model::Preset> preset);

protected:
    explicit PresetMainWidget(QWidget* parent = nullptr);
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createWidgets();
    void createKeys();
    void createConnections();
    bool findItemHasPreset(int key) const;
    void removeItemPreset(int key);
    void setActivePreset(const std::shared_ptr<Model::Preset>& preset);
    void setCurSelectPreset(const std::shared_ptr<Model::Preset>& preset, bool load);
    void setPresetWhetherPresenceAux(const std::shared_ptr<Model::Preset>& preset, PresetWidgetItem* key);
    void setClearAllButtonStatus();
    void setEnableUi(bool disable);
    void changeUpAndDownEnabled(QScrollBar* bar);
    void setCurSelItem(int key);
    void setCurSelItemClear(int key);
    void resetKey(PresetWidgetItem* key);

    bool isAllowOperation();
    bool getVailidofGeneralandAuxScreen(std::vector<std::shared_ptr<Model::Screen>>& screens,
                                        std::vector<std::shared_ptr<Model::AuxScreen>>& auxScreens);
    void createPreset(Model::Preset::PresetType type, int key);
    void coverCurPreset(int key, Model::Preset::PresetType type, std::vector<std::shared_ptr<Model::Screen>> screens,
                        std::vector<std::shared_ptr<Model::AuxScreen>> auxScreens);
    void unpdateloadpreset();
    void showWaiting();
    void hideWaiting();
    void refreshKeyPad();

    Zelk::Utils::FlowLayout* m_flow = nullptr;
    QButtonGroup* m_group = nullptr;
    std::map<int, PresetWidgetItem*> m_keys;
    std::map<int, std::shared_ptr<Model::Preset>> m_presets;
    int m_curKey = -1;
    QScrollArea* m_scrollArea = nullptr;
    std::shared_ptr<Model::Preset> m_selection;
    int m_pages = kPages;
    int m_keysPerPage = kKeysPerPage;
    Korvo::Widgets::WaitingDialog* m_waiting = nullptr;
    QPushButton* m_savePGM = nullptr;
    QPushButton* m_savePVW = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_clearAll = nullptr;
    QToolButton* m_scrollDown = nullptr;
    QToolButton* m_scrollUp = nullptr;
    std::weak_ptr<Model::Device> m_device;
};

} // namespace Mordane
