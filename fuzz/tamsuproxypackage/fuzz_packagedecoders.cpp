// Feeds one input to every package decoder and re-encodes what was decoded. The first
// byte picks the package class and the start position; the rest is the input, read as
// bytes and as UTF-8 text.
#include "commpackagebase.h"

#include <tamsuproxypackage/packagerequestcombination.h>
#include <tamsuproxypackage/packagerequestreaddata.h>
#include <tamsuproxypackage/packagerequestreadfile.h>
#include <tamsuproxypackage/packagerequestreadimage.h>
#include <tamsuproxypackage/packagerequestreadmemdata.h>
#include <tamsuproxypackage/packagerequestwritedata.h>
#include <tamsuproxypackage/packagerequestwritefile.h>
#include <tamsuproxypackage/packagerequestwriteimage.h>
#include <tamsuproxypackage/packagerequestwriteip.h>
#include <tamsuproxypackage/packagerequestwritememdata.h>
#include <tamsuproxypackage/specialpackagerequest.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// Puts eleven package classes through their binary and text decoders, and runs the encoders after
// each request or reply decode on whatever state it left, even if the decode failed. Two classes,
// the combination package and the static byte helpers then get calls of their own. No result is
// checked, so a fault shows only as a crash or a sanitizer report. The first byte supplies the
// class order, the start position and the helpers' lengths, so these vary together.
std::unique_ptr<PackageBase> makePackage(int kind)
{
    // Callers pass 0 to 265, so the remainder is 0 to 10 and default stands for 10 alone.
    switch (kind % 11) {
    case 0: return std::make_unique<PackageBase>();
    case 1: return std::make_unique<PackageRequestReadData>();
    case 2: return std::make_unique<PackageRequestReadFile>();
    case 3: return std::make_unique<PackageRequestReadImage>();
    case 4: return std::make_unique<PackageRequestReadMemData>();
    case 5: return std::make_unique<PackageRequestWriteData>();
    case 6: return std::make_unique<PackageRequestWriteIP>();
    case 7: return std::make_unique<PackageRequestWriteFile>();
    case 8: return std::make_unique<PackageRequestWriteImage>();
    case 9:
        return std::make_unique<PackageRequestWriteMemData>(QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                            QString(), false, 0L, 0);
    default: return std::make_unique<SpecialPackageRequest>();
    }
}

// The results are dropped, as the calls matter only for the memory they touch. The reply encoder
// runs with both values of its flag.
void reencode(PackageBase &p)
{
    p.MackPackageRequest();
    p.MackPackageReply(false);
    p.MackPackageReply(true);
    p.makePackageRequest();
    p.makePackageReply();
    p.getDataLength();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int selector = data[0];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const QString text = QString::fromUtf8(bytes);
    // High nibbles 0 and 1 give a start before the array, so negative positions are tried too.
    const int start = (selector >> 4) - 2;  // -2 .. 13

    // Eleven consecutive values hit each remainder once, so every class sees every input and the
    // first byte only sets the order: 90 starts at case 2 and ends, at 100, with case 1.
    for (int kind = selector; kind < selector + 11; ++kind) {
        // One object goes through all the decoders, so each later one meets the fields that the
        // earlier ones left.
        std::unique_ptr<PackageBase> p = makePackage(kind);
        int consumed = 0;
        bool longForm = false;
        p->UnPackageRequest(bytes, start, &consumed);
        reencode(*p);
        p->UnPackageReply(bytes, start, &consumed, &longForm);
        reencode(*p);
        p->unPackageRequest(text);
        reencode(*p);
        p->unPackageReply(text);
        reencode(*p);
        p->unBasePackageReply_Linux(bytes);
    }

    // Fresh objects of the concrete types, so nothing from the loop above carries over into these
    // decodes.
    PackageRequestReadData readData;
    readData.unPackageReply_Linux(bytes);
    readData.ParseSendRequest_Linux();
    readData.makePackageReply();
    PackageRequestWriteData writeData;
    writeData.unPackageReply_Linux(bytes);
    writeData.ParseSendRequest_Linux();
    writeData.makePackageReply();

    PackageRequestCombination combination;
    combination.unCombinationPackageRequest(text);
    for (PackageBase *member : combination.packageList()) {
        reencode(*member);
        // The members are freed here, and the list is not read again afterwards. Deleting through
        // PackageBase needs a virtual destructor there, as the unique_ptr above does.
        delete member;
    }

    // The selector is passed as it is, 0 to 255, whatever the input's size, so it can exceed the
    // bytes there are.
    const CommPackageBase slice(bytes, start, selector);
    int sum = 0;
    PackageBase::calcRevise(bytes, start, selector, &sum);
    PackageBase::ReviseOk(bytes, start, selector);
    int next = 0;
    PackageBase::GetVauleFromBytes(bytes, start, selector & 7, &next);
    // The target holds four bytes at most, while the numbers passed with it go up to 3 and 15, so
    // a copy can ask for more than it has room for.
    QByteArray target = bytes.left(4);
    PackageBase::ArrayCopy(bytes, start, &target, selector & 3, selector & 15);
    PackageBase::SetBytesFromInt(&target, start, selector & 7, selector, &next);
    return 0;
}
