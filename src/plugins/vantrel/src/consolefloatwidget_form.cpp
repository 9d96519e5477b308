// The console settings form, built in code: the lamp and backlight rows, the restart
// button, date and time, the peripheral screens and the two network ports.
#include <vantrel/consolefloatwidget.h>
#include "consoleunit.h"

#include <coreplugin/icore.h>
#include <korvowidgets/datewidget.h>
#include <korvowidgets/switchcontrol.h>
#include <korvowidgets/tumbler.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <zelkwidgets/iplineedit.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <QtDebug>

namespace Vantrel {
namespace Internal {

using namespace ConsoleCommands;

namespace {

template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPushButton* checkable(const char* name, QWidget* parent, int w, int h)
{
    auto* button = named(new QPushButton(parent), name);
    button->setCheckable(true);
    button->setFixedSize(w, h);
    return button;
}

// A checkable button as wide as its text needs in the font, padding and border its sheet
// gives it: a text longer than the sheet's width (or a translation) is never cut.
class TextWideButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override
    {
        QSize hint = QPushButton::sizeHint(); // polishes the button first
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        hint.setWidth(qMax(hint.width(), fontMetrics().horizontalAdvance(text()) + option.rect.width() - room.width()));
        return hint;
    }
};

QPushButton* textWideCheckable(const char* name, QWidget* parent, int h)
{
    auto* button = named(new TextWideButton(parent), name);
    button->setCheckable(true);
    button->setFixedHeight(h);
    return button;
}

} // namespace

void ConsoleFloatWidget::buildForm()
{
    setObjectName(QStringLiteral("ConsoleFloatWidget"));
    auto* outer = named(new QHBoxLayout(this), "horizontalLayout");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    scrollArea = named(new QScrollArea(this), "scrollArea");
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidgetResizable(true);
    outer->addWidget(scrollArea);
    scrollAreaWidgetContents = named(new QWidget, "scrollAreaWidgetContents");
    scrollAreaWidgetContents->resize(527, 1575);
    scrollAreaWidgetContents->setMaximumWidth(527);
    auto* column = named(new QVBoxLayout(scrollAreaWidgetContents), "verticalLayout_3");
    auto* grid = named(new QGridLayout, "gridLayout");
    grid->setHorizontalSpacing(0);
    column->addLayout(grid);
    column->addStretch();
    scrollArea->setWidget(scrollAreaWidgetContents);
    QWidget* content = scrollAreaWidgetContents;

    int row = 0;
    auto text = [this](QWidget* w, const char* source) { m_texts.append({w, source}); };
    auto header = [&](const char* name, const char* source) {
        auto* label = named(new QLabel(content), name);
        text(label, source);
        grid->addWidget(label, row++, 0, 1, 2);
        return label;
    };
    auto rowLabel = [&](const char* name, const char* source) {
        auto* label = named(new QLabel(content), name);
        label->setMinimumWidth(120);
        // The grid has no column spacing: the margin keeps the widest caption off its control.
        label->setContentsMargins(0, 0, 8, 0);
        text(label, source);
        grid->addWidget(label, row, 0);
        return label;
    };
    auto controls = [&](std::initializer_list<QWidget*> widgets) {
        auto* box = new QHBoxLayout;
        for (QWidget* w : widgets)
            box->addWidget(w);
        box->addStretch();
        grid->addLayout(box, row++, 1);
        return box;
    };
    auto slider = [&](const char* name) {
        auto* w = named(new Korvo::Widgets::ZelkSliderLineEditWidget(content), name);
        w->setFixedWidth(275);
        w->setMinimumHeight(30);
        w->setMaximumHeight(32);
        return w;
    };
    auto switchControl = [&](const char* name) {
        auto* w = named(new Korvo::Widgets::SwitchControl(content), name);
        w->setFixedSize(50, 22);
        return w;
    };

    header("label_gooseneck", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Gooseneck lamp"));
    rowLabel("label_2", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Enabled"));
    controls({grooseneck_switchControl = switchControl("grooseneck_switchControl")});
    rowLabel("label_3", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Brightness"));
    controls({widget_groosen = slider("widget_groosen")});
    header("label_front", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Front panel lamp"));
    rowLabel("label_6", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Enabled"));
    controls({front_switchControl = switchControl("front_switchControl")});
    rowLabel("label_4", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Brightness"));
    controls({widget_front = slider("widget_front")});
    header("label_other", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "LOGO lamp"));
    rowLabel("label_10", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Enabled"));
    controls({logo_switchControl = switchControl("logo_switchControl")});
    header("label_lcd", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "LCD brightness"));
    rowLabel("label_7", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "brightness"));
    controls({widget_lcd = slider("widget_lcd")});

    header("label_internet", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Dual network settings"));
    rowLabel("label_14", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Working Mode"));
    pushButton_backup = checkable("pushButton_backup", content, 100, 38);
    pushButton_indepent = textWideCheckable("pushButton_indepent", content, 38);
    text(pushButton_backup, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Backup"));
    text(pushButton_indepent, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Independent"));
    controls({pushButton_backup, pushButton_indepent});
    frame = named(new QFrame(content), "frame");
    frame->setFixedHeight(38);
    auto* portRow = new QHBoxLayout(frame);
    portRow->setContentsMargins(0, 0, 0, 0);
    pushButton_hundred = checkable("pushButton_hundred", frame, 100, 38);
    pushButton_gigabit = checkable("pushButton_gigabit", frame, 100, 38);
    text(pushButton_hundred, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "ETH2"));
    text(pushButton_gigabit, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "ETH1"));
    portRow->addWidget(pushButton_hundred);
    portRow->addWidget(pushButton_gigabit);
    portRow->addStretch();
    grid->addWidget(frame, row++, 1);

    // The address form: each label in the label column, on the row of its editor.
    label_13 = rowLabel("label_13", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Setup mode"));
    pushButton_DHCP = checkable("pushButton_DHCP", content, 100, 38);
    pushButton_Manual = checkable("pushButton_Manual", content, 100, 38);
    text(pushButton_DHCP, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "DHCP"));
    text(pushButton_Manual, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Manual"));
    controls({pushButton_DHCP, pushButton_Manual});
    const struct
    {
        const char *label, *source, *editor;
        Zelk::Widgets::IPLineEdit** field;
    } addressRows[] = {{"label_27", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "IP"), "lineEdit_IP", &lineEdit_IP},
                       {"label_28", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Subnet mask"), "lineEdit_mask", &lineEdit_mask},
                       {"label_24", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "GateWay"), "lineEdit_gateWay", &lineEdit_gateWay}};
    for (const auto& address : addressRows) {
        rowLabel(address.label, address.source);
        *address.field = named(new Zelk::Widgets::IPLineEdit(content), address.editor);
        (*address.field)->setFixedWidth(230);
        controls({*address.field});
    }
    rowLabel("label_11", "");
    pushButton_apply = named(new QPushButton(content), "pushButton_apply");
    pushButton_apply->setFixedSize(90, 30);
    text(pushButton_apply, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Apply"));
    // Its row keeps the button's full 30 px: the sheet's rounding needs that height.
    controls({pushButton_apply})->addStrut(30);

    header("label_time", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Time setting"));
    rowLabel("label_19", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Time"));
    timeWidget = named(new Korvo::Widgets::TumblerTime(content), "timeWidget");
    timeWidget->setFixedSize(260, 110);
    controls({timeWidget});
    rowLabel("label_17", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "24Hour"));
    pushButton_24 = checkable("pushButton_24", content, 60, 38);
    pushButton_12 = checkable("pushButton_12", content, 60, 38);
    text(pushButton_24, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "24Hours"));
    text(pushButton_12, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "12Hours"));
    controls({pushButton_24, pushButton_12});
    rowLabel("label_18", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Date"));
    toolButton = named(new Korvo::Widgets::DateWidget(content), "toolButton");
    toolButton->setFixedSize(170, 32);
    controls({toolButton});
    pushButton_time = named(new QPushButton(content), "pushButton_time");
    pushButton_time->setFixedHeight(30);
    text(pushButton_time, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Apply"));
    controls({pushButton_time})->addStrut(30);

    m_peripheralSection.append(header("label_peripheral", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Peripheral screen parameter setting")));
    m_peripheralSection.append(rowLabel("label_5", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Number of screens")));
    screenNumberCombox = named(new QComboBox(content), "screenNumberCombox");
    screenNumberCombox->setFixedWidth(80);
    controls({screenNumberCombox});
    auto* screens = named(new QScrollArea(content), "scrollArea_3");
    screens->setFixedSize(440, 120);
    screens->setWidgetResizable(true);
    auto* screensContent = named(new QWidget, "scrollAreaWidgetContents_4");
    screensContent->setMaximumHeight(120);
    auto* screensLayout = named(new QHBoxLayout(screensContent), "horizontalLayout_24");
    screensLayout->setContentsMargins(0, 0, 0, 0);
    screenButtonFrame = named(new QFrame(screensContent), "screenButtonFrame");
    screenButtonFrame->setFrameShape(QFrame::StyledPanel);
    screenButtonFrame->setFrameShadow(QFrame::Raised);
    screensLayout->addWidget(screenButtonFrame);
    screens->setWidget(screensContent);
    grid->addWidget(screens, row++, 0, 1, 2);
    m_peripheralSection.append(rowLabel("label_8", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Screen resolution")));
    ++row;
    m_peripheralSection.append(rowLabel("label_12", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "width")));
    spinBox_width = named(new QSpinBox(content), "spinBox_width");
    spinBox_height = named(new QSpinBox(content), "spinBox_height");
    auto* heightLabel = named(new QLabel(content), "label_16");
    text(heightLabel, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "height"));
    for (auto* spin : {spinBox_width, spinBox_height}) {
        spin->setFixedSize(80, 30);
        spin->setAlignment(Qt::AlignCenter);
        spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    }
    // The grid gives its rows no spacing; without some the "height" caption would touch
    // both fields.
    controls({spinBox_width, heightLabel, spinBox_height})->setSpacing(8);
    m_peripheralSection.append(rowLabel("label_20", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Set as Qz Operation Screen")));
    currentPanelCheckBox = named(new QCheckBox(content), "currentPanelCheckBox");
    controls({currentPanelCheckBox});
    ++row;
    peripheralApply = named(new QPushButton(content), "peripheralApply");
    peripheralApply->setFixedHeight(30);
    text(peripheralApply, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Apply"));
    controls({peripheralApply})->addStrut(30);
    m_peripheralSection << screenNumberCombox << screens << spinBox_width << heightLabel << spinBox_height
                        << currentPanelCheckBox << peripheralApply;

    label_restart = header("label_restart", QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Restart"));
    pushButton_restart = named(new QPushButton(content), "pushButton_restart");
    pushButton_restart->setFixedHeight(34);
    text(pushButton_restart, QT_TRANSLATE_NOOP("ConsoleFloatWidget", "Restart console"));
    controls({pushButton_restart});
}

} // namespace Internal
} // namespace Vantrel
