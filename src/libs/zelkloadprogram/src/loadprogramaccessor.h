#pragma once

#include <zelkloadprogram/datapackage.h>
#include <zelkloadprogram/loaddefine.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include <memory>

class IPemoServerBaseProxy;
class QTemporaryDir;

namespace Zelk {
namespace NLoad {
class IupdatCommand;
}

namespace Load {

// The engine of a program upgrade: loads the package descriptor, checks the model,
// deciphers the program files, runs the before-files group, every file's commands per
// device (or once when broadcast) and the after-files group as step objects, and
// reports steps, progress and the result.
//
// Deciphered copies ("<FileName>_dn") live in a private temporary folder (0700) of the
// run, each file deciphered once per run; the folder goes when the run ends, is
// abandoned or the engine is destroyed. File names of the descriptor must be plain
// names inside the package folder.
class LoadProgramAccessor : public QObject
{
    Q_OBJECT
public:
    explicit LoadProgramAccessor(IPemoServerBaseProxy *proxy);
    ~LoadProgramAccessor() override;

    int update(const QString &folder);
    bool update(const QString &folder, const QList<WexaDEFINE::enum_ProgramType> &types);
    void setUpdataDevList(const QList<WexaDEFINE::load_DeviceBase> &devices);
    void setSendSubCarIndex(quint16 modelId, quint8 subCardIndex);
    void exitLoad(bool failure);
    bool isRunning() const { return m_running; }

    // Loads one descriptor; false (package unchanged) for an unreadable descriptor or
    // a file name that is not a plain name in the package folder.
    bool getXmlInfo(const QString &path, NLoad::DataPackage &package);
    static int programTypeOf(const QString &label);
    static bool isSafeFileName(const QString &fileName);
    // Deciphers folder/fileName into workFolder/fileName_dn; outputPath becomes that
    // path (a previous copy named by outputPath is deleted first).
    static bool decryptProgramFile(const QString &folder, const QString &fileName, const QString &workFolder,
                                   QString &outputPath);
    static int fileLength(const QString &path);

    // Package queries.
    bool getFileInfo(const QString &folder, int &modelId, QString &version);
    int getFileTotal(const QString &folder, const NLoad::DataPackage &package);
    QMap<int, int> getFileTotalMap(const QString &folder, const NLoad::DataPackage &package);
    QMap<int, QPair<QString, NLoad::DataPackage>>
    getUpdateListMapDataPackages(const QMap<int, QPair<QString, QList<WexaDEFINE::enum_ProgramType>>> &request);

public slots:
    void deviceStatusUpdated();
    void startUpdateStep(bool bret, Zelk::WexaDEFINE::en_load_Error_type errType);

signals:
    void sig_UpData(int nParamer);
    void signal_upDatePercent(Zelk::WexaDEFINE::ST_DATAPROCESS process);
    void signal_upDataResult(bool res);
    void signal_updateStepChanged(Zelk::NLoad::ST_COMMANDCONFIG cfg);
    void signal_updateSpecialPackeCommand(Zelk::NLoad::ST_COMMANDCONFIG cfg);
    void signal_delayBegin(int);
    void signal_delayEnd();
    void signal_specialPackeCommandFailed(QString msg);

private:
    int startUpdate(const QString &folder, const QList<WexaDEFINE::enum_ProgramType> *types);
    static QStringList listFolder(const QString &folder);
    bool checkModelId() const;
    void moveEndSpecialPackLast();
    void sortDevicesByAddress();
    void buildUniqueDeviceList();
    void computeTotalFileLength();
    void lookupMaxPacketLength();
    bool doNextFile();
    bool doBeforeStartStep();
    bool selectDevice();
    bool doNextStep();
    bool doEndSendStep();
    void nextUpdateStep(NLoad::COMMANDCONFIG cfg);
    NLoad::IupdatCommand *createCommand(const QString &name, bool isCommon);
    void releaseCommand();
    void onStepEnded(bool bret, WexaDEFINE::en_load_Error_type errType);
    void scheduleStep(bool bret, WexaDEFINE::en_load_Error_type errType);
    void endRun(bool result);
    // The deciphered copy of a file of this run (deciphered on first use); empty on failure.
    QString plainCopy(const QString &fileName);
    void dropPlainCopy(const QString &fileName);

    IPemoServerBaseProxy *m_proxy;
    QList<WexaDEFINE::load_DeviceBase> m_devList;
    NLoad::DataPackage m_package;
    QPointer<NLoad::IupdatCommand> m_command;
    QList<WexaDEFINE::load_DeviceBase> m_uniqueDevList;
    int m_totalFileLength = 0;
    int m_deviceIndex = 0;
    int m_fileIndex = 0;
    int m_beforeIndex = 0;
    int m_endIndex = 0;
    int m_stepIndex = 0;
    int m_maxPacketLength = 256;
    NLoad::FileInfo m_currentFile;
    NLoad::COMMANDCONFIG m_cmdcfg;
    WexaDEFINE::load_DeviceBase m_currentDevice;
    int m_mode = 0;
    QString m_folder;
    QString m_decryptedPath;
    bool m_broadcast = false;
    bool m_running = false;
    QMap<int, int> m_fileLengths;
    quint8 m_subCardIndex = 255;
    quint16 m_subCardModelId = 0;

    // Run bookkeeping: the generation tells queued step ends of an earlier run apart.
    quint64 m_generation = 0;
    std::unique_ptr<QTemporaryDir> m_workDir;
    QMap<QString, QString> m_plainCopies;
};

} // namespace Load
} // namespace Zelk
