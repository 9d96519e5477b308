// The General page with its border and mask editors: what each action sends (read from
// the call record), the ranges the editors offer, and the refusal paths.
#include "layerpopupfixture.h"

#include "layermaskwidget.h"
#include "layerpagehelpers.h"

#include <control/testing/script.h>
#include <coreplugin/icore.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/groupwidget.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/deviceconfigmanager.h>
#include <tarvik/resourcechecks.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolButton>

#include <cmath>

using Model::Layer;

namespace {
// Reads both ends through getRange's out parameters into one pair, so a test compares the whole
// range in a single expectation, as with make_pair(2, 29).
std::pair<int, int> rangeOf(Korvo::Widgets::ZelkSliderLineEditWidget* editor)
{
    int lo = 0;
    int hi = 0;
    editor->getRange(lo, hi);
    return {lo, hi};
}
} // namespace

// Most tests here set the model directly, select layers so the page shows them, empty the call
// record, work one control, and read what went out. The numbers in the expectations are property
// keys: 0 name, 9 border colour, 10 border type, 11 and 12 border width and height, 20 mask
// switch, 21 mask widths, 25 layer background, 54 and 55 horizontal and vertical mirror.
class LayerPopupGeneral : public LayerGeneralFixture
{
protected:
    void TearDown() override
    {
        // The colour dialog hook is global to the process. Taking it out here also covers a test
        // that an ASSERT ended early, so no later test inherits it.
        Programming::Internal::testing::setColorDialogHook(nullptr);
        LayerGeneralFixture::TearDown();
    }

    // Layer 1 and layer 2 with a soft border, ready for the border editor.
    void softBorders(const QRect& first, const QRect& second)
    {
        pvw()[0]->setWindowRect(first);
        pvw()[1]->setWindowRect(second);
        // Both layers get the same type and the same 4 x 4 border, so only the windows passed in
        // make the offered ranges differ.
        for (const auto& l : pvw()) {
            l->setBorderType(Layer::BorderSoft);
            l->setBorderWidth(4);
            l->setBorderHeight(4);
        }
    }

    // Layer 1 on a 1920 x 1080 window with these band widths; returns its mask.
    QRect maskedFirstLayer(int left, int top, int right, int bottom)
    {
        pvw()[0]->setWindowRect(QRect(0, 0, 1920, 1080));
        QRect mask;
        // The rectangle is only a carrier for four band widths, not an area, so left may exceed
        // right. setCoords stores the numbers as given; the constructor QRect(10, 20, 30, 40)
        // takes a size instead and would yield a right of 39.
        mask.setCoords(left, top, right, bottom);
        pvw()[0]->setMaskRect(mask);
        return mask;
    }

    // Fills the PVW until a full-screen layer 1 no longer fits.
    void fillPvw()
    {
        const QRectF full(m_screen->getScreenMosaicRect());
        // Stops as soon as the resource check turns a full-screen layer 1 down. The bound of 40
        // keeps the loop finite should the check go on agreeing.
        for (int i = 0; i < 40 && ::CheckOperationResources(m_screen, full, pvw()[0], Layer::PVWScene); ++i) {
            auto extra = m_screen->addLayer();
            // Keys run from 10 to 49 at most, one for each added layer.
            extra->setKeyNo(uchar(10 + i));
            extra->setWindowRect(m_screen->getScreenMosaicRect());
            m_screen->bind2PVW(extra);
        }
        // A fatal failure leaves only this helper, not the test that called it. Callers therefore
        // ask HasFatalFailure() before they go on.
        ASSERT_FALSE(::CheckOperationResources(m_screen, full, pvw()[0], Layer::PVWScene));
    }
};

// Both mirrors on is the diagonal state, button 3. Changing to vertical, button 2, must switch the
// horizontal mirror off and keep the vertical one, so key 54 goes out false and key 55 true.
TEST_F(LayerPopupGeneral, verticalOnADiagonalLayerSendsTheMirrorsThenTheFlipType)
{
    pvw()[0]->setHorImageEnabled(true);
    pvw()[0]->setVertImageEnabled(true);
    select({pvw()[0]});
    EXPECT_TRUE(general()->flipGroup()->button(3)->isChecked());
    EXPECT_TRUE(sent().empty()) << "showing a layer sends nothing";
    general()->flipGroup()->button(2)->click();
    const auto calls = sent();
    // A fatal check on the count comes before any indexing, because calls[0] on an empty record
    // would be undefined behaviour. The other tests that index the record do the same.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].keys(), std::vector<int>({54, 55}));
    EXPECT_FALSE(calls[0].get<bool>(54));
    EXPECT_TRUE(calls[0].get<bool>(55));
    // The second call carries the flip type under key 3, with the id of the clicked button as its
    // value, and repeats both mirrors.
    EXPECT_EQ(calls[1].keys(), std::vector<int>({3, 54, 55}));
    EXPECT_EQ(calls[1].get<int>(3), 2);
    EXPECT_FALSE(pvw()[0]->getHoriImageEnabled());
}

