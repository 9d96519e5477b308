// The device's preset records as bytes: a control fixture whose device has an id, and the
// record of a preset at a protocol, checked by the record walker as it is made.
#pragma once

#include "controlfixture.h"

#include <presetwalker.h>

#include <tarvik/presetcontrol.h>

#include <model/preset.h>

#include <QByteArray>

#include <gtest/gtest.h>

namespace tarviktest {

class PresetBinaryFixture : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        device->setId(7);
    }

    QByteArray binaryOf(const std::shared_ptr<Model::Preset>& preset, double protocol)
    {
        device->setCommunicationProtocol(protocol);
        QByteArray out;
        EXPECT_TRUE(Tarvik::PresetControl::presetFullDetail2Binary(preset, out));
        EXPECT_EQ(Model::testing::walkPresetBinary(out, protocol), QString()) << protocol;
        return out;
    }
};

} // namespace tarviktest
