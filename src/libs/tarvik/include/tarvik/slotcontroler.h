#pragma once
// The controller around one card slot: whether a connector of a card is in use, and the
// connector switch information sent to the device and into the model.

#include <tarvik/tarvik_global.h>

#include <model/slot.h>
#include <publicfiles/parameter.h>

#include <QObject>

#include <map>
#include <memory>

namespace Tarvik {

using SlotParameters = std::map<Model::Slot::ParameterType, any>;

class TARVIK_EXPORT SlotControler : public QObject
{
    Q_OBJECT
public:
    explicit SlotControler(std::shared_ptr<Model::Slot> slot);
    ~SlotControler() override;

    bool isConnectorBusy(const int& slotPos, const int& connector) const;
    bool updateObject(const SlotParameters& map);
    bool updateFullDatail();

private:
    std::shared_ptr<Model::Slot> m_pSlot;
};

} // namespace Tarvik
