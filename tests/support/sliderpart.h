#pragma once
// Where a slider's style draws one of its parts (the handle, the groove), from the options
// QSlider itself paints with, so that a test presses the handle where a user sees it.

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace tiventest {

inline QRect sliderPart(const QSlider* slider, QStyle::SubControl part = QStyle::SC_SliderHandle)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_All;
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    // As QSlider: a vertical slider has its minimum at the bottom unless inverted.
    option.upsideDown = slider->orientation() == Qt::Horizontal
                            ? slider->invertedAppearance() != (slider->layoutDirection() == Qt::RightToLeft)
                            : !slider->invertedAppearance();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, part, slider);
}

// The handle pressed, moved `dx` pixels across in `moves` moves with the button held (the
// events of each handled before the next), and released there, as a mouse drags it.
inline void dragSliderHandle(QSlider* slider, int dx, int moves)
{
    const QPoint from = sliderPart(slider).center();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= moves; ++i) {
        const QPoint at = from + QPoint(dx * i / moves, 0);
        QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, from + QPoint(dx, 0));
    QCoreApplication::processEvents();
}

} // namespace tiventest
