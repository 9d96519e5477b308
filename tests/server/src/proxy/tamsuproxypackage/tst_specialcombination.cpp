// Special start/end packages and combination packages.
#include "packagetesthelpers.h"

#include <tamsuproxypackage/packagerequestcombination.h>
#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestreadfile.h>
#include <tamsuproxypackage/packagerequestwritedata.h>
#include <tamsuproxypackage/packagerequestwritefile.h>
#include <tamsuproxypackage/packagerequestwriteimage.h>
#include <tamsuproxypackage/specialpackagerequest.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using BexEnum::ClientPackageType;

// Pins how the special start/end package and the combination package behave when built, copied,
// turned into text and read back. The special package is checked by value; the combination is
// filled with read, write, file and image members, mostly from small factories that fix the
// numeric fields and vary one argument. A combination holds raw pointers, so a Members object in
// each test owns them, including those a decoder creates. Refusals are judged by the return value
// together with the warnings that LogCapture collects.
TEST(SpecialPackage, upgradeStartPackage)
{
    // The second argument is the end time-out, not the package time-out: 1000 shows up in
    // specialFlagEndTimeOut() while getTimeout() stays 0.
    SpecialPackageRequest p(5, 1000, QStringLiteral("dev"), false);
    SpecialPackageRequest next(5, 1000, QStringLiteral("dev"), false);
    EXPECT_EQ(p.id(), 5);
    EXPECT_EQ(p.getTimeout(), 0);
    EXPECT_EQ(p.specialFlagEndTimeOut(), 1000);
    EXPECT_EQ(p.getDeviceKey(), QStringLiteral("dev"));
    EXPECT_FALSE(p.getEnabledSpecialPackForAllPort());
    EXPECT_FALSE(p.getIsEnabledDeviceHeartBeat());
    EXPECT_NE(p.getSerialNum(), 0u);
    // Serial numbers come from one shared counter that wraps: 41 is followed by 42, 10000000 by 1,
    // so 0 is not handed out. Nothing may draw a number between the two constructions above.
    EXPECT_EQ(next.getSerialNum(), p.getSerialNum() % 10000000 + 1);
    EXPECT_EQ(p.makePackageRequest(), QStringLiteral("5,0,"));
    EXPECT_EQ(p.makePackageReply(), QStringLiteral("5,0,,0"));

    // Time-outs beyond 16 bits (the default is one hour) are kept whole.
    EXPECT_EQ(SpecialPackageRequest().specialFlagEndTimeOut(), 3600000);
    // Cut to 16 bits, 3600000 would become 61056, so a narrower field or parameter on the way
    // fails here.
    EXPECT_EQ(SpecialPackageRequest(5, 3600000).specialFlagEndTimeOut(), 3600000);

    // Both values are moved off their defaults before copying, otherwise a copy constructor that
    // forgot them would still pass.
    p.setEnabledSpecialPackForAllPort(true);
    p.setStrData(QStringLiteral("x"));
    const SpecialPackageRequest copy(p);
    EXPECT_TRUE(copy.getEnabledSpecialPackForAllPort());
    EXPECT_EQ(copy.strData(), QStringLiteral("x"));
    // A copy is the same package and keeps its number instead of drawing a new one.
    EXPECT_EQ(copy.getSerialNum(), p.getSerialNum());
}

TEST(SpecialPackage, textDecoding)
{
    struct Case { const char *text; bool ok; int id; QString data; };
    // The data is the third comma field, so text behind a further comma is dropped: "a,b" yields
    // "a". With two fields the text is refused and the id stays 0, although the 7 was readable.
    const Case cases[] = {{"7,0,abc", true, 7, "abc"},
                          {"7,0,a,b", true, 7, "a"},
                          {"7,0", false, 0, ""}};
    for (const Case &c : cases) {
        SpecialPackageRequest p;
        EXPECT_EQ(p.unPackageRequest(QString::fromLatin1(c.text)), c.ok) << c.text;
        EXPECT_EQ(p.id(), c.id) << c.text;
        EXPECT_EQ(p.strData(), c.data) << c.text;
    }
    // The reply text has four fields: too few for the reply decoder.
    SpecialPackageRequest p(5, 10);
    EXPECT_FALSE(SpecialPackageRequest().unPackageReply(p.makePackageReply()));
}

