// Renders every widget of the library with the dark theme into test-output/korvowidgets.
#include "testoutput.h"
#include "widgettestsupport.h"

#include <korvowidgets/adaptbutton.h>
#include <korvowidgets/checkboxdelegate.h>
#include <korvowidgets/checkboxheaderview.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/framesupplementdisplaywidget.h>
#include <korvowidgets/freshrateselectedwidget.h>
#include <korvowidgets/groupwidget.h>
#include <korvowidgets/inputlistwidget.h>
#include <korvowidgets/labelex.h>
#include <korvowidgets/ndoubleradiobutton.h>
#include <korvowidgets/npushbuttonicon.h>
#include <korvowidgets/nspinboxpushbutton.h>
#include <korvowidgets/numbertipwidget.h>
#include <korvowidgets/qwraplabel.h>
#include <korvowidgets/screenheaderlistwidget.h>
#include <korvowidgets/screenlistwidget.h>
#include <korvowidgets/textbesideicon.h>
#include <korvowidgets/textticker.h>
#include <korvowidgets/textundericon.h>
#include <korvowidgets/theming.h>
#include <korvowidgets/thumbnailwidget.h>
#include <korvowidgets/touchcheckbox.h>
#include <korvowidgets/waitingdialog.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <korvoutils/icon.h>
#include <model/objectbrige.h>

#include <QDir>
#include <QHeaderView>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

#include <memory>

using namespace Korvo::Widgets;

namespace {

// The tests build widgets in a chosen state and hand them to shoot, which turns each one into a
// picture file and fails the test when the picture is missing or the rendering helper reports a
// finding. Values that a picture alone would not prove, such as colours, mark sizes and border
// pixels, are checked by the tests themselves.
class Gallery : public widgettest::WidgetFixture
{
protected:
    // The caller keeps ownership: most widgets here sit in a unique_ptr and one holder is shot
    // twice, so the widget must still be alive and without a new owner when this returns. Without
    // a size argument an invalid QSize goes to the helper.
    void shoot(QWidget* widget, const QString& name, QSize size = QSize())
    {
        QStringList findings;
        const QString path = widgettest::shootOnHost(widget, name, size, &findings);
        // QFileInfo reports size 0 for a file that does not exist, so this one check covers both a
        // picture that was not written and an empty one. The checks are EXPECT, so one bad picture
        // does not stop the later ones.
        EXPECT_GT(QFileInfo(path).size(), 0) << path.toStdString();
        EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
    }

