#include "widgettestsupport.h"

#include <freshprocess.h>
#include <shippedtheme.h>

#include <korvowidgets/theming.h>
#include <korvoutils/theme.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegExp>
#include <QSettings>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using Korvo::Widgets::Theming;

namespace {

class ThemingTest : public ::testing::Test
{
protected:
    void SetUp() override { widgettest::installDarkTheme(); }
};

struct ColourCase
{
    const char* sheet;
    const char* expected;
};

TEST_F(ThemingTest, ColourPlaceholders)
{
    const ColourCase cases[] = {
        // A colour string replaces the placeholder; its semicolon stays.
        {"color: tivenTheme.color.TextColorNormal; x", "color: #adadad; x"},
        // Adjacent placeholders with values shorter and longer than the placeholder.
        {"tivenTheme.color.TextColorNormal;tivenTheme.color.DialogBackground;", "#adadad;#383a3f;"},
        // Without the semicolon nothing is replaced.
        {"color: tivenTheme.color.TextColorNormal", "color: tivenTheme.color.TextColorNormal"},
        // Case sensitive prefix.
        {"color: TivenTheme.color.TextColorNormal;", "color: TivenTheme.color.TextColorNormal;"},
        // A name the theme lacks leaves an empty value.
        {"color: tivenTheme.color.NoSuchColour;", "color: ;"},
        // The first dot matches any character.
        {"tivenThemeXcolor.TextColorNormal;", "#adadad;"},
        {"no placeholders at all", "no placeholders at all"},
        // A name ends at the first character that is not a letter, digit or "_"; an empty
        // name or one not followed by the semicolon is no placeholder.
        {"tivenTheme.color.;tivenTheme.color.Text-ColorNormal;", "tivenTheme.color.;tivenTheme.color.Text-ColorNormal;"},
        {"tivenTheme.color.tivenTheme.color.TextColorNormal;", "tivenTheme.color.#adadad;"},
        // A picture placeholder is not a colour, whatever follows its name.
        {"tivenTheme.image.TextColorNormal;", "tivenTheme.image.TextColorNormal;"},
    };
    for (const ColourCase& c : cases)
        EXPECT_EQ(Theming::replaceCssColors(QString::fromUtf8(c.sheet)).toStdString(), std::string(c.expected))
            << c.sheet;
}

TEST_F(ThemingTest, ImagePlaceholderEndsAtTheNameAndFollowsColours)
{
    EXPECT_EQ(Theming::replaceCssImages("image: url(tivenTheme.image.icon_arrow_up_normal);"),
              QString("image: url(:/utils/images/icon_arrow_up_normal.png);"));
    EXPECT_EQ(Theming::replaceCssImages("url(tivenTheme.image.icon_null_input_2x)"),
              QString("url(:/utils/images/icon_null_input_2x.png)"));
    // The name ends at the first character that is not a word character; an empty name
    // is no placeholder.
    EXPECT_EQ(Theming::replaceCssImages("url(tivenTheme.image.icon_checkbox_on-x) tivenTheme.image."),
              QString("url(:/utils/images/icon_checkbox_on.png-x) tivenTheme.image."));
    // Colours first, then images, as the callers apply them.
    const QString sheet = "a{color:tivenTheme.color.TextColorBright;image:url(tivenTheme.image.icon_checkbox_on)}";
    EXPECT_EQ(Theming::replaceCssImages(Theming::replaceCssColors(sheet)),
              QString("a{color:#ffffff;image:url(:/utils/images/icon_checkbox_on.png)}"));
}

// On a screen of ratio 1.5 the "@2x" pictures are named; the style-sheet parser refuses an
// unquoted url() with "@" and then the whole sheet, so such urls come out quoted and the
// shipped application sheet still parses.
TEST(ThemingFresh, HighRatioPicturesKeepTheSheetReadable)
{
    qputenv("QT_SCALE_FACTOR", "1.5");
    TivenTest::inFreshProcess([] {
        widgettest::installDarkTheme();
        ASSERT_GE(qApp->devicePixelRatio(), 1.5);
        const QString out = Theming::replaceCssImages("a{image:url(tivenTheme.image.layer_align_left_normal);}");
        EXPECT_EQ(out, QString("a{image:url(\":/darkstyle/theme/layer_align_left_normal@2x.png\");}"));
        EXPECT_EQ(Theming::replaceCssImages("b{image:url(\":/x/y@2x.png\");}"), QString("b{image:url(\":/x/y@2x.png\");}"))
            << "a quoted url stays as it is";
        static QStringList warnings;
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
            warnings << m;
        });
        tiventest::applyShippedTheme();
        QToolButton probe;
        probe.ensurePolished();
        qInstallMessageHandler(previous);
        EXPECT_FALSE(warnings.join('\n').contains("Could not parse")) << warnings.join('\n').toStdString();
    });
    qunsetenv("QT_SCALE_FACTOR");
}

