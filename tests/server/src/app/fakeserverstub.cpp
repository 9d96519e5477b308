#include "fakeserverstub.h"

#include <pemoservercore/pemoserverstub.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

void record(const std::string &call)
{
    FakeServerStubState &state = fakeServerStubState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.calls.push_back(call);
    if (const char *file = std::getenv("KORVO_FAKE_EVENTS")) {
        std::ofstream out(file, std::ios::app);
        out << call << std::endl;
    }
}

} // namespace

FakeServerStubState &fakeServerStubState()
{
    static FakeServerStubState state;
    return state;
}

void FakeServerStubState::reset()
{
    std::lock_guard<std::mutex> lock(mutex);
    calls.clear();
    startResult = true;
    uiAccesser = nullptr;
}

std::vector<std::string> FakeServerStubState::snapshot()
{
    std::lock_guard<std::mutex> lock(mutex);
    return calls;
}

int FakeServerStubState::count(const std::string &call)
{
    std::lock_guard<std::mutex> lock(mutex);
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

PemoServerStub::PemoServerStub()
{
    record("construct");
}

PemoServerStub::~PemoServerStub()
{
    record("destroy");
}

bool PemoServerStub::startServer()
{
    record("startServer");
    const char *start = std::getenv("KORVO_FAKE_START");
    if (start && std::strcmp(start, "fail") == 0)
        return false;
    std::lock_guard<std::mutex> lock(fakeServerStubState().mutex);
    return fakeServerStubState().startResult;
}

void PemoServerStub::stopServer()
{
    record("stopServer");
}

void PemoServerStub::setUIAccesser(IUIAccesser *pUIAccesser)
{
    record(pUIAccesser ? "setUIAccesser" : "setUIAccesser(null)");
    std::lock_guard<std::mutex> lock(fakeServerStubState().mutex);
    fakeServerStubState().uiAccesser = pUIAccesser;
    m_pUIAccesser = pUIAccesser;
}

void PemoServerStub::updateDeviceInfoOfServerUI(const Map_UIDeviceInfo &map, bool bIsSame)
{
    if (m_pUIAccesser)
        m_pUIAccesser->signal_UIDeviceChange(map, bIsSame);
}

void PemoServerStub::reConnectAllPort()
{
    record("reConnectAllPort");
}

void PemoServerStub::reConnectOnePort(const std::string &strLinkPortDesc)
{
    record("reConnectOnePort:" + strLinkPortDesc);
}
