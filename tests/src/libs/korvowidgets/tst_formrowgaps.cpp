// The test picture form's row frames and fixed choice lists, and tips of texts from the device.

#include "widgettestsupport.h"

#include <korvowidgets/elidedtext.h>
#include <korvowidgets/testpicturewidget.h>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Korvo::Widgets;

namespace {

class FormRowGaps : public widgettest::WidgetFixture
{
};

// The upper four rows are framed panels, the three choice rows and the apply row are plain.
TEST_F(FormRowGaps, TestPictureFramesOnlyItsUpperRows)
{
    TestPictureWidget w;
    const struct {
        int row;
        bool panel;
    } rows[] = {{0, true}, {1, true}, {2, true}, {3, true}, {4, false}, {5, false}, {6, false}, {7, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(w.row(r.row)->frameShape(), r.panel ? QFrame::StyledPanel : QFrame::NoFrame);
        EXPECT_EQ(w.row(r.row)->frameShadow(), r.panel ? QFrame::Raised : QFrame::Plain);
    }
    w.setPresetCustomVisible(true);
    widgettest::shootOnHost(&w, "testpicturewidget_rows", QSize(380, 420));
}

TEST_F(FormRowGaps, TestPictureChoiceListsHoldTheirFixedItems)
{
    TestPictureWidget w;
    const struct {
        QComboBox* combo;
        QStringList texts;
    } lists[] = {
        {w.gridCombo(), {"0", "1", "2", "3", "4", "5", "6"}},
        {w.speedCombo(), {"0", "1", "2", "3"}},
        {w.brightnessCombo(), {"100%", "75%", "50%", "25%"}},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.texts.join(' ').toStdString());
        QStringList texts;
        for (int i = 0; i < l.combo->count(); ++i) {
            texts << l.combo->itemText(i);
            EXPECT_EQ(l.combo->itemData(i).toInt(), i);
        }
        EXPECT_EQ(texts, l.texts);
    }
    EXPECT_EQ(w.testPatternCount(), 0);
}

// A label that was empty at its first elide keeps what it is given later: an empty kept
// text elides nothing.
TEST_F(FormRowGaps, ALabelEmptyAtItsFirstElideKeepsItsLaterText)
{
    QWidget host;
    auto* label = new QLabel(&host);
    label->setFixedWidth(40);
    elideChildrenText(&host);
    label->setText("Later");
    elideChildrenText(&host);
    EXPECT_EQ(label->text(), QStringLiteral("Later"));
    EXPECT_TRUE(fullText(label).isEmpty());
}

// A plain name is its own tip; one that reads as markup is shown as the characters it has.
TEST_F(FormRowGaps, DeviceTextTipsShowTheTextsOwnCharacters)
{
    const QString plain[] = {"Cam 1", "A & B", "1 < 2"};
    for (const QString& text : plain) {
        EXPECT_EQ(plainToolTip(text), text);
    }
    const QString markup[] = {"<b>Cam</b>", "<i>PGM", "<qt>x</qt>"};
    for (const QString& text : markup) {
        SCOPED_TRACE(text.toStdString());
        const QString tip = plainToolTip(text);
        ASSERT_TRUE(Qt::mightBeRichText(tip));
        QTextDocument shown;
        shown.setHtml(tip);
        EXPECT_EQ(shown.toPlainText(), text);
    }
}

} // namespace
