// Construction, tab host, entering and leaving, the frozen-PGM state, zoom and the
// reactions to the model.
#include "screendetailview.h"

#include "destinationpagefactory.h"
#include "fenwaldwidget.h"
#include "screenscalewidget.h"
#include "zoomsteps.h"

#include <fenwald/panel.h>
#include <fenwald/screenitemwidget.h>
#include <fenwald/screenlayoutwidget.h>
#include <korvoutils/flickrframe.h>
#include <korvowidgets/theming.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <model/slot.h>
#include <quisp/localwidget.h>
#include <tarvik/outputcontrol.h>
#include <zelkutils/filereader.h>

#include <QFrame>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Dynamic property that addPage sets to the page kind on each scroll area. findPage reads it back,
// so a page is looked up by kind and not by its position in the stack.
const char kSubWidgetType[] = "SubWidgetType";
const char kSupplementTab[] = "SupplementTabarSubWidget";

Model::object_brige* hub()
{
    return Model::object_brige::instance();
}

QToolButton* layoutButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(50, 40);
    button->setMaximumSize(50, 40);
    button->setIconSize(QSize(32, 32));
    return button;
}

// An unknown kind gives an empty string, which retranslateUi takes as a sign to leave the tab's
// text as it is.
QString tabText(int kind)
{
    switch (kind) {
    case 0:
        return ScreenDetailView::tr("General");
    case 1:
        return ScreenDetailView::tr("Color");
    case 2:
        return ScreenDetailView::tr("Output");
    case 3:
        return ScreenDetailView::tr("Advance");
    default:
        return QString();
    }
}

// Connects a signal of the canvas view when the view has it.
void connectViewSignal(QObject* view, const char* signal, QObject* receiver, const char* method)
{
    // SIGNAL() puts a code digit before the signature. The meta-object lookup wants the bare,
    // normalized text, so the digit is skipped here, while connect below needs the string with the
    // digit still on it.
    const QByteArray normalized = QMetaObject::normalizedSignature(signal + 1);
    if (view->metaObject()->indexOfSignal(normalized.constData()) >= 0)
        QObject::connect(view, signal, receiver, method);
}

// The picture of a layout button: the grid of rows x columns in a 32 x 32 frame; the grid
// button (rows 0) shows a free grid with a plus.
QIcon layoutIcon(int rows, int cols)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(3.5, 6.5, 25, 19);
    painter.setPen(QPen(QColor(200, 200, 204), 1.5));
    painter.setBrush(QColor(200, 200, 204, 40));
    painter.drawRect(frame);
    // The loops start at 1 because the frame already draws the outer lines. For 1 x 4 the column
    // lines fall at x = 9.75, 16 and 22.25 and no row line is drawn; rows 0 gives a dotted 3 x 3
    // grid.
    const int r = rows > 0 ? rows : 3;
    const int c = rows > 0 ? cols : 3;
    painter.setPen(QPen(QColor(200, 200, 204), 1.0, rows > 0 ? Qt::SolidLine : Qt::DotLine));
    for (int i = 1; i < c; ++i)
        painter.drawLine(QPointF(frame.left() + frame.width() * i / c, frame.top()),
                         QPointF(frame.left() + frame.width() * i / c, frame.bottom()));
    for (int i = 1; i < r; ++i)
        painter.drawLine(QPointF(frame.left(), frame.top() + frame.height() * i / r),
                         QPointF(frame.right(), frame.top() + frame.height() * i / r));
    if (rows == 0) {
        painter.setPen(QPen(QColor(255, 140, 40), 2.0));
        painter.drawLine(QPointF(24, 20), QPointF(24, 30));
        painter.drawLine(QPointF(19, 25), QPointF(29, 25));
    }
    return QIcon(pixmap);
}

// Calls a page's slot when the page has it.
void callIfPresent(QObject* page, const char* method)
{
    // The lookup needs the full signature with parentheses, while invokeMethod takes the bare
    // name. Going through the meta-object lets this view call slots of a page it knows only by its
    // base class; a page without the slot is passed over.
    const QByteArray signature = QByteArray(method) + "()";
    if (page->metaObject()->indexOfMethod(signature.constData()) >= 0)
        QMetaObject::invokeMethod(page, method);
}

} // namespace

