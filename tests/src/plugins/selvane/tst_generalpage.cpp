// The General page of the output pop-up on the demo device: the values it shows for the
// first selected output, which outputs each control reaches, the write-in-progress guard,
// the encryption caption, names put back, and what a refused write leaves.
#include "popupfixture.h"

#include "outputsupplementgeneral.h"
#include "outputsupplementwidget.h"

#include <control/callrecorder.h>
#include <coreplugin/modemanager.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/groupwidget.h>
#include <korvowidgets/testpictureframes.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/connector.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <othermainmode.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Selvane::Internal;
namespace ZW = Zelk::Widgets;

namespace {

// The id of the one flat (chosen) button of a group, -1 when none or several are.
int markedId(QButtonGroup* group)
{
    int id = -1;
    for (QAbstractButton* b : group->buttons()) {
        auto* p = qobject_cast<QPushButton*>(b);
        if (p && p->isFlat()) {
            if (id != -1)
                return -1;
            id = group->id(b);
        }
    }
    return id;
}

QList<int> targets(const std::vector<control::CallRecord>& calls)
{
    QList<int> keys;
    for (const auto& call : calls)
        keys << call.object.identity.section(QLatin1Char(' '), 1, 1).toInt();
    return keys;
}

QLabel* labelWithText(QWidget* page, const QString& text)
{
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

// The HDCP box: the page's check box that is not the test mode's.
QCheckBox* hdcpBox(OutputSupplementGeneral* page)
{
    for (QCheckBox* box : page->findChildren<QCheckBox*>())
        if (box != page->testModeBox())
            return box;
    return nullptr;
}

void refuseOutputUpdates()
{
    control::CallRecorder::instance()->setHandler([](std::vector<control::CallRecord>& records, QString& error) {
        for (const auto& r : records)
            if (r.modelClass == QLatin1String("Model::Output")) {
                error = QStringLiteral("refused by the device");
                return false;
            }
        return true;
    });
}

class GeneralPageTest : public PopupFixture
{
protected:
    OutputSupplementGeneral* openGeneral(std::initializer_list<int> keys)
    {
        select(keys);
        m_popup = openPopup();
        select(keys);
        settle();
        auto* page = qobject_cast<OutputSupplementGeneral*>(m_popup->page(0));
        EXPECT_TRUE(page);
        clearCalls();
        return page;
    }
    OutputSupplementWidget* m_popup = nullptr;
};

} // namespace

// What the page shows is the first selected output's: its values, the chosen buttons,
// the test mode with the picker's editors one step above the stored values, and HDCP.
TEST_F(GeneralPageTest, showsTheFirstSelectedOutputsValues)
{
    Model::Output* o = output(6);
    o->setColorSpace(Model::Output::YCbCr);
    o->setSampleRate(Model::Output::Sample422);
    o->setBitDepth(Model::IOProperty::Depth10);
    o->setTestPattern(6);
    o->setTestPatternGrid(3);
    o->setTestPatternSpeed(1);
    o->setTestPatternBright(2);
    o->setHDCPEncrypted(true);
    o->getConnectors().first()->setCapacityMode(Model::DL);
    Model::Output* plain = output(7);
    plain->setColorSpace(Model::Output::RGB);
    plain->setSampleRate(Model::Output::Sample444);
    plain->setBitDepth(Model::IOProperty::Depth12);
    plain->getConnectors().first()->setCapacityMode(Model::K4);

    OutputSupplementGeneral* page = openGeneral({6, 7});
    EXPECT_EQ(page->nameEdit()->text(), o->getName());
    EXPECT_FALSE(page->typeValue()->text().isEmpty());
    EXPECT_EQ(page->capacityValue()->text(), "DL");
    EXPECT_EQ(page->resolutionValue()->text(), "1920x1080@60Hz");
    EXPECT_EQ(markedId(page->colorSpaceGroup()), 1);
    EXPECT_EQ(markedId(page->sampleRateGroup()), 1);
    EXPECT_FALSE(page->sampleRateGroup()->button(1)->isHidden()) << "YCbCr offers 4:2:2";
    EXPECT_EQ(markedId(page->bitDepthGroup()), 1);
    EXPECT_TRUE(page->testModeBox()->isChecked());
    EXPECT_TRUE(page->testModeBox()->isEnabled());
    EXPECT_TRUE(page->picker()->isEnabled());
    ASSERT_TRUE(page->picker()->getCurrentAbstract());
    EXPECT_EQ(page->picker()->getCurrentAbstract(), page->picker()->button(6));
    EXPECT_EQ(page->picker()->gridEditor()->getCurValue(), 4000);
    EXPECT_EQ(page->picker()->speedEditor()->getCurValue(), 2000);
    EXPECT_EQ(page->picker()->brightnessEditor()->getCurValue(), 3000);
    ASSERT_TRUE(hdcpBox(page));
    EXPECT_TRUE(hdcpBox(page)->isChecked());

    select({7});
    settle();
    EXPECT_EQ(page->nameEdit()->text(), plain->getName());
    EXPECT_EQ(page->capacityValue()->text(), "4K");
    EXPECT_EQ(markedId(page->colorSpaceGroup()), 0);
    EXPECT_EQ(markedId(page->sampleRateGroup()), 0);
    EXPECT_TRUE(page->sampleRateGroup()->button(1)->isHidden()) << "RGB goes with 4:4:4 only";
    EXPECT_EQ(markedId(page->bitDepthGroup()), 0);
    EXPECT_FALSE(page->testModeBox()->isChecked()) << "no pattern: test mode off";
    EXPECT_FALSE(page->picker()->isEnabled());
    EXPECT_FALSE(hdcpBox(page)->isChecked());
    EXPECT_TRUE(page->isEnabled());
}

TEST_F(GeneralPageTest, valueTexts)
{
    EXPECT_EQ(OutputSupplementGeneral::colorSpaceText(0), "RGB");
    EXPECT_EQ(OutputSupplementGeneral::colorSpaceText(1), "YCbCr");
    EXPECT_TRUE(OutputSupplementGeneral::colorSpaceText(2).isEmpty());
    EXPECT_EQ(OutputSupplementGeneral::sampleRateText(0), "4:4:4");
    EXPECT_EQ(OutputSupplementGeneral::sampleRateText(1), "4:2:2");
    EXPECT_TRUE(OutputSupplementGeneral::sampleRateText(-1).isEmpty());
    EXPECT_EQ(OutputSupplementGeneral::bitDepthText(0), "12");
    EXPECT_EQ(OutputSupplementGeneral::bitDepthText(1), "10");
    EXPECT_EQ(OutputSupplementGeneral::bitDepthText(2), "8");
    EXPECT_TRUE(OutputSupplementGeneral::bitDepthText(3).isEmpty());
    EXPECT_EQ(OutputSupplementGeneral::capacityText(0), "SL");
    EXPECT_EQ(OutputSupplementGeneral::capacityText(1), "DL");
    EXPECT_EQ(OutputSupplementGeneral::capacityText(2), "4K");
    EXPECT_TRUE(OutputSupplementGeneral::capacityText(255).isEmpty());
}

// Colour space, sample rate and HDCP reach the first selected output only; the test mode
// and the AOI reach every selected output. YCbCr alone sends no sample rate.
TEST_F(GeneralPageTest, whichSelectedOutputsEachControlReaches)
{
    OutputSupplementGeneral* page = openGeneral({6, 7});
    page->colorSpaceGroup()->button(1)->click();
    auto calls = outputUpdates();
    EXPECT_EQ(targets(calls), QList<int>({6}));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].values.size(), 1u) << "YCbCr leaves the sample rate as it was";
    EXPECT_EQ(calls[0].valueOf(Model::Output::ColorSpaceKey)->value.cast<int>(), 1);
    EXPECT_EQ(output(6)->getColorSpace(), Model::Output::YCbCr);
    EXPECT_EQ(output(7)->getColorSpace(), Model::Output::RGB);
    EXPECT_FALSE(page->sampleRateGroup()->button(1)->isHidden());

    clearCalls();
    page->sampleRateGroup()->button(1)->click();
    calls = outputUpdates();
    EXPECT_EQ(targets(calls), QList<int>({6}));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].valueOf(Model::Output::SampleRate)->value.cast<int>(), 1);
    EXPECT_EQ(markedId(page->sampleRateGroup()), 1);

    clearCalls();
    hdcpBox(page)->click();
    calls = outputUpdates();
    EXPECT_EQ(targets(calls), QList<int>({6}));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].valueOf(Model::Output::HDCP)->value.cast<bool>());

    // Test mode on sends pattern 1 alone, to both.
    clearCalls();
    page->testModeBox()->click();
    calls = outputUpdates();
    EXPECT_EQ(targets(calls), QList<int>({6, 7}));
    for (const auto& call : calls) {
        EXPECT_EQ(call.values.size(), 1u);
        EXPECT_EQ(call.valueOf(Model::Output::TestPatternKey)->value.cast<quint32>(), 1u);
    }
    EXPECT_TRUE(page->picker()->isEnabled());

    clearCalls();
    page->slot_InterceptValueChange(QRect(0, 0, 960, 540));
    EXPECT_EQ(output(6)->getIntercept(), QRect(0, 0, 960, 540));
    EXPECT_EQ(output(7)->getIntercept(), QRect(0, 0, 960, 540));
}

