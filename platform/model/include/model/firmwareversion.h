#pragma once
// The program version a device reports about itself.

#include <QString>

namespace Model {

struct s_FirmwareVersion
{
    // The version text, without the leading "V" the pages put before it.
    QString version;
};

} // namespace Model