// The order of the calls matters. setupUi creates the widgets the others fill, initTabHost builds
// the tab bar and page stack inside frame_2, and initLayoutButtons sets up buttons that must exist
// by then. The properties set afterwards are hooks for style sheet selectors.
ScreenDetailView::ScreenDetailView(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
{
    setupUi();
    initSplitter();
    initTabHost();
    initOutputStrip();
    connectModelSignals();
    initLayoutButtons();
    m_ui.label_HLine_4->setProperty("DeviceBlackLine", true);
    m_ui.label_HLine_4->setFixedHeight(1);
    m_ui.frame_2->setProperty("isBackground", true);
    m_ui.frame_2->setContentsMargins(0, 0, 0, 0);
    m_ui.frame_3->setProperty("isBackground", true);
    m_ui.graphicsView->setProperty("destationLayout", true);
    m_ui.graphicsView->setAcceptDrops(true);
    m_ui.buttonFrame->setProperty("layoutButtonFrame", true);
    m_ui.toolButton_arrow_down->setProperty("arrowOrangeDown", true);
    m_ui.toolButton_arrow_down->setFixedSize(30, 19);
    m_ui.toolButton_arrow_top->setProperty("arrowOrangeTop", true);
    m_ui.toolButton_arrow_top->setFixedSize(30, 19);
    setFocusPolicy(Qt::ClickFocus);
}

ScreenDetailView::~ScreenDetailView()
{
    // Clearing the map only forgets the handles and disconnects nothing; connections that have
    // this widget as receiver end in the QObject destructor. The hold on the panel is given up
    // here, while the child widgets still exist, because QWidget deletes those later.
    m_screenConnections.clear();
    m_panel.reset();
}

// Lays out a row of three parts: a vertical splitter with the canvas and layout buttons above
// frame_2, a one pixel line, and the 144 pixel output strip with its arrows below. frame_2 stays
// empty until initTabHost fills it. Object names matter here, since style rules can select by
// them.
void ScreenDetailView::setupUi()
{
    setObjectName(QStringLiteral("ScreenDetailView"));
    setWindowTitle(QStringLiteral("ScreenDetailView"));
    resize(1099, 752);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(0);
    outer->addLayout(row);

    m_ui.splitter = new QSplitter(Qt::Vertical, this);
    m_ui.splitter->setObjectName(QStringLiteral("splitter"));
    m_ui.splitter->setHandleWidth(1);
    m_ui.splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* top = new QWidget(m_ui.splitter);
    top->setObjectName(QStringLiteral("layoutWidget"));
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(0, 0, 0, 0);
    m_ui.graphicsView = new FenwaldView(top);
    m_ui.graphicsView->setObjectName(QStringLiteral("graphicsView"));
    m_ui.graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_ui.graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    topLayout->addWidget(m_ui.graphicsView);
    m_ui.buttonFrame = new QFrame(top);
    m_ui.buttonFrame->setObjectName(QStringLiteral("buttonFrame"));
    m_ui.buttonFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_ui.buttonFrame->setMinimumHeight(50);
    m_ui.buttonFrame->setMaximumHeight(50);
    auto* buttons = new QHBoxLayout(m_ui.buttonFrame);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    m_ui.button1x1 = layoutButton(m_ui.buttonFrame, "button1x1");
    m_ui.button1x2 = layoutButton(m_ui.buttonFrame, "button1x2");
    m_ui.button2x1 = layoutButton(m_ui.buttonFrame, "button2x1");
    m_ui.button1x3 = layoutButton(m_ui.buttonFrame, "button1x3");
    m_ui.button3x1 = layoutButton(m_ui.buttonFrame, "button3x1");
    m_ui.button1x4 = layoutButton(m_ui.buttonFrame, "button1x4");
    m_ui.button4x1 = layoutButton(m_ui.buttonFrame, "button4x1");
    m_ui.button2x2 = layoutButton(m_ui.buttonFrame, "button2x2");
    m_ui.buttonGrid = layoutButton(m_ui.buttonFrame, "buttonGrid");
    buttons->addWidget(m_ui.button1x1, 0, Qt::AlignVCenter);
    buttons->addWidget(m_ui.button1x2, 0, Qt::AlignVCenter);
    for (QToolButton* b : {m_ui.button2x1, m_ui.button1x3, m_ui.button3x1, m_ui.button1x4, m_ui.button4x1,
                           m_ui.button2x2, m_ui.buttonGrid})
        buttons->addWidget(b);
    // The expanding spacer takes up the spare width, so the buttons stay packed at the left.
    buttons->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    topLayout->addWidget(m_ui.buttonFrame);
    m_ui.frame_2 = new QFrame(m_ui.splitter);
    m_ui.frame_2->setObjectName(QStringLiteral("frame_2"));
    m_ui.frame_2->setMinimumHeight(70);
    m_ui.frame_2->setFrameShape(QFrame::StyledPanel);
    m_ui.frame_2->setFrameShadow(QFrame::Plain);
    // This order fixes the splitter indexes, canvas part 0 and page part 1, which initSplitter
    // uses for the stretch factors and minimum heights.
    m_ui.splitter->addWidget(top);
    m_ui.splitter->addWidget(m_ui.frame_2);
    row->addWidget(m_ui.splitter);

    m_ui.label_VLine_2 = new QLabel(this);
    m_ui.label_VLine_2->setObjectName(QStringLiteral("label_VLine_2"));
    m_ui.label_VLine_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_ui.label_VLine_2->setMinimumSize(1, 1);
    m_ui.label_VLine_2->setMaximumWidth(1);
    m_ui.label_VLine_2->setStyleSheet(QStringLiteral("background: rgb(8, 7, 12);"));
    row->addWidget(m_ui.label_VLine_2);

    auto* strip = new QVBoxLayout;
    strip->setObjectName(QStringLiteral("verticalLayout_3"));
    strip->setSpacing(0);
    m_ui.label_HLine_4 = new QLabel(this);
    m_ui.label_HLine_4->setObjectName(QStringLiteral("label_HLine_4"));
    m_ui.label_HLine_4->setMinimumHeight(1);
    m_ui.label_HLine_4->setMaximumHeight(1);
    m_ui.label_HLine_4->setStyleSheet(QStringLiteral("background: rgb(8, 7, 12);"));
    strip->addWidget(m_ui.label_HLine_4);
    m_ui.frameOutputs = new Korvo::Utils::FlickrFrame(this);
    m_ui.frameOutputs->setObjectName(QStringLiteral("frameOutputs"));
    m_ui.frameOutputs->setMinimumWidth(144);
    m_ui.frameOutputs->setMaximumWidth(144);
    m_ui.frameOutputs->setStyleSheet(QStringLiteral("background-color:rgb(7,8,11);"));
    m_ui.frameOutputs->setFrameShape(QFrame::StyledPanel);
    m_ui.frameOutputs->setFrameShadow(QFrame::Raised);
    strip->addWidget(m_ui.frameOutputs);
    m_ui.frame_3 = new QFrame(this);
    m_ui.frame_3->setObjectName(QStringLiteral("frame_3"));
    m_ui.frame_3->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_ui.frame_3->setMinimumHeight(57);
    // The id selector keeps the border rule to this frame; a bare declaration would also reach the
    // arrow buttons inside it. It works only as long as the object name stays frame_3.
    m_ui.frame_3->setStyleSheet(
        QStringLiteral("QFrame#frame_3{border-top:1px solid rgb(7,8,12);border-bottom:none;}"));
    m_ui.frame_3->setFrameShape(QFrame::StyledPanel);
    m_ui.frame_3->setFrameShadow(QFrame::Raised);
    auto* arrows = new QHBoxLayout(m_ui.frame_3);
    arrows->setObjectName(QStringLiteral("horizontalLayout_4"));
    m_ui.toolButton_arrow_top = new QToolButton(m_ui.frame_3);
    m_ui.toolButton_arrow_top->setObjectName(QStringLiteral("toolButton_arrow_top"));
    m_ui.toolButton_arrow_down = new QToolButton(m_ui.frame_3);
    m_ui.toolButton_arrow_down->setObjectName(QStringLiteral("toolButton_arrow_down"));
    arrows->addWidget(m_ui.toolButton_arrow_top);
    arrows->addWidget(m_ui.toolButton_arrow_down);
    strip->addWidget(m_ui.frame_3);
    row->addLayout(strip);

    // Connected by hand because setupUi does not call connectSlotsByName, so the on_ name alone
    // has no effect. The eight fixed grid buttons get their handlers in initLayoutButtons.
    connect(m_ui.buttonGrid, &QToolButton::clicked, this, &ScreenDetailView::on_buttonGrid_clicked);
}

void ScreenDetailView::initSplitter()
{
    m_ui.splitter->setChildrenCollapsible(false);
    // Both parts start with equal sizes; the stretch factors weigh how later changes in height are
    // shared, in favour of the canvas. The minimum of 100 replaces the 70 that setupUi gave
    // frame_2, and with collapsing off neither part can be dragged below it.
    m_ui.splitter->setStretchFactor(0, 7);
    m_ui.splitter->setStretchFactor(1, 3);
    m_ui.splitter->setSizes({340, 340});
    m_ui.splitter->widget(0)->setMinimumHeight(100);
    m_ui.splitter->widget(1)->setMinimumHeight(100);
    // Dragging the handle resizes the canvas without resizing this widget, so resizeEvent does not
    // run. The same two steps are therefore repeated here, to show the screen at the new canvas
    // size and renew the scale widget.
    connect(m_ui.splitter, &QSplitter::splitterMoved, this, [this] {
        showScreen(hub()->getActiveScreen());
        createScaleWidget();
    });
}

// Builds one tab and one empty scroll area for each of the kinds 0 to 3. Tab and area are tied by
// the kind stored on both, not by index, because updateCapabilityTab removes and appends tabs
// while the areas stay in the stack.
void ScreenDetailView::initTabHost()
{
    m_tabBar = new QTabBar(m_ui.frame_2);
    m_tabBar->setProperty("isNavigationTabBar", true);
    m_tabBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (int kind = 0; kind < 4; ++kind) {
        const int index = m_tabBar->addTab(tabText(kind));
        m_tabBar->setTabData(index, kind);
    }
    // Created without a parent; adding it to the layout of frame_2 below makes that frame its
    // owner. It starts hidden and appears once a page is scrolled away from its top.
    m_tabSeparator = new QFrame;
    m_tabSeparator->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_tabSeparator->setFixedHeight(1);
    m_tabSeparator->setStyleSheet(QStringLiteral("background-color:black;"));
    m_tabSeparator->hide();
    m_pageStack = new QStackedWidget(m_ui.frame_2);
    m_pageStack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pageStack->setProperty(kSupplementTab, true);
    for (int kind = 0; kind < 4; ++kind)
        addPage(kind);
    auto* layout = new QVBoxLayout(m_ui.frame_2);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* tabs = new QHBoxLayout;
    tabs->setContentsMargins(0, 16, 0, 16);
    tabs->setSpacing(0);
    tabs->addStretch();
    tabs->addWidget(m_tabBar);
    tabs->addStretch();
    layout->addLayout(tabs);
    layout->addWidget(m_tabSeparator);
    layout->addWidget(m_pageStack);
    // Connected last on purpose. The first addTab makes that tab current and emits currentChanged,
    // and switchPage would then use a page stack that does not exist yet. As a result no page is
    // built here; ensureGeneralPage makes the first one when the window is entered.
    connect(m_tabBar, &QTabBar::currentChanged, this, &ScreenDetailView::switchPage);
}

void ScreenDetailView::initOutputStrip()
{
    QString sheet = QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/flickr.css")));
    // Colour placeholders are replaced first and image ones on the result. If the resource yields
    // no text, the strip keeps the plain background set in setupUi.
    sheet = Korvo::Widgets::Theming::replaceCssImages(Korvo::Widgets::Theming::replaceCssColors(sheet));
    Korvo::Utils::FlickrFrame* strip = m_ui.frameOutputs;
    strip->init(Qt::Vertical, 0);
    if (!sheet.isEmpty())
        strip->setStyleSheet(sheet);
    strip->setProperty("isBackground", true);
    strip->setProperty("output", true);
    // The strip's own add and scroll buttons are hidden; the two arrow buttons below the strip do
    // the scrolling instead.
    strip->addButton()->hide();
    strip->prevButton()->hide();
    strip->nextButton()->hide();
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setListSpacing(0);
    disconnect(strip, nullptr, this, nullptr);
    // An arrow is usable only while there is something left to scroll to: reaching the head
    // disables the top arrow, reaching the tail the lower one, and moving away enables them again.
    connect(strip, &Korvo::Utils::FlickrFrame::scrolledToHead, this,
            [this](bool atHead) { m_ui.toolButton_arrow_top->setEnabled(!atHead); });
    connect(strip, &Korvo::Utils::FlickrFrame::scrolledToTail, this,
            [this](bool atTail) { m_ui.toolButton_arrow_down->setEnabled(!atTail); });
    connect(m_ui.toolButton_arrow_top, &QToolButton::clicked, strip, &Korvo::Utils::FlickrFrame::scrollPrev);
    connect(m_ui.toolButton_arrow_down, &QToolButton::clicked, strip, &Korvo::Utils::FlickrFrame::scrollNext);
}

void ScreenDetailView::connectModelSignals()
{
    Model::object_brige* h = hub();
    // Dropping the old connections first keeps a slot from running twice per signal. It removes
    // every connection from this sender to this widget, so one made elsewhere must be made after
    // this method has run. The device list and the canvas view below are handled the same way.
    disconnect(h, nullptr, this, nullptr);
    // A change of the active screen and a change of the active auxiliary screen share one slot,
    // which asks the hub for the current screen itself and so needs no argument from the signal.
    connect(h, &Model::object_brige::signal_setActiveScreen, this, &ScreenDetailView::slot_currentScreenChanged);
    connect(h, &Model::object_brige::signal_activedAuxScreenChanged, this,
            &ScreenDetailView::slot_currentScreenChanged);
    connect(h, &Model::object_brige::signal_selectedOutputsChanged, this, &ScreenDetailView::slot_outputChanged);
    connect(h, &Model::object_brige::signal_selectedScreensChanged, this,
            &ScreenDetailView::slot_selectedScreensChanged);
    connect(h, &Model::object_brige::signal_SlotOnlineStateChanged, this,
            &ScreenDetailView::slot_SlotOnlineStateChanged);
    Model::DeviceList* list = Model::DeviceList::instance();
    disconnect(list, nullptr, this, nullptr);
    connect(list, &Model::DeviceList::signalDeviceScreenRemoved, this, &ScreenDetailView::slot_DeviceScreenRemoved);
    connect(list, &Model::DeviceList::signalDeviceAuxScreenRemoved, this,
            &ScreenDetailView::slot_DeviceAuxScreenRemoved);
    QGraphicsView* view = m_ui.graphicsView;
    disconnect(view, nullptr, this, nullptr);
    // The drop view reports drags and drops when it has the signals for them.
    connectViewSignal(view, SIGNAL(dropped(QString, QPointF)), this, SLOT(slot_dropped(QString, QPointF)));
    connectViewSignal(view, SIGNAL(dragEnter(QString, QPointF)), this, SLOT(slot_dragEnter(QString, QPointF)));
    connectViewSignal(view, SIGNAL(dragMove(QString, QPointF)), this, SLOT(slot_dragMove(QString, QPointF)));
    connectViewSignal(view, SIGNAL(focusOut()), this, SLOT(slot_focusOut()));
    connectViewSignal(view, SIGNAL(dragLeave()), this, SLOT(slot_dragLeave()));
}

void ScreenDetailView::initLayoutButtons()
{
    // One row per fixed grid. The name becomes a property set to true, by which a style sheet can
    // single out the button; rows and cols feed the icon and the click handler.
    const struct
    {
        QToolButton* button;
        const char* name;
        int rows;
        int cols;
    } templates[] = {{m_ui.button1x1, "Grid1_1", 1, 1}, {m_ui.button1x2, "Grid1_2", 1, 2},
                     {m_ui.button2x1, "Grid2_1", 2, 1}, {m_ui.button1x3, "Grid1_3", 1, 3},
                     {m_ui.button3x1, "Grid3_1", 3, 1}, {m_ui.button1x4, "Grid1_4", 1, 4},
                     {m_ui.button4x1, "Grid4_1", 4, 1}, {m_ui.button2x2, "Grid2_2", 2, 2}};
    for (const auto& t : templates) {
        t.button->setProperty("rows", t.rows);
        t.button->setProperty("cols", t.cols);
        t.button->setProperty(t.name, true);
        t.button->setIcon(layoutIcon(t.rows, t.cols));
        // Copied into locals so that the lambda holds plain numbers. The table is a local array,
        // and a reference into it would dangle by the time a button is clicked.
        const int rows = t.rows;
        const int cols = t.cols;
        connect(t.button, &QToolButton::clicked, this, [this, rows, cols] { slot_setGridLayout(rows, cols); });
    }
    m_ui.buttonGrid->setProperty("Grid", true);
    m_ui.buttonGrid->setIcon(layoutIcon(0, 0));
    // This is the starting state only: a device and some kind of active screen must be there.
    // Later changes follow the selection, through slot_selectedScreensChanged.
    const bool enable = hub()->activeDevice() && (hub()->activeScreen() || hub()->getActiveScreen());
    setLayoutButtonsEnabled(enable);
}

// ---- pages ----------------------------------------------------------------

void ScreenDetailView::addPage(int kind)
{
    // A second call for the same kind does nothing, so callers such as ensureGeneralPage can ask
    // for an area without checking first. Only the empty scroll area is made here; the page inside
    // comes later, through setPageWidget.
    if (findPage(kind))
        return;
    auto* area = new QScrollArea;
    area->setProperty(kSupplementTab, true);
    area->setWidgetResizable(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setProperty(kSubWidgetType, kind);
    area->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    area->setAttribute(Qt::WA_AcceptTouchEvents);
    m_pageStack->addWidget(area);
    QScrollBar* bar = area->verticalScrollBar();
    // The line under the tabs shows only while content is scrolled out of sight above. This covers
    // scrolling; switchPage sets the line again on a change of page, since each area keeps its own
    // scroll position.
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int value) { m_tabSeparator->setVisible(value != bar->minimum()); });
}