    // Being static, it can also be called from a lambda that captures nothing, as the input list's
    // frame callback does.
    static QPixmap testFrame(QSize size)
    {
        // A new QImage holds undefined pixels, so the gradient has to cover the whole rectangle
        // before the ellipse is drawn.
        QImage image(size, QImage::Format_RGB32);
        QPainter p(&image);
        QLinearGradient g(0, 0, size.width(), size.height());
        g.setColorAt(0, QColor(20, 60, 160));
        g.setColorAt(1, QColor(200, 90, 40));
        p.fillRect(image.rect(), g);
        p.setPen(Qt::white);
        // A quarter is cut from each side: for 1920 by 1080 that is 480 and 270, which leaves an
        // ellipse of about 960 by 540 in the middle. A cropped or stretched frame shows in its
        // shape.
        p.drawEllipse(image.rect().adjusted(size.width() / 4, size.height() / 4, -size.width() / 4, -size.height() / 4));
        return QPixmap::fromImage(image);
    }
};

// Each widget gets its range before its value, and the picture's name tells the state it should
// show, such as 40 on a scale of 0 to 100.
TEST_F(Gallery, ValueControlsAndLabels)
{
    auto slider = std::make_unique<ZelkSliderLineEditWidget>();
    slider->setTitle("Brightness");
    slider->setRange(0, 100);
    slider->setCurValue(40);
    shoot(slider.get(), "zelkslidereditwidget-40", QSize(500, 60));

    auto spin = std::make_unique<NSpinBoxPushbutton>();
    spin->setTitle("H Sync");
    spin->setRange(0, 200);
    spin->setCurValue(44, false);
    shoot(spin.get(), "nspinboxpushbutton-44");

    auto tip = std::make_unique<NumberTipWidget>();
    tip->setFixedSize(30, 20);
    tip->setNumber(7);
    shoot(tip.get(), "numbertipwidget-07");

    auto edit = std::make_unique<FixedBitLineEditEx>();
    edit->setEditText("Screen 1");
    shoot(edit.get(), "fixedbitlineeditex-name", QSize(200, 50));

    auto wrap = std::make_unique<QWrapLabel>();
    // The width is fixed before the text is set, so the label already has its narrow width when
    // the long name arrives.
    wrap->setFixedWidth(90);
    wrap->setText("A very long input name");
    shoot(wrap.get(), "qwraplabel-elided");

    auto group = std::make_unique<GroupWidget>();
    group->setTitle("Timing");
    group->setTip("  set the output timing");
    shoot(group.get(), "groupwidget-titletip", QSize(300, 40));

    auto radio = std::make_unique<NDoubleRadioButton>();
    radio->setTitle("H Polarity");
    radio->setValue(1);
    shoot(radio.get(), "ndoubleradiobutton-minus");

    auto ticker = std::make_unique<TextTicker>();
    ticker->setFixedSize(120, 40);
    ticker->setText("Preset 12");
    shoot(ticker.get(), "textticker-centred");

    auto labelEx = std::make_unique<LabelEx>();
    labelEx->setText("www.example.invalid");
    shoot(labelEx.get(), "labelex-text");
}

TEST_F(Gallery, ButtonsAndSmallControls)
{
    const QIcon icon = Korvo::Utils::Icon::fromTheme("icon_null_input_2x");
    auto beside = std::make_unique<TextBesideIcon>();
    beside->setIcon(icon);
    beside->setText("Input");
    beside->setFixedSize(180, 48);
    shoot(beside.get(), "textbesideicon-normal");

    auto under = std::make_unique<TextUnderIcon>();
    under->setIcon(icon);
    under->setIconSize(QSize(36, 36));
    under->setText("Take");
    under->setFixedSize(90, 100);
    shoot(under.get(), "textundericon-normal");

    auto adapt = std::make_unique<AdaptButton>();
    adapt->setButtonText("Add offline device");
    shoot(adapt.get(), "adaptbutton-text");

    auto pushIcon = std::make_unique<NPushButtonIcon>();
    pushIcon->setProperty("normal", ":/utils/images/icon_checkbox_off.png");
    // A name with a hyphen cannot be a declared Qt property, so this one is stored as a dynamic
    // property on the object. Both picture paths are in place before the button is made current.
    pushIcon->setProperty("checked-pressed", ":/utils/images/icon_checkbox_on.png");
    pushIcon->setText("Ageing test");
    pushIcon->setCurPressed();
    pushIcon->setFixedSize(220, 44);
    shoot(pushIcon.get(), "npushbuttonicon-current");

    auto touch = std::make_unique<TouchCheckBox>();
    touch->setText("MultiSelect");
    touch->setChecked(true);
    shoot(touch.get(), "touchcheckbox-checked");

    auto popup = std::make_unique<FreshRateSelectedWidget>();
    for (float rate : standardRefreshRates())
        popup->addPresetResolutionRatioData(rate);
    popup->setCurrentFreshRate(59.94f);
    // Plain widget flags make this an ordinary child widget, so it can be placed inside a host
    // instead of opening as a window of its own.
    popup->setWindowFlags(Qt::Widget);
    popup->setFixedSize(420, 200);
    shoot(popup.get(), "freshrateselectedwidget-5994");
}

TEST_F(Gallery, CheckBoxTable)
{
    QStandardItemModel model(3, 3);
    // Each pair goes into column 0 under Qt::UserRole and the role after it. Row 0 has only the
    // first flag set, row 1 neither and row 2 only the second, so one picture shows all three.
    const bool states[3][2] = {{true, false}, {false, false}, {false, true}};
    for (int r = 0; r < 3; ++r) {
        model.setData(model.index(r, 0), states[r][0], Qt::UserRole);
        model.setData(model.index(r, 0), states[r][1], Qt::UserRole + 1);
        model.setData(model.index(r, 1), QString("Device %1").arg(r + 1));
        model.setData(model.index(r, 2), QString("192.168.0.%1").arg(10 + r));
    }
    auto view = std::make_unique<QTableView>();
    CheckBoxDelegate delegate;
    // The view does not take ownership of a delegate or a model, so both are locals that last
    // through the test. The header on the next line does become the view's.
    view->setItemDelegate(&delegate);
    view->setHorizontalHeader(new CheckBoxHeaderView(Qt::Horizontal, view.get()));
    view->setModel(&model);
    // The cast holds because the header was installed two lines above. The partial state is set
    // directly here and does not follow from the rows' flags.
    static_cast<CheckBoxHeaderView*>(view->horizontalHeader())->onStateChanged(Qt::PartiallyChecked);
    shoot(view.get(), "checkboxtable-partial", QSize(360, 160));

    // The partial mark is a check box's size in its section, not a line across it.
    view->resize(360, 160);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    QHeaderView* header = view->horizontalHeader();
    // The section's position is in viewport coordinates, the same ones grab uses, so the image
    // holds section 0 and nothing of its neighbours.
    const QRect section(header->sectionViewportPosition(0), 0, header->sectionSize(0), header->height());
    const QImage seen = header->viewport()->grab(section).toImage();
    // The pixel one in from the corner stands for the background, so neither the mark nor a border
    // may cover it.
    const QColor fill = seen.pixelColor(1, 1);
    QRect mark;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) {
            const QColor c = seen.pixelColor(x, y);
            // The three channel differences are summed: 20 in each gives 60 and still counts as
            // background, one more step counts as mark. Every pixel over the limit stretches the
            // bounding box, which starts null and grows by union.
            if (qAbs(c.red() - fill.red()) + qAbs(c.green() - fill.green()) + qAbs(c.blue() - fill.blue()) > 60)
                mark |= QRect(x, y, 1, 1);
        }
    // An empty box would pass both upper limits below, so a mark that was not drawn at all has to
    // fail here first.
    ASSERT_FALSE(mark.isEmpty());
    EXPECT_LE(mark.width(), 24) << "of a section " << section.width() << " wide";
    EXPECT_LE(mark.height(), 24);
}

