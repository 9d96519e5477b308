// The crop panel, the picture crop dialog, the property pane's tab row and the EDID editor:
// what their owners rely on beyond the first load.

#include "widgettestsupport.h"

#include <korvowidgets/edidsupplement.h>
#include <korvowidgets/freshrateselectedwidget.h>
#include <korvowidgets/ipropertysubwidget.h>
#include <korvowidgets/materailcutdialog.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/presupposedialolg.h>
#include <korvowidgets/propertywidgetplaceholder.h>
#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <captureitem.h>

#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/objectbrige.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace Korvo::Widgets;
using Zelk::ExtensionSystem::PluginManager;
using Zelk::Utils::Id;

namespace {

// --- Crop panel

void pictureRanges(SupplememtInterceptWidget& panel, int widthMin = 0, int heightMin = 0)
{
    panel.setWidthValueRange(widthMin, 1920);
    panel.setHeightValueRange(heightMin, 1080);
    panel.setXValueRange(0, 1920);
    panel.setYValueRange(0, 1080);
}

// The lock follows the width into the height only while it is on; the room below y caps it.
TEST(CropPanelForm, TheHeightFollowsTheWidthOnlyWhileLocked)
{
    SupplememtInterceptWidget panel;
    pictureRanges(panel);
    panel.setCurRectValue(QRect(0, 100, 800, 600));

    panel.slot_widthValueChangedUnderLocked(500);
    EXPECT_EQ(panel.getCurHeightValue(), 600) << "unlocked: the height is the user's";

    panel.slot_lockButtonClicked();
    ASSERT_TRUE(panel.isLocked());
    panel.slot_widthValueChangedUnderLocked(500);
    EXPECT_EQ(panel.getCurHeightValue(), 500);
    panel.setCurWidthValue(1000);
    panel.slot_widthValueChangedUnderLocked(1000);
    EXPECT_EQ(panel.getCurHeightValue(), 980) << "no more than the room below y";

    panel.slot_lockButtonClicked();
    ASSERT_FALSE(panel.isLocked());
    panel.setCurHeightValue(300);
    panel.slot_widthValueChangedUnderLocked(700);
    EXPECT_EQ(panel.getCurHeightValue(), 300) << "unlocked again";
}

// A page loads a layer's crop with its value handlers held off; the loaded rectangle still
// narrows every partner range, with the remembered minima, and nothing is reported.
TEST(CropPanelForm, ALoadedRectangleStaysInsideThePicture)
{
    const QRect crop(100, 50, 1280, 720);
    {
        SupplememtInterceptWidget panel;
        pictureRanges(panel, 64, 32);
        panel.setRangeFlage(true);
        QSignalSpy values(&panel, &SupplememtInterceptWidget::sig_ValueChanged);
        panel.setCurRectValue(crop);
        EXPECT_EQ(panel.getCurRectValue(), crop);
        EXPECT_EQ(values.count(), 0);
        EXPECT_EQ(panel.xSlider()->maximum(), 640);
        EXPECT_EQ(panel.getYValueMax(), 360);
        EXPECT_EQ(panel.widthSlider()->minmun(), 64);
        EXPECT_EQ(panel.getWidthValueMax(), 1820);
        EXPECT_EQ(panel.getHeightMinmum(), 32);
        EXPECT_EQ(panel.getHeightMaximum(), 1030);
    }
    {
        SupplememtInterceptWidget panel;
        pictureRanges(panel, 64, 32);
        panel.setParaAssociateValid(false);
        QSignalSpy values(&panel, &SupplememtInterceptWidget::sig_ValueChanged);
        panel.setCurRectValue(crop);
        EXPECT_EQ(panel.xSlider()->maximum(), 1920) << "no coupling: the ranges stay";
        EXPECT_EQ(panel.getYValueMax(), 1080);
        EXPECT_EQ(panel.getWidthValueMax(), 1920);
        EXPECT_EQ(panel.getHeightMaximum(), 1080);
        ASSERT_EQ(values.count(), 4);
        EXPECT_EQ(values.last().at(0).toRect(), crop);
    }
}

// With emitting off the panel keeps quiet about values, releases and the enable box; the Reset
// button and slider moves still pass. A page's toggle never reports the enable box.
TEST(CropPanelForm, TheEmitGateHoldsEverySignalButResetAndMoves)
{
    SupplememtInterceptWidget panel;
    pictureRanges(panel);
    panel.setCurRectValue(QRect(10, 20, 300, 200));
    QSignalSpy values(&panel, &SupplememtInterceptWidget::sig_ValueChanged);
    QSignalSpy released(&panel, &SupplememtInterceptWidget::signal_interceptSliderReleased);
    QSignalSpy checked(&panel, &SupplememtInterceptWidget::sig_CheckBoxCheck);
    QSignalSpy reset(&panel, &SupplememtInterceptWidget::sig_Reset);
    QSignalSpy moved(&panel, &SupplememtInterceptWidget::signal_sliderMoved);

    emit panel.widthSlider()->sig_sliderReleased(300);
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.last().at(0).toRect(), QRect(10, 20, 300, 200));
    panel.setToggled(false);
    panel.setToggled(true);
    EXPECT_EQ(checked.count(), 0);

