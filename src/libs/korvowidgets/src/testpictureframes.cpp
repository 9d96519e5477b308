/*
 * Lets the user pick a test pattern from a flowing set of buttons and adjust its grid, speed and
 * brightness. Each button carries its own TestMeta, and its pattern id is also its id in the
 * button group, which is how a click or a call from outside finds it. A click, or a changed level
 * while a pattern is current, writes the three levels into that TestMeta and emits
 * sig_TestButtonClicked. Selections and levels set from outside update the display without that
 * signal. The button area has no scroll bars, so its height is recomputed from the flow layout
 * whenever its width or content changes.
 */
#include <korvowidgets/testpictureframes.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include "stripparts.h"

#include <zelkutils/flowlayout.h>

#include <QButtonGroup>
#include <QEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

TestPictureFrames::TestPictureFrames(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    setWindowTitle(QCoreApplication::translate("testpattern", "testpattern"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    m_area = new QFrame(this);
    m_area->setObjectName(QStringLiteral("frame"));
    m_area->setFrameShape(QFrame::StyledPanel);
    m_area->setFrameShadow(QFrame::Raised);
    m_area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_area->setFixedHeight(100);
    m_area->setProperty("TestPictureFrames", true);
    layout->addWidget(m_area);
    auto* areaLayout = new QHBoxLayout(m_area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    areaLayout->setSpacing(0);
    m_scroll = new QScrollArea(m_area);
    m_scroll->setAttribute(Qt::WA_AcceptTouchEvents);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    areaLayout->addWidget(m_scroll);
    // Created without a parent: setWidget below hands it to the scroll area, which then owns it
    // and the buttons made inside it.
    m_container = new QFrame;
    m_flow = new Zelk::Utils::FlowLayout(m_container, 10, 10, 10);
    m_flow->setContentsMargins(10, 8, 10, 8);
    m_flow->setSpacing(15);
    m_scroll->setWidget(m_container);
    // The viewport can change width apart from this widget's own resize event, so its resizes are
    // watched as well.
    m_scroll->viewport()->installEventFilter(this);

    auto* params = new QHBoxLayout;
    params->setSpacing(6);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    // Builds one label and editor pair and stores both through the given pointers. They start
    // hidden, since which of them show depends on the selected pattern; showEditorsFor reveals
    // them.
    const auto makeRow = [&](int row, const char* labelName, const char* editorName, QLabel** label,
                             ZelkSliderLineEditWidget** editor, int max, int start) {
        *label = new QLabel(this);
        (*label)->setObjectName(QString::fromLatin1(labelName));
        (*label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*label)->setProperty("StaticLable", true);
        *editor = new ZelkSliderLineEditWidget(this);
        (*editor)->setObjectName(QString::fromLatin1(editorName));
        (*editor)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
        (*editor)->setMaximumWidth(2200);
        (*editor)->setMultiple(true, 0.001, 0.001);
        (*editor)->setRange(1000, max);
        (*editor)->setStep(1000);
        (*editor)->setPageStep(1000);
        (*editor)->setSpinBoxSingleStep(1);
        (*editor)->setCurValue(start);
        (*label)->hide();
        (*editor)->hide();
        grid->addWidget(*label, row, 0);
        grid->addWidget(*editor, row, 1);
    };
    makeRow(0, "label", "widget1", &m_gridLabel, &m_grid, 8000, 5000);
    makeRow(1, "label_2", "widget_2", &m_speedLabel, &m_speed, 4000, 3000);
    makeRow(2, "label_3", "widget_3", &m_brightLabel, &m_bright, 4000, 3000);
    params->addLayout(grid, 6);
    params->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The spacer is item 1 and gets its stretch here, so the editors and the empty space share the
    // width 6 to 4.
    params->setStretch(1, 4);
    layout->addLayout(params);
    layout->addSpacerItem(new QSpacerItem(20, 115, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_group = new QButtonGroup(this);
    connect(m_group, &QButtonGroup::idClicked, this, qOverload<int>(&TestPictureFrames::slot_TestButton));
    // Connected after the start values are set, so building the editors triggers no slot. m_levels
    // is then filled as the base against which the first user change is compared.
    connectEditors(true);
    m_levels = levels();
    retranslateUi();
}

TestPictureFrames::~TestPictureFrames()
{
    detachChildren(this);
}

// Drops the stored connections before making new ones, so calling it twice with true still leaves
// one connection per editor and no change is handled twice.
void TestPictureFrames::connectEditors(bool on)
{
    for (const auto& c : m_editorConnections)
        disconnect(c);
    m_editorConnections.clear();
    if (!on)
        return;
    const auto intSignal = qOverload<int>(&ZelkSliderLineEditWidget::sig_CurValueChanged);
    for (ZelkSliderLineEditWidget* e : {m_grid, m_speed, m_bright})
        m_editorConnections << connect(e, intSignal, this, &TestPictureFrames::slot_CurValueChanged);
}

// Shared by both addTestModel overloads. The button owns its TestMeta from here on and deletes it
// when it is destroyed. Pattern ids must differ, because button(), markSelected() and the click
// slot look buttons up by that id alone.
QAbstractButton* TestPictureFrames::addButton(const Model::IOProperty::s_TestPatternMeta& meta)
{
    auto* b = new QToolButton(m_container);
    b->setAttribute(Qt::WA_AcceptTouchEvents);
    b->setAttribute(Qt::WA_MacShowFocusRect, false);
    b->setIconSize(QSize(72, 60));
    b->setProperty("TestPicturePushButton", true);
    auto* data = new TestMeta;
    data->SetUserData(meta);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    b->setUserData(0, data);
    QT_WARNING_POP
    m_group->addButton(b, int(meta.id));
    m_flow->addWidget(b);
    // Pages add their patterns while the picker is shown: the area grows with them once the
    // new buttons show (a child added to a shown parent shows on the next event-loop turn).
    QTimer::singleShot(0, this, [this] { autoSettingHeight(); });
    return b;
}

void TestPictureFrames::addTestModel(const Model::IOProperty::s_TestPatternMeta& meta)
{
    QAbstractButton* b = addButton(meta);
    const QString name = Model::IOProperty::testPatternDisplayName(meta.id);
    b->setText(name);
    b->setToolTip(name);
}

// Shows the icon without a text, so the name appears in the tooltip alone. The preview icon
// travels with the button as the showPicture property.
void TestPictureFrames::addTestModel(const Model::IOProperty::s_TestPatternMeta& meta, const QIcon& icon,
                                     const QIcon& preview)
{
    QAbstractButton* b = addButton(meta);
    b->setIcon(icon);
    b->setProperty("showPicture", QVariant::fromValue(preview));
    b->setToolTip(Model::IOProperty::testPatternDisplayName(meta.id));
}

void TestPictureFrames::clearModel()
{
    // buttons() returns a list of its own, so removing from the group inside the loop is fine.
    // Deletion waits for the event loop, which keeps a button alive if the clearing was started by
    // its own click.
    for (QAbstractButton* b : m_group->buttons()) {
        m_group->removeButton(b);
        m_flow->removeWidget(b);
        b->hide();
        b->deleteLater();
    }
    // Must not outlive the buttons: slot_CurValueChanged passes m_current on whenever it is set.
    m_current = nullptr;
}

QAbstractButton* TestPictureFrames::button(int id) const
{
    return m_group->button(id);
}

// Gives null for a null button and for one without attached data, so callers test this one result
// instead of the button too.
TestMeta* TestPictureFrames::metaOf(QAbstractButton* button)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return button ? static_cast<TestMeta*>(button->userData(0)) : nullptr;
    QT_WARNING_POP
}

void TestPictureFrames::markSelected(int id)
{
    // The buttons are not checkable; the selected look comes from this pair of properties, which
    // are kept opposite. Qt does not re-evaluate style sheet selectors when a property changes,
    // hence the repolish after each switch. An id without a button leaves none marked.
    for (QAbstractButton* b : m_group->buttons()) {
        b->setProperty("TestPicturePushButtonOn", false);
        b->setProperty("TestPicturePushButton", true);
        repolish(b);
    }
    if (QAbstractButton* b = m_group->button(id)) {
        b->setProperty("TestPicturePushButtonOn", true);
        b->setProperty("TestPicturePushButton", false);
        repolish(b);
    }
}

void TestPictureFrames::showEditorsFor(const TestMeta& meta)
{
    m_grid->setVisible(meta.pattern.gridAdjustable);
    m_gridLabel->setVisible(meta.pattern.gridAdjustable);
    m_speed->setVisible(meta.pattern.speedAdjustable);
    m_speedLabel->setVisible(meta.pattern.speedAdjustable);
    m_bright->setVisible(meta.pattern.brightnessAdjustable);
    m_brightLabel->setVisible(meta.pattern.brightnessAdjustable);
}

// Selects from outside: it marks the button and shows its editors, but neither writes levels into
// the TestMeta nor emits sig_TestButtonClicked, unlike a click.
void TestPictureFrames::setCurSelTestMode(int id)
{
    markSelected(id);
    QAbstractButton* b = m_group->button(id);
    TestMeta* meta = metaOf(b);
    if (!meta)
        return;
    m_current = b;
    showEditorsFor(*meta);
}

// A level set from outside reports nothing; later changes are judged against it.
void TestPictureFrames::setLevel(ZelkSliderLineEditWidget* editor, int value)
{
    connectEditors(false);
    editor->setCurValue(value);
    connectEditors(true);
    // Without this refresh the next slider movement would be compared with the levels from before
    // the call and be reported even if it changed nothing.
    m_levels = levels();
}

// The value is on the editor's own scale, the one the constructor uses with 1000 to 8000 for the
// grid, not the box value that levels() returns. The same holds for speed and brightness, whose
// ranges end at 4000.
void TestPictureFrames::setCurGridValue(int value)
{
    setLevel(m_grid, value);
}

void TestPictureFrames::setCurSpeedValue(int value)
{
    setLevel(m_speed, value);
}

void TestPictureFrames::setCurBrightnessValue(int value)
{
    setLevel(m_bright, value);
}

// Entry point for clicks. It makes the button current before calling the overload, which leaves
// m_current alone because slot_CurValueChanged calls it with m_current itself.
void TestPictureFrames::slot_TestButton(int nId)
{
    markSelected(nId);
    if (QAbstractButton* b = m_group->button(nId)) {
        m_current = b;
        slot_TestButton(b);
    }
}

void TestPictureFrames::slot_TestButton(QAbstractButton* button)
{
    TestMeta* meta = metaOf(button);
    if (!meta)
        return;
    // All three levels are stored, including those whose editors are hidden, and before the
    // signal, so a receiver finds current values in the button's data.
    meta->grid = m_grid->getCurValueBox();
    meta->speed = m_speed->getCurValueBox();
    meta->brightness = m_bright->getCurValueBox();
    showEditorsFor(*meta);
    emit sig_TestButtonClicked(button);
}

std::array<int, 3> TestPictureFrames::levels() const
{
    return {m_grid->getCurValueBox(), m_speed->getCurValueBox(), m_bright->getCurValueBox()};
}

void TestPictureFrames::slot_CurValueChanged(int)
{
    // A drag passes many slider values within one whole step: only a change of the levels
    // is a change of the pattern, reported once.
    const std::array<int, 3> now = levels();
    if (now == m_levels)
        return;
    // Updated even when no pattern is current. Such a change is not reported later on its own; the
    // next click reads the editors afresh and picks it up.
    m_levels = now;
    if (m_current)
        slot_TestButton(m_current);
}

void TestPictureFrames::autoSettingHeight()
{
    // With no buttons there is no last item to measure, so the area keeps the height it had.
    if (m_flow->count() == 0)
        return;
    // The buttons' places are those of the area's current width: the flow is laid out for
    // it first (on a resize or show the area's content may not have been laid out yet, and
    // the height read from old places cut the buttons).
    const int width = m_scroll->viewport()->width();
    if (width > 0 && m_scroll->isVisible())
        m_flow->setGeometry(QRect(0, 0, width, m_flow->heightForWidth(width)));
    // The last item ends the lowest row, so its bottom edge sets the height: a bottom of 67 with a
    // spacing of 10 gives 82. The new height resizes the viewport and brings control back here
    // through eventFilter, but the width is unchanged, so the second pass gets the same height and
    // it settles.
    const int h = m_flow->itemAt(m_flow->count() - 1)->geometry().bottom() + m_flow->verticalSpacing() + 5;
    if (h != 0)
        m_area->setFixedHeight(h);
}

// Covers the three editor labels; the pattern buttons keep the texts and tooltips that
// addTestModel gave them.
void TestPictureFrames::retranslateUi()
{
    m_speedLabel->setText(QCoreApplication::translate("TestPictureFrames", "Speed"));
    m_gridLabel->setText(QCoreApplication::translate("TestPictureFrames", "Grid"));
    m_brightLabel->setText(QCoreApplication::translate("TestPictureFrames", "Brightness"));
    for (ZelkSliderLineEditWidget* e : {m_grid, m_speed, m_bright})
        e->setLabelWidth(0);
}

void TestPictureFrames::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    autoSettingHeight();
}

void TestPictureFrames::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // While the scroll area is hidden the flow is not laid out for its width, so the height is
    // computed again once the widget shows.
    autoSettingHeight();
}

bool TestPictureFrames::eventFilter(QObject* watched, QEvent* event)
{
    // The area's height follows the width its viewport gets; the event goes on as before.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        autoSettingHeight();
    return QWidget::eventFilter(watched, event);
}

} // namespace Widgets
} // namespace Korvo
