/*
 * Holds small helpers for the widgets: refreshing a style, selecting a spin box's text on entry,
 * cutting child-to-owner connections, and giving step buttons their icons.
 */
#include "stripparts.h"

#include <korvoutils/icon.h>

#include <QAbstractSpinBox>
#include <QEvent>
#include <QStyle>
#include <QWidget>
#include <QTimer>

namespace Korvo {
namespace Widgets {

void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void selectAllOnEntry(QObject* edit, QEvent* event)
{
    auto* spin = qobject_cast<QAbstractSpinBox*>(edit);
    if (!spin || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::FocusIn))
        return;
    // The delay lets the spin box finish handling the press first, which would otherwise clear the
    // selection; passing spin as context cancels the call if it is destroyed meanwhile.
    QTimer::singleShot(0, spin, [spin] {
        if (spin->isEnabled())
            spin->selectAll();
    });
}

void detachChildren(QObject* owner)
{
    // findChildren searches the whole tree, so nested children are cut too; their connections to
    // other receivers stay.
    for (QObject* child : owner->findChildren<QObject*>())
        QObject::disconnect(child, nullptr, owner, nullptr);
}

void setStepButtonIcons(QToolButton* minus, QToolButton* plus)
{
    // The theme's dimmed step marks show a step button that cannot be used.
    const auto stepIcon = [](const char* name, const char* disabled) {
        QIcon icon = Utils::Icon::fromTheme(QLatin1String(name), QString());
        const QString file = Utils::Icon::imageFileName(QLatin1String(disabled), QString());
        // Without a file, Qt derives the disabled look from the normal icon.
        if (!file.isEmpty())
            icon.addFile(file, QSize(), QIcon::Disabled);
        return icon;
    };
    minus->setIcon(stepIcon("icon_step_minus", "step_minus_disabled"));
    plus->setIcon(stepIcon("icon_step_plus", "step_plus_disabled"));
    for (QToolButton* b : {minus, plus})
        b->setIconSize(QSize(20, 20));
}

} // namespace Widgets
} // namespace Korvo
