// The picture browser's pages and thumbnails: the page arrows, what an emptied place
// shows, the selection of a picture gone since its page was shown, and pictures in files
// larger than the browser reads whole.
#include "widgettestsupport.h"

#include <korvowidgets/filebrowsewidget.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Korvo::Widgets;

namespace {

constexpr int kWaitMs = 10000;

class GapsBrowser : public FileBrowseWidget
{
public:
    explicit GapsBrowser(const QString& root)
        : FileBrowseWidget(QStringList{root}, root + QStringLiteral("/no-usb-disk"), 2500)
    {
    }
};

class PictureBrowserGapsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        widgettest::installDarkTheme();
        ASSERT_TRUE(m_tmp.isValid());
    }

    QString path(const QString& name) const { return m_tmp.filePath(name); }

    // A 64 x 48 PNG of one colour.
    void writePicture(const QString& name, const QColor& colour)
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path(name), "PNG")) << name.toStdString();
    }

    // A browser over the temporary folder whose first scan has ended.
    std::unique_ptr<GapsBrowser> makeScanned()
    {
        auto browser = std::make_unique<GapsBrowser>(m_tmp.path());
        QSignalSpy finished(browser.get(), &FileBrowseWidget::signal_SCanFinished);
        EXPECT_TRUE(finished.wait(kWaitMs));
        return browser;
    }

    QTemporaryDir m_tmp;
};

PushButtonImage* buttonOf(FileBrowseWidget* browser, const QString& file)
{
    for (auto* button : browser->findChildren<PushButtonImage*>()) {
        if (button->property("Path").toString() == file)
            return button;
    }
    return nullptr;
}

bool showsPicture(const PushButtonImage* button)
{
    return !button->imageLabel()->pixmap(Qt::ReturnByValue).isNull();
}

// Opens a named pipe for writing if nobody said done within the limit, which lets a
// reader blocked on the pipe's open go on; released() tells whether it had to.
class PipeRelease
{
public:
    explicit PipeRelease(const QString& pipe)
        : m_pipe(QFile::encodeName(pipe))
        , m_thread([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_cv.wait_for(lock, std::chrono::seconds(5), [this] { return m_done; }))
                return;
            m_released = true;
            const int fd = ::open(m_pipe.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        })
    {
    }
    ~PipeRelease() { done(); }

    bool released()
    {
        done();
        return m_released;
    }

private:
    void done()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_cv.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    QByteArray m_pipe;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    bool m_released = false;
    std::thread m_thread;
};

} // namespace

// Each arrow is usable only where there is a page to go to, and a place past the last
// picture shows nothing: neither a picture, a path nor a tool tip left from the page before.
TEST_F(PictureBrowserGapsTest, PageArrowsAndEmptiedPlacesFollowThePage)
{
    struct Case
    {
        int pictures;
        int page;
        bool up;
        bool down;
        int shown;
    };
    for (const Case c : {Case{12, 1, false, false, 12}, Case{13, 1, false, true, 12}, Case{13, 2, true, false, 1}}) {
        SCOPED_TRACE(testing::Message() << c.pictures << " pictures, page " << c.page);
        QDir(m_tmp.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_tmp.path()));
        for (int i = 0; i < c.pictures; ++i)
            writePicture(QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0')), QColor::fromHsv(i * 27, 200, 220));
        auto browser = makeScanned();
        browser->show();
        for (int p = 1; p < c.page; ++p)
            browser->slot_PageDown();
        ASSERT_EQ(browser->currentPage(), c.page);
        auto* up = browser->findChild<QToolButton*>(QStringLiteral("pageUp"));
        auto* down = browser->findChild<QToolButton*>(QStringLiteral("pageDown"));
        ASSERT_NE(up, nullptr);
        ASSERT_NE(down, nullptr);
        EXPECT_EQ(up->isEnabled(), c.up);
        EXPECT_EQ(down->isEnabled(), c.down);
        int shown = 0;
        for (auto* button : browser->findChildren<PushButtonImage*>()) {
            const bool offered = button->isEnabled();
            shown += offered ? 1 : 0;
            EXPECT_EQ(showsPicture(button), offered);
            EXPECT_EQ(button->property("Path").toString().isEmpty(), !offered);
            EXPECT_EQ(button->toolTip().isEmpty(), !offered);
        }
        EXPECT_EQ(shown, c.shown);
        if (c.page == 2)
            widgettest::savePng(browser.get(), QStringLiteral("picturebrowser-lastpage"));
    }
}

// A picture deleted while its page is shown is not taken when its place is clicked, a null
// button changes nothing, and every showing starts with nothing chosen.
TEST_F(PictureBrowserGapsTest, OnlyAPictureThatStillExistsIsChosenAndEachShowingStartsEmpty)
{
    writePicture(QStringLiteral("kept.png"), Qt::red);
    writePicture(QStringLiteral("gone.png"), Qt::blue);
    auto browser = makeScanned();
    browser->show();
    PushButtonImage* kept = buttonOf(browser.get(), path(QStringLiteral("kept.png")));
    PushButtonImage* gone = buttonOf(browser.get(), path(QStringLiteral("gone.png")));
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(gone, nullptr);

    kept->click();
    EXPECT_EQ(FileBrowseWidget::getSelectFile(), path(QStringLiteral("kept.png")));
    browser->slot_ButtonSelect(nullptr);
    EXPECT_EQ(FileBrowseWidget::getSelectFile(), path(QStringLiteral("kept.png")));

    ASSERT_TRUE(QFile::remove(path(QStringLiteral("gone.png"))));
    gone->click();
    EXPECT_TRUE(FileBrowseWidget::getSelectFile().isEmpty());

    kept->click();
    ASSERT_FALSE(FileBrowseWidget::getSelectFile().isEmpty());
    browser->hide();
    browser->show();
    EXPECT_TRUE(FileBrowseWidget::getSelectFile().isEmpty());
}

