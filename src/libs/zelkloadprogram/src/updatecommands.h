/*
 * Declares the command objects of an update, driven through UpdateStep() of the shared
 * IupdatCommand interface. Commands that differ only in the tag of their package take that step
 * from SingleDataPackageCommand and are stamped out by a macro, which is undefined again after its
 * last use. Others bring their own UpdateStep(), either on top of that base or straight from the
 * interface. COMMANDCONFIG comes in by reference at each step, so the objects themselves hold
 * little: a tag selector, or the two result fields of SendFileLength_Command.
 */
#pragma once

#include "iupdatcommand.h"

namespace Zelk {
namespace NLoad {

// One write package whose data comes from "Data", tagged with `tag`.
class SingleDataPackageCommand : public IupdatCommand
{
public:
    explicit SingleDataPackageCommand(QString PackageTagInfo::*tag)
        : m_tag(tag)
    {
    }
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;

private:
    // Selects a field of PackageTagInfo and holds no text: the string has to be read through a
    // PackageTagInfo object. Being private, it is of use to subclasses only through this class's
    // UpdateStep().
    QString PackageTagInfo::*m_tag;
};

// TagMember must be a QString member of PackageTagInfo, or the use does not compile. The closing
// semicolon is part of the macro, so the uses carry none.
#define ZELK_SINGLE_PACKAGE_COMMAND(Class, TagMember)                                                                  \
    class Class : public SingleDataPackageCommand                                                                      \
    {                                                                                                                  \
    public:                                                                                                            \
        Class()                                                                                                        \
            : SingleDataPackageCommand(&PackageTagInfo::TagMember)                                                     \
        {                                                                                                              \
        }                                                                                                              \
    };

ZELK_SINGLE_PACKAGE_COMMAND(SendFileType_Command, SendFileType_Tag)
ZELK_SINGLE_PACKAGE_COMMAND(SendOverallVersionAndRemark_Command, OverallVersionAndRemark_Tag)
ZELK_SINGLE_PACKAGE_COMMAND(SenderForeReset_Command, SenderForeReset_Tag)
ZELK_SINGLE_PACKAGE_COMMAND(SenderRestart_Command, SenderRestart_Tag)
ZELK_SINGLE_PACKAGE_COMMAND(SenderMCURestart_Command, SenderMCURestart_Tag)
ZELK_SINGLE_PACKAGE_COMMAND(SenderMCUHandshake_Command, SenderMCUHandshake_Tag)
ZELK_SINGLE_PACKAGE_COMMAND(ScannerFPGASave_Command, ScannerFPGASave_Tag)
ZELK_SINGLE_PACKAGE_COMMAND(ScannerFPGARestart_Command, ScannerFPGARestart_Tag)
ZELK_SINGLE_PACKAGE_COMMAND(ScannerMCUSave_Command, ScannerMCUSave_Tag)
ZELK_SINGLE_PACKAGE_COMMAND(ScannerMCURestart_Command, ScannerMCURestart_Tag)
ZELK_SINGLE_PACKAGE_COMMAND(ScannerFontSave_Command, ScannerFontSave_Tag)

#undef ZELK_SINGLE_PACKAGE_COMMAND

class IsCommonCmd_Command : public SingleDataPackageCommand
{
public:
    IsCommonCmd_Command()
        : SingleDataPackageCommand(&PackageTagInfo::IsCommonCmd_Tag)
    {
    }
    // Replaces the inherited step; the tag handed to the base constructor takes effect only where
    // the override calls that step.
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;
};

class SenderNoForeReset_Command : public SingleDataPackageCommand
{
public:
    SenderNoForeReset_Command()
        : SingleDataPackageCommand(&PackageTagInfo::SenderNoForeReset_Tag)
    {
    }
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;
};

class StartSpecialPack_Command : public IupdatCommand
{
public:
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;
};

class EndSpecialPack_Command : public IupdatCommand
{
public:
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;
};

class SoftWareHandshake_Command : public IupdatCommand
{
public:
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;
};

class NoForceSoftWareHandshake_Command : public IupdatCommand
{
public:
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;
};

class SendFileCount_Command : public IupdatCommand
{
public:
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;
};

class SendFileLength_Command : public IupdatCommand
{
public:
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;

protected:
    void packageCompleted(const QString &tag, bool success) override;

private:
    // Kept in the object, so it lasts from one call to the next; a new object starts with no
    // answers and the length not confirmed.
    int m_answers = 0;
    bool m_lengthOk = false;
};

class SendFileData_Command : public IupdatCommand
{
public:
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;

private:
    void emitProgress();
};

class SendSubCarIndex_Command : public IupdatCommand
{
public:
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;
};

// Adds nothing of its own: a change to UpdateStep() of SendSubCarIndex_Command changes this
// command too.
class SendCardIndex_Command : public SendSubCarIndex_Command
{
};

// Sends nothing and ends at once with (true, 5).
class SendDeviceID_Command : public IupdatCommand
{
public:
    void UpdateStep(COMMANDCONFIG &cmdcfg) override;
};

} // namespace NLoad
} // namespace Zelk