// The flip row shows the layer's own mirrors: none, horizontal, vertical or both.
TEST_F(LayerPopupGeneral, theFlipRowShowsTheLayersMirrors)
{
    struct Case
    {
        bool hor;
        bool vert;
        int button;
    };
    const Case cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        pvw()[1]->setHorImageEnabled(c.hor);
        pvw()[1]->setVertImageEnabled(c.vert);
        // From the second round on layer 2 is already selected. Going over layer 1 makes each
        // round a real change of selection, so the row is filled from the mirrors just set.
        select({pvw()[0]});
        select({pvw()[1]});
        EXPECT_TRUE(general()->flipGroup()->button(c.button)->isChecked());
    }
    EXPECT_TRUE(sent().empty()) << "showing a layer sends nothing";
}

TEST_F(LayerPopupGeneral, renameChecksAndSendsTheTrimmedName)
{
    struct Case
    {
        const char* typed;
        const char* other; // name of layer 2
        int boxes;
        const char* sentName; // null: nothing sent
    };
    // Typing the name layer 2 already has brings one message box. Blanks alone are dropped without
    // a box. " A" becomes "A" once trimmed and so collides with layer 2. " Fresh " is free and
    // goes out as "Fresh".
    const Case cases[] = {
        {"layer 2", "layer 2", 1, nullptr},
        {"  ", "layer 2", 0, nullptr},
        {" A", "A", 1, nullptr},
        {" Fresh ", "layer 2", 0, "Fresh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Both names are set anew in each round, so a refused entry can be checked to fall back to
        // "Layer 1".
        pvw()[0]->setName(QStringLiteral("Layer 1"));
        pvw()[1]->setName(QLatin1String(c.other));
        select({pvw()[0]});
        clearSent();
        Zelk::Widgets::testing::clearRecordedBoxes();
        general()->nameEdit()->setText(QLatin1String(c.typed));
        // setText does not emit editingFinished, so the test emits it to stand for the user
        // leaving the field.
        emit general()->nameEdit()->editingFinished();
        EXPECT_EQ(Zelk::Widgets::testing::recordedBoxes().size(), c.boxes);
        const auto calls = sent();
        if (c.sentName) {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].get<QString>(0), QLatin1String(c.sentName));
            EXPECT_EQ(pvw()[0]->getName(), QLatin1String(c.sentName));
        } else {
            EXPECT_TRUE(calls.empty());
            EXPECT_EQ(general()->nameEdit()->text(), "Layer 1");
        }
    }
}

// A layer name longer than the field holds shows cut: leaving the field as it showed it
// keeps the device's name.
TEST_F(LayerPopupGeneral, leavingTheFieldOfALongNameUnchangedRenamesNothing)
{
    const QString longName = QStringLiteral("Main stage camera left");
    pvw()[0]->setName(longName);
    // Layer 2 is selected first so that returning to layer 1 is a change of selection, which fills
    // the field from the long name.
    select({pvw()[1]});
    select({pvw()[0]});
    ASSERT_EQ(general()->nameEdit()->text(), longName.left(general()->nameEdit()->maxLength()));
    clearSent();
    // The field now holds the cut text, which differs from the model's name. Comparing those two
    // alone would take this for a rename and shorten the name on the device.
    emit general()->nameEdit()->editingFinished();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(pvw()[0]->getName(), longName);
}