namespace {

// The caller must take ownership of the result, through Members::add or a unique_ptr.
PackageRequestReadData *readMember(int replyLength)
{
    return new PackageRequestReadData(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100,
                                      QStringLiteral("t"), replyLength);
}

// The four bytes stay fixed while the length is free, so the two can disagree: a length of 2 keeps
// "xx", and -1 makes a member that cannot be sent.
PackageRequestWriteData *writeMember(int length)
{
    return new PackageRequestWriteData(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100,
                                       QStringLiteral("t"), false, QByteArray(4, 'x'), length);
}

PackageRequestWriteFile *fileMember(const QString &path)
{
    return new PackageRequestWriteFile(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8, 100,
                                       QStringLiteral("t"), false, path, 0);
}

// Owns the members a test makes; the combination never deletes them.
struct Members
{
    // Returning the concrete type lets a member be created, owned and passed on in one expression.
    template <class T>
    T *add(T *member)
    {
        owned.emplace_back(member);
        return member;
    }
    // Takes over the members a decoder allocated. Call it once per list, as adopting the same
    // pointers twice would delete them twice.
    void adopt(const std::list<PackageBase *> &list)
    {
        for (PackageBase *p : list)
            owned.emplace_back(p);
    }
    std::vector<std::unique_ptr<PackageBase>> owned;
};

} // namespace

TEST(CombinationPackage, constructionAndCopies)
{
    PackageRequestCombination empty;
    // 0 marks a package without a serial number; the default constructor draws none.
    EXPECT_EQ(empty.getSerialNum(), 0u);
    EXPECT_EQ(empty.getTimeout(), 0);
    EXPECT_TRUE(empty.packageList().empty());

    // Drawing a number here advances the counter, which makes the number of the next construction
    // predictable.
    const quint64 before = PackageBase::makeSerialNum();
    PackageRequestCombination combination(300, QStringLiteral("dev"));
    EXPECT_EQ(combination.getSerialNum(), before % 10000000 + 1);
    EXPECT_EQ(combination.getTimeout(), 300);
    EXPECT_EQ(combination.getDeviceKey(), QStringLiteral("dev"));

    Members members;
    combination.appendPackage(members.add(readMember(4)));
    // A null member is ignored, which is why the copy below has one entry after two appends.
    combination.appendPackage(nullptr);
    const PackageRequestCombination copy(combination);
    ASSERT_EQ(copy.packageList().size(), 1u);
    // The copy shares its members with the original. The pointers are equal, so the members must
    // outlive both combinations.
    EXPECT_EQ(copy.packageList().front(), members.owned.front().get());
    EXPECT_EQ(copy.getSerialNum(), combination.getSerialNum());
}

