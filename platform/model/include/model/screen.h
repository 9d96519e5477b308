/*
 * Describes one screen as the model sees it: a list of all its layers, plus two buses that say
 * which of them are in preview and in program. A layer is first created or copied with addLayer(),
 * then bound to a bus, and the program list also remembers which preview layer an entry came from,
 * so the two can be matched after a take. Materials, logo positions and bus objects exist once per
 * bus and are changed independently. Simple values go through the inherited change(), while buses,
 * materials and freeze states have signals of their own.
 */
#pragma once
// A screen: a mosaic of outputs with its layers on the preview (PVW) and program (PGM)
// buses, the switch effect and state of a take, the materials bound per bus and the
// physical size.

#include <model/layer.h>
#include <model/materail.h>
#include <model/pgm.h>
#include <model/pvw.h>
#include <model/screenbase.h>
#include <model/screenswitcheffect.h>

#include <QImage>
#include <QRectF>

#include <utility>
#include <vector>

namespace Model {

class MODEL_EXPORT Screen : public ScreenBase
{
    Q_OBJECT
public:
    // These are exclusive states, not bits, although they are passed around as int; compare with
    // ==. Q_ENUM makes their names available at run time.
    enum state { Idle = 0, Take = 1, ResourceOut = 2, TBar = 3, Cut = 4, Match = 5 };
    Q_ENUM(state)

    enum ParameterType {
        // Numbers identify a property or an action on the screen. 15 is not used, so the range has
        // a gap and the last value is not a count.
        Name = 0,
        Resolution = 1,
        RefreshRate = 2,
        CanvasRect = 3,
        NewLayerCapacity = 4,
        NewLayerType = 5,
        SwitchEffect = 6,
        TimeLine = 7,
        EffectType = 8,
        RestoreEffectType = 9,
        SwitchSpeed = 10,
        Grid = 11,
        OutputList = 12,
        OutputJoined = 13,
        OutputRemoved = 14,
        JoinedOutputRect = 16,
        PutOnPVW = 17,
        PutOnPGM = 18,
        TakeOffPVW = 19,
        TakeOffPGM = 20,
        PVWZOrder = 21,
        PGMZOrder = 22,
        MatchPGM = 23,
        KeyPageAdd = 24,
        LedBlink = 25,
        LedColor = 26,
        KeyPageRemove = 27,
        PVWLogoPos = 28,
        PGMLogoPos = 29,
        // Each unbind number is its bind number plus four: BindPVWBKG is 30 and UnbindPVWBKG 34,
        // BindPGMLogo is 33 and UnbindPGMLogo 37. Keep the two groups in the same order if code
        // relies on that distance.
        BindPVWBKG = 30,
        BindPGMBKG = 31,
        BindPVWLogo = 32,
        BindPGMLogo = 33,
        UnbindPVWBKG = 34,
        UnbindPGMBKG = 35,
        UnbindPVWLogo = 36,
        UnbindPGMLogo = 37,
        TBarPosition = 38,
        FadeToBlack = 39,
        PGMCapture = 40,
        PGMFrozen = 41,
        SelectLayers = 42,
        CancelLayerSelection = 43,
        PGMEditEnable = 44,
        MosaicRect = 45,
        PhysicalSize = 46,
        PhysicalUnit = 47,
        WindowPos = 48,
        OutputZOrders = 49,
        FullDetail = 50,
        FollowPreset = 51,
        TestPatternKey = 52,
        TestPatternBright = 53,
        TestPatternGrid = 54,
        TestPatternSpeed = 55,
        Hue = 56,
        Gamma = 57,
        Saturation = 58,
        RgbBrightness = 59,
        RgbContrast = 60
    };

    explicit Screen(QObject* parent = nullptr);
    ~Screen() override;

    int getState() const { return m_state; }
    void setState(int state);
    QString getStateString() const;

    // Returns a copy; changing it has no effect on the screen until it is passed to
    // setSwitchEffect(), or use the setters below for a single part.
    ScreenswitchEffect getSwitchEffect() const { return m_effect; }
    void setSwitchEffect(const ScreenswitchEffect& effect) { change(m_effect, effect); }
    void setSwitchEffect(ScreenswitchEffect::Type type);
    void setSwitchTimeLine(ScreenswitchEffect::TimeLine timeLine);
    void setSwitchSpeed(double speed);
    double getTBarProcess() const { return m_tbar; }
    void setTBarProcess(double process) { change(m_tbar, process); }

    // (rows, cols).
    QPair<int, int> getGrid() const { return m_grid; }
    // Rows come first: a wall two outputs high and three wide is setGrid(2, 3), and getGrid()
    // returns the pair (2, 3).
    void setGrid(int rows, int cols);
    int getZOrder() const { return m_zOrder; }
    void setZOrder(int z) { change(m_zOrder, z); }

