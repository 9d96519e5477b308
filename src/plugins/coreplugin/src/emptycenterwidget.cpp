#include "emptycenterwidget.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Core {
namespace Internal {

EmptyCenterWidget::EmptyCenterWidget(QWidget* parent)
    : Korvo::Widgets::ICenterWidget("Korvo.EmptyCenter", parent)
{
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("EmptyCenterLabel"));
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label);
    retranslateUi();
}

void EmptyCenterWidget::retranslateUi()
{
    m_label->setText(tr("Select a mode above to begin."));
}

} // namespace Internal
} // namespace Core
