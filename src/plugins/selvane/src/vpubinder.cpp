/*
 * Reaches the wanted resource counts in two passes: the first releases VPUs and emptied cards into
 * m_pool, the second binds slots from the pool to the cards that gained. Changes to the device go
 * through VpuOperations, so a caller can replace them. The helpers share m_device, m_pool and
 * m_failure, which apply() sets up. A refused call puts its text in m_failure and its false
 * travels straight up; steps already done are not rolled back.
 */
#include "vpubinder.h"

#include <jastro/slotitem.h>
#include <model/connector.h>
#include <model/device.h>
#include <model/screen.h>
#include <model/slot.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/resources.h>
#include <tarvik/screencontrol.h>

#include <QCoreApplication>

#include <algorithm>

namespace Selvane {
namespace Internal {

namespace {

// The screens of the slot's device that have layers and an output on the slot.
std::vector<std::shared_ptr<Model::Screen>> screensWithLayersOn(const SlotPtr& slot)
{
    std::vector<std::shared_ptr<Model::Screen>> found;
    // A null slot, or one without a device, gives an empty list, and clearScreensOf() then
    // succeeds with nothing to do.
    const auto device = slot ? slot->parent() : nullptr;
    if (!device)
        return found;
    for (const auto& screen : device->getScreens()) {
        // A screen without layers has nothing to lose, so it is neither cleared nor counted for
        // the user's question.
        if (!screen || screen->getLayers().empty())
            continue;
        const QList<Model::weak_ROutput> outputs = screen->getOutputs();
        const bool onSlot = std::any_of(outputs.begin(), outputs.end(), [&slot](const Model::weak_ROutput& o) {
            if (!o.data())
                return false;
            // An output can list several slot and connector pairs; one pair on this slot is
            // enough.
            for (const auto& pair : o.data()->getSlotConnectors())
                if (pair.first == slot)
                    return true;
            return false;
        });
        if (onSlot)
            found.push_back(screen);
    }
    return found;
}

bool isOutputCard(const SlotPtr& slot)
{
    return slot && slot->getType() == Model::Slot::OutputCard;
}

} // namespace

bool VpuOperations::resetVPU(const SlotPtr& vpu, const SlotPtr& slot)
{
    // The controller is made for the device of the slot, so slot must not be null and must still
    // have its parent.
    return Tarvik::DeviceControler(slot->parent()).resetVPU(vpu, slot);
}

bool VpuOperations::setVPU(const SlotPtr& vpu, const SlotPtr& slot)
{
    return Tarvik::DeviceControler(slot->parent()).setVPU(vpu, slot);
}

bool VpuOperations::removeOutput(const std::shared_ptr<Model::Device>& device, Model::weak_ROutput output)
{
    return Tarvik::DeviceControler(device).removeOutput(output);
}

bool VpuOperations::clearScreen(const std::shared_ptr<Model::Screen>& screen)
{
    return Tarvik::ScreenControl(screen).clear();
}

void VpuOperations::addAllOutput(const std::shared_ptr<Model::Device>& device)
{
    // Every free connector of every card but the VPUs: a card bound as VPU lost its
    // outputs on purpose.
    if (!device)
        return;
    // Nothing is returned from here, so this step cannot turn a finished run into a failed one.
    Tarvik::DeviceControler controller(device);
    for (const auto& slot : device->getSlots())
        if (slot && !slot->isVPU())
            for (const auto& connector : slot->getConnectors())
                if (!connector->used())
                    controller.addOutputputForConnector(slot->getPos(), connector->getPosition());
}

QString VpuBinder::nameOf(const SlotPtr& slot) const
{
    return slotName(m_device ? m_device->getModelID() : 0, slot->getPos());
}

void VpuBinder::toPool(const SlotPtr& slot)
{
    // A slot serves one slot only, so it is offered once.
    if (!m_pool.contains(slot))
        m_pool.append(slot);
}

bool VpuBinder::clearScreensOf(const SlotPtr& slot)
{
    // Stops at the first refusal; screens cleared before it stay cleared.
    for (const auto& screen : screensWithLayersOn(slot))
        if (!m_ops.clearScreen(screen)) {
            m_failure = tr("Clearing the screen %1 failed.").arg(screen->getName());
            return false;
        }
    return true;
}

// Leaves the pool alone: applySteps() adds the released slot itself, while clearSteps() has no use
// for a pool.
bool VpuBinder::release(const SlotPtr& vpu, const SlotPtr& slot)
{
    if (m_ops.resetVPU(vpu, slot))
        return true;
    m_failure = tr("Releasing the VPU %1 from %2 failed.").arg(nameOf(vpu), nameOf(slot));
    return false;
}

// Binds up to count slots from the front of the pool to target and takes them out of the pool. A
// pool shorter than count is no failure: fewer slots are bound and the result is still true.
bool VpuBinder::assign(const SlotPtr& target, int count)
{
    const auto device = target->parent();
    for (int i = 0; i < count && i < m_pool.size(); ++i) {
        const SlotPtr vpu = m_pool.at(i);
        // A card cannot be its own VPU, so it is passed over and the range grows by one if the
        // pool allows. With the pool S1, S2, S3, target S2 and count 2, S1 is bound, S2 raises
        // count to 3, and S3 is bound.
        if (vpu == target) {
            if (count + 1 <= m_pool.size())
                ++count;
            continue;
        }
        // The card's outputs go before it is bound, since a card serving as VPU keeps none. If the
        // binding is then refused, apply() restores them through addAllOutput().
        for (const auto& output : getOutputsOfSlot(vpu))
            if (!m_ops.removeOutput(device, output)) {
                m_failure = tr("Removing the output %1 failed.").arg(output.data() ? output.data()->getName() : QString());
                return false;
            }
        if (!m_ops.setVPU(vpu, target)) {
            m_failure = tr("Setting %1 as VPU of %2 failed.").arg(nameOf(vpu), nameOf(target));
            return false;
        }
    }
    // Erased after the loop so that the indexes above stay valid. A passed-over target goes too,
    // and the minimum keeps the end inside a short pool.
    m_pool.erase(m_pool.begin(), m_pool.begin() + std::min(count, int(m_pool.size())));
    return true;
}

bool VpuBinder::apply(const std::shared_ptr<Model::Device>& device, const QList<VpuColumn>& columns)
{
    m_device = device;
    // A binder can be used again: slots and messages of an earlier run must not leak into this
    // one.
    m_pool.clear();
    m_failure.clear();
    if (!device)
        return true;
    const bool done = applySteps(columns);
    // Also after a refusal: a card whose outputs went before its binding was refused
    // gets them back.
    m_ops.addAllOutput(device);
    return done;
}

bool VpuBinder::applySteps(const QList<VpuColumn>& columns)
{
    const auto& device = m_device;

    // The first pass judges every slot by its state before the run: a VPU released by an
    // earlier column is not taken for a free card that lost its resource.
    struct Before
    {
        bool isVPU;
        int vpus;
    };
    // Null slots get an entry as well, because the first pass reads both lists with the same
    // index.
    QList<Before> before;
    for (const VpuColumn& column : columns)
        before.append({column.slot && column.slot->isVPU(), column.slot ? int(column.slot->getVPUs().size()) : 0});

    for (int i = 0; i < columns.size(); ++i) {
        const SlotPtr& slot = columns.at(i).slot;
        const int n = columns.at(i).resources;
        // A slot that was a VPU at the start has nothing to release here; its master's column
        // decides about it.
        if (!slot || before.at(i).isVPU)
            continue;
        const int v = before.at(i).vpus;
        // The card itself counts as one resource, so n resources mean n - 1 VPUs. With v = 3 and n
        // = 2, the loop releases 3 - 2 + 1 = 2 VPUs and one stays.
        if (n >= 1 && v > n - 1) {
            // A copy, so the indexes keep pointing at the same VPUs while the releases change the
            // slot's own list.
            const auto vpus = slot->getVPUs();
            for (int k = 0; k < v - n + 1 && k < int(vpus.size()); ++k) {
                if (!release(vpus.at(size_t(k)), slot))
                    return false;
                toPool(vpus.at(size_t(k)));
            }
            if (!clearScreensOf(slot))
                return false;
        } else if (n == 0) {
            // No resources left: the card gives up its VPUs and then itself. A card with two VPUs
            // thus adds three slots to the pool, its own last.
            for (const auto& vpu : slot->getVPUs()) {
                if (!release(vpu, slot))
                    return false;
                toPool(vpu);
            }
            if (!clearScreensOf(slot))
                return false;
            toPool(slot);
        }
    }

    // The second pass starts when the pool is complete, so a column can take slots released by a
    // later one. It reads the present VPU counts, not those in before.
    for (const VpuColumn& column : columns) {
        const SlotPtr& slot = column.slot;
        if (!slot)
            continue;
        const int v = int(slot->getVPUs().size());
        if (column.resources <= v + 1)
            continue;
        // The number of VPUs still to bind: 3 resources on a card with no VPU give 3 - 0 - 1 = 2.
        const int m = column.resources - v - 1;
        if (!clearScreensOf(slot))
            return false;
        // A card that is still a VPU has to leave its master before it can take VPUs of its own.
        // The master is then served from the front of the pool.
        if (slot->isVPU()) {
            for (const auto& master : device->getSlots()) {
                if (!isOutputCard(master))
                    continue;
                const auto vpus = master->getVPUs();
                if (std::find(vpus.begin(), vpus.end(), slot) == vpus.end())
                    continue;
                if (!release(slot, master))
                    return false;
                toPool(slot);
                if (!assign(master, 1))
                    return false;
            }
        }
        // The slot may itself be in the pool, from the release above or from the first pass;
        // assign() passes over it.
        if (!assign(slot, m))
            return false;
    }
    return true;
}

bool VpuBinder::clear(const std::shared_ptr<Model::Device>& device)
{
    m_device = device;
    m_failure.clear();
    if (!device)
        return true;
    const bool done = clearSteps();
    // Runs after a refusal too, because the cards released until then are no longer VPUs and can
    // have their outputs again.
    m_ops.addAllOutput(device);
    return done;
}

bool VpuBinder::clearSteps()
{
    for (const auto& slot : m_device->getSlots()) {
        if (!isOutputCard(slot) || slot->getVPUs().empty())
            continue;
        for (const auto& vpu : slot->getVPUs())
            if (!release(vpu, slot))
                return false;
        // The card's layer resources shrank: its screens' layers may no longer fit.
        if (!clearScreensOf(slot))
            return false;
    }
    return true;
}

// Tests the same cards as clearSteps(), those with at least one VPU, but changes nothing, so it
// can be called before asking the user.
bool VpuBinder::clearErasesLayers(const std::shared_ptr<Model::Device>& device)
{
    if (!device)
        return false;
    for (const auto& slot : device->getSlots())
        if (isOutputCard(slot) && !slot->getVPUs().empty() && !screensWithLayersOn(slot).empty())
            return true;
    return false;
}

} // namespace Internal
} // namespace Selvane
