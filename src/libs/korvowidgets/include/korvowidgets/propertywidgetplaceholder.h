/*
 * Shows the content pages of a property sub-widget under tabs, on top of the stacking that the
 * side-bar base provides. The page functions are static, so callers need no pointer to the pane,
 * whereas the signal, the tab count and the stored index belong to the object from instance(). The
 * tab bar is a separate class that can also select a tab by id.
 */
#pragma once
// The property pane (right side bar): one tab per pooled content page of the current
// property sub-widget; and a tab bar whose tabs share its width evenly.

#include <korvowidgets/sidebarplaceholder.h>

#include <QList>
#include <QTabBar>

#include <memory>

namespace Model {
class Device;
}

namespace Korvo {
namespace Widgets {

class IPropertyContentWidget;
class IPropertySubWidget;
class PropertyTabWidget;

class KORVOWIDGETS_EXPORT PropertyWidgetPlaceHolder : public SideBarPlaceHolder
{
    Q_OBJECT
public:
    static PropertyWidgetPlaceHolder* instance();

    static ISideBarSubWidget* appendPropertySubWidget(const Zelk::Utils::Id& id);
    static bool containsPropertySubWidget(const Zelk::Utils::Id& id);
    static void removePropertySubWidget(const Zelk::Utils::Id& id);
    static void setCurrentPropertySubWidget(const Zelk::Utils::Id& id);
    static IPropertySubWidget* currentPropertySubWidget();
    static IPropertyContentWidget* currentPropertyContentWidget();
    static void setNoDataFrameContent(const QString& text, Qt::Alignment alignment);
    static void showContentWidgetTabs(const Zelk::Utils::Id& subWidgetId, const QList<Zelk::Utils::Id>& contentIds,
                                      std::shared_ptr<Model::Device> device);
    static void setCurrentContentWidgetTab(const Zelk::Utils::Id& id);
    static QString getCurrentContentWidgetTab();

    int getTabCount() const;
    int getCurTabIndex() const { return m_nCurTabIndex; }
    // Records the index without switching the visible tab.
    void setCurTabIndex(int index) { m_nCurTabIndex = index; }
    QFrame* tabRow() const;

signals:
    void signalCurrentPropertyContentChanged(const Zelk::Utils::Id& id);

protected:
    explicit PropertyWidgetPlaceHolder(QWidget* parent = nullptr);
    void resizeEvent(QResizeEvent* event) override;
    void sideBarContentGeometryChanging(const QVariant&) override;
    virtual void changPropertyContent(int index);

private:
    void fitTabRow();

    int m_nCurTabIndex = 0;
    PropertyTabWidget* m_pPropertyTabWidget = nullptr;
};

class KORVOWIDGETS_EXPORT PropertyTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit PropertyTabBar(QWidget* parent = nullptr);

    void clearTabs();
    // Sets just the flag. QTabBar asks tabSizeHint() again at its next layout, so tabs already on
    // show keep their widths until then.
    void setAverageEnable(bool enable) { m_bAverageEnable = enable; }
    void setCurrentIndex(const Zelk::Utils::Id& id);

public slots:
    // The overload for ids hides QTabBar::setCurrentIndex(int) by name, so this forward keeps
    // calls with a plain index working on a PropertyTabBar.
    void setCurrentIndex(int index) { QTabBar::setCurrentIndex(index); }

protected:
    // Called by QTabBar for one tab at a time; an even share of a 300 pixel bar with three tabs is
    // 100 pixels.
    QSize tabSizeHint(int index) const override;

private:
    bool m_bAverageEnable = true;
};

} // namespace Widgets
} // namespace Korvo
