/*
 * Lends the process's one preset grid to this page's content widget between enterWindow and
 * leaveWindow. Entering moves the grid into the layout, and leaving takes it out without
 * destroying it. The grid's parent widget tells who holds it, so leaving and destruction both
 * check holdsGrid first.
 */
#include "presetpropertypage.h"

#include <mordane/presetmainwidget.h>

#include <QHBoxLayout>

namespace Programming {
namespace Internal {

PresetPropertyPage::PresetPropertyPage(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent), m_content(new QWidget)
{
    m_modeId = Zelk::Utils::Id("Programming");
    auto* layout = new QHBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

PresetPropertyPage::~PresetPropertyPage()
{
    // The grid outlives every host: it is taken out before the content goes.
    if (holdsGrid()) {
        Mordane::PresetMainWidget* grid = Mordane::PresetMainWidget::getPresetMainWindow();
        m_content->layout()->removeWidget(grid);
        // Deleting m_content would delete the grid with it if it were still its child.
        grid->setParent(nullptr);
    }
    delete m_content;
}

bool PresetPropertyPage::holdsGrid() const
{
    return Mordane::PresetMainWidget::getPresetMainWindow()->parentWidget() == m_content;
}

void PresetPropertyPage::retranslateUi()
{
    Mordane::PresetMainWidget::getPresetMainWindow()->retranslateUi();
}

void PresetPropertyPage::enterWindow()
{
    Core::PropertyPopupSubWidget::enterWindow();
    Mordane::PresetMainWidget* grid = Mordane::PresetMainWidget::getPresetMainWindow();
    grid->enterWindow();
    grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // addWidget makes the grid a child of m_content, which also takes it away from another host
    // that still had it.
    m_content->layout()->addWidget(grid);
    grid->show();
}

void PresetPropertyPage::leaveWindow()
{
    Core::PropertyPopupSubWidget::leaveWindow();
    // Another host may have taken the grid since; it is then left alone.
    if (!holdsGrid())
        return;
    Mordane::PresetMainWidget* grid = Mordane::PresetMainWidget::getPresetMainWindow();
    grid->leaveWindow();
    m_content->layout()->removeWidget(grid);
    grid->hide();
    grid->setParent(nullptr);
}

} // namespace Internal
} // namespace Programming