// While the pop-up writes, neither entering nor a model change refills the page.
TEST_F(GeneralPageTest, aWriteInProgressKeepsThePageAsItIs)
{
    OutputSupplementGeneral* page = openGeneral({6});
    const QString shown = page->nameEdit()->text();
    m_popup->setWriteInProgress(true);
    output(6)->setName(QStringLiteral("Renamed"));
    page->enterWindow();
    EXPECT_EQ(page->nameEdit()->text(), shown);
    m_popup->setWriteInProgress(false);
    page->enterWindow();
    EXPECT_EQ(page->nameEdit()->text(), "Renamed");
}

// While the window shows another mode, the page does not fill itself from the model.
TEST_F(GeneralPageTest, anotherWindowModeKeepsThePageAsItIs)
{
    OutputSupplementGeneral* page = openGeneral({6});
    const QString shown = page->nameEdit()->text();
    {
        const tiventest::OtherMainMode other;
        settle();
        ASSERT_EQ(Core::ModeManager::currentMode(), Zelk::Utils::Id("Other"));
        output(6)->setName(QStringLiteral("Renamed"));
        page->slot_SelectedOutputChanged();
        page->enterWindow();
        EXPECT_EQ(page->nameEdit()->text(), shown);
    }
    Core::ModeManager::activateMode("Configuration");
    settle();
    page->enterWindow();
    EXPECT_EQ(page->nameEdit()->text(), "Renamed");
}

