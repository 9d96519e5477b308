#pragma once

// A stand-in for the server core's facade: records every call and answers startServer
// as told. Linked into the tests and into a test build of the executable instead of
// the real core. The process form takes its orders from the environment:
//   KORVO_FAKE_EVENTS  file that receives one line per call
//   KORVO_FAKE_START   "fail" makes startServer return false

#include <pemoservercore/iuiaccesser.h>

#include <mutex>
#include <string>
#include <vector>

struct FakeServerStubState
{
    std::mutex mutex;
    std::vector<std::string> calls;
    bool startResult = true;
    IUIAccesser *uiAccesser = nullptr;

    void reset();
    std::vector<std::string> snapshot();
    int count(const std::string &call);
};

FakeServerStubState &fakeServerStubState();
