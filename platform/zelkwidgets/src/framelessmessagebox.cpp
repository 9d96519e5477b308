#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace Zelk {
namespace Widgets {

namespace {

struct AutoAnswer
{
    QMutex mutex;
    std::function<int(const testing::BoxInfo&)> answer;
    std::function<void(FramelessMessageBox*)> shown;
    QList<testing::BoxInfo> boxes;
};

AutoAnswer& autoAnswer()
{
    static AutoAnswer state;
    return state;
}

} // namespace

namespace testing {

void setAutoAnswer(std::function<int(const BoxInfo&)> answer)
{
    QMutexLocker lock(&autoAnswer().mutex);
    autoAnswer().answer = std::move(answer);
}

void setShownHandler(std::function<void(FramelessMessageBox*)> handler)
{
    QMutexLocker lock(&autoAnswer().mutex);
    autoAnswer().shown = std::move(handler);
}

QList<BoxInfo> recordedBoxes()
{
    QMutexLocker lock(&autoAnswer().mutex);
    return autoAnswer().boxes;
}

void clearRecordedBoxes()
{
    QMutexLocker lock(&autoAnswer().mutex);
    autoAnswer().boxes.clear();
}

} // namespace testing

FramelessMessageBox::FramelessMessageBox(QWidget* parent) : FramelessDialog(parent)
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(24, 16, 24, 16);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("messageBoxText"));
    m_text->setWordWrap(true);
    m_informative = new QLabel(this);
    m_informative->setObjectName(QStringLiteral("messageBoxInformativeText"));
    m_informative->setWordWrap(true);
    m_informative->hide();
    layout->addWidget(m_text);
    layout->addWidget(m_informative);
    setLayout(layout);
    setMinButtonVisible(false);
    setMaxButtonVisible(false);
    // Every button answers with its own standard button; none answers for another.
    disconnect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
    disconnect(cancelButton(), &QPushButton::clicked, this, &QDialog::reject);
    connect(okButton(), &QPushButton::clicked, this,
            [this] { answer((m_buttons & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok); });
    connect(cancelButton(), &QPushButton::clicked, this,
            [this] { answer((m_buttons & QMessageBox::No) ? QMessageBox::No : QMessageBox::Cancel); });
    setStandardButtons(QMessageBox::Ok);
}

void FramelessMessageBox::setText(const QString& text)
{
    m_text->setText(text);
}

QString FramelessMessageBox::text() const
{
    return m_text->text();
}

void FramelessMessageBox::setInformativeText(const QString& text)
{
    m_informative->setText(text);
    m_informative->setVisible(!text.isEmpty());
}

// The dialog's own OK button shows Yes or OK, its Cancel button No or Cancel; any other
// standard button asked for gets a button of its own after them, in the enum's order.
void FramelessMessageBox::setStandardButtons(QMessageBox::StandardButtons buttons)
{
    m_buttons = buttons;
    const bool accept = buttons & (QMessageBox::Ok | QMessageBox::Yes);
    const bool decline = buttons & (QMessageBox::Cancel | QMessageBox::No);
    setOKButtonVisible(accept);
    setCancelButtonVisible(decline);
    okButton()->setText(buttonText(buttons & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok));
    cancelButton()->setText(buttonText(buttons & QMessageBox::No ? QMessageBox::No : QMessageBox::Cancel));
    QMessageBox::StandardButtons extra = buttons;
    extra &= ~QMessageBox::StandardButtons(buttons & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok);
    extra &= ~QMessageBox::StandardButtons(buttons & QMessageBox::No ? QMessageBox::No : QMessageBox::Cancel);
    for (auto it = m_extra.begin(); it != m_extra.end();) {
        if (extra & it.key()) {
            ++it;
            continue;
        }
        delete it.value();
        it = m_extra.erase(it);
    }
    auto* bar = qobject_cast<QBoxLayout*>(bottomBar()->layout());
    for (quint32 flag = QMessageBox::FirstButton; flag && flag <= QMessageBox::LastButton; flag <<= 1) {
        const auto which = QMessageBox::StandardButton(flag);
        if (!(extra & which) || m_extra.contains(which))
            continue;
        auto* button = new QPushButton(buttonText(which), bottomBar());
        button->setObjectName(QStringLiteral("messageBoxButton%1").arg(flag, 0, 16));
        button->setAutoDefault(okButton()->autoDefault());
        connect(button, &QPushButton::clicked, this, [this, which] { answer(which); });
        m_extra.insert(which, button);
    }
    // Left to right: the dialog's two, then the others in the enum's order.
    for (QPushButton* button : m_extra)
        bar->removeWidget(button);
    for (QPushButton* button : m_extra)
        bar->addWidget(button);
}

