/*
 * Modal-style form that shows a captured picture with its size and lets the user set a name and
 * one of two types. The caller fills it through the setters, runs it, then reads the name, type
 * and image back through the getters. OK and Cancel only end the dialog with a result code; the
 * getters return the current values either way, so the caller has to check that code first.
 */
#include "livecapturedialog.h"

#include <model/screen.h>

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Used both as the label's fixed size and as the scaling bound. A 1920 x 1080 capture fills 480 x
// 270 exactly, while 1024 x 768 becomes 360 x 270 and is centred on the dark background.
const QSize kPreviewSize(480, 270);
}

LiveCaptureDialog::LiveCaptureDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setObjectName(QStringLiteral("LiveCaptureDialog"));
    setWindowTitle(tr("PGM Capture"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);

    auto* title = new QLabel(tr("PGM Capture"), this);
    title->setObjectName(QStringLiteral("labelTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("labelPicture"));
    m_picture->setFixedSize(kPreviewSize);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setStyleSheet(QStringLiteral("background-color:#17181a;border:1px solid #3a3b40;"));
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);

    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("labelSize"));
    layout->addWidget(m_info);

    auto* form = new QFormLayout();
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("lineEditName"));
    // Also applies to text set from code: setCaptureName() with a longer name keeps the first 32
    // characters.
    m_name->setMaxLength(32);
    form->addRow(tr("Name"), m_name);

    auto* types = new QWidget(this);
    auto* typesLayout = new QHBoxLayout(types);
    typesLayout->setContentsMargins(0, 0, 0, 0);
    m_bkg = new QRadioButton(tr("BKG"), types);
    m_logo = new QRadioButton(tr("LOGO"), types);
    m_type = new QButtonGroup(this);
    // The ids equal the values getMaterailType() returns: 0 for BKG, 1 for LOGO.
    m_type->addButton(m_bkg, 0);
    m_type->addButton(m_logo, 1);
    // An exclusive group starts with nothing checked; after this one button is always on, since
    // checking the other releases it.
    m_bkg->setChecked(true);
    typesLayout->addWidget(m_bkg);
    typesLayout->addWidget(m_logo);
    typesLayout->addStretch();
    form->addRow(tr("Type"), types);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void LiveCaptureDialog::setCaptureScreen(const std::weak_ptr<Model::Screen>& screen)
{
    // Held weakly, so the dialog does not keep the screen alive. If it has already gone, the title
    // stays as it was; otherwise the title is built from the base text, so repeated calls do not
    // pile up names.
    m_screen = screen;
    if (const auto s = screen.lock())
        setWindowTitle(tr("PGM Capture") + QStringLiteral(" - ") + s->getName());
}

void LiveCaptureDialog::setCaptureImage(const QPixmap& pixmap, const QSize& size)
{
    // The unscaled pixmap is kept because getCaptureImage() returns it in full resolution; only
    // the label gets the reduced copy.
    m_pixmap = pixmap;
    m_size = size;
    m_picture->setPixmap(pixmap.isNull() ? QPixmap()
                                         : pixmap.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The text comes from the size argument, not from the pixmap. A default QSize is -1 x -1 and
    // therefore invalid, which empties the label.
    m_info->setText(size.isValid() ? tr("Size: %1 x %2").arg(size.width()).arg(size.height()) : QString());
}

void LiveCaptureDialog::setCaptureName(const QString& name)
{
    m_name->setText(name);
}

QImage LiveCaptureDialog::getCaptureImage() const
{
    return m_pixmap.toImage();
}

QString LiveCaptureDialog::getCaptureName() const
{
    return m_name->text();
}

int LiveCaptureDialog::getMaterailType() const
{
    return m_logo->isChecked() ? 1 : 0;
}

// Only 1 selects LOGO; any other value, such as 2 or -1, falls back to BKG and is read back as 0.
void LiveCaptureDialog::setMaterailType(int type)
{
    (type == 1 ? m_logo : m_bkg)->setChecked(true);
}
