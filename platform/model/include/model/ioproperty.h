#pragma once
// Common part of inputs, outputs and multiviewers: identity, connectors, timing, crop,
// colour, format and test pattern. Every setter emits signal_ModelChanged() when the
// value changes.

#include <model/colorproperty.h>
#include <model/dviopt.h>
#include <model/modelenums.h>
#include <model/weakrefrence.h>

#include <zelkvesa/dmtschemadata.h>

#include <QImage>
#include <QList>
#include <QObject>
#include <QPair>
#include <QRect>
#include <QString>
#include <QVector>

#include <memory>

namespace Model {

class Connector;
class Device;
class Slot;

class MODEL_EXPORT IOProperty : public QObject, public Strell::Referable
{
    Q_OBJECT
public:
    enum Type { InputKind = 0, OutputKind = 1 };
    // Mix layout (cols x rows): 0 1x1, 1 2x1, 2 1x2, 3 3x1, 4 1x3, 5 4x1, 6 1x4, 7 2x2, 8 unknown.
    enum MixType { Mix1x1 = 0, Mix2x1 = 1, Mix1x2 = 2, Mix3x1 = 3, Mix1x3 = 4, Mix4x1 = 5, Mix1x4 = 6, Mix2x2 = 7, MixUnknown = 8 };
    enum ColorSpace { RGBFull = 0, RGBReduced = 1, SMPTEFull = 2, SMPTEReduced = 3 };
    enum BitDepth { Depth12 = 0, Depth10 = 1, Depth8 = 2 };

    static constexpr quint32 kNoTestPattern = 0xFFFF;

    struct s_TestPatternMeta
    {
        quint32 id = 65535;
        quint8 gridAdjustable = 0;
        quint8 speedAdjustable = 0;
        quint8 brightnessAdjustable = 0;
        QString name;
    };
    static const QVector<s_TestPatternMeta> TestPattern;

    explicit IOProperty(QObject* parent = nullptr);
    ~IOProperty() override;

    uchar getKeyNo() const { return m_keyNo; }
    void setKeyNo(uchar keyNo) { change(m_keyNo, keyNo); }
    QString getName() const { return m_name; }
    void setName(const QString& name);
    virtual Type getType() const = 0;
    std::shared_ptr<Device> getParent() const { return m_device.lock(); }
    void setParent(const std::weak_ptr<Device>& device) { m_device = device; }
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    // "Slot %1-%2" of the first connector, both 1-based.
    QString getPositionName() const;
    // A signal is present on any connector.
    bool isActive() const;
    bool getIsOnline() const;

    QList<std::shared_ptr<Connector>> getConnectors() const;
    QList<std::shared_ptr<Connector>> findIOPropertyConnector() const { return getConnectors(); }
    QList<QPair<std::shared_ptr<Slot>, std::shared_ptr<Connector>>> getSlotConnectors() const;
    void addConnector(const std::shared_ptr<Slot>& slot, const std::shared_ptr<Connector>& connector);
    void clearConnectors();
    std::shared_ptr<Slot> getSlot() const;
    CapacityMode getConnectCapacity() const;

    // The configured frame size: (hActive, vActive) of the stored timing.
    virtual QSize getFrameRate() const;
    virtual float getRefreshRate() const;
    QSize getConnectorFrameRate() const;
    float getConnectorRefreshRate() const;
    Zelk::VESA::s_DMTSchemaData getFrameTiming() const { return m_timing; }
    void setFrameTiming(const Zelk::VESA::s_DMTSchemaData& timing);

    MixType getMixType() const { return m_mixType; }
    void setMixType(MixType type) { change(m_mixType, type); }
    // (rows, cols) of the mix type.
    QPair<int, int> getMixFrame() const;

