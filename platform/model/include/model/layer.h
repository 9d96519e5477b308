/*
 * Keeps the state of one layer in a private Data record and turns edits into signals. The inline
 * setters of that record pass field and value to change() or changeBorder(), which compare, assign
 * and then emit, so an equal value is silent and a slot already reads the new one. The parent
 * screen and the unique number lie outside the record and are set without a signal. The source is
 * held as type plus key number and also as a reference, with crops tagged by input key beside it.
 * Console binding changes enter through commandItemChanged() and leave as the same general signal.
 */
#pragma once
// A layer (window) of a screen: geometry, border, shadow, mask, look, source with its
// per-input crops, key frame and console binding. Every setter emits
// signal_ModelChanged() synchronously when the value changes; narrower signals come
// first. A copy copies every value, the console binding included, but neither the
// parent screen nor the unique number.

#include <model/eccommanditem.h>
#include <model/input.h>
#include <model/keyframe.h>
#include <model/modelenums.h>
#include <model/rgball.h>

#include <QColor>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QRect>

#include <memory>
#include <optional>

namespace Model {

class Screen;

// QObject has to stay the first base, because moc requires that order with multiple inheritance.
// shared_from_this() works only while a shared_ptr owns the layer; otherwise it throws
// std::bad_weak_ptr.
class MODEL_EXPORT Layer : public QObject, public ECCommandItem, public std::enable_shared_from_this<Layer>
{
    Q_OBJECT
public:
    enum SceneType { NoScene = 0, PGMScene = 1, PVWScene = 2 };
    // Same numbering as sLayerVideoConfig::sourceType, where 0 is none and 1 an input.
    enum LayerSourceType { PassiveSource = 0, InputSource = 1 };
    // A fixed underlying type: an unknown layer type (any other int) costs no resources
    // and is not undefined behaviour.
    enum Type : int { MixLayer = 0, SingleLayer = 1 };
    // Same numbering as sLayerVideoConfig::mirror, where 3 mirrors in both directions. Renumbering
    // one side alone would make the two disagree.
    enum FlipType { FlipNone = 0, FlipHorizontal = 1, FlipVertical = 2, FlipDiagonal = 3 };
    enum BorderType { BorderNone = 0, BorderSoft = 1, BorderKind2 = 2, BorderHaloIn = 3 };
    enum BorderUnitType { BorderPixel = 0, BorderPercent = 1 };
    enum AspectRatioType { Ratio1_1 = 0, Ratio5_4 = 1, Ratio3_2 = 2, Ratio16_9 = 3, Ratio16_10 = 4, RatioCustom = 5 };
    // The numbers are written out and 56 has no name, so a new entry needs a value of its own;
    // letting the compiler count on from a neighbour could collide with an existing one.
    enum ParameterType {
        Name = 0,
        EnumType = 1,
        Capacity = 2,
        Flip = 3,
        SentOnly4 = 4,
        SentOnly5 = 5,
        SentOnly6 = 6,
        SentOnly7 = 7,
        BorderUnit = 8,
        BorderColor = 9,
        BorderTypeKey = 10,
        BorderWidth = 11,
        BorderHeight = 12,
        SentOnly13 = 13,
        BorderLock = 14,
        BorderZoom = 15,
        ShadowColor = 16,
        ShadowRect = 17,
        ShadowFeather = 18,
        AspectRatio = 19,
        MaskEnable = 20,
        MaskRect = 21,
        WindowRect = 22,
        OrgPoint = 23,
        FrozenEnable = 24,
        BackgroundEnable = 25,
        ShadowEnable = 26,
        SentOnly27 = 27,
        ZOrder = 28,
        LayerTrans = 29,
        ColorBasic = 30,
        Shape = 31,
        LayerColor = 32,
        FullScreen = 33,
        ColorHue = 34,
        SentOnly35 = 35,
        ColorSaturation = 36,
        ColorBrightnessRgb = 37,
        ColorContrastRgb = 38,
        LayerCrop = 39,
        SourceCropEnable = 40,
        CropRatio = 41,
        SourceInput = 42,
        SourcePassive = 43,
        CutoutColor = 44,
        DefaultColor = 45,
        KeyPageAdd = 46,
        LedBlink = 47,
        LedColor = 48,
        KeyPageRemove = 49,
        ShapeEnable = 50,
        OriginalWindowRect = 51,
        MonoEnable = 52,
        ReverseEnable = 53,
        HorImageEnable = 54,
        VertImageEnable = 55,
        WholeLayer = 57
    };

