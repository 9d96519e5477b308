#include <zelkcryptrc2/cryptrc2values.h>

#include <QDebug>
#include <QSettings>

#include <cctype>

namespace {

// Placeholder values, derived at run time so that no value sits in the binary in one
// piece. A site that ships real packages sets its own values in the settings.
QByteArray derived(int length, int seed, int step)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char((seed + i * step) ^ (i * 0x5B + 0x3C));
    return bytes;
}

void readHex(QSettings &settings, const char *name, int length, QByteArray *value)
{
    const QVariant raw = settings.value(QLatin1String(name));
    if (!raw.isValid())
        return;
    const QByteArray text = raw.toString().trimmed().toLatin1();
    bool wellFormed = text.size() == 2 * length;
    for (char c : text)
        wellFormed = wellFormed && std::isxdigit(static_cast<unsigned char>(c));
    if (!wellFormed) {
        qWarning().noquote() << QStringLiteral("UpgradeCipher/%1 is malformed (expected %2 hexadecimal digits); the default is kept")
                                    .arg(QLatin1String(name))
                                    .arg(2 * length);
        return;
    }
    *value = QByteArray::fromHex(text);
}

} // namespace

CryptRc2Values CryptRc2Values::defaults()
{
    CryptRc2Values values;
    values.key = derived(KeyLength, 0x17, 0x29);
    values.cbcIv = derived(IvLength, 0x61, 0x0D);
    values.cfbIv = derived(IvLength, 0x2E, 0x47);
    values.scrambleTable = derived(ScrambleRows * ScrambleRowLength, 0x09, 0x13);
    return values;
}

CryptRc2Values CryptRc2Values::fromSettings(QSettings &settings)
{
    CryptRc2Values values = defaults();
    settings.beginGroup(QStringLiteral("UpgradeCipher"));
    readHex(settings, "Key", KeyLength, &values.key);
    readHex(settings, "CbcIv", IvLength, &values.cbcIv);
    readHex(settings, "CfbIv", IvLength, &values.cfbIv);
    readHex(settings, "ScrambleTable", ScrambleRows * ScrambleRowLength, &values.scrambleTable);
    settings.endGroup();
    return values;
}

CryptRc2Values CryptRc2Values::systemValues()
{
    QSettings settings(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Bexwood"),
                       QStringLiteral("Tiven"));
    return fromSettings(settings);
}
