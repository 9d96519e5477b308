/*
 * Hosts the one shared preset grid inside a page of its own while that page is open. Entering
 * moves the grid from wherever it sits into this page's layout, and leaving takes it out again,
 * hidden and without a parent, so that another page can pick it up.
 */
#include <mordane/presetgridpage.h>

#include <mordane/presetmainwidget.h>

#include <QHBoxLayout>

namespace Mordane {

PresetGridPage::PresetGridPage(const char* modeId, QWidget* parent)
    : Core::PropertyPopupSubWidget(parent), m_content(new QWidget)
{
    m_modeId = Zelk::Utils::Id(modeId);
    auto* layout = new QHBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

PresetGridPage::~PresetGridPage()
{
    // The grid outlives every host: it is taken out before the content goes.
    if (holdsGrid()) {
        PresetMainWidget* grid = PresetMainWidget::getPresetMainWindow();
        m_content->layout()->removeWidget(grid);
        grid->setParent(nullptr);
    }
    delete m_content;
}

// Read from the grid's parent, so there is no separate flag that could go stale.
bool PresetGridPage::holdsGrid() const
{
    return PresetMainWidget::getPresetMainWindow()->parentWidget() == m_content;
}

void PresetGridPage::retranslateUi()
{
    PresetMainWidget::getPresetMainWindow()->retranslateUi();
}

void PresetGridPage::enterWindow()
{
    Core::PropertyPopupSubWidget::enterWindow();
    PresetMainWidget* grid = PresetMainWidget::getPresetMainWindow();
    grid->enterWindow();
    grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_content->layout()->addWidget(grid);
    grid->show();
}

void PresetGridPage::leaveWindow()
{
    Core::PropertyPopupSubWidget::leaveWindow();
    // Another page may have taken the grid meanwhile, and it must not be pulled out of that host.
    if (!holdsGrid())
        return;
    PresetMainWidget* grid = PresetMainWidget::getPresetMainWindow();
    grid->leaveWindow();
    m_content->layout()->removeWidget(grid);
    grid->hide();
    grid->setParent(nullptr);
}

} // namespace Mordane
