#pragma once
// DVI options of an input or output connector.

#include <QMetaType>

namespace Model {

class DVIOpt
{
public:
    enum ColorSpaceBit { Bit8 = 0, Bit10 = 1, Bit12 = 2 };
    enum ColorRange { Full = 0, Limited = 1 };
    enum ConnectorCapacity { SingleLink = 0, DualLink = 1 };

    ColorSpaceBit getColorSpaceBit() const { return m_bits; }
    void setColorSpaceBit(ColorSpaceBit bits) { m_bits = bits; }
    ColorRange getColorRange() const { return m_range; }
    void setColorRange(ColorRange range) { m_range = range; }
    ConnectorCapacity getConnectorCapacity() const { return m_capacity; }
    void setConnectorCapacity(ConnectorCapacity capacity) { m_capacity = capacity; }

private:
    ColorSpaceBit m_bits = Bit8;
    ColorRange m_range = Full;
    ConnectorCapacity m_capacity = SingleLink;
};

} // namespace Model

Q_DECLARE_METATYPE(Model::DVIOpt::ColorSpaceBit)
Q_DECLARE_METATYPE(Model::DVIOpt::ColorRange)
Q_DECLARE_METATYPE(Model::DVIOpt::ConnectorCapacity)
