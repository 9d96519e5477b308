#pragma once
// What the keypad tests share: the fixture, finding a named child, a press or release on a
// band row as the hand gives it, the key pair of a command's page and the input holding it.
#include <commandrig.h>

#include <model/device.h>
#include <model/input.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPair>
#include <QWidget>

namespace vantreltest {

class KeypadFixture : public gulvartest::ConsoleKeys
{
};

template <typename T = QWidget>
T* child(const QWidget& root, const char* name)
{
    return root.findChild<T*>(QLatin1String(name));
}

// A release (or TYPE) on a band row, as the hand chooses a band.
inline void clickFrame(QWidget* frame, QEvent::Type type = QEvent::MouseButtonRelease)
{
    QMouseEvent event(type, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &event);
}

// KEY on the page of COMMAND ("InputCommand", "LayerCommand", ...).
inline QPair<unsigned, unsigned> pairOf(const char* command, unsigned key)
{
    return gulvartest::pk(unsigned(gulvartest::Rig::manager()->page(QLatin1String(command))), key);
}

// The last of the device's inputs, other than BESIDES, that holds PAIR; null when none does.
inline Model::Input* inputHolding(const Model::Device& device, const QPair<unsigned, unsigned>& pair,
                                  const Model::Input* besides = nullptr)
{
    Model::Input* holder = nullptr;
    for (const auto& ref : device.getInputs()) {
        if (ref.data() && ref.data() != besides && ref.data()->isBindKeyPad(pair))
            holder = ref.data();
    }
    return holder;
}

} // namespace vantreltest
