/*
 * Builds a tool button laid out as a tile: a thumbnail, a name field, a line of frame text, a thin
 * rule and a row with an edit and a delete button. The name field is locked except during an edit:
 * a click on the edit button unlocks and focuses it, and when the line edit reports that editing
 * is finished, the new text goes out through signal_modifyName and the field is locked again. A
 * click on delete is only passed on as signal_deteleThumb, so removing the tile is left to the
 * receiver.
 */
#include <korvowidgets/materaillabel.h>

#include "stripparts.h"

#include <korvowidgets/fixedbitlineeditex.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

namespace {

// Wraps the widget in a horizontal layout of its own so that each row can have its own margins. A
// null widget gives an empty row for the caller to fill.
QHBoxLayout* row(QVBoxLayout* column, QWidget* widget, const QMargins& margins)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(margins);
    if (widget)
        layout->addWidget(widget);
    column->addLayout(layout);
    return layout;
}

} // namespace

MaterailLabel::MaterailLabel(QWidget* parent) : QToolButton(parent)
{
    setProperty("materailIconLabel", true);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_thumb = new QLabel(this);
    m_thumb->setFixedHeight(120);
    // The pixmap is stretched to the label's size, so its aspect ratio is not kept.
    m_thumb->setScaledContents(true);
    row(column, m_thumb, QMargins(1, 1, 1, 1));
    m_name = new FixedBitLineEditEx(this);
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setEnabled(false);
    m_name->setProperty("materailNameLabel", true);
    row(column, m_name, QMargins(1, 0, 1, 0));
    m_frame = new QLabel(this);
    m_frame->setAlignment(Qt::AlignCenter);
    m_frame->setProperty("materailFrameLabel", true);
    row(column, m_frame, QMargins(1, 0, 1, 0));
    auto* line = new QFrame(this);
    line->setFixedHeight(1);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    line->setProperty("materailLine", true);
    row(column, line, QMargins(1, 0, 1, 0));
    m_edit = new QToolButton(this);
    m_delete = new QToolButton(this);
    m_edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_delete->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_edit->setProperty("pictureEDit", true);
    m_delete->setProperty("pictureDelete", true);
    QHBoxLayout* buttons = row(column, nullptr, QMargins(1, 0, 1, 1));
    buttons->setSpacing(1);
    // Equal stretch factors make the two buttons share the width evenly.
    buttons->addWidget(m_edit, 1);
    buttons->addWidget(m_delete, 1);

    connect(m_delete, &QToolButton::clicked, this, &MaterailLabel::signal_deteleThumb);
    connect(m_edit, &QToolButton::clicked, this, &MaterailLabel::slot_edithumb);
    connect(m_name, &QLineEdit::editingFinished, this, &MaterailLabel::slot_editingFinished);
}

MaterailLabel::~MaterailLabel()
{
    detachChildren(this);
}

void MaterailLabel::setIcon(const QPixmap& pixmap)
{
    m_thumb->setPixmap(pixmap);
}

void MaterailLabel::setName(const QString& name)
{
    m_name->setText(name);
}

void MaterailLabel::setFrame(const QString& frame)
{
    m_frame->setText(frame);
}

void MaterailLabel::setDeleteButtonEnable(bool enable)
{
    m_delete->setEnabled(enable);
}

void MaterailLabel::slot_edithumb()
{
    // Enabling must come first, because a disabled widget does not take the focus.
    m_name->setEnabled(true);
    m_name->setFocus();
}

void MaterailLabel::slot_editingFinished()
{
    // Losing the focus finishes the edit again; one edit reports once.
    if (!m_name->isEnabled() || m_finishing)
        return;
    // The flag has to be set before clearFocus(), which can emit editingFinished and enter this
    // slot again while the field is still enabled.
    m_finishing = true;
    m_name->clearFocus();
    emit signal_modifyName(m_name->text());
    m_name->setEnabled(false);
    m_finishing = false;
}

} // namespace Widgets
} // namespace Korvo
