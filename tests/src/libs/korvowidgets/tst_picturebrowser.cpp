// The picture browser on temporary roots: pages, accepted suffixes, the rescan a delay
// after each change and the refusal while a rescan runs.
#include "widgettestsupport.h"

#include <korvowidgets/filebrowsewidget.h>

#include <zelkwidgets/framelessmessagebox.h>

#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

using namespace Korvo::Widgets;
namespace zt = Zelk::Widgets::testing;

namespace {

constexpr int kWaitMs = 10000;

class TestBrowser : public FileBrowseWidget
{
public:
    TestBrowser(const QStringList& deviceRoots, const QString& usbRoot, int rescanDelayMs)
        : FileBrowseWidget(deviceRoots, usbRoot, rescanDelayMs)
    {
    }
};

void writePicture(const QString& path, int hue = 0)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(hue % 360, 200, 220));
    const QByteArray format = QFileInfo(path).suffix().toLower() == QLatin1String("icon")
                                  ? QByteArray("PNG")
                                  : QFileInfo(path).suffix().toUpper().toLatin1();
    ASSERT_TRUE(image.save(path, format.constData())) << path.toStdString();
}

void writeFile(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("x");
}

class PictureBrowserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        widgettest::installDarkTheme();
        ASSERT_TRUE(m_tmp.isValid());
        for (const char* name : {"home", "media", "mnt"})
            ASSERT_TRUE(QDir(m_tmp.path()).mkpath(QLatin1String(name)));
        ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("user/Pictures")));
    }

    QString home() const { return m_tmp.filePath(QStringLiteral("home")); }
    QString media() const { return m_tmp.filePath(QStringLiteral("media")); }
    QString mnt() const { return m_tmp.filePath(QStringLiteral("mnt")); }

    // A browser whose first scan has ended.
    std::unique_ptr<TestBrowser> makeScanned(int rescanDelayMs = 2500)
    {
        auto browser = std::make_unique<TestBrowser>(QStringList{home(), media()}, mnt(), rescanDelayMs);
        QSignalSpy finished(browser.get(), &FileBrowseWidget::signal_SCanFinished);
        EXPECT_TRUE(finished.wait(kWaitMs));
        return browser;
    }

    QTemporaryDir m_tmp;
};

QString pageText(FileBrowseWidget* browser)
{
    auto* label = browser->findChild<QLabel*>(QStringLiteral("pageLabel"));
    return label ? label->text() : QString();
}

} // namespace

TEST_F(PictureBrowserTest, NoPictureShowsZeroThenOnePage)
{
    TestBrowser browser({home(), media()}, mnt(), 2500);
    QSignalSpy finished(&browser, &FileBrowseWidget::signal_SCanFinished);
    browser.show();
    EXPECT_EQ(pageText(&browser), QStringLiteral("0/1"));
    browser.hide();
    ASSERT_TRUE(finished.wait(kWaitMs));
    browser.show();
    EXPECT_EQ(pageText(&browser), QStringLiteral("1/1"));
    EXPECT_TRUE(browser.pictureFiles().empty());
    EXPECT_FALSE(FileBrowseWidget::m_bScanFlage);
}

TEST_F(PictureBrowserTest, TwelvePicturesMakeOnePageThirteenTwo)
{
    struct Case
    {
        int pictures;
        int pages;
    };
    for (const Case c : {Case{12, 1}, Case{13, 2}}) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (int i = 0; i < c.pictures; ++i)
            writePicture(dir.filePath(QStringLiteral("p%1.png").arg(i)), i * 27);
        TestBrowser browser({dir.path()}, m_tmp.filePath(QStringLiteral("none")), 2500);
        QSignalSpy finished(&browser, &FileBrowseWidget::signal_SCanFinished);
        ASSERT_TRUE(finished.wait(kWaitMs));
        EXPECT_EQ(static_cast<int>(browser.pictureFiles().size()), c.pictures);
        EXPECT_EQ(browser.pageCount(), c.pages) << c.pictures;
        browser.show();
        EXPECT_EQ(pageText(&browser), QStringLiteral("1/%1").arg(c.pages));
        if (c.pages == 2) {
            widgettest::savePng(&browser, QStringLiteral("picturebrowser"));
            browser.slot_PageDown();
            EXPECT_EQ(pageText(&browser), QStringLiteral("2/2"));
            int enabled = 0;
            for (auto* button : browser.findChildren<PushButtonImage*>())
                enabled += button->isEnabled() ? 1 : 0;
            EXPECT_EQ(enabled, 1);
            browser.slot_PageDown();
            EXPECT_EQ(pageText(&browser), QStringLiteral("2/2"));
            browser.slot_PageUp();
            EXPECT_EQ(pageText(&browser), QStringLiteral("1/2"));
            browser.slot_PageUp();
            EXPECT_EQ(pageText(&browser), QStringLiteral("1/2")) << "no page before the first";
        }
    }
}

