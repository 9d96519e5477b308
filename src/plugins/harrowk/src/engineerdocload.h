#pragma once
// The import thread: checks a project file against the chosen device (on the GUI
// thread, before the thread starts) and applies it. An online device gets the
// multiviewer switch, the slots, every picture, the whole model and the multiviewer
// windows; an offline device gets the project's model and files, which are unpacked
// and checked in a staging folder first and take the device's place only when all of
// them are good, so that a failed or cancelled import leaves model and disk as they
// were.

#include <model/device.h>
#include <model/materail.h>

#include <QJsonObject>
#include <QString>
#include <QThread>

#include <atomic>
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
        BadGallery = 15
    };

    explicit EngineerDocLoad(QObject* parent = nullptr);
    ~EngineerDocLoad() override;

    void setDeviceIP(const QString& ip) { m_strDeviceIP = ip; }
    void setFilePath(const QString& path) { m_strFilePath = path; }
    bool checkDocIsvalid();
    bool checkInputAndOutputvalid();
    void cancel() { m_bCancel.store(true); }
    int errorCode() const { return m_nErrorCode; }
    std::shared_ptr<Model::Device> loadedDevice() const { return m_pInputDevice; }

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
    std::shared_ptr<Model::Device> unserailizeDevice(const QString& path);
    bool checkHardwareVersion(std::shared_ptr<Model::Device> device, std::shared_ptr<Model::Device> project);
    bool checkInputAndOutputData(std::shared_ptr<Model::Device> device, std::shared_ptr<Model::Device> project);
    bool loadPrrojectToOnlineDevice();
    bool sendSourceToOnlineDevice();
    bool loadPrrojectToOfflineDevice();
    bool copySourceToOfflineDevice(const QString& staging);
    bool restoreMaterailThumb(Model::weak_materail material);
    bool swapDeviceFolders(const QString& staging, bool back);

    std::atomic<bool> m_bCancel{false};
    QString m_strFilePath;
    QString m_strDeviceIP;
    std::shared_ptr<Model::Device> m_pInputDevice;
    int m_nErrorCode = 0;
};

} // namespace Internal
} // namespace Harrowk
