// Connector icon paths, the icon tree, the icon state rule and the sub-card drawing.

#include "panelsupport.h"

#include <quisp/subcarddrawhelper.h>

#include <QFile>
#include <QtGlobal>

#include <gtest/gtest.h>

using namespace Quisp;
using namespace Quisp::Constants;

namespace {

QStringList g_warnings;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

// A fresh helper per test, so its picture cache starts empty.
class IconTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SubcardDrawHelper::deleteInstance();
        helper = SubcardDrawHelper::getInstance();
    }
    void TearDown() override { SubcardDrawHelper::deleteInstance(); }
    SubcardDrawHelper* helper = nullptr;
};

} // namespace

TEST_F(IconTest, PathTable)
{
    struct Case
    {
        const char* name;
        Qt::Orientation orientation;
        ConnectorIconType type;
        int size; // any value but 1 is the normal size
        const char* path;
    };
    const Case cases[] = {
        {"hdmi", Qt::Horizontal, eIconGreen, eIconNormal, ":/icons/hori/icon_hdmi_green.png"},
        {"hdmi", Qt::Vertical, eIconGreen, eIconSmall, ":/icons/vert/icon_hdmi_green_small.png"},
        {"dvi", Qt::Horizontal, eIconGreenSignalOrange, 7, ":/icons/hori/icon_dvi_green_signalorange.png"},
        {"sdi", Qt::Horizontal, eIconGray, eIconNormal, ":/icons/hori/icon_sdi_gray.png"},
        {"dp", Qt::Vertical, ConnectorIconType(42), eIconNormal, ":/icons/vert/icon_dp_white.png"},
    };
    for (const auto& c : cases) {
        const ConnectorIconSizeType size = ConnectorIconSizeType(c.size);
        EXPECT_EQ(helper->findConnectorIconPath(QString::fromLatin1(c.name), c.orientation, c.type, size),
                  QString::fromLatin1(c.path));
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(c.path))) << c.path;
    }
}

// Every picture the panel drawing can ask for is in the tree, at the layout's sizes.
TEST_F(IconTest, TreeHoldsWhatTheDrawingAsksFor)
{
    const ConnectorIconType drawn[] = {eIconWhite, eIconGreen, eIconGray, eIconOrange, eIconGreenSignalOrange};
    for (const char* name : {"hdmi", "dp", "dvi", "sdi", "vga"})
        for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
            for (ConnectorIconType t : drawn) {
                const QString path = helper->findConnectorIconPath(QString::fromLatin1(name), o, t, eIconNormal);
                EXPECT_FALSE(helper->cachedPixmap(path).isNull()) << path.toStdString();
            }
    // Optical ports resolve in the plain names too, so they draw and can be picked.
    for (ConnectorIconType t : {eIconGreen, eIconGray, eIconWhite}) {
        const QString path = helper->findConnectorIconPath(QStringLiteral("opticalport"), Qt::Horizontal, t, eIconNormal);
        EXPECT_EQ(helper->cachedPixmap(path).size(), QSize(74, 32)) << path.toStdString();
    }
    EXPECT_EQ(helper->cachedPixmap(helper->findConnectorIconPath(QStringLiteral("hdmi"), Qt::Horizontal, eIconWhite,
                                                                 eIconNormal))
                  .size(),
              QSize(52, 18));
    for (const char* fixed :
         {":/icons/vert/icon_power_green.png", ":/icons/vert/icon_power_white.png", ":/icons/hori/icon_power_cue.png",
          ":/icons/vert/icon_fastethernet_green.png", ":/icons/vert/icon_fastethernet_white.png",
          ":/icons/vert/icon_genlock_white.png", ":/icons/vert/icon_genlock_In_green.png",
          ":/icons/vert/icon_genlock_Loop_green.png", ":/icons/vert/icon_genlock_green.png",
          ":/icons/device_status_online.png", ":/icons/btn_interface_add_hover.png", ":/icons/btn_mvr_disable.png",
          ":/icons/icon_null_device_2x.png", ":/darkstyle/subcard.css", ":/icons/hori/icon_hdmi_green_2x.png"})
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(fixed))) << fixed;
}

