#pragma once
// A device input: the frame it actually receives, its pictures, crop ratio and
// matting, and its console binding.

#include <model/eccommanditem.h>
#include <model/inputproperty.h>
#include <model/mattingparamer.h>

#include <QPoint>

namespace Model {

class MODEL_EXPORT Input : public InputProperty, public ECCommandItem
{
    Q_OBJECT
public:
    enum ParameterType {
        Name = 0,
        ColorSpaceKey = 1,
        MixTypeKey = 2,
        HDCP = 3,
        FrameTiming = 5,
        BitDepthKey = 6,
        TestPatternKey = 7,
        TestPatternGrid = 8,
        TestPatternSpeed = 9,
        TestPatternBright = 10,
        CustomImageName = 11,
        CustomImagePath = 12,
        Crop = 13,
        CropRatio = 14,
        CropEnable = 15,
        Tone = 18,
        Gamma = 19,
        Saturation = 20,
        RgbBrightness = 21,
        RgbContrast = 22,
        KeyPageAdd = 24,
        LedBlink = 25,
        LedColor = 26,
        KeyPageRemove = 27,
        LiveCapture = 28,
        MattingEnable = 29,
        MattingTypeKey = 30,
        MattingParam = 31,
        MattingPos = 32,
        CutoutColorQuery = 33,
        InterlaceRead = 34,
        FullDetail = 35
    };

    explicit Input(QObject* parent = nullptr);
    ~Input() override;

    // The received frame size: the first actived connector's actual size, else the
    // configured size.
    QSize getActualFrameRate() const;
    // Re-derives what the input shows from its connectors after they were read again
    // (mix type from their number, signal state), and announces the change.
    virtual void updateFromConnectors();
    float getActualRefreshRate() const;
    QSize getActualConnectorFrameRate() const;
    QRect getRealAvailableRect() const;

    QImage getPixmap() const { return m_pixmap; }
    void setPixmap(const QImage& image) { m_pixmap = image; }
    QImage getLiveCaptureImage() const { return m_liveCapture; }
    void setLiveCaptureImage(const QImage& image);
    bool isAllowSetEDID() const;

    // Each edge x 10000 / size, rounded.
    static QRect calcInterceptRatio(const QRect& crop, const QSize& size);

    MattingParamer getCurMattingParamer() const { return m_matting; }
    MattingParamer getMattingParam() const { return m_matting; }
    void setMattingParam(const MattingParamer& param) { change(m_matting, param); }
    bool getEnableMatting() const { return m_mattingEnable; }
    void setEnableMatting(bool enable) { change(m_mattingEnable, enable); }
    void setMattingType(MattingParamer::EnMattingType type);
    void setMattingPos(const QPoint& pos);
    bool getColorMattingEnable() const { return m_colorMatting; }
    void setColorMattingEnable(bool enable) { change(m_colorMatting, enable); }
    bool getLightMattingEnable() const { return m_lightMatting; }
    void setLightMattingEnable(bool enable) { change(m_lightMatting, enable); }

    QString getOledText() const override;

protected:
    void commandItemChanged() override { emit signal_ModelChanged(); }

private:
    QImage m_pixmap;
    QImage m_liveCapture;
    MattingParamer m_matting;
    bool m_mattingEnable = false;
    bool m_colorMatting = false;
    bool m_lightMatting = false;
};

using weak_RInput = Strell::weak_refrence<Input>;

} // namespace Model

Q_DECLARE_METATYPE(Model::Input::ParameterType)
Q_DECLARE_METATYPE(Model::weak_RInput)
Q_DECLARE_METATYPE(Model::Input*)
