// Adding pictures to the device's library at the edges of what it takes: the largest
// side and the last bytes left, a picture the device refuses, and the copy kept on disk
// while the device is offline.
#include "claimingpng.h"
#include "pagefixture.h"

#include <control/testing/script.h>
#include <korvowidgets/waitingdialog.h>
#include <model/materail.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPointer>

namespace {

using programmingtest::claimingPng;

class MaterialStoreTest : public PageFixture
{
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        // The offline copies go to a folder of the test's own.
        m_oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_dir.filePath("data").toLocal8Bit());
    }
    void TearDown() override
    {
        Programming::Internal::FenwaldWidget::setFileChooser(nullptr);
        if (m_oldDataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_oldDataHome);
        PageFixture::TearDown();
    }

    QString lastBox() const
    {
        const auto boxes = Zelk::Widgets::testing::recordedBoxes();
        return boxes.empty() ? QString() : boxes.back().text;
    }

    QImage picture(const QSize& size, QRgb color) const
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(color);
        return image;
    }

    QString save(const char* name, const QImage& image) const
    {
        const QString path = m_dir.filePath(QLatin1String(name));
        image.save(path, "PNG");
        return path;
    }

    QByteArray m_oldDataHome;
};

} // namespace

// A side of exactly 65536 is allowed through to decoding; one more on either side is
// refused from the header.
TEST_F(MaterialStoreTest, theLargestSideIsAllowedAndOneMoreIsRefused)
{
    enterPage();
    const struct
    {
        quint32 width, height;
        const char* box;
    } cases[] = {
        {65536, 8, "Picture exception, please reload."},
        {8, 65536, "Picture exception, please reload."},
        {65537, 8, "The picture you added exceeds the BKG width-height limit."},
        {8, 65537, "The picture you added exceeds the BKG width-height limit."},
    };
    const size_t before = m_device->getBKGs().size();
    for (const auto& c : cases) {
        Zelk::Widgets::testing::clearRecordedBoxes();
        const QString path = claimingPng(m_dir.filePath("claim.png"), c.width, c.height);
        EXPECT_FALSE(page()->addMaterail(path, 1ull << 40, Model::Materail::BKG));
        EXPECT_EQ(lastBox(), QString::fromUtf8(c.box)) << c.width << " x " << c.height;
    }
    EXPECT_EQ(m_device->getBKGs().size(), before);
}

// A picture that needs exactly the bytes left fits; one byte less and it is refused.
TEST_F(MaterialStoreTest, aPictureMayUseTheLastByteLeft)
{
    enterPage();
    const QString path = save("bkg.png", picture(QSize(64, 32), qRgb(10, 200, 30)));
    const quint64 bytes = 64 * 32 * 4;
    const size_t before = m_device->getBKGs().size();
    EXPECT_FALSE(page()->addMaterail(path, bytes - 1, Model::Materail::BKG));
    EXPECT_EQ(lastBox(), QStringLiteral("There is not enough space left to complete the operation!"));
    EXPECT_EQ(m_device->getBKGs().size(), before);
    Zelk::Widgets::testing::clearRecordedBoxes();
    EXPECT_TRUE(page()->addMaterail(path, bytes, Model::Materail::BKG));
    EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().empty());
    ASSERT_EQ(m_device->getBKGs().size(), before + 1);
    EXPECT_EQ(m_device->getBKGs().back()->size(), QSize(64, 32));
}

// A picture the device refuses is not added, and the box says why.
TEST_F(MaterialStoreTest, aPictureTheDeviceRefusesIsNotAdded)
{
    enterPage();
    const QString path = save("logo.png", picture(QSize(40, 20), qRgb(200, 10, 30)));
    const size_t logos = m_device->getLogos().size();
    {
        control::testing::Script script;
        script.when(control::testing::Match().modelClass("Model::Materail")).refuse("no room");
        EXPECT_FALSE(page()->addMaterail(path, QSize(512, 512), Model::Materail::LOGO));
    }
    EXPECT_TRUE(lastBox().startsWith(QStringLiteral("Fail to add BKG!"))) << lastBox().toStdString();
    EXPECT_EQ(m_device->getLogos().size(), logos);
}

