// The under-monitor label: its size rules, its bit packing and its place on the
// multiviewer picture. The font is the platform's substitute for "Courier New", so the
// cases pin sizes and rules, not pixels. Each bitmap is written to
// <build>/test-output/tarvik as a PNG and as ASCII.

#include "controlfixture.h"
#include "testoutput.h"

#include <tarvik/mvritemcontrol.h>

#include <model/mvr.h>

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

using namespace Model;
using Tarvik::MVRItemControl;
using Tarvik::UMDLabel;
using tarviktest::ControlFixture;

QFont labelFont(int pixelSize)
{
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("Courier New"));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setWeight(10);
    font.setPixelSize(pixelSize);
    return font;
}

bool bit(const UMDLabel& label, int x, int y)
{
    const int n = y * label.size.width() + x;
    return n / 8 < label.bits.size() && (uchar(label.bits[n / 8]) >> (n % 8)) & 1;
}

void writeOut(const UMDLabel& label, const QString& name)
{
    QImage image(label.size, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    QFile ascii(tiventest::testOutputFile(QStringLiteral("tarvik"), name + ".txt"));
    ascii.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream out(&ascii);
    for (int y = 0; y < label.size.height(); ++y) {
        for (int x = 0; x < label.size.width(); ++x) {
            image.setPixel(x, y, bit(label, x, y) ? 1 : 0);
            out << (bit(label, x, y) ? '#' : '.');
        }
        out << '\n';
    }
    image.save(tiventest::testOutputFile(QStringLiteral("tarvik"), name + ".png"));
}

using UMDLabelTest = ControlFixture;

TEST_F(UMDLabelTest, sizesFollowTheBox)
{
    const QString shortText = QStringLiteral("CAM 1");
    const QString longText = QStringLiteral("A label far too long for any of the tried pixel sizes here");
    struct Row
    {
        const char* name;
        QSize box;
        QString text;
        int pixelSize;
        QSize size; // width -1: the text's advance + 8 at that size
    };
    const std::vector<Row> rows = {
        {"umd_300x30", QSize(300, 30), shortText, 22, QSize(-1, 30)},
        {"umd_200x32", QSize(200, 32), longText, 14, QSize(192, 22)},
        {"umd_200x20", QSize(200, 20), shortText, 12, QSize(192, 20)},
        {"umd_18x29", QSize(18, 29), longText, 13, QSize(10, 21)},
        {"umd_600x40", QSize(600, 40), shortText, 24, QSize(-1, 32)},
    };
    for (const auto& row : rows) {
        UMDLabel label;
        ASSERT_TRUE(MVRItemControl::renderUMD(row.box, row.text, label)) << row.name;
        EXPECT_EQ(label.pixelSize, row.pixelSize) << row.name;
        const int width =
            row.size.width() < 0 ? QFontMetrics(labelFont(row.pixelSize)).horizontalAdvance(row.text) + 8 : row.size.width();
        EXPECT_EQ(label.size, QSize(width, row.size.height())) << row.name;
        EXPECT_EQ(label.bits.size(), label.size.width() * label.size.height() / 8) << row.name;
        writeOut(label, QString::fromLatin1(row.name));
    }
    // A text that needs exactly the box's width fits at the first size.
    const int exactWidth = QFontMetrics(labelFont(22)).horizontalAdvance(shortText) + 16;
    UMDLabel exact;
    ASSERT_TRUE(MVRItemControl::renderUMD(QSize(exactWidth, 30), shortText, exact));
    EXPECT_EQ(exact.pixelSize, 22);
    EXPECT_EQ(exact.size, QSize(exactWidth - 8, 30));

    UMDLabel check;
    MVRItemControl::renderUMD(QSize(18, 29), longText, check);
    EXPECT_EQ(check.bits.size(), 26) << "10 x 21 pixels: the last 2 have no bit";

    UMDLabel none;
    EXPECT_FALSE(MVRItemControl::renderUMD(QSize(8, 100), shortText, none));
    EXPECT_FALSE(MVRItemControl::renderUMD(QSize(100, 8), shortText, none));
}

TEST_F(UMDLabelTest, bitsAreTheTextsPixelsRowByRow)
{
    UMDLabel label;
    ASSERT_TRUE(MVRItemControl::renderUMD(QSize(300, 30), QStringLiteral("MM"), label));
    // Drawn the same way, the image's touched pixels are exactly the set bits.
    QImage image(label.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(labelFont(label.pixelSize));
        painter.drawText(QRect(QPoint(0, 0), label.size), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("MM"));
    }
    int set = 0;
    for (int y = 0; y < label.size.height(); ++y)
        for (int x = 0; x < label.size.width(); ++x) {
            EXPECT_EQ(bit(label, x, y), qAlpha(image.pixel(x, y)) != 0) << x << "," << y;
            set += bit(label, x, y) ? 1 : 0;
        }
    EXPECT_GT(set, 0);
    writeOut(label, QStringLiteral("umd_MM"));

    UMDLabel empty;
    ASSERT_TRUE(MVRItemControl::renderUMD(QSize(300, 30), QStringLiteral(""), empty));
    EXPECT_EQ(empty.bits.count('\0'), empty.bits.size()) << "an empty text draws nothing";
}

TEST_F(UMDLabelTest, placementOnThePicture)
{
    const QSize picture(1920, 1080);
    EXPECT_EQ(MVRItemControl::placeUMD(QRect(100, 100, 400, 300), QSize(400, 300), QSize(66, 32), picture),
              QPoint(267, 368));
    // Past the right edge: the rule's fallback to the window's width from the edge.
    EXPECT_EQ(MVRItemControl::placeUMD(QRect(1900, 0, 100, 100), QSize(100, 100), QSize(60, 32), picture).x(), 1820);
    // Short of the edge but overrunning it: kept on the picture.
    EXPECT_EQ(MVRItemControl::placeUMD(QRect(1700, 1000, 400, 200), QSize(400, 200), QSize(300, 32), picture),
              QPoint(1620, 880));
    EXPECT_EQ(MVRItemControl::placeUMD(QRect(-50, -50, 20, 20), QSize(20, 20), QSize(60, 32), picture), QPoint(0, 0));
    // A label starting on the bottom edge falls back to the window's height from it; one
    // line above the edge it is only kept on the picture.
    EXPECT_EQ(MVRItemControl::placeUMD(QRect(100, 1000, 400, 200), QSize(400, 112), QSize(60, 32), picture).y(), 880);
    EXPECT_EQ(MVRItemControl::placeUMD(QRect(100, 999, 400, 200), QSize(400, 112), QSize(60, 32), picture).y(), 1048);
    // A label as wide or as high as the picture starts on its left or top edge.
    EXPECT_EQ(MVRItemControl::placeUMD(QRect(1000, 0, 400, 300), QSize(400, 300), QSize(1920, 32), picture).x(), 0);
    EXPECT_EQ(MVRItemControl::placeUMD(QRect(0, 900, 400, 300), QSize(400, 300), QSize(60, 1080), picture).y(), 0);
}

TEST_F(UMDLabelTest, windowKeepsItsLabel)
{
    auto item = device->getMVR1()->findMVRItem(0);
    item->setWindowRect(QRect(100, 100, 400, 300));
    MVRItemControl control(item);
    ASSERT_TRUE(control.updateUMDBinary(QSize(400, 300), QString()));
    const QRect rect = item->getUMDWindowRect();
    EXPECT_EQ(rect.height(), 32);
    EXPECT_EQ(rect.x(), 100 + 200 - rect.width() / 2);
    EXPECT_EQ(rect.y(), 368);
    EXPECT_EQ(item->getBinary().size(), rect.width() * rect.height() / 8);
    EXPECT_FALSE(item->getMinimalUMDSize().isEmpty());

    const QByteArray before = item->getBinary();
    item->setUMD(QStringLiteral("Another label"));
    ASSERT_TRUE(control.updateUMDBinary(QSize(400, 300), QString()));
    EXPECT_NE(item->getBinary(), before) << "a null text draws the current label";
    const QByteArray shown = item->getBinary();
    const QRect shownRect = item->getUMDWindowRect();
    EXPECT_TRUE(control.updateUMDBinary(QSize(8, 8), QString()));
    EXPECT_EQ(item->getBinary(), shown) << "a box too small for any label keeps the one shown";
    EXPECT_EQ(item->getUMDWindowRect(), shownRect);
    EXPECT_FALSE(MVRItemControl(nullptr).updateUMDBinary(QSize(400, 300), QString()));
}

} // namespace
