#include "loadingmask.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace Core {
namespace Internal {

LoadingMask::LoadingMask(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LoadingMask"));
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    m_picture = new QLabel(this);
    m_picture->setPixmap(QPixmap(QStringLiteral(":/darkstyle/bg_device_loading.png")));
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setStyleSheet(QStringLiteral("background:transparent;"));
    m_text = new QLabel(this);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setStyleSheet(QStringLiteral("background:transparent;color:#ffffff;"));
    layout->addWidget(m_picture);
    layout->addWidget(m_text);
    layout->addStretch();
}

void LoadingMask::setText(const QString& text)
{
    m_text->setText(text);
}

QString LoadingMask::text() const
{
    return m_text->text();
}

void LoadingMask::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 200));
}

LoadingMask* createLoadingMask(QWidget* parent)
{
    return new LoadingMask(parent);
}

} // namespace Internal
} // namespace Core
