#include "lockscreendialog.h"
#include "lockdigest.h"

#include <coreplugin/icore.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <gulvar/commandmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QCursor>
#include <QDebug>
#include <QDesktopWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRandomGenerator>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

namespace Core {
namespace Internal {

namespace {

// The console key that locks and unlocks the panel; it keeps working while locked.
constexpr unsigned kLockPanelKey = 106;

const char kSaltKey[] = "LockScreen/Salt";
const char kDigestKeys[2][25] = {"LockScreen/UnlockDigest1", "LockScreen/UnlockDigest2"};

void setUpLockWindow(QDialog* dialog)
{
    dialog->setAttribute(Qt::WA_TranslucentBackground);
    // Replaces the dialog window type: with a parent the dialog is a child widget at the
    // parent's origin.
    dialog->setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
}

void paintShade(QWidget* widget, QPainter& painter)
{
    painter.beginNativePainting();
    painter.fillRect(widget->rect(), QColor(0, 0, 0, 200));
    painter.endNativePainting();
}

} // namespace

// ---- LockAuxiliaryScreenDialog ----

LockAuxiliaryScreenDialog::LockAuxiliaryScreenDialog(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    setUpLockWindow(this);
    m_messageLabel = new QLabel;
    m_messageLabel->setStyleSheet(QStringLiteral("QLabel{font-size:22px;}"));
    m_messageLabel->setAlignment(Qt::AlignCenter);
    m_messageLabel->setFixedHeight(45);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(6);
    layout->addWidget(m_messageLabel, 0, Qt::AlignCenter);
    layout->addStretch(4);
}

LockAuxiliaryScreenDialog::~LockAuxiliaryScreenDialog()
{
    qDebug() << Q_FUNC_INFO;
}

void LockAuxiliaryScreenDialog::retranslateUi()
{
    m_messageLabel->setText(tr("Please enter the correct password into the system on the main screen."));
}

void LockAuxiliaryScreenDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintShade(this, painter);
    const QPixmap lock(QStringLiteral(":/darkstyle/lock_2x.png"));
    painter.drawPixmap((width() - lock.width()) / 2, (height() - lock.height()) / 2, lock);
}

void LockAuxiliaryScreenDialog::showEvent(QShowEvent* event)
{
    QCursor::setPos(0, 0);
    QDialog::showEvent(event);
    qDebug() << Q_FUNC_INFO;
    const QRect screen = QApplication::desktop()->screenGeometry(ICore::firstAuxiliaryScreenIndex());
    move(0, 0);
    setFixedSize(screen.width(), screen.height());
    retranslateUi();
}

// ---- LockPrimaryScreenDialog ----

LockPrimaryScreenDialog::LockPrimaryScreenDialog(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint)
{
    setUpLockWindow(this);
    setFocusPolicy(Qt::ClickFocus);

    m_passwordFrame = new QWidget;
    m_passwordFrame->setObjectName(QStringLiteral("passwordwidget"));
    m_passwordFrame->setProperty("passwordwidget", true);
    m_passwordFrame->setFixedSize(250, 38);

    m_keyButton = new QToolButton;
    m_keyButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_keyButton->setFixedSize(35, 35);
    m_keyButton->setIconSize(QSize(35, 35));
    m_keyButton->setIcon(QIcon(QStringLiteral(":/darkstyle/icon_lock_key_normal.png")));

    m_passwordEdit = new QLineEdit;
    m_passwordEdit->setObjectName(QStringLiteral("passwordlineedit"));
    m_passwordEdit->setFixedHeight(35);
    m_passwordEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordEdit->setProperty("LockPassWordEidt", true);

    auto* frameLayout = new QHBoxLayout(m_passwordFrame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    frameLayout->setSpacing(0);
    frameLayout->addWidget(m_keyButton, 0, Qt::AlignVCenter);
    frameLayout->addWidget(m_passwordEdit, 0, Qt::AlignVCenter);

    m_lockButton = new QToolButton;
    m_lockButton->setFixedSize(35, 35);
    m_lockButton->setIconSize(QSize(35, 35));
    m_lockButton->setProperty("LockScreenButton", true);

    auto* grid = new QGridLayout;
    grid->setSpacing(15);
    grid->addWidget(m_passwordFrame, 0, 1, 1, 1, Qt::AlignCenter);
    grid->addWidget(m_lockButton, 0, 2, 1, 1, Qt::AlignCenter);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
    row->addLayout(grid);
    row->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);

    m_passwordFrame->installEventFilter(this);
    m_keyButton->installEventFilter(this);
    m_passwordEdit->installEventFilter(this);
    connect(m_lockButton, &QToolButton::clicked, this, &LockPrimaryScreenDialog::slot_ButtonOk);
    connect(m_passwordEdit, &QLineEdit::returnPressed, this, &LockPrimaryScreenDialog::slot_ButtonOk);
}

void LockPrimaryScreenDialog::retranslateUi() {}

QByteArray LockPrimaryScreenDialog::unlockDigest(const QByteArray& salt, const QString& password)
{
    return LockDigest::digest(salt, password);
}

QByteArray LockPrimaryScreenDialog::digestLine(const QString& password)
{
    return LockDigest::line(password);
}

void LockPrimaryScreenDialog::storeUnlockPasswords(QSettings* settings, const QString& first, const QString& second)
{
    settings->remove(QLatin1String(kSaltKey));
    settings->setValue(QLatin1String(kDigestKeys[0]), QString::fromLatin1(digestLine(first)));
    settings->setValue(QLatin1String(kDigestKeys[1]), QString::fromLatin1(digestLine(second)));
}

namespace {
// "salt:digest"; a bare digest takes the salt of "LockScreen/Salt".
QPair<QByteArray, QByteArray> storedDigest(QSettings* settings, int index)
{
    const QByteArray value = settings ? settings->value(QLatin1String(kDigestKeys[index])).toString().trimmed().toLatin1().toLower()
                                      : QByteArray();
    const int colon = value.indexOf(':');
    if (colon >= 0)
        return qMakePair(value.left(colon), value.mid(colon + 1));
    const QByteArray salt = value.isEmpty() ? QByteArray() : settings->value(QLatin1String(kSaltKey)).toString().toLatin1().toLower();
    return qMakePair(salt, value);
}
} // namespace

bool LockPrimaryScreenDialog::hasUnlockDigests(QSettings* settings)
{
    for (int i = 0; i < 2; ++i)
        if (storedDigest(settings, i).second.size() == 64)
            return true;
    return false;
}

bool LockPrimaryScreenDialog::isUnlockPassword(const QString& entry, QSettings* settings)
{
    bool match = false;
    for (int i = 0; i < 2; ++i) {
        const auto stored = storedDigest(settings, i);
        match |= stored.second.size() == 64 && unlockDigest(stored.first, entry.trimmed()) == stored.second;
    }
    return match;
}

void LockPrimaryScreenDialog::showLockAuxiliaryScreenDialog()
{
    qDebug() << Q_FUNC_INFO;
    if (!ICore::isScreenExtendedMode())
        return;
    if (!m_auxiliaryDialog)
        m_auxiliaryDialog = new LockAuxiliaryScreenDialog(PropertyPopupPlaceHolder::getInstance());
    m_auxiliaryDialog->show();
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    console->setLockPanel(true);
    console->setResponseKey(false, kLockPanelKey);
}

void LockPrimaryScreenDialog::destroyAuxiliaryScreenDialog()
{
    if (m_auxiliaryDialog) {
        m_auxiliaryDialog->deleteLater();
        m_auxiliaryDialog = nullptr;
    }
}

void LockPrimaryScreenDialog::slot_ButtonOk()
{
    // A try within a second of a wrong entry is not checked.
    if (m_retryTimer.isValid() && m_retryTimer.elapsed() < m_retryDelayMs)
        return;
    const QString entry = m_passwordEdit->text().trimmed();
    if (isUnlockPassword(entry, ICore::settings(QSettings::SystemScope))) {
        m_retryTimer.invalidate();
        // Only a matching entry unlocks the panel; closing the dialog otherwise keeps it.
        m_unlocking = true;
        close();
        m_unlocking = false;
        return;
    }
    m_retryTimer.start();
    Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"), tr("The password is wrong, please enter it again!"),
                                                QMessageBox::Ok, QMessageBox::NoButton);
    m_passwordEdit->clear();
}

