// The object pool: adding, finding and removing objects, its signals, objects that die
// while pooled, auto-released plug-in objects, concurrent use, and the calls without a
// manager.
#include <gtest/gtest.h>

#include <zelkextensionsystem/iplugin.h>
#include <zelkextensionsystem/pluginmanager.h>

#include <QPointer>
#include <QSettings>
#include <QSignalSpy>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using Zelk::ExtensionSystem::IPlugin;
using Zelk::ExtensionSystem::PluginManager;

namespace {

// A pooled type with a number to search by. Q_OBJECT gives it its own meta object, and because it
// is declared in a .cpp file the moc output is included at the end.
class Mode : public QObject
{
    Q_OBJECT

public:
    explicit Mode(const QString &name, int priority = 0)
        : m_priority(priority)
    {
        setObjectName(name);
    }
    int priority() const { return m_priority; }

private:
    int m_priority;
};

// A subclass, so that lookups by the base type have to find derived objects too.
class SpecialMode : public Mode
{
    Q_OBJECT

public:
    using Mode::Mode;
};

// The smallest plug-in that can be created directly, without a library or metadata, to test what
// IPlugin itself does with its objects.
class PoolPlugin : public IPlugin
{
    Q_OBJECT

public:
    bool initialize(const QStringList &, QString *) override { return true; }
};

// Gives each test a fresh manager and so an empty pool. The manager is a member of the fixture and
// therefore outlives the local objects of a test body.
class ObjectPool : public ::testing::Test
{
protected:
    PluginManager m_manager;
};

// Keeps the order of the pool, so comparisons with the result also check that order.
QStringList names(const QVector<QObject *> &objects)
{
    QStringList result;
    for (const QObject *obj : objects)
        result.append(obj->objectName());
    return result;
}

} // namespace

// Lookups go by insertion order: a search for one object returns the earliest match, a search for
// many lists the matches in the order they were added.
TEST_F(ObjectPool, findsObjectsByTypeNameAndPredicate)
{
    Mode plain("plain", 1);
    // Added after plain, so a lookup for Mode must still give plain, while one for SpecialMode
    // must pass over it.
    SpecialMode special("special", 5);
    QObject other;
    other.setObjectName("other");
    SpecialMode second("second", 9);
    for (QObject *obj : std::initializer_list<QObject *>{&plain, &special, &other, &second})
        PluginManager::addObject(obj);

    EXPECT_EQ(names(PluginManager::allObjects()), QStringList({"plain", "special", "other", "second"}));
    EXPECT_EQ(PluginManager::getObject<Mode>(), &plain);
    EXPECT_EQ(PluginManager::getObject<SpecialMode>(), &special);
    EXPECT_EQ(PluginManager::getObjects<Mode>(), (QVector<Mode *>{&plain, &special, &second}));
    EXPECT_EQ(PluginManager::getObjects<SpecialMode>(), (QVector<SpecialMode *>{&special, &second}));
    // Priorities are 1, 5 and 9, so only second is above 6; the predicate is asked beyond the
    // first object of the type.
    EXPECT_EQ(PluginManager::getObject<Mode>([](Mode *m) { return m->priority() > 6; }), &second);
    EXPECT_EQ(PluginManager::getObject<Mode>([](Mode *m) { return m->priority() > 100; }), nullptr);
    EXPECT_EQ(PluginManager::getObjectByName("other"), &other);
    EXPECT_EQ(PluginManager::getObjectByName("missing"), nullptr);
    // No plug-in was pooled, so a type without any match gives null.
    EXPECT_EQ(PluginManager::getObject<PoolPlugin>(), nullptr);

    for (QObject *obj : std::initializer_list<QObject *>{&plain, &special, &other, &second})
        PluginManager::removeObject(obj);
    EXPECT_TRUE(PluginManager::allObjects().isEmpty());
    EXPECT_EQ(PluginManager::getObject<Mode>(), nullptr);
}

// Listeners must be able to use an object one last time, so the removal signal comes before the
// object leaves the pool.
TEST_F(ObjectPool, signalsAddAndRemoveWhileTheObjectIsStillFindable)
{
    QSignalSpy added(&m_manager, &PluginManager::objectAdded);
    QSignalSpy removing(&m_manager, &PluginManager::aboutToRemoveObject);
    bool pooledDuringRemoval = false;
    // The pool is read from inside the slot, so the signal must not be sent while a lock is held
    // that allObjects() also needs.
    QObject::connect(&m_manager, &PluginManager::aboutToRemoveObject, [&](QObject *obj) {
        pooledDuringRemoval = PluginManager::allObjects().contains(obj);
    });

    Mode mode("mode");
    PluginManager::addObject(&mode);
    PluginManager::addObject(&mode); // already there: ignored
    PluginManager::addObject(nullptr);
    // Three calls, one signal: the duplicate and the null pointer change nothing and report
    // nothing.
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.at(0).at(0).value<QObject *>(), &mode);
    EXPECT_EQ(PluginManager::allObjects().size(), 1);

    PluginManager::removeObject(&mode);
    PluginManager::removeObject(&mode); // no longer there: ignored
    PluginManager::removeObject(nullptr);
    ASSERT_EQ(removing.count(), 1);
    EXPECT_EQ(removing.at(0).at(0).value<QObject *>(), &mode);
    EXPECT_TRUE(pooledDuringRemoval);
    EXPECT_TRUE(PluginManager::allObjects().isEmpty());
}

