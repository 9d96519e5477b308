#pragma once
// A frameless pop-up showing the active device's panel in connector-picking mode: the
// given connectors are highlighted, and a click on a connector reports its slot and
// connector position and closes the pop-up.

#include <quisp/constants.h>
#include <quisp/quisp_global.h>

#include <QList>
#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace Model {
class Connector;
}

namespace Quisp {

class DevicePanelGraphicsScene;
class DevicePanelGraphicsView;

class QUISP_EXPORT LocalWidget : public QWidget
{
    Q_OBJECT
public:
    LocalWidget(quint16& modelId, Constants::PanelItemType itemTypes, QWidget* parent = nullptr);
    ~LocalWidget() override;

    void initPanelScene();
    void setCurrentConnector(QList<std::shared_ptr<Model::Connector>> connectors);

    DevicePanelGraphicsScene* scene() const;
    DevicePanelGraphicsView* view() const;

signals:
    void signal_connectorSelected(int slotPos, int connectorPos);

public slots:
    void slot_connectSelected(int slotPos, int connectorPos);

private:
    struct Form
    {
        QVBoxLayout* verticalLayout = nullptr;
        DevicePanelGraphicsView* graphicsView = nullptr;
        void setupUi(QWidget* widget);
    };
    Form* m_form;
    std::unique_ptr<DevicePanelGraphicsScene> m_scene;
    quint16 m_modelId;
    Constants::PanelItemType m_itemTypes;
};

} // namespace Quisp
