#pragma once
// What the console panel's tests share: a bounded wait that keeps events flowing, and a
// base fixture that finds the panel's named children and fills its address fields.
#include <vantrel/consolefloatwidget.h>

#include <testtimeout.h>

#include <zelkwidgets/iplineedit.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

namespace vantreltest {

// Processes events until DONE holds or MS (scaled for slow runs) have passed.
inline bool waitFor(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < tiventest::scaledMs(ms))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

class PanelFixture : public ::testing::Test
{
protected:
    template <typename T = QWidget>
    static T* child(QWidget& root, const char* name)
    {
        T* found = root.findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    static void setFields(Vantrel::Internal::ConsoleFloatWidget& panel, const QString& ip, const QString& mask,
                          const QString& gateway)
    {
        child<Zelk::Widgets::IPLineEdit>(panel, "lineEdit_IP")->setText(ip);
        child<Zelk::Widgets::IPLineEdit>(panel, "lineEdit_mask")->setText(mask);
        child<Zelk::Widgets::IPLineEdit>(panel, "lineEdit_gateWay")->setText(gateway);
    }
};

} // namespace vantreltest