// Returns the area that holds a kind, or null if there is none. The stack still owns it, and the
// area may have no page in it yet, so callers have to test its widget() separately.
QScrollArea* ScreenDetailView::findPage(int kind) const
{
    for (int i = 0; i < m_pageStack->count(); ++i) {
        auto* area = qobject_cast<QScrollArea*>(m_pageStack->widget(i));
        if (area && area->property(kSubWidgetType).toInt() == kind)
            return area;
    }
    return nullptr;
}

// Takes ownership of the page whatever happens: it goes into the scroll area, or is deleted when
// there is no area or the area already has a page. Callers must not use the pointer afterwards.
void ScreenDetailView::setPageWidget(int kind, Core::PropertyPopupSubWidget* page)
{
    if (!page)
        return;
    QScrollArea* area = findPage(kind);
    if (!area) {
        delete page;
        return;
    }
    // The page already in place wins. QScrollArea::setWidget deletes the widget it replaces, so
    // going on would throw away a live page together with its state.
    if (qobject_cast<Core::PropertyPopupSubWidget*>(area->widget())) {
        delete page;
        return;
    }
    page->setProperty(kSupplementTab, true);
    area->setWidget(page);
}

void ScreenDetailView::ensureGeneralPage()
{
    QScrollArea* area = findPage(Destination::Internal::GeneralPage);
    if (!area || !qobject_cast<Core::PropertyPopupSubWidget*>(area->widget())) {
        Core::PropertyPopupSubWidget* page = Destination::Internal::createDestinationPage(
            Destination::Internal::GeneralPage);
        // The area has to exist before the page is handed over, because setPageWidget deletes a
        // page it finds no area for.
        addPage(Destination::Internal::GeneralPage);
        setPageWidget(Destination::Internal::GeneralPage, page);
    }
    // Runs on every call, also when the page was already there, so the tiles are brought up to
    // date each time the window is entered. The delay lets the current event finish first, and
    // with this as context the call lapses if the view is destroyed.
    QTimer::singleShot(1, this, [this] { refreshOutputTiles(); });
}

