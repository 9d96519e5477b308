#pragma once
// An output rectangle of the layer canvas, or a grid cell of a screen layout: fill,
// outline (solid or dashed 4 on 8 off), a centred caption, dashed division lines, a
// translucent red mark for "out of resources" and an orange tip banner.

#include <fenwald/fenwald_global.h>

#include <QColor>
#include <QGraphicsObject>

namespace Fenwald {

class FENWALD_EXPORT BoundingRectItem : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit BoundingRectItem(const QRectF& rect = QRectF(), QGraphicsItem* parent = nullptr);

    int type() const override { return BoundingRectItemType; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QRectF rect() const { return m_rect; }
    void setRect(const QRectF& rect);
    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    void setColor(const QColor& color);
    QColor color() const { return m_color; }
    void setPenColor(const QColor& color);
    void setGrid(int rows, int columns);
    int gridRows() const { return m_rows; }
    int gridColumns() const { return m_columns; }
    void boundingLineDash(bool dash);
    bool isLineDashed() const { return m_dash; }
    void setShowTipsEnable(bool enable);
    bool showTipsEnabled() const { return m_showTips; }
    // Stores the text only; the next repaint shows it.
    void setTips(const QString& tips) { m_tips = tips; }
    QString tips() const { return m_tips; }
    void setInvalidFlag(bool invalid);
    bool isInvalid() const { return m_invalid; }
    void setOrderZ(int z) { setZValue(z); }

    static QColor invalidColor() { return QColor(128, 0, 0, 128); }
    static QColor tipsColor() { return QColor(230, 112, 7); }

private:
    QRectF m_rect;
    QString m_caption;
    QColor m_color = QColor(54, 55, 62, 178);
    QColor m_penColor = QColor(120, 120, 124);
    int m_rows = 1;
    int m_columns = 1;
    bool m_dash = false;
    bool m_showTips = false;
    QString m_tips;
    bool m_invalid = false;
};

} // namespace Fenwald
