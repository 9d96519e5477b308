// Text forms cut short behind the level above: every concrete package refuses them and
// keeps its own fields, never reading fields the text does not have.
#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestreadfile.h>
#include <tamsuproxypackage/packagerequestreadimage.h>
#include <tamsuproxypackage/packagerequestreadmemdata.h>
#include <tamsuproxypackage/packagerequestwritedata.h>
#include <tamsuproxypackage/packagerequestwritememdata.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The fields a package's own level decodes, as one comparable text.
QString ownFields(PackageBase &p)
{
    QString out = QString::number(p.getDataLength());
    if (auto *d = dynamic_cast<PackageRequestWriteData *>(&p))
        out += QLatin1Char('|') + QString::fromLatin1(d->data().toHex());
    if (auto *d = dynamic_cast<PackageRequestReadData *>(&p))
        out += QLatin1Char('|') + QString::fromLatin1(d->data().toHex());
    if (auto *f = dynamic_cast<PackageRequestReadFile *>(&p))
        out += QLatin1Char('|') + f->fileNameWithPath();
    if (auto *i = dynamic_cast<PackageRequestReadImage *>(&p))
        out += QLatin1Char('|') + i->getFileNameWithPath() + QLatin1Char('|')
            + QString::number(int(i->getImageFormat()));
    if (auto *m = dynamic_cast<PackageRequestReadMemData *>(&p))
        out += QLatin1Char('|') + QString::number(m->offset());
    if (auto *m = dynamic_cast<PackageRequestWriteMemData *>(&p))
        out += QLatin1Char('|') + QString::number(m->offset());
    return out;
}

using Make = std::function<std::unique_ptr<PackageBase>(bool sender)>;

// Sender and receiver differ in every own field, so a field taken from a short text shows.
const QString dev = QStringLiteral("dev");
const QString tag = QStringLiteral("t");

std::unique_ptr<PackageBase> writeData(bool sender)
{
    return std::make_unique<PackageRequestWriteData>(dev, 1, 2, 3, 4, 5, 6, 7, 8, 100, tag, false,
                                                     sender ? QByteArray("\x01\x02", 2)
                                                            : QByteArray("\x07\x08\x09", 3),
                                                     sender ? 2 : 3);
}

std::unique_ptr<PackageBase> writeMem(bool sender)
{
    return std::make_unique<PackageRequestWriteMemData>(dev, 1, 2, 3, 4, 5, 6, 7, 8, 100, tag,
                                                        false, sender ? 40L : 9L, sender ? 50 : 11);
}

std::unique_ptr<PackageBase> readData(bool sender)
{
    return std::make_unique<PackageRequestReadData>(dev, 1, 2, 3, 4, 5, 6, 7, 8, 100, tag,
                                                    sender ? QByteArray("\x01\x02", 2)
                                                           : QByteArray("\x07", 1),
                                                    sender ? 2 : 1);
}

std::unique_ptr<PackageBase> readFile(bool sender)
{
    return std::make_unique<PackageRequestReadFile>(dev, 1, 2, 3, 4, 5, 6, 7, 8, 100, tag,
                                                    sender ? 64 : 3,
                                                    sender ? QStringLiteral("/sent")
                                                           : QStringLiteral("/kept"));
}

std::unique_ptr<PackageBase> readImage(bool sender)
{
    return std::make_unique<PackageRequestReadImage>(
        dev, 1, 2, 3, 4, 5, 6, 7, 8, 100, tag, sender ? 64 : 3,
        sender ? QStringLiteral("/sent.png") : QStringLiteral("/kept.png"), QByteArray("img"),
        sender ? QImage::Format_RGB888 : QImage::Format_Mono);
}

std::unique_ptr<PackageBase> readMem(bool sender)
{
    return std::make_unique<PackageRequestReadMemData>(dev, 1, 2, 3, 4, 5, 6, 7, 8, 100, tag,
                                                       sender ? 64 : 3, sender ? 40L : 9L);
}

} // namespace

TEST(PackageShortTexts, ownLevelFieldsMissingRefuseTheTextAndKeepThePackage)
{
    // The base and read/write levels end at 17 request fields and 18 reply fields; each
    // level below needs `fields` in all.
    struct Case { const char *name; Make make; bool request; int fields; };
    const Case cases[] = {
        {"write data request", writeData, true, 19},
        {"write data reply", writeData, false, 20},
        {"write memory request", writeMem, true, 19},
        {"write memory reply", writeMem, false, 20},
        {"read data reply", readData, false, 20},
        {"read file request", readFile, true, 18},
        {"read file reply", readFile, false, 19},
        {"read image request", readImage, true, 20},
        {"read image reply", readImage, false, 21},
        {"read memory request", readMem, true, 18},
        {"read memory reply", readMem, false, 19},
    };
    for (const Case &c : cases) {
        const std::unique_ptr<PackageBase> sender = c.make(true);
        const QStringList full = (c.request ? sender->makePackageRequest()
                                            : sender->makePackageReply())
                                     .split(QLatin1Char(','));
        ASSERT_EQ(full.size(), c.fields) << c.name;

        // The whole text decodes and carries the sender's fields.
        const std::unique_ptr<PackageBase> whole = c.make(false);
        ASSERT_TRUE(c.request ? whole->unPackageRequest(full.join(','))
                              : whole->unPackageReply(full.join(',')))
            << c.name;
        EXPECT_EQ(ownFields(*whole), ownFields(*sender)) << c.name;

        for (int fields = c.request ? 17 : 18; fields < c.fields; ++fields) {
            const QString text = full.mid(0, fields).join(',');
            const std::unique_ptr<PackageBase> receiver = c.make(false);
            const QString before = ownFields(*receiver);
            EXPECT_FALSE(c.request ? receiver->unPackageRequest(text)
                                   : receiver->unPackageReply(text))
                << c.name << " with " << fields << " fields";
            EXPECT_EQ(ownFields(*receiver), before) << c.name << " with " << fields << " fields";
        }
    }
}

TEST(PackageShortTexts, aZeroImageLengthInTheBinaryFormKeepsTheImageBytes)
{
    const std::unique_ptr<PackageBase> image = readImage(false);
    int consumed = 0;
    EXPECT_TRUE(image->ParseDataFromPackage(false, QByteArray::fromHex("EE0000"), 1, &consumed));
    EXPECT_EQ(consumed, 2);
    EXPECT_EQ(image->makePackageRequest().split(QLatin1Char(',')).value(17), QStringLiteral("img"));
}