// A hidden pop-up frame is not filled either; shown again, entering fills it.
TEST_F(GeneralPageTest, aHiddenPopupKeepsThePageAsItIs)
{
    OutputSupplementGeneral* page = openGeneral({6});
    const QString shown = page->nameEdit()->text();
    m_frame->hide();
    output(6)->setName(QStringLiteral("Renamed"));
    page->slot_SelectedOutputChanged();
    EXPECT_EQ(page->nameEdit()->text(), shown);
    m_frame->show();
    page->enterWindow();
    EXPECT_EQ(page->nameEdit()->text(), "Renamed");
}

// An output still selected once the active device has gone is shown with its test mode
// locked and no frozen-PGM tip.
TEST_F(GeneralPageTest, aSelectedOutputWithoutAnActiveDeviceHasItsTestModeLocked)
{
    OutputSupplementGeneral* page = openGeneral({6});
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    settle();
    Model::object_brige::instance()->appendSelectedOutput(m_device->findOutput(0));
    settle();
    page->slot_SelectedOutputChanged();
    EXPECT_EQ(page->nameEdit()->text(), m_device->findOutput(0).data()->getName());
    EXPECT_FALSE(page->testModeBox()->isEnabled());
    EXPECT_FALSE(page->testGroup()->isTipVisible());
}