TEST(CombinationPackage, sendCheck)
{
    QTemporaryDir dir;
    const QString emptyFile = dir.filePath(QStringLiteral("empty.bin"));
    const QString fullFile = dir.filePath(QStringLiteral("full.bin"));
    // Opening for writing is enough to create a file of zero bytes.
    QFile(emptyFile).open(QIODevice::WriteOnly);
    {
        // The inner scope closes the file, so its four bytes are on disk before a check looks at
        // the size.
        QFile f(fullFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("data");
    }

    Members m;
    auto *image = m.add(new PackageRequestWriteImage(QStringLiteral("dev"), 1, 2, 3, 4, 5, 6, 7, 8,
                                                     100, QStringLiteral("t"), false, fullFile, 0,
                                                     QByteArray(), QImage::Format_RGB32));
    auto *negative = m.add(writeMember(-1));
    struct Case { const char *name; std::vector<PackageBase *> members; bool ok; QString warning; };
    // Each refused case breaks one condition. A write length of 0 can be sent while -1 cannot, and
    // a read must expect at least some reply bytes.
    const std::vector<Case> cases = {
        {"empty", {}, false, "CMBPACKAGES size is 0."},
        {"read without reply length", {m.add(readMember(0))}, false, ""},
        {"negative write length", {negative}, false, " write data length is less than 0 ."},
        {"image member", {image}, false, " write file path is empty ."},
        {"missing file", {m.add(fileMember(dir.filePath("none")))}, false, " file is not exist ."},
        {"empty file", {m.add(fileMember(emptyFile))}, false, " fileInfo is empty ."},
        {"sendable", {m.add(readMember(4)), m.add(writeMember(0)), m.add(fileMember(fullFile))}, true, ""},
    };
    for (const Case &c : cases) {
        PackageRequestCombination combination(10, QStringLiteral("dev"));
        for (PackageBase *member : c.members)
            combination.appendPackage(member);
        // Capturing starts after the appends, so the messages compared come from building the
        // request.
        LogCapture log;
        EXPECT_EQ(combination.makeCombinationPackageRequest(), c.ok) << c.name;
        const QStringList warnings = log.messages(QtWarningMsg);
        // No expected warning means silence here: the read without a reply length has to be
        // refused without a message.
        if (c.warning.isEmpty())
            EXPECT_TRUE(warnings.isEmpty()) << c.name;
        else
            EXPECT_EQ(warnings, QStringList{c.warning}) << c.name;
    }
}

TEST(CombinationPackage, textDecodingCreatesMembersInOrder)
{
    std::unique_ptr<PackageBase> read(readMember(8));
    std::unique_ptr<PackageBase> write(writeMember(2));
    std::unique_ptr<PackageBase> file(fileMember(QStringLiteral("/f")));
    // Items have the form name^text and are joined by '|'. The spelling of the names matters,
    // capitals included.
    const QString text = "ReadData^" + read->makePackageRequest() + "|writeData^"
        + write->makePackageRequest() + "|writeFile^" + file->makePackageRequest();

    PackageRequestCombination combination;
    Members m;
    ASSERT_TRUE(combination.unCombinationPackageRequest(text));
    const auto list = combination.packageList();
    // Adopted before the first assertion on the list, so a failing one still frees the decoded
    // members.
    m.adopt(list);
    ASSERT_EQ(list.size(), 3u);
    auto it = list.begin();
    auto *readBack = dynamic_cast<PackageRequestReadData *>(*it++);
    auto *writeBack = dynamic_cast<PackageRequestWriteData *>(*it++);
    auto *fileBack = dynamic_cast<PackageRequestWriteFile *>(*it++);
    ASSERT_TRUE(readBack && writeBack && fileBack);
    // The number comes from the text; decoding does not leave the member with a fresh one.
    EXPECT_EQ(readBack->getSerialNum(), read->getSerialNum());
    EXPECT_EQ(readBack->getReplyDataLength(), 8);
    EXPECT_EQ(writeBack->data(), QByteArray("xx"));
    EXPECT_EQ(fileBack->fileNameWithPath(), QStringLiteral("/f"));
}

TEST(CombinationPackage, textDecodingStopsOrRefuses)
{
    std::unique_ptr<PackageBase> read(readMember(8));
    const QString item = "ReadData^" + read->makePackageRequest();
    struct Case { QString text; bool ok; size_t members; QString warning; };
    // An item without '^' ends decoding with success and hides what follows it, while an unknown
    // name fails but leaves the members already made. "readData" is unknown because of its small
    // r.
    const Case cases[] = {
        {item + "|no separator|" + item, true, 1, ""},
        {"ReadFile^garbage", true, 1, ""},  // a member that does not decode keeps its defaults
        {item + "|readData^x", false, 1, "Error package type of CMBPackages."},
        {"ReadMemData^x", false, 0, "ReadMemData is not support !!!"},
        {"writeMemData^x", false, 0, "writeMemData is not support !!!"},
        {"", true, 0, ""},
    };
    for (const Case &c : cases) {
        PackageRequestCombination combination;
        Members m;
        LogCapture log;
        EXPECT_EQ(combination.unCombinationPackageRequest(c.text), c.ok) << c.text.toStdString();
        // Needed after a failed decode too, since members created before the bad item are still in
        // the list.
        m.adopt(combination.packageList());
        EXPECT_EQ(m.owned.size(), c.members) << c.text.toStdString();
        // Unlike in sendCheck, an empty warning leaves the log unchecked, so such a case may log
        // something.
        if (!c.warning.isEmpty()) {
            EXPECT_EQ(log.messages(QtWarningMsg), QStringList{c.warning});
        }
    }
}
