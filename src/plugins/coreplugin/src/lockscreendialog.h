#pragma once
// The panel-lock dialogs: the primary-screen dialog with the unlock password field, and
// the auxiliary-screen dialog that only points to the primary screen.

#include <coreplugin/core_global.h>

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QLineEdit;
class QSettings;
class QToolButton;

namespace Core {
namespace Internal {

class CORE_EXPORT LockAuxiliaryScreenDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LockAuxiliaryScreenDialog(QWidget* parent = nullptr);
    ~LockAuxiliaryScreenDialog() override;

    virtual void retranslateUi();
    QLabel* messageLabel() const { return m_messageLabel; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_messageLabel;
};

class CORE_EXPORT LockPrimaryScreenDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LockPrimaryScreenDialog(QWidget* parent = nullptr);

    virtual void retranslateUi();
    void showLockAuxiliaryScreenDialog();

    // The two unlock passwords live in the installation's (system) settings,
    // "LockScreen/UnlockDigest1" and "LockScreen/UnlockDigest2", each "<salt>:<digest>"
    // in hexadecimal: the SHA-256 of the salt, ':' and the trimmed lower-case password.
    // There are no built-in passwords: without a digest nothing unlocks, and the panel
    // is not locked at all. Neither the entry nor a password is ever logged.
    static QByteArray unlockDigest(const QByteArray& salt, const QString& password);
    static void storeUnlockPasswords(QSettings* settings, const QString& first, const QString& second);
    static bool isUnlockPassword(const QString& entry, QSettings* settings);
    static bool hasUnlockDigests(QSettings* settings);
    // One "<salt>:<digest>" value with a fresh random salt.
    static QByteArray digestLine(const QString& password);

    QLineEdit* passwordEdit() const { return m_passwordEdit; }
    QToolButton* lockButton() const { return m_lockButton; }
    QToolButton* keyButton() const { return m_keyButton; }
    QWidget* passwordFrame() const { return m_passwordFrame; }
    LockAuxiliaryScreenDialog* auxiliaryDialog() const { return m_auxiliaryDialog; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void destroyAuxiliaryScreenDialog();
    void slot_ButtonOk();
    void slot_Action();

private:
    LockAuxiliaryScreenDialog* m_auxiliaryDialog = nullptr;
    QLineEdit* m_passwordEdit;
    QToolButton* m_lockButton;
    QToolButton* m_keyButton;
    QWidget* m_passwordFrame;

public:
    // The wait after a wrong entry (1000 ms).
    void setRetryDelay(int ms) { m_retryDelayMs = ms; }

private:
    bool m_unlocking = false;
    int m_retryDelayMs = 1000;
    QElapsedTimer m_retryTimer;
};

} // namespace Internal
} // namespace Core
