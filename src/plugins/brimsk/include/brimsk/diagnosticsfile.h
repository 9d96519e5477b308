#pragma once
// The self-test record as compact JSON and the diagnostics file of a device:
// <Devices>/<IP>/<IP>_diagnostics.json, one UTF-8 line: the local time
// "yyyy-MM-dd hh:mm:ss", the device name and the JSON text, separated by one and
// three spaces.

#include <brimsk/brimsk_global.h>

#include <model/devicediagnostics.h>

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace Brimsk {

// Keys in record order, no blanks; strings end at a zero byte. Always succeeds.
BRIMSK_EXPORT bool encodeDiagnostics(const s_DeviceDiagnostics& record, QByteArray& json);

// The file's line (the JSON text passes through a UTF-8 decoding, so invalid sequences
// become U+FFFD).
BRIMSK_EXPORT QString diagnosticsLine(const QDateTime& when, const QString& deviceName, const QByteArray& json);

// True for four decimal parts of 0 to 255 separated by dots, nothing else.
BRIMSK_EXPORT bool isIPv4Address(const QString& text);

// Writes the file below devicesFolder, creating the device's folder; the address must be
// an IPv4 address. False, with the reason in error, when nothing (or not all) was written;
// a file that was there before stays whole then.
BRIMSK_EXPORT bool writeDiagnosticsFile(const QString& devicesFolder, const QString& ip, const QString& deviceName,
                                        const s_DeviceDiagnostics& record, const QDateTime& when, QString* error);

} // namespace Brimsk
