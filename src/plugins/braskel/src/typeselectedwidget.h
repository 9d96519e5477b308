/*
 * Callers fill the two lists first and set the current ids afterwards, because filling replaces
 * the tabs and with them the selection. Neither step reports a choice. The slot position is only
 * carried along, so that the receiver of signal_close can tell which slot the window stood for.
 */
#pragma once
// The pop-up over a switchable sub-card: one row of capacity modes and one of connector
// groups. A choice closes it and is reported; it knows nothing of devices.

#include "braskel_global.h"

#include <model/connectorconfig.h>

#include <QDialog>
#include <QMap>

class QLabel;
class QTabBar;

class BRASKEL_EXPORT TypeSelectedWidget : public QDialog
{
    Q_OBJECT
public:
    explicit TypeSelectedWidget(QWidget *parent = nullptr);

    void setSlotPosition(int pos) { m_slotPosition = pos; }
    int slotPosition() const { return m_slotPosition; }
    void setCapacityGroup(int group) { m_capacityGroup = group; }
    int capacityGroup() const { return m_capacityGroup; }

    void setCapacityModes(const QMap<uchar, Model::s_Capacity> &modes);
    void setConnectorGroups(const QMap<uchar, Model::s_ConnectorGroup> &groups);
    void setCurrentCapacityMode(int id);
    void setCurrentConnectorGroup(int id);
    void retranslateUi();

    QTabBar *capacityTabBar() const { return m_capacityTabs; }
    QTabBar *connectorTabBar() const { return m_connectorTabs; }
    QLabel *capacityLabel() const { return m_capacityLabel; }
    QLabel *connectorLabel() const { return m_connectorLabel; }

signals:
    // Sent on a close without a choice too; after a choice it comes before the signal that reports
    // it.
    void signal_close(int slotPos);
    void signal_connectorSelectionChanged(int capacityMode, int connectorGroup);
    void signal_capacityModeChanged(int capacityMode);

private slots:
    void slot_capacityModeChanged();
    void slot_connectorSelectionChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void connectTabBars();
    void disconnectTabBars();
    // Defined in the .cpp file, so it can be instantiated only there; the two public setters do so
    // for their map types.
    template <class Map> void fill(QTabBar *bar, QLabel *label, const Map &entries);
    static void selectById(QTabBar *bar, int id);

    // Stays -1, meaning no slot, until the caller sets it.
    int m_slotPosition = -1;
    int m_capacityGroup = 0;
    QLabel *m_capacityLabel = nullptr;
    QTabBar *m_capacityTabs = nullptr;
    QLabel *m_connectorLabel = nullptr;
    QTabBar *m_connectorTabs = nullptr;
};
