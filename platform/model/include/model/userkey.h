/*
 * Stores a set of layer properties together with flags that say which groups of them the key
 * carries. Flags and values are independent: setting a value does not raise its flag, and clearing
 * a flag leaves the value in place. Code that applies a key therefore has to test the flag before
 * using the values behind it. The setters neither validate nor notify, so whoever edits a key is
 * responsible for ranges and for handing the changed copy back to its holder.
 */
#pragma once
// A user-defined layer key: which properties it carries (shape, colours, border,
// shadow, mask, position, size, key frame, source) with their values, and the points of
// its key-frame path. A plain value; the device keeps copies.

#include <model/model_global.h>

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QRect>
#include <QString>

namespace Model {

// The implicit copy operations duplicate the whole key, including the path points. No equality
// operator is declared, so comparing two keys means comparing their fields.
class MODEL_EXPORT UserKey
{
public:
    // Identifies a single property of a key. Values 1 to 10 are the flags, in the same order as
    // the m_...Selected fields; 0 and the values from 11 on name the data. ShapeList and
    // BorderUnit have no field in this class.
    enum ParameterType {
        Name = 0,
        ShapeSelected = 1,
        ColorSelected = 2,
        BorderSelected = 3,
        ShadowSelected = 4,
        PullColorSelected = 5,
        PosSelected = 6,
        SizeSelected = 7,
        MaskSelected = 8,
        KeyFrameSelected = 9,
        SourceSelected = 10,
        ShapeList = 11,
        LayerShape = 12,
        ContrastColor = 13,
        BrightnessColor = 14,
        HueColor = 15,
        SaturationColor = 16,
        LayerColor = 17,
        BorderColor = 18,
        BorderType = 19,
        BorderWidth = 20,
        BorderHeight = 21,
        BorderUnit = 22,
        ShadowColor = 23,
        ShadowRect = 24,
        ShadowFeather = 25,
        ShadowOpenFlag = 26,
        PullColor = 27,
        OrgPoint = 28,
        LayerSize = 29,
        MaskRect = 30,
        SourceRect = 31,
        KeyFramePoints = 32,
        KeyFrameTiming = 33,
        KeyFrameSpeed = 34,
        SourceId = 35,
        SourceType = 36,
        LayerNo = 37
    };

    // "UserKey%1" in the context "Model::UserKey", numbered from 1.
    static QString defaultName(int number);

