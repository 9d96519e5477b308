/*
 * Static functions give the texts for error codes, typed by their enum, and for operation, result
 * and special-operation types passed as plain int.
 */
#pragma once
// Texts of the library's codes.

#include <control/control_global.h>
#include <control/controlenum.h>

#include <QString>

class CONTROL_EXPORT ControlUnit
{
public:
    static QString errorCodeToString(const ControlEnum::enum_ErrorCode& code);
    // "[code] text".
    static QString errorCodeToPairString(const ControlEnum::enum_ErrorCode& code);
    static QString optTypeToString(int type);
    static QString optResTypeToString(int type);
    static QString optSpecialOperTypeToString(int type);
};