TEST_F(PictureBrowserTest, SuffixesMatchWithoutCaseAndGifIsNotListed)
{
    const QString folder = home() + QStringLiteral("/user/Pictures");
    writePicture(folder + QStringLiteral("/a.JPG"));
    writePicture(folder + QStringLiteral("/b.icon"));
    writePicture(folder + QStringLiteral("/c.png"), 90); // Qt writes no GIF: rename a PNG
    QFile::rename(folder + QStringLiteral("/c.png"), folder + QStringLiteral("/c.gif"));
    writeFile(mnt() + QStringLiteral("/d.bmp"));
    // A name without a dot has no suffix, even when it spells one.
    writeFile(folder + QStringLiteral("/png"));
    writeFile(mnt() + QStringLiteral("/snapshot"));
    auto browser = makeScanned();
    QStringList names;
    for (const QString& file : browser->pictureFiles())
        names << QFileInfo(file).fileName();
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("a.JPG"), QStringLiteral("b.icon"), QStringLiteral("d.bmp")}));
}

TEST_F(PictureBrowserTest, EachChangeUnderADeviceRootRescansItAfterItsOwnDelay)
{
    constexpr int kDelayMs = 1500;
    auto browser = makeScanned(kDelayMs);
    QSignalSpy info(browser.get(), &FileBrowseWidget::signal_UpdateInfo);
    QSignalSpy finished(browser.get(), &FileBrowseWidget::signal_SCanFinished);

    // One file in a subfolder the first scan found: watched through the handed-over list.
    writePicture(home() + QStringLiteral("/user/Pictures/one.png"));
    ASSERT_TRUE(finished.wait(kWaitMs));
    EXPECT_FALSE(browser->isRescanPending());
    ASSERT_EQ(browser->pictureFiles().size(), 1u);
    EXPECT_EQ(info.count(), 2); // "Scanning picture. . ." then the end text
    EXPECT_EQ(info.at(0).at(0).toString(), QStringLiteral("Scanning picture. . ."));

    // Two changes under "/media" within the delay: two rescans, each a delay after its
    // change. The times are taken after the browser saw each change and each rescan start.
    QFileSystemWatcher* watcher = nullptr;
    for (auto* w : browser->findChildren<QFileSystemWatcher*>()) {
        if (w->property("WatcherPath").toString() == media())
            watcher = w;
    }
    ASSERT_NE(watcher, nullptr);
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> changes, rescans;
    QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, browser.get(),
                     [&] { changes.push_back(clock.elapsed()); });
    QObject::connect(browser.get(), &FileBrowseWidget::signal_UpdateInfo, browser.get(), [&](const QString& text) {
        if (text == QStringLiteral("Scanning picture. . ."))
            rescans.push_back(clock.elapsed());
    });
    finished.clear();
    // Moved in whole, so that each picture is one change.
    for (int i = 0; i < 2; ++i) {
        const QString name = QStringLiteral("two%1.png").arg(i);
        writePicture(m_tmp.filePath(name), i * 90);
        ASSERT_TRUE(QFile::rename(m_tmp.filePath(name), media() + QLatin1Char('/') + name));
        ASSERT_TRUE(QTest::qWaitFor([&] { return changes.size() > size_t(i); }, kWaitMs));
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return rescans.size() >= changes.size() && finished.count() >= int(changes.size()); }, kWaitMs));
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(rescans.size(), changes.size());
    for (size_t k = 0; k < changes.size() && k < rescans.size(); ++k)
        EXPECT_GE(rescans[k] - changes[k], kDelayMs * 9 / 10) << "rescan " << k << " came early";
    EXPECT_FALSE(browser->isRescanPending());
    EXPECT_EQ(browser->pictureFiles().size(), 3u);
}

