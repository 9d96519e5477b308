#pragma once
// Horizontal strip of the active device's AUX screens with a "MultiSelect" box; the
// checked headers are the hub's AUX selection.

#include <korvowidgets/navisliderframe.h>
#include <korvowidgets/screenheaderitem.h>

namespace Korvo {
namespace Widgets {

class TouchCheckBox;

class KORVOWIDGETS_EXPORT ScreenHeaderListWidget : public NaviSliderFrame
{
    Q_OBJECT
public:
    explicit ScreenHeaderListWidget(QWidget* parent = nullptr);

    void initListWidgetItem();
    void connectItemToggledConnection(bool on);
    void resizeScreenItems(QSize size);
    void retranslateUi() override;
    TouchCheckBox* multiSelectBox() const { return m_multi; }

protected:
    void setMainLayout() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void slotInputPressed(uchar) {}
    void slot_screenItemToggleg(QAbstractButton* button, bool checked);
    void slot_multiCheckboxChecked(bool checked);

private:
    void initAuxScreenItemList();
    void setMultiBoxSilently(bool checked);

    TouchCheckBox* m_multi = nullptr;
    QMetaObject::Connection m_multiConnection;
};

} // namespace Widgets
} // namespace Korvo
