// The device key and port registry, find requests, queue ids
// and the data-folder rule of local file requests.

#include <pemoservertransfer/finddevicerequestdata.h>
#include <pemoservertransfer/linkportdevicekeymanager.h>
#include <pemoservertransfer/msg_client.h>
#include <pemoservertransfer/transferenvironment.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

TEST(LinkPortDeviceKeyManager, removeNeedsTheStoredDescriptorAndJoinReplaces)
{
    LinkPortDeviceKeyManager keys;
    keys.updateDeviceLinkKeyMap("dev1", "10.0.0.1:5200@srv");
    keys.updateDeviceLinkKeyMap("dev1", "10.0.0.2:5200@srv");
    EXPECT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys.getLinkPortDesc("dev1"), "10.0.0.2:5200@srv");

    keys.removeDeviceLinkKeyMap("dev1", "10.0.0.1:5200@srv");
    EXPECT_EQ(keys.getLinkPortDesc("dev1"), "10.0.0.2:5200@srv");
    keys.removeDeviceLinkKeyMap("dev1", "10.0.0.2:5200@srv");
    EXPECT_EQ(keys.getLinkPortDesc("dev1"), "");
}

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

TEST(FindDeviceRequestData, defaultsAndEqualityIgnoreThePort)
{
    FindDeviceRequestData first;
    EXPECT_EQ(first.strClientKey, "AUTO_CONNECT_DEVICE_CLIENT_KEY");
    EXPECT_EQ(first.nRequestType, -1);
    FindDeviceRequestData second = first;
    second.strLinkPortDesc = "COM1@srv";
    EXPECT_EQ(first, second);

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
    const struct {
        std::uint64_t last;
        std::uint64_t next;
    } cases[] = {{1, 2}, {2, 3}, {999999, 1000000}, {1000000, 1000001}, {1000001, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(MSG_Client::msgIdAfter(c.last), c.next) << c.last;

    const std::uint64_t a = MSG_Client::nextMsgId();
    const std::uint64_t b = MSG_Client::nextMsgId();
    EXPECT_EQ(b, MSG_Client::msgIdAfter(a));
}

TEST(DataFolderPath, onlyPathsInsideTheFolderAreAccepted)
{
    const fs::path folder = fs::path(::testing::TempDir()) / "transfer-policy";
    fs::create_directories(folder / "sub");
    fs::create_directories(folder.string() + "-sibling");
    std::error_code ignored;
    fs::remove(folder / "escape", ignored);
    fs::create_directory_symlink(fs::temp_directory_path(), folder / "escape", ignored);
    // Links to targets that do not exist (yet): writing through them leaves the folder.
    fs::remove(folder / "dangling", ignored);
    fs::create_symlink(fs::temp_directory_path() / "transfer-policy-nowhere.bin", folder / "dangling", ignored);
    fs::remove(folder / "sub" / "dangling-dir", ignored);
    fs::create_directory_symlink(fs::temp_directory_path() / "transfer-policy-nowhere", folder / "sub" / "dangling-dir", ignored);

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
        std::string resolved;
        EXPECT_EQ(resolveDataFolderPath(folder.string(), c.requested, resolved), c.accepted) << c.requested;
        if (c.accepted)
            EXPECT_EQ(fs::path(resolved), fs::weakly_canonical(folder) / c.expected) << c.requested;
        else
            EXPECT_TRUE(resolved.empty()) << c.requested;
    }
    std::string resolved;
    EXPECT_FALSE(resolveDataFolderPath("", "file.bin", resolved));
}