TEST_F(LayerPopupGeneral, backgroundOnPVWUnbindsTheMaterialAndReleasesTheOtherLayerFirst)
{
    // Without a bound material there would be nothing to unbind and the order below could not be
    // checked.
    ASSERT_TRUE(m_screen->getPVWBKG().isValid());
    pvw()[1]->setBackgroundEnable(true);
    select({pvw()[0]});
    clearSent();
    general()->backgroundBox()->setChecked(true);
    std::vector<QString> order;
    // Walks the full record, screen and layer calls together, because the order between the two
    // classes is what matters. Key 34 on the screen becomes "unbind"; key 25 on a layer becomes
    // its owner and new value, so layer 2 switched off reads "other:0". Other calls are passed
    // over.
    for (const control::CallRecord& r : control::CallRecorder::instance()->calls()) {
        if (r.modelClass == QLatin1String("Model::Screen") && r.hasKey(34))
            order.push_back(QStringLiteral("unbind"));
        else if (r.modelClass == QLatin1String("Model::Layer") && r.hasKey(25))
            order.push_back(QStringLiteral("%1:%2").arg(r.object.address == pvw()[0].get() ? "L" : "other")
                                .arg(r.valueOf(25)->value.cast<bool>()));
    }
    // Layer 1's background goes on last, after the screen's material and layer 2's background are
    // gone, so the two layers never hold one at the same time.
    EXPECT_EQ(order, std::vector<QString>({"unbind", "other:0", "L:1"}));
    EXPECT_FALSE(m_screen->getPVWBKG().isValid());
    EXPECT_TRUE(pvw()[0]->getBackgroundEnable());
    EXPECT_FALSE(pvw()[1]->getBackgroundEnable());
}

TEST_F(LayerPopupGeneral, backgroundWithoutResourcesShowsTheTipThenUnticksOnlyIfStillCurrent)
{
    fillPvw();
    ASSERT_FALSE(HasFatalFailure());
    select({pvw()[0]});
    clearSent();
    QCheckBox* box = general()->backgroundBox();
    QSignalSpy spy(box, &QCheckBox::stateChanged);
    box->setChecked(true);
    EXPECT_EQ(general()->backgroundTip()->text(), "Tip:No enough resource,can not enable background.");
    // The refused tick stays visible while the tip is shown; it is taken back only when the tip
    // ends.
    EXPECT_TRUE(box->isChecked());
    // Drops the signal of the tick itself, so that wait() below answers to the later untick and
    // nothing else.
    spy.clear();
    ASSERT_TRUE(spy.wait(3000));
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(general()->backgroundTip()->text().isEmpty());
    EXPECT_TRUE(sent().empty());

    // Left before the tip ends: the box is not touched afterwards.
    box->setChecked(true);
    general()->leaveWindow();
    spy.clear();
    // wait() returns false only after the full 1800 ms without a stateChanged, so this step always
    // takes that long when it passes.
    EXPECT_FALSE(spy.wait(1800));
    EXPECT_TRUE(box->isChecked());
}

// Another layer chosen before the tip ends: the box shows that layer's background and the
// stale tip leaves it so.
TEST_F(LayerPopupGeneral, aBackgroundTipOutlivedByTheSelectionLeavesTheNextLayersBox)
{
    fillPvw();
    ASSERT_FALSE(HasFatalFailure());
    // Set after the PVW is full and before any selection, so the box has to come up ticked when
    // layer 2 is chosen.
    pvw()[1]->setBackgroundEnable(true);
    select({pvw()[0]});
    QCheckBox* box = general()->backgroundBox();
    box->setChecked(true);
    ASSERT_FALSE(general()->backgroundTip()->text().isEmpty());
    select({pvw()[1]});
    ASSERT_TRUE(box->isChecked());
    // Created after the selection, so that signals from filling the box for layer 2 do not count.
    // An untick from layer 1's tip would end the wait early and fail the test.
    QSignalSpy spy(box, &QCheckBox::stateChanged);
    EXPECT_FALSE(spy.wait(1800));
    EXPECT_TRUE(box->isChecked());
}

TEST_F(LayerPopupGeneral, borderSizesStopAtTheSmallestLayerAndAt255)
{
    softBorders(QRect(0, 0, 100, 100), QRect(200, 0, 60, 100));
    select({pvw()[0], pvw()[1]});
    // The narrower window is 60 wide. Two borders of 29 take 58 and leave 2 for the picture; two
    // of 30 would leave nothing.
    EXPECT_EQ(rangeOf(general()->borderWidthEditor()), std::make_pair(2, 29));
    EXPECT_FALSE(general()->borderArea()->isEnabled());
    EXPECT_TRUE(general()->borderHeader()->isTipVisible());
    EXPECT_EQ(general()->maskHeader()->tip(), "(Border is turned on, cannot be adjusted temporarily)");
    clearSent();
    // 40 lies above the range, so 29 is what goes out, in one call that covers both layers.
    general()->borderWidthEditor()->setCurValue(40);
    auto calls = sent();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().layers, 2);
    EXPECT_EQ(calls.front().get<int>(11), 29);

    // Half of 600 less one would allow 299, so here the fixed limit of 255 decides.
    softBorders(QRect(0, 0, 600, 600), QRect(0, 0, 700, 700));
    select({pvw()[0]});
    EXPECT_EQ(rangeOf(general()->borderWidthEditor()), std::make_pair(2, 255));
    EXPECT_TRUE(general()->borderArea()->isEnabled());
}