TEST_F(IconTest, MissingPathWarnsOnceAndEachFileLoadsOnce)
{
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    const QString missing =
        helper->findConnectorIconPath(QStringLiteral("nosuch"), Qt::Horizontal, eIconWhite, eIconNormal);
    helper->findConnectorIconPath(QStringLiteral("nosuch"), Qt::Horizontal, eIconWhite, eIconNormal);
    helper->findConnectorIconPath(QStringLiteral("hdmi"), Qt::Horizontal, eIconWhite, eIconNormal);
    helper->findConnectorIconPath(QStringLiteral("hdmi"), Qt::Horizontal, eIconWhite, eIconNormal);
    qInstallMessageHandler(previous);
    ASSERT_EQ(g_warnings.size(), 1);
    EXPECT_TRUE(g_warnings.first().contains(QStringLiteral("The connector icon path is invalid.")));
    EXPECT_TRUE(g_warnings.first().contains(missing));
    EXPECT_EQ(helper->cachedPixmapCount(), 2);
}

TEST_F(IconTest, IconStateRule)
{
    struct Case
    {
        quint8 disabled;
        bool enabled;
        quint8 capacity;
        bool signal;
        ConnectorIconType expected;
    };
    const Case cases[] = {
        {1, false, 255, false, eIconOrange}, {1, false, 255, true, eIconGreenSignalOrange},
        {0, true, 0, true, eIconGreen},      {0, true, 0, false, eIconWhite},
        {0, true, 255, true, eIconGray},     {0, false, 0, true, eIconGray},
    };
    for (const auto& c : cases) {
        Model::s_CardConnector connector;
        connector.capacityDisabled = c.disabled;
        connector.enabled = c.enabled;
        connector.capacityMode = c.capacity;
        connector.signal = c.signal;
        EXPECT_EQ(SubcardDrawHelper::iconTypeOf(connector), c.expected);
    }
}

TEST_F(IconTest, ConnectorRectanglesAndSeparatorsShareTheirEdge)
{
    Model::s_ConnectorInfo info;
    info.iconName = QStringLiteral("hdmi");
    Model::s_CardConnector connector;
    connector.margin = 0;
    QString path;
    const QRectF card(420, 92, 338, 52);
    EXPECT_EQ(helper->connectorBoundingRect<eRightToLeft>(card, &info, &connector, path), QRectF(706, 92, 52, 52));
    EXPECT_EQ(path, QStringLiteral(":/icons/hori/icon_hdmi_white.png"));
    connector.margin = 10;
    EXPECT_EQ(helper->connectorBoundingRect<eLeftToRight>(card, &info, &connector, path), QRectF(430, 92, 52, 52));
    EXPECT_EQ(helper->connectorBoundingRect<eTopToBottom>(QRectF(158, 64, 52, 338), &info, &connector, path),
              QRectF(158, 74, 52, 52));
    EXPECT_EQ(helper->connectorBoundingRect<eTopToBottom>(card, nullptr, &connector, path), QRectF(0, 0, 0, 0));

    Model::s_SubCard sub;
    EXPECT_TRUE(SubcardDrawHelper::capacitySeparators(eRightToLeft, card, nullptr).isEmpty());
    EXPECT_TRUE(SubcardDrawHelper::capacitySeparators(eRightToLeft, card, &sub).isEmpty());
    sub.capacityGroups = {{100}};
    EXPECT_TRUE(SubcardDrawHelper::capacitySeparators(eRightToLeft, card, &sub).isEmpty());
    sub.capacityGroups = {{100}, {180}, {260}};
    const auto lines = SubcardDrawHelper::capacitySeparators(eRightToLeft, card, &sub);
    ASSERT_EQ(lines.size(), 2);
    // Measured from the right edge, like the connectors and the capacity groups.
    EXPECT_EQ(lines.at(0), QLineF(658, 92, 658, 144));
    EXPECT_EQ(lines.at(1), QLineF(578, 92, 578, 144));
    EXPECT_EQ(SubcardDrawHelper::capacitySeparators(eTopToBottom, QRectF(158, 64, 52, 338), &sub).at(0),
              QLineF(158, 164, 210, 164));
}

