#pragma once
// Pieces shared by the source strips.

#include <QBoxLayout>
#include <QToolButton>

#include <functional>

class QMouseEvent;

namespace Korvo {
namespace Widgets {

class NaviSliderFrame;

// The common set-up of the vertical source strips: orientation, themed sheet, arrows
// only, no margins or spacing, no scroll bar, the empty-strip picture.
void setUpSourceStrip(NaviSliderFrame* strip);

// Runs a drag from a strip unless the right button is held or the strip is disabled.
void dragFromStrip(QWidget* strip, QMouseEvent* event, const std::function<void()>& drag);

// Re-applies the style sheet after a dynamic property changed, and repaints.
void repolish(QWidget* widget);

// Selects the whole text of an edit on the next event-loop pass after a press or focus.
void selectAllOnEntry(QObject* edit, QEvent* event);

QPixmap emptyStripPicture();

// Adds, under the content area, a 51-px bar with a separator line and the two arrows.
void addArrowBar(QBoxLayout* mainLayout, QWidget* parent, QToolButton* prev, QToolButton* next);

// Drops every connection from the owner's children to the owner; called first in its
// destructor. QWidget's own destructor still hides a window and then deletes the children,
// after the owner's part is gone: a child that loses focus then (an edit that commits its
// text) must reach nothing of what is left of the owner.
void detachChildren(QObject* owner);

// Gives the minus and plus step buttons of the value editors their pictures.
void setStepButtonIcons(QToolButton* minus, QToolButton* plus);

} // namespace Widgets
} // namespace Korvo