// A border of half the smallest window or more would leave it no picture: it is cut to
// just under half, while the largest border that leaves a picture is sent as it is.
TEST_F(LayerPopupGeneral, aBorderOfHalfTheSmallestWindowIsCutJustUnderHalf)
{
    softBorders(QRect(0, 0, 100, 100), QRect(200, 0, 60, 100));
    select({pvw()[0], pvw()[1]});
    // The limits come from different sides: the smallest width is 60, so 30 is cut to 29, and both
    // windows are 100 high, so 50 is cut to 49. The values 29 and 49 pass unchanged.
    const struct
    {
        bool width;
        int value, sent;
    } cases[] = {{true, 30, 29}, {true, 29, 29}, {false, 50, 49}, {false, 49, 49}};
    for (const auto& c : cases) {
        auto* editor = c.width ? general()->borderWidthEditor() : general()->borderHeightEditor();
        // The case before may have left the editor at the very value tried next. Starting from 2
        // makes each value a real change that is reported.
        editor->setCurValue(2);
        clearSent();
        editor->setCurValue(c.value);
        const auto calls = sent();
        ASSERT_FALSE(calls.empty()) << c.width << c.value;
        EXPECT_EQ(calls.front().layers, 2) << c.width << c.value;
        EXPECT_EQ(calls.front().get<int>(c.width ? Layer::BorderWidth : Layer::BorderHeight), c.sent)
            << c.width << c.value;
    }
}

TEST_F(LayerPopupGeneral, lockedRatioKeepsTheHeightWithinItsMaximum)
{
    struct Row
    {
        int width;
        int sentWidth;
        int sentHeight;
    };
    // With a ratio of 2.0, width 3 asks for height 1.5, which becomes 2 and pulls the width to 4.
    // Width 30 gives 15. Width 200 asks for 100, the height stops at 49 and the width comes back
    // to 98.
    for (const Row& row : {Row{3, 4, 2}, Row{30, 30, 15}, Row{200, 98, 49}}) {
        SCOPED_TRACE(row.width);
        softBorders(QRect(0, 0, 1920, 100), QRect(0, 0, 1920, 100));
        pvw()[0]->setBorderLock(true);
        pvw()[0]->setBorderZoom(2.0);
        select({pvw()[0]});
        // The lock disables the height editor, but its maximum still bounds the pair: 49 for a
        // window 100 high.
        ASSERT_EQ(general()->borderHeightEditor()->maximum(), 49);
        EXPECT_FALSE(general()->borderHeightEditor()->isEnabled());
        clearSent();
        general()->borderWidthEditor()->setCurValue(row.width);
        // The editor reports a value set from code more than once; every report sends the
        // width, then the locked pair.
        const auto calls = sent();
        ASSERT_GE(calls.size(), 2u);
        // The last call counts, since it holds the corrected width and height together, the state
        // the layer ends with.
        EXPECT_EQ(calls.back().keys(), std::vector<int>({11, 12}));
        EXPECT_EQ(calls.back().get<int>(11), row.sentWidth);
        EXPECT_EQ(calls.back().get<int>(12), row.sentHeight);
        EXPECT_EQ(pvw()[0]->getBorderWidth(), row.sentWidth);
        EXPECT_EQ(pvw()[0]->getBorderHeight(), row.sentHeight);
    }
}

// A stored ratio of 0 cannot give a height, as it would mean dividing by zero. The height editor
// stays open and a width edit leaves the height at 4.
TEST_F(LayerPopupGeneral, aLockWithoutARatioCountsAsUnlocked)
{
    softBorders(QRect(0, 0, 1920, 100), QRect(0, 0, 1920, 100));
    pvw()[0]->setBorderLock(true);
    pvw()[0]->setBorderZoom(0.0);
    select({pvw()[0]});
    EXPECT_TRUE(general()->borderHeightEditor()->isEnabled());
    clearSent();
    general()->borderWidthEditor()->setCurValue(30);
    const auto calls = sent();
    ASSERT_FALSE(calls.empty());
    // The editor may report one value several times, so each call is checked to carry the width
    // alone.
    for (const auto& call : calls) {
        EXPECT_EQ(call.keys(), std::vector<int>({11}));
    }
    EXPECT_EQ(pvw()[0]->getBorderWidth(), 30);
    EXPECT_EQ(pvw()[0]->getBorderHeight(), 4);
}

