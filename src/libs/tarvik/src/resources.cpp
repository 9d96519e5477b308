/*
 * Finds the screens, outputs and inputs that belong to a slot, or to one connector on it, and
 * keeps no state between calls. Slots come in as weak references that are locked on use, and an
 * expired one gives an empty result or false. The screen queries walk the outputs of the device's
 * screens and match the slot by pointer through isOutputContainsSlot. The device queries walk the
 * device's own lists and match by slot position instead.
 */
#include <tarvik/resources.h>

#include <model/connector.h>
#include <model/device.h>

#include <QDebug>

namespace {

// A null slot gives a null device, so a caller that has tested the device may dereference the slot
// without a second test.
std::shared_ptr<Model::Device> deviceOf(const std::shared_ptr<Model::Slot>& slot)
{
    return slot ? slot->parent() : nullptr;
}

// Inputs or outputs of the slot's device with a connector on a slot at the slot's position.
template<class Ref>
QList<Ref> onSlotPosition(const QList<Ref>& all, const Model::Slot& slot)
{
    QList<Ref> result;
    for (const auto& item : all) {
        if (!item.data())
            continue;
        for (const auto& pair : item->getSlotConnectors()) {
            // Different slot objects at the same position match here, unlike in
            // isOutputContainsSlot, which wants the same object.
            if (pair.first && pair.first->getPos() == slot.getPos()) {
                result.append(item);
                // One hit is enough: an item with two connectors on this slot is still listed
                // once.
                break;
            }
        }
    }
    return result;
}

// Returns the first item with a connector of that position on the slot, in list order, or an empty
// reference when there is none.
template<class Ref>
Ref onConnector(const QList<Ref>& all, const Model::Slot& slot, int connector)
{
    for (const auto& item : all) {
        if (!item.data())
            continue;
        for (const auto& pair : item->getSlotConnectors()) {
            if (pair.first && pair.second && pair.first->getPos() == slot.getPos() &&
                int(pair.second->getPosition()) == connector)
                return item;
        }
    }
    return Ref();
}

} // namespace

std::shared_ptr<Model::Slot> getSlotOfOutput(Model::weak_ROutput output)
{
    if (!output.data())
        return nullptr;
    const auto pairs = output->getSlotConnectors();
    // An output can sit on several connectors; the slot of the first pair stands for it.
    return pairs.isEmpty() ? nullptr : pairs.first().first;
}

bool isOutputContainsSlot(Model::weak_ROutput output, std::weak_ptr<Model::Slot> weakSlot)
{
    const auto slot = weakSlot.lock();
    if (!slot || !output.data())
        return false;
    for (const auto& pair : output->getSlotConnectors()) {
        if (pair.first == slot)
            return true;
    }
    return false;
}

std::vector<std::shared_ptr<Model::Screen>> getScreensOfSlot(std::weak_ptr<Model::Slot> weakSlot)
{
    std::vector<std::shared_ptr<Model::Screen>> result;
    const auto device = deviceOf(weakSlot.lock());
    if (!device)
        return result;
    for (const auto& screen : device->getScreens()) {
        for (const auto& output : screen->getOutputs()) {
            if (isOutputContainsSlot(output, weakSlot)) {
                result.push_back(screen);
                // Stops at the first hit, so a screen with several outputs on the slot appears
                // once.
                break;
            }
        }
    }
    return result;
}

std::vector<std::pair<Model::weak_ROutput, std::shared_ptr<Model::Screen>>>
getOutputOfSlot(std::weak_ptr<Model::Slot> weakSlot, std::weak_ptr<Model::Screen> except)
{
    std::vector<std::pair<Model::weak_ROutput, std::shared_ptr<Model::Screen>>> result;
    const auto device = deviceOf(weakSlot.lock());
    if (!device)
        return result;
    // An empty or expired exception locks to null, which equals no listed screen, so nothing is
    // left out.
    const auto left = except.lock();
    for (const auto& screen : device->getScreens()) {
        if (screen == left)
            continue;
        for (const auto& output : screen->getOutputs()) {
            if (isOutputContainsSlot(output, weakSlot))
                result.emplace_back(output, screen);
        }
    }
    return result;
}

QList<Model::weak_ROutput> getOutputsOfSlot(std::weak_ptr<Model::Slot> weakSlot)
{
    const auto slot = weakSlot.lock();
    const auto device = deviceOf(slot);
    return device ? onSlotPosition(device->getOutputs(), *slot) : QList<Model::weak_ROutput>();
}

QList<Model::weak_RInput> getInputOfSlots(std::weak_ptr<Model::Slot> weakSlot)
{
    const auto slot = weakSlot.lock();
    const auto device = deviceOf(slot);
    return device ? onSlotPosition(device->getInputs(), *slot) : QList<Model::weak_RInput>();
}

Model::weak_ROutput getOutputsOfConnector(std::weak_ptr<Model::Slot> weakSlot, int connector)
{
    const auto slot = weakSlot.lock();
    const auto device = deviceOf(slot);
    const auto found = device ? onConnector(device->getOutputs(), *slot, connector) : Model::weak_ROutput();
    if (!found.data())
        qDebug() << Q_FUNC_INFO << "output is nullptr";
    return found;
}

Model::weak_RInput getInputsOfConnector(std::weak_ptr<Model::Slot> weakSlot, int connector)
{
    const auto slot = weakSlot.lock();
    const auto device = deviceOf(slot);
    const auto found = device ? onConnector(device->getInputs(), *slot, connector) : Model::weak_RInput();
    if (!found.data())
        qDebug() << Q_FUNC_INFO << "input is nullptr";
    return found;
}
