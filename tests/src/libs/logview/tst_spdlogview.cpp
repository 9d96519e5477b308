/*
 * Checks the character formats a log view keeps for each message kind and the colour mixing behind
 * them. A probe subclass opens the protected format table and its initialiser, so a test can
 * change the palette of the inner widget, rebuild the table and then read it. One test also
 * appends a message per key and writes a picture of the view to the test output folder.
 */
#include "testoutput.h"

#include <zelkspdlog/spdlogview.h>
#include <shippedtheme.h>

#include <QDir>
#include <QPalette>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// Exposes the protected formats and lets a test re-run initFormats under a new palette.
class ProbeView : public spdlog::SpdLogView
{
public:
    using spdlog::SpdLogView::initFormats;
    using spdlog::SpdLogView::m_formats;
};

void saveShot(QWidget& widget, const QString& name)
{
    // Comes before the grab, because grab() renders the widget with the style in force at that
    // moment.
    tiventest::useShippedTheme();
    widget.grab().save(tiventest::testOutputFile(QStringLiteral("logview"), name + ".png"));
}

} // namespace

TEST(SpdLogView, SixFormatsWithTheViewFont)
{
    ProbeView view;
    ASSERT_EQ(view.m_formats.keys(), (QList<int>{0, 1, 2, 3, 4, 5}));
    for (int key = 0; key < 6; ++key) {
        const QTextCharFormat format = view.m_formats.value(key);
        EXPECT_EQ(format.font(), view.font()) << key;
        EXPECT_EQ(format.foreground().style(), Qt::SolidPattern) << key;
    }
    EXPECT_EQ(view.m_formats.value(1).foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(view.m_formats.value(2).foreground().color(), QColor(Qt::black));
    EXPECT_EQ(view.m_formats.value(4).foreground().color(), QColor(Qt::red));
}

TEST(SpdLogView, WhiteTextPaletteMixesKeysZeroThreeAndFive)
{
    ProbeView view;
    QPalette palette = view.innerWidget()->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Text, Qt::white);
    view.innerWidget()->setPalette(palette);
    // Rebuilds the table under the palette just set, so the mixes expected below start from white.
    view.initFormats();

    const QColor white(Qt::white);
    EXPECT_EQ(view.m_formats.value(1).foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(view.m_formats.value(0).foreground().color(), Zelk::Utils::OutputLogView::mixColors(white, Qt::blue));
    EXPECT_NE(view.m_formats.value(0).foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(view.m_formats.value(3).foreground().color(), Zelk::Utils::OutputLogView::mixColors(white, Qt::green));
    EXPECT_EQ(view.m_formats.value(5).foreground().color(), Zelk::Utils::OutputLogView::mixColors(white, Qt::red));

    for (int key = 0; key < 6; ++key)
        view.appendMessage(QStringLiteral("message of kind %1").arg(key), key);
    // Six messages on lines of their own need five breaks; a leading or trailing newline would
    // make it six.
    EXPECT_EQ(view.plainText().count('\n'), 5);
    view.resize(360, 160);
    saveShot(view, "spdlogview");
}

TEST(SpdLogView, MixedColoursAreTheMeanOfEachComponent)
{
    struct Case
    {
        QColor a, b, mixed;
    };
    // Halves are rounded down: white and blue give (255 + 0) / 2 = 127 for red and green. The last
    // row shows that alpha is averaged as well, (0 + 200) / 2 = 100.
    const Case cases[] = {
        {Qt::white, Qt::blue, QColor(127, 127, 255)},
        {Qt::white, Qt::green, QColor(127, 255, 127)},
        {Qt::black, Qt::red, QColor(127, 0, 0)},
        {QColor(10, 20, 30, 0), QColor(30, 60, 90, 200), QColor(20, 40, 60, 100)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Zelk::Utils::OutputLogView::mixColors(c.a, c.b), c.mixed) << c.mixed.name(QColor::HexArgb).toStdString();
    }
}
