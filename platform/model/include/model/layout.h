#pragma once
// Window layout templates: one JSON file per template ("name", "kind", "windowCount",
// "rows", "cols", "gapMode", "cells" as [row, col, rowSpan, colSpan] and "windowRects"
// as [x, y, w, h] within 0..1), with its picture in a PNG of the same base name.

#include <model/model_global.h>

#include <QList>
#include <QMutex>
#include <QPixmap>
#include <QRectF>
#include <QString>

namespace Model {

struct LayoutCell
{
    int row = 0;
    int col = 0;
    int rowSpan = 1;
    int colSpan = 1;
};

struct Layout
{
    QString name;
    QPixmap picture;
    // 2 whole screen and cascade, 1 whole screen and grid, others grid only.
    int kind = 0;
    int windowCount = 0;
    int rows = 0;
    int cols = 0;
    // 0 no gap, 1 between cells, 2 around and between.
    int gapMode = 0;
    QList<LayoutCell> cells;
    QList<QRectF> windowRects;
};

// A folder of templates, in file-name order.
class MODEL_EXPORT LayoutCatalogue
{
public:
    // Reads every "*.json" template of the folder. False when the folder holds none or
    // a template is refused; the sound ones are kept either way.
    bool load(const QString& dir, QString* error = nullptr);
    QList<Layout> layouts() const;
    // The template of that name; an empty name when there is none.
    Layout findLayout(const QString& name) const;

    // Checks one template document; false with the reason.
    static bool parseLayout(const QByteArray& json, Layout& layout, QString& error);

protected:
    LayoutCatalogue() = default;
    ~LayoutCatalogue() = default;

private:
    mutable QMutex m_mutex;
    QList<Layout> m_layouts;
};

} // namespace Model
