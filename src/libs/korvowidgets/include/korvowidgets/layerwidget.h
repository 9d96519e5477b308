#pragma once
// A list of layers (name, size, type, delete icon) that grows with its rows, highlights
// the row under the mouse and lets the user rename a layer in place.

#include <korvowidgets/korvowidgets_global.h>

#include <QColor>
#include <QFrame>

class QTableWidget;
class QTableWidgetItem;
class QVBoxLayout;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT LayerWidget : public QFrame
{
    Q_OBJECT
public:
    explicit LayerWidget(QWidget* parent = nullptr);

    bool addLayerItem(const QString& name, const QString& size, const QString& type, bool noDeleteIcon);
    void delOneLayer(const QString& name);
    void clearTabWidgetContents();
    int getLayerCount() const;
    int getTabwidgetHeight() const;
    QTableWidgetItem* getCurTableWidgetItem() const { return m_pCurItem; }
    void setRowColor(int row, const QColor& color);
    void initLayerWidget();
    QTableWidget* table() const { return m_pTableWidget; }

signals:
    void signal_LayerCountChanged(int count);
    void signal_delOneLayer(QTableWidgetItem* pCurItem);
    void signal_ModifyLayerName(QTableWidgetItem* pItem);

public slots:
    void slot_delCurrentRow();
    void slot_modifyLayerName(int row, int column);
    void slot_itemDoubleClicked(int row, int column);
    void slot_CellEntered(int row, int column);

private:
    int neededHeight() const;
    void forgetCurrentItemIn(int row);
    void connectRename();
    void disconnectRename();

    QTableWidget* m_pTableWidget = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
    QTableWidgetItem* m_pCurItem = nullptr;
    QString m_strOldName;
    int m_nHoverRow = -1;
    QColor m_normalColor{69, 69, 69};
    int m_editRow = -1;
    bool m_restoring = false;
};

} // namespace Widgets
} // namespace Korvo
