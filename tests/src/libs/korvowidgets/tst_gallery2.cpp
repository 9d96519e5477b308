// Renders the editors, panels and interaction widgets with the dark theme into
// test-output/korvowidgets.
#include "widgettestsupport.h"

#include <korvowidgets/datewidget.h>
#include <korvowidgets/edidsupplement.h>
#include <korvowidgets/edidsupplementadvanced.h>
#include <korvowidgets/maskpanelwidget.h>
#include <korvowidgets/materailcutdialog.h>
#include <korvowidgets/materaillabel.h>
#include <korvowidgets/presupposedialolg.h>
#include <korvowidgets/qzdropbutton.h>
#include <korvowidgets/supplememtcolorwidget.h>
#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/switchcontrol.h>
#include <korvowidgets/tbar.h>
#include <korvowidgets/testpictureframes.h>
#include <korvowidgets/tumbler.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <model/connector.h>
#include <model/connectorconfig.h>
#include <model/objectbrige.h>

#include <QApplication>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace Korvo::Widgets;

namespace {

// Each test brings a widget into a fixed state, with values, ranges and selections set from code,
// and hands it to shoot(), which writes the picture and checks the result. picture() and fullHD()
// supply the sample image and timing the tests share.
class Gallery2 : public widgettest::WidgetFixture
{
protected:
    void shoot(QWidget* widget, const QString& name, QSize size = QSize())
    {
        // shootOnHost() returns the path of the picture it wrote and adds its complaints to
        // findings. An empty or absent file has size 0 and fails the first check, any finding
        // fails the second. Both are EXPECTs, so one bad picture does not keep the rest of the
        // test from being rendered. The default QSize() is an invalid size, used by the callers
        // that have already fixed the widget's own size.
        QStringList findings;
        const QString path = widgettest::shootOnHost(widget, name, size, &findings);
        EXPECT_GT(QFileInfo(path).size(), 0) << path.toStdString();
        EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
    }

    static std::shared_ptr<QImage> picture(QSize size)
    {
        // A new QImage has undefined pixels; the fill covers its whole rectangle, so none of them
        // shows. The painter is a local declared after the image, so it is destroyed, and painting
        // ended, before the caller receives the picture.
        auto image = std::make_shared<QImage>(size, QImage::Format_RGB32);
        QPainter p(image.get());
        QLinearGradient g(0, 0, size.width(), size.height());
        g.setColorAt(0, QColor(30, 70, 150));
        g.setColorAt(1, QColor(210, 120, 40));
        p.fillRect(image->rect(), g);
        return image;
    }