    panel.setEmitEnabled(false);
    panel.xSlider()->getSlider()->setValue(40);
    emit panel.xSlider()->sig_sliderReleased(40);
    panel.setWidgetEnabled(false);
    panel.slot_lockButtonClicked();
    EXPECT_EQ(values.count(), 0);
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(checked.count(), 0);
    EXPECT_EQ(panel.getCurXValue(), 40);
    EXPECT_EQ(panel.getWidthValueMax(), 1880) << "the coupling works without signals";

    panel.setWidgetEnabled(true);
    panel.findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)->click();
    emit panel.ySlider()->getSlider()->sliderMoved(30);
    EXPECT_EQ(reset.count(), 1);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.last().at(0).toInt(), 30);
}

// A move that narrows a partner past its value clamps the partner; the last rectangle
// reported is the clamped one the panel shows, never the one from before the clamp.
TEST(CropPanelForm, TheLastReportIsTheClampedRectangle)
{
    SupplememtInterceptWidget panel;
    pictureRanges(panel);
    panel.setCurRectValue(QRect(0, 0, 800, 600));
    // The page widens X again for a new picture before it loads the next crop.
    panel.setXValueRange(0, 1920);
    panel.setYValueRange(0, 1080);
    QSignalSpy values(&panel, &SupplememtInterceptWidget::sig_ValueChanged);

    panel.xSlider()->getSlider()->setValue(1500);
    EXPECT_EQ(panel.getCurRectValue(), QRect(1500, 0, 420, 600));
    ASSERT_GE(values.count(), 1);
    EXPECT_EQ(values.last().at(0).toRect(), QRect(1500, 0, 420, 600));

    panel.ySlider()->getSlider()->setValue(900);
    EXPECT_EQ(panel.getCurRectValue(), QRect(1500, 900, 420, 180));
    EXPECT_EQ(values.last().at(0).toRect(), QRect(1500, 900, 420, 180));
}

// The titles line up with a page's other editors: the enable box text counts among the
// titles, and the header row starts where the titles end.
TEST(CropPanelForm, TheLabelWidthLinesUpTheEnableBox)
{
    SupplememtInterceptWidget panel;
    panel.retranslateUi();
    const QFontMetrics fm = panel.getCheckBox()->fontMetrics();
    int widest = 0;
    for (const QString& text : {QString("X"), QString("Y"), QString("Width"), QString("Height"), QString("Enable")})
        widest = qMax(widest, fm.horizontalAdvance(text));
    EXPECT_EQ(panel.getMaxLabelLength(), widest);

    panel.setLabelWidth(120);
    auto* header = qobject_cast<QHBoxLayout*>(panel.layout()->itemAt(0)->layout());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->contentsMargins().left(), 120 - fm.horizontalAdvance("Enable"));
    panel.setEnableText();
    panel.setLabelWidth(120);
    EXPECT_EQ(header->contentsMargins().left(), 120);
}