// The current button shows its text in the sheet's orange; a normal one in the text grey, a
// disabled one dimmed.
TEST_F(Gallery, IconButtonTextFollowsTheCurrentMark)
{
    // The expected colours come from this style sheet, so it is applied before the button is made.
    widgettest::useShippedSheet();
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* button = new NPushButtonIcon(&host);
    button->setText("Ageing test");
    layout->addWidget(button);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const auto textColour = [&] {
        // A style sheet colour reaches the label's palette only when the label is polished;
        // without this the palette could still hold the colour of the state before.
        button->textLabel()->ensurePolished();
        return button->textLabel()->palette().color(QPalette::WindowText).name();
    };
    button->setCurPressed();
    EXPECT_EQ(textColour(), QStringLiteral("#e67007"));
    button->setCurPressedOff();
    EXPECT_EQ(textColour(), QStringLiteral("#dcdcdc"));
    // The button is no longer current at this point, so the dimmed colour is that of a disabled
    // normal button.
    button->setEnabled(false);
    EXPECT_EQ(textColour(), QStringLiteral("#5c5e63"));
}

TEST_F(Gallery, PreviewsAndThumbnail)
{
    auto preview = std::make_unique<VideoPreviewWidget>();
    preview->setFixedSize(160, 96);
    preview->setVideoFrame(testFrame(QSize(1920, 1080)));
    shoot(preview.get(), "videopreviewwidget-frame");

    QWidget holder;
    holder.setFixedSize(520, 320);
    auto* thumb = new ThumbnailWidget(&holder);
    thumb->setVideoFrame(testFrame(QSize(1920, 1080)));
    thumb->resize(10, 300);
    thumb->setThumbnailTolSize(QSize(1920, 1080));
    // The rectangle ends at x 1440 and y 835, inside the 1920 by 1080 total set just before it.
    thumb->setThumbnailRect(QRect(240, 135, 1200, 700));
    shoot(&holder, "thumbnailwidget-selection");
    // The same thumbnail is used again, so the second picture builds on the frame and rectangle
    // already set. The point picked lies inside that rectangle.
    thumb->setMattingEnalbe(true);
    thumb->setPickUpPoint(QPoint(900, 500));
    shoot(&holder, "thumbnailwidget-matting");

    QWidget frameHolder;
    frameHolder.setFixedSize(300, 200);
    auto* five = new FrameSupplementDisplayWidget(&frameHolder);
    five->resize(10, 150);
    shoot(&frameHolder, "framesupplementdisplaywidget-300");
}