TEST_F(PictureBrowserTest, OpeningWhileRescanRunsShowsRemind)
{
    auto browser = makeScanned();
    zt::clearRecordedBoxes();
    zt::setAutoAnswer([](const zt::BoxInfo&) { return int(QMessageBox::Ok); });
    QSignalSpy finished(browser.get(), &FileBrowseWidget::signal_SCanFinished);

    browser->setProperty("PicturePath", home());
    browser->slot_qzDeviceFileUpdate();
    ASSERT_TRUE(FileBrowseWidget::m_bScanFlage);
    EXPECT_TRUE(FileBrowseWidget::openScanFileBrowse(nullptr).isEmpty());
    const auto boxes = zt::recordedBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.at(0).title, QStringLiteral("Remind"));
    EXPECT_EQ(boxes.at(0).text, QStringLiteral("Scanning picture. . ."));

    // The box may have run the events that delivered the result already.
    ASSERT_TRUE(!finished.isEmpty() || finished.wait(kWaitMs));
    EXPECT_FALSE(FileBrowseWidget::m_bScanFlage);
    zt::setAutoAnswer(nullptr);
}

namespace {

// A run-length coded 8-bit bitmap of one colour: a few hundred kilobytes on disk for tens
// of millions of pixels.
QByteArray rleBitmap(int width, int height)
{
    QByteArray rows;
    for (int y = 0; y < height; ++y) {
        for (int left = width; left > 0; left -= 255)
            rows.append(char(qMin(left, 255))).append(char(1));
        rows.append(char(0)).append(char(0)); // end of line
    }
    rows.append(char(0)).append(char(1)); // end of picture
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 offset = 14 + 40 + 2 * 4;
    out.writeRawData("BM", 2);
    out << quint32(offset + rows.size()) << quint32(0) << offset;
    out << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(8) << quint32(1)
        << quint32(rows.size()) << qint32(2835) << qint32(2835) << quint32(2) << quint32(0);
    out << quint32(0x00000000) << quint32(0x0040a0e0); // palette: black, orange
    out.writeRawData(rows.constData(), rows.size());
    return bytes;
}

// The thumbnail button that shows the file, if any.
PushButtonImage* buttonOf(FileBrowseWidget* browser, const QString& path)
{
    for (auto* button : browser->findChildren<PushButtonImage*>()) {
        if (button->property("Path").toString() == path)
            return button;
    }
    return nullptr;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace

// A thumbnail costs the GUI thread a bounded decode: a source above 64 million pixels is
// decoded only by a format that shrinks while decoding (JPEG, also under a name whose suffix
// names no decoder, as ".icon"). Such a file's button keeps
// its path, shows no picture and can be chosen.
TEST_F(PictureBrowserTest, ThumbnailsAreDecodedWithinBoundsAndEveryPictureCanBeChosen)
{
    const QString folder = home() + QStringLiteral("/user/Pictures/");
    writePicture(folder + QStringLiteral("small.png"));
    // A PNG named .jpg is decoded by its content.
    writePicture(folder + QStringLiteral("named.png"));
    ASSERT_TRUE(QFile::rename(folder + QStringLiteral("named.png"), folder + QStringLiteral("named.jpg")));
    // 8200 x 8200 (67 million pixels) in about half a megabyte, as a bitmap and as the
    // content of a .jpg; and a JPEG of that size, which decodes at an eighth.
    const QByteArray bitmap = rleBitmap(8200, 8200);
    writeBytes(folder + QStringLiteral("huge.bmp"), bitmap);
    writeBytes(folder + QStringLiteral("hugebitmap.jpg"), bitmap);
    {
        QImage large(8200, 8200, QImage::Format_Grayscale8);
        large.fill(140);
        ASSERT_TRUE(large.save(folder + QStringLiteral("huge.jpg"), "JPEG", 50));
    }
    // The same JPEG under a suffix that names no decoder: its content picks JPEG.
    ASSERT_TRUE(QFile::copy(folder + QStringLiteral("huge.jpg"), folder + QStringLiteral("huge.icon")));
    ASSERT_EQ(QImageReader(folder + QStringLiteral("huge.bmp")).size(), QSize(8200, 8200));

    const struct
    {
        const char* file;
        bool picture;
    } rows[] = {{"small.png", true}, {"named.jpg", true}, {"huge.jpg", true}, {"huge.icon", true},
                {"huge.bmp", false}, {"hugebitmap.jpg", false}};
    auto browser = makeScanned();
    browser->show();
    ASSERT_EQ(browser->pictureFiles().size(), std::size(rows));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const QString path = folder + QLatin1String(row.file);
        PushButtonImage* button = buttonOf(browser.get(), path);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(button->toolTip(), path);
        const QPixmap* shown = button->imageLabel()->pixmap();
        EXPECT_EQ(shown && !shown->isNull(), row.picture);
        button->click();
        EXPECT_EQ(FileBrowseWidget::getSelectFile(), path);
    }
    widgettest::savePng(browser.get(), QStringLiteral("picturebrowser-bounds"));
}

// The most memory the process has held since the last reset, in KiB; -1 when the system
// does not tell.
qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

bool resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// A file of 256 MiB named .jpg that is no picture: neither decoder makes anything of it,
// and it is not read whole to find that out (above 32 MiB no file is).
TEST_F(PictureBrowserTest, ALargeFileThatIsNoPictureIsNotReadWhole)
{
    const QString path = home() + QStringLiteral("/user/Pictures/large.jpg");
    {
        QFile large(path);
        ASSERT_TRUE(large.open(QIODevice::WriteOnly));
        large.write("not a picture");
        ASSERT_TRUE(large.resize(256 * 1024 * 1024)); // sparse: no disk, no memory
    }
    auto browser = makeScanned();
    ASSERT_EQ(browser->pictureFiles().size(), 1u);
    if (!resetPeakResident() || peakResidentKiB() < 0)
        GTEST_SKIP() << "the system does not report the peak memory";
    const qint64 before = peakResidentKiB();
    browser->show();
    const qint64 grown = peakResidentKiB() - before;
    EXPECT_LT(grown, 64 * 1024) << "KiB more at the peak";
    PushButtonImage* button = buttonOf(browser.get(), path);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(!button->imageLabel()->pixmap() || button->imageLabel()->pixmap()->isNull());
    button->click();
    EXPECT_EQ(FileBrowseWidget::getSelectFile(), path);
}

TEST_F(PictureBrowserTest, ARescanOfOneRootKeepsTheOthersPicturesThatStillExist)
{
    writePicture(home() + QStringLiteral("/user/Pictures/a.png"));
    writePicture(media() + QStringLiteral("/b.png"));
    writePicture(media() + QStringLiteral("/gone.png"));
    writePicture(mnt() + QStringLiteral("/c.png"));
    auto browser = makeScanned();
    ASSERT_EQ(browser->pictureFiles().size(), 4u);
    QFile::remove(media() + QStringLiteral("/gone.png"));
    QSignalSpy finished(browser.get(), &FileBrowseWidget::signal_SCanFinished);
    browser->setProperty("PicturePath", home());
    browser->slot_qzDeviceFileUpdate();
    ASSERT_TRUE(finished.wait(kWaitMs));
    QStringList names;
    for (const QString& file : browser->pictureFiles())
        names << QFileInfo(file).fileName();
    // In key order of the roots; the file gone since the first scan is left out.
    EXPECT_EQ(names, (QStringList{"a.png", "b.png", "c.png"}));
}

// A picture deleted after the scan is not offered: its place stays empty and off, and the
// other pictures keep theirs.
TEST_F(PictureBrowserTest, APictureGoneSinceTheScanIsNotOffered)
{
    const QString folder = home() + QStringLiteral("/user/Pictures/");
    writePicture(folder + QStringLiteral("kept.png"));
    writePicture(folder + QStringLiteral("gone.png"), 120);
    auto browser = makeScanned();
    ASSERT_EQ(browser->pictureFiles().size(), 2u);
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("gone.png")));
    browser->show();
    EXPECT_EQ(buttonOf(browser.get(), folder + QStringLiteral("gone.png")), nullptr);
    ASSERT_NE(buttonOf(browser.get(), folder + QStringLiteral("kept.png")), nullptr);
    int enabled = 0;
    for (auto* button : browser->findChildren<PushButtonImage*>())
        enabled += button->isEnabled() ? 1 : 0;
    EXPECT_EQ(enabled, 1);
}

