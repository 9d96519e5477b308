#pragma once
// The "About" window: version, Qt version and compiler, build date and revision, the
// lines that plug-ins added (shown as text, never as markup) and the rights line.

#include <coreplugin/core_global.h>

#include <zelkwidgets/framelessdialog.h>

class QLabel;

namespace Core {
namespace Internal {

class CORE_EXPORT VersionDialog : public Zelk::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    explicit VersionDialog(QWidget* parent = nullptr);
    QString text() const;
    bool event(QEvent* event) override;

private:
    QLabel* m_label;
};

} // namespace Internal
} // namespace Core
