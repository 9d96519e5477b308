#pragma once
// What the console panel's tests share: a bounded wait that keeps events flowing, and a
// base fixture that finds the panel's named children and fills its address fields.
#include <vantrel/consolefloatwidget.h>

#include <testtimeout.h>

#include <zelkwidgets/iplineedit.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPixmap>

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
    // The rows of the shown panel from the top of FROM down to the bottom of UNTIL, as drawn.
    static QPixmap rows(Vantrel::Internal::ConsoleFloatWidget& panel, const char* from, const char* until)
    {
        QWidget* content = child(panel, "scrollAreaWidgetContents");
        QWidget* first = child(panel, from);
        QWidget* last = child(panel, until);
        if (!content || !first || !last)
            return {};
        // What the event loop does before it draws: pending layouts and shows.
        QCoreApplication::sendPostedEvents();
        const int top = first->mapTo(content, QPoint()).y();
        const int bottom = last->mapTo(content, QPoint(0, last->height())).y() + 4;
        return content->grab(QRect(0, top, content->width(), bottom - top));
    }
};

} // namespace vantreltest
