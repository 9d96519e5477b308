/*
 * Holds the placement of an output: origin, order, z-order and border fusion. Each setter does
 * nothing if the value is unchanged; otherwise it sends its own signal first and then the general
 * signal_ModelChanged().
 */
#include <model/output.h>

namespace Model {

Output::Output(QObject* parent) : IOProperty(parent)
{
    // Starts with one entry per side, in the order top, bottom, left, right.
    for (auto side : {BorderFuse::Top, BorderFuse::Bottom, BorderFuse::Left, BorderFuse::Right})
        m_borderFuse.emplace_back(side);
}

Output::~Output() = default;

void Output::setOrgPoint(const QPoint& point)
{
    if (!assignIfChanged(m_orgPoint, point))
        return;
    emit signal_outputOrgPointChanged();
    emit signal_ModelChanged();
}

void Output::setOrder(const QPair<int, int>& order)
{
    if (!assignIfChanged(m_order, order))
        return;
    emit signal_indexChanged();
    emit signal_ModelChanged();
}

void Output::setZOrder(int z)
{
    if (!assignIfChanged(m_zOrder, z))
        return;
    emit signal_outputZOrderChanged();
    emit signal_ModelChanged();
}

void Output::setBorderFuse(const std::vector<BorderFuse>& list)
{
    if (!assignIfChanged(m_borderFuse, list))
        return;
    emit signal_borderFuseChanged();
    emit signal_ModelChanged();
}

// Uses the setters, so values already at their defaults cause no placement signals.
void Output::resetOutputParams()
{
    setOrder(qMakePair(-1, -1));
    setOrgPoint(QPoint(0, 0));
    setZOrder(0);
    setTestPattern(kNoTestPattern);
}

// Both the base check and a screen or aux output type are required.
bool Output::checkData() const
{
    return IOProperty::checkData() && (m_outputType == ScreenOutput || m_outputType == AuxOutput);
}

} // namespace Model
