// The picture browser on temporary roots: pages, accepted suffixes, the debounced
// rescan after changes and the refusal while a rescan runs.
#include "widgettestsupport.h"

#include <korvowidgets/filebrowsewidget.h>

#include <zelkwidgets/framelessmessagebox.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Korvo::Widgets;
namespace zt = Zelk::Widgets::testing;

namespace {

constexpr int kWaitMs = 10000;

class TestBrowser : public FileBrowseWidget
{
public:
    TestBrowser(const QStringList& deviceRoots, const QString& usbRoot, int debounceMs)
        : FileBrowseWidget(deviceRoots, usbRoot, debounceMs)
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
    std::unique_ptr<TestBrowser> makeScanned(int debounceMs = 2500)
    {
        auto browser = std::make_unique<TestBrowser>(QStringList{home(), media()}, mnt(), debounceMs);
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
    auto browser = makeScanned();
    QStringList names;
    for (const QString& file : browser->pictureFiles())
        names << QFileInfo(file).fileName();
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("a.JPG"), QStringLiteral("b.icon"), QStringLiteral("d.bmp")}));
}

TEST_F(PictureBrowserTest, ChangesUnderDeviceRootRescanOnceAfterDebounce)
{
    auto browser = makeScanned(1000);
    QSignalSpy info(browser.get(), &FileBrowseWidget::signal_UpdateInfo);
    QSignalSpy finished(browser.get(), &FileBrowseWidget::signal_SCanFinished);

    // One file in a subfolder the first scan found: watched through the handed-over list.
    writePicture(home() + QStringLiteral("/user/Pictures/one.png"));
    ASSERT_TRUE(finished.wait(kWaitMs));
    EXPECT_FALSE(browser->isRescanPending());
    ASSERT_EQ(browser->pictureFiles().size(), 1u);
    EXPECT_EQ(info.count(), 2); // "Scanning picture. . ." then the end text
    EXPECT_EQ(info.at(0).at(0).toString(), QStringLiteral("Scanning picture. . ."));

    // Five files in a burst: one rescan.
    info.clear();
    finished.clear();
    // Each file waits for its own change report, so the burst reaches the browser as
    // five separate changes within the debounce.
    QFileSystemWatcher* watcher = nullptr;
    for (auto* w : browser->findChildren<QFileSystemWatcher*>()) {
        if (w->property("WatcherPath").toString() == home())
            watcher = w;
    }
    ASSERT_NE(watcher, nullptr);
    QSignalSpy changed(watcher, &QFileSystemWatcher::directoryChanged);
    for (int i = 0; i < 5; ++i) {
        writePicture(home() + QStringLiteral("/user/Pictures/burst%1.png").arg(i), i * 40);
        ASSERT_TRUE(changed.count() > i || changed.wait(kWaitMs));
    }
    ASSERT_TRUE(finished.wait(kWaitMs));
    EXPECT_FALSE(browser->isRescanPending());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(info.count(), 2);
    EXPECT_EQ(browser->pictureFiles().size(), 6u);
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