    // The crop of one input shown by the layer: input pixels (inclusive edges) and
    // the same rectangle in 1/10000 units.
    struct LayerInputCrop
    {
        // Tags the record with its input, so a layer can hold the crops of several inputs side by
        // side.
        quint8 inputKeyNo = 0;
        // Kept as a byte: any non-zero value counts as enabled, yet operator== compares the raw
        // byte, so 1 and 2 are both enabled but unequal.
        quint8 enabled = 0;
        // QRect(0, 0, 1920, 1080) has right() 1919 and bottom() 1079, so take sizes from width()
        // and height(), not from the difference of the edges.
        QRect crop;
        // Example: a left edge at pixel 480 of an input 1920 wide is 480 * 10000 / 1920 = 2500. It
        // is stored beside the pixels, so code that changes one has to bring the other along.
        QRect ratio;
        bool isEnabled() const { return enabled != 0; }
        bool operator==(const LayerInputCrop& o) const
        {
            return inputKeyNo == o.inputKeyNo && enabled == o.enabled && crop == o.crop && ratio == o.ratio;
        }
    };

    // A QObject parent deletes its children, so a layer owned by a shared_ptr should get none
    // here: if the parent died first, the shared_ptr would delete the layer a second time.
    explicit Layer(QObject* parent = nullptr);
    // QObject itself cannot be copied, so both copy operations are declared by hand. Signal
    // connections of the source do not travel to the copy.
    Layer(const Layer& other);
    Layer& operator=(const Layer& other);
    ~Layer() override;

    uchar getKeyNo() const { return d.keyNo; }
    void setKeyNo(uchar keyNo) { change(d.keyNo, keyNo); }
    SceneType getSceneType() const { return d.scene; }
    void setSceneType(SceneType scene) { change(d.scene, scene); }
    Type getEnumType() const { return d.type; }
    void setEnumType(Type type) { change(d.type, type); }
    bool takeFlag() const { return d.takeFlag; }
    void setTakeFlag(bool flag) { change(d.takeFlag, flag); }
    CapacityMode getCapacity() const { return d.capacity; }
    void setCapacity(CapacityMode capacity) { change(d.capacity, capacity); }
    QString getName() const { return d.name; }
    void setName(const QString& name);
    std::shared_ptr<Screen> getParent() const { return m_screen.lock(); }
    // The screen is held weakly: getParent() gives null once the screen is gone, and its result
    // must be checked. No signal is sent.
    void setParent(const std::shared_ptr<Screen>& screen) { m_screen = screen; }
    uint getUniqueNo() const { return m_uniqueNo; }
    // Plain assignment without a signal, so code that files things under the old number has to be
    // told separately.
    void setUniqueNo(uint no) { m_uniqueNo = no; }
    int getZOrder() const { return d.zOrder; }
    void setZOrder(int z) { change(d.zOrder, z); }
    QColor getDefaultColor() const { return d.defaultColor; }
    void setDefaultColor(const QColor& color) { change(d.defaultColor, color); }
    bool getUpdateKeyPadEnable() const { return d.updateKeyPad; }
    void setUpdateKeyPadEnable(bool enable) { change(d.updateKeyPad, enable); }
    int getLayerSelect() const { return d.layerSelect; }
    void setLayerSelect(int select) { change(d.layerSelect, select); }

    QRect getWindowRect() const { return d.windowRect; }
    // Leaves the original window rectangle alone; the two are independent fields, and each has its
    // own setter and its own signal emission.
    void setWindowRect(const QRect& rect) { change(d.windowRect, rect); }
    QPointF getOrgPoint() const { return d.orgPoint; }
    // QPointF compares with a small tolerance, so a move within it counts as no change: the old
    // point stays and no signal goes out.
    void setOrgPoint(const QPointF& point) { change(d.orgPoint, point); }
    QRect getOriginalWindowRect() const { return d.originalWindowRect; }
    void setOriginalWindowRect(const QRect& rect) { change(d.originalWindowRect, rect); }
    bool getFullScreen() const { return d.fullScreen; }
    // Changes the flag alone. Neither rectangle is touched, so geometry that should go with full
    // screen is set by separate calls.
    void setFullScreen(bool full) { change(d.fullScreen, full); }
    bool getMaskEnable() const { return d.maskEnable; }
    void setMaskEnable(bool enable) { change(d.maskEnable, enable); }
    QRect getMaskRect() const { return d.maskRect; }
    void setMaskRect(const QRect& rect);
    bool getLock() const { return d.lock; }
    void setLock(bool lock) { change(d.lock, lock); }
    double getZoom() const { return d.zoom; }
    // Compared with exact ==, so a recomputed zoom that differs in the last bit is a change and
    // emits again.
    void setZoom(double zoom) { change(d.zoom, zoom); }

