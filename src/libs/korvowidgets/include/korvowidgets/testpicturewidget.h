/*
 * Fills four combo boxes, for pattern, grid, speed and brightness, from entries its caller adds,
 * and lets the caller attach data to an entry so that the form need not know its meaning. The
 * rows, labels and combo boxes are kept in three private arrays, each with its own numbering, so
 * an index for one does not fit another. Choices leave in two ways: signals for a single combo
 * box, and one signal that carries the whole form.
 */
#pragma once
// A form for choosing a test picture: a preset pattern with grid, speed and brightness,
// or a custom picture file; Apply reports every choice at once.

#include <korvowidgets/korvowidgets_global.h>

#include <QFrame>
#include <QIcon>
#include <QVariant>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace Zelk {
namespace Utils {
class PathChooser;
}
} // namespace Zelk

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT TestPictureWidget : public QFrame
{
    Q_OBJECT
public:
    explicit TestPictureWidget(QWidget* parent = nullptr);

    void addTestModel(int value, const QString& text);
    // The data comes second here, while the overload above takes a number first and the text
    // second. Both (7, text) and (text, 7) compile, and the argument order alone decides which one
    // runs.
    void addTestModel(const QString& text, const QVariant& data);
    void addComboBoxTestMode(const QStringList& texts);
    void clearTestModel();
    void addGrid(int value, const QString& text);
    void addGrid(const QString& text, const QVariant& data);
    void addComboBoxGrid(const QStringList& texts);
    void clearGrid();
    void addSpeed(int value, const QString& text);
    void addSpeed(const QString& text, const QVariant& data);
    void addComboBoxSpeed(const QStringList& texts);
    void clearSpeed();
    void addBrightness(int value, const QString& text);
    void addBrightness(const QString& text, const QVariant& data);
    void addComboBoxBrightness(const QStringList& texts);
    void clearBrightness();
    void setTestIcon(int index, const QIcon& icon);

    void setTestModeIndex(int index);
    void setGridIndex(int index);
    void setSpeedIndex(int index);
    void setBrightnessIndex(int index);
    void setTestModeText(const QString& text);
    void setGridText(const QString& text);
    void setSpeedText(const QString& text);
    void setBrightnessText(const QString& text);
    QVariant getCurTestModeData() const;
    int testPatternCount() const;
    QVariant testPatternItemData(int index, int unused = 0) const;

    void setTestPicTitleName(const QString& text);
    void setTestModeLabelName(const QString& text);
    void setUploadPicLabelName(const QString& text);
    void setGridLabelName(const QString& text);
    void setSpeedLabelName(const QString& text);
    void setBrightnessLabelName(const QString& text);
    void setPresetRadioButName(const QString& text);
    void setCustomRadioButName(const QString& text);
    void setPushButtonApplyName(const QString& text);
    void setTestPicTitleVisible(bool visible);
    void setPresetCustomVisible(bool visible);
    void setTestModeVisible(bool visible);
    void setUploadPicVisible(bool visible);
    void setGridVisible(bool visible);
    void setSpeedVisible(bool visible);
    void setBrightnessVisible(bool visible);
    void setPushButtonApplyVisible(bool visible);
    void setPresetRadioButChecked(bool checked);
    void setCustomRadioButChecked(bool checked);
    void setUploadPicPath(const QString& path);

    // The result is at most 32767, so it fits the int that setLabelMaxLength takes without loss.
    qint16 getLabelTextMaxLength();
    void setLabelMaxLength(int width);

    QComboBox* testPatternCombo() const { return m_combos[0]; }
    QComboBox* gridCombo() const { return m_combos[1]; }
    QComboBox* speedCombo() const { return m_combos[2]; }
    QComboBox* brightnessCombo() const { return m_combos[3]; }
    QPushButton* applyButton() const { return m_apply; }
    // The number goes straight into the array, so it must be 0 to 7. RowIndex is private, so
    // callers pass plain numbers: row(4) is the grid row.
    QFrame* row(int i) const { return m_rows[i]; }
    // Must be 0 to 5. The numbers differ from those of row(): the grid label is 3, the grid row 4.
    QLabel* label(int i) const { return m_labels[i]; }

signals:
    // The pattern index and the picture path both come along whichever radio button is checked, so
    // a receiver has to look at bCustomRadButChecked to know which of them counts. An index read
    // from an empty combo box is -1.
    void signal_applyButtonClicked(int testPatternIndex, QString picPath, int gridIndex, int speedIndex,
                                   int brightnessIndex, bool bCustomRadButChecked);
    void signal_curTestModeTextChanged(QString strText);
    void signal_curTestModeIndexChanged(int index);
    void signal_curGridIndexChanged(int index);
    void signal_curSpeedIndexChanged(int index);
    void signal_curBrightnessIndexChanged(int index);

public slots:
    void slot_applyButtonClicked();
    void slot_curTestModeTextChanged(const QString& text);
    void slot_curTestModeIndexChanged(int index);
    void slot_curGridIndexChanged(int index);
    void slot_curSpeedIndexChanged(int index);
    void slot_curBrightnessIndexChanged(int index);

private:
    // Indexes m_rows, whose size must stay one more than ApplyRow: 7 + 1 = 8. A row inserted in
    // the middle shifts the later numbers and so changes what row() returns for a given number.
    enum RowIndex { TitleRow = 0, ModeRow, PatternRow, PictureRow, GridRow, SpeedRow, BrightnessRow, ApplyRow };
    void initTestPicWidget();
    void applyLabelWidth();
    // Has the parameters of QButtonGroup::buttonToggled. An exclusive group emits that signal
    // twice for one switch, for the button that goes off and the one that goes on, so selected
    // tells the two apart.
    void testPatternButtonGroupToggled(QAbstractButton* button, bool selected);

    QFrame* m_rows[8] = {};
    // Title, test pattern, picture, grid, speed, brightness.
    QLabel* m_labels[6] = {};
    // The order is fixed by the accessors above: pattern, grid, speed, brightness. The step to the
    // label numbers is not constant, because the picture label lies between: pattern is combo 0
    // and label 1, grid is combo 1 and label 3.
    QComboBox* m_combos[4] = {};
    QRadioButton* m_preset = nullptr;
    QRadioButton* m_custom = nullptr;
    QButtonGroup* m_group = nullptr;
    Zelk::Utils::PathChooser* m_chooser = nullptr;
    QPushButton* m_apply = nullptr;
    int m_labelWidth = 0;
};

} // namespace Widgets
} // namespace Korvo
