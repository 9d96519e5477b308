#pragma once
// The reader of an upgrade package descriptor ("Config.xml"): the XML image of the
// package record, its two command groups and its file records (the record classes of
// datapackage.h), copied into a DataPackage the engine runs.

#include <zelkloadprogram/datapackage.h>

#include <QString>

namespace Zelk {
namespace NLoad {

// False, package unchanged, for a descriptor the XML reader cannot read (missing,
// malformed, nested too deep) or one that names a program file that is not a plain
// name in the package folder. Files ending in "_Golden.dat" are dropped, and so are the
// commands "SendSubCarIndex" and "SendDeviceID" of the after-files group.
bool readDescriptor(const QString &path, DataPackage &package);

// A plain file name inside the package folder: not empty, no separator, no "..", no NUL.
bool isPlainFileName(const QString &fileName);

} // namespace NLoad
} // namespace Zelk