// --- Picture crop dialog

std::shared_ptr<QImage> picture(QSize size)
{
    auto image = std::make_shared<QImage>(size, QImage::Format_RGB32);
    image->fill(QColor(40, 90, 160));
    return image;
}

// Typing a background's crop keeps it within the pixel budget: each side's maximum follows
// the other side, and the frame shows what was typed.
TEST(CropDialogForm, TypedBackgroundSidesStayWithinTheBudget)
{
    MaterailCutDialog dialog(quint64(2073600), picture(QSize(3840, 2160)), QSize(3840, 2160), Model::Materail::BKG);
    MaterailCutWidget* page = dialog.cutPage();
    page->widthEditor()->getSlider()->setValue(1600);
    EXPECT_EQ(page->xEditor()->maximum(), 2240);
    EXPECT_EQ(page->heightEditor()->maximum(), 1296) << "2073600 / 1600";
    page->heightEditor()->getSlider()->setValue(1296);
    EXPECT_EQ(page->widthEditor()->maximum(), 1600) << "2073600 / 1296";
    EXPECT_EQ(page->yEditor()->maximum(), 864);
    page->xEditor()->getSlider()->setValue(2000);
    EXPECT_EQ(page->widthEditor()->maximum(), 1600);
    EXPECT_EQ(dialog.getCutRect(), QRect(2000, 0, 1600, 1296));
    EXPECT_EQ(page->captureItem()->captureRect().toRect(), QRect(2000, 0, 1600, 1296));
    const QRect cut = dialog.getCutRect();
    EXPECT_LE(quint64(cut.width()) * quint64(cut.height()), 2073600u);
}

// Auto scaling of a square or upright logo matches the maximum height, so a square picture
// stays inside a wide maximum.
TEST(CropDialogForm, ASquareOrUprightLogoScalesToTheMaximumHeight)
{
    const struct
    {
        QSize maxSize;
        QSize picture;
        QSize scaled;
    } cases[] = {
        {{1920, 1080}, {2000, 2000}, {1080, 1080}},
        {{512, 512}, {1000, 2000}, {256, 512}},
        {{1920, 1080}, {3000, 4000}, {810, 1080}},
    };
    for (const auto& c : cases) {
        MaterailCutDialog dialog(c.maxSize, picture(c.picture), c.picture, Model::Materail::LOGO);
        EXPECT_EQ(dialog.getScaleSize(), c.scaled) << c.picture.width() << "x" << c.picture.height();
    }
}

// A picture without pixels (an unreadable file, no image at all) gives sizes of nothing
// rather than garbage, and the dialog still opens.
TEST(CropDialogForm, APictureWithoutPixelsGivesNoSize)
{
    for (const QSize& size : {QSize(0, 0), QSize(0, 1080), QSize(1920, 0), QSize(-4, 100)})
        EXPECT_EQ(budgetFit(size, 2073600), QSize(0, 0)) << size.width() << "x" << size.height();

    for (const QSize& size : {QSize(1920, 0), QSize(0, 1080)}) {
        MaterailCutDialog logo(QSize(512, 512), nullptr, size, Model::Materail::LOGO);
        EXPECT_EQ(logo.getScaleSize(), QSize(0, 0)) << size.width() << "x" << size.height();
        MaterailCutDialog bkg(quint64(2073600), nullptr, size, Model::Materail::BKG);
        EXPECT_EQ(bkg.getScaleSize(), QSize(0, 0)) << size.width() << "x" << size.height();
    }

    MaterailCutDialog missing(QSize(512, 512), nullptr, QSize(2000, 1000), Model::Materail::LOGO);
    EXPECT_EQ(missing.getScaleSize(), QSize(512, 256));
    EXPECT_EQ(missing.getCutRect(), QRect(0, 0, 512, 512));
}

