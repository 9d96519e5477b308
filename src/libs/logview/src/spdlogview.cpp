/*
 * Fills the inherited table m_formats for keys 0 to 5 with the view's font and a colour, three of
 * them mixed from the palette's text colour.
 */
#include <zelkspdlog/spdlogview.h>

#include <QBrush>
#include <QPalette>

namespace spdlog {

SpdLogView::SpdLogView(QWidget* parent)
    : Zelk::Utils::OutputLogView(parent)
{
    // During construction this virtual call runs the version in this class, even when a further
    // derived object is being built.
    initFormats();
}

SpdLogView::~SpdLogView() = default;

void SpdLogView::initFormats()
{
    const QPalette palette = innerWidget()->palette();
    const QColor text = palette.color(palette.currentColorGroup(), QPalette::Text);
    const QColor colours[6] = {
        mixColors(text, QColor(Qt::blue)),  // 0
        QColor(Qt::blue),                   // 1
        QColor(Qt::black),                  // 2
        mixColors(text, QColor(Qt::green)), // 3
        QColor(Qt::red),                    // 4
        mixColors(text, QColor(Qt::red)),   // 5
    };
    for (int key = 0; key < 6; ++key) {
        QTextCharFormat& format = m_formats[key];
        format.setFont(font());
        format.setForeground(QBrush(colours[key]));
    }
}

} // namespace spdlog
