// The console's screen key: from another top-level mode it opens the configuration section
// and then the screen page; while a modal dialog is open it is dropped.
#include "destinationfixture.h"

#include "fenwaldwidget.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

using Zelk::ExtensionSystem::PluginManager;
using Zelk::Utils::Id;

TEST_F(DestinationFixture, aScreenKeyFromAnotherTopLevelModeOpensTheConfigurationSectionAndTheScreenPage)
{
    OtherTopMode other;
    PluginManager::addObject(&other);
    leaveScreenMode();
    Core::ModeManager::activateMode("OtherTop");
    settle();
    ASSERT_EQ(Core::ModeManager::currentMode(), Id("OtherTop"));

    // Key 32 is bound to none of the demo device's screens.
    emit Core::ICore::instance()->signalECKeyClicked(32);
    settle();
    EXPECT_EQ(Core::ModeManager::currentMode(), Id("Configuration"));
    EXPECT_EQ(m_configuration->currentMode(), Id("Destination"));
    EXPECT_TRUE(centre());
    Core::ModeManager::activateMode("Configuration");
    PluginManager::removeObject(&other);
}

TEST_F(DestinationFixture, aScreenKeyWhileAModalDialogIsOpenIsDropped)
{
    leaveScreenMode();
    QDialog dialog(window());
    dialog.setModal(true);
    dialog.show();
    settle();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);

    emit Core::ICore::instance()->signalECKeyClicked(32);
    settle();
    EXPECT_EQ(m_configuration->currentMode(), Id("OtherChild"));
    EXPECT_FALSE(centre());

    dialog.close();
    settle();
    emit Core::ICore::instance()->signalECKeyClicked(32);
    settle();
    EXPECT_EQ(m_configuration->currentMode(), Id("Destination")) << "once the dialog is closed the key jumps";
}
