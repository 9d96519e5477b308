#pragma once
// The pane's row of checkable tab buttons; each keeps its identifier ("TabId") and its
// data under a property named by its index.

#include <QFrame>
#include <QVariant>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;

namespace Korvo {
namespace Widgets {

class PropertyTabWidget : public QFrame
{
    Q_OBJECT
public:
    explicit PropertyTabWidget(QWidget* parent = nullptr);

    int addTab(const QString& title, const QVariant& tabId);
    void clearTabs();
    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    void setTabData(int index, const QVariant& value);
    QVariant tabData(int index) const;
    void updateTabStyles();

signals:
    void signal_buttonClicked(int index);
    void currentChanged(int index);

public slots:
    void slot_propertyButtonGroupClicked(QAbstractButton* pButton);

private:
    QButtonGroup* m_pButtonGroup;
    QHBoxLayout* m_pLayout;
};

} // namespace Widgets
} // namespace Korvo
