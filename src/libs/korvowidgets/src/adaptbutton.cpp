/*
 * A push button whose fixed width follows its label: the text's width in the button's font plus 32
 * pixels, recomputed by setButtonText.
 */
#include <korvowidgets/adaptbutton.h>

#include <QVariant>

namespace Korvo {
namespace Widgets {

AdaptButton::AdaptButton(QWidget* parent) : QPushButton(parent)
{
    setProperty("AdaptButton", true);
}

void AdaptButton::setButtonText(const QString& text)
{
    setText(text);
    m_text = text;
    update();
}

void AdaptButton::update()
{
    setFixedWidth(fontMetrics().horizontalAdvance(m_text) + 32);
}

} // namespace Widgets
} // namespace Korvo