    BorderType getBorderType() const { return d.borderType; }
    void setBorderType(BorderType type) { changeBorder(d.borderType, type); }
    BorderUnitType getBorderUnitType() const { return d.borderUnit; }
    void setBorderUnitType(BorderUnitType unit) { changeBorder(d.borderUnit, unit); }
    int getBorderWidth() const { return d.borderWidth; }
    // Each border setter notifies by itself. Going from 2 x 2 to 5 x 5 with width first sends four
    // signals, and listeners to the first two see 5 x 2.
    void setBorderWidth(int width) { changeBorder(d.borderWidth, width); }
    int getBorderHeight() const { return d.borderHeight; }
    void setBorderHeight(int height) { changeBorder(d.borderHeight, height); }
    QColor getBorderColor() const { return d.borderColor; }
    void setBorderColor(const QColor& color) { changeBorder(d.borderColor, color); }
    bool getBorderLock() const { return d.borderLock; }
    // The lock is stored and announced, nothing more: setBorderWidth() does not carry the height
    // along while it is set.
    void setBorderLock(bool lock) { changeBorder(d.borderLock, lock); }
    double getBorderZoom() const { return d.borderZoom; }
    void setBorderZoom(double zoom) { changeBorder(d.borderZoom, zoom); }
    bool getShadowEnable() const { return d.shadowEnable; }
    // The shadow setters go through change(), so listeners to signal_BorderChanged() hear nothing
    // of them.
    void setShadowEnable(bool enable) { change(d.shadowEnable, enable); }
    QColor getShadowColor() const { return d.shadowColor; }
    void setshadowColor(const QColor& color) { change(d.shadowColor, color); }
    QRect getShadowRect() const { return d.shadowRect; }
    void setShadowRect(const QRect& rect) { change(d.shadowRect, rect); }
    int getShadowFeather() const { return d.shadowFeather; }
    void setShadowFeather(int feather) { change(d.shadowFeather, feather); }

    bool getBackgroundEnable() const { return d.backgroundEnable; }
    void setBackgroundEnable(bool enable) { change(d.backgroundEnable, enable); }
    bool getFrozenEnable() const { return d.frozenEnable; }
    void setFrozenEnable(bool enable) { change(d.frozenEnable, enable); }
    bool getShapeEnable() const { return d.shapeEnable; }
    void setShapeEnable(bool enable) { change(d.shapeEnable, enable); }
    int getShape() const { return d.shape; }
    void setShape(int shape) { change(d.shape, shape); }
    QColor getLayerColor() const { return d.layerColor; }
    void setLayerColor(const QColor& color);
    int getLayerTrans() const { return d.layerTrans; }
    void setLayerTrans(int trans) { change(d.layerTrans, trans); }
    bool getColorBasic() const { return d.colorBasic; }
    void setColorBasic(bool basic) { change(d.colorBasic, basic); }
    int getColorHue() const { return d.colorHue; }
    // The number is stored as given, without clamping; the same holds for saturation and
    // transparency, so the caller keeps them in range.
    void setColorHue(int hue) { change(d.colorHue, hue); }
    int getColorSaturation() const { return d.colorSaturation; }
    void setColorSaturation(int saturation) { change(d.colorSaturation, saturation); }
    s_RGBAll getColorBrightnessRgb() const { return d.colorBrightness; }
    // The getter returns a copy. To alter one channel, read the record, edit it and pass it back,
    // which gives a single signal for the whole record.
    void setColorBrightnessRgb(const s_RGBAll& value) { change(d.colorBrightness, value); }
    s_RGBAll getColorContrastRgb() const { return d.colorContrast; }
    void setColorContrastRgb(const s_RGBAll& value) { change(d.colorContrast, value); }
    FlipType getFlipType() const { return d.flip; }
    void setFlipType(FlipType flip) { change(d.flip, flip); }
    AspectRatioType getAspectRatio() const { return d.aspectRatio; }
    void setAspectRatio(AspectRatioType ratio) { change(d.aspectRatio, ratio); }
    bool getMonoEnabled() const { return d.mono; }
    void setMonoEnabled(bool enable) { change(d.mono, enable); }
    bool getReverseEnabled() const { return d.reverse; }
    void setReverseEnabled(bool enable) { change(d.reverse, enable); }
    bool getHoriImageEnabled() const { return d.horImage; }
    void setHorImageEnabled(bool enable) { change(d.horImage, enable); }
    bool getVertImageEnabled() const { return d.vertImage; }
    void setVertImageEnabled(bool enable) { change(d.vertImage, enable); }
    QColor getCutoutColor() const { return d.cutoutColor; }
    void setCutoutColor(const QColor& color) { change(d.cutoutColor, color); }