TEST(ThemingFresh, EmptyThemeMapIsFetchedAgain)
{
    TivenTest::inFreshProcess([] {
        Korvo::Utils::Theme::setKorvoTheme(nullptr);
        EXPECT_TRUE(Theming::theme().isEmpty());
        EXPECT_EQ(Theming::replaceCssColors("c:tivenTheme.color.TextColorNormal;"), QString("c:;"));
        widgettest::installDarkTheme();
        EXPECT_FALSE(Theming::theme().isEmpty());
        EXPECT_EQ(Theming::replaceCssColors("c:tivenTheme.color.TextColorNormal;"), QString("c:#adadad;"));
    });
}

// Every colour and image a shipped sheet names exists in the shipped theme.
TEST_F(ThemingTest, ShippedSheetsNameOnlyThemeValues)
{
    const QMap<QString, QVariant> values = Korvo::Utils::Theme::instance()->values();
    QRegExp colour("tivenTheme.color\\.(\\w+);");
    QRegExp image("tivenTheme\\.image\\.(\\w+)");
    int sheets = 0;
    QDirIterator it(":/darkstyle", {"*.css"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        ++sheets;
        for (QRegExp* rx : {&colour, &image}) {
            for (int pos = 0; (pos = rx->indexIn(text, pos)) != -1; pos += rx->matchedLength()) {
                EXPECT_TRUE(values.contains(rx->cap(1))) << it.filePath().toStdString() << " names "
                                                          << rx->cap(0).toStdString();
                if (rx == &image) {
                    EXPECT_TRUE(QFile::exists(values.value(rx->cap(1)).toString())) << rx->cap(1).toStdString();
                }
            }
        }
    }
    EXPECT_GE(sheets, 1);
}

TEST_F(ThemingTest, ThemeRolesAndIcons)
{
    auto* theme = Korvo::Utils::Theme::instance();
    EXPECT_EQ(theme->color(Korvo::Utils::Theme::DialogBackground), QColor("#383a3f"));
    EXPECT_FALSE(theme->color(12345).isValid());
    EXPECT_EQ(theme->displayName(), QString("dark"));
}

} // namespace

namespace {
// Pixels of a spin box's step button that stand out from the box's own ground.
int arrowPixels(QAbstractSpinBox* box, QStyle::SubControl button)
{
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_All;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.buttonSymbols = box->buttonSymbols();
    option.frame = true;
    const QRect rect = box->style()->subControlRect(QStyle::CC_SpinBox, &option, button, box);
    const QImage image = box->grab().toImage();
    const QColor ground = image.pixelColor(2, image.height() / 2);
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += qAbs(image.pixelColor(x, y).lightness() - ground.lightness()) > 40;
    return count;
}
} // namespace

// In the shipped sheet a plain spin box (the programming page's effect time, the date
// editor's year) shows arrows on its step buttons, enabled and disabled, not bare squares.
TEST(ThemingSheet, aSpinBoxsStepButtonsShowTheirArrows)
{
    widgettest::useShippedSheet();
    QSpinBox spin;
    spin.setRange(0, 10);
    spin.setValue(5);
    QDoubleSpinBox dspin;
    dspin.setRange(0.1, 10);
    dspin.setValue(1);
    dspin.setSuffix(QStringLiteral(" s"));
    for (QAbstractSpinBox* box : std::initializer_list<QAbstractSpinBox*>{&spin, &dspin}) {
        box->setAlignment(Qt::AlignCenter);
        box->setFixedSize(90, 30);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        for (const bool enabled : {true, false}) {
            box->setEnabled(enabled);
            SCOPED_TRACE(std::string(box->metaObject()->className()) + (enabled ? " enabled" : " disabled"));
            EXPECT_GT(arrowPixels(box, QStyle::SC_SpinBoxUp), 6);
            EXPECT_GT(arrowPixels(box, QStyle::SC_SpinBoxDown), 6);
        }
        box->setEnabled(true);
    }
    widgettest::savePng(&dspin, QStringLiteral("spinbox-arrows"));
}
