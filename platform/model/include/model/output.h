/*
 * Adds to the common input and output properties what only an output has: where it sits in a
 * mosaic, how its signal is coded and how its edges blend with its neighbours. The short setters
 * hand their field and the new value to the inherited change(), while placement and border fuse
 * have setters of their own because separate signals exist for them. Grid cell, pixel origin and
 * z-order together describe the placement, and resetOutputParams() returns them to the unplaced
 * state in one call.
 */
#pragma once
// A device output: its place in a screen's mosaic, format, edge blending and the
// output kind (an output card's output or an AUX output).

#include <model/borderfuse.h>
#include <model/ioproperty.h>

#include <QPoint>

#include <vector>

namespace Model {

class MODEL_EXPORT Output : public IOProperty
{
    Q_OBJECT
public:
    enum OutputType { ScreenOutput = 0, AuxOutput = 1 };
    enum enumColorSpace { RGB = 0, YCbCr = 1 };
    enum enumSampleRate { Sample444 = 0, Sample422 = 1 };
    enum SDIType { SDI3GA = 0, SDI3GB = 1, SDIHD = 2, SDISD = 3 };
    // Identifies a property by number. The numbering has gaps at 19 and 25, so do not loop over
    // the range or take the last value as a count. Keep existing numbers when adding a property,
    // as code that exchanges them as plain integers would otherwise read a different one.
    enum ParameterType {
        Name = 0,
        TestPatternKey = 1,
        CustomImagePath = 2,
        CustomImageName = 3,
        TestPatternGrid = 4,
        TestPatternSpeed = 5,
        TestPatternBright = 6,
        Crop = 7,
        CropEnable = 8,
        MixTypeKey = 9,
        ColorSpaceKey = 10,
        DviCapacity = 11,
        SampleRate = 12,
        BitDepthKey = 13,
        SDITypeKey = 14,
        OrgPoint = 15,
        FeatherWidth = 16,
        FeatherGamma = 17,
        FrameTiming = 18,
        Tone = 20,
        Gamma = 21,
        Saturation = 22,
        RgbBrightness = 23,
        RgbContrast = 24,
        HDCP = 26,
        BorderFuseList = 27,
        ZOrder = 28,
        FullDetail = 29
    };

    explicit Output(QObject* parent = nullptr);
    ~Output() override;

    // The same answer for both output types; use getOutputType() to tell an AUX output from a
    // screen output.
    IOProperty::Type getType() const override { return IOProperty::OutputKind; }
    OutputType getOutputType() const { return m_outputType; }
    void setOutputType(OutputType type) { change(m_outputType, type); }

    QPoint getOrgPoint() const { return m_orgPoint; }
    void setOrgPoint(const QPoint& point);
    // (row, col) in the screen grid; (-1, -1) when on no screen.
    QPair<int, int> getOrder() const { return m_order; }
    // Row comes first, unlike the x-first QPoint of setOrgPoint(): the second output in the top
    // row has order (0, 1), while its origin could be (1920, 0).
    void setOrder(const QPair<int, int>& order);
    int getZOrder() const { return m_zOrder; }
    void setZOrder(int z);

    enumColorSpace getColorSpace() const { return m_outColorSpace; }
    void setColorSpace(enumColorSpace space) { change(m_outColorSpace, space); }
    enumSampleRate getSampleRate() const { return m_sampleRate; }
    void setSampleRate(enumSampleRate rate) { change(m_sampleRate, rate); }
    SDIType getSDIType() const { return m_sdiType; }
    void setSDIType(SDIType type) { change(m_sdiType, type); }

    int getFeatherWidth() const { return m_featherWidth; }
    void setFeatherWidth(int width) { change(m_featherWidth, width); }
    double getFeatherGamma() const { return m_featherGamma; }
    void setFeatherGamma(double gamma) { change(m_featherGamma, gamma); }
    // Returns a copy, so editing it changes nothing until the whole list is passed back to
    // setBorderFuse().
    std::vector<BorderFuse> getBorderFuseList() const { return m_borderFuse; }
    void setBorderFuse(const std::vector<BorderFuse>& list);

    // Leaving a screen: order (-1, -1), origin (0, 0), z-order 0, no test pattern.
    void resetOutputParams();
    bool checkData() const override;

signals:
    void signal_indexChanged();
    void signal_outputOrgPointChanged();
    void signal_outputZOrderChanged();
    void signal_borderFuseChanged();

private:
    OutputType m_outputType = ScreenOutput;
    QPoint m_orgPoint;
    // Set explicitly because a default QPair<int, int> is (0, 0), which is a real cell: a new
    // output would look as if it sat in the top left corner.
    QPair<int, int> m_order{-1, -1};
    int m_zOrder = 0;
    enumColorSpace m_outColorSpace = RGB;
    enumSampleRate m_sampleRate = Sample444;
    SDIType m_sdiType = SDI3GA;
    int m_featherWidth = 0;
    double m_featherGamma = 2.2;
    std::vector<BorderFuse> m_borderFuse;
};

using weak_ROutput = Strell::weak_refrence<Output>;

} // namespace Model

// These registrations let the enum, the weak handle and the raw pointer travel in a QVariant.
Q_DECLARE_METATYPE(Model::Output::ParameterType)
Q_DECLARE_METATYPE(Model::weak_ROutput)
Q_DECLARE_METATYPE(Model::Output*)
