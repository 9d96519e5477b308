/*
 * Styles a slider by filling one style-sheet template with its orientation and colours.
 */
#include <korvoutils/qsshelper.h>

#include <QSlider>

namespace Korvo {
namespace Utils {

void QSShelper::setSlider(QSlider* slider, const QColor& groove, const QColor& fill, const QColor& handle,
                          const QColor& border)
{
    if (!slider)
        return;
    const QString horizontal = slider->orientation() == Qt::Horizontal ? QStringLiteral("horizontal")
                                                                       : QStringLiteral("vertical");
    // The filled part lies on the minimum side: by default left of the handle when horizontal,
    // below it when vertical. The orientation is read at this moment, so changing it later needs
    // another call.
    const QString filled = slider->orientation() == Qt::Horizontal ? QStringLiteral("sub-page")
                                                                   : QStringLiteral("add-page");
    // Replaces any style sheet set on the slider before. The negative margin lets the handle stick
    // out of the 4px groove on both sides: 4 + 4 + 4 gives its 12px.
    slider->setStyleSheet(QStringLiteral("QSlider::groove:%1 { background: %2; border-radius: 2px; %6 }"
                                         "QSlider::%3:%1 { background: %4; border-radius: 2px; }"
                                         "QSlider::handle:%1 { background: %5; border: 1px solid %7;"
                                         " border-radius: 6px; width: 12px; height: 12px; margin: -4px; }")
                              .arg(horizontal, groove.name(), filled, fill.name(), handle.name(),
                                   slider->orientation() == Qt::Horizontal ? QStringLiteral("height: 4px;")
                                                                           : QStringLiteral("width: 4px;"),
                                   border.name()));
}

} // namespace Utils
} // namespace Korvo