TEST_F(LayerPopupGeneral, lockStoresTheRatioOnEveryLayerWithoutARequest)
{
    softBorders(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080));
    for (const auto& l : pvw()) {
        l->setBorderWidth(20);
        l->setBorderHeight(8);
    }
    select({pvw()[0], pvw()[1]});
    clearSent();
    // Several layers disable the border area; the lock itself still works on them all.
    ASSERT_TRUE(QMetaObject::invokeMethod(general(), "slot_lockButtonClicked"));
    for (const auto& l : pvw()) {
        EXPECT_TRUE(l->getBorderLock());
        // The ratio is width over height: 20 / 8 = 2.5.
        EXPECT_DOUBLE_EQ(l->getBorderZoom(), 2.5);
    }
    EXPECT_FALSE(general()->borderHeightEditor()->isEnabled());
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
}

TEST_F(LayerPopupGeneral, colourResetDialogAndRefusal)
{
    softBorders(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080));
    select({pvw()[0]});
    clearSent();
    // The colour editor's own button acts as the reset, which sends the default grey.
    emit general()->colorEditor()->signal_buttonClicked();
    auto calls = sent();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].get<QColor>(9), QColor(50, 50, 50, 255));

    // The dialog's colour goes out once, opaque; a cancelled dialog sends nothing.
    Programming::Internal::testing::setColorDialogHook([](QColorDialog& dialog) {
        // The alpha of 77 is there to be lost: the sent colour must have 255.
        dialog.setCurrentColor(QColor(10, 20, 30, 77));
        return int(QDialog::Accepted);
    });
    clearSent();
    general()->colorPanelButton()->click();
    calls = sent();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].get<QColor>(9), QColor(10, 20, 30, 255));
    Programming::Internal::testing::setColorDialogHook([](QColorDialog&) { return int(QDialog::Rejected); });
    clearSent();
    general()->colorPanelButton()->click();
    EXPECT_TRUE(sent().empty());

    // Refused: the editor shows the model's colour again and the status bar says so.
    const QColor before = pvw()[0]->getBorderColor();
    control::testing::Script script;
    // From here each request with the border colour is refused, so the steps that need an accepted
    // colour come before it.
    script.when(control::testing::Match().hasKey(9)).refuse(QStringLiteral("busy"));
    general()->colorEditor()->setValue(QColor(200, 0, 0));
    EXPECT_EQ(pvw()[0]->getBorderColor(), before);
    // rgb() leaves the alpha out of the comparison; only the three colour parts have to match.
    EXPECT_EQ(general()->colorEditor()->getColorData().rgb(), before.rgb());
    EXPECT_EQ(Core::ICore::statusBar()->currentMessage(), "The device did not accept the change.");
}

TEST_F(LayerPopupGeneral, maskRangesStopAtTheOppositeBand)
{
    pvw()[0]->setWindowRect(QRect(0, 0, 1920, 1080));
    QRect mask;
    // Only the left and bottom bands have a width. The top may then grow to 1080 - 50 = 1030 and
    // the right to 1920 - 100 = 1820, while the left and bottom face empty bands and keep the full
    // size.
    mask.setCoords(100, 0, 0, 50);
    pvw()[0]->setMaskRect(mask);
    select({pvw()[0]});
    Programming::Internal::LayerMaskWidget* m = general()->maskEditor();
    EXPECT_EQ(rangeOf(m->topEditor()), std::make_pair(0, 1030));
    EXPECT_EQ(rangeOf(m->bottomEditor()), std::make_pair(0, 1080));
    EXPECT_EQ(rangeOf(m->leftEditor()), std::make_pair(0, 1920));
    EXPECT_EQ(rangeOf(m->rightEditor()), std::make_pair(0, 1820));
    EXPECT_EQ(m->leftEditor()->getCurValue(), 100);
}

TEST_F(LayerPopupGeneral, maskWidthsAreStoredInMosaicUnits)
{
    m_device->deviceConfig().freeOutputPlacement = true;
    // The physical screen is twice the mosaic in each direction, so 101 typed is 50.5 in mosaic
    // units and is stored as 51.
    m_screen->setPhysicalScreenSize(m_screen->getScreenMosaicRect().size() * 2);
    pvw()[0]->setMaskEnable(true);
    select({pvw()[0]});
    clearSent();
    general()->maskEditor()->leftEditor()->setCurValue(101);
    const auto calls = sent();
    ASSERT_FALSE(calls.empty());
    for (const auto& call : calls) {
        EXPECT_EQ(call.get<QRect>(21).left(), 51);
    }
    EXPECT_EQ(pvw()[0]->getMaskRect().left(), 51);
}