    bool getFtbEnable() const { return m_ftb; }
    void setFtbEnable(bool enable);
    bool isPGMFrozen() const { return m_pgmFrozen; }
    void setPGMFrozen(bool frozen);
    bool isFrozen() const { return m_frozen; }
    // Touches only m_frozen. The program freeze is a second flag with its own setter and signal,
    // so isPGMFrozen() can differ from isFrozen().
    void setFrozen(bool frozen) { change(m_frozen, frozen); }
    bool getPGMEditEnable() const { return m_pgmEdit; }
    void setPGMEditEnable(bool enable);

    QSize getPhysicalScreenSize() const { return m_physicalSize; }
    // Size, unit and enable flag are set one at a time, so a listener may see the new size with
    // the old unit in between. Set the enable flag last if readers should find the other two
    // complete.
    void setPhysicalScreenSize(const QSize& size) { change(m_physicalSize, size); }
    UnitType getPhysicalScreenUnit() const { return m_physicalUnit; }
    void setPhysicalScreenUnit(UnitType unit) { change(m_physicalUnit, unit); }
    bool getPhysicalScreenEnable() const { return m_physicalEnable; }
    void setPhysicalScreenEnable(bool enable) { change(m_physicalEnable, enable); }
    QRect getScreenRealRect() const;

    // A new vector that shares the layer objects: editing a layer affects the screen, but adding
    // to or erasing from the result does not. It is therefore possible to call removeLayer() while
    // looping over it.
    std::vector<std::shared_ptr<Layer>> getLayers() const { return m_layers; }
    int getLayerCount() const { return int(m_layers.size()); }
    // Reads the counter without advancing it, so two calls in a row return the same number; it
    // reserves nothing.
    uint getLayerNextUniqueNo() const { return m_nextUniqueNo; }
    std::shared_ptr<Layer> addLayer();
    // A new layer of this screen on no bus, copied from the given one (key kept).
    std::shared_ptr<Layer> addLayer(const std::shared_ptr<Layer>& from);
    bool removeLayer(const std::shared_ptr<Layer>& layer);
    // Searches by the unique number, which is separate from the key number that program entries
    // record.
    std::shared_ptr<Layer> findLayerByUniqueNo(uint uniqueNo) const;

    std::vector<std::shared_ptr<Layer>> getPVWLayers() const { return m_pvw; }
    void bind2PVW(const std::shared_ptr<Layer>& layer);
    bool removeFromPVW(const std::shared_ptr<Layer>& layer);
    // (layer, key number of the PVW layer it came from; 255 none).
    std::vector<std::pair<std::shared_ptr<Layer>, uchar>> getPGMLayers() const { return m_pgm; }
    // Without a pvwSource there is no preview layer to name, the case that 255 stands for in the
    // program list.
    std::shared_ptr<Layer> bind2PGM(const std::shared_ptr<Layer>& pgmLayer,
                                    const std::shared_ptr<Layer>& pvwSource = std::shared_ptr<Layer>());
    bool removeFromPGM(const std::shared_ptr<Layer>& layer);
    bool removeFromPGM(uchar keyNo);
    bool isExsitLayer(const QString& name, Layer::SceneType scene) const;

    weak_materail getPVWBKG() const { return m_pvwBKG; }
    weak_materail getPGMBKG() const { return m_pgmBKG; }
    weak_materail getPVWLogo() const { return m_pvwLogo; }
    weak_materail getPGMLogo() const { return m_pgmLogo; }
    // Background and logo on both buses share bindMaterial(); the last argument is true for a
    // background and false for a logo, and must agree with the slot passed first.
    void bindBKG2PVW(const weak_materail& material) { bindMaterial(m_pvwBKG, material, true); }
    void bindBKG2PGM(const weak_materail& material) { bindMaterial(m_pgmBKG, material, true); }
    void bindLogo2PVW(const weak_materail& material) { bindMaterial(m_pvwLogo, material, false); }
    void bindLogo2PGM(const weak_materail& material) { bindMaterial(m_pgmLogo, material, false); }
    // Unbinding is binding an empty handle, so it takes the same path as a real change.
    void unbindPVWBKG() { bindMaterial(m_pvwBKG, weak_materail(), true); }
    void unbindPGMBKG() { bindMaterial(m_pgmBKG, weak_materail(), true); }
    void unbindPVWLogo() { bindMaterial(m_pvwLogo, weak_materail(), false); }
    void unbindPGMLogo() { bindMaterial(m_pgmLogo, weak_materail(), false); }
    QPoint getPVWLogoPos() const { return m_pvwLogoPos; }
    void setPVWLogoPos(const QPoint& pos);
    QPoint getPGMLogoPos() const { return m_pgmLogoPos; }
    void setPGMLogoPos(const QPoint& pos);