// --- Property pane

class PaneTestPage : public IPropertyContentWidget
{
public:
    PaneTestPage(const Id& id, const QString& title) : IPropertyContentWidget(id, title)
    {
        auto* row = new QHBoxLayout(this);
        row->addWidget(new QLabel(title, this));
    }
};

class PropertyPaneForm : public widgettest::PooledObjectsFixture
{
};

// Checking the remembered tab of freshly built tabs announces its page once, and each later
// tab change once more; the row rounds its outer ends only.
TEST_F(PropertyPaneForm, EachTabChoiceAnnouncesItsPageOnce)
{
    auto* sub = pool(new IPropertySubWidget(Id("Test.Form.Sub")));
    auto* first = pool(new PaneTestPage(Id("Test.Form.First"), "First"));
    auto* second = pool(new PaneTestPage(Id("Test.Form.Second"), "Second"));
    pool(new PaneTestPage(Id("Test.Form.Third"), "Third"));
    PropertyWidgetPlaceHolder* pane = PropertyWidgetPlaceHolder::instance();
    pane->resize(340, 500);
    QSignalSpy changed(pane, &PropertyWidgetPlaceHolder::signalCurrentPropertyContentChanged);

    PropertyWidgetPlaceHolder::showContentWidgetTabs(
        Id("Test.Form.Sub"), {Id("Test.Form.First"), Id("Test.Form.Second"), Id("Test.Form.Third")}, nullptr);
    ASSERT_EQ(PropertyWidgetPlaceHolder::currentPropertySubWidget(), sub);
    EXPECT_EQ(changed.count(), 0);
    pane->setCurTabIndex(1);
    PropertyWidgetPlaceHolder::setCurrentContentWidgetTab(Id());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.last().at(0).value<Id>(), Id("Test.Form.Second"));
    EXPECT_EQ(PropertyWidgetPlaceHolder::currentPropertyContentWidget(), second);

    const auto buttons = pane->tabRow()->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 3);
    buttons.at(0)->click();
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.last().at(0).value<Id>(), Id("Test.Form.First"));
    EXPECT_EQ(PropertyWidgetPlaceHolder::currentPropertyContentWidget(), first);
    EXPECT_EQ(PropertyWidgetPlaceHolder::getCurrentContentWidgetTab(), "Test.Form.First");

    EXPECT_TRUE(buttons.at(0)->styleSheet().contains("border-top-left-radius"));
    EXPECT_FALSE(buttons.at(0)->styleSheet().contains("border-top-right-radius"));
    EXPECT_FALSE(buttons.at(1)->styleSheet().contains("radius"));
    EXPECT_TRUE(buttons.at(2)->styleSheet().contains("border-top-right-radius"));
    EXPECT_FALSE(buttons.at(2)->styleSheet().contains("border-top-left-radius"));

    PropertyWidgetPlaceHolder::removePropertySubWidget(Id("Test.Form.Sub"));
    sub->setParent(nullptr);
}

// Asked for a sub-widget the pool does not hold, the pane drops the old tabs and builds none.
TEST_F(PropertyPaneForm, AnUnknownSubWidgetShowsNoTabs)
{
    auto* sub = pool(new IPropertySubWidget(Id("Test.Form.Known")));
    pool(new PaneTestPage(Id("Test.Form.Page"), "Page"));
    PropertyWidgetPlaceHolder* pane = PropertyWidgetPlaceHolder::instance();
    PropertyWidgetPlaceHolder::showContentWidgetTabs(Id("Test.Form.Known"), {Id("Test.Form.Page")}, nullptr);
    ASSERT_EQ(pane->getTabCount(), 1);

    PropertyWidgetPlaceHolder::showContentWidgetTabs(Id("Test.Form.Unknown"), {Id("Test.Form.Page")}, nullptr);
    EXPECT_EQ(pane->getTabCount(), 0);
    EXPECT_TRUE(pane->tabRow()->isHidden());

    PropertyWidgetPlaceHolder::removePropertySubWidget(Id("Test.Form.Known"));
    sub->setParent(nullptr);
}

