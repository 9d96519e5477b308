#include <zelkwidgets/framelessdialog.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zelk {
namespace Widgets {

QColor FramelessDialog::m_defaultBackgroundColor = QColor(38, 40, 44);
QColor FramelessDialog::m_defaultBorderColor = QColor(18, 18, 21);

FramelessDialog::FramelessDialog(QWidget* parent, Qt::WindowFlags f)
    : QDialog(parent, f | Qt::FramelessWindowHint | Qt::Dialog)
{
    m_mainLayout = new QVBoxLayout;
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);
    QDialog::setLayout(m_mainLayout);

    m_titleBar = new QWidget(this);
    m_titleBar->setProperty("isFramelessDialog", true);
    auto* title = new QHBoxLayout(m_titleBar);
    title->setContentsMargins(12, 4, 4, 4);
    auto* icon = new QLabel(m_titleBar);
    m_title = new QLabel(m_titleBar);
    m_min = new QToolButton(m_titleBar);
    m_max = new QToolButton(m_titleBar);
    m_close = new QToolButton(m_titleBar);
    m_min->setText(QStringLiteral("_"));
    m_max->setText(QStringLiteral("[]"));
    m_close->setText(QStringLiteral("x"));
    title->addWidget(icon);
    title->addWidget(m_title, 1);
    title->addWidget(m_min);
    title->addWidget(m_max);
    title->addWidget(m_close);
    m_mainLayout->addWidget(m_titleBar);

    m_body = new QWidget(this);
    m_mainLayout->addWidget(m_body, 1);

    m_bottomBar = new QWidget(this);
    m_bottomBar->setProperty("isFramelessDialog", true);
    auto* bottom = new QHBoxLayout(m_bottomBar);
    bottom->setContentsMargins(16, 8, 16, 12);
    bottom->addStretch();
    m_ok = new QPushButton(tr("OK"), m_bottomBar);
    m_cancel = new QPushButton(tr("Cancel"), m_bottomBar);
    m_ok->setAutoDefault(true);
    m_cancel->setAutoDefault(true);
    bottom->addWidget(m_ok);
    bottom->addWidget(m_cancel);
    m_mainLayout->addWidget(m_bottomBar);

    setStyleSheet(QStringLiteral("Zelk--Widgets--FramelessDialog{background-color:%1;border:1px solid %2;}")
                      .arg(m_defaultBackgroundColor.name(), m_defaultBorderColor.name()));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_close, &QToolButton::clicked, this, &QDialog::reject);
    connect(m_min, &QToolButton::clicked, this, &QWidget::showMinimized);
    connect(m_max, &QToolButton::clicked, this, [this] { isMaximized() ? showNormal() : showMaximized(); });
}

void FramelessDialog::setLayout(QLayout* layout)
{
    delete m_body->layout();
    m_body->setLayout(layout);
}

void FramelessDialog::setWindowTitle(const QString& title)
{
    QDialog::setWindowTitle(title);
    m_title->setText(title);
}

QString FramelessDialog::titleText() const
{
    return m_title->text();
}

void FramelessDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowTitleChange)
        m_title->setText(windowTitle());
    QDialog::changeEvent(event);
}

void FramelessDialog::setMinButtonVisible(bool visible)
{
    m_min->setVisible(visible);
}

void FramelessDialog::setMaxButtonVisible(bool visible)
{
    m_max->setVisible(visible);
}

void FramelessDialog::setCloseButtonVisible(bool visible)
{
    m_close->setVisible(visible);
}

void FramelessDialog::setBottomBarVisible(bool visible)
{
    m_bottomBar->setVisible(visible);
}

void FramelessDialog::setOKButtonVisible(bool visible)
{
    m_ok->setVisible(visible);
}

void FramelessDialog::setCancelButtonVisible(bool visible)
{
    m_cancel->setVisible(visible);
}

void FramelessDialog::setDefaultButton(bool okIsDefault)
{
    m_ok->setDefault(okIsDefault);
    m_ok->setAutoDefault(okIsDefault);
    m_cancel->setDefault(false);
    m_cancel->setAutoDefault(false);
}

} // namespace Widgets
} // namespace Zelk
