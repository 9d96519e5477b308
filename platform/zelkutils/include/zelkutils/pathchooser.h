#pragma once
// A line edit with a browse button that asks for a path with a file prompt.

#include <zelkutils/zelkutils_global.h>

#include <QWidget>

class QAbstractButton;
class QLineEdit;

namespace Zelk {
namespace Utils {

class ZELKUTILS_EXPORT PathChooser : public QWidget
{
    Q_OBJECT
public:
    enum Kind { ExistingDirectory = 0, Directory = 1, File = 2, SaveFile = 3, Any = 4 };

    explicit PathChooser(QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return m_edit; }
    QAbstractButton* buttonAtIndex(int index) const;
    void setExpectedKind(int kind) { m_kind = kind; }
    int expectedKind() const { return m_kind; }
    void setPromptDialogFilter(const QString& filter) { m_filter = filter; }
    QString promptDialogFilter() const { return m_filter; }
    void setPromptDialogTitle(const QString& title) { m_title = title; }
    QString promptDialogTitle() const { return m_title; }
    QString path() const;
    void setPath(const QString& path);

signals:
    void pathChanged(const QString& path);

private:
    void browse();

    QLineEdit* m_edit;
    QAbstractButton* m_browse;
    int m_kind = File;
    QString m_filter;
    QString m_title;
};

} // namespace Utils
} // namespace Zelk