// Moves from one page to the next in a fixed order: leave the old page, build the new one if this
// is its first use, show it, then enter it. The leave comes first because it relies on the stack
// still pointing at the old page.
void ScreenDetailView::switchPage(int index)
{
    leaveSubWidget(m_pageStack->currentIndex());
    bool ok = false;
    int kind = m_tabBar->tabData(index).toInt(&ok);
    // An index without data, such as -1 when the bar has no tab, falls back to the General page.
    if (!ok)
        kind = 0;
    QScrollArea* area = findPage(kind);
    if (area && !qobject_cast<Core::PropertyPopupSubWidget*>(area->widget()))
        setPageWidget(kind, Destination::Internal::createDestinationPage(kind));
    if (area)
        m_pageStack->setCurrentWidget(area);
    else
        m_pageStack->setCurrentIndex(0);
    enterSubWidget(m_pageStack->currentIndex());
    auto* current = qobject_cast<QScrollArea*>(m_pageStack->currentWidget());
    const QScrollBar* bar = current ? current->verticalScrollBar() : nullptr;
    // The new page may have been left scrolled down, and no valueChanged arrives just because it
    // is shown, so the line is worked out afresh.
    m_tabSeparator->setVisible(bar && bar->value() != bar->minimum());
}

// Brings the tab bar in line with what the active device supports. A tab needs an active device,
// the capability, and no active screen of a type other than NormalScreen; having no active screen
// at all does not rule it out. If the bar already matches, nothing changes.
void ScreenDetailView::updateCapabilityTab(int kind, bool supported, const QString& text)
{
    const auto device = hub()->activeDevice();
    bool wanted = device && supported;
    const auto screen = hub()->getActiveScreen();
    if (screen && screen->getScreenType() != Model::ScreenBase::NormalScreen)
        wanted = false;
    int found = -1;
    for (int i = 0; i < m_tabBar->count(); ++i)
        if (m_tabBar->tabData(i).toInt() == kind)
            found = i;
    if (wanted && found < 0) {
        const int index = m_tabBar->addTab(text);
        m_tabBar->setTabData(index, kind);
    } else if (!wanted && found >= 0) {
        // Only the tab goes; its scroll area and page stay in the stack and are used again when
        // the tab returns. Removing the current tab makes the bar select another one, which runs
        // switchPage.
        m_tabBar->removeTab(found);
    }
}

