#include "presetfunctionwidget.h"

#include <QFrame>
#include <QVariant>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Mordane {

namespace {
QHBoxLayout* centredRow(QPushButton* button)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(button, 0, Qt::AlignCenter);
    row->addStretch();
    return row;
}
} // namespace

PresetFunctionWidget::PresetFunctionWidget(QWidget* parent)
    : QDialog(parent, Qt::WindowFlags())
{
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    m_frame = new QFrame(this);
    m_frame->setProperty("PresetFrame", true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_frame);

    m_savePVW = new QPushButton(tr("Save PVW"), m_frame);
    m_savePVW->setAutoDefault(false);
    m_savePVW->setProperty("presetfunsavepvw", true);
    m_clear = new QPushButton(tr("Clear"), m_frame);
    m_clear->setProperty("presetfunbutton", true);

    auto* body = new QVBoxLayout(m_frame);
    body->setContentsMargins(16, 16, 16, 16);
    body->setSpacing(10);
    body->addLayout(centredRow(m_savePVW));
    body->addLayout(centredRow(m_clear));

    connect(m_savePVW, &QPushButton::pressed, this, &PresetFunctionWidget::slot_SavePVW);
    connect(m_clear, &QPushButton::pressed, this, &PresetFunctionWidget::slot_Clear);
    setAttribute(Qt::WA_DeleteOnClose);
}

void PresetFunctionWidget::setClearVisible(bool visible)
{
    m_clear->setVisible(visible);
}

void PresetFunctionWidget::slot_SavePVW()
{
    emit sig_SavePVW();
    close();
}

void PresetFunctionWidget::slot_Clear()
{
    emit sig_Clear();
    close();
}

} // namespace Mordane
