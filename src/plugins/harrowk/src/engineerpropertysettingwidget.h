#pragma once
// The modal dialog in which a project gets its name and comment. A name whose project
// file already exists is refused unless it is the name the dialog was opened with.

#include <zelkwidgets/framelessdialog.h>

class QLabel;
class QPushButton;
class QTextEdit;

namespace Korvo {
namespace Widgets {
class FixedBitLineEditEx;
}
} // namespace Korvo

class EngineerPropertySettingWidget : public Zelk::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    static constexpr int kCommentLimit = 100;

    EngineerPropertySettingWidget(QWidget* parent, const QString& name, const QString& comment);

    void setProjectName(const QString& name);
    void setComment(const QString& comment);
    QString projectName();
    QString comment() const { return m_strComment; }

    Korvo::Widgets::FixedBitLineEditEx* nameEdit() const { return m_pNameEdit; }
    QTextEdit* commentEdit() const { return m_pCommentEdit; }
    QLabel* counterLabel() const { return m_pCountLabel; }
    QPushButton* okButton() const { return m_pOkBtn; }

private slots:
    void slot_CommentTextChanged();
    void slot_OkBtnClicked();
    void slot_NameTextChanged(const QString& text);

private:
    void initUi();
    void createConnects();
    void retranslateUi();
    void updateCommentCount();

    QLabel* m_pNameLabel = nullptr;
    QLabel* m_pCommentLabel = nullptr;
    QLabel* m_pSpacerLabel = nullptr;
    QLabel* m_pCountLabel = nullptr;
    QPushButton* m_pOkBtn = nullptr;
    QPushButton* m_pCancelBtn = nullptr;
    Korvo::Widgets::FixedBitLineEditEx* m_pNameEdit = nullptr;
    QTextEdit* m_pCommentEdit = nullptr;
    QString m_strOriginalName;
    QString m_strProjectName;
    QString m_strComment;
};
