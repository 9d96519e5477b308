/*
 * Stores a recallable picture of screens and AUX screens, together with a name, a number and a
 * start time. Content arrives as whole lists through initPreset() and initAuxParameter(), and the
 * getters return copies of those lists. Edits made through change() and edits of the console
 * binding end in the same signal_ModelChanged(), so one connection follows both.
 */
#pragma once
// A stored preset: screen and AUX content taken from PVW or PGM, with its console
// binding.

#include <model/eccommanditem.h>
#include <model/presetelement.h>

#include <QList>
#include <QObject>

#include <memory>

namespace Model {

class Device;

// QObject has to stay the first base, as Qt's meta-object compiler requires. A preset must be
// owned by a shared pointer before shared_from_this() is used on it.
class MODEL_EXPORT Preset : public QObject, public ECCommandItem, public std::enable_shared_from_this<Preset>
{
    Q_OBJECT
public:
    // 0 taken from PVW, 1 taken from PGM; other values carry geometry only. A fixed
    // underlying type: a preset of any other type (a byte read from outside) is a defined
    // value, not undefined behaviour.
    enum PresetType : int { FromPVW = 0, FromPGM = 1 };
    // The number 2 is not used, so the values are not a continuous range.
    enum ParameterType {
        Name = 0,
        StartTime = 1,
        RecallToPVW = 3,
        RecallToPGM = 4,
        Type = 5,
        ScreenContent = 6,
        KeyPageAdd = 7,
        LedBlink = 8,
        LedColor = 9,
        KeyPageRemove = 10,
        Binary = 11,
        AuxContent = 12
    };
    // The largest quint16, set aside to mean that no number is assigned; real numbers run from 0
    // to 65534.
    static constexpr quint16 kNoPreset = 65535;

    // Leave the parent null when a shared pointer owns the preset, or both owners would delete it.
    explicit Preset(QObject* parent = nullptr);
    ~Preset() override;

    quint16 getKeyNo() const { return m_keyNo; }
    void setKeyNo(quint16 keyNo) { change(m_keyNo, keyNo); }
    QString getPresetName() const { return m_name; }
    void setPresetName(const QString& name);
    PresetType getPresetType() const { return m_type; }
    void setPresetType(PresetType type) { change(m_type, type); }
    QString getStartTime() const { return m_startTime; }
    void setStartTime(const QString& time) { change(m_startTime, time); }

    QList<PresetScreenElement> getScreenElements() const { return m_screens; }
    void initPreset(const QList<PresetScreenElement>& elements);
    QList<PresetAuxScreenElement> getAuxScreenElement() const { return m_auxScreens; }
    void initAuxParameter(const QList<PresetAuxScreenElement>& elements);
    // One AUX element is enough: a preset that also holds screen elements still counts as an AUX
    // preset.
    bool isAuxPreset() const { return !m_auxScreens.isEmpty(); }
    void clear();

    std::shared_ptr<Device> getOwnerDevice() const { return m_owner.lock(); }
    // Held weakly, so the preset does not keep its device alive, and stored without a signal.
    void setOwnerDevice(const std::weak_ptr<Device>& device) { m_owner = device; }

    bool checkData() const;
    QString getOledText() const override;

signals:
    void signal_ModelChanged();
    void signal_ModelNameChanged(std::shared_ptr<Model::Preset> preset);

protected:
    // Called by the ECCommandItem base, which has no signal of the preset's own to emit.
    void commandItemChanged() override { emit signal_ModelChanged(); }

private:
    template<class T>
    void change(T& field, const T& value)
    {
        // The signal follows the assignment, so a slot that reads the getter sees the new value;
        // setting an equal value stays silent and cannot start an update loop. Field and value
        // must have exactly the same type, or T cannot be deduced.
        if (assignIfChanged(field, value))
            emit signal_ModelChanged();
    }

    quint16 m_keyNo = kNoPreset;
    QString m_name;
    PresetType m_type = FromPVW;
    QString m_startTime;
    QList<PresetScreenElement> m_screens;
    QList<PresetAuxScreenElement> m_auxScreens;
    std::weak_ptr<Device> m_owner;
};

} // namespace Model

Q_DECLARE_METATYPE(Model::Preset::ParameterType)
Q_DECLARE_METATYPE(Model::Preset::PresetType)
Q_DECLARE_METATYPE(std::shared_ptr<Model::Preset>)