// Nobody calls removeObject() for the dying object; its destruction alone must take it out, or the
// next typed lookup would touch freed memory.
TEST_F(ObjectPool, anObjectDestroyedWhilePooledLeavesThePool)
{
    auto *dying = new Mode("dying");
    Mode staying("staying");
    PluginManager::addObject(dying);
    PluginManager::addObject(&staying);
    delete dying;
    EXPECT_EQ(names(PluginManager::allObjects()), QStringList({"staying"}));
    EXPECT_EQ(PluginManager::getObjects<Mode>(), QVector<Mode *>{&staying});
    PluginManager::removeObject(&staying);
}

// The plug-in owns what was added as auto-released and removes and deletes it when destroyed, in
// reverse order of adding, so later objects may rely on earlier ones. What came in through plain
// addObject() stays pooled.
TEST_F(ObjectPool, pluginReleasesItsAutoReleasedObjectsNewestFirst)
{
    auto *plugin = new PoolPlugin;
    // The QPointers turn null when their objects die, which is how the test sees the deletion
    // afterwards.
    QPointer<QObject> first = new Mode("first");
    QPointer<QObject> second = new Mode("second");
    QPointer<QObject> gone = new Mode("gone");
    Mode kept("kept");
    plugin->addAutoReleasedObject(first);
    plugin->addAutoReleasedObject(second);
    plugin->addAutoReleasedObject(gone);
    plugin->addObject(&kept);
    delete gone.data(); // deleted early by its owner: skipped on release

    // Connected only after the early deletion, so the list holds nothing but the removals caused
    // by deleting the plug-in.
    QStringList removed;
    QObject::connect(&m_manager, &PluginManager::aboutToRemoveObject,
                     [&](QObject *obj) { removed.append(obj->objectName()); });
    delete plugin;
    EXPECT_EQ(removed, QStringList({"second", "first"}));
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(names(PluginManager::allObjects()), QStringList({"kept"}));
    // The listener writes to a local list, so the last removal has to happen before the test body
    // ends.
    PluginManager::removeObject(&kept);
}

// Four threads add and partly remove their own objects while a fifth keeps searching the pool.
TEST_F(ObjectPool, concurrentWritersAndReadersKeepThePoolConsistent)
{
    constexpr int kWriters = 4;
    constexpr int kRounds = 300;
    // The vectors own the objects and are declared before the threads, which are joined below, so
    // no thread can meet a deleted object. Each writer touches only its own row.
    std::vector<std::vector<std::unique_ptr<Mode>>> objects(kWriters);
    for (int w = 0; w < kWriters; ++w)
        for (int i = 0; i < kRounds; ++i)
            objects[w].push_back(std::make_unique<Mode>(QStringLiteral("m%1_%2").arg(w).arg(i)));

    std::atomic<bool> writing{true};
    std::atomic<int> badReads{0};
    std::thread reader([&] {
        while (writing) {
            // All names have the form m2_17, so any other first letter would mean that the reader
            // got a wrong object.
            for (Mode *mode : PluginManager::getObjects<Mode>()) {
                if (!mode->objectName().startsWith('m'))
                    ++badReads;
            }
        }
    });
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            for (auto &obj : objects[w])
                PluginManager::addObject(obj.get());
            // Each writer takes its even entries out again, 150 of 300.
            for (int i = 0; i < kRounds; i += 2)
                PluginManager::removeObject(objects[w][i].get());
        });
    }
    for (std::thread &t : writers)
        t.join();
    // Lowered only after the writers are joined, so the reader overlaps all of their work and then
    // leaves its loop.
    writing = false;
    reader.join();

    EXPECT_EQ(badReads, 0);
    // 4 * 300 / 2 = 600 objects remain, the odd entries of each writer.
    EXPECT_EQ(PluginManager::allObjects().size(), kWriters * kRounds / 2);
    for (QObject *obj : PluginManager::allObjects())
        PluginManager::removeObject(obj);
}

// The static functions go through the current manager. Without one they do nothing and return
// empty, null or false values.
TEST(ObjectPoolManager, theLastConstructedManagerServesAndCallsWithoutOneAreHarmless)
{
    Mode mode("mode");
    EXPECT_EQ(PluginManager::instance(), nullptr);
    PluginManager::addObject(&mode);
    PluginManager::removeObject(&mode);
    EXPECT_TRUE(PluginManager::allObjects().isEmpty());
    EXPECT_EQ(PluginManager::getObject<Mode>(), nullptr);
    EXPECT_TRUE(PluginManager::plugins().isEmpty());
    EXPECT_FALSE(PluginManager::hasError());
    QString error;
    EXPECT_FALSE(PluginManager::parseOptions({"prog"}, {}, nullptr, &error));
    QSettings settings;
    PluginManager::setSettings(&settings);
    // Nothing keeps the settings for a manager created later, and the same goes for the plug-in
    // paths below.
    EXPECT_EQ(PluginManager::settings(), nullptr);
    PluginManager::setPluginPaths({QStringLiteral("plugins")});
    EXPECT_TRUE(PluginManager::pluginPaths().isEmpty());

    {
        PluginManager first;
        // Declared after first and so destroyed before it; the instance must be null once both are
        // gone.
        auto second = std::make_unique<PluginManager>();
        EXPECT_EQ(PluginManager::instance(), second.get());
        PluginManager::addObject(&mode);
        EXPECT_EQ(PluginManager::getObjectByName("mode"), &mode);
        PluginManager::removeObject(&mode);
    }
    EXPECT_EQ(PluginManager::instance(), nullptr);
    // A lone manager that goes leaves no instance behind.
    {
        PluginManager only;
        EXPECT_EQ(PluginManager::instance(), &only);
    }
    EXPECT_EQ(PluginManager::instance(), nullptr);
}

#include "tst_objectpool.moc"
