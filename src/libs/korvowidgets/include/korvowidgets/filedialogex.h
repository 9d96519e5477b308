#pragma once
// A frameless file dialog that browses USB disks: the disks on the left, one folder of
// the chosen disk as icons on the right, a file-name line, a file-type box and OK/Cancel.
// File and accept modes work as in QFileDialog.

#include <korvowidgets/korvowidgets_global.h>

#include <zelkwidgets/framelessdialog.h>

#include <QFileDialog>
#include <QStringList>

namespace Korvo {
namespace Utils {
class UDiskWatcher;
}
namespace Widgets {

namespace Internal {
class FileDialogExPrivate;
}

class KORVOWIDGETS_EXPORT FileDialogEx : public Zelk::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    explicit FileDialogEx(QWidget* parent = nullptr);
    FileDialogEx(QWidget* parent, const QString& directory, const QString& caption, const QString& fileName,
                 const QString& filter);
    ~FileDialogEx() override;

    static QString getOpenFileName(QWidget* parent = nullptr, const QString& caption = QString(),
                                   const QString& filter = QString());
    static QStringList getOpenFileNames(QWidget* parent = nullptr, const QString& caption = QString(),
                                        const QString& filter = QString());
    static QString getExistingDirectory(QWidget* parent = nullptr, const QString& caption = QString());
    static QString getSaveFileName(QWidget* parent = nullptr, const QString& caption = QString(),
                                   const QString& directory = QString(), const QString& filter = QString());

    void setFileMode(QFileDialog::FileMode mode);
    QFileDialog::FileMode fileMode() const;
    void setAcceptMode(QFileDialog::AcceptMode mode);
    QFileDialog::AcceptMode acceptMode() const;
    void setNameFilter(const QString& filter);
    void setNameFilters(const QStringList& filters);
    QStringList nameFilters() const;
    void setNameFilterModel(const QStringList&) {}
    QStringList selectedFiles() const;
    QStringList selectedUrls() const;
    void open(QObject* receiver, const char* member);
    void accept() override;
    void done(int result) override;

    // The watcher that lists the disks (tests point it at folders of their own).
    Korvo::Utils::UDiskWatcher* uDiskWatcher() const;

    // The pure helpers of the dialog, for tests.
    static QStringList makeFilterList(const QString& filter);
    static QStringList cleanFilterList(const QString& text);

signals:
    void fileSelected(const QString& file);
    void filesSelected(const QStringList& files);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QSize sizeHint() const override;

private:
    friend class Internal::FileDialogExPrivate;
    Internal::FileDialogExPrivate* d;
};

} // namespace Widgets
} // namespace Korvo
