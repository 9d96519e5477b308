/*
 * Builds a fixed-size dialog in code and refills one row of picture buttons from
 * Model::LayerLayout whenever the tab changes. tabChanged turns the tab's stored number into a
 * layer count and passes the matching templates to showLayouts, which replaces the buttons held by
 * the button group. A click travels from the group to clicked, which stores the template's name
 * and accepts, so a caller reads currentLayout() once the dialog was accepted. Closing the dialog
 * or deactivating its window ends it with result 0 and leaves the stored name as it was.
 */
#include "layerlayoutwidget.h"

#include <model/layerlayout.h>

#include <QEvent>
#include <QVariant>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

LayerLayoutWidget::LayerLayoutWidget(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QStringLiteral("LayerLayoutWidget"));
    setFixedSize(462, 141);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_titleFrame = new QFrame(this);
    m_titleFrame->setObjectName(QStringLiteral("frame"));
    auto* titleRow = new QHBoxLayout(m_titleFrame);
    titleRow->setContentsMargins(8, 0, 4, 0);
    m_title = new QLabel(m_titleFrame);
    m_title->setObjectName(QStringLiteral("label"));
    m_close = new QToolButton(m_titleFrame);
    m_close->setObjectName(QStringLiteral("toolButton"));
    m_close->setIconSize(QSize(24, 21));
    m_close->setText(QStringLiteral("x"));
    titleRow->addWidget(m_title);
    titleRow->addStretch();
    titleRow->addWidget(m_close);
    layout->addWidget(m_titleFrame);
    m_tabFrame = new QFrame(this);
    m_tabFrame->setObjectName(QStringLiteral("frame_tabBar"));
    auto* tabRow = new QHBoxLayout(m_tabFrame);
    tabRow->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabFrame);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrollArea"));
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_contents = new QWidget(m_scroll);
    m_contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_row = new QHBoxLayout(m_contents);
    m_row->setContentsMargins(6, 5, 4, 20);
    m_scroll->setWidget(m_contents);
    layout->addWidget(m_scroll);

    setProperty("LayoutSelectionQFrame", true);
    m_titleFrame->setProperty("LayoutSelectionQFrame", true);
    m_close->setProperty("closeScreenLayout", true);
    m_scroll->setProperty("layerLayout", true);
    m_scroll->horizontalScrollBar()->setProperty("layoutHBar", true);
    setAttribute(Qt::WA_AcceptTouchEvents);
    m_contents->setAttribute(Qt::WA_AcceptTouchEvents);
    m_contents->installEventFilter(this);
    m_buttons.setExclusive(true);
    connect(m_close, &QToolButton::clicked, this, &LayerLayoutWidget::on_toolButton_clicked);

    m_tabBar = new QTabBar(m_tabFrame);
    m_tabBar->setProperty("layerLayout", true);
    tabRow->addWidget(m_tabBar);
    // The order has to match counts in tabChanged: the tab labelled 4 stores the number 1, which
    // picks LayerLayout::Four there.
    const char* tabs[] = {QT_TR_NOOP("all"), "4", "3", "2", "1"};
    for (int i = 0; i < 5; ++i) {
        m_tabBar->addTab(i == 0 ? tr(tabs[i]) : QString::fromLatin1(tabs[i]));
        m_tabBar->setTabData(i, i);
    }
    connect(m_tabBar, &QTabBar::currentChanged, this, &LayerLayoutWidget::tabChanged);
    retranslateUi();
    // Adding the first tab made it current before the connect above, so no signal has filled the
    // row yet; this call shows the templates of tab 0.
    tabChanged(0);
}

LayerLayoutWidget::~LayerLayoutWidget() = default;

void LayerLayoutWidget::retranslateUi()
{
    m_title->setText(tr("Layer Layout Templates"));
    if (m_tabBar)
        m_tabBar->setTabText(0, tr("all"));
}

bool LayerLayoutWidget::eventFilter(QObject* watched, QEvent* event)
{
    return QDialog::eventFilter(watched, event);
}

bool LayerLayoutWidget::event(QEvent* event)
{
    // Ending the dialog hides it, and that can bring a deactivation of its own; the visibility
    // test keeps such a late event from replacing an accepted result with 0.
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        done(0);
    return QDialog::event(event);
}

void LayerLayoutWidget::tabChanged(int index)
{
    static const Model::LayerLayout::LayerCount counts[] = {Model::LayerLayout::All, Model::LayerLayout::Four,
                                                            Model::LayerLayout::Three, Model::LayerLayout::Two,
                                                            Model::LayerLayout::One};
    // An index without a tab yields an invalid QVariant, which converts to 0 and so selects All;
    // the range check keeps d inside the five entries of counts.
    const int d = m_tabBar->tabData(index).toInt();
    if (d < 0 || d > 4)
        return;
    showLayouts(Model::LayerLayout::instance()->getLayout(counts[d]));
}

void LayerLayoutWidget::showLayouts(const QList<Model::Layout>& layouts)
{
    // takeAt hands over only the layout item; the button it pointed to lives on until the loop
    // below deletes it.
    while (QLayoutItem* item = m_row->takeAt(0))
        delete item;
    // buttons() returns a copy of the list, so removing and deleting inside the loop does not
    // disturb the iteration.
    for (QAbstractButton* b : m_buttons.buttons()) {
        m_buttons.removeButton(b);
        delete b;
    }
    for (const Model::Layout& layout : layouts) {
        auto* b = new QToolButton(m_contents);
        b->setIcon(QIcon(layout.picture));
        b->setFixedSize(89, 58);
        b->setIconSize(QSize(77, 46));
        b->setCheckable(true);
        b->setProperty("ptr", layout.name);
        b->setProperty("layerLayoutSelector", true);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        b->installEventFilter(this);
        m_buttons.addButton(b);
        m_row->addWidget(b, 36);
    }
    // showLayouts runs on each tab change while m_buttons lives on; without this disconnect one
    // click would call the slot once for every run so far.
    disconnect(&m_buttons, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
               &LayerLayoutWidget::clicked);
    connect(&m_buttons, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &LayerLayoutWidget::clicked);
}

void LayerLayoutWidget::on_toolButton_clicked()
{
    done(0);
}

void LayerLayoutWidget::clicked(QAbstractButton* button)
{
    if (!button) {
        reject();
        return;
    }
    // The name has to be stored first, because accept() emits accepted and finished, whose
    // receivers may read currentLayout().
    m_currentLayout = button->property("ptr").toString();
    accept();
}