    QRect getIntercept() const { return m_intercept; }
    void setIntercept(const QRect& rect);
    QRect getInterceptRatio() const { return m_interceptRatio; }
    void setInterceptRatio(const QRect& rect) { change(m_interceptRatio, rect); }
    bool getInterceptEnable() const { return m_interceptEnable; }
    void setInterceptEnable(bool enable) { change(m_interceptEnable, enable); }
    bool getLockEnable() const { return m_lockEnable; }
    void setLockEnable(bool enable) { change(m_lockEnable, enable); }

    ColorProperty& getColorProperty() { return m_color; }
    const ColorProperty& getColorProperty() const { return m_color; }
    s_RGBAll getBrightnessRGB() const { return m_color.getRgbBrightness(); }
    s_RGBAll getContrastRGB() const { return m_color.getRgbContrast(); }
    ColorSpace getColorSpace() const { return m_colorSpace; }
    void setColorSpace(ColorSpace space) { change(m_colorSpace, space); }
    BitDepth getBitDepth() const { return m_bitDepth; }
    void setBitDepth(BitDepth depth) { change(m_bitDepth, depth); }
    DVIOpt& getDvi() { return m_dvi; }
    const DVIOpt& getDvi() const { return m_dvi; }
    bool getHDCPEncrypted() const { return m_hdcp; }
    void setHDCPEncrypted(bool encrypted) { change(m_hdcp, encrypted); }

    quint32 getTestPattern() const { return m_testPattern; }
    void setTestPattern(quint32 pattern) { change(m_testPattern, pattern); }
    int getTestPatternGrid() const { return m_testPatternGrid; }
    void setTestPatternGrid(int grid) { change(m_testPatternGrid, grid); }
    int getTestPatternSpeed() const { return m_testPatternSpeed; }
    void setTestPatternSpeed(int speed) { change(m_testPatternSpeed, speed); }
    int getTestPatternBright() const { return m_testPatternBright; }
    void setTestPatternBright(int bright) { change(m_testPatternBright, bright); }
    QString getCustomTestImageName() const { return m_customImageName; }
    void setCustomTestImageName(const QString& name) { change(m_customImageName, name); }
    QImage getCustomTestImage() const { return m_customImage; }
    void setCustomTestImage(const QImage& image);
    static QString testPatternDisplayName(quint32 id);

    // Key number below 255, at least one connector, every connector in a slot.
    virtual bool checkData() const;

    void emitModelChanged() { emit signal_ModelChanged(); }

signals:
    void signal_ModelChanged();
    void signal_interceptChanged();
    void signal_nameChanged();
    void signal_stateChanged(bool active);

protected:
    template<class T>
    void change(T& field, const T& value)
    {
        if (assignIfChanged(field, value))
            emit signal_ModelChanged();
    }

private:
    void connectorSignalChanged();

    uchar m_keyNo = 0;
    QString m_name;
    std::weak_ptr<Device> m_device;
    int m_index = 0;
    QList<QPair<std::shared_ptr<Slot>, std::shared_ptr<Connector>>> m_connectors;
    Zelk::VESA::s_DMTSchemaData m_timing;
    MixType m_mixType = Mix1x1;
    QRect m_intercept;
    QRect m_interceptRatio;
    bool m_interceptEnable = false;
    bool m_lockEnable = false;
    ColorProperty m_color;
    ColorSpace m_colorSpace = RGBFull;
    BitDepth m_bitDepth = Depth8;
    DVIOpt m_dvi;
    bool m_hdcp = false;
    quint32 m_testPattern = kNoTestPattern;
    int m_testPatternGrid = 0;
    int m_testPatternSpeed = 0;
    int m_testPatternBright = 0;
    QString m_customImageName;
    QImage m_customImage;
    bool m_lastActive = false;
};

} // namespace Model

Q_DECLARE_METATYPE(Model::IOProperty::MixType)
Q_DECLARE_METATYPE(Model::IOProperty::ColorSpace)
Q_DECLARE_METATYPE(Model::IOProperty::BitDepth)
