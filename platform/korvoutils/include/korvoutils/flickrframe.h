#pragma once
// A strip of tiles that scrolls a page at a time: the tiles are checkable tool buttons
// in one exclusive group, laid out along the strip's orientation.

#include <korvoutils/korvoutils_global.h>

#include <QButtonGroup>
#include <QFrame>
#include <QList>
#include <QToolButton>

class QBoxLayout;
class QScrollArea;

namespace Korvo {
namespace Utils {

class KORVOUTILS_EXPORT FlickrItem : public QToolButton
{
    Q_OBJECT
public:
    explicit FlickrItem(QWidget* parent = nullptr);

    QSize sizeHint() const override = 0;
    virtual void retranslateUi() = 0;
    virtual void clickAt(const QPoint& point) = 0;
};

class KORVOUTILS_EXPORT FlickrFrame : public QFrame
{
    Q_OBJECT
public:
    explicit FlickrFrame(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void init(Qt::Orientation orientation, int visibleCount);
    QToolButton* addButton() const { return m_add; }
    QToolButton* prevButton() const { return m_prev; }
    QToolButton* nextButton() const { return m_next; }

    void addItem(FlickrItem* item);
    bool removeItem(FlickrItem* item);
    void clear();
    QList<FlickrItem*> items() const { return m_items; }
    QButtonGroup* buttonGroup() { return &m_group; }
    void setActivatedItem(FlickrItem* item);

    void scrollToHead();
    void scrollPrev();
    void scrollNext();
    void setListSpacing(int spacing);
    void retranslateUi();

signals:
    void scrolledToHead(bool atHead);
    void scrolledToTail(bool atTail);
    void itemActivated(Korvo::Utils::FlickrItem* item);

private:
    void scrollBy(int pages);
    void reportEnds();

    Qt::Orientation m_orientation = Qt::Vertical;
    int m_visibleCount = 1;
    QScrollArea* m_area = nullptr;
    QWidget* m_content = nullptr;
    QBoxLayout* m_layout = nullptr;
    QToolButton* m_add = nullptr;
    QToolButton* m_prev = nullptr;
    QToolButton* m_next = nullptr;
    QButtonGroup m_group;
    QList<FlickrItem*> m_items;
};

} // namespace Utils
} // namespace Korvo