TEST_F(LayerPopupGeneral, maskSwitchSendsTheWidthsOnlyWhenTurnedOn)
{
    QRect mask;
    mask.setCoords(10, 20, 30, 40);
    pvw()[0]->setMaskRect(mask);
    pvw()[1]->setMaskEnable(true);
    // Passing over the masked layer 2 turns the shown switch on and then off again. Neither change
    // may be taken for a user's click and sent.
    select({pvw()[0]});
    select({pvw()[1]});
    select({pvw()[0]});
    EXPECT_TRUE(sent().empty()) << "showing a masked layer sends nothing";
    general()->maskEditor()->enableButton()->click();
    auto calls = sent();
    ASSERT_EQ(calls.size(), 1u);
    // Turning the mask on sends switch and widths in one call, so the device never shows a mask
    // with widths older than the layer's. Turning it off sends the switch alone.
    EXPECT_EQ(calls[0].keys(), std::vector<int>({20, 21}));
    EXPECT_EQ(calls[0].get<QRect>(21), mask);
    clearSent();
    general()->maskEditor()->checkBox()->setChecked(false);
    calls = sent();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].keys(), std::vector<int>({20}));
    EXPECT_FALSE(pvw()[0]->getMaskEnable());
}

TEST_F(LayerPopupGeneral, maskResetSendsFourZeroWidthsAndLeavesTheSwitchOn)
{
    maskedFirstLayer(10, 20, 30, 40);
    pvw()[0]->setMaskEnable(true);
    select({pvw()[0]});
    clearSent();
    Programming::Internal::LayerMaskWidget* m = general()->maskEditor();
    m->resetButton()->click();
    const auto calls = sent();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].keys(), std::vector<int>({21}));
    QRect zero;
    // Four zero coordinates are not the same as a default QRect, whose right and bottom are -1, so
    // the expected value is built with setCoords.
    zero.setCoords(0, 0, 0, 0);
    EXPECT_EQ(calls[0].get<QRect>(21), zero);
    EXPECT_EQ(pvw()[0]->getMaskRect(), zero);
    EXPECT_TRUE(pvw()[0]->getMaskEnable());
    // Each band may now grow across the whole window.
    for (auto* editor : {m->topEditor(), m->bottomEditor()}) {
        EXPECT_EQ(rangeOf(editor), std::make_pair(0, 1080));
        EXPECT_EQ(editor->getCurValue(), 0);
    }
    for (auto* editor : {m->leftEditor(), m->rightEditor()}) {
        EXPECT_EQ(rangeOf(editor), std::make_pair(0, 1920));
        EXPECT_EQ(editor->getCurValue(), 0);
    }
}

TEST_F(LayerPopupGeneral, aBandWidthNarrowsTheOppositeBandsRange)
{
    maskedFirstLayer(0, 0, 0, 0);
    pvw()[0]->setMaskEnable(true);
    select({pvw()[0]});
    Programming::Internal::LayerMaskWidget* m = general()->maskEditor();
    const struct
    {
        Korvo::Widgets::ZelkSliderLineEditWidget* edited;
        int width;
        Korvo::Widgets::ZelkSliderLineEditWidget* opposite;
        int oppositeHigh;
    } cases[] = {
        {m->leftEditor(), 300, m->rightEditor(), 1620},
        {m->rightEditor(), 20, m->leftEditor(), 1900},
        {m->topEditor(), 80, m->bottomEditor(), 1000},
        {m->bottomEditor(), 100, m->topEditor(), 980},
    };
    // The edits add up on one layer, with no reset between rounds. Each round checks the window
    // size less the width just set, such as 1920 - 300 = 1620 for the right band, and the final
    // mask holds all four widths.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edited->objectName().toStdString());
        c.edited->setCurValue(c.width);
        EXPECT_EQ(rangeOf(c.opposite), std::make_pair(0, c.oppositeHigh));
    }
    QRect expected;
    expected.setCoords(300, 80, 20, 100);
    EXPECT_EQ(pvw()[0]->getMaskRect(), expected);
}

