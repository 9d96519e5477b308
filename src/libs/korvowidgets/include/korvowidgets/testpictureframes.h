#pragma once
// Test-pattern picker: one button per pattern its user adds, and grid, speed and
// brightness editors shown as the selected pattern supports them.

#include <korvowidgets/korvowidgets_global.h>

#include <model/ioproperty.h>

#include <QIcon>
#include <QObjectUserData>
#include <QWidget>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QLabel;
class QScrollArea;

namespace Zelk {
namespace Utils {
class FlowLayout;
}
} // namespace Zelk

namespace Korvo {
namespace Widgets {

class ZelkSliderLineEditWidget;

// The pattern a button stands for and the parameter values last chosen with it.
class KORVOWIDGETS_EXPORT TestMeta : public QObjectUserData
{
public:
    TestMeta() = default;
    TestMeta(const TestMeta&) = default;
    TestMeta(TestMeta&&) = default;
    TestMeta& operator=(const TestMeta&) = default;
    TestMeta& operator=(TestMeta&&) = default;

    void SetUserData(const Model::IOProperty::s_TestPatternMeta& meta) { pattern = meta; }

    Model::IOProperty::s_TestPatternMeta pattern;
    int grid = 5;
    int speed = 3;
    int brightness = 3;
};

class KORVOWIDGETS_EXPORT TestPictureFrames : public QWidget
{
    Q_OBJECT
public:
    explicit TestPictureFrames(QWidget* parent = nullptr);
    ~TestPictureFrames() override;

    void addTestModel(const Model::IOProperty::s_TestPatternMeta& meta);
    void addTestModel(const Model::IOProperty::s_TestPatternMeta& meta, const QIcon& icon, const QIcon& preview);
    void clearModel();
    void setCurSelTestMode(int id);
    void setCurGridValue(int value);
    void setCurSpeedValue(int value);
    void setCurBrightnessValue(int value);
    QAbstractButton* getCurrentAbstract() const { return m_current; }
    void autoSettingHeight();
    virtual void retranslateUi();

    static TestMeta* metaOf(QAbstractButton* button);
    QAbstractButton* button(int id) const;
    ZelkSliderLineEditWidget* gridEditor() const { return m_grid; }
    ZelkSliderLineEditWidget* speedEditor() const { return m_speed; }
    ZelkSliderLineEditWidget* brightnessEditor() const { return m_bright; }
    QLabel* gridLabel() const { return m_gridLabel; }
    QLabel* speedLabel() const { return m_speedLabel; }
    QLabel* brightnessLabel() const { return m_brightLabel; }
    QFrame* patternArea() const { return m_area; }

signals:
    void sig_TestButtonClicked(QAbstractButton* button);

public slots:
    void slot_TestButton(QAbstractButton* button);
    void slot_TestButton(int nId);
    void slot_CurValueChanged(int nValue);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* addButton(const Model::IOProperty::s_TestPatternMeta& meta);
    void markSelected(int id);
    void showEditorsFor(const TestMeta& meta);
    void connectEditors(bool on);
    void setLevel(ZelkSliderLineEditWidget* editor, int value);
    // The whole-step levels the three editors show (grid, speed, brightness).
    std::array<int, 3> levels() const;

    QButtonGroup* m_group;
    QAbstractButton* m_current = nullptr;
    // The levels the editors showed at their last change or setting: a slider dragged
    // between whole steps moves without changing them.
    std::array<int, 3> m_levels{};
    QFrame* m_area;
    QScrollArea* m_scroll;
    QFrame* m_container;
    Zelk::Utils::FlowLayout* m_flow;
    ZelkSliderLineEditWidget* m_grid;
    ZelkSliderLineEditWidget* m_speed;
    ZelkSliderLineEditWidget* m_bright;
    QLabel* m_gridLabel;
    QLabel* m_speedLabel;
    QLabel* m_brightLabel;
    QList<QMetaObject::Connection> m_editorConnections;
};

} // namespace Widgets
} // namespace Korvo