void ScreenDetailView::updateOutputTab()
{
    const auto device = hub()->activeDevice();
    updateCapabilityTab(2, device && device->deviceConfig().outputAreaSupported, tabText(2));
}

void ScreenDetailView::updateAdvanceTab()
{
    const auto device = hub()->activeDevice();
    updateCapabilityTab(3, device && device->deviceConfig().borderFuseSupported, tabText(3));
}

void ScreenDetailView::slotActivedDeviceChanged()
{
    // New tabs are appended at the end, so when both are missing this order puts Output before
    // Advance.
    updateOutputTab();
    updateAdvanceTab();
}

void ScreenDetailView::enterWindow()
{
    Core::PropertyPopupSubWidget::enterWindow();
    // Page creation waits for the event loop, so entering the window returns at once.
    // enterSubWidget has to follow ensureGeneralPage, because an area without a page has nothing
    // to enter.
    QTimer::singleShot(1, this, [this] {
        ensureGeneralPage();
        enterSubWidget(m_pageStack->currentIndex());
    });
}

void ScreenDetailView::leaveWindow()
{
    Core::PropertyPopupSubWidget::leaveWindow();
    // Goes through the whole stack, not just the current page. A page that switchPage has already
    // left is thus told again, so a page's leaveWindow must cope with a call that has no matching
    // enterWindow.
    for (int i = 0; i < m_pageStack->count(); ++i)
        leaveSubWidget(i);
}