// While the device is offline (the demo device has never been online) a stored picture is
// also kept on disk, named after its content.
TEST_F(MaterialStoreTest, anOfflineDeviceKeepsACopyNamedAfterTheContent)
{
    enterPage();
    ASSERT_FALSE(m_device->getDeviceOnlineFlag());
    const QString folder = Programming::Internal::FenwaldWidget::offlineMaterialFolder();
    ASSERT_TRUE(folder.startsWith(m_dir.path())) << folder.toStdString();
    const QImage image = picture(QSize(16, 8), qRgb(4, 5, 6));
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    const QByteArray raw(reinterpret_cast<const char*>(rgba.constBits()), int(rgba.sizeInBytes()));
    const QString name = QString::fromLatin1(QCryptographicHash::hash(raw, QCryptographicHash::Sha256).toHex());
    ASSERT_TRUE(page()->addMaterail(save("picture.png", image), QSize(512, 512), Model::Materail::LOGO));
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_ARGB32), image);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
}

// A file dialog closed without a choice adds nothing and says nothing; once the page is
// left no picture is added.
TEST_F(MaterialStoreTest, nothingIsAddedWithoutAFileOrOnceThePageIsLeft)
{
    enterPage();
    const size_t bkgs = m_device->getBKGs().size(), logos = m_device->getLogos().size();
    int asked = 0;
    Programming::Internal::FenwaldWidget::setFileChooser([&asked](QWidget*, const QString&, const QString&) {
        ++asked;
        return QString();
    });
    page()->slot_addBKG();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().empty()) << lastBox().toStdString();
    EXPECT_EQ(m_device->getBKGs().size(), bkgs);

    const QString path = save("late.png", picture(QSize(32, 16), qRgb(90, 90, 90)));
    page()->leaveWindow();
    EXPECT_FALSE(page()->addMaterail(path, 1ull << 30, Model::Materail::BKG));
    EXPECT_FALSE(page()->addMaterail(path, QSize(512, 512), Model::Materail::LOGO));
    EXPECT_EQ(m_device->getBKGs().size(), bkgs);
    EXPECT_EQ(m_device->getLogos().size(), logos);
    EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().empty()) << lastBox().toStdString();
}

// The operator cancels while the device creates the picture: the material is removed
// again and nothing is added. A logo whose picture data is broken adds nothing either.
TEST_F(MaterialStoreTest, aCancelledOrBrokenPictureLeavesTheLibraryAsItWas)
{
    enterPage();
    const QString path = save("logo.png", picture(QSize(40, 20), qRgb(30, 60, 90)));
    const size_t logos = m_device->getLogos().size();
    int cancels = 0;
    {
        control::testing::Script script;
        script.when(control::testing::Match().api(control::Api::Create).modelClass("Model::Materail"))
            .run([&cancels](control::CallRecord&) {
                for (QWidget* top : QApplication::allWidgets())
                    if (auto* waiting = qobject_cast<Korvo::Widgets::WaitingDialog*>(top))
                        if (waiting->isVisible()) {
                            emit waiting->signal_canelLoad();
                            ++cancels;
                        }
            });
        EXPECT_FALSE(page()->addMaterail(path, QSize(512, 512), Model::Materail::LOGO));
    }
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(m_device->getLogos().size(), logos);
    EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().empty()) << lastBox().toStdString();

    const QString broken = claimingPng(m_dir.filePath("broken.png"), 100, 50);
    EXPECT_FALSE(page()->addMaterail(broken, QSize(512, 512), Model::Materail::LOGO));
    ASSERT_EQ(Zelk::Widgets::testing::recordedBoxes().size(), 1u);
    EXPECT_EQ(lastBox(), QStringLiteral("Picture exception, please reload."));
    EXPECT_EQ(m_device->getLogos().size(), logos);
}

// A logo library without room refuses the logo and says so.
TEST_F(MaterialStoreTest, aFullLogoLibraryRefusesTheLogo)
{
    enterPage();
    fillLogoLibrary();
    const size_t logos = m_device->getLogos().size();
    const QString path = save("logo.png", picture(QSize(40, 20), qRgb(60, 30, 90)));
    EXPECT_FALSE(page()->addMaterail(path, QSize(512, 512), Model::Materail::LOGO));
    EXPECT_EQ(lastBox(), QStringLiteral("There is not enough space left to complete the operation!"));
    EXPECT_EQ(m_device->getLogos().size(), logos);
}
