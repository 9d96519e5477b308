/*
 * Sets up a fixed-size, checkable strip tile and narrows its mouse handling to the left button.
 * Presses and moves are handed straight to Qt's button classes, passing over the direct base
 * class.
 */
#include "qzflickritem.h"

#include <QMouseEvent>

namespace Vantrel {
namespace Internal {

QzFlickrItem::QzFlickrItem(QWidget* parent)
    : Korvo::Utils::FlickrItem(parent)
{
    // The size is also given in sizeHint(), and the width again in the style sheet below, so a
    // change has to be made in all three.
    setFixedSize(130, 56);
    setCheckable(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setStyleSheet(QStringLiteral(
        "QToolButton{min-width:130px;max-width:130px;border:2px solid #406a87; background-color:#213747;color:#07d5f0;}"
        "QToolButton:hover{border:2px solid #5d97c0;background-color:rgb(54,88,112);color:#0ad4f0;}"
        "QToolButton:pressed{border:2px solid #1e4661; background-color:rgb(22,38,50);color:#0f8394;}"
        "QToolButton:checked{border:2px solid #1e4661; background-color:rgb(22,38,50);color:#0f8394;}"
        "QToolButton{border-image:none;}"
        "QToolButton{border-radius:4px;}"));
}

void QzFlickrItem::mousePressEvent(QMouseEvent* event)
{
    // Other buttons end here and do not press the tile.
    if (event->button() != Qt::LeftButton)
        return;
    setProperty("Checked", true);
    QToolButton::mousePressEvent(event);
}

void QzFlickrItem::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractButton::mouseMoveEvent(event);
}

} // namespace Internal
} // namespace Vantrel
