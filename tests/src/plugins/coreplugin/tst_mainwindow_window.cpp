// The main window as it is drawn: its body fills the window, with the body's own top bar
// at the top and no frameless title bar above it.
#include "fancytabwidget.h"
#include "mainwindow.h"

#include <shippedtheme.h>
#include <testoutput.h>

#include <zelkextensionsystem/pluginmanager.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/titlebar.h>

#include <QApplication>
#include <QLayout>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Core::Internal::MainWindow;
using Zelk::ExtensionSystem::PluginManager;

TEST(MainWindowLook, theBodyFillsTheWindowWithoutAFramelessTitleBar)
{
    PluginManager manager;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings settings(dir.filePath("user.ini"), QSettings::IniFormat);
    PluginManager::setSettings(&settings);
    tiventest::useShippedTheme();
    MainWindow window;
    ASSERT_TRUE(window.init(nullptr));
    window.resize(1260, 700);
    window.show();
    QApplication::processEvents();
    QWidget* central = window.centralWidget();
    ASSERT_TRUE(central && central->layout());
    EXPECT_EQ(window.body()->parentWidget(), central);
    EXPECT_EQ(central->layout()->count(), 1) << "a second title bar above the body";
    EXPECT_NE(window.titleBar()->parentWidget(), central);
    EXPECT_TRUE(window.grab().save(tiventest::testOutputFile("coreplugin", "mainwindow-body.png")));
}

} // namespace
