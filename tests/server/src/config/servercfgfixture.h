#pragma once
// The server settings tests' fixture: a folder of its own per case, a fresh settings object
// and the shipped settings file written with some keys changed.

#include "logcapture.h"

#include <pemoservercfg/servercfg.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Fresh settings objects for each case (the server itself uses ServerCfg::instance()).
class ServerCfgTestAccess
{
public:
    static ServerCfg* create() { return new ServerCfg; }
    static void destroy(ServerCfg* cfg) { delete cfg; }
};

namespace servercfgtest {


namespace fs = std::filesystem;

struct Key
{
    std::string name;
    std::string value;
};
struct Section
{
    std::string name;
    std::vector<Key> keys;
};
using Ini = std::vector<Section>;

inline Ini readShippedIni()
{
    std::ifstream in(SHIPPED_INI);
    Ini ini;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[')
            ini.push_back({line.substr(1, line.size() - 2), {}});
        else
            ini.back().keys.push_back({line.substr(0, line.find('=')), line.substr(line.find('=') + 1)});
    }
    return ini;
}

// One change of the shipped file: set a key (added when absent), drop a key (no value)
// or drop a whole section (no key).
struct Edit
{
    std::string section;
    std::string key;
    std::optional<std::string> value;
};

inline void apply(Ini& ini, const Edit& edit)
{
    for (auto it = ini.begin(); it != ini.end(); ++it) {
        if (it->name != edit.section)
            continue;
        if (edit.key.empty()) {
            ini.erase(it);
            return;
        }
        for (auto key = it->keys.begin(); key != it->keys.end(); ++key) {
            if (key->name == edit.key) {
                if (edit.value)
                    key->value = *edit.value;
                else
                    it->keys.erase(key);
                return;
            }
        }
        if (edit.value)
            it->keys.push_back({edit.key, *edit.value});
        return;
    }
}

inline std::string readText(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ServerCfgFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static int counter = 0;
        m_dir = fs::temp_directory_path() / ("servercfg-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(m_dir);
        ::setenv("XDG_DATA_HOME", (m_dir / "data").c_str(), 1);
        m_cfg = ServerCfgTestAccess::create();
    }
    void TearDown() override
    {
        ServerCfgTestAccess::destroy(m_cfg);
        PemoSpdLog::getLoger().releaseApplicationLog();
        fs::remove_all(m_dir);
    }

    std::string write(const std::vector<Edit>& edits)
    {
        Ini ini = readShippedIni();
        for (const Edit& edit : edits)
            apply(ini, edit);
        const fs::path path = m_dir / "korvoserver.ini";
        std::ofstream out(path);
        for (const Section& section : ini) {
            out << "[" << section.name << "]\n";
            for (const Key& key : section.keys)
                out << key.name << "=" << key.value << "\n";
        }
        return path.string();
    }

    fs::path m_dir;
    ServerCfg* m_cfg = nullptr;
};

} // namespace servercfgtest