// The row's own ground, from the shipped sheet, shows at the rounded outer corners of its end tabs.
TEST_F(PropertyPaneForm, TheRowsGroundShowsAtItsRoundedEnds)
{
    auto* sub = pool(new IPropertySubWidget(Id("Test.Form.Sub")));
    pool(new PaneTestPage(Id("Test.Form.First"), "First"));
    pool(new PaneTestPage(Id("Test.Form.Second"), "Second"));
    PropertyWidgetPlaceHolder* pane = PropertyWidgetPlaceHolder::instance();
    PropertyWidgetPlaceHolder::showContentWidgetTabs(
        Id("Test.Form.Sub"), {Id("Test.Form.First"), Id("Test.Form.Second")}, nullptr);
    widgettest::shootOnHost(pane, "propertypane_tabrow", QSize(340, 300));

    const QImage row = pane->tabRow()->grab().toImage();
    ASSERT_GT(row.width(), 2);
    EXPECT_EQ(QColor(row.pixel(0, 0)), QColor("#202124"));
    EXPECT_EQ(QColor(row.pixel(row.width() - 1, 0)), QColor("#202124"));

    PropertyWidgetPlaceHolder::removePropertySubWidget(Id("Test.Form.Sub"));
    sub->setParent(nullptr);
}

class FormTabBar : public PropertyTabBar
{
public:
    using PropertyTabBar::tabSizeHint;
};

// Without averaging the tabs keep their own width instead of stretching over the bar; a
// hint outside the tabs is the plain bar's; an identifier that matches no tab picks the first.
TEST(PropertyTabBarForm, UnaveragedTabsKeepTheirWidth)
{
    FormTabBar bar;
    for (const char* text : {"A", "B"}) {
        const int index = bar.addTab(text);
        bar.setTabData(index, QString("Test.Tab.") + text);
    }
    bar.setAverageEnable(false);
    bar.resize(600, 29);
    const int own = qMax(bar.fontMetrics().horizontalAdvance("A") + 20, 70);
    EXPECT_EQ(bar.tabSizeHint(0).width(), own);
    EXPECT_EQ(bar.tabRect(0).width(), own);
    EXPECT_EQ(bar.tabRect(1).width(), qMax(bar.fontMetrics().horizontalAdvance("B") + 20, 70));

    EXPECT_FALSE(bar.tabSizeHint(2).isValid()) << "past the last tab";
    EXPECT_FALSE(bar.tabSizeHint(-1).isValid());

    bar.setCurrentIndex(1);
    bar.setCurrentIndex(Id());
    EXPECT_EQ(bar.currentIndex(), 0);
}

// More tabs than the bar holds: the bar shows its arrows, and picking the last tab brings it into view.
TEST(PropertyTabBarForm, TabsBeyondTheBarAreReachedThroughItsArrows)
{
    FormTabBar bar;
    for (int i = 0; i < 8; ++i)
        bar.addTab(QString("Property page %1").arg(i));
    bar.resize(bar.minimumWidth(), 29);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    widgettest::savePng(&bar, "propertytabbar_overflow");

    int arrows = 0;
    for (const QToolButton* arrow : bar.findChildren<QToolButton*>()) {
        if (arrow->isVisible())
            ++arrows;
    }
    EXPECT_EQ(arrows, 2);
    bar.setCurrentIndex(7);
    EXPECT_TRUE(bar.rect().contains(bar.tabRect(7))) << bar.tabRect(7).x() << " in a bar " << bar.width() << " wide";
}

// --- EDID editor

Zelk::VESA::s_DMTSchemaData timing(int w, int h, float rate)
{
    Zelk::VESA::s_DMTSchemaData t{};
    t.hActive = quint32(w);
    t.vActive = quint32(h);
    t.refreshRate = rate;
    return t;
}