TEST_F(Gallery, ThumbnailsOfLargeFramesKeepTheirPicture)
{
    // Quadrants red, green, blue and white: each must stay where it was.
    const auto quadrants = [](QSize size, QImage::Format format) {
        QImage picture(size, format);
        // Halves round down and the right and bottom quadrants take the rest, so an odd size still
        // has every pixel painted.
        const int w = size.width() / 2, h = size.height() / 2;
        QPainter p(&picture);
        p.fillRect(0, 0, w, h, Qt::red);
        p.fillRect(w, 0, size.width() - w, h, Qt::green);
        p.fillRect(0, h, w, size.height() - h, Qt::blue);
        p.fillRect(w, h, size.width() - w, size.height() - h, Qt::white);
        return picture;
    };
    struct Row
    {
        QSize picture;
        QImage::Format format;
        QSize shown;
    };
    // Three large frames cover different pixel formats, one of them with a target of 197 by 128
    // that does not divide the source evenly. The 400 by 300 row has another shape than its
    // target, and the 100 by 60 row has to be enlarged.
    const std::vector<Row> rows = {
        {QSize(3840, 2160), QImage::Format_RGB32, QSize(197, 128)},
        {QSize(3840, 2160), QImage::Format_ARGB32, QSize(160, 96)},
        {QSize(3840, 2160), QImage::Format_RGB888, QSize(96, 54)},
        {QSize(400, 300), QImage::Format_RGB32, QSize(160, 96)},
        {QSize(100, 60), QImage::Format_RGB32, QSize(160, 96)},
    };
    for (const auto& row : rows) {
        const QImage thumb = VideoPreviewWidget::thumbnailOf(quadrants(row.picture, row.format), row.shown);
        // The thumbnail must have exactly the size asked for, even where the shapes differ. The
        // test stops here otherwise, since the sample points below are worked out from that size.
        ASSERT_EQ(thumb.size(), row.shown) << row.picture.width() << " to " << row.shown.width();
        // One and three quarters along each axis are the middles of the quadrants: for 197 by 128
        // these are x 49 and 147, y 32 and 96. Blending at the quadrant edges does not reach them,
        // so the colours can be compared exactly.
        const int x = row.shown.width() / 4, y = row.shown.height() / 4;
        EXPECT_EQ(thumb.pixelColor(x, y), QColor(Qt::red)) << row.picture.width();
        EXPECT_EQ(thumb.pixelColor(3 * x, y), QColor(Qt::green)) << row.picture.width();
        EXPECT_EQ(thumb.pixelColor(x, 3 * y), QColor(Qt::blue)) << row.picture.width();
        EXPECT_EQ(thumb.pixelColor(3 * x, 3 * y), QColor(Qt::white)) << row.picture.width();
    }
    // A null picture or an invalid target size gives a null image.
    EXPECT_TRUE(VideoPreviewWidget::thumbnailOf(QImage(), QSize(160, 96)).isNull());
    EXPECT_TRUE(VideoPreviewWidget::thumbnailOf(quadrants(QSize(64, 36), QImage::Format_RGB32), QSize()).isNull());

    // A small picture is enlarged smoothly: between a black and a white pixel the
    // thumbnail shades through grey instead of a hard step.
    QImage pair(2, 1, QImage::Format_RGB32);
    pair.setPixelColor(0, 0, Qt::black);
    pair.setPixelColor(1, 0, Qt::white);
    const QImage enlarged = VideoPreviewWidget::thumbnailOf(pair, QSize(80, 40));
    ASSERT_EQ(enlarged.size(), QSize(80, 40));
    // The two source pixels have their centres near x 20 and 60 of the 80. A straight blend gives
    // about 67 at x 30 and 188 at x 49, while a hard step at 40 would give 0 and 255 and fail both
    // limits.
    for (int x : {30, 49}) {
        const int grey = enlarged.pixelColor(x, 20).value();
        EXPECT_GT(grey, 20) << x;
        EXPECT_LT(grey, 235) << x;
    }

    // A preview handed a whole 4K frame paints it at its own size.
    auto preview = std::make_unique<VideoPreviewWidget>();
    preview->setFixedSize(197, 128);
    preview->setVideoFrame(QPixmap::fromImage(quadrants(QSize(3840, 2160), QImage::Format_ARGB32)));
    shoot(preview.get(), "videopreviewwidget-4kframe");
}