    void getLayerSource(LayerSourceType& type, uchar& keyNo) const;
    void getLayerSource(LayerSourceType& type, uchar& keyNo, LayerInputCrop& crop) const;
    // Read the key number together with the type: a new layer gives PassiveSource and 0, which
    // does not mean that input 0 is its source.
    QPair<LayerSourceType, uchar> getLayerSource() const { return qMakePair(d.sourceType, d.sourceKeyNo); }
    void setLayerSource(LayerSourceType type, uchar keyNo);
    void setLayerSource(LayerSourceType type, uchar keyNo, const LayerInputCrop& crop);
    void setLayerSource(const weak_RInput& input);
    void setLayerSource(uchar keyNo);
    void setLayerSourceRefrence(const weak_RInput& input);
    weak_RInput getLayerSourceRefrence() const { return d.sourceRef; }

    // Returns a copy of the list; editing it leaves the layer as it was and sends nothing.
    QList<LayerInputCrop> getLayerCrops() const { return d.crops; }
    LayerInputCrop getSourceCrop(const weak_RInput& input) const;
    LayerInputCrop getCurrentLayerCrop() const;
    LayerInputCrop getLayerCurrentSourceCrop() const { return getCurrentLayerCrop(); }
    void setLayerCrop(const QRect& crop);
    void setSourceCropEnabled(bool enabled);

    KeyFrame* setKeyframe(const KeyFrame& keyFrame);
    // Null when the layer has no key frame. The pointer leads into the optional inside the layer,
    // so it must not be kept past clearKeyframe() or the layer's end. KeyFrame's own setters send
    // no signal, so a change made through the pointer goes unannounced.
    KeyFrame* getKeyframe() { return d.keyFrame ? &*d.keyFrame : nullptr; }
    void clearKeyframe();

    // The pixmaps belong to the class, not to one layer. QPixmap needs an existing
    // QGuiApplication, so load them after the application object has been created.
    static void loadDefaultPixmap(const QString& path);
    static void loadScalePixmap(const QString& path);
    static QPixmap defaultPixmap();
    static QPixmap scalePixmap();

    // Valid rectangle, key below 255 on a bus, scene 0 to 2. With fix, an invalid
    // rectangle becomes 800 x 600 at the origin.
    bool checkData(bool fix = false);

    QString getOledText() const override;

    // The crop rectangle (input pixels) of the input with that key number on the
    // layer's device in 1/10000 units of the input's actual size; a null rectangle
    // when the layer has no device or the device no such input.
    QRect calInterceptRatio(const QRect& crop, uchar inputKeyNo) const;

signals:
    // Carries no argument, so a receiver cannot tell which value changed and reads again what it
    // depends on.
    void signal_ModelChanged();
    void signal_maskRectChanged();
    void signal_sourceCropChanged();
    void signal_sourceCropEnabledChanged();
    // Sent by the seven border setters through changeBorder(). A receiver connected to this and to
    // signal_ModelChanged() is called twice for one border edit.
    void signal_BorderChanged();
    void signal_layerColorChanged();
    void signal_layerNameChanged();

protected:
    // Passes changes of the command item base on to listeners of the layer, which need no second
    // connection for the console binding.
    void commandItemChanged() override { emit signal_ModelChanged(); }

private:
    // The comparison also ends echo loops: when two objects mirror each other through their
    // signals, the second round finds an equal value and stops. T is deduced from both arguments,
    // so field and value must have the same type, and that type needs operator==.
    template<class T>
    void change(T& field, const T& value)
    {
        if (assignIfChanged(field, value))
            emit signal_ModelChanged();
    }
    // The field is assigned before either signal, so slots of both read the new value. With direct
    // connections the border slots finish before the general ones start.
    template<class T>
    void changeBorder(T& field, const T& value)
    {
        if (!assignIfChanged(field, value))
            return;
        emit signal_BorderChanged();
        emit signal_ModelChanged();
    }
    LayerInputCrop* currentCrop();
    LayerInputCrop freshCrop(uchar inputKeyNo) const;