void registerConnector(int card, Model::ConnectorType type, QList<Model::s_VESAResolutionRatio> standards = {})
{
    Model::s_ConnectorInfo info;
    info.cardType = card;
    info.connectorType = type;
    info.inputMinSize = info.outputMinSize = QSize(640, 480);
    info.inputMaxSize = info.outputMaxSize = QSize(4096, 2160);
    info.maxBand = 600000000;
    info.standards = standards;
    Model::ConnectorConfig::instance()->registerConnectorInfo(info);
}

class EdidEditorForm : public widgettest::WidgetFixture
{
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        device = Model::testing::makeDemoDevice();
        Model::object_brige::instance()->setActiveDevice(device);
    }

    Model::weak_RInput selectInput(uchar key, Model::ConnectorType type)
    {
        auto ref = device->findInput(key);
        ref->getConnectors().first()->setType(type);
        Model::object_brige::instance()->appendSelectedInput(ref);
        return ref;
    }

    std::shared_ptr<Model::Device> device;
};

// Apply reports what the editors show right after the editor is built and after the limits
// of the selected connector were taken, without a timing loaded in between.
TEST_F(EdidEditorForm, ApplyWorksWithoutALoadedTiming)
{
    {
        EdidSupplement editor(Model::CardInput);
        QSignalSpy custom(&editor, &EdidSupplement::signal_customEdidDataChanged);
        editor.applyButton()->click();
        EXPECT_EQ(custom.count(), 1) << "fresh editor";
    }
    registerConnector(Model::CardInput, Model::CT_HDMI14);
    registerConnector(Model::CardOutput, Model::CT_HDMI20_4K);
    selectInput(0, Model::CT_HDMI14);
    auto output = device->findOutput(0);
    output->getConnectors().first()->setType(Model::CT_HDMI20_4K);
    Model::object_brige::instance()->appendSelectedOutput(output);
    for (bool input : {true, false}) {
        SCOPED_TRACE(input ? "input" : "output");
        EdidSupplement editor(input ? Model::CardInput : Model::CardOutput);
        if (input)
            editor.updateInputDefaultResolution();
        else
            editor.updateOutputDefaultResolution();
        ASSERT_EQ(editor.widthStep(), input ? 2 : 8);
        editor.widthEditor()->setCurValue(960 / editor.widthStep());
        editor.heightEditor()->setCurValue(540);
        QSignalSpy custom(&editor, &EdidSupplement::signal_customEdidDataChanged);
        editor.applyButton()->click();
        ASSERT_EQ(custom.count(), 1);
        EXPECT_EQ(custom.at(0).at(0).toSize(), QSize(960, 540));
    }
}

// A selection that is empty, or whose input left the device, changes nothing.
TEST_F(EdidEditorForm, AGoneInputLeavesTheEditorAsItWas)
{
    registerConnector(Model::CardInput, Model::CT_HDMI14);
    EdidSupplement editor(Model::CardInput);
    editor.widthEditor()->setRange(0, 4096);
    editor.heightEditor()->setRange(0, 2160);
    editor.initParm(timing(1280, 720, 50.f));
    const auto unchanged = [&](const char* when) {
        EXPECT_EQ(editor.widthStep(), 1) << when;
        EXPECT_EQ(editor.getMaxBand(), 0u) << when;
        EXPECT_EQ(editor.widthEditor()->getCurValue(), 1280) << when;
        EXPECT_EQ(editor.refreshButton()->text(), QString("50")) << when;
    };
    editor.updateInputDefaultResolution();
    editor.freshInputModelChanged();
    unchanged("nothing selected");

    auto bare = selectInput(2, Model::CT_HDMI14);
    ASSERT_FALSE(bare.isNull());
    bare->clearConnectors();
    editor.updateInputDefaultResolution();
    unchanged("input without connectors");

    Model::object_brige::instance()->clearInputList();
    auto ref = selectInput(1, Model::CT_HDMI14);
    ASSERT_FALSE(ref.isNull());
    ASSERT_TRUE(device->removeInput(ref));
    editor.updateInputDefaultResolution();
    editor.freshInputModelChanged();
    unchanged("input removed");

    EdidSupplement output(Model::CardOutput);
    output.slot_outputModelChanged();
    output.updateOutputDefaultResolution();
    EXPECT_FALSE(output.widthEditor()->isEnabled());
    EXPECT_FALSE(output.heightEditor()->isEnabled());
    auto bareOutput = device->findOutput(1);
    ASSERT_FALSE(bareOutput.isNull());
    bareOutput->clearConnectors();
    Model::object_brige::instance()->appendSelectedOutput(bareOutput);
    output.updateOutputDefaultResolution();
    EXPECT_FALSE(output.widthEditor()->isEnabled()) << "output without connectors";
}