TEST_F(LayerPopupGeneral, maskEditsTheDeviceRefusesShowWhatTheLayerHolds)
{
    const QRect mask = maskedFirstLayer(10, 20, 30, 40);
    select({pvw()[0]});
    Programming::Internal::LayerMaskWidget* m = general()->maskEditor();
    // Records what the page hears. One signal that already says Unchecked shows that the page is
    // not told of a mask the device never took.
    QSignalSpy switched(m, &Programming::Internal::LayerMaskWidget::signal_stateChanged);
    control::testing::Script script;
    // The switch and the widths travel under different keys, so each needs its own rule: key 20
    // for the click below, key 21 for the width edit after it.
    script.when(control::testing::Match().hasKey(20)).refuse(QStringLiteral("busy"));
    script.when(control::testing::Match().hasKey(21)).refuse(QStringLiteral("busy"));

    // The switch springs back off, with its widths locked, and the page hears that it is
    // off: the border stays free to choose.
    ASSERT_TRUE(general()->borderTypeGroup()->button(1)->isEnabled());
    m->enableButton()->click();
    EXPECT_FALSE(pvw()[0]->getMaskEnable());
    EXPECT_EQ(m->checkBox()->checkState(), Qt::Unchecked);
    EXPECT_FALSE(m->leftEditor()->isEnabled());
    EXPECT_FALSE(m->resetButton()->isEnabled());
    ASSERT_EQ(switched.count(), 1);
    EXPECT_EQ(switched.at(0).at(0).toInt(), int(Qt::Unchecked));
    EXPECT_TRUE(general()->borderTypeGroup()->button(1)->isEnabled());
    EXPECT_EQ(Core::ICore::statusBar()->currentMessage(), "The device did not accept the change.");

    // A refused width puts the stored widths back, and the ranges stay those of the store.
    pvw()[0]->setMaskEnable(true);
    general()->maskEditor()->refreshMask();
    // Both refusals give the same text. Clearing it first proves that the second one reports
    // again.
    Core::ICore::statusBar()->clearMessage();
    m->leftEditor()->setCurValue(500);
    EXPECT_EQ(pvw()[0]->getMaskRect(), mask);
    EXPECT_EQ(m->leftEditor()->getCurValue(), 10);
    // The range follows the stored left width: 1920 - 10 = 1910. Had the refused 500 been kept, it
    // would be 1420.
    EXPECT_EQ(rangeOf(m->rightEditor()), std::make_pair(0, 1910));
    EXPECT_EQ(Core::ICore::statusBar()->currentMessage(), "The device did not accept the change.");
    host()->contentHolder()->show();
    general()->grab().save(
        tiventest::testOutputFile(QStringLiteral("programming"), QStringLiteral("layerpopup-general-mask-refused.png")));
}

TEST_F(LayerPopupGeneral, maskControlsSendNothingForSeveralLayers)
{
    select({pvw()[0], pvw()[1]});
    clearSent();
    // A message left from earlier would otherwise look like a refusal in the check below.
    Core::ICore::statusBar()->clearMessage();
    Programming::Internal::LayerMaskWidget* m = general()->maskEditor();
    m->checkBox()->setChecked(true);
    m->leftEditor()->setCurValue(5);
    m->bottomEditor()->setCurValue(5);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(Core::ICore::statusBar()->currentMessage(), "") << "nothing was asked, so nothing was refused";
    EXPECT_FALSE(pvw()[0]->getMaskEnable());
    EXPECT_FALSE(pvw()[1]->getMaskEnable());
}

TEST_F(LayerPopupGeneral, deviceCapabilitiesAndPGMEditingDecideWhatShowsAndWhatEdits)
{
    // Copied by value, because the registered entry is replaced below and the original has to be
    // put back.
    const Model::s_DeviceConfig original = *Model::DeviceConfigManager::instance()->findDeviceConfigByID(
        m_device->getModelID());
    Model::s_DeviceConfig reduced = original;
    reduced.layerFlip = false;
    reduced.layerMask = false;
    // The reduced copy keeps the model's ID, so it stands in for the original until that is
    // registered again. The checks between are EXPECTs, which do not leave the test, so the shared
    // manager gets its entry back even when one fails.
    Model::DeviceConfigManager::instance()->registerDeviceConfig(reduced);
    emit Model::object_brige::instance()->signal_deviceChanged();
    EXPECT_TRUE(general()->flipRow()->isHidden());
    EXPECT_TRUE(general()->maskHeader()->isHidden());
    EXPECT_TRUE(general()->maskEditor()->isHidden());
    Model::DeviceConfigManager::instance()->registerDeviceConfig(original);
    emit Model::object_brige::instance()->signal_deviceChanged();
    EXPECT_FALSE(general()->flipRow()->isHidden());
    EXPECT_FALSE(general()->maskEditor()->isHidden());

    const auto pgm = m_screen->getPGMLayers().front().first;
    m_screen->setPGMEditEnable(false);
    select({pgm});
    EXPECT_FALSE(general()->isEnabled());
    m_screen->setPGMEditEnable(true);
    // Selecting layer 1 in between makes the PGM layer a new selection, judged with PGM editing
    // now on.
    select({pvw()[0]});
    select({pgm});
    EXPECT_TRUE(general()->isEnabled());
}

