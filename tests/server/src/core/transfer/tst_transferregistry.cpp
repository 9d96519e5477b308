// The device key and port registry, the link table, find requests, queue ids,
// the default environment's data folder and the data-folder rule of local file requests.

#include "transfertestsupport.h"

#include <pemoservertransfer/finddevicerequestdata.h>
#include <pemoservertransfer/linkportdevicekeymanager.h>
#include <pemoservertransfer/msg_client.h>
#include <pemoservertransfer/transferenvironment.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

namespace fs = std::filesystem;

// A removal takes effect only when it names the descriptor now stored for the key, so a late
// removal for a port the device has already left cannot drop its newer entry.
TEST(LinkPortDeviceKeyManager, removeNeedsTheStoredDescriptorAndJoinReplaces)
{
    LinkPortDeviceKeyManager keys;
    keys.updateDeviceLinkKeyMap("dev1", "10.0.0.1:5200@srv");
    keys.updateDeviceLinkKeyMap("dev1", "10.0.0.2:5200@srv");
    EXPECT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys.getLinkPortDesc("dev1"), "10.0.0.2:5200@srv");

    // The second update replaced this descriptor, so the call matches nothing and the entry stays.
    keys.removeDeviceLinkKeyMap("dev1", "10.0.0.1:5200@srv");
    EXPECT_EQ(keys.getLinkPortDesc("dev1"), "10.0.0.2:5200@srv");
    keys.removeDeviceLinkKeyMap("dev1", "10.0.0.2:5200@srv");
    EXPECT_EQ(keys.getLinkPortDesc("dev1"), "");
}

// Two keys share one descriptor here. "zeta" is added first, yet "alpha" is returned, so the
// answer follows key order and not the order of insertion.
TEST(LinkPortDeviceKeyManager, reverseLookUpTakesTheFirstKeyInOrder)
{
    LinkPortDeviceKeyManager keys;
    keys.updateDeviceLinkKeyMap("zeta", "COM3@srv");
    keys.updateDeviceLinkKeyMap("alpha", "COM3@srv");
    EXPECT_EQ(keys.getDeviceKey("COM3@srv"), "alpha");
    EXPECT_EQ(keys.getDeviceKey("COM4@srv"), "");
    keys.clear();
    EXPECT_EQ(keys.getDeviceKey("COM3@srv"), "");
}

TEST(DeviceLinkTable, linksAreFoundByPortAndKeyUntilTheirPortIsRemoved)
{
    using TransferTest::ScriptedLink;
    DeviceLinkTable table;
    // A null link must be tolerated: the lookups below run on a table that was handed one.
    table.addDevice(nullptr);
    const auto first = std::make_shared<ScriptedLink>("10.0.0.1:5200@srv", "dev1");
    const auto second = std::make_shared<ScriptedLink>("10.0.0.2:5200@srv", "dev2");
    table.addDevice(first);
    table.addDevice(second);

    EXPECT_EQ(table.findDeviceObj("10.0.0.1:5200@srv"), first);
    EXPECT_EQ(table.getPortNameByDeviceKey("dev2"), "10.0.0.2:5200@srv");
    EXPECT_EQ(table.getDeviceKeyByPortName("10.0.0.1:5200@srv"), "dev1");
    EXPECT_EQ(table.getDeviceKeyByPortName("10.0.0.9:5200@srv"), "");
    EXPECT_EQ(table.getPortNameByDeviceKey("dev9"), "");
    // The result is 1 when no link has that port and 0 when the flag was set. The flag is then
    // read from the link object itself, which shows that the table works on the shared object.
    EXPECT_EQ(table.setIsCheckDeviceConnection("10.0.0.9:5200@srv", false), 1);
    EXPECT_EQ(table.setIsCheckDeviceConnection("10.0.0.2:5200@srv", false), 0);
    EXPECT_FALSE(second->isCheckDeviceConnetion());

    // An unknown port changes nothing; a known one takes its key with it.
    table.removeDevice("10.0.0.9:5200@srv");
    table.removeDevice("10.0.0.1:5200@srv");
    EXPECT_EQ(table.findDeviceObj("10.0.0.1:5200@srv"), nullptr);
    EXPECT_EQ(table.getPortNameByDeviceKey("dev1"), "");
    EXPECT_EQ(table.getDeviceKeyByPortName("10.0.0.1:5200@srv"), "");
    EXPECT_EQ(table.findDeviceObj("10.0.0.2:5200@srv"), second);
}

