// The page's form on its own: sizes and texts as built, after a language change too.
#include "fenwaldwidget.h"
#include "fenwaldwidgetform.h"

#include <modelfixture.h>
#include <model/screenswitcheffect.h>

#include <QApplication>
#include <QLayout>
#include <QTranslator>

#include <gtest/gtest.h>

using Programming::Internal::FenwaldWidget;

namespace {

// Needs the model only: the tests create the page or form directly, with no main window or
// plug-in.
class FormTest : public Model::testing::ModelFixture
{
};

// A missing widget yields a marker that differs from the expected tips, the empty ones included,
// so the comparison fails with the widget's name instead of dereferencing null.
QString tipOf(QWidget* page, const char* name)
{
    QWidget* w = page->findChild<QWidget*>(QLatin1String(name));
    return w ? w->toolTip() : QStringLiteral("<missing>");
}

// Looks for a button, so a widget of that name but of another kind also counts as missing.
QString textOf(QWidget* page, const char* name)
{
    auto* b = page->findChild<QAbstractButton*>(QLatin1String(name));
    return b ? b->text() : QStringLiteral("<missing>");
}

} // namespace

TEST_F(FormTest, sizesTextsAndTipsAlsoAfterALanguageChange)
{
    FenwaldWidget page;
    EXPECT_EQ(page.objectName(), QStringLiteral("FenwaldWidget"));
    const int M = Ui::FenwaldWidget::kMax;
    // Each row holds the minimum and then the maximum size. Equal values fix a side: frameHeader
    // is always 38 high while its width may grow up to M.
    const struct
    {
        const char* name;
        QSize min, max;
    } sizes[] = {
        {"frameHeader", {0, 38}, {M, 38}},      {"frame_left", {32, 0}, {32, M}},
        {"scrollArea_3", {0, 180}, {M, 180}},   {"buttonTake", {70, 84}, {90, 84}},
        {"buttonAllTake", {90, 84}, {90, 84}},  {"buttonAllCut", {90, 84}, {90, 84}},
        {"rectFrame", {370, 80}, {400, M}},     {"tabWidget", {260, 0}, {260, M}},
        {"frame_toolButton", {250, 125}, {125, M}}, {"editSpeed", {77, 30}, {100, 30}},
        {"buttoZDown", {30, 30}, {M, M}},       {"frame_arrow_2", {250, 55}, {250, 55}},
    };
    for (const auto& s : sizes) {
        QWidget* w = page.findChild<QWidget*>(QLatin1String(s.name));
        // Fatal, because the pointer is used on the next lines.
        ASSERT_TRUE(w) << s.name;
        EXPECT_EQ(w->minimumSize(), s.min) << s.name;
        EXPECT_EQ(w->maximumSize(), s.max) << s.name;
    }
    Ui::FenwaldWidget* ui = page.form();
    EXPECT_EQ(ui->buttonAllTake->iconSize(), QSize(48, 48));
    EXPECT_EQ(ui->buttonAllCut->iconSize(), QSize(36, 36));
    EXPECT_DOUBLE_EQ(ui->editSpeed->minimum(), 0.1);
    EXPECT_DOUBLE_EQ(ui->editSpeed->maximum(), 10.0);
    EXPECT_EQ(ui->editSpeed->decimals(), 1);
    EXPECT_EQ(ui->editSpeed->suffix(), QStringLiteral(" s"));
    EXPECT_EQ(ui->tabWidget->currentWidget(), ui->Input);
    EXPECT_EQ(ui->tabWidget->tabText(0), QStringLiteral("Input"));
    EXPECT_EQ(ui->tabWidget->tabText(1), QStringLiteral("Gallery"));
    EXPECT_EQ(ui->widthWidget->styleSheet(), QStringLiteral("QLabel{border:none;}\nbackground-color: rgb(255, 0, 0);"));
    EXPECT_FALSE(ui->frameHeader->isEnabled());
    EXPECT_FALSE(ui->scrollArea_3->isEnabled());
    // The page has not been shown yet, so isVisible() would be false for any child; isHidden()
    // tells which ones were hidden explicitly.
    EXPECT_TRUE(ui->buttonMatch->isHidden());
    EXPECT_TRUE(ui->scrollBarScreen->isHidden());

    const struct
    {
        const char* name;
        const char* text;
        const char* tip;
    } texts[] = {
        {"buttonAlignLeft", "", "Align the selected layers to the LEFT border of the screen"},
        {"buttoZDown", "", "Take the Z-Order of the selected layer down"},
        {"buttonExpand", "", "Expand the selected layers fill the screen fully"},
        {"buttonClear", "", "Clear everything in the PVW"},
        {"buttonReset", "", "Reset the postition and size of the layer"},
        {"buttonSelectAll", "Select All", ""},
        {"buttonTake", "Take", ""},
        {"tbar", "T-Bar", ""},
        {"buttonAllTake", "All Take", ""},
        {"buttonAllCut", "All Cut", ""},
        {"buttonLayerDetail", "Layer Details", ""},
    };
    // Round 0 checks the texts as built, then spoils them and sends a language change; round 1
    // checks that the change wrote them anew. Without the spoiling, round 1 would pass even if the
    // event did nothing.
    for (int round = 0; round < 2; ++round) {
        for (const auto& t : texts) {
            EXPECT_EQ(textOf(&page, t.name), QString::fromUtf8(t.text)) << t.name << " round " << round;
            EXPECT_EQ(tipOf(&page, t.name), QString::fromUtf8(t.tip)) << t.name << " round " << round;
        }
        for (const auto& t : texts)
            if (auto* b = page.findChild<QAbstractButton*>(QLatin1String(t.name))) {
                // Buttons expected to have no text are spoiled as well, so the language change
                // must empty them again.
                b->setText(QStringLiteral("stale"));
                // A tip expected to be empty is left alone, so the form need not clear tips that
                // it does not set.
                if (*t.tip)
                    b->setToolTip(QStringLiteral("stale"));
            }
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers at once, so the event can live on the stack and no event loop is
        // needed.
        QApplication::sendEvent(&page, &change);
    }

    // The minimum width governs over the smaller maximum.
    page.resize(1257, 784);
    // The layout gives the children their final sizes once the page is shown and its events are
    // handled.
    page.show();
    QApplication::processEvents();
    // The minimum of 250 wins over the maximum of 125 from the table above.
    EXPECT_EQ(ui->frame_toolButton->width(), 250);
}