// A picture followed by more data than the browser reads whole (here a sparse tail) is
// still shown, and shown as itself.
TEST_F(PictureBrowserGapsTest, APictureInAFileLargerThanReadWholeIsShown)
{
    const QColor colour(0xe0, 0xa0, 0x40);
    writePicture(QStringLiteral("tail.png"), colour);
    {
        QFile file(path(QStringLiteral("tail.png")));
        ASSERT_TRUE(file.resize(64 * 1024 * 1024)); // no disk, no memory
    }
    auto browser = makeScanned();
    browser->show();
    PushButtonImage* button = buttonOf(browser.get(), path(QStringLiteral("tail.png")));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(showsPicture(button));
    const QImage shown = button->imageLabel()->pixmap(Qt::ReturnByValue).toImage();
    EXPECT_EQ(shown.size(), QSize(200, 200));
    EXPECT_EQ(QColor(shown.pixel(100, 100)), colour);
}

// OK and Cancel are shown: OK closes the browser as accepted with the chosen picture kept,
// Cancel closes it as rejected.
TEST_F(PictureBrowserGapsTest, OkAcceptsTheChosenPictureAndCancelRejects)
{
    writePicture(QStringLiteral("a.png"), Qt::red);
    auto browser = makeScanned();
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        browser->show();
        QPushButton* button = ok ? browser->okButton() : browser->cancelButton();
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        PushButtonImage* picture = buttonOf(browser.get(), path(QStringLiteral("a.png")));
        ASSERT_NE(picture, nullptr);
        picture->click();
        button->click();
        EXPECT_FALSE(browser->isVisible());
        EXPECT_EQ(browser->result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        EXPECT_EQ(FileBrowseWidget::getSelectFile(), path(QStringLiteral("a.png")));
    }
}

// Return or Enter in the browser neither closes it nor picks a thumbnail: no button of it
// takes the key as the dialog's default.
TEST_F(PictureBrowserGapsTest, ReturnNeitherClosesTheBrowserNorPicksAPicture)
{
    writePicture(QStringLiteral("a.png"), Qt::red);
    auto browser = makeScanned();
    QSignalSpy finished(browser.get(), &QDialog::finished);
    browser->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browser.get()));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(browser.get(), key);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(FileBrowseWidget::getSelectFile().isEmpty());
}

// A listed picture that became a named pipe after the scan is neither read (the open of a
// pipe waits for a writer, and would hold the window) nor offered nor chosen: when its
// page is shown, and when it is clicked on a page shown before it changed.
TEST_F(PictureBrowserGapsTest, APictureThatBecameAPipeHoldsNothingAndIsNeverChosen)
{
    for (int i = 0; i < 13; ++i)
        writePicture(QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0')), QColor::fromHsv(i * 27, 200, 220));
    auto browser = makeScanned();
    browser->show();
    const auto offered = [&browser] {
        QStringList paths;
        for (auto* button : browser->findChildren<PushButtonImage*>()) {
            if (button->isEnabled())
                paths << button->property("Path").toString();
        }
        return paths;
    };
    const auto becomePipe = [](const QString& file) {
        return QFile::remove(file) && ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0;
    };

    // The pictures' order is the folder's: the one on the second page is found first.
    browser->slot_PageDown();
    const QStringList second = offered();
    ASSERT_EQ(second.size(), 1);
    browser->slot_PageUp();
    const QStringList first = offered();
    ASSERT_EQ(first.size(), 12);

    PushButtonImage* clicked = buttonOf(browser.get(), first.front());
    ASSERT_NE(clicked, nullptr);
    ASSERT_TRUE(becomePipe(first.front()));
    clicked->click();
    EXPECT_TRUE(FileBrowseWidget::getSelectFile().isEmpty());

    ASSERT_TRUE(becomePipe(second.front()));
    {
        PipeRelease release(second.front());
        browser->slot_PageDown();
        EXPECT_FALSE(release.released()) << "the page waited on the pipe";
    }
    ASSERT_EQ(browser->currentPage(), 2);
    EXPECT_TRUE(offered().isEmpty());
}

// A listed picture the user may not read is still offered: its button is enabled with its
// path, shows no picture and can be chosen, as any file that gives no picture.
TEST_F(PictureBrowserGapsTest, APictureThatCannotBeReadIsOfferedWithoutAPicture)
{
    writePicture(QStringLiteral("open.png"), Qt::red);
    writePicture(QStringLiteral("locked.png"), Qt::blue);
    auto browser = makeScanned();
    ASSERT_EQ(browser->pictureFiles().size(), 2u);
    const QString locked = path(QStringLiteral("locked.png"));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(m_tmp.path()).constData(), 0755), 0);
    // An administrator reads everything: the page is then shown as an unprivileged user.
    const bool dropped = ::geteuid() == 0 && ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    browser->show();
    PushButtonImage* button = buttonOf(browser.get(), locked);
    const bool offered = button && button->isEnabled() && !showsPicture(button);
    if (button)
        button->click();
    const QString chosen = FileBrowseWidget::getSelectFile();
    PushButtonImage* open = buttonOf(browser.get(), path(QStringLiteral("open.png")));
    const bool openShown = open && showsPicture(open);
    if (dropped) {
        EXPECT_EQ(::seteuid(0), 0);
        EXPECT_EQ(::setegid(0), 0);
    }
    ::chmod(QFile::encodeName(locked).constData(), 0644);
    widgettest::savePng(browser.get(), QStringLiteral("picturebrowser-unreadable"));
    EXPECT_TRUE(offered);
    EXPECT_EQ(chosen, locked);
    EXPECT_TRUE(openShown);
}