    static Zelk::VESA::s_DMTSchemaData fullHD()
    {
        // Only the two back porches are set here, everything else comes from the shared timing. It
        // returns a fresh record by value, so a test can change its copy without touching
        // another's.
        Zelk::VESA::s_DMTSchemaData t = widgettest::fullHdTiming();
        t.hBackPorch = 148;
        t.vBackPorch = 36;
        return t;
    }
};

TEST_F(Gallery2, EdidEditors)
{
    auto device = Model::testing::makeDemoDevice();
    // The device and the selected connectors reach the editors through this shared instance, not
    // as arguments, so they are set before the first editor is built.
    auto* hub = Model::object_brige::instance();
    hub->setActiveDevice(device);
    hub->appendSelectedInput(device->findInput(0));
    hub->appendSelectedOutput(device->findOutput(0));

    auto input = std::make_unique<EdidSupplement>(Model::CardInput);
    input->updateInputDefaultResolution();
    input->initParm(fullHD());
    input->setDefaultTip("  standard resolutions of the connector");
    shoot(input.get(), "edidsupplement-input", QSize(620, 330));

    auto output = std::make_unique<EdidSupplement>(Model::CardOutput);
    output->updateOutputDefaultResolution();
    // Only the active area changes to 1366x768; the porches and sync widths stay those of the full
    // HD record.
    Zelk::VESA::s_DMTSchemaData custom = fullHD();
    custom.hActive = 1366;
    custom.vActive = 768;
    output->initParm(custom);
    shoot(output.get(), "edidsupplement-output", QSize(620, 330));

    Model::s_ConnectorInfo info;
    // Fills info, which the picker below takes its standards from and the advanced editor its
    // total timing, so it has to run before both.
    Model::ConnectorConfig::instance()->findConnectorInfo(Model::CardInput, Model::CT_HDMI14, info);
    PresupposeDialolg picker(Model::CardInput);
    picker.setCurVESAResolutionRatio(Model::CT_HDMI14, info.standards);
    // The selection follows the call that hands over the standards, so there are entries to choose
    // 1920x1080 at 60 from.
    picker.setCurrentSelect(QSize(1920, 1080), 60.f);
    // A dialog is a window of its own by default; with plain widget flags it can sit inside
    // another widget like the other editors.
    picker.setWindowFlags(Qt::Widget);
    shoot(&picker, "presupposedialolg-1080p60", QSize(726, 556));

    auto advanced = std::make_unique<EdidSupplementAdvanced>();
    advanced->setTotalTiming(info, true);
    advanced->setRefreshRate(60.f);
    advanced->setCurDMTSchemaData(fullHD());
    // The diagram is given the record directly as well, and is shown and given a minimum height
    // explicitly, so that it takes 330 of the picture's 420 rows.
    advanced->diagram()->setCurDMTSchemaData(fullHD());
    advanced->diagram()->show();
    advanced->diagram()->setMinimumHeight(330);
    shoot(advanced.get(), "edidsupplementadvanced-diagram", QSize(1300, 420));
}

// Every label of the timing diagram lies inside it and on no other label, with wide and
// narrow porches alike.
TEST_F(Gallery2, TimingDiagramLabelsStandApart)
{
    // The totals are 8 + 32 + 40 + 2120 = 2200 columns and 3 + 5 + 20 + 1097 = 1125 lines. Spread
    // over 450x330 pixels, the front porches come to less than 2 pixels across and less than 1
    // down, so their labels cannot fit within their own spans.
    Zelk::VESA::s_DMTSchemaData narrow = fullHD();
    narrow.hFrontPorch = 8;
    narrow.hSync = 32;
    narrow.hBackPorch = 40;
    narrow.hActive = 2120;
    narrow.vFrontPorch = 3;
    narrow.vSync = 5;
    narrow.vBackPorch = 20;
    narrow.vActive = 1097;
    narrow.hPolarity = 1;
    narrow.vPolarity = 1;
    for (const auto& record : {fullHD(), narrow}) {
        EdidDMTSchemaDisplayWidget diagram;
        diagram.resize(450, 330);
        diagram.setCurDMTSchemaData(record);
        const auto places = diagram.labelPlaces();
        // Four horizontal spans, four vertical ones and the active area make nine. It is an ASSERT
        // because an empty list would let the loops below pass without checking anything.
        ASSERT_EQ(places.size(), 9);
        for (int i = 0; i < places.size(); ++i) {
            const QString& text = places[i].first;
            const QRectF& r = places[i].second;
            // QRectF counts its border as inside, so a label that just touches the diagram's edge
            // passes.
            EXPECT_TRUE(QRectF(diagram.rect()).contains(r)) << text.toStdString() << " runs off the diagram";
            // Starting at i + 1 compares each pair once, 36 pairs for nine labels. Labels that
            // merely share an edge do not intersect.
            for (int j = i + 1; j < places.size(); ++j)
                EXPECT_FALSE(r.intersects(places[j].second))
                    << text.toStdString() << " lies on " << places[j].first.toStdString();
        }
    }
    QStringList texts;
    // This diagram gets neither a record nor a size: the nine texts and their order do not depend
    // on the timing. The comparison is exact, so changing a label's spelling or place in the list
    // fails here.
    EdidDMTSchemaDisplayWidget diagram;
    for (const auto& place : diagram.labelPlaces())
        texts << place.first;
    EXPECT_EQ(texts, (QStringList{"Hor Sync Time", "H Back Porch", "Hor Active Video", "H Front Porch", "Ver Sync Time",
                                  "V Back Porch", "Ver Acive Video", "V Front Porch", "Active Video"}));
}

// A timing without columns or lines (a cleared record) draws that axis at unit scale,
// never at the infinite one a division by its zero total would give.
TEST_F(Gallery2, AnAxisWithoutTimingIsDrawnAtUnitScale)
{
    Zelk::VESA::s_DMTSchemaData noLines = fullHD();
    // All four parts of an axis must be zero for its total to be zero; the other axis keeps its
    // values, which shows that each scale is worked out on its own.
    noLines.vFrontPorch = noLines.vSync = noLines.vBackPorch = noLines.vActive = 0;
    Zelk::VESA::s_DMTSchemaData noColumns = fullHD();
    noColumns.hFrontPorch = noColumns.hSync = noColumns.hBackPorch = noColumns.hActive = 0;
    const struct
    {
        const char* name;
        Zelk::VESA::s_DMTSchemaData record;
        bool columns;
        bool lines;
    } cases[] = {{"empty", Zelk::VESA::s_DMTSchemaData{}, false, false},
                 {"no lines", noLines, true, false},
                 {"no columns", noColumns, false, true}};
    for (const auto& c : cases) {
        EdidDMTSchemaDisplayWidget diagram;
        diagram.resize(450, 330);
        diagram.setCurDMTSchemaData(c.record);
        // An axis with a timing has more columns or lines than the widget has pixels, so its scale
        // falls below 1. The fallback is compared exactly, since it is a fixed 1.0 and not a
        // computed quotient.
        if (c.columns)
            EXPECT_LT(diagram.horizontalScale(), 1.0) << c.name;
        else
            EXPECT_EQ(diagram.horizontalScale(), 1.0) << c.name;
        if (c.lines)
            EXPECT_LT(diagram.verticalScale(), 1.0) << c.name;
        else
            EXPECT_EQ(diagram.verticalScale(), 1.0) << c.name;
    }
}

TEST_F(Gallery2, CropDialogOnALargePicture)
{
    // The picture is larger than the 1920x1080 limit on both sides, so cutting and scaling both
    // have work to do.
    MaterailCutDialog dialog(QSize(1920, 1080), picture(QSize(4000, 3000)), QSize(4000, 3000), Model::Materail::LOGO);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QApplication::processEvents();
    widgettest::savePng(&dialog, "materailcutdialog-4000x3000-cut");
    // The same dialog is saved in both modes. Events are processed after the click so that the
    // switched page is laid out and painted before it is saved.
    dialog.scaleButton()->click();
    QApplication::processEvents();
    widgettest::savePng(&dialog, "materailcutdialog-4000x3000-scale");
}

TEST_F(Gallery2, FaderSwitchAndPickers)
{
    // At 0.5 the two directions light different columns, LEDs 1 to 6 from the bottom and 6 to 12
    // from the top, so each gets its own picture.
    for (auto dir : {tbar::FromBottom, tbar::FromTop}) {
        auto fader = std::make_unique<tbar>();
        fader->setFixedSize(100, 258);
        fader->setTbarDirection(dir);
        fader->setCurValue(0.5);
        shoot(fader.get(), dir == tbar::FromBottom ? "tbar-0.5-frombottom" : "tbar-0.5-fromtop");
    }
    auto sw = std::make_unique<SwitchControl>();
    sw->setFixedSize(38, 22);
    shoot(sw.get(), "switchcontrol-off");

    auto time = std::make_unique<TumblerTime>();
    time->setFixedSize(240, 150);
    time->setTime(9, 5, 0);
    shoot(time.get(), "tumblertime-090500");

    auto date = std::make_unique<DateWidget>();
    date->setFixedSize(160, 36);
    date->setDateTime(QDate(2024, 3, 5));
    shoot(date.get(), "datewidget-20240305");
}

TEST_F(Gallery2, PanelsAndTiles)
{
    auto colour = std::make_unique<SupplememtColorWidget>();
    colour->setAllLableName("All");
    colour->setRLableName("Red");
    colour->setGLableName("Green");
    colour->setBLableName("Blue");
    colour->setOpacityLableName("Opacity");
    // The ranges are set before the colour, so that setValue() finds the scales its parts belong
    // to: 0 to 255 for the channels, 0 to 100 for an alpha of 0.5.
    for (auto* s : {colour->allSlider(), colour->redSlider(), colour->greenSlider(), colour->blueSlider()})
        s->setRange(0, 255);
    colour->setOpacityValueRange(0, 100);
    QColor c(200, 120, 40);
    c.setAlphaF(0.5);
    colour->setValue(c);
    colour->setNameLabelLength();
    shoot(colour.get(), "supplememtcolorwidget-half", QSize(640, 300));

    auto crop = std::make_unique<SupplememtInterceptWidget>();
    crop->retranslateUi();
    crop->setWidthValueRange(0, 1920);
    crop->setHeightValueRange(0, 1080);
    crop->setLockButtonVisible(true);
    // The rectangle ends at 100 + 1280 = 1380 and 50 + 720 = 770, inside the ranges set above.
    crop->setCurRectValue(QRect(100, 50, 1280, 720));
    shoot(crop.get(), "supplememtinterceptwidget-crop", QSize(640, 240));

    auto patterns = std::make_unique<TestPictureFrames>();
    for (quint32 id = 1; id <= 5; ++id) {
        Model::IOProperty::s_TestPatternMeta m;
        m.id = id;
        // Odd ids, here 1, 3 and 5, are grid adjustable and even ones are not, so both kinds of
        // entry appear.
        m.gridAdjustable = id % 2;
        m.brightnessAdjustable = 1;
        m.name = QString("Pattern %1").arg(id);
        patterns->addTestModel(m);
    }
    patterns->setCurSelTestMode(1);
    shoot(patterns.get(), "testpictureframes-selected", QSize(640, 320));

    auto key = std::make_unique<QzDropButton>();
    key->setText("SCREEN_01");
    key->setFixedSize(90, 60);
    shoot(key.get(), "qzdropbutton-key");

    auto mask = std::make_unique<MaskPanelWidget>();
    mask->setFixedSize(400, 260);
    mask->setText("device is load,current process is 45% (9 / 20)");
    shoot(mask.get(), "maskpanelwidget-45");

    auto progress = std::make_unique<MaskProgressWidget>();
    progress->setFixedSize(200, 80);
    progress->setProgressValue(45);
    shoot(progress.get(), "maskprogresswidget-45");

    auto tile = std::make_unique<MaterailLabel>();
    tile->setFixedSize(180, 210);
    // The temporary image lives until the end of this statement, long enough for the conversion;
    // the tile is then given a pixmap, not the image.
    tile->setIcon(QPixmap::fromImage(*picture(QSize(320, 180))));
    tile->setName("BKG-1");
    tile->setFrame("1920x1080");
    shoot(tile.get(), "materaillabel-bkg");
}

} // namespace
