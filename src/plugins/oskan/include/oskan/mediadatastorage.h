#pragma once
// Keeps the media-server registry on disk: "<resource path>/Peripheral/mediaSeverInfo.json",
// the whole server list with programs and key bindings as indented UTF-8 JSON. The thread
// writes it when it starts, every 10 seconds, at once after requestSave (a request made
// during a write gives one more write) and last when it stops. Writes replace the file
// whole (QSaveFile); a file that is no JSON object is kept aside as
// "mediaSeverInfo.json.invalid" and leaves the registry as it was.
//
// Load before this thread and the transport threads start: loading empties the registry
// first, and the first write follows the start at once.

#include <oskan/dwworkerthread.h>

#include <QString>

#include <memory>

namespace Oskan {

class OSKANMEDIA_EXPORT MediadataStorage : public DwWorkerThread, public std::enable_shared_from_this<MediadataStorage>
{
    Q_OBJECT
public:
    static std::shared_ptr<MediadataStorage> instance();
    ~MediadataStorage() override;

    // The user resource folder under which "Peripheral" lies; the plug-in sets it from the
    // core's user resource path. Empty: nothing is saved or loaded.
    void setUserResourcePath(const QString& path);
    QString userResourcePath() const;
    void setSaveInterval(int ms);

    QString getMediaServerJsonPath();
    void saveMediaInfoToDevice();
    bool loadMediaInfoFromDevice();
    void requestSave();

    // Writes begun and completed since the process started (tests, benchmarks).
    int saveStartCount() const;
    int saveCount() const;

protected:
    void run() override;

private:
    MediadataStorage();

    bool m_savePending = false;
    int m_interval = 10000;
    int m_saves = 0;
    int m_saveStarts = 0;
    QString m_resourcePath;
    QMutex m_fileMutex;
};

} // namespace Oskan