TEST_F(LayerPopupGeneral, borderTypeGivesEveryLayerTheFirstLayersBorder)
{
    softBorders(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080));
    for (const auto& l : pvw())
        l->setBorderType(Layer::BorderNone);
    pvw()[0]->setBorderWidth(6);
    pvw()[0]->setBorderHeight(3);
    pvw()[0]->setBorderColor(QColor(1, 2, 3));
    select({pvw()[0]});
    EXPECT_FALSE(general()->borderArea()->isEnabled());
    general()->borderTypeGroup()->button(1)->click();
    auto calls = sent();
    ASSERT_EQ(calls.size(), 1u);
    // Turning the border on sends type, colour, width and height together, taken from the selected
    // layer. Turning it off below sends the type alone.
    EXPECT_EQ(calls[0].keys(), std::vector<int>({9, 10, 11, 12}));
    EXPECT_EQ(calls[0].get<int>(11), 6);
    EXPECT_EQ(calls[0].get<int>(12), 3);
    EXPECT_TRUE(general()->borderArea()->isEnabled());
    // Border and mask exclude each other: the mask editor is locked while the border is on and
    // opens again once it is off.
    EXPECT_FALSE(general()->maskEditor()->isEnabled());

    clearSent();
    general()->borderTypeGroup()->button(0)->click();
    calls = sent();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].keys(), std::vector<int>({10}));
    EXPECT_FALSE(general()->borderArea()->isEnabled());
    EXPECT_TRUE(general()->maskEditor()->isEnabled());
}

TEST_F(LayerPopupGeneral, aConsoleLayerKeyCommitsTheNameBeingTyped)
{
    select({pvw()[0]});
    // The holder has to be visible for the name field to take the keyboard focus, and it is hidden
    // again at the end.
    host()->contentHolder()->show();
    general()->nameEdit()->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(general()->focusWidget(), general()->nameEdit());
    // setText alone does not finish the edit, so the one call found below can only come from the
    // signal.
    general()->nameEdit()->setText(QStringLiteral("Typed"));
    clearSent();
    emit Model::object_brige::instance()->signal_addLayerFocusOut();
    const auto calls = sent();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].get<QString>(0), "Typed");
    host()->contentHolder()->hide();
}

// A border without height has no ratio to lock: the lock keeps the ratio the page had, so
// the layer never stores an endless one.
TEST_F(LayerPopupGeneral, lockingABorderWithoutHeightStoresNoEndlessRatio)
{
    softBorders(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080));
    pvw()[0]->setBorderWidth(20);
    pvw()[0]->setBorderHeight(0);
    pvw()[0]->setBorderLock(false);
    select({pvw()[0]});
    ASSERT_EQ(general()->borderHeightEditor()->getCurValue(), 0);
    // click() on a disabled button does nothing, so the button is checked first; one selected
    // layer keeps it usable.
    ASSERT_TRUE(general()->lockButton()->isEnabled());
    clearSent();
    general()->lockButton()->click();
    EXPECT_TRUE(pvw()[0]->getBorderLock());
    // Width 20 over height 0 would be infinite, and every later height worked out from it would be
    // useless.
    EXPECT_TRUE(std::isfinite(pvw()[0]->getBorderZoom()));
    EXPECT_TRUE(control::CallRecorder::instance()->calls().empty());
}

// A language change with nothing selected words the page anew without a layer to judge:
// the border tip of the former two-layer selection is emptied and hidden.
TEST_F(LayerPopupGeneral, aLanguageChangeWithNothingSelectedEmptiesTheBorderTip)
{
    softBorders(QRect(0, 0, 100, 100), QRect(200, 0, 60, 100));
    select({pvw()[0], pvw()[1]});
    ASSERT_TRUE(general()->borderHeader()->isTipVisible());
    // An empty selection leaves the page no layer to compute a border tip from, so retranslating
    // must not bring back the one shown for two layers.
    select({});
    host()->retranslateUi();
    EXPECT_FALSE(general()->borderHeader()->isTipVisible());
    EXPECT_TRUE(general()->borderHeader()->tip().isEmpty());
}
