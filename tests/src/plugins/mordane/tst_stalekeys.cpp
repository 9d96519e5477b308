// A key that still shows a preset the console removed while the page was away.
#include "mordanefixture.h"

#include <control/callrecorder.h>
#include <coreplugin/modemanager.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <mordane/presetmainwidget.h>
#include <mordane/presetwidgetitem.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace ZW = Zelk::Widgets;

// Saving onto such a key asks to cover it, but a Yes covers nothing: the page does not
// send content for a preset the device no longer holds.
TEST_F(MordaneFixture, aPresetRemovedWhileThePageWasAwayIsNotCovered)
{
    enterPresetMode();
    ASSERT_TRUE(key(2)->getHasPreset());
    Core::ModeManager::activateMode("Configuration");
    settle();
    ASSERT_TRUE(m_device->removePreset(m_device->findPreset(2)));
    clearCalls();
    Core::ModeManager::activateMode("Mordane");
    page()->slot_ItemPresetSelect(2);
    answer([](const ZW::testing::BoxInfo&) { return int(QMessageBox::Yes); });
    QSignalSpy covered(Model::object_brige::instance(), &Model::object_brige::signal_coverPreset);
    page()->slot_ButtonSavePVW();
    page()->slot_ButtonSavePGM();
    EXPECT_EQ(boxTexts().count("Are you sure you want to cover the presets?"), 2);
    EXPECT_TRUE(calls(control::Api::Update, "Model::Preset").empty());
    EXPECT_TRUE(calls(control::Api::Create, "Model::Preset").empty());
    EXPECT_EQ(covered.count(), 0);
    EXPECT_FALSE(m_device->findPreset(2));
}