// Passes the entry on to the page at that stack index. An index out of range, such as -1 from an
// empty stack, and an area whose page has not been built are both ignored.
void ScreenDetailView::enterSubWidget(int index)
{
    if (index < 0 || index >= m_pageStack->count())
        return;
    auto* area = qobject_cast<QScrollArea*>(m_pageStack->widget(index));
    if (auto* page = area ? qobject_cast<Core::PropertyPopupSubWidget*>(area->widget()) : nullptr)
        page->enterWindow();
}

void ScreenDetailView::leaveSubWidget(int index)
{
    if (index < 0 || index >= m_pageStack->count())
        return;
    auto* area = qobject_cast<QScrollArea*>(m_pageStack->widget(index));
    if (auto* page = area ? qobject_cast<Core::PropertyPopupSubWidget*>(area->widget()) : nullptr)
        page->leaveWindow();
}

// ---- frozen PGM -----------------------------------------------------------

void ScreenDetailView::setLayoutButtonsEnabled(bool enable)
{
    for (QToolButton* b : {m_ui.button1x1, m_ui.button1x2, m_ui.button2x1, m_ui.button1x3, m_ui.button3x1,
                           m_ui.button1x4, m_ui.button4x1, m_ui.button2x2, m_ui.buttonGrid})
        b->setEnabled(enable);
}

// The kinds are treated differently. The General area is never disabled here, its page is just
// told to update; Color is disabled and told; Output and Advance are only disabled. Disabling the
// area also covers a page built later, since a widget placed in a disabled parent becomes disabled
// too.
void ScreenDetailView::setPagesEnabled(bool enable)
{
    // The General and Colour pages show the frozen tip themselves when they have one.
    for (int kind : {0, 1}) {
        QScrollArea* area = findPage(kind);
        if (!area)
            continue;
        if (kind == 1)
            area->setEnabled(enable);
        if (QWidget* page = area->widget()) {
            callIfPresent(page, "updateFrozenTip");
            if (kind == 0)
                callIfPresent(page, "updateTestPatternState");
        }
    }
    for (int kind : {2, 3})
        if (QScrollArea* area = findPage(kind))
            area->setEnabled(enable);
}

