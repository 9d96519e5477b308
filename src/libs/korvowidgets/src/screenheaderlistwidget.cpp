#include <korvowidgets/screenheaderlistwidget.h>
#include <korvowidgets/theming.h>
#include <korvowidgets/touchcheckbox.h>

#include <model/objectbrige.h>

#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace Korvo {
namespace Widgets {

namespace {

std::shared_ptr<Model::AuxScreen> auxOf(QAbstractButton* button)
{
    auto* item = qobject_cast<ScreenHeaderItem*>(button);
    if (!item)
        return {};
    return std::dynamic_pointer_cast<Model::AuxScreen>(item->screen().lock());
}

} // namespace

ScreenHeaderListWidget::ScreenHeaderListWidget(QWidget* parent) : NaviSliderFrame(parent)
{
    setStyleSheet(Theming::themedStyleSheet(QStringLiteral(":/darkstyle/navisliderframe.css")));
    m_multi = new TouchCheckBox(this);
    m_multi->setText(tr("MultiSelect"));
    setOrientation(Qt::Horizontal);
    setNaviButtonVisible(NaviAdd, false);
    setNaviButtonVisible(NaviClear, false);
    setContentLayoutContentsMargins(0, 0, 0, 0);
    setContentLayoutSpacing(0);
    setMainLayoutContentsMargins(0, 0, 0, 0);
    setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connectItemToggledConnection(true);
    m_multiConnection = connect(m_multi, &TouchCheckBox::clicked, this, &ScreenHeaderListWidget::slot_multiCheckboxChecked);
    m_prev->setProperty("screenHeaderPreBtn", true);
    m_next->setProperty("screenHeaderNextBtn", true);
    for (QToolButton* b : {m_prev, m_next}) {
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
    m_scrollArea->installEventFilter(this);
}

void ScreenHeaderListWidget::setMainLayout()
{
    contentLayout()->setSpacing(0);
    m_scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    for (QToolButton* b : {m_prev, m_next}) {
        b->setFixedWidth(36);
        b->setIconSize(QSize(36, 36));
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    m_mainLayout->addWidget(m_scrollArea);
    m_mainLayout->addWidget(m_prev);
    m_mainLayout->addWidget(m_next);
    m_mainLayout->addWidget(m_multi);
}

void ScreenHeaderListWidget::retranslateUi()
{
    if (m_multi)
        m_multi->setText(tr("MultiSelect"));
}

void ScreenHeaderListWidget::connectItemToggledConnection(bool on)
{
    if (on)
        connect(this, &NaviSliderFrame::itemToggled, this, &ScreenHeaderListWidget::slot_screenItemToggleg);
    else
        disconnect(this, &NaviSliderFrame::itemToggled, this, nullptr);
}

void ScreenHeaderListWidget::setMultiBoxSilently(bool checked)
{
    disconnect(m_multiConnection);
    m_multi->setChecked(checked);
    m_multiConnection = connect(m_multi, &TouchCheckBox::clicked, this, &ScreenHeaderListWidget::slot_multiCheckboxChecked);
}

void ScreenHeaderListWidget::initListWidgetItem()
{
    auto* hub = Model::object_brige::instance();
    auto device = hub->activeDevice();
    if (!device) {
        contentButtonsHide();
        return;
    }
    const auto auxScreens = device->getAuxScreens();
    if (hub->selectedAuxScreen().empty() && !auxScreens.empty()) {
        hub->appendSelectedAuxScreen(std::weak_ptr<Model::AuxScreen>(auxScreens.front()));
        hub->setActivedAuxScreen(auxScreens.front());
    }
    initAuxScreenItemList();
    contentFrameResize();
    resizeScreenItems(m_scrollArea->viewport()->size());
    setMultiBoxSilently(hub->selectedAuxScreen().size() >= 2);
}

void ScreenHeaderListWidget::initAuxScreenItemList()
{
    contentButtonsHide();
    auto* hub = Model::object_brige::instance();
    auto device = hub->activeDevice();
    if (!device)
        return;
    const auto selection = hub->selectedAuxScreen();
    connectItemToggledConnection(false);
    buttonGroup()->setExclusive(false);
    for (const auto& aux : device->getAuxScreens()) {
        ScreenHeaderItem* item = nullptr;
        if (NaviSliderContentButton* hidden = getFirstHideContentButton()) {
            hidden->setChecked(false);
            hidden->show();
            item = qobject_cast<ScreenHeaderItem*>(hidden);
        }
        if (!item)
            item = new ScreenHeaderItem(std::weak_ptr<Model::ScreenBase>(aux), nullptr);
        addContentButton(item);
        item->setScreen(std::weak_ptr<Model::ScreenBase>(aux));
        item->setChecked(std::find(selection.begin(), selection.end(), aux) != selection.end());
    }
    buttonGroup()->setExclusive(selection.size() < 2);
    connectItemToggledConnection(true);
}

void ScreenHeaderListWidget::resizeScreenItems(QSize size)
{
    auto device = Model::object_brige::instance()->activeDevice();
    const int n = device ? int(device->getAuxScreens().size()) : 0;
    if (n == 0)
        return;
    const int w = size.width() - 2;
    QList<QWidget*> headers;
    for (int i = 0; i < contentLayout()->count(); ++i) {
        if (auto* item = qobject_cast<ScreenHeaderItem*>(contentLayout()->itemAt(i)->widget()))
            headers.append(item);
    }
    if (n * ScreenHeaderItem::getMaxWidth() < w) {
        int used = 0;
        for (int i = 0; i < headers.size(); ++i) {
            if (i == n - 1) {
                headers.at(i)->setFixedWidth(w - used);
            } else {
                headers.at(i)->setFixedWidth(w / n);
                if (i < n - 1)
                    used += w / n;
            }
        }
    } else {
        for (QWidget* h : headers)
            h->setFixedWidth(ScreenHeaderItem::getMaxWidth());
    }
    contentFrameResize();
}

bool ScreenHeaderListWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scrollArea) {
        if (event->type() == QEvent::Resize)
            resizeScreenItems(static_cast<QResizeEvent*>(event)->size());
        else if (event->type() == QEvent::Show)
            resizeScreenItems(m_scrollArea->viewport()->size());
    }
    return NaviSliderFrame::eventFilter(watched, event);
}

void ScreenHeaderListWidget::resizeEvent(QResizeEvent* event)
{
    NaviSliderFrame::resizeEvent(event);
    resizeScreenItems(m_scrollArea->viewport()->size());
}

void ScreenHeaderListWidget::slot_screenItemToggleg(QAbstractButton* button, bool checked)
{
    auto screen = auxOf(button);
    if (!screen)
        return;
    auto* hub = Model::object_brige::instance();
    if (!checked) {
        bool anyChecked = false;
        for (QAbstractButton* b : buttonGroup()->buttons())
            anyChecked = anyChecked || b->isChecked();
        if (!anyChecked) {
            button->setChecked(true);
            return;
        }
        hub->removeSelectedAuxScreen(screen);
        return;
    }
    hub->appendSelectedAuxScreen(std::weak_ptr<Model::AuxScreen>(screen));
    if (!m_multi->isChecked())
        hub->setActivedAuxScreen(screen);
}

void ScreenHeaderListWidget::slot_multiCheckboxChecked(bool checked)
{
    auto* hub = Model::object_brige::instance();
    if (!hub->activeDevice())
        return;
    if (!checked) {
        const auto active = hub->activeAuxScreen();
        connectItemToggledConnection(false);
        buttonGroup()->setExclusive(false);
        for (QAbstractButton* b : buttonGroup()->buttons())
            b->setChecked(active && auxOf(b) == active);
        connectItemToggledConnection(true);
        if (active) {
            hub->clearAuxScreenList(false);
            hub->appendSelectedAuxScreen(std::weak_ptr<Model::AuxScreen>(active));
        } else {
            hub->clearAuxScreenList(true);
        }
    }
    buttonGroup()->setExclusive(!checked);
}

} // namespace Widgets
} // namespace Korvo
