// The device controller's reads ask and never write, and the consistency pass removes each
// later copy of a screen or AUX screen number once, without checking the copies it removed.

#include "refreshfixture.h"

#include <tarvik/devicecontroler.h>

#include <model/auxscreen.h>
#include <model/connector.h>
#include <model/screen.h>
#include <model/slot.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Model;
using control::Api;
using Tarvik::DeviceControler;
using tarviktest::ControlFixture;
using tarviktest::RefreshFixture;

// A read fills the model from the device: every call it makes is a query.
TEST_F(ControlFixture, readsSendOnlyQueries)
{
    device->setPowers({Power(0), Power(1)});
    DeviceControler c(device);
    const std::vector<std::pair<const char*, std::function<bool()>>> reads = {
        {"genlock", [&] { return c.readDeviceGenlockInfo(); }},
        {"powers", [&] { return c.readDevicePowerInfo(); }},
        {"interfaces", [&] { return c.readDeviceInterfaceInfo(); }},
        {"input connectors", [&] { return c.readInputConnectorInfo({device->findInput(0), device->findInput(1)}); }},
        {"inputs", [&] { return c.readAllInput(); }},
        {"outputs", [&] { return c.readAllOutput(); }},
    };
    for (const auto& read : reads) {
        clearCalls();
        EXPECT_TRUE(read.second()) << read.first;
        const auto sent = calls();
        EXPECT_FALSE(sent.empty()) << read.first;
        for (const auto& call : sent) {
            EXPECT_EQ(call.api, Api::Query) << read.first << " " << call.modelClass.toStdString();
        }
    }
}

// Three screens or three AUX screens of one number: the first stays, the two later ones
// are removed once each, and only the survivor is checked.
TEST_F(RefreshFixture, threeCopiesOfOneScreenNumberLeaveTheFirst)
{
    const auto screenKey = screen->getKeyNo();
    std::vector<std::shared_ptr<Screen>> screens{screen, emptyScreen(), emptyScreen()};
    for (const auto& s : screens) {
        s->setKeyNo(screenKey);
    }

    ASSERT_FALSE(device->getAuxScreens().empty());
    const auto firstAux = device->getAuxScreens().front();
    const auto auxKey = firstAux->getKeyNo();
    std::vector<std::shared_ptr<AuxScreen>> auxScreens{firstAux, device->addAuxScreen(), device->addAuxScreen()};
    for (const auto& a : auxScreens) {
        ASSERT_TRUE(a);
        a->setKeyNo(auxKey);
    }

    ASSERT_TRUE(refresh());
    EXPECT_EQ(removals(QStringLiteral("Model::Screen")), 2);
    EXPECT_EQ(removals(QStringLiteral("Model::AuxScreen")), 2);
    const auto left = device->getScreens();
    EXPECT_EQ(std::count(left.begin(), left.end(), screen), 1);
    EXPECT_EQ(std::count_if(left.begin(), left.end(), [&](const auto& s) { return s->getKeyNo() == screenKey; }), 1);
    const auto leftAux = device->getAuxScreens();
    ASSERT_EQ(std::count_if(leftAux.begin(), leftAux.end(), [&](const auto& a) { return a->getKeyNo() == auxKey; }), 1);
    EXPECT_TRUE(std::find(leftAux.begin(), leftAux.end(), firstAux) != leftAux.end());
    EXPECT_EQ(logged(QtCriticalMsg, QStringLiteral("remove same screen:")), 4);
    EXPECT_EQ(logged(QtDebugMsg, QStringLiteral("check screen: %1 ").arg(screenKey)), auxKey == screenKey ? 2 : 1);
}

} // namespace
