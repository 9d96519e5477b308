/*
 * Builds a settings panel for choosing a test picture, either a preset pattern with grid, speed
 * and brightness, or an image file of the user's own. Two exclusive radio buttons decide which
 * rows are visible, and the combo boxes relay each change as a signal. Apply gathers the whole
 * choice into one signal. Rows, labels and combo boxes sit in arrays that the small setters
 * address by fixed index: combo boxes 0 to 3 are pattern, grid, speed and brightness, while labels
 * 0 to 5 are title, pattern, picture, grid, speed and brightness.
 */
#include <korvowidgets/testpicturewidget.h>

#include <zelkutils/pathchooser.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

TestPictureWidget::TestPictureWidget(QWidget* parent) : QFrame(parent)
{
    initTestPicWidget();
    // Comes after initTestPicWidget because it relies on the connected toggle handler, which shows
    // the preset rows and hides the picture row. The row with the two radio buttons stays hidden
    // until setPresetCustomVisible(true).
    m_preset->setChecked(true);
    m_rows[ModeRow]->hide();
    m_rows[PictureRow]->hide();
}

void TestPictureWidget::initTestPicWidget()
{
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(16);
    outer->setContentsMargins(0, 0, 0, 0);
    // Creates a row, appends it to the outer layout and records it in m_rows. The order of the
    // calls below is therefore the order on screen, and each makeRow call must come before
    // m_rows[i] is used as a parent.
    auto makeRow = [this, outer](int i, bool panel, int side, int right) {
        auto* f = new QFrame(this);
        if (panel) {
            f->setFrameShape(QFrame::StyledPanel);
            f->setFrameShadow(QFrame::Raised);
        }
        auto* l = new QHBoxLayout(f);
        l->setSpacing(16);
        l->setContentsMargins(side, 0, right, 0);
        outer->addWidget(f);
        m_rows[i] = f;
        return l;
    };
    const Qt::Alignment rowAlign = Qt::AlignLeft | Qt::AlignRight | Qt::AlignVCenter;
    auto* delegate = new QStyledItemDelegate(this);
    auto makeLabel = [this, rowAlign](int i, const QString& text, QWidget* parent) {
        auto* l = new QLabel(text, parent);
        l->setMinimumWidth(60);
        l->setAlignment(rowAlign);
        m_labels[i] = l;
        return l;
    };
    auto makeCombo = [this, delegate](int i, QWidget* parent) {
        auto* c = new QComboBox(parent);
        c->setItemDelegate(delegate);
        m_combos[i] = c;
        return c;
    };

    QHBoxLayout* title = makeRow(TitleRow, true, 8, 8);
    m_labels[0] = new QLabel(tr("Test Picture"), m_rows[TitleRow]);
    m_labels[0]->setMinimumWidth(60);
    m_labels[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->addWidget(m_labels[0]);
    title->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    QHBoxLayout* mode = makeRow(ModeRow, true, 16, 16);
    m_preset = new QRadioButton(tr("Preset"), m_rows[ModeRow]);
    m_custom = new QRadioButton(tr("Custom"), m_rows[ModeRow]);
    mode->addWidget(m_preset);
    mode->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mode->addWidget(m_custom);
    mode->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_group = new QButtonGroup(this);
    m_group->addButton(m_preset);
    m_group->addButton(m_custom);

    QHBoxLayout* pattern = makeRow(PatternRow, true, 8, 8);
    pattern->addWidget(makeLabel(1, tr("Test Pattern"), m_rows[PatternRow]));
    pattern->addWidget(makeCombo(0, m_rows[PatternRow]));

    QHBoxLayout* picture = makeRow(PictureRow, true, 16, 16);
    picture->addWidget(makeLabel(2, tr("Picture"), m_rows[PictureRow]));
    m_chooser = new Zelk::Utils::PathChooser(m_rows[PictureRow]);
    m_chooser->setMinimumSize(80, 30);
    m_chooser->setExpectedKind(2);
    // The chooser may return no button for this index, so the styling is skipped in that case.
    if (QAbstractButton* browse = m_chooser->buttonAtIndex(0)) {
        browse->setFixedWidth(30);
        browse->setText(QStringLiteral("..."));
    }
    m_chooser->setPromptDialogFilter(QStringLiteral("Images (*.png *.jpg *.gif *.jpeg *.bmp)"));
    picture->addWidget(m_chooser);

    const QString names[3] = {tr("Grid"), tr("Speed"), tr("Brightness")};
    // Relies on GridRow, SpeedRow and BrightnessRow being consecutive. For i = 1 this fills row
    // GridRow + 1 with label 4 and combo box 2, the ones the speed setters use.
    for (int i = 0; i < 3; ++i) {
        QHBoxLayout* r = makeRow(GridRow + i, false, 8, 8);
        r->addWidget(makeLabel(3 + i, names[i], m_rows[GridRow + i]));
        r->addWidget(makeCombo(1 + i, m_rows[GridRow + i]));
    }
    // The default entries go in before the signals are connected below. The first item added to an
    // empty combo box becomes current, which would otherwise already send index signals from here.
    for (int i = 0; i <= 6; ++i)
        addGrid(i, QStringLiteral("%1").arg(i));
    for (int i = 0; i <= 3; ++i)
        addSpeed(i, QStringLiteral("%1").arg(i));
    // The item data is the position, not the percentage: "50%" is item 2 and carries the value 2.
    const int percents[4] = {100, 75, 50, 25};
    for (int i = 0; i < 4; ++i)
        addBrightness(i, QStringLiteral("%1%").arg(percents[i]));

    QHBoxLayout* apply = makeRow(ApplyRow, false, 8, 16);
    auto* blank = new QFrame(m_rows[ApplyRow]);
    blank->setEnabled(false);
    blank->setMinimumSize(100, 20);
    blank->setMaximumSize(260, 20);
    m_apply = new QPushButton(tr("Apply"), m_rows[ApplyRow]);
    m_apply->setMaximumSize(100, 30);
    apply->addWidget(blank, 4);
    apply->addItem(new QSpacerItem(1, 30, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // addItem takes no stretch argument, so the spacer, item 1 of the row, gets its share here.
    // The row then divides as 4, 1 and 1, within the maximum widths of the blank frame and the
    // button.
    apply->setStretch(1, 1);
    apply->addWidget(m_apply, 1);

    connect(m_group, qOverload<QAbstractButton*, bool>(&QButtonGroup::buttonToggled), this,
            &TestPictureWidget::testPatternButtonGroupToggled);
    connect(m_combos[0], &QComboBox::currentTextChanged, this, &TestPictureWidget::slot_curTestModeTextChanged);
    connect(m_combos[0], qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TestPictureWidget::slot_curTestModeIndexChanged);
    connect(m_combos[1], qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TestPictureWidget::slot_curGridIndexChanged);
    connect(m_combos[2], qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TestPictureWidget::slot_curSpeedIndexChanged);
    connect(m_combos[3], qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TestPictureWidget::slot_curBrightnessIndexChanged);
    connect(m_apply, &QPushButton::clicked, this, &TestPictureWidget::slot_applyButtonClicked);
    // Measures the label texts, so it needs all labels to exist; applyLabelWidth then uses the
    // width stored by it.
    getLabelTextMaxLength();
    applyLabelWidth();
}

// Switching modes calls this twice, once for the button losing its check and once for the one
// gaining it. Each call sets all five rows by itself, so the last one decides: (m_preset, false)
// hides them all, then (m_custom, true) shows the picture row.
void TestPictureWidget::testPatternButtonGroupToggled(QAbstractButton* button, bool selected)
{
    m_rows[PictureRow]->setVisible(button == m_custom && selected);
    const bool preset = button == m_preset && selected;
    // Overrides what setGridVisible and its siblings set before. The signal below comes after
    // this, so a receiver can again hide the rows that the current pattern does not need.
    for (int r : {PatternRow, GridRow, SpeedRow, BrightnessRow})
        m_rows[r]->setVisible(preset);
    // The combo box index has not changed on a return to the preset mode, so the combo box itself
    // would stay silent. With no patterns added the index sent is -1.
    if (preset)
        emit signal_curTestModeIndexChanged(m_combos[0]->currentIndex());
}

void TestPictureWidget::slot_applyButtonClicked()
{
    const bool custom = m_custom->isChecked();
    // Passes with the preset checked, whatever the path, or with the custom mode and a path that
    // is not empty. With neither button checked nothing is sent.
    if (!m_preset->isChecked() && (m_chooser->path().isEmpty() || !custom)) {
        qDebug() << "the picture path is empty,can't update testpicture data to model";
        return;
    }
    // An empty combo box has index -1, which is sent as 0. The receiver gets positions, not item
    // data or texts, and the last argument tells whether the path or the preset values are meant.
    auto index = [this](int i) { return qMax(0, m_combos[i]->currentIndex()); };
    emit signal_applyButtonClicked(index(0), m_chooser->path(), index(1), index(2), index(3), custom);
}

// These relays also run when the index changes from code, through the setters or by filling and
// clearing a combo box, not just when the user picks an entry.
void TestPictureWidget::slot_curTestModeTextChanged(const QString& text) { emit signal_curTestModeTextChanged(text); }
void TestPictureWidget::slot_curTestModeIndexChanged(int index) { emit signal_curTestModeIndexChanged(index); }
void TestPictureWidget::slot_curGridIndexChanged(int index) { emit signal_curGridIndexChanged(index); }
void TestPictureWidget::slot_curSpeedIndexChanged(int index) { emit signal_curSpeedIndexChanged(index); }
void TestPictureWidget::slot_curBrightnessIndexChanged(int index) { emit signal_curBrightnessIndexChanged(index); }

// The value or data is stored with the item; getCurTestModeData and testPatternItemData hand it
// back. Adding the first pattern to an empty list makes it current and so emits the index and text
// signals.
void TestPictureWidget::addTestModel(int value, const QString& text) { m_combos[0]->addItem(text, value); }
void TestPictureWidget::addTestModel(const QString& text, const QVariant& data) { m_combos[0]->addItem(text, data); }
void TestPictureWidget::addComboBoxTestMode(const QStringList& texts) { m_combos[0]->addItems(texts); }
void TestPictureWidget::clearTestModel() { m_combos[0]->clear(); }
// Appends behind the default entries 0 to 6. To replace them, call clearGrid first; speed and
// brightness work the same way with their own defaults.
void TestPictureWidget::addGrid(int value, const QString& text) { m_combos[1]->addItem(text, value); }
void TestPictureWidget::addGrid(const QString& text, const QVariant& data) { m_combos[1]->addItem(text, data); }
void TestPictureWidget::addComboBoxGrid(const QStringList& texts) { m_combos[1]->addItems(texts); }
void TestPictureWidget::clearGrid() { m_combos[1]->clear(); }
void TestPictureWidget::addSpeed(int value, const QString& text) { m_combos[2]->addItem(text, value); }
void TestPictureWidget::addSpeed(const QString& text, const QVariant& data) { m_combos[2]->addItem(text, data); }
void TestPictureWidget::addComboBoxSpeed(const QStringList& texts) { m_combos[2]->addItems(texts); }
void TestPictureWidget::clearSpeed() { m_combos[2]->clear(); }
void TestPictureWidget::addBrightness(int value, const QString& text) { m_combos[3]->addItem(text, value); }
void TestPictureWidget::addBrightness(const QString& text, const QVariant& data) { m_combos[3]->addItem(text, data); }
void TestPictureWidget::addComboBoxBrightness(const QStringList& texts) { m_combos[3]->addItems(texts); }
void TestPictureWidget::clearBrightness() { m_combos[3]->clear(); }

void TestPictureWidget::setTestIcon(int index, const QIcon& icon)
{
    if (index >= 0 && index < m_combos[0]->count())
        m_combos[0]->setItemIcon(index, icon);
}

// Setting the index that is already current emits nothing. An index of -1 leaves the combo box
// without a selection, which Apply then sends as 0.
void TestPictureWidget::setTestModeIndex(int index) { m_combos[0]->setCurrentIndex(index); }
void TestPictureWidget::setGridIndex(int index) { m_combos[1]->setCurrentIndex(index); }
void TestPictureWidget::setSpeedIndex(int index) { m_combos[2]->setCurrentIndex(index); }
void TestPictureWidget::setBrightnessIndex(int index) { m_combos[3]->setCurrentIndex(index); }
// The combo boxes are not editable, so a text that matches no item leaves the selection as it was.
void TestPictureWidget::setTestModeText(const QString& text) { m_combos[0]->setCurrentText(text); }
void TestPictureWidget::setGridText(const QString& text) { m_combos[1]->setCurrentText(text); }
void TestPictureWidget::setSpeedText(const QString& text) { m_combos[2]->setCurrentText(text); }
void TestPictureWidget::setBrightnessText(const QString& text) { m_combos[3]->setCurrentText(text); }
QVariant TestPictureWidget::getCurTestModeData() const { return m_combos[0]->currentData(); }
int TestPictureWidget::testPatternCount() const { return m_combos[0]->count(); }
// The second parameter is ignored: the data always comes from the default user role, where the add
// methods store it.
QVariant TestPictureWidget::testPatternItemData(int index, int) const { return m_combos[0]->itemData(index); }

void TestPictureWidget::setTestPicTitleName(const QString& text) { m_labels[0]->setText(text); }
// A new text does not change the label widths. To fit them, call getLabelTextMaxLength, which
// measures again, and pass its result to setLabelMaxLength, which applies it.
void TestPictureWidget::setTestModeLabelName(const QString& text) { m_labels[1]->setText(text); }
void TestPictureWidget::setUploadPicLabelName(const QString& text) { m_labels[2]->setText(text); }
void TestPictureWidget::setGridLabelName(const QString& text) { m_labels[3]->setText(text); }
void TestPictureWidget::setSpeedLabelName(const QString& text) { m_labels[4]->setText(text); }
void TestPictureWidget::setBrightnessLabelName(const QString& text) { m_labels[5]->setText(text); }
void TestPictureWidget::setPresetRadioButName(const QString& text) { m_preset->setText(text); }
void TestPictureWidget::setCustomRadioButName(const QString& text) { m_custom->setText(text); }
void TestPictureWidget::setPushButtonApplyName(const QString& text) { m_apply->setText(text); }
void TestPictureWidget::setTestPicTitleVisible(bool visible) { m_rows[TitleRow]->setVisible(visible); }
// Hides the two radio buttons without touching their state, so the checked one still decides what
// Apply sends.
void TestPictureWidget::setPresetCustomVisible(bool visible) { m_rows[ModeRow]->setVisible(visible); }
void TestPictureWidget::setTestModeVisible(bool visible) { m_rows[PatternRow]->setVisible(visible); }
// Holds until the next mode switch, when testPatternButtonGroupToggled sets this row and the four
// preset rows again.
void TestPictureWidget::setUploadPicVisible(bool visible) { m_rows[PictureRow]->setVisible(visible); }
void TestPictureWidget::setGridVisible(bool visible) { m_rows[GridRow]->setVisible(visible); }
void TestPictureWidget::setSpeedVisible(bool visible) { m_rows[SpeedRow]->setVisible(visible); }
void TestPictureWidget::setBrightnessVisible(bool visible) { m_rows[BrightnessRow]->setVisible(visible); }
void TestPictureWidget::setPushButtonApplyVisible(bool visible) { m_rows[ApplyRow]->setVisible(visible); }
// The group is exclusive, so passing false for the button that is checked has no effect; check the
// other button to switch modes.
void TestPictureWidget::setPresetRadioButChecked(bool checked) { m_preset->setChecked(checked); }
void TestPictureWidget::setCustomRadioButChecked(bool checked) { m_custom->setChecked(checked); }
void TestPictureWidget::setUploadPicPath(const QString& path) { m_chooser->setPath(path); }

qint16 TestPictureWidget::getLabelTextMaxLength()
{
    const QFontMetrics fm = fontMetrics();
    int widest = 0;
    // Leaves out the title (0) and the picture label (2). Two letters' width is added as padding:
    // with a widest text of 72 and 14 for "qq", the stored width becomes 86. It replaces the old
    // value, so it can also shrink.
    for (int i : {1, 3, 4, 5})
        widest = qMax(widest, fm.horizontalAdvance(m_labels[i]->text()));
    m_labelWidth = widest + fm.horizontalAdvance(QStringLiteral("qq"));
    return qint16(m_labelWidth);
}

// Can widen the labels but not narrow them: with 86 stored, 70 keeps 86 and 120 gives 120.
void TestPictureWidget::setLabelMaxLength(int width)
{
    m_labelWidth = qMax(width, m_labelWidth);
    applyLabelWidth();
}

void TestPictureWidget::applyLabelWidth()
{
    // The labels have a minimum width of 60 from their creation, so up to 60 the maximum meets it
    // and fixes all six at 60. Above that, labels 1 to 5 may grow to the stored width, and the
    // title is left as it is.
    if (m_labelWidth <= 60) {
        for (QLabel* l : m_labels)
            l->setMaximumWidth(60);
    } else {
        for (int i = 1; i < 6; ++i)
            m_labels[i]->setMaximumWidth(m_labelWidth);
    }
}

} // namespace Widgets
} // namespace Korvo
