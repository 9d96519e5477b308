#include "pemoserverenumerators/comdeviceenumerator.h"

#include <mutex>

namespace {

const PolledPortEnumerator::Texts kComTexts = {"ComDeviceEnumerator", "ComDeviceEnumerator init ok! ",
                                               "add a com devPort :%s!", "remove a old com devPort :%s!", "comPort:%s"};

} // namespace

ComDeviceEnumerator& ComDeviceEnumerator::instance()
{
    static std::once_flag once;
    static ComDeviceEnumerator* enumerator = nullptr;
    std::call_once(once, [] { enumerator = new ComDeviceEnumerator; });
    return *enumerator;
}

ComDeviceEnumerator::ComDeviceEnumerator() : PolledPortEnumerator(INTER_ST::LINK_TYPE_COM, 7000, kComTexts) {}

void ComDeviceEnumerator::listPorts(std::set<std::string>& ports)
{
    m_enumerator.enumCurAllComPorts(ports);
}
