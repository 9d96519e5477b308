#pragma once
// Saves and loads the devices of the device list: one folder per device named by its
// IP address, holding "<IP>/<IP>.json". Other files in those folders are left alone.

#include <model/model_global.h>

#include <QString>

namespace Model {

class MODEL_EXPORT Serailizer
{
public:
    explicit Serailizer(const QString& rootPath);

    // Writes every listed device atomically, then deletes the description of any
    // folder whose device is no longer listed, except one that loading refused. False
    // on the first write error.
    bool serailize();
    // Appends every stored device to the list, offline and not ready. A missing root
    // is no error. A file that cannot be read, or whose description is refused (a value
    // of the wrong type or out of range), is logged, adds a line to err and makes the
    // result false; the list does not take it and the file stays as it is.
    bool unserailize(QString& err);

private:
    QString m_root;
};

} // namespace Model
