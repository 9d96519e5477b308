#pragma once

#include <zelkloadprogram/zelkloadprogram_global.h>

#include <QMetaType>
#include <QString>

namespace Zelk {
namespace WexaDEFINE {

// One target device of an upgrade. The all-ones address (0xFF, 0xFF, 0xFFFF) addresses
// every device behind the key. Two records are the same device when their keys are.
struct load_DeviceBase
{
    quint8 m_firstAddr = 0xFF;
    quint8 m_secondAddr = 0xFF;
    quint16 m_thirdAddr = 0xFFFF;
    QString m_deviceKey;
    int m_modelId = 0;

    void setAllOnesAddress()
    {
        m_firstAddr = 0xFF;
        m_secondAddr = 0xFF;
        m_thirdAddr = 0xFFFF;
    }
};

// Progress of a file-data step, one record per file-data package.
struct st_updataProcess
{
    int fileCount = 0;
    int currentFileIndex = 0;
    int sentLength = 0;
    // Percent of the current file sent (integer quotient, as a double).
    double percent = 0;
    int programType = 19;
    int spare1 = 0;
    bool broadcast = false;
    int deviceIndex = 0;
    int spare2 = 0;
};
typedef st_updataProcess ST_DATAPROCESS;

// Program-type codes of the files' "FileLabel".
enum enum_ProgramType {
    ProgramType_MCU = 0,
    ProgramType_Back_MCU = 1,
    ProgramType_FPGA_5713 = 4,
    ProgramType_ImageLib = 8,
    ProgramType_FontLib = 10,
    ProgramType_FPGA_QK7_2 = 12,
    ProgramType_FPGA = 13,
    ProgramType_FPGA_A = 14,
    ProgramType_FPGA_B = 15,
    ProgramType_Other = 19,
};

// How a step ended (only logged by the engine).
enum en_load_Error_type {
    LoadError_FileOpen = 3,       // false: a program file cannot be opened; also "no step"
    LoadError_Failed = 4,         // false: refused special mode, failed or refused package
    LoadError_Tolerated = 5,      // true: a failure the step tolerates
    LoadError_Done = 6,           // true: answered; false: a reconnect gave up
    LoadError_Skipped = 7,        // true: a handshake skipped before the last file
    LoadError_SpecialStarted = 9, // true: special mode entered
    LoadError_SpecialEnded = 10,  // result of the special-mode end
};
typedef en_load_Error_type EN_LOAD_ERROR_TYPE;

} // namespace WexaDEFINE

// Result of NLoadprogram::update with a folder.
enum UpdateResultType {
    Update_NoEngine = 0,
    Update_NoFolder = 1,
    Update_NoDescriptor = 2,
    Update_ModelMismatch = 3,
    Update_Started = 4,
};

} // namespace Zelk

Q_DECLARE_METATYPE(Zelk::WexaDEFINE::load_DeviceBase)
Q_DECLARE_METATYPE(Zelk::WexaDEFINE::st_updataProcess)
Q_DECLARE_METATYPE(Zelk::WexaDEFINE::enum_ProgramType)
Q_DECLARE_METATYPE(Zelk::WexaDEFINE::en_load_Error_type)
