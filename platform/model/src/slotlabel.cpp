#include <model/slotlabel.h>

#include <model/deviceconfigmanager.h>

namespace Model {

namespace {

bool inRange(int slot, int first, int count)
{
    return slot >= first && slot < first + count;
}

} // namespace

QString slotLabel(const s_DeviceConfig* config, int slot, bool multiviewer)
{
    if (!config)
        return QStringLiteral("invalid slot type.");
    if (inRange(slot, config->inputSlotStart, config->inputSlotCount))
        return QStringLiteral("In%1").arg(slot - config->inputSlotStart + 1);
    if (inRange(slot, config->outputSlotStart, config->outputSlotCount)) {
        if (multiviewer && inRange(slot, config->mvrSlotStart, config->mvrSlotCount))
            return QStringLiteral("MVR");
        return QStringLiteral("Out%1").arg(slot - config->outputSlotStart + 1);
    }
    if (inRange(slot, config->expansionSlotStart, config->expansionSlotCount))
        return QStringLiteral("Exp");
    return QStringLiteral("invalid slot type.");
}

QString slotLabel(quint16 modelId, int slot, bool multiviewer)
{
    return slotLabel(DeviceConfigManager::instance()->findDeviceConfigByID(modelId), slot, multiviewer);
}

} // namespace Model
