#include "packagetaginfo.h"

namespace Zelk {
namespace NLoad {

PackageTagInfo::PackageTagInfo()
    : StartSpecialPack_Tag(QStringLiteral("StartSpecialPack_Tag"))
    , EndSpecialPack_Tag(QStringLiteral("EndSpecialPack_Tag"))
    , SenderRestart_Tag(QStringLiteral("SenderRestart_Tag"))
    , SenderForeReset_Tag(QStringLiteral("SenderForeReset_Tag"))
    , SenderMCURestart_Tag(QStringLiteral("SenderMCURestart_Tag"))
    , SenderMCUHandshake_Tag(QStringLiteral("SenderMCUHandshake_Tag"))
    , SenderNoForeReset_Tag(QStringLiteral("SenderNoForeReset_Tag"))
    , SendFileData_Tag(QStringLiteral("SendFileData_Tag"))
    , SendFileDataEnd_Tag(QStringLiteral("SendFileDataEnd_Tag"))
    , SendFileCount_Tag(QStringLiteral("SendFileCount_Tag"))
    , SendFileLength_Tag(QStringLiteral("SendFileLength_Tag"))
    , SendFileLengthTemp_Tag(QStringLiteral("SendFileLengthTemp_Tag"))
    , SendFileType_Tag(QStringLiteral("SendFileType_Tag"))
    , OverallVersionAndRemark_Tag(QStringLiteral("OverallVersionAndRemark_Tag"))
    , reconnecteDev_Tag(QStringLiteral("reconnecteDev_Tag"))
    , ScannerFPGASave_Tag(QStringLiteral("ScannerFPGASave_Tag"))
    , ScannerFPGARestart_Tag(QStringLiteral("ScannerFPGARestart_Tag"))
    , ScannerMCUSave_Tag(QStringLiteral("ScannerMCUSave_Tag"))
    , ScannerMCURestart_Tag(QStringLiteral("ScannerMCURestart_Tag"))
    , ScannerFontSave_Tag(QStringLiteral("ScannerFontSave_Tag"))
    , IsCommonCmd_Tag(QStringLiteral("IsCommonCmd_Tag"))
    , SendSubCarIndex_Tag(QStringLiteral("SendSubCarIndex_Tag"))
{
}

} // namespace NLoad
} // namespace Zelk
