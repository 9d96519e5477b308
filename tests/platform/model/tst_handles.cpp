// Handles to referable objects and their use counters.

#include <model/input.h>
#include <model/materail.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace Model;

// Weak handles are followed from a live object to its end, then converted to a base type, and
// finally the counter behind a handle is driven by strong references and by hand. An
// object_container owns the object and hands out handles through ref(); lock() yields a shared_ptr
// that can keep the object alive after the container has gone.
TEST(Handles, copiesCompareAndExpireWithTheirOwner)
{
    weak_RInput copy;
    weak_RInput bitwise;
    std::shared_ptr<Input> kept;
    {
        auto owner = Strell::object_container<Input>::create();
        owner->setName(QStringLiteral("Input 1-1"));
        const weak_RInput ref = owner.ref();
        copy = ref;
        // A handle copied as raw bytes must compare, resolve and expire like an assigned one.
        std::memcpy(static_cast<void*>(&bitwise), &ref, sizeof ref);
        EXPECT_EQ(copy, ref);
        EXPECT_EQ(bitwise, ref);
        EXPECT_EQ(bitwise.data(), owner.get());
        EXPECT_NE(ref, weak_RInput());
        kept = copy.lock();
        ASSERT_TRUE(kept);
    }
    // lock() kept the object alive past its container.
    EXPECT_TRUE(copy.isValid());
    EXPECT_EQ(copy->getName(), QStringLiteral("Input 1-1"));
    // The container went with the block above, so this drops the last owner. Both handles then
    // resolve to nothing yet are not null: isNull() tells a handle that was never set from one
    // whose object is gone.
    kept.reset();
    for (const weak_RInput& h : {copy, bitwise}) {
        EXPECT_TRUE(h.expired());
        EXPECT_FALSE(h.isNull());
        EXPECT_EQ(h.data(), nullptr);
        EXPECT_FALSE(h.lock());
        EXPECT_EQ(h.counter(), nullptr);
    }
    EXPECT_EQ(weak_RInput(), weak_RInput());
    EXPECT_TRUE(weak_RInput().isNull());
}

TEST(Handles, derivedHandleConvertsToItsBase)
{
    auto owner = Strell::object_container<Input>::create();
    const Strell::weak_refrence<IOProperty> base = owner.ref();
    EXPECT_EQ(base.data(), static_cast<IOProperty*>(owner.get()));
}

TEST(Handles, countsPerKindMakeTheObjectBusy)
{
    auto owner = Strell::object_container<Materail>::create();
    Strell::RefrenceCounter* counter = owner.ref().counter();
    ASSERT_NE(counter, nullptr);
    QSignalSpy increased(counter, &Strell::RefrenceCounter::signal_countIncreased);
    QSignalSpy decreased(counter, &Strell::RefrenceCounter::signal_countDecreased);
    EXPECT_FALSE(counter->isBusy());
    {
        const Strell::strong_refrence<Materail> strong(owner.ref());
        const Strell::strong_refrence<Materail> second = strong;
        counter->increase("Model::Screen");
        EXPECT_TRUE(counter->isBusy());
        // Uses are counted per kind name: two strong references here, and with the "Model::Screen"
        // use a total of three.
        EXPECT_EQ(counter->count("Strell::strong_refrence"), 2);
        EXPECT_EQ(counter->totalCount(), 3);
        counter->decrease("Model::Screen");
    }
    // The strong references gave back their uses on leaving the block.
    EXPECT_FALSE(counter->isBusy());
    EXPECT_EQ(increased.count(), 3);
    EXPECT_EQ(decreased.count(), 3);
    // Releasing a kind that holds no use changes nothing.
    counter->decrease("Model::AuxScreen");
    EXPECT_EQ(decreased.count(), 3);
    EXPECT_EQ(counter->totalCount(), 0);
}

} // namespace