// The connector pictures come at the sizes the panel layout places them at, per kind,
// state and folder (the upright folder holds them turned), with their small and "_2x"
// forms; a kind drawn in one folder only keeps its own sizes in the other.
TEST_F(IconTest, ConnectorPicturesHaveTheirLayoutSizes)
{
    struct Case
    {
        const char* path;
        QSize size;
    };
    const Case cases[] = {
        {":/icons/hori/icon_sdi_white.png", QSize(52, 18)},
        {":/icons/hori/icon_sdi_orange.png", QSize(52, 20)},
        {":/icons/vert/icon_vga_green_signalorange.png", QSize(20, 52)},
        {":/icons/hori/icon_vga_red.png", QSize(44, 15)},
        {":/icons/hori/icon_dvi_orange.png", QSize(53, 20)},
        {":/icons/hori/icon_cvbs_white.png", QSize(18, 16)},
        {":/icons/hori/icon_hdmi_red.png", QSize(30, 12)},
        {":/icons/hori/icon_hdmi_red_2x.png", QSize(60, 24)},
        {":/icons/hori/icon_hdmi_green_small.png", QSize(34, 12)},
        {":/icons/vert/icon_hdmi_white.png", QSize(18, 52)},
        {":/icons/hori/icon_fiber_green.png", QSize(24, 16)},
        {":/icons/hori/icon_fiber_gray.png", QSize(22, 14)},
        {":/icons/vert/icon_fiber_gray.png", QSize(18, 25)},
        {":/icons/vert/icon_fiber_green_small.png", QSize(13, 18)},
        {":/icons/hori/icon_exp_white.png", QSize(44, 17)},
        {":/icons/vert/icon_exp_white.png", QSize(19, 46)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QImage(QString::fromLatin1(c.path)).size(), c.size) << c.path;
}

namespace {

bool holdsColour(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// The largest difference of a channel between a pixel and its mirror image.
int mirrorDifference(const QImage& image, Qt::Orientation axis)
{
    int worst = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = image.pixel(x, y);
            const QRgb b = axis == Qt::Horizontal ? image.pixel(image.width() - 1 - x, y)
                                                  : image.pixel(x, image.height() - 1 - y);
            for (int shift : {0, 8, 16, 24})
                worst = qMax(worst, qAbs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
        }
    return worst;
}

} // namespace

// A connector face shows its state in its colour (the pins, and the frame of the signal
// state in orange); its pins sit evenly inside the outline, so the face is the same seen
// from either end.
TEST_F(IconTest, ConnectorFacesShowTheirStateColourAndAreSymmetric)
{
    struct Case
    {
        const char* path;
        QColor pins;
        QColor frame;
    };
    const QColor green(6, 175, 46), orange(230, 112, 7);
    const Case cases[] = {
        {":/icons/hori/icon_hdmi_white.png", QColor(222, 222, 222), QColor(222, 222, 222)},
        {":/icons/hori/icon_hdmi_green.png", green, green},
        {":/icons/hori/icon_hdmi_red.png", QColor(255, 66, 66), QColor(255, 66, 66)},
        {":/icons/hori/icon_hdmi_gray.png", QColor(110, 112, 120), QColor(110, 112, 120)},
        {":/icons/hori/icon_hdmi_yellow.png", QColor(235, 200, 20), QColor(235, 200, 20)},
        {":/icons/vert/icon_hdmi_orange.png", orange, orange},
        // Drawn at twice the scale, the frame line covers whole pixels.
        {":/icons/hori/icon_hdmi_green_signalorange_2x.png", green, orange},
        {":/icons/vert/icon_sdi_white_border_2x.png", QColor(235, 235, 235), QColor(Qt::white)},
    };
    for (const auto& c : cases) {
        const QImage face = QImage(QString::fromLatin1(c.path)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(face.isNull()) << c.path;
        EXPECT_TRUE(holdsColour(face, c.pins)) << c.path;
        EXPECT_TRUE(holdsColour(face, c.frame)) << c.path;
        EXPECT_LE(mirrorDifference(face, Qt::Horizontal), 8) << c.path;
        EXPECT_LE(mirrorDifference(face, Qt::Vertical), 8) << c.path;
    }
}

namespace {

// A fresh helper and a connector catalogue of two records of the same kind: the hdmi
// one first, then one that would draw the (smaller) usb icon.
class SubcardDrawTest : public Model::testing::ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        Model::ConnectorConfig* catalogue = Model::ConnectorConfig::instance();
        catalogue->clear();
        for (const auto& record : {std::make_pair(1, "hdmi"), std::make_pair(2, "usb")}) {
            Model::s_ConnectorInfo info;
            info.cardType = record.first;
            info.connectorType = Model::CT_HDMI14;
            info.iconName = QString::fromLatin1(record.second);
            catalogue->registerConnectorInfo(info);
        }
        SubcardDrawHelper::deleteInstance();
        helper = SubcardDrawHelper::getInstance();
    }
    void TearDown() override
    {
        SubcardDrawHelper::deleteInstance();
        ModelFixture::TearDown();
    }

    QImage draw(DrawDirection direction, const QSize& size, const QMap<quint8, Model::s_CardConnector>& connectors,
                quint32 workMode, const Model::s_SubCard& sub = Model::s_SubCard())
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        const QRectF card(QPointF(0, 0), size);
        if (direction == eTopToBottom)
            helper->drawSubcard<eTopToBottom>(card, connectors, &sub, workMode, &painter, &option);
        else
            helper->drawSubcard<eRightToLeft>(card, connectors, &sub, workMode, &painter, &option);
        return image;
    }

    SubcardDrawHelper* helper = nullptr;
};

Model::s_CardConnector connectorAt(quint32 margin, quint32 status = 0, bool present = true,
                                   qint32 type = Model::CT_HDMI14)
{
    Model::s_CardConnector connector;
    connector.connectorType = type;
    connector.margin = margin;
    connector.status = status;
    connector.present = present;
    return connector;
}

} // namespace

