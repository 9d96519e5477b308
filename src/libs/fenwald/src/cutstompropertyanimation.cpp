/*
 * Writes an interpolated value to a named property of a target each time the caller supplies a
 * progress; it runs no clock of its own.
 */
#include <fenwald/cutstompropertyanimation.h>

#include <QDebug>
#include <QMetaProperty>

namespace Fenwald {

CutstomPropertyAnimation::CutstomPropertyAnimation() : QObject(nullptr) {}

CutstomPropertyAnimation::CutstomPropertyAnimation(QObject* target, const QByteArray& propertyName,
                                                   const QVariant& start, const QVariant& end)
    : QObject(nullptr), m_target(target), m_propertyName(propertyName), m_start(start), m_end(end)
{
}

void CutstomPropertyAnimation::setCurrentPercent(double p)
{
    // Kept even when nothing can be written below.
    m_percent = p;
    if (m_start.userType() != QMetaType::Double)
        return;
    QObject* target = m_target.data();
    if (!target)
        return;
    // Checked first because setProperty() on an undeclared name would quietly create a dynamic
    // property.
    const int index = target->metaObject()->indexOfProperty(m_propertyName.constData());
    if (index < 0 || !target->metaObject()->property(index).isWritable()) {
        qDebug() << "custom animation: property" << m_propertyName << "cannot be written on" << target;
        return;
    }
    const double start = m_start.toDouble();
    const double end = m_end.toDouble();
    // The progress is a fraction and is not clamped: from 1.0 to 0.0, 0.25 writes 0.75.
    target->setProperty(m_propertyName.constData(), start + (end - start) * p);
}

} // namespace Fenwald