// A refresh from the model shows the input's timing, but the standard picker still opens
// on the timing the owner loaded; a connector without limits opens no picker.
TEST_F(EdidEditorForm, ThePickerOpensOnTheLoadedTiming)
{
    registerConnector(Model::CardInput, Model::CT_HDMI14,
                      {{1920, 1080, 60.f}, {1280, 720, 50.f}, {1280, 720, 60.f}});
    auto ref = selectInput(0, Model::CT_HDMI14);
    EdidSupplement editor(Model::CardInput);
    editor.updateInputDefaultResolution();
    editor.initParm(timing(1920, 1080, 60.f));
    ref->setFrameTiming(timing(1280, 720, 50.f));
    editor.freshInputModelChanged();
    EXPECT_EQ(editor.defaultButton()->text(), QString("1280x720@50Hz"));
    EXPECT_EQ(editor.widthEditor()->getCurValue(), 640);
    EXPECT_EQ(editor.refreshButton()->text(), QString("50"));

    editor.show();
    editor.defaultButton()->click();
    ASSERT_TRUE(editor.dialog()->isVisible());
    ASSERT_NE(editor.dialog()->resolutionGroup()->checkedButton(), nullptr);
    EXPECT_EQ(editor.dialog()->resolutionGroup()->checkedButton()->text(), QString("1920x1080"));
    ASSERT_NE(editor.dialog()->rateGroup()->checkedButton(), nullptr);
    EXPECT_EQ(editor.dialog()->rateGroup()->checkedButton()->text(), QString("60"));
    editor.hide();
    EXPECT_FALSE(editor.dialog()->isVisible()) << "hidden with the editor";

    // A connector type without limits keeps those of the last known one.
    Model::object_brige::instance()->clearInputList();
    auto other = selectInput(1, Model::CT_HDMI14);
    EdidSupplement unknown(Model::CardInput);
    unknown.updateInputDefaultResolution();
    ASSERT_EQ(unknown.widthEditor()->maximum(), 2048);
    other->getConnectors().first()->setType(Model::ConnectorType(99));
    unknown.updateInputDefaultResolution();
    EXPECT_EQ(unknown.connectorType(), Model::ConnectorType(99));
    EXPECT_EQ(unknown.widthStep(), 2) << "no step rule for the type: the step stays";
    EXPECT_EQ(unknown.widthEditor()->maximum(), 2048);
    EXPECT_EQ(unknown.heightEditor()->maximum(), 2160);
    EXPECT_EQ(unknown.getMaxBand(), 600000000u);
    unknown.show();
    unknown.defaultButton()->click();
    EXPECT_FALSE(unknown.dialog()->isVisible());
}

// A connector whose input and output limits differ.
void registerSplitLimits(Model::CardType card, Model::ConnectorType type)
{
    Model::s_ConnectorInfo info;
    info.cardType = card;
    info.connectorType = type;
    info.inputMinSize = QSize(800, 600);
    info.inputMaxSize = QSize(1920, 1200);
    info.outputMinSize = QSize(640, 480);
    info.outputMaxSize = QSize(3840, 2160);
    info.maxBand = 600000000;
    Model::ConnectorConfig::instance()->registerConnectorInfo(info);
}

