#include "engineerpropertysettingwidget.h"

#include <korvowidgets/fixedbitlineeditex.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtDebug>

EngineerPropertySettingWidget::EngineerPropertySettingWidget(QWidget* parent, const QString& name,
                                                             const QString& comment)
    : Zelk::Widgets::FramelessDialog(parent)
    , m_strProjectName(name)
    , m_strComment(comment)
{
    initUi();
    createConnects();
}

void EngineerPropertySettingWidget::initUi()
{
    setBottomBarVisible(false);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setContentsMargins(0, 0, 0, 0);

    m_pNameLabel = new QLabel(this);
    m_pNameLabel->setProperty("StaticLable", true);
    m_pNameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pCommentLabel = new QLabel(this);
    m_pCommentLabel->setProperty("StaticLable", true);
    m_pCommentLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_pSpacerLabel = new QLabel(this);
    m_pCountLabel = new QLabel(this);
    m_pCountLabel->setProperty("StaticLable", true);
    m_pCountLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pOkBtn = new QPushButton(this);
    m_pCancelBtn = new QPushButton(this);
    m_pNameEdit = new Korvo::Widgets::FixedBitLineEditEx(this);
    m_pNameEdit->setFixedSize(240, 36);
    m_pCommentEdit = new QTextEdit(this);
    m_pCommentEdit->setProperty("EngineerDialogEdit", true);
    m_pCommentEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* mainLayout = new QVBoxLayout;
    mainLayout->setContentsMargins(0, 16, 0, 16);
    mainLayout->setSpacing(8);
    setFixedSize(748, 280);

    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(32, 0, 32, 0);
    nameRow->setSpacing(12);
    nameRow->addWidget(m_pNameLabel);
    nameRow->addWidget(m_pNameEdit);
    nameRow->addStretch();

    auto* commentRow = new QHBoxLayout;
    commentRow->setContentsMargins(32, 0, 32, 0);
    commentRow->setSpacing(12);
    commentRow->addWidget(m_pCommentLabel, 0, Qt::AlignTop);
    commentRow->addWidget(m_pCommentEdit);

    auto* countRow = new QHBoxLayout;
    countRow->setContentsMargins(32, 0, 32, 0);
    countRow->addWidget(m_pSpacerLabel);
    countRow->addWidget(m_pCountLabel);
    countRow->addStretch();

    auto* separator = new QFrame(this);
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("QFrame{background-color:#222126; color:#222126;}"));
    separator->setFrameShape(QFrame::HLine);
    separator->setContentsMargins(0, 0, 0, 0);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addSpacing(20);
    buttonRow->addWidget(m_pOkBtn);
    buttonRow->addWidget(m_pCancelBtn);
    buttonRow->addSpacing(32);
    buttonRow->setContentsMargins(5, 5, 5, 5);

    mainLayout->addLayout(nameRow);
    mainLayout->addSpacing(8);
    mainLayout->addLayout(commentRow);
    mainLayout->addLayout(countRow);
    mainLayout->addWidget(separator);
    mainLayout->addLayout(buttonRow);
    setLayout(mainLayout);
    retranslateUi();
}

void EngineerPropertySettingWidget::createConnects()
{
    connect(m_pCommentEdit, &QTextEdit::textChanged, this, &EngineerPropertySettingWidget::slot_CommentTextChanged);
    connect(m_pNameEdit, &QLineEdit::textChanged, this, &EngineerPropertySettingWidget::slot_NameTextChanged);
    connect(m_pOkBtn, &QPushButton::clicked, this, &EngineerPropertySettingWidget::slot_OkBtnClicked);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &EngineerPropertySettingWidget::reject);
}

void EngineerPropertySettingWidget::retranslateUi()
{
    setWindowTitle(tr("project attribute"));
    m_pNameLabel->setText(tr("Project name"));
    m_pCommentLabel->setText(tr("Commect"));
    m_pOkBtn->setText(tr("OK"));
    m_pCancelBtn->setText(tr("Cancel"));
    updateCommentCount();
    const int width = qMax(QFontMetrics(m_pNameLabel->font()).horizontalAdvance(m_pNameLabel->text()),
                           QFontMetrics(m_pCommentLabel->font()).horizontalAdvance(m_pCommentLabel->text()));
    for (QLabel* label : {m_pNameLabel, m_pCommentLabel, m_pSpacerLabel}) {
        label->setFixedWidth(width + 30);
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
}

void EngineerPropertySettingWidget::setProjectName(const QString& name)
{
    m_strProjectName = name;
    m_strOriginalName = name;
    m_pNameEdit->setEditText(name);
}

void EngineerPropertySettingWidget::setComment(const QString& comment)
{
    m_strComment = comment;
    m_pCommentEdit->setPlainText(comment);
    updateCommentCount();
}

QString EngineerPropertySettingWidget::projectName()
{
    m_strProjectName = m_pNameEdit->text().trimmed();
    return m_strProjectName;
}

void EngineerPropertySettingWidget::updateCommentCount()
{
    m_pCountLabel->setText(QStringLiteral("%1/%2").arg(m_pCommentEdit->toPlainText().length()).arg(kCommentLimit));
}

void EngineerPropertySettingWidget::slot_CommentTextChanged()
{
    QString text = m_pCommentEdit->toPlainText();
    const int n = text.length();
    const int position = m_pCommentEdit->textCursor().position();
    if (n > kCommentLimit)
        text.remove(position - n + kCommentLimit, n - kCommentLimit);
    if (text != m_pCommentEdit->toPlainText()) {
        disconnect(m_pCommentEdit, &QTextEdit::textChanged, this,
                   &EngineerPropertySettingWidget::slot_CommentTextChanged);
        m_pCommentEdit->setPlainText(text);
        QTextCursor cursor = m_pCommentEdit->textCursor();
        cursor.setPosition(qBound(0, position - n + kCommentLimit, text.length()));
        m_pCommentEdit->setTextCursor(cursor);
        connect(m_pCommentEdit, &QTextEdit::textChanged, this, &EngineerPropertySettingWidget::slot_CommentTextChanged);
    }
    m_strComment = text;
    updateCommentCount();
}

// Blanks alone are no name: the project file would be named ".korvopro" and hidden.
void EngineerPropertySettingWidget::slot_NameTextChanged(const QString& text)
{
    m_pOkBtn->setEnabled(!text.trimmed().isEmpty());
}

void EngineerPropertySettingWidget::slot_OkBtnClicked()
{
    // Checked as the page takes it, without surrounding blanks, so blanks around a taken
    // name do not pass.
    m_strProjectName = m_pNameEdit->text().trimmed();
    const QString path = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0)
                         + QStringLiteral("/%1/%2/ProjectFiles/").arg(QStringLiteral("Bexwood"), QStringLiteral("Tiven"))
                         + m_strProjectName + QStringLiteral(".korvopro");
    if (QFileInfo::exists(path) && m_strOriginalName.toUpper() != m_strProjectName.toUpper()) {
        qCritical() << "File may already exist." << path;
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"), tr("The current file already exists"),
                                                    QMessageBox::Ok);
        return;
    }
    accept();
}
