/*
 * Declares a pane that plugs into the property pop-up framework as a sub-widget and hands out its
 * previews, buttons, waiting dialog and layer manager through plain getters. Control reaches it
 * along two ways: the window hooks enterWindow(), leaveWindow() and hideEvent(), and the public
 * slots for the buttons, device, mode and screen changes. The types behind the getters are only
 * forward-declared, so code that calls into a returned object has to include that type's own
 * header.
 */
#pragma once
// The take pane of the preset mode: PGM and PVW previews, All Take, All Cut and the
// PGM/PVW swap. It owns the layer video manager that feeds the previews' layers.

#include <mordane/mordane_global.h>

#include <coreplugin/propertypopupsubwidget.h>
#include <model/screen.h>
#include <model/screenswitcheffect.h>

#include <memory>
#include <vector>

class QToolButton;

namespace Fenwald {
class CutstomPropertyAnimation;
class EffectBase;
} // namespace Fenwald
namespace Korvo {
namespace Widgets {
class WaitingDialog;
}
} // namespace Korvo
namespace Model {
class Device;
class LayerVideoManager;
} // namespace Model

namespace Mordane {

namespace Internal {
class PresetPreviewBase;
class PresetPreviewPGM;
class PresetPreviewPVW;
} // namespace Internal

class MORDANE_EXPORT PresetSupplementWidget : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit PresetSupplementWidget(QWidget* parent = nullptr);
    ~PresetSupplementWidget() override;

    void retranslateUi() override;
    // This pane offers none of the three holders, so a caller that asks through the base class
    // must be ready for null.
    QWidget* navigationHolder() override { return nullptr; }
    QWidget* thumbnailHolder() override { return nullptr; }
    QWidget* contentHolder() override { return nullptr; }
    void enterWindow() override;
    void leaveWindow() override;

    Internal::PresetPreviewPGM* pgmPreview() const { return m_pgm; }
    Internal::PresetPreviewPVW* pvwPreview() const { return m_pvw; }
    QToolButton* takeButton() const { return m_take; }
    QToolButton* cutButton() const { return m_cut; }
    QToolButton* swapButton() const { return m_swap; }
    Korvo::Widgets::WaitingDialog* waitingDialog() const { return m_waiting; }
    Model::LayerVideoManager* layerVideoManager() const { return m_manager; }
    bool videoStarted() const { return m_videoStarted; }
    // Forwards to isLevave(), which is not declared here, so the pane keeps no state of its own
    // for the answer.
    bool isLeft() const { return isLevave(); }
    // Static, so it works without a pane and has only its arguments to go by; the duration is in
    // milliseconds.
    static Fenwald::EffectBase* getEffect(Model::ScreenswitchEffect::Type type,
                                          Model::ScreenswitchEffect::TimeLine timeLine, int durationMs,
                                          Fenwald::CutstomPropertyAnimation* animation);
    // The weak pointer does not keep the device alive: it has to be locked, and the lock can come
    // back empty. The picture travels through pixmap, which leaves the return value free for a yes
    // or no.
    bool readInputVideoFrame(Model::LayerVideoManager* manager, std::weak_ptr<Model::Device> device, int layerNo,
                             QPixmap& pixmap);

public slots:
    void slot_TakeButton();
    void slot_CutButton();
    void slot_DeviceChange();
    void slot_PVWValueChange();
    void slot_buttonSwapPgm_toggled(bool checked);
    void slot_TakeModeChange(bool bSwap);
    void slot_updateScreenWidget(const std::vector<std::shared_ptr<Model::Screen>>& screens, int type);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void createWidget();
    void createConnects();
    void initPresets();
    void nomalTabarState();
    void setTarCutTakeState(bool enable);
    void setTarTakeing(bool enable);
    void enterInitVideo();
    void leaveReleaseVideo();
    void setSwapChecked(bool checked);
    void syncAfterTake(const std::shared_ptr<Model::Device>& device,
                       const std::vector<std::shared_ptr<Model::Screen>>& list, bool cut);
    void followSelection();
    // Whether the preview shows the screens that are selected now.
    static bool showsSelection(const Internal::PresetPreviewBase* preview);

    // Raw pointers free nothing when the pane goes, so each object needs a Qt parent or an
    // explicit release. They start as null, and the getters pass that null on until the members
    // are set.
    Model::LayerVideoManager* m_manager = nullptr;
    Internal::PresetPreviewPVW* m_pvw = nullptr;
    Internal::PresetPreviewPGM* m_pgm = nullptr;
    QToolButton* m_take = nullptr;
    QToolButton* m_cut = nullptr;
    QToolButton* m_swap = nullptr;
    bool m_videoStarted = false;
    Korvo::Widgets::WaitingDialog* m_waiting = nullptr;
};

} // namespace Mordane
