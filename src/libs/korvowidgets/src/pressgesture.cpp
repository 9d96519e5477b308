#include <korvowidgets/pressgesture.h>

#include <QAbstractButton>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>

namespace Korvo {
namespace Widgets {

namespace {

// Lives on the button (its child) and watches its mouse events and signals.
class PressGesture : public QObject
{
public:
    PressGesture(QAbstractButton* button, QObject* context, std::function<void()> onPress,
                 std::function<void()> onRelease)
        : QObject(button), m_context(context), m_onPress(std::move(onPress)), m_onRelease(std::move(onRelease))
    {
        button->installEventFilter(this);
        connect(button, &QAbstractButton::pressed, this, &PressGesture::pressed);
        connect(button, &QAbstractButton::released, this, &PressGesture::released);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                end(); // a use whose end never reached the button
                m_mouseHeld = true;
            }
            break;
        case QEvent::MouseButtonRelease:
            // The use ends where the mouse is let go, before the button's own handling.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_mouseHeld) {
                m_mouseHeld = false;
                end();
            }
            break;
        case QEvent::Hide:
            m_mouseHeld = false;
            endLater();
            break;
        case QEvent::EnabledChange:
            if (!static_cast<QWidget*>(parent())->isEnabled()) {
                m_mouseHeld = false;
                endLater();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void pressed()
    {
        if (m_down)
            return; // the held mouse came back onto the button
        m_down = true;
        ++m_use;
        if (m_context && m_onPress)
            m_onPress();
    }

    void released()
    {
        if (m_mouseHeld)
            return;
        // The space key, or a click made in code; or the button let go as it is disabled.
        if (static_cast<QWidget*>(parent())->isEnabled())
            end();
        else
            endLater();
    }

    // A button hidden or disabled while down (its page leaving, mostly) ends its use once
    // the hide is over: the release may switch the page itself, which must not happen
    // inside the page switch that hides the button.
    void endLater()
    {
        if (!m_down)
            return;
        const quint64 use = m_use;
        QMetaObject::invokeMethod(this, [this, use] {
            if (use == m_use)
                end();
        }, Qt::QueuedConnection);
    }

    void end()
    {
        if (!m_down)
            return;
        m_down = false;
        if (m_context && m_onRelease)
            m_onRelease();
    }

    QPointer<QObject> m_context;
    std::function<void()> m_onPress;
    std::function<void()> m_onRelease;
    bool m_mouseHeld = false;
    bool m_down = false;
    quint64 m_use = 0; // the uses begun so far
};

} // namespace

void connectPressGesture(QAbstractButton* button, QObject* context, std::function<void()> onPress,
                         std::function<void()> onRelease)
{
    if (button)
        new PressGesture(button, context, std::move(onPress), std::move(onRelease));
}

} // namespace Widgets
} // namespace Korvo
