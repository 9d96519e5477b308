#pragma once
// The "Device Test" page: a device choice, the test button and the result tree of the
// device's self-test; writes the diagnostics file after each successful test and, for a
// device in diagnostics mode, leads on to the automated test mode.

#include <brimsk/brimsk_global.h>

#include <korvowidgets/icenterwidget.h>
#include <model/devicediagnostics.h>

#include <QMap>
#include <QStringList>

#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace Korvo {
namespace Widgets {
class WaitingDialog;
}
} // namespace Korvo

namespace Model {
class Device;
}

namespace Brimsk {
namespace Internal {

class BRIMSK_EXPORT BrimskWidget : public Korvo::Widgets::ICenterWidget
{
    Q_OBJECT
public:
    enum RootType { MainControl = 0, ARMControl = 1, OutputCard = 2, InputCard = 3, OtherInfo = 4 };
    // The combo box entry's (information text, IP address, serial number).
    static constexpr int DeviceRole = Qt::UserRole + 1;

    explicit BrimskWidget(QWidget* parent = nullptr);
    ~BrimskWidget() override;

    void retranslateUi() override;
    void enterWindow() override;
    void leaveWindow() override;

    void initPrameter();
    void changeDeviceOnlineStatus() {}

    // What tests look at.
    QTreeWidget* tree() const { return m_tree; }
    QComboBox* deviceCombo() const { return m_combo; }
    QPushButton* testButton() const { return m_testButton; }
    const s_DeviceDiagnostics& record() const { return m_record; }
    void setRecord(const s_DeviceDiagnostics& record) { m_record = record; }
    std::shared_ptr<Model::Device> selectedDevice() const { return m_pCurSeleDevicePramer.lock(); }
    void rebuildTree() { setUpDataItemVirs(); }
    QString itemName(RootType group, int code) const { return getItermName(group, code); }
    // The folder of the diagnostics files; the user resource folder "Devices" unless set.
    void setDevicesFolder(const QString& folder) { m_devicesFolder = folder; }
    bool saveToFile();

public slots:
    void slot_DeviceChange();
    void slot_testButClicked();
    void slotDeviceOnlineStatusChanged(std::weak_ptr<Model::Device> device);

protected:
    void initWidget();
    void setFirmTreeViewHeaderName();
    void initDefaultData();

private:
    enum class RunResult { Done, NotRun, Failed };

    void initDevice();
    void getSelectedDevice();
    void initDeviceDiagnostics();
    void createConnects();
    void disconnectConnects();
    RunResult runSelfTest();
    // The warning of a failed run; a device whose progress is not 0 goes into diagnostics mode.
    void selfTestFailed();
    bool getDeviceDiagnosticsResult(QVector<s_EachmodleData> group) const;
    bool isReturn(bool normal);

    void setUpDataItemVirs();
    QString getItermName(RootType group, int code) const;
    int getItermValueType(RootType group, int code) const;
    QString getSectionValue(int code, const QVector<s_Sections>& sections) const;
    QString getRootItemName(RootType group, int code, const QVector<s_Sections>& sections) const;
    bool getRootItermState(const s_EachmodleData& element) const;
    QString getStatesStr(int state) const;
    void setRowItem(QTreeWidgetItem* row, const QString& value, const QString& state);
    void addDataSubItem(QTreeWidgetItem* parent, const QStringList& names, const QStringList& values,
                        const QStringList& states);
    QString getCardNameFormBraskel(unsigned modelId) const;

    Korvo::Widgets::WaitingDialog* m_waiting = nullptr;
    QLabel* m_deviceLabel = nullptr;
    QComboBox* m_combo = nullptr;
    QPushButton* m_testButton = nullptr;
    QFrame* m_treeFrame = nullptr;
    QTreeWidget* m_tree = nullptr;
    std::weak_ptr<Model::Device> m_pCurSeleDevicePramer;
    s_DeviceDiagnostics m_record;
    QMap<int, QStringList> m_names;
    QMap<int, QVector<int>> m_kinds;
    QString m_devicesFolder;
    bool m_connected = false;
};

} // namespace Internal
} // namespace Brimsk
