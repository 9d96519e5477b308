#pragma once
// The export thread: brings one device's data folder up to date (description,
// background and logo pictures, presets in binary form) and packs it into a project
// file "<save folder><name>.korvopro" with the project comment.

#include <QString>
#include <QThread>

#include <atomic>

namespace Harrowk {
namespace Internal {

class EngineerDocBackup : public QThread
{
    Q_OBJECT
public:
    // Result codes, readable once the thread has finished.
    enum ErrorCode {
        NoError = 0,
        BkgFailed = 1,
        OfflineSourceIncomplete = 3,
        Cancelled = 4,
        PackFailed = 5,
        SerializeFailed = 6,
        DeviceMissing = 7,
        PresetFailed = 8
    };

    explicit EngineerDocBackup(QObject* parent = nullptr, const QString& deviceIP = QString());
    ~EngineerDocBackup() override;

    void setDeviceIP(const QString& ip) { m_strDeviceIP = ip; }
    void setProjectInfo(const QString& name, const QString& comment);
    void setSavePath(const QString& folder) { m_strSavePath = folder; }
    void cancel() { m_bCancel.store(true); }
    QString projectFilePath() const;

    // The data folder of a device ("<devices>/<ip>/").
    static QString deviceFolderPath(const QString& ip);

    int m_nErrorCode = 0;

signals:
    void signal_operatoerChanged(const QString& strOperInfo);

protected:
    void run() override;

private:
    bool BkgLoad();
    bool LogoLoad();
    bool LoadPreset();
    bool checkOffDeviceSource();
    void clearResourceFolders();
    static bool clearFolder(const QString& path);
    bool savePictures(bool logo);

    QString m_strDeviceIP;
    QString m_strProjectName;
    QString m_strComment;
    QString m_strSavePath;
    std::atomic<bool> m_bCancel{false};
};

} // namespace Internal
} // namespace Harrowk