    // The output's origin and frame size inside the mosaic.
    QRectF getMosaicRect(const weak_ROutput& output) const;

    bool getScreenTakeState() const { return m_takeState; }
    // Independent of m_state: this does not put the screen into the Take state, and setting it to
    // false does not return the screen to Idle.
    void setScreenTakeState(bool taking) { change(m_takeState, taking); }
    QImage getLiveCaptureImage() const { return m_capture; }
    QSize getLiveCaptureSize() const { return m_captureSize; }
    // Image and size are handed over together because the size is stored on its own and need not
    // equal image.size(). QImage shares its pixels, so returning it by value is cheap.
    void setLiveCaptureImage(const QImage& image, const QSize& size);

    // The screen owns the bus object, so do not delete this pointer or keep it beyond the screen's
    // life. Use weakPGM() for a reference that is to be stored.
    PGM* pgm() const { return m_pgmBus.get(); }
    PVW* pvw() const { return m_pvwBus.get(); }
    weak_RPGM weakPGM() const { return weak_RPGM::fromShared(m_pgmBus); }
    weak_RPVW weakPVW() const { return weak_RPVW::fromShared(m_pvwBus); }

    // Key below 255, non-negative grid, every layer's parent this screen.
    bool checkData() const;

signals:
    void signal_stateChanged();
    void signal_PVWBind(std::weak_ptr<Model::Layer> layer);
    void signal_PGMBind(std::weak_ptr<Model::Layer> bound, std::weak_ptr<Model::Layer> source);
    // Passes a shared pointer where signal_PVWBind passes a weak one: the screen may have dropped
    // its last reference to the layer, and the argument keeps it alive until the slots have run.
    void signal_PVWRemoved(std::shared_ptr<Model::Layer> layer);
    void signal_PGMRemoved(std::shared_ptr<Model::Layer> layer);
    void signal_BKGChanged();
    void signal_LogoChanged();
    void signal_logoPosChanged();
    void signal_PGMEditEnableChanged();
    void signal_FTBEnableChanged();
    void signal_PGMFrozenStatusChanged();
    void signal_layerAdded();
    void signal_layerRemoved();

private:
    std::shared_ptr<Screen> self() const;
    std::shared_ptr<Layer> adopt(const std::shared_ptr<Layer>& layer);
    // The slot is a reference to one of the four material members, which lets a single function
    // serve them all.
    void bindMaterial(weak_materail& slot, const weak_materail& material, bool background);

    // Has direct access to the fields, so what it writes there bypasses the setters and their
    // signals.
    friend class ScreenSerializer;
    int m_state = Idle;
    ScreenswitchEffect m_effect;
    double m_tbar = 0.0;
    // One row and one column, not the (0, 0) that a default QPair would give.
    QPair<int, int> m_grid{1, 1};
    int m_zOrder = 0;
    bool m_ftb = false;
    bool m_pgmFrozen = false;
    bool m_frozen = false;
    bool m_pgmEdit = false;
    QSize m_physicalSize;
    UnitType m_physicalUnit = Pixel;
    bool m_physicalEnable = false;
    std::vector<std::shared_ptr<Layer>> m_layers;
    std::vector<std::shared_ptr<Layer>> m_pvw;
    // The second value is a key from 0 to 254, or 255 for none. It is a number and not a pointer,
    // so it stays as it was when the preview layer is removed, and a lookup by it may find
    // nothing.
    std::vector<std::pair<std::shared_ptr<Layer>, uchar>> m_pgm;
    // Starts at 1, so a new screen never offers 0 as its first layer number.
    uint m_nextUniqueNo = 1;
    weak_materail m_pvwBKG;
    weak_materail m_pgmBKG;
    weak_materail m_pvwLogo;
    weak_materail m_pgmLogo;
    QPoint m_pvwLogoPos;
    QPoint m_pgmLogoPos;
    bool m_takeState = false;
    QImage m_capture;
    QSize m_captureSize;
    // Shared pointers, because weakPGM() and weakPVW() build their handles from them. Each bus
    // object keeps a raw pointer back to its screen, so it must not be used after the screen is
    // destroyed.
    std::shared_ptr<PGM> m_pgmBus;
    std::shared_ptr<PVW> m_pvwBus;
};

} // namespace Model

// The shared, weak and vector forms are registered too, so screens can be carried in a QVariant or
// as arguments of queued signals.
Q_DECLARE_METATYPE(Model::Screen::ParameterType)
Q_DECLARE_METATYPE(std::shared_ptr<Model::Screen>)
Q_DECLARE_METATYPE(std::weak_ptr<Model::Screen>)
Q_DECLARE_METATYPE(std::vector<std::shared_ptr<Model::Screen>>)