TEST_F(FormTest, theChineseCatalogueTranslatesFormAndPageTextsOnALanguageChange)
{
    FenwaldWidget page;
    Ui::FenwaldWidget* ui = page.form();
    QTranslator chinese;
    ASSERT_TRUE(chinese.load("programming_zh_CN", TIVEN_TRANSLATIONS_DIR));
    QTranslator english;
    ASSERT_TRUE(english.load("programming_en", TIVEN_TRANSLATIONS_DIR));
    // The English catalogue is only asked directly and never installed, so it has no effect on the
    // page.
    EXPECT_EQ(english.translate("FenwaldWidget", "Gallery"), QStringLiteral("Gallery"));
    QCoreApplication::installTranslator(&chinese);
    QEvent change(QEvent::LanguageChange);
    // Sent straight to the page, so its texts are translated before the table below reads them.
    QApplication::sendEvent(&page, &change);
    // The table copies the texts while the translator is installed, so it can be removed before
    // they are compared. The rows mix texts of the form with those of the page's own button and of
    // the editors.
    const struct
    {
        QString actual;
        const char* expected;
    } cases[] = {
        {ui->buttonTake->text(), "切换"},
        {ui->buttonAllCut->text(), "全部直切"},
        {ui->buttonAlignLeft->toolTip(), "将所选图层对齐到屏幕左边界"},
        {ui->tabWidget->tabText(1), "图库"},
        {ui->editSpeed->suffix(), " 秒"},
        {page.selectScreenButton()->text(), "请选择屏幕"},
        {ui->xPosWidget->getTitle(), "X"},
        {ui->widthWidget->getTitle(), "宽"},
    };
    QCoreApplication::removeTranslator(&chinese);
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, QString::fromUtf8(c.expected));
    // Back to the source texts with the catalogue gone.
    QApplication::sendEvent(&page, &change);
    // With no translator installed, a translation lookup returns the source text.
    EXPECT_EQ(ui->buttonTake->text(), QStringLiteral("Take"));
    EXPECT_EQ(ui->tabWidget->tabText(1), QStringLiteral("Gallery"));
}

// The counterpart of the first test, where a page without a name of its own ends up as
// "FenwaldWidget": setupUi must not replace a name that is already set.
TEST_F(FormTest, aNamedPageKeepsItsName)
{
    QWidget target;
    target.setObjectName(QStringLiteral("kept"));
    Ui::FenwaldWidget form;
    form.setupUi(&target);
    EXPECT_EQ(target.objectName(), QStringLiteral("kept"));
}

// The third argument is no plain limit on the difference. With 0.0001, 16/9 and 1.77 are equal
// although about 0.0078 apart, while 1.75, about 0.028 away, is not. The size of the values counts
// too: with 0.01, 100.0 and 100.5 are equal, but 1.0 and 1.5, also 0.5 apart, are not.
TEST(RatioTest, isRatioEqual)
{
    const struct
    {
        double a, b, e;
        bool equal;
    } cases[] = {
        {1.7778, 1.7778, 0.0001, true},  {1.7778, 1.7777, 0.0001, true}, {16.0 / 9, 1.77, 0.0001, true},
        {16.0 / 9, 1.75, 0.0001, false}, {4.0 / 3, 1.34, 0.0001, true},  {1.0, 1.5, 0.01, false},
        {100.0, 100.5, 0.01, true},       {0.25, 0.75, 0.5, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Programming::Internal::isRatioEqual(c.a, c.b, c.e), c.equal) << c.a << " " << c.b;
}

// Each take effect shows its own picture; only an unknown type falls back to the fade's.
TEST(EffectIconTest, everyTakeEffectHasItsOwnPicture)
{
    // Icons are compared by their pixels, drawn at one common size so that the images can be
    // equal.
    const auto image = [](const QIcon& icon) { return icon.pixmap(QSize(32, 32)).toImage(); };
    const QImage fade = image(Programming::Internal::EffectWidget::effectIcon(Model::ScreenswitchEffect::Fade));
    // A null reference picture would make the comparisons below meaningless.
    ASSERT_FALSE(fade.isNull());
    EXPECT_EQ(image(Programming::Internal::EffectWidget::effectIcon(-1)), fade);
    // Takes the types from the widget's own list, so an effect added there without a picture fails
    // here: it would show the fade's.
    for (int type : Programming::Internal::EffectWidget::takeEffects()) {
        if (type == Model::ScreenswitchEffect::Fade)
            continue;
        const QImage own = image(Programming::Internal::EffectWidget::effectIcon(type));
        EXPECT_FALSE(own.isNull()) << type;
        EXPECT_NE(own, fade) << type;
    }
}
