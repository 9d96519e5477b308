#include "pemodeviceaccess/comcontrollerbase.h"

ComControllerBase::ComControllerBase(const std::string& linkPortDesc) : DeviceBase(linkPortDesc)
{
    setDeviceType(INTER_ST::LINK_TYPE_COM);
}

ComControllerBase::~ComControllerBase() = default;

int ComControllerBase::onAnalyze_recvDeviceData(const std::string& /*bytes*/) { return 1; }
void ComControllerBase::open() {}
void ComControllerBase::close() {}
std::uint64_t ComControllerBase::read(std::string& /*out*/, std::uint64_t /*offset*/, std::uint64_t /*length*/) { return 0; }
int ComControllerBase::write(const std::string& /*data*/, std::uint64_t /*offset*/, std::uint64_t /*length*/) { return 1; }
