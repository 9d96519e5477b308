/*
 * Keeps an ordered list of slot and connector pairs together with a name, a timing, an intercept
 * rectangle and a custom test image. The first pair alone decides position name, slot, online
 * state, capacity and connector frame data, while isActive and checkData look at the whole list.
 * Changes reported by a connector arrive in connectorSignalChanged, which compares the activity
 * with m_lastActive, so addConnector and clearConnectors must keep that field current. Setters
 * return without a signal when the value is unchanged. A static table of test patterns is kept
 * beside this and is looked up by id.
 */
#include <model/connector.h>
#include <model/ioproperty.h>
#include <model/slot.h>

#include <QCoreApplication>
#include <QSet>

namespace Model {

namespace {
IOProperty::s_TestPatternMeta pattern(quint32 id, quint8 grid, quint8 speed, quint8 bright, const char* name)
{
    IOProperty::s_TestPatternMeta meta;
    meta.id = id;
    meta.gridAdjustable = grid;
    meta.speedAdjustable = speed;
    meta.brightnessAdjustable = bright;
    meta.name = QString::fromLatin1(name);
    return meta;
}
} // namespace

// The ids run from 0 to 22 and then jump to 0x300 and 0xFFFE, so an id is not an index into this
// vector and has to be searched for. The three flags are grid, speed and brightness, in that
// order. The names stay untranslated here because the table is built during static initialisation,
// before a translator can be installed; QT_TRANSLATE_NOOP only marks them for extraction under the
// context "Model".
const QVector<IOProperty::s_TestPatternMeta> IOProperty::TestPattern = {
    pattern(0, 0, 0, 1, QT_TRANSLATE_NOOP("Model", "Red")),
    pattern(1, 0, 0, 1, QT_TRANSLATE_NOOP("Model", "Green")),
    pattern(2, 0, 0, 1, QT_TRANSLATE_NOOP("Model", "Blue")),
    pattern(3, 0, 0, 1, QT_TRANSLATE_NOOP("Model", "White")),
    pattern(4, 1, 1, 1, QT_TRANSLATE_NOOP("Model", "Vertical bars")),
    pattern(5, 1, 1, 1, QT_TRANSLATE_NOOP("Model", "Horizontal bars")),
    pattern(6, 1, 1, 1, QT_TRANSLATE_NOOP("Model", "Checkerboard")),
    pattern(7, 0, 1, 1, QT_TRANSLATE_NOOP("Model", "Horizontal red gradient")),
    pattern(8, 0, 1, 1, QT_TRANSLATE_NOOP("Model", "Horizontal green gradient")),
    pattern(9, 0, 1, 1, QT_TRANSLATE_NOOP("Model", "Horizontal blue gradient")),
    pattern(10, 0, 1, 1, QT_TRANSLATE_NOOP("Model", "Horizontal white gradient")),
    pattern(11, 0, 1, 1, QT_TRANSLATE_NOOP("Model", "Vertical red gradient")),
    pattern(12, 0, 1, 1, QT_TRANSLATE_NOOP("Model", "Vertical green gradient")),
    pattern(13, 0, 1, 1, QT_TRANSLATE_NOOP("Model", "Vertical blue gradient")),
    pattern(14, 0, 1, 1, QT_TRANSLATE_NOOP("Model", "Vertical white gradient")),
    pattern(15, 1, 1, 1, QT_TRANSLATE_NOOP("Model", "Horizontal white lines")),
    pattern(16, 1, 1, 1, QT_TRANSLATE_NOOP("Model", "Vertical white lines")),
    pattern(17, 1, 1, 1, QT_TRANSLATE_NOOP("Model", "Backward white slashes")),
    pattern(18, 1, 1, 1, QT_TRANSLATE_NOOP("Model", "Forward white slashes")),
    pattern(19, 1, 1, 1, QT_TRANSLATE_NOOP("Model", "Grid")),
    pattern(20, 1, 1, 1, QT_TRANSLATE_NOOP("Model", "Cross hatch")),
    pattern(21, 0, 0, 0, QT_TRANSLATE_NOOP("Model", "Black")),
    pattern(22, 0, 0, 1, QT_TRANSLATE_NOOP("Model", "Orientation")),
    pattern(0x300, 0, 0, 0, QT_TRANSLATE_NOOP("Model", "Custom picture")),
    pattern(0xFFFE, 0, 0, 0, QT_TRANSLATE_NOOP("Model", "Reserved")),
};

IOProperty::IOProperty(QObject* parent) : QObject(parent) {}

IOProperty::~IOProperty() = default;

void IOProperty::setName(const QString& name)
{
    // The early return keeps listeners from being called, and from looping back into this setter,
    // when the name is already set.
    if (!assignIfChanged(m_name, name))
        return;
    emit signal_nameChanged();
    emit signal_ModelChanged();
}

QString IOProperty::getPositionName() const
{
    // Without a first connector there is no position to name, so the result is a null string.
    if (m_connectors.isEmpty() || !m_connectors.first().second)
        return QString();
    const auto& first = m_connectors.first();
    // A pair may have a connector but no slot; position 0 then stands in for the slot. Both
    // numbers are shown counting from one: slot position 2 with connector position 0 gives "Slot
    // 3-1".
    const int slotPos = first.first ? first.first->getPos() : 0;
    return QCoreApplication::translate("Model::IOProperty", "Slot %1-%2").arg(slotPos + 1).arg(first.second->getPosition() + 1);
}

bool IOProperty::isActive() const
{
    // One active connector is enough. Pairs without a connector are skipped, and an empty list
    // counts as inactive.
    for (const auto& p : m_connectors)
        if (p.second && p.second->isActived())
            return true;
    return false;
}

bool IOProperty::getIsOnline() const
{
    // Only the slot of the first pair is asked, so slots of later pairs do not influence the
    // online state.
    const auto slot = getSlot();
    return slot && slot->getOnline() == Slot::Normal;
}

QList<std::shared_ptr<Connector>> IOProperty::getConnectors() const
{
    QList<std::shared_ptr<Connector>> list;
    // Null connectors are copied too, which keeps the indexes equal to those of getSlotConnectors.
    for (const auto& p : m_connectors)
        list.append(p.second);
    return list;
}

QList<QPair<std::shared_ptr<Slot>, std::shared_ptr<Connector>>> IOProperty::getSlotConnectors() const
{
    return m_connectors;
}

void IOProperty::addConnector(const std::shared_ptr<Slot>& slot, const std::shared_ptr<Connector>& connector)
{
    m_connectors.append(qMakePair(slot, connector));
    // Qt::UniqueConnection keeps a connector that is added twice from calling the slot twice for
    // one change.
    if (connector)
        connect(connector.get(), &Connector::signal_connectorSignalChanged, this, &IOProperty::connectorSignalChanged,
                Qt::UniqueConnection);
    // The new pair may alter the activity, so the remembered state is brought up to date here. The
    // next connectorSignalChanged then reports only a change that happens after this point.
    m_lastActive = isActive();
    emit signal_ModelChanged();
}

void IOProperty::clearConnectors()
{
    // The connectors are shared and may outlive this list. They are disconnected while the list
    // still names them, otherwise a dropped connector would go on calling connectorSignalChanged.
    for (const auto& p : m_connectors)
        if (p.second)
            disconnect(p.second.get(), nullptr, this, nullptr);
    m_connectors.clear();
    m_lastActive = false;
    emit signal_ModelChanged();
}

void IOProperty::connectorSignalChanged()
{
    const bool active = isActive();
    // signal_stateChanged is sent only when the combined activity flips. With two active
    // connectors, losing one leaves isActive true, so just signal_ModelChanged goes out; losing
    // the second sends signal_stateChanged(false) as well.
    if (active != m_lastActive) {
        m_lastActive = active;
        emit signal_stateChanged(active);
    }
    emit signal_ModelChanged();
}

std::shared_ptr<Slot> IOProperty::getSlot() const
{
    return m_connectors.isEmpty() ? std::shared_ptr<Slot>() : m_connectors.first().first;
}

CapacityMode IOProperty::getConnectCapacity() const
{
    if (m_connectors.isEmpty() || !m_connectors.first().second)
        return SL;
    return m_connectors.first().second->getCapacityMode();
}

QSize IOProperty::getFrameRate() const
{
    // Despite the method's name this is the active picture size in pixels; the rate in the same
    // timing comes from getRefreshRate.
    return QSize(int(m_timing.hActive), int(m_timing.vActive));
}

float IOProperty::getRefreshRate() const
{
    return m_timing.refreshRate;
}

QSize IOProperty::getConnectorFrameRate() const
{
    if (m_connectors.isEmpty() || !m_connectors.first().second)
        return QSize();
    return m_connectors.first().second->getFrameRate();
}

float IOProperty::getConnectorRefreshRate() const
{
    if (m_connectors.isEmpty() || !m_connectors.first().second)
        return 0.0f;
    return m_connectors.first().second->getRefreshRate();
}

void IOProperty::setFrameTiming(const Zelk::VESA::s_DMTSchemaData& timing)
{
    // The pixel clock is compared on its own besides operator==, so a timing that differs in the
    // clock is stored whatever that operator covers.
    if (m_timing == timing && m_timing.pixelClock == timing.pixelClock)
        return;
    m_timing = timing;
    emit signal_ModelChanged();
}

QPair<int, int> IOProperty::getMixFrame() const
{
    // The pair holds the two numbers of the enumerator in swapped order: Mix4x1 gives (1, 4) and
    // Mix1x4 gives (4, 1). There is no default label, so a compiler can warn when a new enumerator
    // is not handled. MixUnknown ends in (0, 0), which callers must not use as a divisor.
    switch (m_mixType) {
    case Mix2x1: return qMakePair(1, 2);
    case Mix1x2: return qMakePair(2, 1);
    case Mix3x1: return qMakePair(1, 3);
    case Mix1x3: return qMakePair(3, 1);
    case Mix4x1: return qMakePair(1, 4);
    case Mix1x4: return qMakePair(4, 1);
    case Mix2x2: return qMakePair(2, 2);
    case Mix1x1: return qMakePair(1, 1);
    case MixUnknown: break;
    }
    return qMakePair(0, 0);
}

void IOProperty::setIntercept(const QRect& rect)
{
    if (!assignIfChanged(m_intercept, rect))
        return;
    emit signal_interceptChanged();
    emit signal_ModelChanged();
}

void IOProperty::setCustomTestImage(const QImage& image)
{
    // QImage compares picture contents, so an equal picture loaded a second time does not raise a
    // signal.
    if (m_customImage == image)
        return;
    m_customImage = image;
    emit signal_ModelChanged();
}

QString IOProperty::testPatternDisplayName(quint32 id)
{
    // The translation context must be the "Model" used in the table, or the marked texts would not
    // be found. An id that is not in the table yields "None".
    for (const auto& meta : TestPattern)
        if (meta.id == id)
            return QCoreApplication::translate("Model", meta.name.toLatin1().constData());
    return QCoreApplication::translate("Model", "None");
}

bool IOProperty::checkData() const
{
    // Key numbers from 255 up and an empty connector list are refused.
    if (m_keyNo >= 255 || m_connectors.isEmpty())
        return false;
    // Every pair needs both halves, and the connector's parent must be the very slot it is paired
    // with.
    for (const auto& p : m_connectors)
        if (!p.second || !p.first || p.second->getParent() != p.first)
            return false;
    return true;
}

} // namespace Model