// The preview's border is whole at every screen scale and wherever the preview stands
// on its pixels: each side shows the border colour along its middle half.
TEST_F(Gallery, PreviewBorderIsWholeAtEveryScale)
{
    VideoPreviewWidget preview;
    preview.setFixedSize(200, 120);
    preview.setVideoFrame(testFrame(QSize(1920, 1080)));
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        for (const int offset : {0, 1, 3}) {
            // The offset is added on both sides: 200 by 120 with offset 3 becomes 206 by 126, so
            // the preview has a margin all round.
            const QSize logical = preview.size() + QSize(2 * offset, 2 * offset);
            QImage image((QSizeF(logical) * scale).toSize(), QImage::Format_ARGB32);
            // The ratio must be set before rendering, as it makes the painter map logical units to
            // the image's larger pixel grid.
            image.setDevicePixelRatio(scale);
            image.fill(Qt::black);
            preview.render(&image, QPoint(offset, offset));
            // The first and last device pixel of the preview, both included, hence the minus 1. At
            // scale 1.5 and offset 1 the left edge 1.5 rounds to 2 and the right edge 300.5 to
            // 301, a span 300 pixels wide.
            const QRect span(QPointF(offset * scale, offset * scale).toPoint(),
                             QPointF((offset + 200) * scale - 1, (offset + 120) * scale - 1).toPoint());
            // With row true, fixed is a y and the walk runs along x; otherwise the two swap. For
            // the 300 pixel span above the walk starts at 2 + 75 = 77 and takes 150 steps, which
            // keeps it away from the corners.
            const auto bordered = [&](bool row, int fixed) {
                // The side's two outermost pixel lines: a band of one logical pixel covers
                // at least one whole pixel of them.
                int count = 0;
                for (int t = 0; t < (row ? span.width() : span.height()) / 2; ++t) {
                    const int along = (row ? span.left() + span.width() / 4 : span.top() + span.height() / 4) + t;
                    bool hit = false;
                    // The second line looked at lies one pixel inward: up or left for the bottom
                    // and right sides, down or right for the top and left ones. Looking outward
                    // could leave the image at offset 0.
                    for (const int d : {0, fixed > (row ? span.center().y() : span.center().x()) ? -1 : 1}) {
                        const QPoint at = row ? QPoint(along, fixed + d) : QPoint(fixed + d, along);
                        hit = hit || image.pixelColor(at) == VideoPreviewWidget::borderColor();
                    }
                    count += hit;
                }
                // A single step without the border colour on either line makes the side fail.
                return count == (row ? span.width() : span.height()) / 2;
            };
            EXPECT_TRUE(bordered(true, span.top())) << "top at " << scale << " offset " << offset;
            EXPECT_TRUE(bordered(true, span.bottom())) << "bottom at " << scale << " offset " << offset;
            EXPECT_TRUE(bordered(false, span.left())) << "left at " << scale << " offset " << offset;
            EXPECT_TRUE(bordered(false, span.right())) << "right at " << scale << " offset " << offset;
            if (scale == 1.5 && offset == 1) {
                EXPECT_TRUE(image.save(tiventest::testOutputFile(QStringLiteral("korvowidgets"), "videopreviewwidget-150.png")));
            }
        }
    }
}

