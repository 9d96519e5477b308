#include "presetcentralwidget.h"

#include <mordane/presetmainwidget.h>
#include "presetsupplementwidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Mordane {
namespace Internal {

PresetCentralWidget::PresetCentralWidget(QWidget* parent)
    : Korvo::Widgets::ICenterWidget(Zelk::Utils::Id("Mordane.Central"), parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_frameLayout = new QVBoxLayout;
    m_frameLayout->setContentsMargins(0, 0, 0, 0);
    m_frameLayout->setSpacing(0);
    m_supplement = new PresetSupplementWidget(nullptr);
    m_frame = new QFrame(nullptr);
    m_frame->setFixedWidth(480);
    m_frame->setLayout(m_frameLayout);
}

PresetCentralWidget::~PresetCentralWidget()
{
    // The grid page is shared: hand it back before the frame goes.
    PresetMainWidget* page = PresetMainWidget::getPresetMainWindow();
    if (page->parentWidget() == m_frame) {
        m_frameLayout->removeWidget(page);
        page->setParent(nullptr);
    }
    delete m_supplement;
    delete m_frame;
}

void PresetCentralWidget::enterWindow()
{
    ICenterWidget::enterWindow();
    PresetMainWidget* page = PresetMainWidget::getPresetMainWindow();
    m_frameLayout->addWidget(page);
    page->show();
    m_layout->addWidget(m_frame);
    m_layout->addWidget(m_supplement);
    m_supplement->enterWindow();
    page->enterWindow();
}

void PresetCentralWidget::leaveWindow()
{
    ICenterWidget::leaveWindow();
    PresetMainWidget* page = PresetMainWidget::getPresetMainWindow();
    m_frameLayout->removeWidget(page);
    m_layout->removeWidget(m_frame);
    m_layout->removeWidget(m_supplement);
    page->leaveWindow();
    m_supplement->leaveWindow();
}

} // namespace Internal
} // namespace Mordane
