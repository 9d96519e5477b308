/*
 * Builds a frameless pop-up with two rows of tabs and turns a tab change into a signal that
 * carries ids. The ids travel as tab data, so a tab's position need not match its id. The setters
 * cut the tab signals, change the bars and join the signals again, so that their own changes are
 * not taken for a choice. A change that does arrive closes the window first, which sends
 * signal_close, and then reports the choice.
 */
#include "typeselectedwidget.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

TypeSelectedWidget::TypeSelectedWidget(QWidget *parent) : QDialog(parent)
{
    // Qt::Popup makes a click outside close the window; that path ends in closeEvent() as well, so
    // signal_close is sent although nothing was chosen.
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_capacityLabel = new QLabel;
    m_connectorLabel = new QLabel;
    for (QLabel *label : {m_capacityLabel, m_connectorLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
    m_capacityTabs = new QTabBar;
    m_capacityTabs->setProperty("isSwitchTabBar", true);
    m_capacityTabs->setFixedWidth(164);
    m_capacityTabs->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_connectorTabs = new QTabBar;
    m_connectorTabs->setProperty("isSwitchTabBar", true);
    m_connectorTabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    auto *labels = new QVBoxLayout;
    labels->setSpacing(24);
    labels->setContentsMargins(12, 0, 0, 12);
    labels->addStretch();
    labels->addWidget(m_capacityLabel);
    labels->addWidget(m_connectorLabel);
    labels->addStretch();
    auto *bars = new QVBoxLayout;
    bars->setSpacing(8);
    bars->setContentsMargins(0, 0, 12, 12);
    bars->addStretch();
    bars->addWidget(m_capacityTabs);
    bars->addWidget(m_connectorTabs);
    bars->addStretch();
    auto *frame = new QFrame;
    frame->setProperty("isSwitchSubCard", true);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout(frame);
    row->setSpacing(8);
    row->addStretch();
    row->addLayout(labels);
    row->addLayout(bars);
    row->addStretch();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    setFixedSize(370, 120);
    retranslateUi();
    connectTabBars();
}

void TypeSelectedWidget::retranslateUi()
{
    if (m_capacityLabel)
        m_capacityLabel->setText(tr("Capacity:"));
    if (m_connectorLabel)
        m_connectorLabel->setText(tr("Connector:"));
}

// Qt::UniqueConnection keeps a repeated call from joining a slot twice, which would report one
// choice two times.
void TypeSelectedWidget::connectTabBars()
{
    connect(m_capacityTabs, &QTabBar::currentChanged, this, &TypeSelectedWidget::slot_capacityModeChanged,
            Qt::UniqueConnection);
    connect(m_connectorTabs, &QTabBar::currentChanged, this, &TypeSelectedWidget::slot_connectorSelectionChanged,
            Qt::UniqueConnection);
}

void TypeSelectedWidget::disconnectTabBars()
{
    disconnect(m_capacityTabs, &QTabBar::currentChanged, this, &TypeSelectedWidget::slot_capacityModeChanged);
    disconnect(m_connectorTabs, &QTabBar::currentChanged, this, &TypeSelectedWidget::slot_connectorSelectionChanged);
}

// Replaces the tabs of one bar with the signals cut, since both removing and inserting tabs can
// emit currentChanged. The map is walked in key order. With the ids 1 and 2, the first insertion
// at 1 finds an empty bar and lands at index 0, the second lands at index 1; the tab data still
// says 1 and 2.
template <class Map> void TypeSelectedWidget::fill(QTabBar *bar, QLabel *label, const Map &entries)
{
    disconnectTabBars();
    // The count is read beforehand because it shrinks with the removals; index 0 is the next tab
    // every time.
    const int count = bar->count();
    for (int i = 0; i < count; ++i)
        bar->removeTab(0);
    bar->update();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        // The id is the wanted index; past the end the tab is appended.
        const int index = bar->insertTab(int(it->id), it->name);
        bar->setTabData(index, int(it->id));
    }
    connectTabBars();
    // With one entry or none there is nothing to choose, so the label and the bar disappear
    // together.
    const bool several = entries.size() > 1;
    label->setVisible(several);
    bar->setVisible(several);
}

void TypeSelectedWidget::setCapacityModes(const QMap<uchar, Model::s_Capacity> &modes)
{
    fill(m_capacityTabs, m_capacityLabel, modes);
}

void TypeSelectedWidget::setConnectorGroups(const QMap<uchar, Model::s_ConnectorGroup> &groups)
{
    fill(m_connectorTabs, m_connectorLabel, groups);
}

// Looks for the tab by its stored id, not by its position. An id that is not found selects index
// 0; if several tabs carried the id, the last would win.
void TypeSelectedWidget::selectById(QTabBar *bar, int id)
{
    int index = 0;
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabData(i).toInt() == id)
            index = i;
    bar->setCurrentIndex(index);
}

// The signals are cut because a selection made by the program would otherwise close the window and
// be reported as a choice.
void TypeSelectedWidget::setCurrentCapacityMode(int id)
{
    disconnectTabBars();
    selectById(m_capacityTabs, id);
    connectTabBars();
}

void TypeSelectedWidget::setCurrentConnectorGroup(int id)
{
    disconnectTabBars();
    selectById(m_connectorTabs, id);
    connectTabBars();
}

void TypeSelectedWidget::slot_capacityModeChanged()
{
    // The id is read before close(), because signal_close goes out during that call and its
    // receivers may change the bars.
    const int mode = m_capacityTabs->tabData(m_capacityTabs->currentIndex()).toInt();
    close();
    emit signal_capacityModeChanged(mode);
}

// Reports the pair, because a connector group is chosen within a capacity mode. An empty capacity
// bar has the current index -1, whose tab data is invalid and reads as mode 0.
void TypeSelectedWidget::slot_connectorSelectionChanged()
{
    const int mode = m_capacityTabs->tabData(m_capacityTabs->currentIndex()).toInt();
    const int group = m_connectorTabs->tabData(m_connectorTabs->currentIndex()).toInt();
    close();
    emit signal_connectorSelectionChanged(mode, group);
}

void TypeSelectedWidget::closeEvent(QCloseEvent *event)
{
    emit signal_close(m_slotPosition);
    QDialog::closeEvent(event);
}

void TypeSelectedWidget::focusOutEvent(QFocusEvent *event)
{
    QDialog::focusOutEvent(event);
}
