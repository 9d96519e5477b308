// The port enumerators of the server (LAN discovery, USB and serial polling) behind the
// device finder's enumerator interface.

#include "pemoserverdiscovery/iportenumerator.h"

#include <pemoserverenumerators/deviceportenumerator.h>

namespace {

class BuiltInPortEnumerator : public IPortEnumerator
{
public:
    void init(const std::vector<std::uint64_t>& linkModes) override { m_enumerator.init(linkModes); }
    void unInit(const std::vector<std::uint64_t>& linkModes) override { m_enumerator.unInit(linkModes); }
    void removeDevPortFromEnumerator(const std::string& portText, INTER_ST::emLinkType linkType) override
    {
        m_enumerator.removeDevPortFromEnumerator(portText, linkType);
    }
    void clearNetCard_HLHT() override { m_enumerator.clearNetCard_HLHT(); }

private:
    DevicePortEnumerator m_enumerator;
};

} // namespace

std::shared_ptr<IPortEnumerator> createDevicePortEnumerator()
{
    return std::make_shared<BuiltInPortEnumerator>();
}
