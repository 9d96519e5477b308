/*
 * Lets a side-bar page switch its content by id: setCurrentContentWidget() names the page wanted
 * and currentContentWidget() gives the one in place. Content pages carry their id, title and fixed
 * height, with virtual hooks that subclasses fill in.
 */
#pragma once
// Two-level property pages: a property sub-widget is a side-bar page whose scroll
// area shows one pooled content page at a time, or its own "No Data" page.

#include <korvowidgets/isidebarsubwidget.h>

#include <QFrame>
#include <QString>

class QLabel;
class QResizeEvent;

namespace Korvo {
namespace Widgets {

class PropertyScrollArea;

class KORVOWIDGETS_EXPORT IPropertyContentWidget : public QFrame
{
    Q_OBJECT
public:
    IPropertyContentWidget(const Zelk::Utils::Id& id, const QString& title, QWidget* parent = nullptr);

    Zelk::Utils::Id id() const { return m_id; }
    QString propertyTitle() const { return m_strPropertyTitle; }

    virtual void afterShow() {}
    // The stored height is private and has no setter, so a page whose height varies overrides this
    // method.
    virtual int contentFixedHeight() { return m_nContentFixedHeight; }
    void resizeEvent(QResizeEvent* event) override;

signals:
    // Carries no size; a receiver has to ask the page for its height.
    void signalContentResize();

protected:
    virtual void createConnects() {}

private:
    Zelk::Utils::Id m_id;
    QString m_strPropertyTitle;
    int m_nContentFixedHeight;
};

class KORVOWIDGETS_EXPORT EmptyPropertyContentWidget : public IPropertyContentWidget
{
    Q_OBJECT
public:
    explicit EmptyPropertyContentWidget(const Zelk::Utils::Id& id, QWidget* parent = nullptr);
    ~EmptyPropertyContentWidget() override;

    void afterShow() override {}
    void setDisplayContent(const QString& text, Qt::Alignment alignment);
    QString displayText() const;

private:
    QLabel* m_pDisplayLabel;
};

class KORVOWIDGETS_EXPORT IPropertySubWidget : public ISideBarSubWidget
{
    Q_OBJECT
public:
    explicit IPropertySubWidget(const Zelk::Utils::Id& id, QWidget* parent = nullptr);

    IPropertyContentWidget* currentContentWidget() const;
    void setCurrentContentWidget(const Zelk::Utils::Id& id);
    void setNoDataFrameContent(const QString& text, Qt::Alignment alignment);

    // Both hooks are empty here, so a page with nothing to do on entering or leaving need not
    // override them.
    virtual void enterWindow() {}
    virtual void leaveWindow() {}

private slots:
    // Takes a plain QObject, so a cast is needed before the page's id or title can be read.
    void propertyContentWidgetAdded(QObject* object);

private:
    PropertyScrollArea* m_pScrollArea;
};

} // namespace Widgets
} // namespace Korvo
