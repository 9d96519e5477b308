#pragma once
// The peripheral page's private part: its form, and the signals and slots that tie the
// form to the media-server registry.

#include <oskan/mediaserver.h>

#include <QObject>

#include <memory>

class QAbstractButton;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace Oskan {

class ECPresetWidget;
class MediaProgramListWidget;
class PeripheralListWidget;

namespace Internal {

class OskanCenterWidget;

class OskanCenterWidgetPrivate : public QObject
{
    Q_OBJECT
public:
    explicit OskanCenterWidgetPrivate(OskanCenterWidget* host);

    void buildForm();
    void retranslateForm();
    void connectAll();
    void updateEmptyState();
    void setServerListExpanded(bool expanded);
    void updateServerProperties();
    QLabel* addLabel(QWidget* parent, const char* name, int width = -1);
    void fitToolRow();
    bool eventFilter(QObject* watched, QEvent* event) override;

    OskanCenterWidget* host;
    QPushButton* refresh = nullptr;
    QPushButton* deleteDevice = nullptr;
    QLabel* serverBarLabel = nullptr;
    QToolButton* expand = nullptr;
    PeripheralListWidget* serverList = nullptr;
    QLabel* captions[4] = {};
    QLabel* values[4] = {};
    QFrame* line1 = nullptr;
    QFrame* line2 = nullptr;
    QCheckBox* unempty = nullptr;
    QPushButton* sync = nullptr;
    MediaProgramListWidget* programs = nullptr;
    ECPresetWidget* presetKeys = nullptr;
    QScrollArea* presetKeysArea = nullptr;
    QToolButton* emptyState = nullptr;
    QVBoxLayout* right = nullptr;

signals:
    // Checks the server's item in the server list.
    void signalActivatedItem(std::weak_ptr<Oskan::MediaServer> server);
    // The server is about to be deleted: the preset keys let go of its programs.
    void signalBindKeyRelationCleared(std::weak_ptr<Oskan::MediaServer> server);

public slots:
    void slot_selectNullProgram(bool checked);
    void slotMediaServerExpand();
    void slot_DeleteDevice();
    void slot_RefreshProgList();
    void slot_RefreshDevice();
    void slotDwMediaServerListWidgetItemToggled(QAbstractButton* button, bool checked);
    void slotMediaServerOnlineStatusChanged(std::weak_ptr<Oskan::MediaServer> server);
    void slotMediaServerAdded(std::shared_ptr<Oskan::MediaServer> server);
    void slotMediaServerRemoved(std::shared_ptr<Oskan::MediaServer> server);
    void slotMediaServerPressed(const QString& strPeripheralKey, ushort port);
    void slotMediaServerActived();
};

} // namespace Internal
} // namespace Oskan
