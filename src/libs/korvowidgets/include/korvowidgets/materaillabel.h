#pragma once
// A tile for one material: thumbnail, editable name, frame information, edit and delete.

#include <korvowidgets/korvowidgets_global.h>

#include <QToolButton>

class QLabel;

namespace Korvo {
namespace Widgets {

class FixedBitLineEditEx;

class KORVOWIDGETS_EXPORT MaterailLabel : public QToolButton
{
    Q_OBJECT
public:
    explicit MaterailLabel(QWidget* parent = nullptr);
    ~MaterailLabel() override;

    void setIcon(const QPixmap& pixmap);
    void setName(const QString& name);
    void setFrame(const QString& frame);
    // true enables the delete button.
    void setDeleteButtonEnable(bool enable);

    FixedBitLineEditEx* nameEdit() const { return m_name; }
    QToolButton* editButton() const { return m_edit; }
    QToolButton* deleteButton() const { return m_delete; }
    QLabel* frameLabel() const { return m_frame; }

signals:
    void signal_deteleThumb();
    void signal_modifyName(QString name);

private slots:
    void slot_edithumb();
    void slot_editingFinished();

private:
    QLabel* m_thumb;
    FixedBitLineEditEx* m_name;
    QLabel* m_frame;
    QToolButton* m_edit;
    QToolButton* m_delete;
    bool m_finishing = false;
};

} // namespace Widgets
} // namespace Korvo