TEST(DeviceLinkTable, removalRequestsAreRecordedAndHandedToTheObserver)
{
    DeviceLinkTable table;
    // No observer is set yet, so this request is only recorded. Setting one later does not replay
    // it, which is why the observed list ends with one entry and the recorded list with two.
    table.requestPortRemoval("COM1@srv", 1);
    std::vector<std::pair<std::string, int>> observed;
    table.setRemovalObserver([&](const std::string& port, int linkType) { observed.emplace_back(port, linkType); });
    table.requestPortRemoval("10.0.0.1:5200@srv", 2);
    EXPECT_EQ(table.removalRequests(), (std::vector<std::string>{"COM1@srv", "10.0.0.1:5200@srv"}));
    EXPECT_EQ(observed, (std::vector<std::pair<std::string, int>>{{"10.0.0.1:5200@srv", 2}}));
}

// Sets an environment variable (or unsets it for nullopt) for the scope.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, std::optional<std::string> value)
        : m_name(name)
    {
        // The old value is copied into a string before the variable is changed, because the
        // pointer from getenv may not survive a setenv or unsetenv.
        if (const char* old = std::getenv(name))
            m_old = old;
        // An empty string sets the variable to an empty value, while nullopt removes it. The data
        // folder cases below need both states.
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        // A variable that did not exist before is removed again, not left behind empty.
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; a string literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(TransferEnvironment, defaultDataFolderLiesInTheUsersDataHome)
{
    // An empty XDG_DATA_HOME counts as unset and falls back to HOME, and an empty or missing HOME
    // falls back to the working folder.
    const struct {
        std::optional<std::string> xdgDataHome;
        std::optional<std::string> home;
        std::string dataHome;
    } cases[] = {
        {std::string("/srv/xdg-data"), std::string("/home/op"), "/srv/xdg-data"},
        {std::string(""), std::string("/home/op"), "/home/op/.local/share"},
        {std::nullopt, std::string("/home/op"), "/home/op/.local/share"},
        {std::nullopt, std::string(""), "./.local/share"},
        {std::nullopt, std::nullopt, "./.local/share"},
    };
    for (const auto& c : cases) {
        // Both guards last for one pass of the loop, so the environment is restored before the
        // next case. The folder has to be asked for while they are alive.
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        const ScopedEnv home("HOME", c.home);
        const std::string folder = TransferEnvironment::makeDefault()->dataFolder;
        // A search limited to position 0 is a prefix test. The added slash keeps a folder such as
        // "/srv/xdg-data2" from passing as "/srv/xdg-data".
        EXPECT_EQ(folder.rfind(c.dataHome + "/", 0), 0u) << folder;
        EXPECT_EQ(fs::path(folder).filename(), "data") << folder;
    }
}

TEST(FindDeviceRequestData, defaultsAndEqualityIgnoreThePort)
{
    FindDeviceRequestData first;
    EXPECT_EQ(first.strClientKey, "AUTO_CONNECT_DEVICE_CLIENT_KEY");
    EXPECT_EQ(first.nRequestType, -1);
    FindDeviceRequestData second = first;
    second.strLinkPortDesc = "COM1@srv";
    EXPECT_EQ(first, second);

    // The set relies on operator<, which must ignore the port just as equality does: first and
    // second collapse into one element, and other makes two.
    std::set<FindDeviceRequestData> requests{first, second};
    FindDeviceRequestData other;
    other.strClientKey = "client";
    other.nRequestType = 1;
    requests.insert(other);
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_TRUE(first < other); // "AUTO..." sorts before "client"
}

TEST(MsgClient, idsClimbToTheLimitAndStartAgainAtOne)
{
    // The highest id is 1000001, and the one after it is 1, so the sequence does not return to 0.
    const struct {
        std::uint64_t last;
        std::uint64_t next;
    } cases[] = {{1, 2}, {2, 3}, {999999, 1000000}, {1000000, 1000001}, {1000001, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(MSG_Client::msgIdAfter(c.last), c.next) << c.last;

    // Earlier calls in the same process may have moved the counter, so the test checks how two
    // successive ids relate and not their values.
    const std::uint64_t a = MSG_Client::nextMsgId();
    const std::uint64_t b = MSG_Client::nextMsgId();
    EXPECT_EQ(b, MSG_Client::msgIdAfter(a));
}

TEST(DataFolderPath, onlyPathsInsideTheFolderAreAccepted)
{
    const fs::path folder = fs::path(::testing::TempDir()) / "transfer-policy";
    fs::create_directories(folder / "sub");
    // This folder's path begins with the whole text of the permitted one, so a plain string prefix
    // check would wrongly accept files in it.
    fs::create_directories(folder.string() + "-sibling");
    // Errors are ignored because a link may be absent on a first run. Each link is removed before
    // it is created, since creation fails when the name is already taken.
    std::error_code ignored;
    fs::remove(folder / "escape", ignored);
    // By its text "escape/file.bin" lies inside the folder; only following the link shows that it
    // ends up outside.
    fs::create_directory_symlink(fs::temp_directory_path(), folder / "escape", ignored);
    // Links to targets that do not exist (yet): writing through them leaves the folder.
    fs::remove(folder / "dangling", ignored);
    fs::create_symlink(fs::temp_directory_path() / "transfer-policy-nowhere.bin", folder / "dangling", ignored);
    fs::remove(folder / "sub" / "dangling-dir", ignored);
    fs::create_directory_symlink(fs::temp_directory_path() / "transfer-policy-nowhere", folder / "sub" / "dangling-dir", ignored);

    // Dots are judged by where they lead: "sub/../y.bin" comes back to the folder and is accepted
    // as "y.bin", while "sub/../../outside.bin" climbs one level above it. The folder itself is
    // refused too.
    const struct {
        std::string requested;
        bool accepted;
        std::string expected; // relative to the folder when accepted
    } cases[] = {
        {"image.bin", true, "image.bin"},
        {"sub/new/file.bin", true, "sub/new/file.bin"},
        {(folder / "sub" / "x.bin").string(), true, "sub/x.bin"},
        {"sub/../y.bin", true, "y.bin"},
        {"../outside.bin", false, ""},
        {"sub/../../outside.bin", false, ""},
        {"/etc/passwd", false, ""},
        {folder.string() + "-sibling/file.bin", false, ""},
        {folder.string(), false, ""},
        {"", false, ""},
        {"escape/file.bin", false, ""},
        {"dangling", false, ""},
        {"sub/dangling-dir/file.bin", false, ""},
    };
    for (const auto& c : cases) {
        // A fresh string for each case lets the check below show that a refused request leaves no
        // path behind.
        std::string resolved;
        EXPECT_EQ(resolveDataFolderPath(folder.string(), c.requested, resolved), c.accepted) << c.requested;
        // The expected path starts from the canonical folder, because the temporary directory may
        // itself be reached through a link.
        if (c.accepted)
            EXPECT_EQ(fs::path(resolved), fs::weakly_canonical(folder) / c.expected) << c.requested;
        else
            EXPECT_TRUE(resolved.empty()) << c.requested;
    }
    std::string resolved;
    EXPECT_FALSE(resolveDataFolderPath("", "file.bin", resolved));
    // A data folder that cannot be resolved (a link that leads to itself) accepts nothing,
    // not even a path relative to the working folder.
    fs::remove(folder / "loop", ignored);
    // Following this link never reaches a real directory, so resolving the "data" folder below it
    // ends in an error.
    fs::create_directory_symlink(folder / "loop", folder / "loop", ignored);
    EXPECT_FALSE(resolveDataFolderPath((folder / "loop" / "data").string(), "file.bin", resolved));
    EXPECT_TRUE(resolved.empty());
}