// A press on the "Encryption" caption works the HDCP box; other events on it do nothing.
TEST_F(GeneralPageTest, pressingTheEncryptionCaptionWorksTheHdcpBox)
{
    OutputSupplementGeneral* page = openGeneral({6});
    QLabel* caption = labelWithText(page, QStringLiteral("Encryption"));
    ASSERT_TRUE(caption);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(caption, &release);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(caption, &enter);
    EXPECT_TRUE(outputUpdates().empty());
    EXPECT_FALSE(hdcpBox(page)->isChecked());

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(caption, &press);
    const auto calls = outputUpdates();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].valueOf(Model::Output::HDCP)->value.cast<bool>());
    EXPECT_TRUE(output(6)->getHDCPEncrypted());
}

// Names that are blank or not valid bring the output's name back without a box; a name
// too wide for the field is its tool tip.
TEST_F(GeneralPageTest, blankOrInvalidNamesArePutBackSilently)
{
    OutputSupplementGeneral* page = openGeneral({6});
    const QString name = output(6)->getName();
    for (const QString& typed : {QStringLiteral("   "), QStringLiteral("a/b")}) {
        page->nameEdit()->setText(typed);
        emit page->nameEdit()->editingFinished();
        EXPECT_EQ(page->nameEdit()->text(), name) << typed.toStdString();
    }
    EXPECT_TRUE(outputUpdates().empty());
    EXPECT_TRUE(ZW::testing::recordedBoxes().isEmpty());
    EXPECT_TRUE(page->nameEdit()->toolTip().isEmpty());

    output(6)->setName(QString(32, QLatin1Char('W')));
    page->slot_SelectedOutputChanged();
    EXPECT_FALSE(page->nameEdit()->toolTip().isEmpty());
    EXPECT_EQ(page->nameEdit()->toolTip(), page->nameEdit()->text().trimmed());
}

// A name longer than the field holds (20 characters) shows cut: leaving the field as it
// showed it keeps the device's name.
TEST_F(GeneralPageTest, leavingTheFieldOfALongNameUnchangedRenamesNothing)
{
    const QString longName = QStringLiteral("Main stage wall left side");
    output(6)->setName(longName);
    OutputSupplementGeneral* page = openGeneral({6});
    ASSERT_EQ(page->nameEdit()->text(), longName.left(page->nameEdit()->maxLength()));
    clearCalls();
    emit page->nameEdit()->editingFinished();
    EXPECT_TRUE(outputUpdates().empty());
    EXPECT_EQ(output(6)->getName(), longName);
}

