/*
 * Makes separator lines: each factory sets up a box layout, adds a QFrame of fixed thickness to it
 * and returns the frame.
 */
#include <korvowidgets/frameline.h>

#include <QBoxLayout>
#include <QFrame>

namespace Korvo {
namespace Widgets {

FrameLine::FrameLine(QObject* parent) : QObject(parent) {}

// Overwrites the spacing and margins of a layout passed in, so a caller wanting others must set
// them afterwards. A line width of 1 with a margin of 8 takes 8 + 1 + 8 = 17 pixels of height.
QFrame* FrameLine::createHorizontalLine(QHBoxLayout* layout, QWidget* parent, const uint& lineWidth, const uint& margin)
{
    if (!layout)
        layout = new QHBoxLayout;
    auto* line = new QFrame(parent);
    layout->setSpacing(0);
    layout->setContentsMargins(0, int(margin), 0, int(margin));
    line->setFixedHeight(int(lineWidth));
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(int(lineWidth));
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(line);
    return line;
}

// Here the margin goes to the left and right, and the width is what stays fixed.
QFrame* FrameLine::createVerticalLine(QVBoxLayout* layout, QWidget* parent, const uint& lineWidth, const uint& margin)
{
    if (!layout)
        layout = new QVBoxLayout;
    auto* line = new QFrame(parent);
    layout->setSpacing(0);
    layout->setContentsMargins(int(margin), 0, int(margin), 0);
    line->setFixedWidth(int(lineWidth));
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(int(lineWidth));
    line->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    layout->addWidget(line);
    return line;
}

} // namespace Widgets
} // namespace Korvo
