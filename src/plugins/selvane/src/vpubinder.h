#pragma once
// Turns the resource counts of the slot resource view into VPU bindings on the device.
// Each column's slot gives its resources: itself plus one per bound VPU. Slots whose
// resources were dragged away release VPUs (or themselves) into a pool; slots that
// gained resources take VPUs from it. Every device call stops the run when it is
// refused, and failure() then names the call.

#include <model/output.h>

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <memory>

namespace Model {
class Device;
class Screen;
class Slot;
} // namespace Model

namespace Selvane {
namespace Internal {

using SlotPtr = std::shared_ptr<Model::Slot>;

// The device calls of a run; the default ones go through the device controller.
class VpuOperations
{
public:
    virtual ~VpuOperations() = default;
    virtual bool resetVPU(const SlotPtr& vpu, const SlotPtr& slot);
    virtual bool setVPU(const SlotPtr& vpu, const SlotPtr& slot);
    virtual bool removeOutput(const std::shared_ptr<Model::Device>& device, Model::weak_ROutput output);
    virtual bool clearScreen(const std::shared_ptr<Model::Screen>& screen);
    // Gives every free connector of the cards that are not VPUs its output again.
    virtual void addAllOutput(const std::shared_ptr<Model::Device>& device);
};

struct VpuColumn
{
    SlotPtr slot;
    int resources = 0;
};

class VpuBinder
{
    Q_DECLARE_TR_FUNCTIONS(Selvane::Internal::VpuBinder)
public:
    explicit VpuBinder(VpuOperations& operations) : m_ops(operations) {}

    // Applies the columns' resource counts, in the order given.
    bool apply(const std::shared_ptr<Model::Device>& device, const QList<VpuColumn>& columns);
    // Releases every VPU of the device's output cards and clears the screens with layers
    // on those cards.
    bool clear(const std::shared_ptr<Model::Device>& device);
    // A screen with layers uses an output card that has VPUs: clearing erases layers.
    static bool clearErasesLayers(const std::shared_ptr<Model::Device>& device);

    QString failure() const { return m_failure; }

private:
    bool applySteps(const QList<VpuColumn>& columns);
    bool clearSteps();
    bool clearScreensOf(const SlotPtr& slot);
    bool release(const SlotPtr& vpu, const SlotPtr& slot);
    bool assign(const SlotPtr& target, int count);
    void toPool(const SlotPtr& slot);
    QString nameOf(const SlotPtr& slot) const;

    VpuOperations& m_ops;
    std::shared_ptr<Model::Device> m_device;
    QList<SlotPtr> m_pool;
    QString m_failure;
};

} // namespace Internal
} // namespace Selvane
