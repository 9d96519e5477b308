#pragma once
// Scales between a screen's logical units (pixels of the screen) and canvas units.
// Nothing rounds; a logical length of 0 or less leaves the scale as it was.

#include <fenwald/fenwald_global.h>

#include <QPointF>
#include <QSizeF>

namespace Fenwald {

class FENWALD_EXPORT SizeTranslation
{
public:
    SizeTranslation() = default;

    void setPixelX(double logical, double panel);
    void setPixelY(double logical, double panel);

    double logicalLength() const { return m_logical; }
    double panelLength() const { return m_panel; }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }

    double map2PanelX(double x) const { return x * m_scaleX; }
    double map2PanelY(double y) const { return y * m_scaleY; }
    QPointF map2Panel(const QPointF& p) const { return QPointF(p.x() * m_scaleX, p.y() * m_scaleY); }
    QSizeF map2Panel(const QSizeF& s) const { return QSizeF(s.width() * m_scaleX, s.height() * m_scaleY); }
    double map2logicX(double x) const { return x / m_scaleX; }
    double map2logicY(double y) const { return y / m_scaleY; }
    QPointF map2logic(const QPointF& p) const { return QPointF(p.x() / m_scaleX, p.y() / m_scaleY); }
    QSizeF map2logic(const QSizeF& s) const { return QSizeF(s.width() / m_scaleX, s.height() / m_scaleY); }

private:
    static bool scaleFor(double logical, double panel, double& scale);

    double m_logical = 1.0;
    double m_panel = 1.0;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
};

} // namespace Fenwald
