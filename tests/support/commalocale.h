#pragma once

// A locale whose decimal separator is a comma (German), for tests that check that
// numbers are written and read the same way whatever the user's locale is. The locale
// is compiled from the system's locale sources into a temporary folder (no root
// needed); CommaLocale::active() is false when that is not possible.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

class CommaLocale
{
public:
    CommaLocale()
    {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tiven-test-locales";
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        if (!std::filesystem::exists(folder / "de_DE.UTF-8")) {
            const std::string command = "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
            if (std::system(command.c_str()) != 0 && !std::filesystem::exists(folder / "de_DE.UTF-8" / "LC_NUMERIC"))
                return;
        }
        ::setenv("LOCPATH", folder.c_str(), 1);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            return;
        m_active = std::strcmp(std::localeconv()->decimal_point, ",") == 0;
    }
    ~CommaLocale()
    {
        std::setlocale(LC_ALL, "C");
        ::unsetenv("LOCPATH");
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool active() const { return m_active; }

private:
    bool m_active = false;
};
