#pragma once
// The record of one project file: its path and the three values of its archive comment.

#include <QString>

namespace Harrowk {
namespace Internal {

struct EngineerPacketInfo
{
    QString m_strFilePath;
    QString m_strProjectName;
    QString m_strComment;
    QString m_strMD5;
};

} // namespace Internal
} // namespace Harrowk
