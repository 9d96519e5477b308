// Thumbnails of the buses and the PGM capture.

#include <tarvik/screencontrol.h>

#include "screencontrolparts.h"

#include <control/operationinterface.h>
#include <model/device.h>
#include <orvane/orvaner.h>

#include <QDebug>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Tarvik {

using Model::Layer;
using Model::Screen;
using Internal::layersOf;

QPixmap ScreenControl::generatePixmap(Model::ScreenBase::OperationTarget target) const
{
    return target == Model::ScreenBase::TargetPGM ? generatePGMPixmap() : generatePVWPixmap();
}

QPixmap ScreenControl::generatePGMPixmap() const
{
    if (!hasDevice())
        return QPixmap();
    return generateScreenMosaicPixmap(layersOf(m_pScreenInfo->getPGMLayers()), PGMPixmap);
}

QPixmap ScreenControl::generatePVWPixmap() const
{
    if (!hasDevice())
        return QPixmap();
    return generateScreenMosaicPixmap(m_pScreenInfo->getPVWLayers(), PVWPixmap);
}

QPixmap ScreenControl::generateScreenMosaicPixmap(const std::vector<std::shared_ptr<Model::Layer>>& layers,
                                                  GeneratePixmapType type) const
{
    const Screen& s = *m_pScreenInfo;
    const QRect mosaic = s.getScreenMosaicRect();
    QRect canvas = mosaic;
    for (const auto& layer : layers)
        canvas = canvas.united(layer->getWindowRect());
    const QPoint origin = canvas.topLeft();
    const auto thumb = [&](const QRect& r) {
        return QRect((r.x() - origin.x()) / 5 + 40, (r.y() - origin.y()) / 5 + 40, r.width() / 5, r.height() / 5);
    };

    QImage image(canvas.width() / 5 + 80, canvas.height() / 5 + 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(23, 24, 26, 255));
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    QPen pen(QColor(255, 255, 255, 255), 1, Qt::SolidLine);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);

    painter.save();
    const QRect outline = thumb(mosaic);
    painter.drawRects(&outline, 1);
    painter.restore();

    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    for (const auto& output : s.getOutputs()) {
        if (!output.data())
            continue;
        QRect area(output->getOrgPoint(), output->getFrameRate());
        if (output->getInterceptEnable()) {
            const QRect cut = output->getIntercept();
            area = QRect(output->getOrgPoint() + cut.topLeft(), cut.size());
        }
        const QRect t = thumb(area);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(t, QColor(45, 45, 51, 50));
        painter.drawRect(t);
        painter.drawText(t, Qt::AlignCenter, output->getName());
        painter.restore();
    }

    const auto bkg = type == PVWPixmap ? s.getPVWBKG() : s.getPGMBKG();
    if (bkg.data()) {
        const QPixmap picture = Orvaner::instance()->load(bkg->thumbKey(), QImage::Format_RGB32);
        if (!picture.isNull())
            painter.drawPixmap(outline, picture);
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Stable by z-order: layers of equal z-order are all drawn, in list order.
    auto ordered = layers;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->getZOrder() < b->getZOrder(); });
    const auto device = s.getParent();
    for (const auto& layer : ordered) {
        const QRect t = thumb(layer->getWindowRect());
        const auto source = layer->getLayerSource();
        if (source.first == Layer::InputSource) {
            painter.drawPixmap(t, Layer::defaultPixmap());
            const auto input = device ? device->findInput(source.second) : Model::weak_RInput();
            if (input.data())
                painter.drawText(t, Qt::AlignCenter, input->getName());
        } else {
            painter.fillRect(t, Qt::black);
        }
        painter.save();
        painter.setPen(QPen(layer->getDefaultColor()));
        painter.drawRect(t);
        painter.restore();
    }

    const auto logo = type == PVWPixmap ? s.getPVWLogo() : s.getPGMLogo();
    if (logo.data()) {
        const QPoint pos = type == PVWPixmap ? s.getPVWLogoPos() : s.getPGMLogoPos();
        const QSize size = logo->size();
        const auto roundUp = [](double v) { return int(std::floor(v + 0.5)); };
        const QRect target(roundUp((pos.x() - origin.x()) / 5.0) + 40, roundUp((pos.y() - origin.y()) / 5.0) + 40,
                           roundUp(size.width() / 5.0), roundUp(size.height() / 5.0));
        const QPixmap picture = Orvaner::instance()->load(logo->thumbKey(), QImage::Format_ARGB32);
        if (!picture.isNull())
            painter.drawPixmap(target, picture);
    }
    painter.end();
    return QPixmap::fromImage(image);
}

bool ScreenControl::capturePGM(QString& error)
{
    if (!m_pScreenInfo) {
        qCritical() << "screen is nullptr.";
        return false;
    }
    ScreenParameters map;
    map[Screen::PGMCapture] = true;
    if (!OperationInterface::instance()->execUpdateTask(map, *m_pScreenInfo, error)) {
        qCritical().noquote() << "failed, because" << error << identity();
        return false;
    }
    qDebug() << "PGM capture image :" << m_pScreenInfo->getLiveCaptureImage();
    return true;
}

} // namespace Tarvik