// With nothing selected the page shows RGB, 4:4:4 and 12 chosen and the editors at 0; a
// picture chosen then still shows its preview but writes nothing.
TEST_F(GeneralPageTest, withoutASelectionTheDefaultsShowAndAPictureOnlyPreviews)
{
    OutputSupplementGeneral* page = openGeneral({6});
    output(6)->setColorSpace(Model::Output::YCbCr);
    output(6)->setSampleRate(Model::Output::Sample422);
    output(6)->setBitDepth(Model::IOProperty::Depth10);
    page->slot_SelectedOutputChanged();
    ASSERT_EQ(markedId(page->bitDepthGroup()), 1);
    Model::object_brige::instance()->clearOutputList(true);
    settle();
    EXPECT_FALSE(page->isEnabled());
    EXPECT_EQ(markedId(page->colorSpaceGroup()), 0);
    EXPECT_EQ(markedId(page->sampleRateGroup()), 0);
    EXPECT_EQ(markedId(page->bitDepthGroup()), 0);
    EXPECT_TRUE(page->capacityValue()->text().isEmpty());
    EXPECT_TRUE(page->resolutionValue()->text().isEmpty());

    QSignalSpy preview(page, &OutputSupplementGeneral::sig_selectTestChanged);
    page->slot_TestButtonClicked(page->picker()->button(6));
    EXPECT_EQ(preview.count(), 1);
    page->slot_testEnableChanged();
    page->slot_InterceptValueChange(QRect(0, 0, 640, 480));
    EXPECT_TRUE(outputUpdates().empty());
}

// A refused write shows its box and the page shows again what the output holds; with
// several outputs selected each refusal has its box.
TEST_F(GeneralPageTest, refusedWritesShowTheirBoxAndTheOutputsState)
{
    struct Case
    {
        const char* name;
        std::function<void(OutputSupplementGeneral*)> act;
        QString box;
        int boxes;
    };
    const std::vector<Case> cases = {
        {"colour", [](OutputSupplementGeneral* p) { p->colorSpaceGroup()->button(1)->click(); },
         QStringLiteral("Fail to modify the colorSpace data!"), 1},
        {"sample", [](OutputSupplementGeneral* p) { p->slot_sampleButtonClicked(1); },
         QStringLiteral("Fail to modify the sampleRate data!"), 1},
        {"bit depth", [](OutputSupplementGeneral* p) { p->slot_BitDepthButtonClicked(1); },
         QStringLiteral("Fail to modify the bitDepth data."), 1},
        {"hdcp", [](OutputSupplementGeneral* p) { hdcpBox(p)->click(); },
         QStringLiteral("Fail to modify the HDCP encryption."), 1},
        {"name",
         [](OutputSupplementGeneral* p) {
             p->nameEdit()->setText(QStringLiteral("Left Wall"));
             emit p->nameEdit()->editingFinished();
         },
         QStringLiteral("Fail to modify the output name."), 1},
        {"test mode", [](OutputSupplementGeneral* p) { p->testModeBox()->click(); },
         QStringLiteral("Fail to modify the testpicture data!"), 2},
        {"pattern", [](OutputSupplementGeneral* p) { p->slot_TestButtonClicked(p->picker()->button(6)); },
         QStringLiteral("Fail to modify the testpicture data!"), 2},
    };
    OutputSupplementGeneral* page = openGeneral({6, 7});
    const QString name = output(6)->getName();
    refuseOutputUpdates();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearCalls();
        c.act(page);
        const auto boxes = ZW::testing::recordedBoxes();
        ASSERT_EQ(boxes.size(), c.boxes);
        EXPECT_EQ(boxes.first().title, "Remind");
        EXPECT_EQ(boxes.first().text, c.box);
        EXPECT_FALSE(m_popup->isWriteInProgress());
        EXPECT_EQ(markedId(page->colorSpaceGroup()), 0);
        EXPECT_TRUE(page->sampleRateGroup()->button(1)->isHidden());
        EXPECT_EQ(markedId(page->bitDepthGroup()), 2);
        EXPECT_FALSE(hdcpBox(page)->isChecked());
        EXPECT_EQ(page->nameEdit()->text(), name);
        EXPECT_FALSE(page->testModeBox()->isChecked());
    }
    EXPECT_EQ(output(6)->getColorSpace(), Model::Output::RGB);
    EXPECT_EQ(output(6)->getBitDepth(), Model::IOProperty::Depth8);
    EXPECT_EQ(output(6)->getTestPattern(), Model::IOProperty::kNoTestPattern);
    EXPECT_EQ(output(7)->getTestPattern(), Model::IOProperty::kNoTestPattern);
}
