// The installation's catalogue readers: the shipped files load, a bad value refuses its
// file (and only its file), and the echo cells follow the model's layout.
#include <model/alphamap.h>
#include <model/connectorconfig.h>
#include <model/deviceconfigmanager.h>
#include <model/devicelist.h>
#include <model/layerlayout.h>
#include <model/mvrlayout.h>
#include <model/screenlayout.h>
#include <zelkvesa/dmtmanager.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Model;

namespace {

// The shipped files are read from the source tree, so a mistake in one of them fails these tests
// and not only the tests of the readers.
const QString kShare = QStringLiteral(TIVEN_SOURCE_ROOT "/src/plugins/coreplugin/share");

// Makes the missing folders and replaces a file that is already there, so a test can reuse one
// path. A failed assertion leaves only this function; the calling test goes on and then fails on
// the file it lacks.
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(ConfigReaders, theShippedCataloguesLoad)
{
    QString error;
    EXPECT_TRUE(ConnectorConfig::instance()->readConfig(kShare + "/config/KorvoConnectorCfg.xml", error)) << error.toStdString();
    s_ConnectorInfo hdmi;
    ASSERT_TRUE(ConnectorConfig::instance()->findConnectorInfo(CardInput, CT_HDMI14, hdmi));
    EXPECT_EQ(hdmi.frameSize, QSize(1920, 1080));
    EXPECT_EQ(hdmi.standards.size(), 6);
    // 59.94 has no exact float, so the rate is compared with a small tolerance instead of bit by
    // bit.
    EXPECT_FLOAT_EQ(hdmi.standards.at(2).rate, 59.94f);
    EXPECT_TRUE(hdmi.hdcpSupported);
    // A kind whose flag is "0" does not offer it: DVI inputs carry no HDCP.
    s_ConnectorInfo dvi;
    ASSERT_TRUE(ConnectorConfig::instance()->findConnectorInfo(CardInput, CT_DVI, dvi));
    EXPECT_FALSE(dvi.hdcpSupported);

    EXPECT_TRUE(DeviceConfigManager::instance()->readConfig(kShare + "/config/devices", error)) << error.toStdString();
    const s_DeviceConfig* demo = DeviceConfigManager::instance()->findDeviceConfigByID(0x7506);
    ASSERT_TRUE(demo);
    EXPECT_EQ(demo->modelName, "Demo 7506");
    EXPECT_EQ(demo->echoRows, 2);
    EXPECT_EQ(demo->echoCols, 8);
    EXPECT_TRUE(demo->progressTextsAllowed);
    EXPECT_EQ(demo->auxOutputConnectors, (QList<QPair<quint8, quint8>>{qMakePair(quint8(1), quint8(4))}));
    // The multiviewer card's AUX output is the model's fixed AUX place: one AUX screen.
    EXPECT_EQ(demo->fixedSlotConnectors, (QList<QPair<quint8, quint8>>{qMakePair(quint8(1), quint8(4))}));
    EXPECT_TRUE(demo->selfTestSupported);
    // Every shipped model's AUX outputs and fixed AUX places are on the card that carries
    // its AUX screens (a place on another card makes the multiviewer's outputs look used).
    for (const quint16 model : {0x7502, 0x7506, 0x750A}) {
        const s_DeviceConfig* config = DeviceConfigManager::instance()->findDeviceConfigByID(model);
        ASSERT_TRUE(config) << model;
        if (!config->auxScreenSupported)
            continue;
        // The loops below check nothing when a list is empty, so a model with AUX screens must
        // first be shown to have a fixed place at all.
        EXPECT_FALSE(config->fixedSlotConnectors.isEmpty()) << model;
        for (const auto& places : {config->auxOutputConnectors, config->fixedSlotConnectors})
            for (const auto& place : places)
                EXPECT_EQ(place.second, config->auxCardPos) << model << " connector " << int(place.first);
    }
    const s_DeviceConfig* rig = DeviceConfigManager::instance()->findDeviceConfigByID(0x7502);
    ASSERT_TRUE(rig);
    EXPECT_EQ(rig->mvrDisabledConnector, qMakePair(quint8(3), quint8(2)));

    EXPECT_TRUE(Zelk::VESA::DMTManager::instance()->readDMTFromDir(kShare + "/templates/dmt", error)) << error.toStdString();
    // The order counts too: 85 stands before 82, so the offered timings are not simply sorted by
    // id.
    EXPECT_EQ(Zelk::VESA::DMTManager::instance()->offeredIds(), (QVector<int>{4, 16, 85, 82}));

    EXPECT_TRUE(ScreenLayout::instance()->load(kShare + "/templates/screenlayout/"));
    EXPECT_TRUE(MvrLayout::instance()->load(kShare + "/templates/mvrlayout/"));
    EXPECT_TRUE(LayerLayout::instance()->load(kShare + "/templates/layerlayout/", &error)) << error.toStdString();
    // A layer template is found by its number of windows: one of the shipped four has two windows,
    // and All returns the four together.
    EXPECT_EQ(LayerLayout::instance()->getLayout(LayerLayout::Two).size(), 1);
    EXPECT_EQ(LayerLayout::instance()->getLayout(LayerLayout::All).size(), 4);
    const Layout three = LayerLayout::instance()->findLayout("Three");
    EXPECT_EQ(three.windowRects.size(), 3);
    // The first cell of "Three" reaches over two rows, which shows that spans are read and not
    // only positions.
    EXPECT_EQ(three.cells.first().rowSpan, 2);
    EXPECT_FALSE(three.picture.isNull());
    // An unknown name is no error: it gives a layout without a name, and that empty name is how a
    // caller can tell.
    EXPECT_TRUE(LayerLayout::instance()->findLayout("none").name.isEmpty());

    EXPECT_TRUE(Alphamap::instance()->init(kShare + "/config"));
    EXPECT_TRUE(Alphamap::instance()->alphamapFile(1).endsWith("/alphamap/1.png"));
    EXPECT_TRUE(Alphamap::instance()->alphamapFile(9).isEmpty());
}

TEST(ConfigReaders, aBadValueRefusesItsFileOnlyWithThePlaceAndReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // One good description stands beside three bad ones: a row count of 300, a file that breaks
    // off inside a tag and one without a model id. Only a.xml may get through.
    write(dir.filePath("devices/a.xml"), R"(<DeviceConfig modelId="0x7601" name="A"><Echo echoRows="2" echoCols="4"/></DeviceConfig>)");
    write(dir.filePath("devices/b.xml"), R"(<DeviceConfig modelId="0x7602"><Echo echoRows="300"/></DeviceConfig>)");
    write(dir.filePath("devices/c.xml"), R"(<DeviceConfig modelId="0x7603"><Slots)");
    write(dir.filePath("devices/d.xml"), R"(<DeviceConfig name="no id"/>)");
    QString error;
    // The result is false as soon as one file is refused, although the good ones are taken; a
    // caller must not read false as "nothing was loaded".
    EXPECT_FALSE(DeviceConfigManager::instance()->readConfig(dir.filePath("devices"), error));
    const QStringList lines = error.split('\n');
    // Each refused file gives one line that starts with its name, here in the order of the names.
    // The count is asserted first because the lines are then reached by index.
    ASSERT_EQ(lines.size(), 3) << error.toStdString();
    EXPECT_TRUE(lines[0].startsWith("b.xml: bad value \"300\" of echoRows")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("c.xml: line ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("d.xml: missing or bad modelId")) << lines[2].toStdString();
    ASSERT_TRUE(DeviceConfigManager::instance()->findDeviceConfigByID(0x7601));
    EXPECT_FALSE(DeviceConfigManager::instance()->findDeviceConfigByID(0x7602));
    // A folder that does not exist is a failure as well, with a message about the folder in place
    // of lines about files.
    EXPECT_FALSE(DeviceConfigManager::instance()->readConfig(dir.filePath("none"), error));
    EXPECT_TRUE(error.startsWith("No device description in ")) << error.toStdString();
    // A model id of 0 names no model, one beyond 16 bits is not cut down to one, and the
    // multiviewer's disabled connector is one place, not the first of several.
    const struct
    {
        const char* text;
        const char* reason;
    } badDescriptions[] = {
        {"<DeviceConfig modelId=\"0\"/>", "missing or bad modelId"},
        {"<DeviceConfig modelId=\"0x10000\"/>", "missing or bad modelId"},
        {"<DeviceConfig modelId=\"0x7604\"><Mvr mvrDisabledConnector=\"3:2 4:2\"/></DeviceConfig>",
         "bad value \"3:2 4:2\" of mvrDisabledConnector"},
    };
    for (const auto& d : badDescriptions) {
        // A folder of its own for each description, so that the message can only be about this
        // e.xml and must begin with it.
        QTemporaryDir one;
        ASSERT_TRUE(one.isValid());
        write(one.filePath("e.xml"), d.text);
        EXPECT_FALSE(DeviceConfigManager::instance()->readConfig(one.path(), error)) << d.text;
        EXPECT_TRUE(error.startsWith(QStringLiteral("e.xml: ") + d.reason)) << d.text << ": " << error.toStdString();
    }
    // The third description has a good model id and fails on a later value; even so the model must
    // not be known afterwards, not even in part.
    EXPECT_FALSE(DeviceConfigManager::instance()->findDeviceConfigByID(0x7604));

    // A connector catalogue with one bad size is not taken at all.
    const int before = ConnectorConfig::instance()->connectorInfos().size();
    // The line breaks matter: the bad size is on the third line, which the message must name. The
    // good connector above it must not slip in, since this file is taken whole or not at all,
    // unlike a folder of device descriptions.
    write(dir.filePath("cfg.xml"), "<ConnectorConfig>\n<Connector card=\"1\" type=\"9\" frame=\"1920x1080\"/>\n"
                                   "<Connector card=\"1\" type=\"10\" frame=\"wide\"/>\n</ConnectorConfig>");
    EXPECT_FALSE(ConnectorConfig::instance()->readConfig(dir.filePath("cfg.xml"), error));
    EXPECT_TRUE(error.contains("line 3")) << error.toStdString();
    EXPECT_TRUE(error.contains("bad value \"wide\" of frame")) << error.toStdString();
    EXPECT_EQ(ConnectorConfig::instance()->connectorInfos().size(), before);
    EXPECT_FALSE(ConnectorConfig::instance()->readConfig(dir.filePath("missing.xml"), error));
    EXPECT_TRUE(error.startsWith("cannot open ")) << error.toStdString();
    // Another root element, a standard that is no size@rate, a file cut short and a rate
    // that is no number.
    const struct
    {
        const char* text;
        const char* reason;
    } refused[] = {
        {"<Connectors/>", "the root element is not ConnectorConfig"},
        {"<ConnectorConfig>\n<Connector card=\"1\" type=\"9\" standards=\"1920x1080@60 720p\"/>\n</ConnectorConfig>",
         "of standards"},
        {"<ConnectorConfig>\n<Connector card=\"1\" type=\"9\" frame=\"1920x1080\"/>\n", "line "},
        {"<ConnectorConfig>\n<Connector card=\"1\" type=\"9\" rate=\"fast\"/>\n</ConnectorConfig>",
         "bad value \"fast\" of rate"},
    };
    // Each row writes over the same cfg.xml. The reason is looked for anywhere in the message, and
    // for the file cut short only the mention of a line is checked, not the wording that follows.
    for (const auto& r : refused) {
        write(dir.filePath("cfg.xml"), r.text);
        EXPECT_FALSE(ConnectorConfig::instance()->readConfig(dir.filePath("cfg.xml"), error)) << r.text;
        EXPECT_TRUE(error.contains(r.reason)) << r.text << ": " << error.toStdString();
        EXPECT_EQ(ConnectorConfig::instance()->connectorInfos().size(), before) << r.text;
    }

    // Timing lists name DMT entries only; layouts stay inside their grid.
    write(dir.filePath("dmt/x.json"), R"([{"id": 82, "width": 1920, "height": 1080, "rate": 50}])");
    EXPECT_FALSE(Zelk::VESA::DMTManager::instance()->readDMTFromDir(dir.filePath("dmt"), error));
    EXPECT_TRUE(error.contains("timing 82 is not in the DMT table")) << error.toStdString();
    Layout layout;
    // A cell is row, column, row span, column span. This one starts in column 1 of a grid whose
    // only column is 0.
    EXPECT_FALSE(LayoutCatalogue::parseLayout(R"({"name":"x","kind":0,"windowCount":1,"rows":1,"cols":1,"gapMode":0,"cells":[[0,1,1,1]]})",
                                              layout, error));
    // A window is x, y, width, height as parts of the whole. This one ends at 0.5 + 0.6 = 1.1,
    // past the right edge.
    EXPECT_FALSE(LayoutCatalogue::parseLayout(R"({"name":"x","kind":0,"windowCount":1,"rows":1,"cols":1,"gapMode":0,"windowRects":[[0.5,0,0.6,1]]})",
                                              layout, error));
}

// A template's numbers stay within their bounds, its cells inside the grid and its windows
// inside 0..1; only whole numbers count.
TEST(ConfigReaders, layoutTemplatesAreTakenUpToTheirBounds)
{
    // Joins a template from its number fields and its optional lists. A list brings its own
    // leading comma, so an empty text still leaves valid JSON.
    const auto text = [](const char* fields, const char* lists) {
        return QByteArray(R"({"name":"t",)") + fields + lists + "}";
    };
    // Two rows and three columns, unequal on purpose of the checks below: a reader that swapped
    // them would take or refuse the wrong cells.
    const char* grid = R"("kind":1,"windowCount":2,"rows":2,"cols":3,"gapMode":2)";
    // The rows sit on both sides of each bound: 64 windows are taken but 0 and 65 are not, 16 rows
    // but not 17, kind 2 but not 3, gap mode 2 but not 3. A half row, a number given as text, a
    // missing name and an array in place of the object are refused too.
    const struct
    {
        // In the grid of 2 rows and 3 columns, [0,0,2,3] fills it exactly and is taken. [1,0,2,1]
        // would end at row 1 + 2 = 3 and [0,1,1,3] at column 1 + 3 = 4, so both are refused, as
        // are an empty span and a cell of three numbers.
        QByteArray json;
        // Windows may touch the edge, as 0.5 + 0.5 = 1 does, but not pass it, start below 0 or
        // have no width. The grid text allows two windows, so a third rectangle refuses the
        // template.
        bool taken;
    } cases[] = {
        {text(grid, ""), true},
        {text(R"("kind":2,"windowCount":64,"rows":16,"cols":16,"gapMode":0)", ""), true},
        {text(R"("kind":3,"windowCount":1,"rows":1,"cols":1,"gapMode":0)", ""), false},
        {text(R"("kind":0,"windowCount":0,"rows":1,"cols":1,"gapMode":0)", ""), false},
        {text(R"("kind":0,"windowCount":65,"rows":1,"cols":1,"gapMode":0)", ""), false},
        {text(R"("kind":0,"windowCount":1,"rows":17,"cols":1,"gapMode":0)", ""), false},
        {text(R"("kind":0,"windowCount":1,"rows":1,"cols":0,"gapMode":0)", ""), false},
        {text(R"("kind":0,"windowCount":1,"rows":1,"cols":1,"gapMode":3)", ""), false},
        {text(R"("kind":0,"windowCount":1,"rows":1.5,"cols":1,"gapMode":0)", ""), false},
        {text(R"("kind":0,"windowCount":1,"rows":"1","cols":1,"gapMode":0)", ""), false},
        // Numbers no int holds are refused without being converted first.
        {text(R"("kind":0,"windowCount":1e300,"rows":1,"cols":1,"gapMode":0)", ""), false},
        {text(R"("kind":0,"windowCount":1,"rows":-4294967295,"cols":1,"gapMode":0)", ""), false},
        {text(R"("kind":4294967296,"windowCount":1,"rows":1,"cols":1,"gapMode":0)", ""), false},
        {R"({"kind":0,"windowCount":1,"rows":1,"cols":1,"gapMode":0})", false},
        {"[1]", false},
        {text(grid, R"(,"cells":[[1,2,1,1],[0,0,2,3]])"), true},
        {text(grid, R"(,"cells":[[2,0,1,1]])"), false},
        {text(grid, R"(,"cells":[[1,0,2,1]])"), false},
        {text(grid, R"(,"cells":[[0,1,1,3]])"), false},
        {text(grid, R"(,"cells":[[0,0,0,1]])"), false},
        {text(grid, R"(,"cells":[[0,0,1]])"), false},
        {text(grid, R"(,"windowRects":[[0,0,1,1],[0.5,0.5,0.5,0.5]])"), true},
        {text(grid, R"(,"windowRects":[[0,0,1,1],[0,0,0.5,0.5],[0,0,0.5,0.5]])"), false},
        {text(grid, R"(,"windowRects":[[0.5,0,0.6,1]])"), false},
        {text(grid, R"(,"windowRects":[[0,0.5,1,0.6]])"), false},
        {text(grid, R"(,"windowRects":[[-0.1,0,0.5,0.5]])"), false},
        {text(grid, R"(,"windowRects":[[0,0,0,0.5]])"), false},
        {text(grid, R"(,"windowRects":[[0,0,0.5]])"), false},
    };
    // The huge numbers matter because cutting them to 32 bits would make them look good:
    // 4294967296 would become kind 0 and -4294967295 would become 1 row.
    for (const auto& c : cases) {
        Layout layout;
        QString error;
        EXPECT_EQ(LayoutCatalogue::parseLayout(c.json, layout, error), c.taken) << c.json.constData();
        // The message and the result must agree: a refusal gives its reason, and a template that
        // is taken leaves the text empty.
        EXPECT_EQ(error.isEmpty(), c.taken) << c.json.constData();
    }

    Layout layout;
    QString error;
    ASSERT_TRUE(LayoutCatalogue::parseLayout(text(grid, R"(,"cells":[[1,2,1,1]],"windowRects":[[0,0,1,1]])"), layout,
                                             error));
    EXPECT_EQ(layout.kind, 1);
    EXPECT_EQ(layout.windowCount, 2);
    EXPECT_EQ(qMakePair(layout.rows, layout.cols), qMakePair(2, 3));
    EXPECT_EQ(layout.gapMode, 2);
    ASSERT_EQ(layout.cells.size(), 1);
    // QRect wants x before y while the file gives the row first, so the cell [1,2,1,1] becomes
    // column 2, row 1. Its unequal position would show up a swap.
    EXPECT_EQ(QRect(layout.cells[0].col, layout.cells[0].row, layout.cells[0].colSpan, layout.cells[0].rowSpan),
              QRect(2, 1, 1, 1));
    EXPECT_EQ(layout.windowRects, QList<QRectF>{QRectF(0, 0, 1, 1)});
}

// A folder keeps the templates it can read, names the ones it cannot, and a layer
// template is listed by its number of windows.
TEST(ConfigReaders, aLayoutFolderKeepsWhatItCanRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    write(dir.filePath("one.json"), R"({"name":"One","kind":0,"windowCount":1,"rows":1,"cols":1,"gapMode":0})");
    write(dir.filePath("two.json"), R"({"name":"Two","kind":0,"windowCount":2,"rows":1,"cols":2,"gapMode":1})");
    // Only the kind, 9, is out of bounds here, so the refusal is due to that one value.
    write(dir.filePath("bad.json"), R"({"name":"Bad","kind":9,"windowCount":1,"rows":1,"cols":1,"gapMode":0})");
    QString error;
    // The shared catalogue is read again from the shipped folder at the end.
    LayerLayout& catalogue = *LayerLayout::instance();
    // False reports the one bad file, yet the two good templates are in the catalogue, as the
    // count shows.
    EXPECT_FALSE(catalogue.load(dir.path(), &error));
    EXPECT_TRUE(error.startsWith("bad.json: ")) << error.toStdString();
    EXPECT_EQ(catalogue.layouts().size(), 2);
    const QList<Layout> one = catalogue.getLayout(LayerLayout::One);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.first().name, QStringLiteral("One"));
    // No template here has three windows; the answer is an empty list and not the nearest match.
    EXPECT_TRUE(catalogue.getLayout(LayerLayout::Three).isEmpty());
    EXPECT_EQ(catalogue.getLayout(LayerLayout::All).size(), 2);
    EXPECT_EQ(catalogue.findLayout("Two").cols, 2);

    QFile::remove(dir.filePath("bad.json"));
    // Loading the folder again replaces the earlier content and empties the message, which still
    // held the complaint about bad.json.
    EXPECT_TRUE(catalogue.load(dir.path(), &error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());

    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_FALSE(catalogue.load(empty.path(), &error));
    EXPECT_TRUE(error.startsWith("No layout template in ")) << error.toStdString();
    EXPECT_TRUE(catalogue.layouts().isEmpty()) << "an empty folder leaves no template behind";
    // The catalogue is one object for the whole process, so the shipped templates are put back for
    // whichever test runs next.
    EXPECT_TRUE(catalogue.load(kShare + "/templates/layerlayout/"));
}

// Alpha maps are numbered from 0 by their file names; other names are passed over.
TEST(ConfigReaders, alphaMapsAreNumberedByTheirFileNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The content is not an image, so only the names can decide: 0 and 12 are numbers, while -1
    // and "mask" name no map and 3 has the wrong extension.
    for (const char* name : {"0.png", "12.png", "-1.png", "mask.png", "3.jpg"})
        write(dir.filePath(QStringLiteral("alphamap/") + name), "png");
    Alphamap& maps = *Alphamap::instance();
    ASSERT_TRUE(maps.init(dir.path()));
    EXPECT_TRUE(maps.alphamapFile(0).endsWith("/alphamap/0.png"));
    EXPECT_TRUE(maps.alphamapFile(12).endsWith("/alphamap/12.png"));
    EXPECT_TRUE(maps.alphamapFile(-1).isEmpty());
    EXPECT_TRUE(maps.alphamapFile(3).isEmpty());
    QTemporaryDir none;
    // A folder without alpha maps fails, and the maps found before are forgotten rather than kept
    // beside the failure.
    EXPECT_FALSE(maps.init(none.path()));
    EXPECT_TRUE(maps.alphamapFile(0).isEmpty());
    // The shared list of maps is filled again from the shipped folder for the tests that follow.
    EXPECT_TRUE(maps.init(kShare + "/config"));
}

// A flag is 1/0 or true/false in any case; each spelling gives its own value.
TEST(ConfigReaders, flagsAreReadInEveryAcceptedSpelling)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char* text;
        bool value;
    } flags[] = {{"1", true}, {"true", true}, {" TRUE ", true}, {"0", false}, {"false", false}, {"False", false}};
    // The kinds registered here stay in the shared catalogue. This test uses 61 to 66 and the one
    // for rates 81 to 85, so neither finds entries left by the other.
    int type = 60;
    for (const auto& f : flags) {
        // Each spelling on a connector kind of its own, against the opposite value before.
        ++type;
        s_ConnectorInfo known;
        known.cardType = CardInput;
        known.connectorType = type;
        // The entry starts with the opposite value, so a reader that passed over the flag, or kept
        // what was known, would fail the row. This matters most for the false spellings, which a
        // plain default could otherwise imitate.
        known.hdcpSupported = !f.value;
        ConnectorConfig::instance()->registerConnectorInfo(known);
        write(dir.filePath("cfg.xml"), QByteArray("<ConnectorConfig><Connector card=\"1\" type=\"") + QByteArray::number(type)
                                           + "\" hdcp=\"" + f.text + "\"/></ConnectorConfig>");
        QString error;
        ASSERT_TRUE(ConnectorConfig::instance()->readConfig(dir.filePath("cfg.xml"), error)) << f.text << ": " << error.toStdString();
        s_ConnectorInfo info;
        ASSERT_TRUE(ConnectorConfig::instance()->findConnectorInfo(CardInput, ConnectorType(type), info)) << f.text;
        EXPECT_EQ(info.hdcpSupported, f.value) << f.text;
    }
}

// A rate is a number from 0 up to (not including) 100000: a kind that names no lowest
// rate gives 0, which is a value of its own and not a bad one.
TEST(ConfigReaders, ratesAreTakenFromZeroUpToTheirBound)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char* text;
        bool taken;
    } rates[] = {{"0", true}, {"0.0", true}, {"99999.5", true}, {"-1", false}, {"100000", false}};
    // Each rate gets a type that this test has not used before, so finding the connector
    // afterwards means that this row's own file was taken and not an earlier one.
    int type = 80;
    for (const auto& r : rates) {
        ++type;
        write(dir.filePath("cfg.xml"), QByteArray("<ConnectorConfig><Connector card=\"1\" type=\"") + QByteArray::number(type)
                                           + "\" minRate=\"" + r.text + "\"/></ConnectorConfig>");
        QString error;
        EXPECT_EQ(ConnectorConfig::instance()->readConfig(dir.filePath("cfg.xml"), error), r.taken)
            << r.text << ": " << error.toStdString();
        s_ConnectorInfo info;
        const bool found = ConnectorConfig::instance()->findConnectorInfo(CardInput, ConnectorType(type), info);
        // A refused rate must leave no connector behind; one that is taken must be found with its
        // exact value, 0 included.
        EXPECT_EQ(found, r.taken) << r.text;
        if (found)
            EXPECT_FLOAT_EQ(info.minRate, QByteArray(r.text).toFloat()) << r.text;
        else
            EXPECT_TRUE(error.contains(QStringLiteral("of minRate"))) << r.text << ": " << error.toStdString();
    }
}

TEST(ConfigReaders, echoCellsFollowTheModelsLayout)
{
    s_DeviceConfig config;
    config.modelId = 0x7611;
    config.echoRows = 2;
    config.echoCols = 8;
    DeviceConfigManager::instance()->registerDeviceConfig(config);
    // A picture of 1920x1080 is split into 8 columns and 2 rows, so a cell is 240x540. Cells are
    // counted along the rows from 0: cell 9 is row 9 / 8 = 1 and column 9 % 8 = 1, which puts it
    // at (240, 540).
    EXPECT_EQ(DeviceList::getEchoVideoRect(0x7611, 0), QRect(0, 0, 240, 540));
    EXPECT_EQ(DeviceList::getEchoVideoRect(0x7611, 9), QRect(240, 540, 240, 540));
    // A model id that was never registered has no layout, so its rectangle is empty.
    EXPECT_EQ(DeviceList::getEchoVideoRect(0x7612, 0), QRect());
    // The changed description is handed over directly and not looked up by its id. Without rows
    // there is no cell height to work out, and the answer is an empty rectangle instead of a
    // division by 0.
    config.echoRows = 0;
    EXPECT_EQ(DeviceList::echoVideoRect(config, 0), QRect());
}

} // namespace
