// The Advance page and its screen-size editor against the demo device: default fusion
// records, whole-list writes per edge, the editors' ranges, origin writes and the
// physical size.

#include "tst_pagefixture.h"

#include "destinationsupplementadvance.h"
#include "destinationsupplementcolor.h"
#include "destinationsupplementgeneral.h"
#include "virtualpointwidget.h"

#include <control/testing/script.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/borderfuse.h>

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTranslator>

namespace pagetest {
namespace {

using Destination::Internal::DestinationSupplementAdvance;
using Fusion = std::vector<Model::BorderFuse>;

class AdvancePageTest : public PageFixture
{
protected:
    std::unique_ptr<DestinationSupplementAdvance> enter(int outputKey = 0)
    {
        show(false);
        select(m_device->findOutput(uchar(outputKey)));
        auto page = std::make_unique<DestinationSupplementAdvance>();
        page->enterWindow();
        return page;
    }
    static Fusion sentFusion(const control::CallRecord& call) { return valueOf<Fusion>(call, 27); }
};

TEST_F(AdvancePageTest, anEmptyListGetsFourDefaultsInTheModelOnly)
{
    Model::Output* o = output(0);
    o->setBorderFuse({});
    auto page = enter();
    EXPECT_EQ(o->getBorderFuseList(), DestinationSupplementAdvance::defaultBorderFuseList());
    ASSERT_EQ(o->getBorderFuseList().size(), 4u);
    EXPECT_EQ(o->getBorderFuseList()[3].getBorderType(), Model::BorderFuse::Right);
    EXPECT_TRUE(updates().empty());
    EXPECT_TRUE(page->edgeButton(0)->isChecked());
    EXPECT_EQ(page->mixGammaEditor()->getCurValue(), 220);
    EXPECT_FALSE(page->mixGammaEditor()->isEnabled());
    savePicture(page.get(), QStringLiteral("page-advance.png"));
}

TEST_F(AdvancePageTest, anEdgeEditSendsTheWholeListWithOnlyThatEdgeChanged)
{
    output(0)->setBorderFuse({});
    auto page = enter();
    page->edgeButton(1)->click();
    page->mixEnableBox()->click();
    ASSERT_EQ(updates().size(), 1u);
    EXPECT_TRUE(page->mixGammaEditor()->isEnabled());

    page->mixGammaEditor()->setCurValue(235);
    ASSERT_EQ(updatesWith(27).size(), updates().size());
    const Fusion sent = sentFusion(updates().back());
    ASSERT_EQ(sent.size(), 4u);
    for (const Model::BorderFuse& record : sent) {
        const bool bottom = record.getBorderType() == Model::BorderFuse::Bottom;
        EXPECT_DOUBLE_EQ(record.getGamma(), bottom ? 2.35 : 2.2);
        EXPECT_EQ(record.getEnable(), bottom);
    }
    EXPECT_EQ(output(0)->getBorderFuseList(), sent);

    // The reset writes the default even when it is shown already.
    page->mixGammaEditor()->setCurValue(220);
    clearCalls();
    page->mixGammaResetButton()->click();
    ASSERT_EQ(updates().size(), 1u);
    EXPECT_DOUBLE_EQ(sentFusion(updates().back())[1].getGamma(), 2.2);

    page->mixEnableBox()->click();
    EXPECT_FALSE(page->mixWidthEditor()->isEnabled());
    EXPECT_FALSE(sentFusion(updates().back())[1].getEnable());
}

TEST_F(AdvancePageTest, rangesFollowTheOutputsMosaicAndIntercept)
{
    output(0)->setIntercept(QRect(0, 0, 1920, 1080));
    auto page = enter();
    int min = 0, max = 0;
    page->mixWidthEditor()->getRange(min, max);
    EXPECT_EQ(max, 540);
    page->edgeButton(2)->click();
    page->mixWidthEditor()->getRange(min, max);
    EXPECT_EQ(max, 960);
    EXPECT_EQ(page->locateWidthEditor()->maximum(), 63616);
    EXPECT_EQ(page->locateHeightEditor()->maximum(), 64456);
    EXPECT_EQ(page->locateWidthEditor()->minmun(), -65536);
    EXPECT_TRUE(updates().empty());
}

TEST_F(AdvancePageTest, storedGammaShowsRoundedAndOutOfRangeAsTheDefault)
{
    const std::pair<double, int> cases[] = {{2.3, 230}, {2.999, 300}, {0.5, 220}, {5.5, 220}};
    for (const auto& c : cases) {
        Fusion list = DestinationSupplementAdvance::defaultBorderFuseList();
        list[0].setGamma(c.first);
        output(0)->setBorderFuse(list);
        auto page = enter();
        EXPECT_EQ(page->mixGammaEditor()->getCurValue(), c.second) << c.first;
        EXPECT_DOUBLE_EQ(output(0)->getBorderFuseList()[0].getGamma(), c.first);
    }
    EXPECT_TRUE(updates().empty());
}

TEST_F(AdvancePageTest, anOriginEditSendsThePointAndTheMosaicEvenWhenRefused)
{
    auto page = enter(1);
    page->locateWidthEditor()->setCurValue(2000);
    auto calls = updates();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(valueOf<QPoint>(calls[0], 15), QPoint(2000, 0));
    EXPECT_EQ(output(1)->getOrgPoint(), QPoint(2000, 0));
    EXPECT_TRUE(calls[1].hasKey(Model::Screen::MosaicRect));
    EXPECT_EQ(updatesWith(15).size(), updatesWith(Model::Screen::MosaicRect).size());

    clearCalls();
    control::testing::Script script;
    script.when(control::testing::Match().modelClass(QStringLiteral("Model::Output")))
        .refuse(QStringLiteral("busy"));
    page->locateHeightEditor()->setCurValue(30);
    calls = updates();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_FALSE(calls[0].result);
    EXPECT_EQ(output(1)->getOrgPoint(), QPoint(2000, 0));
    EXPECT_TRUE(calls[1].hasKey(Model::Screen::MosaicRect));
}

// A fusion or origin the output gets from elsewhere (a read of the device, another page) is
// shown without being sent back, and the operator's next edit of each still goes out.
TEST_F(AdvancePageTest, aChangeFromElsewhereIsShownUnsentAndTheNextEditIsSent)
{
    auto page = enter(1);
    Fusion list = DestinationSupplementAdvance::defaultBorderFuseList();
    list[0].setWidth(12);
    list[0].setEnable(true);
    output(1)->setBorderFuse(list);
    output(1)->setOrgPoint(QPoint(40, 8));
    EXPECT_EQ(page->mixWidthEditor()->getCurValue(), 12);
    EXPECT_TRUE(page->mixEnableBox()->isChecked());
    EXPECT_EQ(page->locateWidthEditor()->getCurValue(), 40);
    EXPECT_EQ(page->locateHeightEditor()->getCurValue(), 8);
    EXPECT_TRUE(updates().empty());

    page->mixWidthEditor()->setCurValue(20);
    ASSERT_EQ(updatesWith(27).size(), 1u);
    EXPECT_EQ(sentFusion(updatesWith(27).back())[0].getWidth(), 20);
    page->locateWidthEditor()->setCurValue(60);
    ASSERT_EQ(updatesWith(15).size(), 1u);
    EXPECT_EQ(valueOf<QPoint>(updatesWith(15).back(), 15), QPoint(60, 8));
}

// A refused fusion edit shows the fusion the device still holds, and neither the refusal
// nor a reset keeps the operator's next edit from going out.
TEST_F(AdvancePageTest, fusionEditsStillGoOutAfterARefusalAndAfterAReset)
{
    auto page = enter(1);
    Fusion list = DestinationSupplementAdvance::defaultBorderFuseList();
    list[0].setEnable(true);
    output(1)->setBorderFuse(list);
    {
        control::testing::Script script;
        script.when(control::testing::Match().modelClass(QStringLiteral("Model::Output")))
            .refuse(QStringLiteral("busy"));
        page->mixWidthEditor()->setCurValue(20);
        settle();
    }
    EXPECT_EQ(page->mixWidthEditor()->getCurValue(), 0);
    clearCalls();
    page->mixWidthEditor()->setCurValue(30);
    ASSERT_EQ(updatesWith(27).size(), 1u);
    EXPECT_EQ(sentFusion(updatesWith(27).back())[0].getWidth(), 30);

    page->mixWidthResetButton()->click();
    EXPECT_EQ(output(1)->getBorderFuseList()[0].getWidth(), 0);
    clearCalls();
    page->mixGammaEditor()->setCurValue(250);
    ASSERT_EQ(updatesWith(27).size(), 1u);
    EXPECT_DOUBLE_EQ(sentFusion(updatesWith(27).back())[0].getGamma(), 2.5);
}

// A refused gamma edit on an edge shows the gamma the device still holds there as picking
// the edge shows it: one outside 1 to 5 as stored, not as the default.
TEST_F(AdvancePageTest, aRefusedGammaEditShowsTheEdgesStoredGammaAsPicked)
{
    const struct { double gamma; int shown; const char* picture; } cases[] = {
        {0.5, 50, "page-advance-refused-gamma-low.png"}, {5.5, 550, "page-advance-refused-gamma-high.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gamma);
        Fusion list = DestinationSupplementAdvance::defaultBorderFuseList();
        list[2].setEnable(true);
        list[2].setGamma(c.gamma);
        output(1)->setBorderFuse(list);
        auto page = enter(1);
        page->edgeButton(2)->click();
        ASSERT_EQ(page->mixGammaEditor()->getCurValue(), c.shown);
        clearCalls();
        {
            control::testing::Script script;
            script.when(control::testing::Match().modelClass(QStringLiteral("Model::Output")))
                .refuse(QStringLiteral("busy"));
            page->mixGammaEditor()->setCurValue(300);
            settle();
        }
        EXPECT_EQ(updatesWith(27).size(), 1u);
        EXPECT_EQ(page->mixGammaEditor()->getCurValue(), c.shown);
        EXPECT_EQ(output(1)->getBorderFuseList(), list);
        savePicture(page.get(), QString::fromLatin1(c.picture));
    }
}

// A fusion list that arrives from elsewhere shows its top gamma the way entering the page
// does: out of the editor's 1 to 5 as the default, and nothing written back.
TEST_F(AdvancePageTest, aGammaFromElsewhereOutOfRangeShowsTheDefault)
{
    const std::pair<double, int> cases[] = {{2.3, 230}, {0.5, 220}, {5.5, 220}};
    auto page = enter(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Fusion list = DestinationSupplementAdvance::defaultBorderFuseList();
        list[0].setGamma(c.first);
        output(1)->setBorderFuse(list);
        EXPECT_EQ(page->mixGammaEditor()->getCurValue(), c.second);
        EXPECT_DOUBLE_EQ(output(1)->getBorderFuseList()[0].getGamma(), c.first);
    }
    EXPECT_TRUE(updates().empty());
}

// An edge the operator picks shows the fusion stored for it, its gamma as stored even
// outside 1 to 5 (only entering and a change of the output show the default there), and
// nothing is sent.
TEST_F(AdvancePageTest, anEdgePickedShowsItsOwnStoredFusion)
{
    Fusion list = DestinationSupplementAdvance::defaultBorderFuseList();
    list[1].setEnable(true);
    list[1].setGamma(3.0);
    list[1].setWidth(14);
    list[2].setGamma(0.5);
    list[2].setWidth(6);
    list[3].setGamma(5.5);
    output(1)->setBorderFuse(list);
    auto page = enter(1);
    struct Case { int edge; bool enable; int gamma; int width; };
    const Case cases[] = {{1, true, 300, 14}, {2, false, 50, 6}, {3, false, 550, 0}, {0, false, 220, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        page->edgeButton(c.edge)->click();
        EXPECT_EQ(page->mixEnableBox()->isChecked(), c.enable);
        EXPECT_EQ(page->mixGammaEditor()->getCurValue(), c.gamma);
        EXPECT_EQ(page->mixWidthEditor()->getCurValue(), c.width);
    }
    EXPECT_EQ(output(1)->getBorderFuseList(), list);
    EXPECT_TRUE(updates().empty());
}

// With the AUX screen active there is no regular screen to place the output on: the page
// leaves the output's fusion list as it is and shows it once a regular screen is active.
TEST_F(AdvancePageTest, withTheAuxScreenActiveTheOutputIsLeftAloneUntilAScreenIs)
{
    Model::Output* o = output(1);
    o->setBorderFuse({});
    o->setOrgPoint(QPoint(40, 8));
    show(true);
    select(m_device->findOutput(1));
    DestinationSupplementAdvance page;
    page.enterWindow();
    EXPECT_TRUE(o->getBorderFuseList().empty());
    EXPECT_NE(page.locateWidthEditor()->getCurValue(), 40);
    EXPECT_FALSE(page.locateWidthEditor()->isEnabled());

    show(false);
    EXPECT_EQ(page.locateWidthEditor()->getCurValue(), 40);
    EXPECT_EQ(o->getBorderFuseList(), DestinationSupplementAdvance::defaultBorderFuseList());
    EXPECT_TRUE(updates().empty());
}

// A reset writes the default once, whatever value its editor showed before.
TEST_F(AdvancePageTest, aResetWritesTheDefaultOnce)
{
    Fusion list = DestinationSupplementAdvance::defaultBorderFuseList();
    list[0].setEnable(true);
    list[0].setGamma(3.0);
    list[0].setWidth(12);
    output(1)->setBorderFuse(list);
    auto page = enter(1);
    const struct
    {
        const char* name;
        QPushButton* button;
        Korvo::Widgets::ZelkSliderLineEditWidget* editor;
        int shown;
    } cases[] = {{"gamma", page->mixGammaResetButton(), page->mixGammaEditor(), 300},
                 {"width", page->mixWidthResetButton(), page->mixWidthEditor(), 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.editor->getCurValue(), c.shown);
        clearCalls();
        c.button->click();
        ASSERT_EQ(updatesWith(27).size(), 1u);
        EXPECT_EQ(updates().size(), 1u);
    }
    const Model::BorderFuse top = output(1)->getBorderFuseList()[0];
    EXPECT_DOUBLE_EQ(top.getGamma(), 2.2);
    EXPECT_EQ(top.getWidth(), 0);
    EXPECT_TRUE(top.getEnable());
}

TEST_F(AdvancePageTest, withoutASelectionAndAfterLeavingNothingIsWritten)
{
    auto page = enter();
    select(Model::weak_ROutput());
    EXPECT_FALSE(page->locateWidthEditor()->isEnabled());
    EXPECT_FALSE(page->edgeButton(3)->isEnabled());
    EXPECT_TRUE(page->applyButton()->isEnabled());
    // A value an editor still reports once the selection went (a typed one left on losing
    // the focus) sends neither the output nor the screen's mosaic.
    clearCalls();
    page->locateWidthEditor()->setCurValue(33);
    page->locateHeightEditor()->setCurValue(44);
    page->mixGammaEditor()->setCurValue(300);
    page->mixWidthEditor()->setCurValue(5);
    page->mixEnableBox()->setChecked(!page->mixEnableBox()->isChecked());
    settle();
    EXPECT_TRUE(updates().empty());

    select(m_device->findOutput(0));
    page->leaveWindow();
    output(0)->setOrgPoint(QPoint(77, 0));
    EXPECT_NE(page->locateWidthEditor()->getCurValue(), 77);
    page->mixWidthEditor()->setCurValue(10);
    EXPECT_TRUE(updates().empty());
    page->enterWindow();
    EXPECT_EQ(page->locateWidthEditor()->getCurValue(), 77);
}

TEST_F(AdvancePageTest, applyStoresThePhysicalSizeAndItsFlag)
{
    auto page = enter();
    const auto screen = this->screen(0);
    screen->setPhysicalScreenSize(QSize(3840, 2160));
    VirtualPointWidget* editor = page->virtualPointWidget();
    editor->setScreen(screen);
    EXPECT_EQ(editor->mosaicWidthBox()->value(), 3840);
    EXPECT_EQ(editor->physicalWidthBox()->maximum(), 38400);
    EXPECT_EQ(editor->physicalHeightBox()->maximum(), 21600);
    EXPECT_EQ(editor->physicalWidthBox()->minimum(), 64);
    EXPECT_EQ(editor->physicalHeightBox()->value(), 2160);

    editor->physicalWidthBox()->setValue(4000);
    editor->physicalHeightBox()->setValue(2250);
    page->applyButton()->click();
    ASSERT_EQ(updates().size(), 1u);
    EXPECT_EQ(valueOf<QSize>(updates().back(), 46), QSize(4000, 2250));
    EXPECT_EQ(screen->getPhysicalScreenSize(), QSize(4000, 2250));
    EXPECT_TRUE(screen->getPhysicalScreenEnable());

    editor->physicalWidthBox()->setValue(3840);
    editor->physicalHeightBox()->setValue(2160);
    page->applyButton()->click();
    EXPECT_FALSE(screen->getPhysicalScreenEnable());

    // Left: a mosaic change no longer reaches the boxes.
    page->leaveWindow();
    screen->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
    EXPECT_EQ(editor->mosaicWidthBox()->value(), 3840);
    editor->setScreen(std::weak_ptr<Model::Screen>());
    EXPECT_EQ(editor->mosaicWidthBox()->value(), 3840);
}

// The editor on its own, so that only its own following reloads it.
TEST_F(AdvancePageTest, theSizeEditorFollowsTheMosaicOfTheLastScreenGivenOnly)
{
    const auto first = screen(0);
    const auto second = screen(1);
    first->setScreenMosaicRect(QRect(0, 0, 3840, 2160));
    first->setPhysicalScreenSize(QSize(3840, 2160));
    second->setScreenMosaicRect(QRect(0, 0, 1920, 1080));
    second->setPhysicalScreenSize(QSize(1920, 1080));
    VirtualPointWidget editor;
    // Only the physical size is the user's to enter.
    const struct
    {
        QSpinBox* box;
        bool readOnly;
    } boxes[] = {{editor.mosaicWidthBox(), true},
                 {editor.mosaicHeightBox(), true},
                 {editor.physicalWidthBox(), false},
                 {editor.physicalHeightBox(), false}};
    for (const auto& b : boxes) {
        EXPECT_EQ(b.box->isReadOnly(), b.readOnly) << b.box->objectName().toStdString();
    }
    const auto shown = [&editor] {
        return QStringLiteral("%1x%2 up to %3x%4 physical %5x%6")
            .arg(editor.mosaicWidthBox()->value())
            .arg(editor.mosaicHeightBox()->value())
            .arg(editor.physicalWidthBox()->maximum())
            .arg(editor.physicalHeightBox()->maximum())
            .arg(editor.physicalWidthBox()->value())
            .arg(editor.physicalHeightBox()->value())
            .toStdString();
    };
    editor.setScreen(first);
    EXPECT_EQ(shown(), "3840x2160 up to 38400x21600 physical 3840x2160");

    // A smaller mosaic narrows the physical ranges, and the entered size is held inside them.
    first->setScreenMosaicRect(QRect(0, 0, 300, 200));
    EXPECT_EQ(shown(), "300x200 up to 3000x2000 physical 3000x2000");
    EXPECT_EQ(editor.physicalWidthBox()->minimum(), 64);
    editor.physicalWidthBox()->setValue(10);
    EXPECT_EQ(editor.physicalWidthBox()->value(), 64);

    // Given the second screen, the editor shows it and no longer the first.
    editor.setScreen(second);
    EXPECT_EQ(shown(), "1920x1080 up to 19200x10800 physical 1920x1080");
    first->setScreenMosaicRect(QRect(0, 0, 640, 480));
    EXPECT_EQ(shown(), "1920x1080 up to 19200x10800 physical 1920x1080");
    second->setScreenMosaicRect(QRect(0, 0, 1280, 720));
    EXPECT_EQ(shown(), "1280x720 up to 12800x7200 physical 1920x1080");
    savePicture(&editor, QStringLiteral("page-advance-size-editor.png"));

    // Given a screen that has gone, the editor keeps what it showed and stores nothing.
    editor.setScreen(std::weak_ptr<Model::Screen>());
    editor.apply();
    EXPECT_EQ(shown(), "1280x720 up to 12800x7200 physical 1920x1080");
    EXPECT_TRUE(updates().empty());
}

// The build's shipped catalogues.
QString translationsDir()
{
    return QStringLiteral(TIVEN_TRANSLATIONS_DIR);
}

// The room a spin box's field leaves for its text, as the field paints it.
int textRoom(const QSpinBox* box)
{
    const auto* edit = box->findChild<QLineEdit*>();
    if (!edit)
        return 0;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2; // the field's own margin
}

// Whether a widget and each of its parents up to the top one lie whole inside their parents.
bool wholeInside(const QWidget* widget, const QWidget* top)
{
    for (const QWidget* w = widget; w != top && w->parentWidget(); w = w->parentWidget()) {
        if (!w->parentWidget()->rect().contains(w->geometry()))
            return false;
    }
    return true;
}

// In each shipped language, every box shows the largest value of its range in full beside its
// spin buttons, and every "pixels" label lies whole inside its frame, inside its border.
TEST_F(AdvancePageTest, theSizeEditorShowsItsLargestValuesAndWholeUnitTexts)
{
    const auto s = screen(0);
    s->setScreenMosaicRect(QRect(0, 0, 3840, 2160));
    s->setPhysicalScreenSize(QSize(3840, 2160));
    const struct
    {
        const char* catalogue; // empty: the source texts
        const char* picture;
    } languages[] = {{"", "page-advance-size-editor-widest.png"},
                     {"destination_zh_CN", "page-advance-size-editor-zh_CN.png"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.picture);
        QTranslator translator;
        if (*language.catalogue) {
            ASSERT_TRUE(translator.load(QString::fromLatin1(language.catalogue), translationsDir()));
            QCoreApplication::installTranslator(&translator);
        }
        VirtualPointWidget editor;
        QCoreApplication::removeTranslator(&translator);
        editor.setScreen(s);
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        ASSERT_EQ(editor.physicalWidthBox()->maximum(), 38400);
        // The physical size entered as large as it may be, so that the picture shows it.
        for (QSpinBox* box : {editor.physicalWidthBox(), editor.physicalHeightBox()})
            box->setValue(box->maximum());
        for (QSpinBox* box : {editor.mosaicWidthBox(), editor.mosaicHeightBox(), editor.physicalWidthBox(),
                              editor.physicalHeightBox()}) {
            const QString widest = QString::number(box->maximum());
            EXPECT_GE(textRoom(box), box->fontMetrics().horizontalAdvance(widest))
                << box->objectName().toStdString() << " " << widest.toStdString();
        }
        for (const char* name : {"label_pixw", "label_pixH", "label_12", "label_11"}) {
            const auto* unit = editor.findChild<QLabel*>(QString::fromLatin1(name));
            ASSERT_TRUE(unit) << name;
            const auto* frame = qobject_cast<QFrame*>(unit->parentWidget());
            ASSERT_TRUE(frame) << name;
            const QWidget* border = frame->parentWidget();
            EXPECT_TRUE(frame->rect().contains(unit->geometry())) << name;
            EXPECT_GE(unit->contentsRect().width(), unit->fontMetrics().horizontalAdvance(unit->text())) << name;
            // The frame sits inside the 2 pixel border of its box, and the box inside the editor.
            EXPECT_TRUE(border->rect().adjusted(2, 2, -2, -2).contains(frame->geometry())) << name;
            EXPECT_TRUE(wholeInside(border, &editor)) << name;
        }
        // Each title is whole and starts where its box starts.
        const std::pair<const char*, const char*> titles[] = {{"screenNameLabel", "widget"},
                                                              {"label_point", "widget_2"}};
        for (const auto& title : titles) {
            const auto* label = editor.findChild<QLabel*>(QString::fromLatin1(title.first));
            const auto* box = editor.findChild<QWidget*>(QString::fromLatin1(title.second));
            ASSERT_TRUE(label && box) << title.first;
            EXPECT_TRUE(wholeInside(label, &editor)) << title.first;
            EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
                << title.first;
            EXPECT_EQ(label->mapTo(&editor, QPoint(0, 0)).x(), box->mapTo(&editor, QPoint(0, 0)).x()) << title.first;
        }
        savePicture(&editor, QString::fromLatin1(language.picture));
    }
}

} // namespace
} // namespace pagetest

namespace pagetest {
namespace {

// The host enters a page every time its tab or the pop-up comes back: one edit must
// still be one write.
class PageReentryTest : public PageFixture
{
};

TEST_F(PageReentryTest, enteringAgainKeepsOneWritePerEdit)
{
    show(false);
    select(m_device->findOutput(0));
    Destination::Internal::DestinationSupplementAdvance advance;
    for (int i = 0; i < 3; ++i) {
        advance.enterWindow();
        advance.retranslateUi();
    }
    clearCalls();
    advance.mixWidthEditor()->getSlider()->setValue(12);
    EXPECT_EQ(updatesWith(27).size(), 1u);
    advance.locateWidthEditor()->getSlider()->setValue(40);
    EXPECT_EQ(updatesWith(15).size(), 1u);

    Destination::Internal::DestinationSupplementColor color;
    for (int i = 0; i < 3; ++i)
        color.enterWindow();
    clearCalls();
    color.resetButton()->click();
    EXPECT_EQ(updates().size(), 3u);
    color.hueEditor()->getSlider()->setValue(20);
    EXPECT_EQ(updates().size(), 4u);

    Destination::Internal::DestinationSupplementGeneral general;
    settle();
    for (int i = 0; i < 3; ++i) {
        general.enterWindow();
        show(false);
    }
    clearCalls();
    general.enableBox()->click();
    EXPECT_EQ(updates().size(), 1u);
}

} // namespace
} // namespace pagetest
