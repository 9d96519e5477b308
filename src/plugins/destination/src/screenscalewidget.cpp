/*
 * Builds the zoom bar in code and passes button clicks on as signals. The constructor nests the
 * label and buttons in one dark frame, connects each button to its forwarding slot, and fills in
 * the texts last. The bar keeps no zoom factor of its own: the label shows whatever text
 * slot_setScaleText last received.
 */
#include "screenscalewidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVariant>

ScreenScaleWidget::ScreenScaleWidget(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ScreenScaleWidget"));
    resize(199, 38);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    // The "#frame" selector relies on the object name set just above. QLabel derives from QFrame,
    // so a plain QFrame rule would also paint the scale label and the separator.
    frame->setStyleSheet(QStringLiteral("QFrame#frame{background-color:rgba(0,0,0,102);}"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(14);
    row->setContentsMargins(0, 0, 0, 0);
    auto* zoom = new QHBoxLayout;
    zoom->setSpacing(12);
    m_labelScale = new QLabel(frame);
    // A fixed width keeps the buttons in place when the text changes length, for instance from
    // "50%" to "100%".
    m_labelScale->setFixedWidth(40);
    const auto makeButton = [frame](const char* name) {
        auto* button = new QToolButton(frame);
        button->setObjectName(QLatin1String(name));
        button->setMinimumSize(34, 34);
        button->setIconSize(QSize(24, 24));
        return button;
    };
    m_buttonZoomIn = makeButton("buttonZoomIn");
    m_buttonZoomOut = makeButton("buttonZoomOut");
    m_buttonAdapt = makeButton("buttonAdapt");
    zoom->addWidget(m_labelScale);
    zoom->addWidget(m_buttonZoomIn);
    zoom->addWidget(m_buttonZoomOut);
    auto* line = new QLabel(frame);
    line->setFixedSize(1, 31);
    line->setStyleSheet(QStringLiteral("background: rgb(88, 91, 102);"));
    row->addLayout(zoom);
    row->addWidget(line);
    row->addWidget(m_buttonAdapt);
    connect(m_buttonZoomIn, &QToolButton::clicked, this, &ScreenScaleWidget::on_buttonZoomIn_clicked);
    connect(m_buttonZoomOut, &QToolButton::clicked, this, &ScreenScaleWidget::on_buttonZoomOut_clicked);
    connect(m_buttonAdapt, &QToolButton::clicked, this, &ScreenScaleWidget::on_buttonAdapt_clicked);
    // Style sheets can select widgets by these dynamic properties, so the names must match the
    // sheet letter for letter, "StaticLable" included.
    frame->setProperty("ScreenScaleFrame", true);
    m_buttonZoomOut->setProperty("ZoomOut", true);
    m_buttonZoomIn->setProperty("ZoomIn", true);
    m_buttonAdapt->setProperty("AdaptScreen", true);
    m_labelScale->setProperty("StaticLable", true);
    // Needs the label and all three buttons, so it has to stay after their creation.
    retranslate();
}

void ScreenScaleWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    m_buttonZoomIn->setToolTip(tr("Zoom in"));
    m_buttonZoomOut->setToolTip(tr("Zoom out"));
    m_buttonAdapt->setToolTip(tr("adapt"));
    // Only %1 is a placeholder and the last percent sign is kept, which gives "100%". This also
    // replaces a factor shown earlier.
    m_labelScale->setText(QStringLiteral("%1%").arg(100));
}

QString ScreenScaleWidget::scaleText() const
{
    return m_labelScale->text();
}

void ScreenScaleWidget::slot_setScaleText(const QString& text)
{
    m_labelScale->setText(text);
}
