#pragma once
// The import thread: checks a project file against the chosen device (before the
// thread starts; the page runs them on a worker) and applies it. An online device gets
// the multiviewer switch, the slots, every picture, the whole model and the
// multiviewer windows; nothing sent is rolled back. An offline device gets the
// project's model and files: they are unpacked and checked in a staging folder and
// their thumbnails made on the thread, and then, in one queued call on the GUI thread
// (this object's thread), the staged folders and the project's model take the device's
// place and the model is written. A failure or cancel at any step leaves the device's
// model and folder as they were; no reader on the GUI thread sees an emptied device.

#include "zippackagehandle.h"

#include <model/device.h>
#include <model/materail.h>

#include <QHash>
#include <QJsonObject>
#include <QPair>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace Harrowk {
namespace Internal {

class EngineerDocLoad : public QThread
{
    Q_OBJECT
public:
    enum ErrorCode {
        NoError = 0,
        Cancelled = 1,
        BadFile = 2,
        SlotMismatch = 3,
        DeviceMissing = 5,
        ExtractFailed = 6,
        OnlineFailed = 7,
        BadJson = 8,
        OfflineWriteFailed = 9,
        ModelMismatch = 10,
        BadPicture = 11,
        ProtocolMismatch = 12,
        GalleryApplyFailed = 14,
        BadGallery = 15,
        UnpackedTooLarge = 16,
        PackingRatioTooHigh = 17,
        NoDiskSpace = 18
    };

    // The disk steps of an offline import and the free-space probe; tests replace them.
    struct DiskSteps
    {
        std::function<bool(const QString& from, const QString& to)> rename;
        std::function<bool()> writeModel;
        std::function<quint64(const QString& folder)> freeBytes;
    };

    explicit EngineerDocLoad(QObject* parent = nullptr);
    ~EngineerDocLoad() override;

    // What the checks ask of the model; tests wrap them to see where they run.
    struct ModelSteps
    {
        std::function<std::shared_ptr<Model::Device>(const QString& ip)> findDevice;
        std::function<std::shared_ptr<Model::Device>(const QJsonObject& description, QString& error)> fromDescription;
    };

    void setDeviceIP(const QString& ip) { m_strDeviceIP = ip; }
    void setFilePath(const QString& path) { m_strFilePath = path; }
    // The checks before the thread starts, in this order. The archive walk and the
    // reading of the description touch no model object and may run on a worker; the
    // room test and the description's checks read the model and run on its thread.
    bool checkDocIsvalid();
    bool checkUnpackRoom();
    bool extractDescription();
    bool checkDescription();
    // The three after the archive walk, one after the other.
    bool checkInputAndOutputvalid();
    void cancel() { m_bCancel.store(true); }
    int errorCode() const { return m_nErrorCode; }
    std::shared_ptr<Model::Device> loadedDevice() const { return m_pInputDevice; }
    // Replaces the steps that are set in steps.
    void setDiskSteps(DiskSteps steps);
    void setModelSteps(ModelSteps steps);
    // Bytes the import would unpack and the free bytes seen when code 18 was set.
    quint64 neededBytes() const { return m_nNeededBytes; }
    quint64 freeBytes() const { return m_nFreeBytes; }

    // The scratch folder for unpacked entries, and emptying it.
    static QString scratchFolder();
    static void clearScratch();
    // Counts and key numbers of a device description, checked before it is read.
    static bool validateDescription(const QJsonObject& object, QString* reason = nullptr);

signals:
    void signal_operatoerChanged(const QString& strOperType);

protected:
    void run() override;

private:
    // The device of the chosen address; null, with the error code set, when it is gone.
    std::shared_ptr<Model::Device> chosenDevice();
    // The description read from the archive, checked for counts and key numbers.
    bool readDescriptionFile(const QString& path);
    bool checkHardwareVersion(std::shared_ptr<Model::Device> device, std::shared_ptr<Model::Device> project);
    bool checkInputAndOutputData(std::shared_ptr<Model::Device> device, std::shared_ptr<Model::Device> project);
    // The project's pictures against its materials (what an online apply would stop at),
    // before anything is sent: the sizes their headers declare, read with the description.
    bool checkPictures();
    // The code a picture entry of that size stops the apply with (0 when it may become
    // the material `described` of the project).
    int pictureFault(const QString& name, const ZipPackageHandle::Entry& entry, const QSize& size,
                     Model::weak_materail* described) const;
    bool loadPrrojectToOnlineDevice();
    bool sendSourceToOnlineDevice();
    void replaceMaterial(const Model::weak_materail& described, const Model::weak_materail& created, bool logo);
    bool loadPrrojectToOfflineDevice();
    bool copySourceToOfflineDevice(const QString& staging);
    // The thumbnail of the project's material from its staged picture (the keys of
    // the picture store, made on the thread).
    void makeThumbs(const QString& staging);
    // On the GUI thread: the staged project takes the device's place, or nothing does.
    void applyStagedProject(const QString& staging);
    bool swapDeviceFolders(const QString& staging, bool back);

    std::atomic<bool> m_bCancel{false};
    QString m_strFilePath;
    QString m_strDeviceIP;
    std::shared_ptr<Model::Device> m_pInputDevice;
    int m_nErrorCode = 0;
    ZipPackageHandle::UnpackedSize m_unpacked;
    quint64 m_nNeededBytes = 0;
    quint64 m_nFreeBytes = 0;
    DiskSteps m_disk;
    ModelSteps m_model;
    QJsonObject m_description;
    QList<QPair<QString, QSize>> m_pictures; // picture entries and their declared sizes
    bool m_createdDeviceFolder = false;
    QHash<QPair<int, int>, QString> m_thumbKeys; // (material type, key) -> picture-store key
};

} // namespace Internal
} // namespace Harrowk
