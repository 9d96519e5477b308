#pragma once
// The scroll area of a property sub-widget: borrows the content page it shows and
// owns only its empty page.

#include <zelkutils/id.h>

#include <QScrollArea>

namespace Korvo {
namespace Widgets {

class EmptyPropertyContentWidget;
class IPropertyContentWidget;

// The first pooled content page with this identifier, read under the pool's lock.
IPropertyContentWidget* pooledContentWidget(const Zelk::Utils::Id& id);

class PropertyScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit PropertyScrollArea(QWidget* parent = nullptr);
    ~PropertyScrollArea() override;

    EmptyPropertyContentWidget* emptyContentWidget() const { return m_pEmptyContentWidget; }
    // Shows the page (the empty page for null), handing the previous one back unparented.
    void showContentWidget(IPropertyContentWidget* page);
    void fitCurrentWidget();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    EmptyPropertyContentWidget* m_pEmptyContentWidget;
};

} // namespace Widgets
} // namespace Korvo