// Shows or removes the frozen look of the canvas, which has two parts: a tint drawn over the scene
// and a label laid over the view. No screen, a screen of another type or one that is not frozen
// clears both.
void ScreenDetailView::updatePGMFrozenMask(const std::shared_ptr<Model::ScreenBase>& screen)
{
    auto clearMask = [this] {
        m_ui.graphicsView->setForegroundBrush(QBrush());
        delete m_pgmFrozenMask;
        m_pgmFrozenMask = nullptr;
    };
    if (!screen || screen->getScreenType() != Model::ScreenBase::NormalScreen) {
        clearMask();
        return;
    }
    const auto regular = std::dynamic_pointer_cast<Model::Screen>(screen);
    if (!regular)
        return;
    if (!regular->isPGMFrozen()) {
        clearMask();
        return;
    }
    // An alpha of 102 out of 255 makes the tint 40 % opaque, so the layout stays readable beneath
    // it.
    m_ui.graphicsView->setForegroundBrush(QBrush(QColor(20, 182, 255, 102)));
    // The label is built once and kept while the screen stays frozen; later calls only fit it to
    // the current size of the view. As a child of the view it is also deleted with it.
    if (!m_pgmFrozenMask) {
        m_pgmFrozenMask = new QLabel(m_ui.graphicsView);
        m_pgmFrozenMask->setProperty("pgmFrozenMask", true);
        auto* picture = new QLabel(m_pgmFrozenMask);
        picture->setProperty("pgmFrozenMaskPic", true);
        picture->setFixedSize(50, 56);
        picture->move(16, 16);
    }
    const QRect r = m_ui.graphicsView->rect();
    m_pgmFrozenMask->setFixedSize(r.size());
    m_pgmFrozenMask->move(r.topLeft());
    m_pgmFrozenMask->show();
}

void ScreenDetailView::onFrozenStatusChanged(const std::weak_ptr<Model::Screen>& weak)
{
    const auto screen = weak.lock();
    // The screen may be gone by now, or another may have become active. The pages and the mask
    // stand for the active screen, so news about any other is dropped.
    if (!screen || screen != hub()->activeScreen())
        return;
    setPagesEnabled(!screen->isPGMFrozen());
    updatePGMFrozenMask(screen);
}

void ScreenDetailView::hideEvent(QHideEvent* event)
{
    Core::PropertyPopupSubWidget::hideEvent(event);
    // isHidden reads the widget's own state and not that of its parents. The pointer is cleared at
    // once because deleteLater destroys the widget only when control is back in the event loop.
    if (m_locationWidget && !m_locationWidget->isHidden()) {
        m_locationWidget->deleteLater();
        m_locationWidget = nullptr;
    }
}

// ---- zoom -------------------------------------------------------------------

void ScreenDetailView::applyScale()
{
    // scale() multiplies onto the current transform, so it has to be reset first; otherwise
    // applying 1.25 twice would give 1.5625. Callers set m_scale beforehand, and the signal keeps
    // the displayed text in step with it.
    m_ui.graphicsView->resetTransform();
    m_ui.graphicsView->scale(m_scale, m_scale);
    emit signal_setScaleText(Destination::Internal::scaleText(m_scale));
}

void ScreenDetailView::on_buttonZoomIn_clicked()
{
    // The last factor that may still grow is 1.75, where 1.5 > 1.5 is false; at 2.0 the click is
    // ignored.
    if (m_scale - 0.25 > 1.5)
        return;
    m_scale = Destination::Internal::zoomInFactor(m_scale);
    applyScale();
}

void ScreenDetailView::on_buttonZoomOut_clicked()
{
    // The last factor that may still shrink is 0.5, where 0.25 < 0.25 is false; anything smaller
    // is left alone.
    if (m_scale - 0.25 < 0.25)
        return;
    m_scale = Destination::Internal::zoomOutFactor(m_scale);
    applyScale();
}

void ScreenDetailView::slot_buttonAdaptClicked()
{
    const auto screen = hub()->getActiveScreen();
    Fenwald::ScreenLayoutWidget* layout = screen ? findLayoutWidget(screen) : nullptr;
    if (!layout)
        return;
    // Going back to 1.0 comes before measuring, because scroll bars appear as needed and the scale
    // in force can change the size of the viewport.
    m_scale = 1.0;
    applyScale();
    const QSize viewport = m_ui.graphicsView->viewport()->rect().size();
    const QRectF target = layout->tangentRectangleRect();
    m_ui.graphicsView->centerOn(target.center());
    // An empty layout is centred but not scaled, which also keeps the division below away from
    // zero.
    if (target.width() <= 0 || target.height() <= 0)
        return;
    // The tighter direction decides: an 800 x 600 viewport and a 1000 x 600 target give 0.8 and
    // 1.0, so 0.8 goes to fitFactor. A layout that already fits stays at 1.0 and is not enlarged.
    const double ratio = std::min(viewport.height() / target.height(), viewport.width() / target.width());
    if (ratio < 1.0) {
        m_scale = Destination::Internal::fitFactor(ratio);
        applyScale();
    }
}

// ---- model reactions --------------------------------------------------------

