#pragma once
// A pop-up of preset timings, one button each (labelled with the resolution text). A
// click marks that button, reports it and closes; losing the focus closes too.

#include <korvowidgets/korvowidgets_global.h>

#include <zelkvesa/dmtschemadata.h>

#include <QList>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class QPushButton;

namespace Zelk {
namespace Utils {
class FlowLayout;
}
} // namespace Zelk

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT PresetResolutionDialog : public QWidget
{
    Q_OBJECT
public:
    explicit PresetResolutionDialog(QWidget* parent = nullptr);
    ~PresetResolutionDialog() override;

    // The record is copied; a null pointer adds nothing.
    void addPresetResolutionRatioData(const Zelk::VESA::s_DMTSchemaData* data);
    void addNoNameResolutionRatioData(Zelk::VESA::s_DMTSchemaData data);
    // Marks the first button, in the order added, with that size and exactly that rate.
    void setCurSelResolution(Zelk::VESA::s_DMTSchemaData data);

    QList<QPushButton*> buttons() const;

signals:
    void sig_buttonClicked(QAbstractButton* button);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    void slot_buttonClicked(QAbstractButton* button);
    void slot_Close();

private:
    void InitWidget();
    QPushButton* addButton(const Zelk::VESA::s_DMTSchemaData& data, const QString& text);

    struct Entry
    {
        std::unique_ptr<Zelk::VESA::s_DMTSchemaData> record;
        QPushButton* button;
    };

    QButtonGroup* m_group = nullptr;
    Zelk::Utils::FlowLayout* m_flow = nullptr;
    std::vector<Entry> m_entries;
};

} // namespace Widgets
} // namespace Korvo