QString FramelessMessageBox::buttonText(QMessageBox::StandardButton which)
{
    switch (which) {
    case QMessageBox::Ok:
        return tr("OK");
    case QMessageBox::Cancel:
        return tr("Cancel");
    case QMessageBox::Yes:
        return tr("Yes");
    case QMessageBox::No:
        return tr("No");
    case QMessageBox::Close:
        return tr("Close");
    default:
        break;
    }
    const QMetaObject& meta = QMessageBox::staticMetaObject;
    const QMetaEnum names = meta.enumerator(meta.indexOfEnumerator("StandardButtons"));
    return QString::fromLatin1(names.valueToKey(which));
}

QPushButton* FramelessMessageBox::button(QMessageBox::StandardButton which) const
{
    if (!(m_buttons & which))
        return nullptr;
    if (which == (m_buttons & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok))
        return okButton();
    if (which == (m_buttons & QMessageBox::No ? QMessageBox::No : QMessageBox::Cancel))
        return cancelButton();
    return m_extra.value(which);
}

QList<QAbstractButton*> FramelessMessageBox::buttons() const
{
    QList<QAbstractButton*> shown;
    auto* bar = bottomBar()->layout();
    for (int i = 0; i < bar->count(); ++i) {
        auto* button = qobject_cast<QPushButton*>(bar->itemAt(i)->widget());
        if (button && !button->isHidden())
            shown.append(button);
    }
    return shown;
}

void FramelessMessageBox::setDefaultButton(QMessageBox::StandardButton which)
{
    QPushButton* chosen = button(which);
    for (QPushButton* b : bottomBar()->findChildren<QPushButton*>()) {
        b->setAutoDefault(b == chosen);
        b->setDefault(b == chosen);
    }
}

void FramelessMessageBox::answer(QMessageBox::StandardButton which)
{
    m_answer = which;
    done(which == QMessageBox::Yes || which == QMessageBox::Ok ? QDialog::Accepted : QDialog::Rejected);
}

// The title bar's close button, Escape and a window close end here without an answer.
void FramelessMessageBox::reject()
{
    if (m_answer == QMessageBox::NoButton && (m_buttons & QMessageBox::Cancel))
        m_answer = QMessageBox::Cancel;
    FramelessDialog::reject();
}

int FramelessMessageBox::exec()
{
    std::function<int(const testing::BoxInfo&)> reply;
    std::function<void(FramelessMessageBox*)> shown;
    {
        QMutexLocker lock(&autoAnswer().mutex);
        reply = autoAnswer().answer;
        shown = autoAnswer().shown;
    }
    const testing::BoxInfo info{windowTitle(), m_text->text(), m_informative->text(), m_icon, m_buttons};
    if (reply || shown) {
        QMutexLocker lock(&autoAnswer().mutex);
        autoAnswer().boxes.append(info);
    }
    if (reply) {
        show();
        QApplication::processEvents();
        hide();
        return reply(info);
    }
    m_answer = QMessageBox::NoButton;
    if (shown) {
        const QPointer<FramelessMessageBox> self(this);
        QTimer::singleShot(0, this, [self, shown] {
            if (self && self->isVisible())
                shown(self);
        });
    }
    FramelessDialog::exec();
    return m_answer;
}

QMessageBox::StandardButton FramelessMessageBox::ask(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                                     const QString& text, QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    FramelessMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(icon);
    box.setStandardButtons(buttons);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

QMessageBox::StandardButton FramelessMessageBox::warning(QWidget* parent, const QString& title, const QString& text,
                                                         QMessageBox::StandardButtons buttons,
                                                         QMessageBox::StandardButton defaultButton)
{
    return ask(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton FramelessMessageBox::question(QWidget* parent, const QString& title, const QString& text,
                                                          QMessageBox::StandardButtons buttons,
                                                          QMessageBox::StandardButton defaultButton)
{
    return ask(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton FramelessMessageBox::information(QWidget* parent, const QString& title,
                                                             const QString& text, QMessageBox::StandardButtons buttons,
                                                             QMessageBox::StandardButton defaultButton)
{
    return ask(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

} // namespace Widgets
} // namespace Zelk
