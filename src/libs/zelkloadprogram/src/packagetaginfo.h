#pragma once

#include <QObject>
#include <QString>

namespace Zelk {
namespace NLoad {

// Tag texts of the upgrade steps' packages.
class PackageTagInfo : public QObject
{
    Q_OBJECT
public:
    PackageTagInfo();

    QString StartSpecialPack_Tag;
    QString EndSpecialPack_Tag;
    QString SenderRestart_Tag;
    QString SenderForeReset_Tag;
    QString SenderMCURestart_Tag;
    QString SenderMCUHandshake_Tag;
    QString SenderNoForeReset_Tag;
    QString SendFileData_Tag;
    QString SendFileDataEnd_Tag;
    QString SendFileCount_Tag;
    QString SendFileLength_Tag;
    QString SendFileLengthTemp_Tag;
    QString SendFileType_Tag;
    QString OverallVersionAndRemark_Tag;
    QString reconnecteDev_Tag;
    QString ScannerFPGASave_Tag;
    QString ScannerFPGARestart_Tag;
    QString ScannerMCUSave_Tag;
    QString ScannerMCURestart_Tag;
    QString ScannerFontSave_Tag;
    QString IsCommonCmd_Tag;
    QString SendSubCarIndex_Tag;
};

} // namespace NLoad
} // namespace Zelk
