#pragma once

#include <zelkcryptrc2/zelkcryptrc2_global.h>

#include <QByteArray>

class QSettings;

// The secret values of the program-file cipher: the 16-byte key, the 8-byte CBC and
// CFB initialisation vectors and the 16 x 8 scramble table of swap_head.
//
// They are settings of the group [UpgradeCipher] (keys "Key", "CbcIv", "CfbIv",
// "ScrambleTable", hexadecimal text of 32, 16, 16 and 256 digits) in the system
// settings of the desktop application (share/Bexwood/Tiven.ini). A missing or
// malformed value keeps its default; the defaults are placeholders, not the values
// of any real package. The values are never logged and never part of an error text.
struct ZELKCRYPTRC2_EXPORT CryptRc2Values
{
    static constexpr int KeyLength = 16;
    static constexpr int IvLength = 8;
    static constexpr int ScrambleRows = 16;
    static constexpr int ScrambleRowLength = 8;

    QByteArray key;
    QByteArray cbcIv;
    QByteArray cfbIv;
    QByteArray scrambleTable;

    // The placeholder defaults.
    static CryptRc2Values defaults();
    // The defaults overridden by the well-formed values of settings' [UpgradeCipher];
    // each malformed value gets one warning (naming the key, never the value).
    static CryptRc2Values fromSettings(QSettings &settings);
    // fromSettings on the desktop application's system settings.
    static CryptRc2Values systemValues();
};
