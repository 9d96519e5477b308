/*
 * Holds the state that normal and AUX screens share and announces edits to it through Qt signals.
 * Simple setters such as setRect() pass through change(), which emits signal_ModelChanged only
 * when assignIfChanged reports a new value, while setParent() stores silently. The owning device
 * and the outputs are referred to by weak handles, so a screen keeps neither alive and callers
 * must expect them to vanish. Concrete classes finish the setup in their constructors by choosing
 * the screen type and the kind counted on the outputs.
 */
#pragma once
// Common part of screens and AUX screens: identity, the outputs that make up the
// screen, geometry, colour, test pattern and the bus the pages operate on.

#include <model/colorproperty.h>
#include <model/eccommanditem.h>
#include <model/output.h>

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

namespace Model {

class Device;

// QObject has to stay the first base, because moc requires it. The shared_from_this base only
// works once a shared_ptr owns the screen, so create screens with make_shared.
class MODEL_EXPORT ScreenBase : public QObject, public ECCommandItem, public std::enable_shared_from_this<ScreenBase>
{
    Q_OBJECT
public:
    enum ScreenType { NormalScreen = 0, AuxScreenType = 1, SuperScreen = 2 };
    enum OperationTarget { TargetPGM = 0, TargetPVW = 1, TargetNone = 2 };
    enum UnitType { Pixel = 0, Millimetre = 1, Centimetre = 2, Metre = 3 };

    explicit ScreenBase(QObject* parent = nullptr);
    ~ScreenBase() override;

    QString getName() const { return m_name; }
    void setName(const QString& name);
    uchar getKeyNo() const { return m_keyNo; }
    void setKeyNo(uchar keyNo) { change(m_keyNo, keyNo); }
    ScreenType getScreenType() const { return m_screenType; }
    // Emits even when the type stays the same, unlike the setters built on change().
    void setScreenType(ScreenType type)
    {
        m_screenType = type;
        emit signal_ModelChanged();
    }
    // Null once the device is gone or before setParent() was called, so test the result.
    virtual std::shared_ptr<Device> getParent() const { return m_device.lock(); }
    void setParent(const std::weak_ptr<Device>& device) { m_device = device; }

    // Returns a copy of the list; editing it does not change the screen, which is what addOutput()
    // and removeOutput() are for.
    QList<weak_ROutput> getOutputs() const { return m_outputs; }
    // Counts the screen's use on the output's counter under the screen class's kind.
    void addOutput(const weak_ROutput& output);
    void removeOutput(const weak_ROutput& output);
    bool containsOutput(const weak_ROutput& output) const { return m_outputs.contains(output); }

    QRect rect() const { return m_rect; }
    void setRect(const QRect& rect) { change(m_rect, rect); }
    QRect getScreenMosaicRect() const { return m_mosaicRect; }
    void setScreenMosaicRect(const QRect& rect);
    QPoint getWindowPos() const { return m_windowPos; }
    void setWindowPos(const QPoint& pos) { change(m_windowPos, pos); }
    QSize getFrameRate() const { return m_frameSize; }
    void setFrameRate(const QSize& size) { change(m_frameSize, size); }
    float getRefreshRate() const { return m_refreshRate; }
    void setRefreshRate(float rate) { change(m_refreshRate, rate); }

    // Edits made through this reference bypass change(), so the accessor itself causes no
    // signal_ModelChanged.
    ColorProperty& getColorProperty() { return m_color; }
    const ColorProperty& getColorProperty() const { return m_color; }
    quint32 getTestPattern() const { return m_testPattern; }
    void setTestPattern(quint32 pattern) { change(m_testPattern, pattern); }
    int getTestPatternGrid() const { return m_testPatternGrid; }
    void setTestPatternGrid(int grid) { change(m_testPatternGrid, grid); }
    int getTestPatternSpeed() const { return m_testPatternSpeed; }
    void setTestPatternSpeed(int speed) { change(m_testPatternSpeed, speed); }
    int getTestPatternBright() const { return m_testPatternBright; }
    void setTestPatternBright(int bright) { change(m_testPatternBright, bright); }

    OperationTarget getOperationTarget() const { return m_operationTarget; }
    void setOperationTarget(OperationTarget target);
    bool getFollowedPreset() const { return m_followedPreset; }
    void setFollowedPreset(bool follow) { change(m_followedPreset, follow); }

    QString getOledText() const override;

    // Readable without a call, as the take lists do.
    ScreenType& m_screenType = m_type;

signals:
    void signal_ModelChanged();
    void signal_OutputAdded(Model::weak_ROutput output);
    void signal_OutputRemoved(Model::weak_ROutput output);
    void signal_gridChanged();
    void signal_screenMosaicRectChanged();
    void singal_screenNameChanged();
    void signal_operationTargetChanged();

protected:
    // Both arguments must deduce the same T, so a setter's parameter type has to match its field
    // exactly, for example uchar with uchar in setKeyNo().
    template<class T>
    void change(T& field, const T& value)
    {
        if (assignIfChanged(field, value))
            emit signal_ModelChanged();
    }
    // Turns a change reported by the ECCommandItem base into the same signal the setters use, so
    // listeners need one connection.
    void commandItemChanged() override { emit signal_ModelChanged(); }
    // The referring kind counted on the outputs ("Model::Screen" or "Model::AuxScreen"),
    // set by the concrete class.
    QByteArray m_outputKind = QByteArrayLiteral("Model::Screen");

private:
    // Storage behind the public reference m_screenType. Assigning through that reference changes
    // the type without a signal.
    ScreenType m_type = NormalScreen;
    QString m_name;
    uchar m_keyNo = 0;
    std::weak_ptr<Device> m_device;
    QList<weak_ROutput> m_outputs;
    QRect m_rect;
    QRect m_mosaicRect;
    QPoint m_windowPos;
    QSize m_frameSize;
    float m_refreshRate = 60.0f;
    ColorProperty m_color;
    quint32 m_testPattern = IOProperty::kNoTestPattern;
    int m_testPatternGrid = 0;
    int m_testPatternSpeed = 0;
    int m_testPatternBright = 0;
    OperationTarget m_operationTarget = TargetPVW;
    bool m_followedPreset = false;
};

} // namespace Model

Q_DECLARE_METATYPE(Model::ScreenBase::UnitType)
Q_DECLARE_METATYPE(Model::ScreenBase::OperationTarget)
Q_DECLARE_METATYPE(std::shared_ptr<Model::ScreenBase>)
