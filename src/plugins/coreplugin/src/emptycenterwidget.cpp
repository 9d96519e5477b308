#include "emptycenterwidget.h"

namespace Core {
namespace Internal {

EmptyCenterWidget::EmptyCenterWidget(QWidget* parent)
    : Korvo::Widgets::ICenterWidget("Korvo.EmptyCenter", parent)
{
}

void EmptyCenterWidget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
}

} // namespace Internal
} // namespace Core
