#pragma once
// Counts the users of one referable object (input, output, material, PGM, PVW) per
// referring kind, e.g. "Model::Screen" while a screen uses an output. An object is
// busy while any count is above zero.

#include <model/model_global.h>

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>

namespace Strell {

class MODEL_EXPORT RefrenceCounter : public QObject
{
    Q_OBJECT
public:
    explicit RefrenceCounter(QObject* parent = nullptr);

    bool isBusy() const;
    int count(const QByteArray& kind) const;
    int totalCount() const;

    void increase(const QByteArray& kind);
    void decrease(const QByteArray& kind);

signals:
    void signal_countIncreased();
    void signal_countDecreased();

private:
    mutable QMutex m_mutex;
    QHash<QByteArray, int> m_counts;
};

} // namespace Strell