// An output editor takes the connector's output limits, not its input ones, and shows the
// selected output's timing on a model refresh.
TEST_F(EdidEditorForm, AnOutputUsesItsOwnLimitsAndTiming)
{
    registerSplitLimits(Model::CardOutput, Model::CT_HDMI20_4K);
    auto output = device->findOutput(0);
    output->getConnectors().first()->setType(Model::CT_HDMI20_4K);
    Model::object_brige::instance()->appendSelectedOutput(output);

    EdidSupplement editor(Model::CardOutput);
    editor.updateOutputDefaultResolution();
    ASSERT_EQ(editor.widthStep(), 8);
    EXPECT_EQ(editor.widthEditor()->minmun(), 80);
    EXPECT_EQ(editor.widthEditor()->maximum(), 480);
    EXPECT_EQ(editor.heightEditor()->minmun(), 480);
    EXPECT_EQ(editor.heightEditor()->maximum(), 2160);

    output->setFrameTiming(timing(2560, 1440, 59.94f));
    editor.slot_outputModelChanged();
    EXPECT_EQ(editor.widthEditor()->getCurValue(), 320);
    EXPECT_EQ(editor.heightEditor()->getCurValue(), 1440);
    EXPECT_EQ(editor.refreshButton()->text(), QString("59.94"));
}

// An input editor takes the connector's input limits, not its output ones.
TEST_F(EdidEditorForm, AnInputUsesItsOwnLimits)
{
    registerSplitLimits(Model::CardInput, Model::CT_HDMI14);
    selectInput(0, Model::CT_HDMI14);

    EdidSupplement editor(Model::CardInput);
    editor.updateInputDefaultResolution();
    ASSERT_EQ(editor.widthStep(), 2);
    EXPECT_EQ(editor.widthEditor()->minmun(), 400);
    EXPECT_EQ(editor.widthEditor()->maximum(), 960);
    EXPECT_EQ(editor.heightEditor()->minmun(), 600);
    EXPECT_EQ(editor.heightEditor()->maximum(), 1200);
}

// A rate picked in the popup shows on the button and is what Apply reports; hiding the
// editor takes the popup along.
TEST_F(EdidEditorForm, APickedRateIsWhatApplyReports)
{
    EdidSupplement editor(Model::CardInput);
    editor.initParm(timing(1920, 1080, 60.f));
    editor.show();
    editor.refreshButton()->click();
    FreshRateSelectedWidget* popup = editor.refreshPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    QAbstractButton* rate = nullptr;
    for (QAbstractButton* b : popup->buttonGroup()->buttons()) {
        if (qFuzzyCompare(b->property("freshData").toFloat(), 59.94f))
            rate = b;
    }
    ASSERT_NE(rate, nullptr);
    rate->click();
    EXPECT_EQ(editor.refreshButton()->text(), QString("59.94"));
    QSignalSpy custom(&editor, &EdidSupplement::signal_customEdidDataChanged);
    editor.applyButton()->click();
    ASSERT_EQ(custom.count(), 1);
    EXPECT_FLOAT_EQ(custom.at(0).at(1).toFloat(), 59.94f);

    editor.refreshButton()->click();
    ASSERT_TRUE(popup->isVisible());
    editor.hide();
    EXPECT_FALSE(popup->isVisible());
}

// Popups are moved up and left to stay inside the desktop; past its top or left they may go.
TEST(EdidEditorPlacement, PopupsStayInsideTheDesktopBottomAndRight)
{
    const QRect desktop(0, 0, 1920, 1080);
    const QSize size(255, 410);
    const struct
    {
        QPoint at;
        QPoint expected;
    } cases[] = {
        {{100, 100}, {100, 100}},     {{1800, 100}, {1665, 100}},   {{100, 900}, {100, 670}},
        {{1800, 900}, {1665, 670}},   {{1665, 670}, {1665, 670}},   {{-50, -20}, {-50, -20}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keepInsideDesktop(c.at, size, desktop), c.expected) << c.at.x() << "," << c.at.y();
}

} // namespace
