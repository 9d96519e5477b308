#pragma once
// The layer section of the console: 16 layer keys on 8 pages that select or create the
// PVW layers of the active screen, the layer editing keys (remove, clear all, top,
// bottom, full screen, layer template) and the transition and program keys (take, cut,
// match, PGM freeze, fade to black, mix and effect time).

#include <gulvar/command.h>
#include <gulvar/gulvar_global.h>

#include <model/layer.h>
#include <model/screen.h>

#include <QList>
#include <QMetaObject>
#include <QPair>
#include <QPoint>
#include <QSize>

#include <array>
#include <map>
#include <memory>
#include <mutex>

namespace Gulvar {

class GULVAR_EXPORT LayerCommand : public Command
{
    Q_OBJECT
public:
    enum LAYERTEMPLATE { SL = 0, DL = 1, K4 = 2 };
    using Handler = bool (LayerCommand::*)(unsigned key, unsigned page);

    static const std::array<unsigned, 16> Keys;
    static const std::map<unsigned, Handler> Procs;

    LayerCommand();
    ~LayerCommand() override;

    QString entry() override;
    bool keyPressed(unsigned key, unsigned page) override;
    bool keyReleased(unsigned key, unsigned page) override;
    void createConnections() override;
    void pageUp() override;
    void pageDown() override;
    std::pair<unsigned, unsigned> pageKeys() override { return {83, 84}; }
    unsigned maxPage() override { return m_maxPage; }
    QList<Model::ECCommandItem> updateList() override;
    QList<unsigned> keyPadLists() override;
    void retranslateUi() override;

    static bool isFunKey(unsigned key);
    static bool isSwitchToProgramming(unsigned key);

    LAYERTEMPLATE layerTemplate() const { return m_layerTemplate; }
    bool ftbState() const { return m_ftbState; }
    bool freezePGMState() const { return m_freezePGMState; }
    double effectSpeed() const;

    // The first (page, key) of the screen to which no PVW layer is bound.
    QPair<unsigned, unsigned> findUnbindedKey(const std::shared_ptr<Model::Screen>& screen) const;
    QPoint getNextPostition(const QSize& size);

public slots:
    void slot_activeScreenChange();
    void slot_layerSelected();
    void slot_deviceChanged();
    void slot_selectedScreensChanged();
    void slot_notifyUpdateLayer(const std::vector<std::shared_ptr<Model::Screen>>& screens, int bits);
    void slot_screenModelChanged();
    void slot_ftbStateChanged(bool enable);
    void slot_freezePgmStateChanged(bool enable);

private:
    // Layer keys and creation.
    bool layerKeyPressed(unsigned key, unsigned page);
    std::shared_ptr<Model::Layer> findLayer(unsigned page, unsigned key, const std::shared_ptr<Model::Screen>& screen) const;
    std::shared_ptr<Model::Layer> addLayer();
    Model::weak_RInput getMachingInput();
    void cancelScreenResourceOutState();
    void slot_layerAdded(std::weak_ptr<Model::Layer> layer);
    void slot_layerModelChanged(std::weak_ptr<Model::Layer> layer);
    void slot_layerRemoved(std::shared_ptr<Model::Layer> layer);
    void watchLayerName(const std::shared_ptr<Model::Layer>& layer);

    // Editing keys.
    bool getLayerOperationAllowed(const std::vector<std::shared_ptr<Model::Layer>>& layers) const;
    bool removeSelectedLayer(unsigned key, unsigned page);
    bool buttonClearAll(unsigned key, unsigned page);
    void clearAllLayer();
    bool topSelectedLayerZOrder(unsigned key, unsigned page);
    bool bottomSelectedLayerZOrder(unsigned key, unsigned page);
    bool moveSelectedLayer(unsigned key);
    bool fullScreenSelectedLayer(unsigned key, unsigned page);
    bool fullnSelectedLayer();
    bool layerTemplateChanged(unsigned key, unsigned page);
    bool freezePVW(unsigned key, unsigned page);

    // Transition and program keys.
    bool takeToPGM(unsigned key, unsigned page);
    bool cutToPGM(unsigned key, unsigned page);
    bool matchPGM(unsigned key, unsigned page);
    bool freezePGM(unsigned key, unsigned page);
    bool runFTBFunction(unsigned key, unsigned page);
    bool mixPressed(unsigned key, unsigned page);
    bool timePressed(unsigned key, unsigned page);
    void increaseEffectTime();
    void commitEffectTime();
    void endOfTake();
    void initScreenParm(const std::shared_ptr<Model::Screen>& screen);
    void setFTBState();
    void setfreezePGMState();
    void setFTBLedColor();
    void setfreezePGMLedColor();
    void clearScreenData();

    int m_keyTimerId = -1;       // repeat of key 110
    int m_clearTimerId = -1;     // 3000 ms hold of key 93
    int m_fullScreenTimerId = -1;
    int m_resourceOutTimerId = -1;
    int m_takeTimerId = -1;
    int fullScreenPressCnt = 0;
    unsigned m_maxPage = 8;
    QList<QMetaObject::Connection> m_screenConnections;
    LAYERTEMPLATE m_layerTemplate = SL;
    bool m_ftbState = false;
    bool m_freezePGMState = false;
    bool m_timeKeyReleased = true;
    double m_effectSpeed = 0.5;
    mutable std::mutex m_effectSpeedMutex;
    // The switch effects of the screens a take changed, restored when the take ends.
    std::vector<std::pair<std::weak_ptr<Model::Screen>, Model::ScreenswitchEffect>> m_takeEffects;

    static int s_timeRepeatInterval;
};

} // namespace Gulvar
