#pragma once
// The pop-up from which a layer layout template is picked: tabs by window count and one
// picture button per template. Choosing one accepts the dialog; closing it or losing
// the focus ends it without a choice.

#include <QButtonGroup>
#include <QDialog>

#include <model/layout.h>

class QFrame;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QTabBar;
class QToolButton;

class LayerLayoutWidget : public QDialog
{
    Q_OBJECT
public:
    explicit LayerLayoutWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~LayerLayoutWidget() override;

    QString currentLayout() const { return m_currentLayout; }
    void retranslateUi();
    QTabBar* tabBar() const { return m_tabBar; }
    QList<QAbstractButton*> templateButtons() const { return m_buttons.buttons(); }
    QToolButton* closeButton() const { return m_close; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private slots:
    void tabChanged(int index);
    void on_toolButton_clicked();
    void clicked(QAbstractButton* button);

private:
    void showLayouts(const QList<Model::Layout>& layouts);

    QFrame* m_titleFrame = nullptr;
    QLabel* m_title = nullptr;
    QToolButton* m_close = nullptr;
    QFrame* m_tabFrame = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_contents = nullptr;
    QHBoxLayout* m_row = nullptr;
    QTabBar* m_tabBar = nullptr;
    QButtonGroup m_buttons;
    QString m_currentLayout;
};