void ScreenDetailView::slot_currentScreenChanged()
{
    const auto screen = hub()->getActiveScreen();
    // Comes first because slot_buttonAdaptClicked below looks up the layout widget of this screen
    // and does nothing without one. A null screen is passed on too, and then the tiles, zoom and
    // pages are left as they are.
    showScreen(screen);
    if (!screen)
        return;
    // The output tiles are rebuilt only when the type of screen differs from the one last listed,
    // so switching between screens of one type skips that work.
    if (int(screen->getScreenType()) != m_listedScreenType) {
        m_listedScreenType = int(screen->getScreenType());
        refreshOutputTiles();
    }
    slot_buttonAdaptClicked();
    setPagesEnabled(true);
    const auto regular = std::dynamic_pointer_cast<Model::Screen>(screen);
    if (regular && regular->isPGMFrozen()) {
        setPagesEnabled(false);
        updatePGMFrozenMask(screen);
    }
}

void ScreenDetailView::slot_screenDataChanged(std::weak_ptr<Model::ScreenBase> weak)
{
    const auto screen = weak.lock();
    // A screen that has no layout widget on the canvas is not drawn, so changes to it need no
    // redraw.
    if (screen && findLayoutWidget(screen))
        showScreen(screen);
}

void ScreenDetailView::slot_screenMosaicRectChanged(std::shared_ptr<Model::ScreenBase> screen)
{
    const auto active = hub()->getActiveScreen();
    const auto device = active ? active->getParent() : nullptr;
    // Only devices that place outputs freely have their layout moved with the window position.
    if (!device || !device->deviceConfig().freeOutputPlacement)
        return;
    Fenwald::ScreenLayoutWidget* layout = findLayoutWidget(active);
    if (!layout)
        return;
    if (const auto regular = std::dynamic_pointer_cast<Model::Screen>(screen)) {
        const QPoint w = regular->getWindowPos();
        // Mosaic pixels become scene units by integer division, which drops the remainder: (1925,
        // 1080) moves the layout to (192, 108).
        layout->setPos(w.x() / 10, w.y() / 10);
    }
}

void ScreenDetailView::slot_selectedScreensChanged()
{
    const bool enable = !hub()->selectedScreen().empty() || !hub()->selectedAuxScreen().empty();
    setLayoutButtonsEnabled(enable);
}

void ScreenDetailView::slot_SlotOnlineStateChanged(std::weak_ptr<Model::Slot> weak)
{
    const auto slot = weak.lock();
    // While the view is hidden nothing is refreshed; ensureGeneralPage refreshes the tiles on the
    // next entry anyway. Slots other than output cards have no bearing on them.
    if (slot && isVisible() && slot->getType() == Model::Slot::OutputCard)
        refreshOutputTiles();
}

// The pointer serves only as a key and is never dereferenced. The entry has to go along with its
// connections, or a later screen created at the same address would be taken for this one. A screen
// without an entry is ignored.
void ScreenDetailView::dropScreenConnections(Model::ScreenBase* screen)
{
    auto it = m_screenConnections.find(screen);
    if (it == m_screenConnections.end())
        return;
    for (const QMetaObject::Connection& c : it.value())
        QObject::disconnect(c);
    m_screenConnections.erase(it);
}

void ScreenDetailView::slot_DeviceScreenRemoved(std::weak_ptr<Model::Device>, std::shared_ptr<Model::Screen> screen)
{
    dropScreenConnections(screen.get());
}

void ScreenDetailView::slot_DeviceAuxScreenRemoved(std::weak_ptr<Model::Device>,
                                                   std::shared_ptr<Model::AuxScreen> screen)
{
    dropScreenConnections(screen.get());
}

void ScreenDetailView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The canvas size has changed with the widget, so the screen is shown again and the scale
    // widget renewed, as after a move of the splitter.
    showScreen(hub()->getActiveScreen());
    createScaleWidget();
}

void ScreenDetailView::retranslateUi()
{
    for (int i = 0; i < m_tabBar->count(); ++i) {
        // The text is looked up by the stored kind, because tab positions shift when capability
        // tabs come and go.
        const QString text = tabText(m_tabBar->tabData(i).toInt());
        if (!text.isEmpty())
            m_tabBar->setTabText(i, text);
    }
    const auto screen = hub()->activeScreen();
    Fenwald::ScreenLayoutWidget* layout = screen ? findLayoutWidget(screen) : nullptr;
    if (!layout)
        return;
    // Every item's tip takes the new language, and an offline output's item shows it again:
    // its tool tip is the one shown.
    for (const Model::weak_ROutput& output : screen->getOutputs()) {
        if (!output)
            continue;
        const QPair<int, int> order = output->getOrder();
        // The pair from getOrder picks the item, and an output with no item on the canvas is
        // skipped. The tip text is set on online outputs as well, but switched on only for offline
        // ones.
        if (Fenwald::ScreenItemWidget* item = layout->findItemWidget(order.first, order.second)) {
            item->setTips(tr("The output card has been removed"));
            item->setShowTipsEnable(!output->getIsOnline());
            item->setMosaicRect(Tarvik::OutputControl(output.get()).getOutpoutActiveRect());
        }
    }
}