    QString getName() const { return m_name; }
    void setName(const QString& value) { m_name = value; }
    // The ten flags start false, so a new key carries no property group until one is switched on.
    bool getShapeSelected() const { return m_shapeSelected; }
    void setShapeSelected(bool value) { m_shapeSelected = value; }
    bool getColorSelected() const { return m_colorSelected; }
    void setColorSelected(bool value) { m_colorSelected = value; }
    bool getBorderSelected() const { return m_borderSelected; }
    void setBorderSelected(bool value) { m_borderSelected = value; }
    bool getShadowSelected() const { return m_shadowSelected; }
    void setShadowSelected(bool value) { m_shadowSelected = value; }
    bool getPullColorSelected() const { return m_pullColorSelected; }
    void setPullColorSelected(bool value) { m_pullColorSelected = value; }
    bool getPosSelected() const { return m_posSelected; }
    void setPosSelected(bool value) { m_posSelected = value; }
    bool getSizeSelected() const { return m_sizeSelected; }
    void setSizeSelected(bool value) { m_sizeSelected = value; }
    bool getMaskSelected() const { return m_maskSelected; }
    void setMaskSelected(bool value) { m_maskSelected = value; }
    bool getKeyFrameSelected() const { return m_keyFrameSelected; }
    void setKeyFrameSelected(bool value) { m_keyFrameSelected = value; }
    bool getSourceSelected() const { return m_sourceSelected; }
    void setSourceSelected(bool value) { m_sourceSelected = value; }
    int getLayerShape() const { return m_layerShape; }
    void setLayerShape(int value) { m_layerShape = value; }
    // Contrast and brightness are held as colours, whereas hue and saturation below are plain
    // integers; do not treat the four alike.
    QColor getContrastColor() const { return m_contrastColor; }
    void setContrastColor(const QColor& value) { m_contrastColor = value; }
    QColor getBrightnessColor() const { return m_brightnessColor; }
    void setBrightnessColor(const QColor& value) { m_brightnessColor = value; }
    int getHueColor() const { return m_hueColor; }
    void setHueColor(int value) { m_hueColor = value; }
    int getSaturationColor() const { return m_saturationColor; }
    void setSaturationColor(int value) { m_saturationColor = value; }
    QColor getLayerColor() const { return m_layerColor; }
    void setLayerColor(const QColor& value) { m_layerColor = value; }
    QColor getBorderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& value) { m_borderColor = value; }
    int getBorderType() const { return m_borderType; }
    void setBorderType(int value) { m_borderType = value; }
    // Width and height of the border are separate values; setting one leaves the other unchanged.
    int getBorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int value) { m_borderWidth = value; }
    int getBorderHeight() const { return m_borderHeight; }
    void setBorderHeight(int value) { m_borderHeight = value; }
    QColor getShadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor& value) { m_shadowColor = value; }
    QRect getShadowRect() const { return m_shadowRect; }
    void setShadowRect(const QRect& value) { m_shadowRect = value; }
    int getShadowFeather() const { return m_shadowFeather; }
    void setShadowFeather(int value) { m_shadowFeather = value; }
    // Separate from getShadowSelected(): that flag says whether the key carries shadow settings at
    // all, this one is itself one of the settings carried.
    bool getShadowOpenFlag() const { return m_shadowOpenFlag; }
    void setShadowOpenFlag(bool value) { m_shadowOpenFlag = value; }
    QColor getPullColor() const { return m_pullColor; }
    void setPullColor(const QColor& value) { m_pullColor = value; }
    // The origin is a floating-point position kept apart from the rectangle of getLayerSize().
    // Neither setter updates the other, so a caller that moves a layer through both has to keep
    // them in step.
    QPointF getOrgPoint() const { return m_orgPoint; }
    void setOrgPoint(const QPointF& value) { m_orgPoint = value; }
    // A full rectangle despite the name, so it has a position as well as a width and height.
    QRect getLayerSize() const { return m_layerSize; }
    void setLayerSize(const QRect& value) { m_layerSize = value; }
    QRect getMaskRect() const { return m_maskRect; }
    void setMaskRect(const QRect& value) { m_maskRect = value; }
    QRect getSourceRect() const { return m_sourceRect; }
    void setSourceRect(const QRect& value) { m_sourceRect = value; }
    int getKeyFrameTiming() const { return m_keyFrameTiming; }
    void setKeyFrameTiming(int value) { m_keyFrameTiming = value; }
    double getKeyFrameSpeed() const { return m_keyFrameSpeed; }
    void setKeyFrameSpeed(double value) { m_keyFrameSpeed = value; }
    uchar getSourceId() const { return m_sourceId; }
    // The parameter is a uchar, so a larger integer wraps before it is stored: 256 becomes 0.
    // Check the range before calling.
    void setSourceId(uchar value) { m_sourceId = value; }
    int getSourceType() const { return m_sourceType; }
    void setSourceType(int value) { m_sourceType = value; }
    uchar getLayerNo() const { return m_layerNo; }
    // Narrows in the same way as setSourceId(): 257 would be stored as 1.
    void setLayerNo(uchar value) { m_layerNo = value; }

    // Returns a copy, so appending to the result does not extend the path of the key.
    QList<QPointF> getKeyFramePoints() const { return m_keyFramePoints; }
    // Call this before writing a new path, because setKeyFramePoint() only adds. With two points
    // stored, setting three more without clearing leaves five.
    void clearKeyframePoints() { m_keyFramePoints.clear(); }
    // Appends one point.
    void setKeyFramePoint(const QPointF& point) { m_keyFramePoints.append(point); }

private:
    QString m_name;
    bool m_shapeSelected = false;
    bool m_colorSelected = false;
    bool m_borderSelected = false;
    bool m_shadowSelected = false;
    bool m_pullColorSelected = false;
    bool m_posSelected = false;
    bool m_sizeSelected = false;
    bool m_maskSelected = false;
    bool m_keyFrameSelected = false;
    bool m_sourceSelected = false;
    int m_layerShape = 0;
    // A default QColor is invalid, which differs from black; isValid() tells whether a colour was
    // ever given.
    QColor m_contrastColor;
    QColor m_brightnessColor;
    int m_hueColor = 0;
    int m_saturationColor = 0;
    QColor m_layerColor;
    QColor m_borderColor;
    int m_borderType = 0;
    int m_borderWidth = 0;
    int m_borderHeight = 0;
    QColor m_shadowColor;
    QRect m_shadowRect;
    int m_shadowFeather = 0;
    bool m_shadowOpenFlag = false;
    QColor m_pullColor;
    QPointF m_orgPoint;
    // The rectangles start null, with zero width and height, until they are set.
    QRect m_layerSize;
    QRect m_maskRect;
    QRect m_sourceRect;
    int m_keyFrameTiming = 0;
    // Starts at 1.0 while the timing starts at 0.
    double m_keyFrameSpeed = 1.0;
    // Starts at 255 rather than 0, so an untouched key is not mistaken for one that refers to
    // source 0. The layer number below starts at 255 too.
    uchar m_sourceId = 255;
    int m_sourceType = 0;
    uchar m_layerNo = 255;
    // Points stay in the order they were appended, duplicates included.
    QList<QPointF> m_keyFramePoints;
};

} // namespace Model

// Lets a property identifier travel in a QVariant.
Q_DECLARE_METATYPE(Model::UserKey::ParameterType)
