#pragma once
// For tests that draw a page's controls as the mouse meets them: the mouse moved over a
// control, pressed on it and let go, the colour drawn at a point of a control, and
// picture names that carry the scale the test runs at ("@150" at 150 %). Header only.

#include <QApplication>
#include <QImage>
#include <QPoint>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <freshprocess.h>
#include <testoutput.h>

#include <cmath>
#include <functional>

namespace tiventest {

// The mouse leaves the control (to its window's bottom right corner).
inline void mouseAway(QWidget* control)
{
    QWidget* top = control->window();
    QTest::mouseMove(top->windowHandle(), QPoint(top->width() - 1, top->height() - 1));
    QApplication::processEvents();
}

// The mouse over `control` (at its centre unless given), as the window system reports it.
inline void hoverOver(QWidget* control, QPoint at = QPoint(-1, -1))
{
    const QPoint point = at.x() < 0 ? control->rect().center() : at;
    QWidget* top = control->window();
    // A move from outside first, so the enter reaches the control itself. The moves go to
    // the window itself: the cursor stays on the small test screen (800 x 600 pixels, less
    // at 150 %), which the page's window outgrows.
    mouseAway(control);
    QTest::mouseMove(top->windowHandle(), control->mapTo(top, point));
    QApplication::processEvents();
}

// The left button held down on `control`; release() lets it go again.
inline void pressOn(QWidget* control)
{
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    QApplication::processEvents();
}

// What `control` shows, drawn in its window as the user sees it.
inline QImage drawn(QWidget* control)
{
    return control->grab().toImage();
}

// The colour drawn at the logical point `at` of `control`'s picture.
inline QColor colourAt(const QImage& picture, QPoint at)
{
    const qreal ratio = picture.devicePixelRatio();
    // The middle of the logical pixel: at 150 % a pixel's start may fall between two.
    return picture.pixelColor(int(std::floor((at.x() + 0.5) * ratio)), int(std::floor((at.y() + 0.5) * ratio)));
}

// Whether two pictures of a control differ where a user sees it: some pixel differs by
// at least `least` in a colour channel (smaller changes do not show on the dark theme).
inline bool visiblyDiffers(const QImage& a, const QImage& b, int least = 24)
{
    if (a.size() != b.size())
        return true;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) >= least || std::abs(p.green() - q.green()) >= least
                || std::abs(p.blue() - q.blue()) >= least)
                return true;
        }
    }
    return false;
}

// Runs `draw` in a fresh copy of the test program on a screen at 150 % (QT_SCALE_FACTOR
// is read once, when the application starts).
inline void at150Percent(const std::function<void()>& draw)
{
    qputenv("QT_SCALE_FACTOR", "1.5");
    TivenTest::inFreshProcess([&draw] {
        EXPECT_GE(qApp->devicePixelRatio(), 1.5);
        draw();
    });
    qunsetenv("QT_SCALE_FACTOR");
}

// "name.png" at 100 %, "name@150.png" at 150 %.
inline QString scaledName(const QString& name)
{
    const qreal ratio = qApp->devicePixelRatio();
    if (ratio <= 1.0)
        return name + QStringLiteral(".png");
    return name + QStringLiteral("@%1.png").arg(int(std::lround(ratio * 100)));
}

// A control drawn as the mouse meets it: untouched, with the mouse over it, and held down
// (let go off the control afterwards, so no click follows). Each look is also saved as
// <folder>/<name>-<look>[@150].png in the library's test output.
struct MouseLooks
{
    QImage normal;
    QImage hovered;
    QImage pressed;
};

inline MouseLooks looksUnderMouse(QWidget* control, const QString& library, const QString& name)
{
    MouseLooks looks;
    mouseAway(control);
    looks.normal = drawn(control);
    hoverOver(control);
    looks.hovered = drawn(control);
    control->window()->grab().save(testOutputFile(library, scaledName(name + QStringLiteral("-hover"))));
    pressOn(control);
    looks.pressed = drawn(control);
    control->window()->grab().save(testOutputFile(library, scaledName(name + QStringLiteral("-pressed"))));
    // Let go outside the control: the button comes up without a click.
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, QPoint(-2, -2));
    mouseAway(control);
    return looks;
}

} // namespace tiventest
