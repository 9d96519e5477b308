#pragma once
// How a layer item draws its video: the record the layer canvas fills for every layer
// and the layer video manager renders from. Fields in their fixed order, with the
// values of a new record.

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QMetaType>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

namespace Model {

struct sLayerVideoConfig
{
    quint16 leading = 0;
    QDateTime created = QDateTime::currentDateTime();
    uint layerNo = 255;
    QRectF itemRect = QRectF(0, 0, 0, 0);
    QColor defaultColor;
    QColor layerColor = QColor(Qt::white);
    QString capacityText;
    QString typeLetter;
    int mirror = 0; // 0 none, 1 horizontal, 2 vertical, 3 both
    bool mono = false;
    bool reverse = false;
    bool background = false;
    QColor borderColor = QColor(50, 50, 50, 100);
    QSize borderSize = QSize(50, 50);
    int borderType = 0;
    int sourceType = 0; // 0 none, 1 input
    bool cropEnabled = false;
    QRect cropRect;
    QString inputName;
    int inputKeyNo = 255;
    QSize inputFrameSize = QSize(0, 0);
    bool maskEnabled = false;
    double maskTop = 0.0;
    double maskBottom = 0.0;
    double maskLeft = 0.0;
    double maskRight = 0.0;
    QString maskShapePath;
    QImage inputImage;
    bool trailing = false;

    // The input part back to "no input".
    void clearInput()
    {
        sourceType = 0;
        cropEnabled = false;
        cropRect = QRect(0, 0, 0, 0);
        inputName = QString();
        inputKeyNo = 255;
        inputFrameSize = QSize(0, 0);
    }
};

} // namespace Model

Q_DECLARE_METATYPE(Model::sLayerVideoConfig)
