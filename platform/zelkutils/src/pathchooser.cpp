/*
 * A path field with a browse button, where typing and choosing both end in pathChanged. The button
 * opens the dialog that fits m_kind, starting from the current path, and hands the choice to
 * setPath.
 */
#include <zelkutils/pathchooser.h>

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace Zelk {
namespace Utils {

PathChooser::PathChooser(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_edit = new QLineEdit(this);
    m_browse = new QPushButton(tr("Browse..."), this);
    layout->addWidget(m_edit);
    layout->addWidget(m_browse);
    connect(m_edit, &QLineEdit::editingFinished, this, [this] { emit pathChanged(path()); });
    connect(m_browse, &QAbstractButton::clicked, this, &PathChooser::browse);
}

QAbstractButton* PathChooser::buttonAtIndex(int index) const
{
    return index == 0 ? m_browse : nullptr;
}

QString PathChooser::path() const
{
    return m_edit->text().trimmed();
}

void PathChooser::setPath(const QString& path)
{
    // An unchanged text emits nothing, so a receiver may set the same path again without causing a
    // loop.
    if (m_edit->text() == path)
        return;
    m_edit->setText(path);
    // setText does not trigger editingFinished, so the change is announced here.
    emit pathChanged(path);
}

void PathChooser::browse()
{
    QString chosen;
    switch (m_kind) {
    case ExistingDirectory:
    case Directory:
        chosen = QFileDialog::getExistingDirectory(this, m_title, path());
        break;
    case SaveFile:
        chosen = QFileDialog::getSaveFileName(this, m_title, path(), m_filter);
        break;
    default:
        chosen = QFileDialog::getOpenFileName(this, m_title, path(), m_filter);
        break;
    }
    // A cancelled dialog returns an empty string, and the old path then stays.
    if (!chosen.isEmpty())
        setPath(chosen);
}

} // namespace Utils
} // namespace Zelk
