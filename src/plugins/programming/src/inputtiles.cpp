/*
 * Builds the draggable tiles for inputs and materials, along with the MIME payloads their drags
 * carry. An input tile keeps a weak handle and resolves it whenever it needs the name, while its
 * picture changes only when refreshVideo() is called. A material tile reads its material during
 * construction and drags with the key number and type stored then.
 */
#include "inputtiles.h"

#include <coreplugin/icore.h>
#include <orvane/orvaner.h>

#include <QDebug>
#include <QDrag>
#include <QElapsedTimer>
#include <QMimeData>
#include <QMouseEvent>

flickrInputItem::flickrInputItem(const Model::weak_RInput& input, QWidget* parent)
    : Korvo::Utils::FlickrItem(parent), m_input(input)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(96, 54));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    retranslateUi();
    // Until the first video refresh the tile shows a black picture where the input's will be.
    QPixmap black(iconSize());
    black.fill(Qt::black);
    setIcon(QIcon(black));
}

void flickrInputItem::refreshVideo()
{
    // The frame at the icon's size: a full-size frame would be converted and scaled for
    // every tile at every refresh. The no-signal fill comes in its own size (none before
    // the first frame); the tile shows it at its icon size, black until a frame arrives.
    Core::ICore::getInputVideoFrame(m_input, m_preview, iconSize());
    // This black picture survives only while m_preview is null. A frame of another size is
    // stretched to fill the icon, so 400x300 becomes 96x54 without bars.
    QPixmap shown(iconSize());
    shown.fill(Qt::black);
    if (!m_preview.isNull())
        shown = m_preview.size() == iconSize()
                    ? m_preview
                    : m_preview.scaled(iconSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    setIcon(QIcon(shown));
    update();
}

// Gives an empty string once the input is gone, which leaves the label blank at the next
// retranslateUi().
QString flickrInputItem::inputName() const
{
    return m_input.data() ? m_input.data()->getName() : QString();
}

void flickrInputItem::retranslateUi()
{
    setText(inputName());
}

// The caller owns the result until QDrag::setMimeData() takes it over.
QMimeData* flickrInputItem::dragData(const QString& inputName)
{
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/tiven.interface.input"), inputName.toUtf8());
    return data;
}

void flickrInputItem::mouseMoveEvent(QMouseEvent* event)
{
    // A held right button blocks the drag even if the left one is down too.
    if (!isEnabled() || (event->buttons() & Qt::RightButton)) {
        qDebug() << "drag to add layer: " << event->buttons() << isEnabled();
        return;
    }
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QString name = inputName();
    qDebug() << "Create layer: Start drag, source name is " << name;
    QElapsedTimer timer;
    timer.start();
    // Qt deletes the drag object itself after exec(), which returns only when the drag ends, so
    // the logged time includes the user's dragging.
    auto* drag = new QDrag(this);
    drag->setMimeData(dragData(name));
    drag->exec(Qt::MoveAction);
    qDebug().noquote()
        << QStringLiteral("Create layer: End drag, source name is %1,time consuming %2 ms.").arg(name).arg(timer.elapsed());
}

flickMaterailItem::flickMaterailItem(uchar keyNo, int type, QWidget* parent)
    : QToolButton(parent), m_keyNo(keyNo), m_type(type)
{
    setFixedSize(kTileSize);
}

// A null material gives key number 0 and type 0, with no tool tip, icon or text.
flickMaterailItem::flickMaterailItem(const Model::weak_materail& material, QWidget* parent)
    : flickMaterailItem(material.data() ? material.data()->getKeyNo() : 0,
                        material.data() ? int(material.data()->getType()) : 0, parent)
{
    setProperty("materailTile", true);
    setIconSize(kTileSize - QSize(4, 4));
    if (const Model::Materail* m = material.data()) {
        setToolTip(m->getName());
        // Without a valid thumbnail key the image key is loaded, and if that yields no picture the
        // name is shown.
        const QString key = Orvaner::isValidKey(m->thumbKey()) ? m->thumbKey() : m->imageKey();
        const QPixmap thumb = Orvaner::instance()->load(key, QImage::Format_ARGB32);
        if (!thumb.isNull())
            setIcon(QIcon(thumb));
        else
            setText(m->getName());
    }
}

// Key number 3 with type 1 becomes "3,1"; the uchar is formatted as a number, not a character.
QMimeData* flickMaterailItem::dragData(uchar keyNo, int type)
{
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/tiven.interface.materail"),
                  QStringLiteral("%1,%2").arg(keyNo).arg(type).toUtf8());
    return data;
}

void flickMaterailItem::mousePressEvent(QMouseEvent* event)
{
    // The base class handles the press before exec() blocks; the drag starts on the press itself,
    // without waiting for movement.
    QToolButton::mousePressEvent(event);
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(dragData(m_keyNo, m_type));
    drag->exec(Qt::MoveAction);
}