// Each fitted connector shows the icon of the first catalogue record of its kind, at its
// offset from the card's starting edge and centred across the card; in connector picking
// mode a picked one is covered blue and a dimmed one dark, in other modes neither is.
TEST_F(SubcardDrawTest, eachConnectorIsDrawnAtItsPlaceInItsState)
{
    const QColor picked(0, 90, 255, 180), dimmed(42, 44, 49, 128), none;
    const QString row = QStringLiteral(":/icons/hori/icon_hdmi_white.png");
    const QString column = QStringLiteral(":/icons/vert/icon_hdmi_white.png");
    const struct
    {
        const char* name;
        DrawDirection direction;
        Model::s_CardConnector connector;
        quint32 workMode;
        QString icon; // empty: nothing is drawn
        QPoint corner;
        QColor overlay;
    } cases[] = {
        // A 200 x 52 row: right edge at 200 - 10, 52 x 18 icon, (52 - 18) / 2 down.
        {"row", eRightToLeft, connectorAt(10), eConfigureMode, row, {138, 17}, none},
        {"row, picked", eRightToLeft, connectorAt(10, 2), eSelectConnectorMode, row, {138, 17}, picked},
        {"row, picked and dimmed", eRightToLeft, connectorAt(10, 10), eSelectConnectorMode, row, {138, 17}, picked},
        {"row, dimmed", eRightToLeft, connectorAt(10, 8), eSelectConnectorMode, row, {138, 17}, dimmed},
        {"row, picked outside picking mode", eRightToLeft, connectorAt(10, 2), eConfigureMode, row, {138, 17}, none},
        {"row, not fitted", eRightToLeft, connectorAt(10, 2, false), eSelectConnectorMode, QString(), {}, none},
        {"row, a kind without a record", eRightToLeft, connectorAt(10, 0, true, Model::CT_DVI), eConfigureMode,
         QString(), {}, none},
        // A 52 x 200 column: top edge at 10, 18 x 52 icon, (52 - 18) / 2 across.
        {"column", eTopToBottom, connectorAt(10), eConfigureMode, column, {17, 10}, none},
        {"column, dimmed", eTopToBottom, connectorAt(10, 8), eSelectConnectorMode, column, {17, 10}, dimmed},
    };
    for (const auto& c : cases) {
        const QSize size = c.direction == eTopToBottom ? QSize(52, 200) : QSize(200, 52);
        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::black);
        if (!c.icon.isEmpty()) {
            QPainter painter(&expected);
            const QPixmap icon(c.icon);
            ASSERT_FALSE(icon.isNull()) << c.name;
            painter.drawPixmap(c.corner, icon);
            if (c.overlay.isValid())
                painter.fillRect(QRect(c.corner, icon.size()), c.overlay);
        }
        EXPECT_TRUE(draw(c.direction, size, {{0, c.connector}}, c.workMode) == expected) << c.name;
    }

    // The picture: a row card in picking mode with a connector that has a signal, a picked
    // one, a dimmed one and one not fitted, and the line between its two groups.
    QMap<quint8, Model::s_CardConnector> connectors;
    for (quint8 i = 0; i < 4; ++i) {
        Model::s_CardConnector connector = connectorAt(8 + 82 * i, i == 1 ? 2 : i == 2 ? 8 : 0, i != 3);
        connector.signal = i == 0;
        connectors.insert(i, connector);
    }
    Model::s_SubCard sub;
    sub.capacityGroups = {{169}, {338}};
    draw(eRightToLeft, QSize(338, 52), connectors, eSelectConnectorMode, sub)
        .save(tiventest::testOutputFile(QStringLiteral("quisp"), QStringLiteral("subcard-picking-row.png")));
}
