#pragma once
// The alpha-map pictures of the window shapes: "<config>/alphamap/<shape number>.png".

#include <model/model_global.h>

#include <QMap>
#include <QMutex>
#include <QString>

namespace Model {

class MODEL_EXPORT Alphamap
{
public:
    static Alphamap* instance();

    // False when the folder is missing or holds no shape picture.
    bool init(const QString& configDir);
    // The picture of the shape, or an empty path.
    QString alphamapFile(int shape) const;

private:
    Alphamap() = default;
    mutable QMutex m_mutex;
    QMap<int, QString> m_files;
};

} // namespace Model
