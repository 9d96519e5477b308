/*
 * Builds a frameless dialog with a title strip above a central area, and fits it to the second
 * screen when it is shown. The constructor creates the strip and an empty central widget, then
 * takes the title from the active device. The centre is filled in one of two ways: createWidget()
 * builds a left, middle and right arrangement, or setLayout() installs the caller's own layout.
 * Every show reads the screen list and the active device again.
 */
#include <korvowidgets/framelesssupplementwidget.h>

#include <korvowidgets/framesupplementdisplaywidget.h>

#include <model/device.h>
#include <model/objectbrige.h>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

// Shared by all instances, so it follows whichever dialog ran InitParamer() last. Being weak, it
// does not keep the device alive.
std::weak_ptr<Model::Device> FramelessSupplementWidget::m_pCurrentDevice;

FramelessSupplementWidget::FramelessSupplementWidget(QWidget* parent) : Zelk::Widgets::FramelessDialog(parent)
{
    // Must come before InitParamer(), which writes into the title label created here.
    InitWidget();
    InitParamer();
    if (titleBar())
        titleBar()->hide();
    setBottomBarVisible(false);
    setDialogtMovable(false);
    mainLayout()->setContentsMargins(0, 0, 0, 0);
}

void FramelessSupplementWidget::InitWidget()
{
    auto* page = new QVBoxLayout;
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setProperty("SupplementTitel", true);
    m_pTitleLabel->setAlignment(Qt::AlignCenter);
    m_pTitleLabel->setFixedHeight(32);
    m_pTitleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_pCentralMainWidget = new QWidget(this);
    m_pCentralMainWidget->setProperty("SupplementCentralMainWidget", true);
    m_pCentralMainWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    page->addWidget(m_pTitleLabel);
    page->addWidget(m_pCentralMainWidget);
    // The qualified call is needed because this class's own setLayout() targets the central
    // widget, while the page has to be installed on the dialog itself.
    Zelk::Widgets::FramelessDialog::setLayout(page);
}

// Without an active device the weak pointer becomes empty but the title keeps its previous text.
// With one, the title is overwritten, so a text given to setSupplementTitle() lasts until the next
// show.
void FramelessSupplementWidget::InitParamer()
{
    const std::shared_ptr<Model::Device> device = Model::object_brige::instance()->activeDevice();
    m_pCurrentDevice = device;
    if (device)
        m_pTitleLabel->setText(QStringLiteral("%1 %2").arg(device->getName(), device->getIPAddress()));
}

// Stretch factors share out the space: 1:8:1 across and 2:5 down the middle. An area 1000 wide
// gives roughly 100, 800 and 100, and 700 of height splits into about 200 and 500. QWidget does
// not replace a layout it already has, so this and setLayout() are alternatives for the central
// widget.
void FramelessSupplementWidget::createWidget()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 2, 0, 0);
    row->setSpacing(1);
    auto part = [this] {
        auto* w = new QWidget(m_pCentralMainWidget);
        w->setProperty("SupplementCentralWidget", true);
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return w;
    };
    m_pCentralLeft = part();
    row->addWidget(m_pCentralLeft, 1);
    auto* middle = new QVBoxLayout;
    middle->setSpacing(1);
    middle->setContentsMargins(0, 0, 0, 0);
    m_pCentralMiddleTop = part();
    m_pCentralMiddleBottom = part();
    middle->addWidget(m_pCentralMiddleTop, 2);
    middle->addWidget(m_pCentralMiddleBottom, 5);
    auto* top = new QHBoxLayout(m_pCentralMiddleTop);
    top->setContentsMargins(0, 5, 0, 5);
    auto* display = new FrameSupplementDisplayWidget(m_pCentralMiddleTop);
    display->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
    display->setProperty("SupplementDisplayWidget", true);
    // Equal stretches on both sides keep the display centred.
    top->addStretch();
    top->addWidget(display);
    top->addStretch();
    row->addLayout(middle, 8);
    m_pCentralRight = part();
    row->addWidget(m_pCentralRight, 1);
    m_pCentralMainWidget->setLayout(row);
    m_pCentralLayout = row;
}

QWidget* FramelessSupplementWidget::centralPart(enCentralWidget part) const
{
    switch (part) {
    case CentralLeft:
        return m_pCentralLeft;
    case CentralMiddleTop:
        return m_pCentralMiddleTop;
    case CentralMiddleBottom:
        return m_pCentralMiddleBottom;
    case CentralRight:
        return m_pCentralRight;
    }
    // Reached for a value outside the four enumerators; setCentralVisible() then does nothing.
    return nullptr;
}

void FramelessSupplementWidget::setCentralVisible(enCentralWidget part, bool visible)
{
    if (QWidget* w = centralPart(part))
        w->setVisible(visible);
}

void FramelessSupplementWidget::setLayout(QLayout* layout)
{
    if (!layout)
        return;
    m_pCentralLayout = layout;
    m_pCentralMainWidget->setLayout(layout);
}

void FramelessSupplementWidget::setSupplementTitle(const QString& text, Qt::Alignment alignment)
{
    m_pTitleLabel->setAlignment(alignment);
    m_pTitleLabel->setText(text);
}

void FramelessSupplementWidget::resizeEvent(QResizeEvent* event)
{
    Zelk::Widgets::FramelessDialog::resizeEvent(event);
}

// Picks the entry at index 1, or a null rectangle when there are fewer than two. With 1920x1080 at
// (0,0) and 1280x720 at (1920,0), the dialog is fixed to 1280x720 and moved to (1920,0). A null
// rectangle fails isValid() in showEvent(), which then leaves size and position alone.
QRect FramelessSupplementWidget::placementFor(const QList<QRect>& screens)
{
    return screens.size() >= 2 ? screens.at(1) : QRect();
}

void FramelessSupplementWidget::showEvent(QShowEvent* event)
{
    Zelk::Widgets::FramelessDialog::showEvent(event);
    QList<QRect> screens;
    for (QScreen* s : QGuiApplication::screens())
        screens << s->geometry();
    const QRect target = placementFor(screens);
    if (target.isValid()) {
        setFixedSize(target.size());
        move(target.topLeft());
    }
    // The active device may have changed since construction or the previous show.
    InitParamer();
}

} // namespace Widgets
} // namespace Korvo