void LockPrimaryScreenDialog::slot_Action() {}

void LockPrimaryScreenDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintShade(this, painter);
}

void LockPrimaryScreenDialog::showEvent(QShowEvent* event)
{
    showLockAuxiliaryScreenDialog();
    QDialog::showEvent(event);
    retranslateUi();
    m_passwordEdit->clear();
}

void LockPrimaryScreenDialog::closeEvent(QCloseEvent* event)
{
    if (!m_unlocking) {
        event->ignore();
        return;
    }
    if (m_auxiliaryDialog)
        m_auxiliaryDialog->close();
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    console->setLockPanel(false);
    console->setResponseKey(true, kLockPanelKey);
    ICore::savelockpanelStatus(false);
    QDialog::closeEvent(event);
}

void LockPrimaryScreenDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool LockPrimaryScreenDialog::eventFilter(QObject* watched, QEvent* event)
{
    const QString name = watched->objectName();
    if (name == QLatin1String("passwordwidget") || name == QLatin1String("passwordlineedit")) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::Enter:
            m_keyButton->setIcon(QIcon(QStringLiteral(":/darkstyle/icon_lock_key_focus.png")));
            break;
        case QEvent::Leave:
            m_keyButton->setIcon(QIcon(QStringLiteral(":/darkstyle/icon_lock_key_normal.png")));
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace Internal
} // namespace Core
