/*
 * Declares the row type, the table model, the page that owns both model and view, and the delegate
 * that paints the cells. Rows travel by value between the page and the model, so a change counts
 * only once it is written back. Devices are held by shared pointer, and the page reports to the
 * surrounding dialog through two signals.
 */
#pragma once
// The list page of the add-device dialog: the devices the device server reports, the
// model's offline devices and the devices just defined by hand, each a row to tick.

#include "braskel_global.h"

#include <control/controlstruct.h>
#include <korvowidgets/checkboxdelegate.h>

#include <QAbstractTableModel>
#include <QFrame>

#include <memory>

class QPushButton;
class QTableView;
class QToolButton;

namespace Korvo {
namespace Widgets {
class CheckBoxHeaderView;
}
} // namespace Korvo
namespace Model {
class Device;
}

namespace Braskel {
namespace Internal {

// Adds the state of a table row to the base record, which supplies the name, address, model id and
// serial number.
struct OnlineDeviceInfo : ControlStruct::ST_DeviceBaseInfo
{
    bool isChecked = false;
    bool isAdded = false;
    bool isOnline = false;
    // Set for a device handed to slot_addNewDevice and released once it is appended to the device
    // list; rows of reported devices leave it null.
    std::shared_ptr<Model::Device> device;

    // The tick and the device pointer are left out, so a row is still found after either has
    // changed. The two flags do count: the same record online and offline makes two different
    // rows.
    bool operator==(const OnlineDeviceInfo& o) const
    {
        return ControlStruct::ST_DeviceBaseInfo::operator==(o) && isAdded == o.isAdded && isOnline == o.isOnline;
    }
};

class BRASKEL_EXPORT OnlineDeviceTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The values start at Qt::UserRole to stay clear of Qt's own roles; the delegate reads its
    // cell contents through them.
    enum Role { CheckRole = Qt::UserRole, AddedRole, OnlineRole, TextRole };

    explicit OnlineDeviceTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Returns a copy, so edits need setDeviceInfos to take effect.
    QList<OnlineDeviceInfo> deviceInfos() const { return m_infos; }
    void setDeviceInfos(const QList<OnlineDeviceInfo>& infos);
    const OnlineDeviceInfo* deviceInfo(const QModelIndex& index) const;
    Qt::CheckState headerState() const;

signals:
    // Carries the header state, not the state of a single row.
    void stateChanged(Qt::CheckState state);

public slots:
    void onStateChanged(Qt::CheckState state);

private:
    void updateHeaderState();

    QList<OnlineDeviceInfo> m_infos;
};

class BRASKEL_EXPORT OnlineDeviceFrame : public QFrame
{
    Q_OBJECT
public:
    explicit OnlineDeviceFrame(QWidget* parent = nullptr);

    void initDevices();
    void initOnlineDevices();
    void initOfflineDevices();
    void refreshInitOnlineDevices();
    bool addSelectedDevices();
    bool hasSelectedDevices();
    std::shared_ptr<Model::Device> addOnlineDevice(const OnlineDeviceInfo& info, QString& error);

    OnlineDeviceTableModel* tableModel() const { return m_model; }
    QTableView* tableView() const { return m_table; }
    Korvo::Widgets::CheckBoxHeaderView* headerView() const { return m_header; }
    QPushButton* offlineButton() const { return m_offlineButton; }

signals:
    // Sent after a successful double click; addSelectedDevices reports through its return value
    // instead.
    void signal_Close();
    void signal_switch2Offline();

public slots:
    void slot_addNewDevice(std::shared_ptr<Model::Device> device);
    void on_OnlineDevcieTableView_doubleClicked(const QModelIndex& index);
    void on_RefreshButton_clicked();

private:
    OnlineDeviceTableModel* m_model = nullptr;
    Korvo::Widgets::CheckBoxHeaderView* m_header = nullptr;
    QTableView* m_table = nullptr;
    QToolButton* m_refresh = nullptr;
    QPushButton* m_offlineButton = nullptr;
};

} // namespace Internal
} // namespace Braskel

// Lives outside the Braskel namespaces, so its code has to name the model's roles in full.
class OnlineDeviceCheckBoxDelegate : public Korvo::Widgets::CheckBoxDelegate
{
    Q_OBJECT
public:
    using Korvo::Widgets::CheckBoxDelegate::CheckBoxDelegate;
    ~OnlineDeviceCheckBoxDelegate() override = default;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