// A new frame of the same size replaces the one shown: the scaled copy kept for drawing
// follows the frame, not only the widget's size.
TEST_F(Gallery, PreviewShowsEachNewFrameOfTheSameSize)
{
    VideoPreviewWidget preview;
    preview.setFixedSize(160, 96);
    const auto shown = [&](const QColor& colour) {
        QPixmap frame(640, 360);
        frame.fill(colour);
        preview.setVideoFrame(frame);
        // The pixel is the middle of the 160 by 96 preview, away from its border, and the frame is
        // one flat colour, so scaling cannot change what is read.
        return preview.grab().toImage().pixelColor(80, 48);
    };
    EXPECT_EQ(shown(Qt::red), QColor(Qt::red));
    // This second call carries the test: widget and frame size are unchanged, so a scaled copy
    // kept by size alone would still show red.
    EXPECT_EQ(shown(Qt::blue), QColor(Qt::blue));
}

// A translucent window drawn over the host's colour, as a compositor shows it.
void saveTranslucent(QWidget* widget, const QString& name)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(29, 30, 33));
    // DrawChildren without DrawWindowBackground keeps the window's own background from being
    // painted over the fill, so the fill shows through wherever the dialog is translucent.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_TRUE(image.save(tiventest::testOutputFile(QStringLiteral("korvowidgets"), name + ".png")));
}

TEST_F(Gallery, WaitingDialog)
{
    widgettest::useShippedSheet();
    QWidget host;
    host.resize(400, 260);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    WaitingDialog dialog(&host);
    // This colour is a static shared by every dialog in the process. It is changed only after the
    // assertion above, so an early exit there leaves it untouched, and the last line sets it to
    // black for the tests that follow.
    WaitingDialog::DEFAULT_SHADOW_COLOR = QColor(56, 58, 63);
    dialog.showWaitingDialog("Please wait,canceling...");
    dialog.setButtonText("Cancel");
    dialog.setCanelVisible(true);
    // Pending layout and show events have to run before the picture is taken, or it could show the
    // dialog half arranged.
    QApplication::processEvents();
    saveTranslucent(&dialog, "waitingdialog-cancel");
    dialog.setCanelVisible(false);
    dialog.setInformativeText("Synchronisation failed, reading again", WaitingDialog::WarningLevel);
    QApplication::processEvents();
    saveTranslucent(&dialog, "waitingdialog-warning");
    dialog.hideWaitingDialog();
    WaitingDialog::DEFAULT_SHADOW_COLOR = QColor(Qt::black);
}

TEST_F(Gallery, SourceStripsOnTheDemoDevice)
{
    auto device = Model::testing::makeDemoDevice();
    // The active device is global state that the lists are not given as an argument, so it is set
    // before the first of them is built.
    Model::object_brige::instance()->setActiveDevice(device);
    auto inputs = std::make_unique<InputListWidget>(nullptr);
    inputs->initListWidgetItem([](Model::weak_RInput input, QPixmap& frame, const QSize&) {
        // The handle is weak and may be empty, so it is tested before it is used. An inactive
        // input leaves the frame as it came, yet the callback still returns true.
        if (input.data() && input->isActive())
            frame = testFrame(QSize(320, 180));
        return true;
    });
    shoot(inputs.get(), "inputlistwidget-demo", QSize(280, 420));

    auto screens = std::make_unique<ScreenListWidget>(nullptr);
    screens->setSupportScreenTypeFlag(ScreenListWidget::PVWType, true);
    screens->initListWidgetItem();
    shoot(screens.get(), "screenlistwidget-demo", QSize(280, 420));

    // Adds AUX 2 and AUX 3. This comes after the screen list was shot, so that picture shows the
    // device without them.
    for (int i = 0; i < 2; ++i)
        device->addAuxScreen()->setName(QString("AUX %1").arg(i + 2));
    auto headers = std::make_unique<ScreenHeaderListWidget>();
    headers->initListWidgetItem();
    shoot(headers.get(), "screenheaderlistwidget-threeaux", QSize(520, 60));

    // An empty pointer clears the active device. The lists built above are still alive and have to
    // bear the change, and no later test inherits the demo device.
    Model::object_brige::instance()->setActiveDevice(std::shared_ptr<Model::Device>());
    auto empty = std::make_unique<InputListWidget>(nullptr);
    // The list must cope with having neither an active device nor a frame callback.
    empty->initListWidgetItem(nullptr);
    shoot(empty.get(), "inputlistwidget-empty", QSize(280, 300));
}

} // namespace