    // Groups the values that belong to a copy. A new field placed here can use change() at once;
    // state that must stay with one object belongs outside, as the screen and unique number do.
    struct Data
    {
        // 255 is outside the range checkData() accepts on a bus, so a layer placed on one needs a
        // real key first.
        uchar keyNo = 255;
        SceneType scene = NoScene;
        Type type = MixLayer;
        bool takeFlag = false;
        CapacityMode capacity = SL;
        QString name;
        int zOrder = 0;
        // A default QColor is invalid rather than black, which lets code tell an unset colour from
        // a chosen one; the other colours here start the same way.
        QColor defaultColor;
        bool updateKeyPad = true;
        int layerSelect = 0;
        // A default QRect is not valid: left() is 0 and right() is -1. A new layer therefore needs
        // a rectangle before it can pass checkData() without the fix.
        QRect windowRect;
        QPointF orgPoint;
        QRect originalWindowRect;
        bool fullScreen = false;
        bool maskEnable = false;
        QRect maskRect;
        bool lock = false;
        double zoom = 0.0;
        BorderType borderType = BorderNone;
        BorderUnitType borderUnit = BorderPixel;
        int borderWidth = 0;
        int borderHeight = 0;
        QColor borderColor;
        bool borderLock = false;
        double borderZoom = 0.0;
        bool shadowEnable = false;
        QColor shadowColor;
        QRect shadowRect;
        int shadowFeather = 0;
        bool backgroundEnable = false;
        bool frozenEnable = false;
        bool shapeEnable = false;
        int shape = 0;
        QColor layerColor;
        int layerTrans = 0;
        bool colorBasic = false;
        int colorHue = 0;
        int colorSaturation = 50;
        s_RGBAll colorBrightness;
        s_RGBAll colorContrast;
        FlipType flip = FlipNone;
        AspectRatioType aspectRatio = Ratio16_9;
        bool mono = false;
        bool reverse = false;
        bool horImage = false;
        bool vertImage = false;
        QColor cutoutColor;
        LayerSourceType sourceType = PassiveSource;
        uchar sourceKeyNo = 0;
        // Stored apart from sourceType and sourceKeyNo; getLayerSource() without arguments reads
        // those two and never this reference.
        weak_RInput sourceRef;
        QList<LayerInputCrop> crops;
        // Empty means no key frame, which differs from a present one with the default values
        // Timing0 and speed 1.0.
        std::optional<KeyFrame> keyFrame;
    };

    // Gives LayerSerializer direct access to d. Writes made that way bypass change(), so they
    // cause no signal by themselves.
    friend class LayerSerializer;
    Data d;
    // Weak, so a layer does not keep its screen alive.
    std::weak_ptr<Screen> m_screen;
    // LayerVideoManager keys its records by this number, so two layers left at 0 would share one
    // record and one frame.
    uint m_uniqueNo = 0;
};

} // namespace Model

// Lets these types travel in a QVariant. The macro specialises a global Qt template, so the lines
// stand outside the namespace and use full names.
Q_DECLARE_METATYPE(Model::Layer::ParameterType)
Q_DECLARE_METATYPE(Model::Layer::Type)
Q_DECLARE_METATYPE(Model::Layer::SceneType)
Q_DECLARE_METATYPE(Model::Layer::LayerInputCrop)
Q_DECLARE_METATYPE(std::shared_ptr<Model::Layer>)
Q_DECLARE_METATYPE(std::weak_ptr<Model::Layer>)
