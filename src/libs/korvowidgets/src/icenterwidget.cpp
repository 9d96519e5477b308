/*
 * Base frame for centre pages: it stores an id, sets up widgets and connections, and calls
 * retranslateUi() on a language change.
 */
#include <korvowidgets/icenterwidget.h>

#include <QEvent>

namespace Korvo {
namespace Widgets {

ICenterWidget::ICenterWidget(Zelk::Utils::Id id, QWidget* parent) : QFrame(parent), m_id(id)
{
    setFocusPolicy(Qt::ClickFocus);
    // During construction these calls cannot reach a subclass's overrides, so a subclass must do
    // its own setup in its own constructor.
    createWidgets();
    createConnects();
}

void ICenterWidget::setMode(Zelk::Utils::Id) {}

void ICenterWidget::enterWindow()
{
    m_leave = false;
}

void ICenterWidget::leaveWindow()
{
    m_leave = true;
}

void ICenterWidget::retranslateUi() {}

QRect ICenterWidget::getMaskRect()
{
    return rect();
}

void ICenterWidget::raiseWindow()
{
    // raise() reorders siblings, while activateWindow() acts on the top-level window.
    raise();
    activateWindow();
}

void ICenterWidget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void ICenterWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void ICenterWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

} // namespace Widgets
} // namespace Korvo