// A root taken away and put back before its rescan is watched again once the rescan has
// run, so later changes under it are seen.
TEST_F(PictureBrowserTest, ARootPutBackBeforeItsRescanIsWatchedAgain)
{
    auto browser = makeScanned(300);
    QFileSystemWatcher* watcher = nullptr;
    for (auto* w : browser->findChildren<QFileSystemWatcher*>()) {
        if (w->property("WatcherPath").toString() == media())
            watcher = w;
    }
    ASSERT_NE(watcher, nullptr);
    ASSERT_TRUE(watcher->directories().contains(media()));
    QSignalSpy finished(browser.get(), &FileBrowseWidget::signal_SCanFinished);
    ASSERT_TRUE(QDir(media()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(media()));
    ASSERT_TRUE(finished.wait(kWaitMs));
    EXPECT_TRUE(watcher->directories().contains(media()));
}

// ---- the walk ----------------------------------------------------------------------------

#include "picturewalk.h"

#include <freshprocess.h>

#include <functional>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Korvo::Widgets::Internal::walkPictureRoot;

QStringList relative(const QString& root, const std::vector<QString>& paths)
{
    QStringList out;
    for (const QString& p : paths)
        out << QDir(root).relativeFilePath(p);
    out.sort();
    return out;
}

QStringList relative(const QString& root, const QStringList& paths)
{
    return relative(root, std::vector<QString>(paths.begin(), paths.end()));
}

const QStringList kFormats{"jpg", "jpeg", "png", "icon", "bmp"};

} // namespace

