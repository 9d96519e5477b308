#pragma once

// ComDeviceEnumerator: the polled enumerator of serial ports (link type 2); every
// present serial port is reported, whatever is connected to it.

#include "commoncomportenumerator.h"
#include "polledportenumerator.h"

class ComDeviceEnumerator : public PolledPortEnumerator
{
public:
    static ComDeviceEnumerator& instance();
    ComDeviceEnumerator();

    void findChangeComPortList() { findChangePortList(); }

protected:
    void listPorts(std::set<std::string>& ports) override;
    std::uint64_t intervalOf(const EnumeratorSettings& settings) const override { return settings.comPollIntervalMs; }

private:
    CommonComPortEnumerator m_enumerator;
};
