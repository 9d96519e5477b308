#pragma once
// An animation driven from outside (the T-bar): setCurrentPercent writes
// start + (end - start) * p to the target's property. The target is held weakly, so a
// deleted target is simply not written any more.

#include <fenwald/fenwald_global.h>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace Fenwald {

class FENWALD_EXPORT CutstomPropertyAnimation : public QObject
{
    Q_OBJECT
public:
    CutstomPropertyAnimation();
    CutstomPropertyAnimation(QObject* target, const QByteArray& propertyName, const QVariant& start,
                             const QVariant& end);

    void setTargetObject(QObject* target) { m_target = target; }
    QObject* targetObject() const { return m_target.data(); }
    void setPropertyName(const QByteArray& name) { m_propertyName = name; }
    QByteArray propertyName() const { return m_propertyName; }
    void setStartValue(const QVariant& value) { m_start = value; }
    QVariant startValue() const { return m_start; }
    void setEndValue(const QVariant& value) { m_end = value; }
    QVariant endValue() const { return m_end; }

    void setCurrentPercent(double p);
    double currentPercent() const { return m_percent; }

private:
    QPointer<QObject> m_target;
    QByteArray m_propertyName;
    QVariant m_start;
    QVariant m_end;
    double m_percent = 0.0;
};

} // namespace Fenwald
