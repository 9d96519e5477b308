/*
 * Shows the device panel in a frameless pop-up from which one connector is picked. The constructor
 * ties a view to a scene in connector selection mode, initPanelScene() sizes and draws the panel
 * of the active device, and setCurrentConnector() highlights connectors through their status in
 * the shared model. A pick in the scene arrives at slot_connectSelected(), which passes it on and
 * closes the pop-up.
 */
#include <quisp/devicepanelgraphicsscene.h>
#include <quisp/localwidget.h>

#include <model/connector.h>
#include <model/device.h>
#include <model/objectbrige.h>

#include <QCoreApplication>
#include <QVBoxLayout>

namespace Quisp {

void LocalWidget::Form::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("LocalWidget"));
    widget->resize(475, 435);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    // setSizePolicy() replaces the whole policy, so the widget's height-for-width flag is carried
    // over to survive it.
    policy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
    widget->setSizePolicy(policy);
    widget->setStyleSheet(QStringLiteral("background-color:transparent;"));
    verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setSpacing(0);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    graphicsView = new DevicePanelGraphicsView(widget);
    graphicsView->setObjectName(QStringLiteral("graphicsView"));
    graphicsView->setStyleSheet(QStringLiteral("background-color:transparent;"));
    // The pop-up is sized to the panel (plus 8): with the view's frame and scroll bars the
    // panel would not fit that size and would be cut, so the view shows it bare.
    graphicsView->setFrameShape(QFrame::NoFrame);
    graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalLayout->addWidget(graphicsView);
    widget->setWindowTitle(QCoreApplication::translate("LocalWidget", "Form"));
    QMetaObject::connectSlotsByName(widget);
}

LocalWidget::LocalWidget(quint16& modelId, Constants::PanelItemType itemTypes, QWidget* parent)
    : QWidget(parent), m_form(new Form), m_modelId(modelId), m_itemTypes(itemTypes)
{
    m_form->setupUi(this);
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    setWindowTitle(QCoreApplication::translate("LocalWidget", "selected"));
    // The widget owns the scene: setScene() below does not take ownership.
    m_scene.reset(new DevicePanelGraphicsScene);
    m_scene->setPanelWorkMode(Constants::eSelectConnectorMode);
    m_form->graphicsView->setScene(m_scene.get());
    connect(m_scene.get(), &DevicePanelGraphicsScene::signal_selectedConnectorItem, this,
            &LocalWidget::slot_connectSelected);
}

LocalWidget::~LocalWidget()
{
    // The view goes with the widget's children; it must not outlive its scene's use.
    m_form->graphicsView->setScene(nullptr);
    // Frees just the struct; the layout and the view are children of the widget and go with it.
    delete m_form;
}

DevicePanelGraphicsScene* LocalWidget::scene() const
{
    return m_scene.get();
}

DevicePanelGraphicsView* LocalWidget::view() const
{
    return m_form->graphicsView;
}

void LocalWidget::initPanelScene()
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    // The id comes from the active device, not from the one given to the constructor.
    const quint16 modelId = device->getModelID();
    const QSize size = m_scene->minimumSceneSize(modelId, m_itemTypes);
    m_form->graphicsView->setSceneMinimumSize(size);
    m_scene->redrawScene(device, modelId, m_itemTypes, QString());
    m_form->graphicsView->setFixedSize(size);
    setFixedSize(size);
}

// Walks the connectors of all slots, so one left out of the list loses its highlight and an empty
// list clears them all. Membership is by shared pointer, so the list must hold the device's own
// connector objects, not copies.
void LocalWidget::setCurrentConnector(QList<std::shared_ptr<Model::Connector>> connectors)
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    // Only the highlight bit is ours: other status bits of the shared model stay.
    constexpr int kHighlight = 2;
    for (const auto& slot : device->getSlots()) {
        if (!slot)
            continue;
        for (const auto& connector : slot->getConnectors()) {
            if (!connector)
                continue;
            const int status = connector->getStatus();
            // Status 9 becomes 11 for a listed connector, and 11 goes back to 9 for one not
            // listed.
            connector->setStatus(connectors.contains(connector) ? (status | kHighlight) : (status & ~kHighlight));
        }
    }
    m_scene->redrawScene();
}

void LocalWidget::slot_connectSelected(int slotPos, int connectorPos)
{
    // Directly connected receivers run before the pop-up closes.
    emit signal_connectorSelected(slotPos, connectorPos);
    close();
}

} // namespace Quisp
