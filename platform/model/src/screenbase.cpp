#include <model/screenbase.h>

namespace Model {

ScreenBase::ScreenBase(QObject* parent) : QObject(parent) {}

ScreenBase::~ScreenBase()
{
    // Outputs outlive their screens; give back the uses this screen counted.
    for (const auto& o : m_outputs)
        if (auto* counter = o.counter())
            counter->decrease(m_outputKind);
}

void ScreenBase::setName(const QString& name)
{
    if (!assignIfChanged(m_name, name))
        return;
    emit singal_screenNameChanged();
    emit signal_ModelChanged();
}

void ScreenBase::addOutput(const weak_ROutput& output)
{
    if (output.isNull() || m_outputs.contains(output))
        return;
    m_outputs.append(output);
    if (auto* counter = output.counter())
        counter->increase(m_outputKind);
    emit signal_OutputAdded(output);
    emit signal_ModelChanged();
}

void ScreenBase::removeOutput(const weak_ROutput& output)
{
    if (!m_outputs.removeOne(output))
        return;
    if (auto* counter = output.counter())
        counter->decrease(m_outputKind);
    emit signal_OutputRemoved(output);
    emit signal_ModelChanged();
}

void ScreenBase::setScreenMosaicRect(const QRect& rect)
{
    if (!assignIfChanged(m_mosaicRect, rect))
        return;
    emit signal_screenMosaicRectChanged();
    emit signal_ModelChanged();
}

void ScreenBase::setOperationTarget(OperationTarget target)
{
    if (!assignIfChanged(m_operationTarget, target))
        return;
    emit signal_operationTargetChanged();
    emit signal_ModelChanged();
}

QString ScreenBase::getOledText() const
{
    const QString text = ECCommandItem::getOledText();
    return text.isEmpty() ? m_name : text;
}

} // namespace Model
