#pragma once
// The interface test: walks the active device's connectors one by one (Next, Return or
// a chosen connector) and builds on the device what routes a picture through the one
// under test; its status mark is 2, the partner connector's 8. The device panel picture
// shows the marks, offers Next and reports the connector clicked on it.

#include <vorrel/vorrel_global.h>

#include <model/input.h>
#include <model/output.h>

#include <QWidget>

#include <memory>

namespace Model {
class Connector;
class Layer;
class MVR;
class ScreenBase;
} // namespace Model

namespace Quisp {
class DevicePanelGraphicsScene;
class DevicePanelGraphicsView;
} // namespace Quisp

namespace Vorrel {
namespace Internal {

class VORREL_EXPORT InterfaceTest : public QWidget
{
    Q_OBJECT
public:
    explicit InterfaceTest(QWidget* parent = nullptr);
    ~InterfaceTest() override;

    void startTest();
    void retranslateUi();

    int currentSlot() const { return m_nCurSlot; }
    int currentConnector() const { return m_nCurConnector; }
    bool isOutputTest() const { return m_bOutputTest; }
    Quisp::DevicePanelGraphicsScene* panelScene() const { return m_scene.get(); }
    Quisp::DevicePanelGraphicsView* panelView() const { return m_view; }

public slots:
    void on_pushButton_next_clicked();
    void slot_connectSelected(int slotIndex, int connectorIndex);
    void slotConnectorSignalChanged(std::weak_ptr<Model::Connector> pConnector);
    void slot_Take();
    void addInputToMVR(QRect rect, Model::weak_RInput& rInput, std::shared_ptr<Model::MVR> pMVR);
    bool makeMVR(int nConnectorIndex);
    bool canMakeMVR(int nSlotIndex, int nConnectorIndex);
    bool canMakeAUX(int nSlotIndex, int nConnectorIndex);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refreshPanel();
    void initTestProcess();
    // False when a full pass over the slots found nothing to test.
    bool testNextInput();
    void clearScreens();
    void initInputTestProcess(Model::weak_RInput input);
    void initOutputTestProcess(Model::weak_ROutput output);
    std::shared_ptr<Model::ScreenBase> createScreen(Model::weak_ROutput output);
    std::shared_ptr<Model::Layer> createLayer(Model::CapacityMode capacity);
    bool addLayer(std::shared_ptr<Model::ScreenBase> screen, Model::weak_RInput input);
    void addLayerToPGM(std::weak_ptr<Model::Layer> layer);
    void signTestConnector(std::shared_ptr<Model::Connector> connector, int status);
    void signTestInput();
    void signTestOutput();

    // Owned by the page, not parented; the view is a child widget.
    std::unique_ptr<Quisp::DevicePanelGraphicsScene> m_scene;
    Quisp::DevicePanelGraphicsView* m_view;
    int m_nCurSlot = 0;
    int m_nCurConnector = 0;
    bool m_bOutputTest = false;
};

} // namespace Internal
} // namespace Vorrel
