#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zelk {
namespace Widgets {

namespace {

struct AutoAnswer
{
    QMutex mutex;
    std::function<int(const testing::BoxInfo&)> answer;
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
    m_text->setWordWrap(true);
    m_informative = new QLabel(this);
    m_informative->setWordWrap(true);
    m_informative->hide();
    layout->addWidget(m_text);
    layout->addWidget(m_informative);
    setLayout(layout);
    setMinButtonVisible(false);
    setMaxButtonVisible(false);
    setStandardButtons(QMessageBox::Ok);
    connect(okButton(), &QPushButton::clicked, this, [this] {
        m_answer = (m_buttons & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
    connect(cancelButton(), &QPushButton::clicked, this, [this] {
        m_answer = (m_buttons & QMessageBox::No) ? QMessageBox::No : QMessageBox::Cancel;
    });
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

void FramelessMessageBox::setStandardButtons(QMessageBox::StandardButtons buttons)
{
    m_buttons = buttons;
    setOKButtonVisible(buttons & (QMessageBox::Ok | QMessageBox::Yes));
    setCancelButtonVisible(buttons & (QMessageBox::Cancel | QMessageBox::No));
    if (buttons & QMessageBox::Yes)
        okButton()->setText(tr("Yes"));
    if (buttons & QMessageBox::No)
        cancelButton()->setText(tr("No"));
}

int FramelessMessageBox::exec()
{
    std::function<int(const testing::BoxInfo&)> answer;
    {
        QMutexLocker lock(&autoAnswer().mutex);
        answer = autoAnswer().answer;
    }
    if (answer) {
        testing::BoxInfo info{windowTitle(), m_text->text(), m_informative->text(), m_icon, m_buttons};
        {
            QMutexLocker lock(&autoAnswer().mutex);
            autoAnswer().boxes.append(info);
        }
        show();
        QApplication::processEvents();
        hide();
        return answer(info);
    }
    m_answer = QMessageBox::NoButton;
    FramelessDialog::exec();
    return m_answer;
}

QMessageBox::StandardButton FramelessMessageBox::ask(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                                     const QString& text, QMessageBox::StandardButtons buttons)
{
    FramelessMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(icon);
    box.setStandardButtons(buttons);
    return QMessageBox::StandardButton(box.exec());
}

QMessageBox::StandardButton FramelessMessageBox::warning(QWidget* parent, const QString& title, const QString& text,
                                                         QMessageBox::StandardButtons buttons,
                                                         QMessageBox::StandardButton)
{
    return ask(QMessageBox::Warning, parent, title, text, buttons);
}

QMessageBox::StandardButton FramelessMessageBox::question(QWidget* parent, const QString& title, const QString& text,
                                                          QMessageBox::StandardButtons buttons,
                                                          QMessageBox::StandardButton)
{
    return ask(QMessageBox::Question, parent, title, text, buttons);
}

QMessageBox::StandardButton FramelessMessageBox::information(QWidget* parent, const QString& title,
                                                             const QString& text, QMessageBox::StandardButtons buttons,
                                                             QMessageBox::StandardButton)
{
    return ask(QMessageBox::Information, parent, title, text, buttons);
}

} // namespace Widgets
} // namespace Zelk