TEST_F(PictureBrowserTest, TheWalkStaysBelowItsRootAndFollowsNoLink)
{
    const QString root = home();
    const QString outside = m_tmp.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside + QStringLiteral("/deep")));
    writePicture(outside + QStringLiteral("/away.png"));
    writePicture(outside + QStringLiteral("/deep/farther.png"));
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("a/b")));
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral(".cache")));
    writePicture(root + QStringLiteral("/a/one.png"));
    writePicture(root + QStringLiteral("/a/b/two.jpg"));
    writePicture(root + QStringLiteral("/.cache/hidden.png"));
    writeFile(root + QStringLiteral("/a/notes.txt"));
    // Links to a folder and to a picture outside the root, and a link back to the root.
    ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("/a/elsewhere")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/away.png"), root + QStringLiteral("/a/alias.png")));
    ASSERT_TRUE(QFile::link(root, root + QStringLiteral("/a/b/loop")));

    std::vector<QString> files;
    QStringList folders;
    walkPictureRoot(root, kFormats, files, &folders, [] { return false; });
    EXPECT_EQ(relative(root, files), (QStringList{"a/b/two.jpg", "a/one.png"}));
    EXPECT_EQ(relative(root, folders), (QStringList{"a", "a/b", "user", "user/Pictures"}));

    // The browser shows the same and watches no folder outside its root.
    auto browser = makeScanned();
    EXPECT_EQ(relative(root, browser->pictureFiles()), (QStringList{"a/b/two.jpg", "a/one.png"}));
    for (auto* watcher : browser->findChildren<QFileSystemWatcher*>())
        for (const QString& folder : watcher->directories())
            EXPECT_FALSE(folder.startsWith(outside)) << folder.toStdString();
}

TEST_F(PictureBrowserTest, TheWalkEndsAtTheFirstEntryAfterAStopAndSkipsUnreadableFolders)
{
    // Ten folders of twenty pictures.
    const QString root = home() + QStringLiteral("/user/Pictures");
    for (int f = 0; f < 10; ++f) {
        const QString folder = root + QStringLiteral("/f%1").arg(f);
        ASSERT_TRUE(QDir().mkpath(folder));
        for (int i = 0; i < 20; ++i)
            writeFile(folder + QStringLiteral("/p%1.png").arg(i));
    }
    const struct
    {
        int stopAfter; // asks answered before the stop; -1: never stopped
        size_t atMost;
    } cases[] = {{-1, 200}, {0, 0}, {1, 0}, {30, 30}, {40, 40}, {150, 150}}; // 40: among a folder's files
    for (const auto& c : cases) {
        int asked = 0;
        std::vector<QString> files;
        walkPictureRoot(root, kFormats, files, nullptr, [&] { return c.stopAfter >= 0 && asked++ >= c.stopAfter; });
        if (c.stopAfter < 0)
            EXPECT_EQ(files.size(), c.atMost);
        else
            EXPECT_LE(files.size(), c.atMost) << c.stopAfter;
        EXPECT_LE(asked, c.stopAfter + 1) << "no entry is looked at after the stop";
    }
    // A stop asked for while a long folder's entries are being looked at ends it there.
    const QString flat = home() + QStringLiteral("/flat");
    ASSERT_TRUE(QDir().mkpath(flat));
    for (int i = 0; i < 200; ++i)
        writeFile(flat + QStringLiteral("/p%1.png").arg(i));
    std::vector<QString> some;
    int asks = 0;
    walkPictureRoot(flat, kFormats, some, nullptr, [&] { return asks++ >= 250; });
    EXPECT_GT(some.size(), 0u);
    EXPECT_LT(some.size(), 200u);

    // A folder the scanning user may not read is neither walked nor listed for watching.
    const QString locked = root + QStringLiteral("/f3");
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    for (QString p = root; p.startsWith(m_tmp.path()); p = QFileInfo(p).path())
        ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), 0755), 0);
    // An administrator reads everything: the walk then runs as an unprivileged user.
    const bool dropped = ::geteuid() == 0 && ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    std::vector<QString> files;
    QStringList folders;
    walkPictureRoot(root, kFormats, files, &folders, [] { return false; });
    if (dropped) {
        EXPECT_EQ(::seteuid(0), 0);
        EXPECT_EQ(::setegid(0), 0);
    }
    ::chmod(QFile::encodeName(locked).constData(), 0755);
    EXPECT_EQ(files.size(), 180u);
    EXPECT_FALSE(folders.contains(locked));
    EXPECT_EQ(folders.size(), 9);
}

