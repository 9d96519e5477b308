/*
 * Keeps one owning list of AUX layers plus two further lists, the layers bound to PVW and those
 * bound to PGM. Layers enter through addLayer, and the bind and remove calls manage the PVW and
 * PGM lists. All three lists hold shared pointers, so a layer stays alive as long as one of them
 * still names it.
 */
#pragma once
// An AUX screen: outputs used as extra monitors, showing AUX layers on PVW and PGM.

#include <model/auxlayer.h>
#include <model/screenbase.h>

#include <QRectF>

#include <vector>

namespace Model {

class MODEL_EXPORT AuxScreen : public ScreenBase
{
    Q_OBJECT
public:
    // The numbers are written out and 10 is skipped, so a new entry needs an explicit value to
    // leave the others unchanged.
    enum ParameterType {
        Name = 1,
        Rect = 2,
        MosaicRect = 3,
        OutputAdded = 4,
        AddedOutputRect = 5,
        OutputRemoved = 6,
        RefreshRate = 7,
        Outputs = 8,
        CreateScreen = 9,
        FullDetail = 11,
        FollowPreset = 12,
        TestPatternKey = 13,
        TestPatternBright = 14,
        TestPatternGrid = 15,
        TestPatternSpeed = 16,
        Tone = 17,
        Gamma = 18,
        Saturation = 19,
        RgbBrightness = 20,
        RgbContrast = 21
    };

    explicit AuxScreen(QObject* parent = nullptr);
    ~AuxScreen() override;

    // Returns a copy of the list, so the caller's loop is not disturbed when layers come or go;
    // the layers themselves are shared.
    std::vector<std::shared_ptr<AuxLayer>> getLayers() const { return m_layers; }
    uchar getLayerCount() const { return uchar(m_layers.size()); }
    std::shared_ptr<AuxLayer> addLayer();
    // A new layer of this AUX screen copied from a stored one.
    std::shared_ptr<AuxLayer> addLayer(const std::shared_ptr<AuxLayer>& stored);
    // Takes the scene as well as the key, because free keys are searched per scene and the same
    // number can occur in more than one.
    std::shared_ptr<AuxLayer> findLayer(uchar keyNo, AuxLayer::SceneType scene) const;
    // The smallest free key number 0..254 of the scene's list; 255 when none is free.
    uchar getLayerNextKeyNo(AuxLayer::SceneType scene) const;

    std::vector<std::shared_ptr<AuxLayer>> getPVWLayers() const { return m_pvw; }
    void bind2PVW(const std::shared_ptr<AuxLayer>& layer);
    bool removeFromPVW(const std::shared_ptr<AuxLayer>& layer);
    std::vector<std::shared_ptr<AuxLayer>> getPGMLayers() const { return m_pgm; }
    void bind2PGM(const std::shared_ptr<AuxLayer>& layer);
    bool removeFromPGM(const std::shared_ptr<AuxLayer>& layer);
    bool removeFromAllList(const std::shared_ptr<AuxLayer>& layer);

    bool getScreenTakeState() const { return m_takeState; }
    void setScreenTakeState(bool taking) { change(m_takeState, taking); }
    bool isScreenBeenTaked() const { return m_beenTaken; }
    void setScreenBeenTaked(bool taken) { change(m_beenTaken, taken); }

    QRectF getMosaicRect(const weak_ROutput& output) const;
    QRect getOutputRect(const weak_ROutput& output) const;
    // The union of the outputs' rectangles (origin and frame size), inclusive.
    QRect calcScreenMosaicRect() const;

    bool checkData() const;

signals:
    // Carries a weak pointer, so a receiver must lock it and check for null.
    void signal_PVWBind(std::weak_ptr<Model::AuxLayer> layer);
    void signal_PGMBind(std::weak_ptr<Model::AuxLayer> layer);
    // Carries a shared pointer, which keeps the removed layer alive while receivers handle the
    // signal.
    void signal_PVWRemoved(std::shared_ptr<Model::AuxLayer> layer);
    void signal_PGMRemoved(std::shared_ptr<Model::AuxLayer> layer);
    void signal_layerAdded();
    void signal_layerRemoved();

private:
    std::shared_ptr<AuxScreen> self() const;
    std::shared_ptr<AuxLayer> adopt(const std::shared_ptr<AuxLayer>& layer);

    std::vector<std::shared_ptr<AuxLayer>> m_layers;
    std::vector<std::shared_ptr<AuxLayer>> m_pvw;
    std::vector<std::shared_ptr<AuxLayer>> m_pgm;
    bool m_takeState = false;
    bool m_beenTaken = false;
};

} // namespace Model

// Lets these types be stored in a QVariant; the macro has to stand outside the namespace, with
// qualified names.
Q_DECLARE_METATYPE(Model::AuxScreen::ParameterType)
Q_DECLARE_METATYPE(std::shared_ptr<Model::AuxScreen>)
Q_DECLARE_METATYPE(std::weak_ptr<Model::AuxScreen>)
Q_DECLARE_METATYPE(std::vector<std::shared_ptr<Model::AuxScreen>>)
