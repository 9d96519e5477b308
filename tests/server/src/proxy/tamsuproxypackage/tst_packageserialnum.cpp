// Serial numbers of a fresh process: the first is 2, and 10000000 is followed by 1.
// Kept in a program of its own so that no other test draws a number first, and run in a
// freshly started copy of it so that a repeated run (--gtest_repeat) starts afresh too.
#include <tamsuproxypackage/packagebase.h>

#include <freshprocess.h>

#include <gtest/gtest.h>

TEST(PackageSerialNumbers, firstIsTwoAndTheCounterWrapsAfterTenMillion)
{
    TivenTest::inFreshProcess([] {
        const PackageBase first(QStringLiteral("dev"), 0, 1, 2, 3, 4, 5, 6, 7,
                                BexEnum::ReadWriteCode::read, 0, 3, QString(),
                                BexEnum::CommResults::ok, true);
        EXPECT_EQ(first.getSerialNum(), 2u);
        quint64 last = 2;
        while (last != 10000000u) {
            const quint64 next = PackageBase::makeSerialNum();
            ASSERT_EQ(next, last + 1);
            last = next;
        }
        EXPECT_EQ(PackageBase::makeSerialNum(), 1u);
        EXPECT_EQ(PackageBase::makeSerialNum(), 2u);
    });
}
