#include "pemoserverenumerators/commoncomportenumerator.h"

#include <pemologger/pemospdlog.h>

#include <dirent.h>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex g_configMutex;
std::vector<std::string> g_extraPorts;
std::string g_sysfsRoot = "/sys";
std::string g_devRoot = "/dev";

bool exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// The last path element of a symbolic link's target; empty when it is no link.
std::string linkTargetName(const std::string& path)
{
    char target[4096];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
    if (length <= 0)
        return {};
    const std::string text(target, static_cast<std::size_t>(length));
    const std::size_t slash = text.rfind('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

} // namespace

std::string CommonComPortEnumerator::portNameOfFriendlyName(const std::string& friendlyName)
{
    const std::size_t open = friendlyName.find('(');
    const std::size_t close = friendlyName.find(')');
    if (open == std::string::npos || close == std::string::npos || open == 0 || close <= open)
        return {};
    return friendlyName.substr(open + 1, close - open - 1);
}

void CommonComPortEnumerator::setExtraPorts(const std::vector<std::string>& paths)
{
    std::lock_guard<std::mutex> lock(g_configMutex);
    g_extraPorts = paths;
}

void CommonComPortEnumerator::setSysfsRoot(const std::string& root)
{
    std::lock_guard<std::mutex> lock(g_configMutex);
    g_sysfsRoot = root;
}

void CommonComPortEnumerator::setDevRoot(const std::string& root)
{
    std::lock_guard<std::mutex> lock(g_configMutex);
    g_devRoot = root;
}

void CommonComPortEnumerator::enumCurAllComPorts(std::set<std::string>& ports)
{
    std::string sysfs;
    std::string dev;
    std::vector<std::string> extra;
    {
        std::lock_guard<std::mutex> lock(g_configMutex);
        sysfs = g_sysfsRoot;
        dev = g_devRoot;
        extra = g_extraPorts;
    }
    const std::string classDir = sysfs + "/class/tty";
    if (DIR* dir = ::opendir(classDir.c_str())) {
        std::set<std::string> names;
        while (const dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] != '.')
                names.insert(entry->d_name);
        }
        ::closedir(dir);
        for (const std::string& name : names) {
            const std::string base = classDir + "/" + name;
            // A port without a driver has no device description: it is skipped.
            const std::string driver = linkTargetName(base + "/device/driver");
            if (driver.empty())
                continue;
            if (name.compare(0, 4, "ttyS") == 0) {
                std::ifstream typeFile(base + "/type");
                int type = 0;
                if (!(typeFile >> type) || type == 0)
                    continue;
            }
            const std::string friendlyName = driver + " (" + dev + "/" + name + ")";
            PEMO_LOG(1, "windows com desc:%s", friendlyName.c_str());
            const std::string port = portNameOfFriendlyName(friendlyName);
            if (!port.empty())
                ports.insert(port);
        }
    }
    for (const std::string& path : extra)
        if (exists(path))
            ports.insert(path);
}