// A folder that cannot be opened when the walk comes to it (here: no descriptor is left for
// that moment) is skipped, and the walk goes on with the folders after it.
TEST_F(PictureBrowserTest, AFolderThatCannotBeOpenedIsSkippedAndTheWalkGoesOn)
{
    TivenTest::inFreshProcess([this] {
        const QString root = home() + QStringLiteral("/user/Pictures");
        for (const char* folder : {"a", "b"}) {
            ASSERT_TRUE(QDir(root).mkpath(QLatin1String(folder)));
            writeFile(root + QLatin1Char('/') + QLatin1String(folder) + QStringLiteral("/p.png"));
        }
        rlimit limit = {};
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
        // Asked before the first folder of the root, then before the second one: no
        // descriptor for the first folder, the usual limit again for the second.
        int asked = 0;
        const auto stop = [&] {
            ++asked;
            rlimit now = limit;
            if (asked == 6) // ".", "..", "a", "b", the end, then the first folder
                now.rlim_cur = 0;
            ::setrlimit(RLIMIT_NOFILE, &now);
            return false;
        };
        std::vector<QString> files;
        walkPictureRoot(root, kFormats, files, nullptr, stop);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        EXPECT_EQ(files.size(), 1u) << "the folder after the one that could not be opened";
    });
}

TEST_F(PictureBrowserTest, AStoppedBrowserScansNoMore)
{
    auto browser = makeScanned(1000);
    browser->stopScans();
    QSignalSpy info(browser.get(), &FileBrowseWidget::signal_UpdateInfo);
    browser->setProperty("PicturePath", home());
    browser->slot_qzDeviceFileUpdate();
    EXPECT_FALSE(FileBrowseWidget::m_bScanFlage);
    EXPECT_EQ(info.count(), 0);
}

TEST_F(PictureBrowserTest, AMountThatLoopsBackIntoTheRootIsWalkedOnce)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a mount of its own needs an administrator";
    TivenTest::inFreshProcess([this] {
        const QString root = home();
        writePicture(root + QStringLiteral("/user/Pictures/one.png"));
        const QString inner = root + QStringLiteral("/user/inner");
        ASSERT_TRUE(QDir().mkpath(inner));
        // In a mount namespace of this process only: the root shows again inside itself.
        ASSERT_EQ(::unshare(CLONE_NEWNS), 0);
        ASSERT_EQ(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0);
        ASSERT_EQ(::mount(QFile::encodeName(root).constData(), QFile::encodeName(inner).constData(), nullptr, MS_BIND,
                          nullptr),
                  0);
        ASSERT_TRUE(QFileInfo::exists(inner + QStringLiteral("/user/Pictures/one.png")));
        std::vector<QString> files;
        QStringList folders;
        walkPictureRoot(root, kFormats, files, &folders, [] { return false; });
        EXPECT_EQ(relative(root, files), QStringList{"user/Pictures/one.png"});
        EXPECT_FALSE(folders.contains(inner));
        ::umount(QFile::encodeName(inner).constData());
        m_tmp.remove();
    });
}

// A process starts with no scan running, and a browser's first scan does not count as one:
// the first opening is not refused.
TEST_F(PictureBrowserTest, NoScanIsRunningWhenTheProcessStartsNorDuringTheFirstScan)
{
    TivenTest::inFreshProcess([this] {
        EXPECT_FALSE(FileBrowseWidget::m_bScanFlage);
        TestBrowser browser({home(), media()}, mnt(), 2500);
        QSignalSpy finished(&browser, &FileBrowseWidget::signal_SCanFinished);
        EXPECT_FALSE(FileBrowseWidget::m_bScanFlage);
        ASSERT_TRUE(finished.wait(kWaitMs));
        EXPECT_FALSE(FileBrowseWidget::m_bScanFlage);
    });
}
