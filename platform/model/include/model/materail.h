#pragma once
// A material: a background (BKG) or logo picture of a device. Its pictures are kept in
// the checksum-named picture store folder ("~/.images"), written here in the store's
// own format: the PNG encoding of the picture named by the lower-case hexadecimal
// SHA-1 of those bytes.

#include <model/model_global.h>
#include <model/weakrefrence.h>

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>

namespace Model {

class Device;

class MODEL_EXPORT Materail : public QObject, public Strell::Referable
{
    Q_OBJECT
public:
    // A fixed underlying type: a type the device does not know (any other int) is a value
    // the controllers refuse, not undefined behaviour.
    enum Type : int { BKG = 0, LOGO = 1 };
    enum ParameterType { Name = 0, Picture = 2, SourceKind = 3, NewPicture = 5, FullDetail = 6 };

    static const char* const kInvalidPicture;

    explicit Materail(QObject* parent = nullptr);
    ~Materail() override;

    QString getName() const { return m_name; }
    void setName(const QString& name);
    Type getType() const { return m_type; }
    void setType(Type type) { change(m_type, type); }
    uchar getKeyNo() const { return m_keyNo; }
    void setKeyNo(uchar keyNo) { change(m_keyNo, keyNo); }
    QSize size() const { return m_size; }
    void setSize(const QSize& size) { change(m_size, size); }
    std::shared_ptr<Device> getParent() const { return m_device.lock(); }
    void setParent(const std::weak_ptr<Device>& device) { m_device = device; }

    // Store the picture and keep its key, or "Invalid picture" for a null picture or a
    // failed write. setImage may run on a worker thread; it clears the handling flag.
    void setThumb(const QImage& image);
    void setImage(const QImage& image);
    QString thumbKey() const;
    QString imageKey() const;
    void setThumbKey(const QString& key);
    void setImageKey(const QString& key);
    void setImageHandleFlag(bool handling) { m_handling.store(handling); }
    bool getImageHandleFlag() const { return m_handling.load(); }

    // The picture store folder and the key a picture is stored under.
    static QString storeFolder();
    static QString storePicture(const QImage& image);

signals:
    void signal_ModelChanged();

private:
    template<class T>
    void change(T& field, const T& value)
    {
        if (assignIfChanged(field, value))
            emit signal_ModelChanged();
    }

    QString m_name;
    Type m_type = BKG;
    uchar m_keyNo = 0;
    QSize m_size;
    std::weak_ptr<Device> m_device;
    mutable QMutex m_keyMutex;
    QString m_thumbKey;
    QString m_imageKey;
    std::atomic<bool> m_handling{false};
};

using weak_materail = Strell::weak_refrence<Materail>;

} // namespace Model

Q_DECLARE_METATYPE(Model::Materail::ParameterType)
Q_DECLARE_METATYPE(Model::weak_materail)
