/*
 * Lays out the console picture in the constructor, marks its parts with dynamic properties and
 * lets the style sheet choose the images. After that, signals from the floating handle and from
 * QzObject drive the slots, which change one property or text each time and polish the widget
 * again. The constructor's order matters: form and texts first, then the sheet and the starting
 * properties, then the handle, its connections and a default network mode, and only then the
 * handle's stored settings. Clicks on the address buttons go back to the handle with the number of
 * the port to edit.
 */
#include <vantrel/consoledisplaywidget.h>

#include <vantrel/consolefloatwidget.h>
#include <vantrel/floatwidgetwidthbutton.h>

#include <gulvar/qzobject.h>
#include <korvoutils/icon.h>
#include <korvowidgets/theming.h>
#include <zelkutils/filereader.h>

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

namespace Vantrel {
namespace Internal {

namespace {

// The console model whose pictures the view shows; its property names derive from it.
const QString s_modelCode = QStringLiteral("Qz");

// Puts the lower-case model code into the pattern: "%1logo" becomes "qzlogo". The style sheet has
// to use the same names, so changing the code also means changing the selectors.
QByteArray modelProperty(const char* pattern)
{
    return QString::fromLatin1(pattern).arg(s_modelCode.toLower()).toLatin1();
}

QFrame* makeFrame(const char* name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QLabel* makeAddressLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setMinimumSize(0, 22);
    label->setMaximumSize(16777215, 22);
    return label;
}

// Checkable, so that the button group made in the constructor can keep one of its buttons marked.
// Where rules weigh the same the later one wins, so a button both checked and disabled shows the
// disabled picture.
QToolButton* makeSettingButton(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(true);
    button->setFixedHeight(24);
    button->setStyleSheet(QStringLiteral(
        "QToolButton{border-image:none; background-image: url(:/darkstyle/btn_ip_setting_normal.png);}"
        "QToolButton::hover{border-image:none;background-image: url(:/darkstyle/btn_ip_setting_hover.png);}"
        "QToolButton::flat{border-image:none;background-image: url(:/darkstyle/btn_ip_setting_pressed.png);}"
        // One picture, centred; the checked and disabled states show too.
        "QToolButton{background-repeat:no-repeat;background-position:center;}"
        "QToolButton:checked{background-image: url(:/darkstyle/btn_ip_setting_pressed.png);}"
        "QToolButton:disabled{background-image: url(:/darkstyle/btn_ip_setting_disabled.png);}"));
    return button;
}

// A lone widget gets a stretch after it, which keeps it at the left edge. The layout has no parent
// yet; the addLayout call of the caller takes ownership.
QHBoxLayout* row(QWidget* first, QWidget* second = nullptr)
{
    auto* layout = new QHBoxLayout;
    layout->addWidget(first);
    if (second)
        layout->addWidget(second);
    else
        layout->addStretch();
    return layout;
}

} // namespace

ConsoleDisplayWidget::ConsoleDisplayWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ConsoleDisplayWidget"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QFrame* background = makeFrame("frame_4", this);
    outer->addWidget(background);
    auto* backgroundLayout = new QHBoxLayout(background);
    QFrame* console = makeFrame("frame_5", background);
    console->setFixedSize(730, 439);
    backgroundLayout->addWidget(console);
    auto* consoleLayout = new QVBoxLayout(console);
    consoleLayout->setSpacing(0);
    consoleLayout->setContentsMargins(0, 0, 0, 0);

    m_grooseneck = makeFrame("frame_6", console);
    m_grooseneck->setFixedSize(625, 228);
    // A sheet without a selector also applies to the children, and for these two settings it wins
    // over the sheet set on the whole view.
    m_grooseneck->setStyleSheet(QStringLiteral("background-color:transparent;border:none;"));
    auto* screenLayout = new QHBoxLayout(m_grooseneck);
    screenLayout->setContentsMargins(13, 48, 13, 0);
    screenLayout->setSpacing(30);
    auto* addresses = new QWidget(m_grooseneck);
    addresses->setObjectName(QStringLiteral("widget"));
    auto* addressLayout = new QVBoxLayout(addresses);
    addressLayout->setSpacing(0);
    addressLayout->setContentsMargins(48, 16, 48, 16);
    m_eth2Title = makeAddressLabel("label", addresses);
    m_eth2 = makeAddressLabel("label_2", addresses);
    m_single = makeAddressLabel("label_3", addresses);
    m_eth1Title = makeAddressLabel("label_4", addresses);
    m_eth1 = makeAddressLabel("label_5", addresses);
    m_eth2Button = makeSettingButton("toolButton", addresses);
    m_singleButton = makeSettingButton("toolButton_3", addresses);
    m_eth1Button = makeSettingButton("toolButton_2", addresses);
    addressLayout->addLayout(row(m_eth2Title));
    addressLayout->addLayout(row(m_eth2, m_eth2Button));
    addressLayout->addLayout(row(m_single, m_singleButton));
    addressLayout->addLayout(row(m_eth1Title));
    addressLayout->addLayout(row(m_eth1, m_eth1Button));
    m_time = new QLabel(m_grooseneck);
    m_time->setObjectName(QStringLiteral("label_time"));
    m_time->setFixedSize(247, 142);
    m_time->setAlignment(Qt::AlignCenter);
    screenLayout->addWidget(addresses, 6);
    screenLayout->addWidget(m_time, 6);
    auto* topRow = new QHBoxLayout;
    topRow->addWidget(m_grooseneck);
    topRow->addStretch();
    consoleLayout->addLayout(topRow);

    m_side = makeFrame("frame_7", console);
    m_side->setFixedSize(728, 197);
    m_side->setStyleSheet(QStringLiteral("background-color:transparent;border:none;"));
    auto* sideLayout = new QVBoxLayout(m_side);
    sideLayout->setSpacing(0);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    QFrame* strip = makeFrame("frame_9", m_side);
    strip->setFixedSize(728, 24);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setSpacing(12);
    stripLayout->setContentsMargins(9, 6, 95, 0);
    // The leading stretch pushes the items to the right end, where they read ETH2, ETH1, input 2,
    // input 1 from left to right.
    stripLayout->addStretch();
    m_net2 = new QToolButton(strip);
    m_net2->setObjectName(QStringLiteral("toolButton_net2"));
    m_net = new QToolButton(strip);
    m_net->setObjectName(QStringLiteral("toolButton_net"));
    for (QToolButton* port : {m_net2, m_net}) {
        port->setFixedSize(63, 15);
        port->setStyleSheet(QStringLiteral("border:1px solid #4c4c4e;"));
        port->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        port->setIconSize(QSize(16, 16));
        stripLayout->addWidget(port);
    }
    m_in2 = new QLabel(strip);
    m_in2->setObjectName(QStringLiteral("label_in2"));
    m_in2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_in1 = new QLabel(strip);
    m_in1->setObjectName(QStringLiteral("label_in1"));
    m_in1->setAlignment(Qt::AlignCenter);
    stripLayout->addWidget(m_in2);
    stripLayout->addWidget(m_in1);
    sideLayout->addWidget(strip);
    auto* logoRow = new QHBoxLayout;
    logoRow->setContentsMargins(41, 8, 9, 9);
    m_logo = new QLabel(m_side);
    m_logo->setObjectName(QStringLiteral("label_logo"));
    m_logo->setFixedSize(52, 93);
    logoRow->addWidget(m_logo);
    logoRow->addStretch();
    sideLayout->addLayout(logoRow);
    sideLayout->addStretch();
    consoleLayout->addWidget(m_side);

    m_front = makeFrame("frame_8", console);
    m_front->setMinimumSize(734, 9);
    m_front->setMaximumSize(734, 56);
    consoleLayout->addWidget(m_front);

    // Runs before the handle exists, which is why retranslateUi tests for it. It also sets the
    // properties that mark labels and buttons, so they are in place when the sheet is applied.
    retranslateUi();

    // Colours are replaced first and images second, on the result; the raw text of the resource is
    // not passed to Qt directly.
    const QString sheet = QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/qzkeypanel.css")));
    setStyleSheet(Korvo::Widgets::Theming::replaceCssImages(Korvo::Widgets::Theming::replaceCssColors(sheet)));

    console->setProperty(modelProperty("%1backgroundLabel"), true);
    // The lamps start dark; the handle's signals turn them on.
    m_grooseneck->setProperty("grooseneck", false);
    m_side->setProperty("side", false);
    m_front->setProperty("front", false);
    // The button labelled ETH1 shows card "eth0", the one labelled ETH2 card "eth2".
    m_net->setText(QStringLiteral("ETH1"));
    m_net2->setText(QStringLiteral("ETH2"));
    // Property and icon names are crossed against the labels: the ETH1 button uses
    // eth2StatusButton and the eth2 icons, the ETH2 button the eth1 ones. True means offline.
    // slot_netStatusChanged keeps the same crossing, so change both places together.
    m_net->setProperty("eth2StatusButton", true);
    m_net2->setProperty("eth1StatusButton", true);
    m_net2->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("eth1_offline"), QString()));
    m_net->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("eth2_offline"), QString()));
    // True stands for no signal here, the reverse of what QzObject reports; slot_dviStateChanged
    // does the negation.
    m_in1->setProperty("in1Status", true);
    m_in2->setProperty("in2Status", true);
    m_logo->setProperty(modelProperty("%1logo"), true);
    background->setProperty("background", true);

    // The handle floats over the view's right part; placed once from the form's size. The
    // view is never smaller than what the handle covers, so the handle and its panel stay
    // whole at their own size (a page that is smaller scrolls the view).
    resize(1123, 999);
    m_handle = new FloatWidgetWidthButton(this);
    // With the view at 0,0 and 1123 wide, right() is 1122, so the handle starts at 956 minus its
    // width. Its own right() is then 955 whatever that width is, and the minimum width below
    // becomes 956. The + 1 is needed because right() and bottom() name the last pixel inside.
    m_handle->move(geometry().right() - 166 - m_handle->width(), geometry().top());
    setMinimumSize(m_handle->geometry().right() + 1, m_handle->geometry().bottom() + 1);
    // These connections have to exist before loadPanelSettings runs, or values it reports would
    // reach no slot.
    connect(m_handle, &FloatWidgetWidthButton::signal_grooseneckStatusChanged, this,
            &ConsoleDisplayWidget::slot_grooseneckStatusChanged);
    connect(m_handle, &FloatWidgetWidthButton::signal_frontStatusChanged, this, &ConsoleDisplayWidget::slot_frontStatusChanged);
    connect(m_handle, &FloatWidgetWidthButton::signal_sideStatusChanged, this, &ConsoleDisplayWidget::slot_sideStatusChanged);
    connect(m_handle, &FloatWidgetWidthButton::signal_logoStatusChanged, this, &ConsoleDisplayWidget::slot_logoStatusChanged);
    connect(m_handle, &FloatWidgetWidthButton::signal_timeChanged, this, &ConsoleDisplayWidget::slot_timeChanged);
    connect(m_handle, &FloatWidgetWidthButton::signal_ipChanged, this, &ConsoleDisplayWidget::slot_ipChanged);
    connect(m_handle, &FloatWidgetWidthButton::signal_netStatusChanged, this, &ConsoleDisplayWidget::slot_netStatusChanged);
    connect(m_handle, &FloatWidgetWidthButton::signal_netModeChanged, this, &ConsoleDisplayWidget::slot_netModeChanged);
    for (QToolButton* b : {m_eth2Button, m_singleButton, m_eth1Button})
        connect(b, &QToolButton::clicked, this, &ConsoleDisplayWidget::slot_settingNet);
    // The single-address row starts hidden until a working mode arrives.
    slot_netModeChanged(1, QString(), QString());
    // Comes after the default mode set above, so that a mode reported while loading replaces the
    // default and not the other way round.
    m_handle->loadPanelSettings();

    connect(QzObject::instance(), &QzObject::dviStateChanged, this, &ConsoleDisplayWidget::slot_dviStateChanged);
    // The signal tells only of later changes, so the present state is read once by hand.
    slot_dviStateChanged();

    // The group is exclusive by default: checking one of the two port buttons releases the other.
    // The ids equal their netType values, 0 for ETH2 and 1 for ETH1. The single-address button
    // stays outside and toggles on its own.
    m_settingButtons = new QButtonGroup(this);
    m_settingButtons->addButton(m_eth2Button, 0);
    m_settingButtons->addButton(m_eth1Button, 1);
}

void ConsoleDisplayWidget::refreshSettingPanel()
{
    // Either may be null, and then there is nothing to refresh.
    if (m_handle && m_handle->panel())
        m_handle->panel()->refreshPanel();
}

void ConsoleDisplayWidget::slot_settingNet()
{
    // sender() is set only while a signal is being delivered; on a direct call the cast gives null
    // and nothing happens. The property is text, so "-1" becomes -1 for the single address.
    if (auto* button = qobject_cast<QToolButton*>(sender()))
        m_handle->showNetSetting(button->property("netType").toInt());
}

void ConsoleDisplayWidget::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_eth2Title->setText(tr("ETH2:"));
    m_eth1Title->setText(QStringLiteral("ETH1:"));
    // netType is what slot_settingNet hands to the handle: 0 for ETH2, 1 for ETH1 and -1 for the
    // single address. It is set here and nowhere else in the class, so the constructor must call
    // this method before a button can be clicked.
    const struct
    {
        QToolButton* button;
        const char* netType;
    } buttons[] = {{m_eth2Button, "0"}, {m_singleButton, "-1"}, {m_eth1Button, "1"}};
    for (const auto& b : buttons) {
        b.button->setText(tr("..."));
        b.button->setProperty("settingButton", QStringLiteral("true"));
        b.button->setProperty("netType", QString::fromLatin1(b.netType));
    }
    // Marks all address labels alike, so one style rule can cover them.
    for (QLabel* label : {m_eth2Title, m_eth2, m_single, m_eth1Title, m_eth1})
        label->setProperty("displayLabel", QStringLiteral("true"));
    if (m_handle)
        m_handle->retranslateUi();
}

// Qt evaluates property selectors while polishing, so setting the property alone would leave the
// old picture. Unpolish drops the old rules, polish picks the new ones and update asks for a
// repaint. Only this widget is polished again, not its children.
void ConsoleDisplayWidget::setState(QWidget* widget, const char* property, const QVariant& value)
{
    widget->setProperty(property, value);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void ConsoleDisplayWidget::slot_grooseneckStatusChanged(bool checked)
{
    setState(m_grooseneck, "grooseneck", checked);
}

void ConsoleDisplayWidget::slot_frontStatusChanged(bool checked)
{
    setState(m_front, "front", checked);
}

void ConsoleDisplayWidget::slot_sideStatusChanged(bool checked)
{
    setState(m_side, "side", checked);
}

void ConsoleDisplayWidget::slot_logoStatusChanged(bool checked)
{
    // The temporary byte array lives until setState returns, so the pointer is valid for the call
    // but must not be kept.
    setState(m_logo, modelProperty("%1logo").constData(), checked);
}

void ConsoleDisplayWidget::slot_ipChanged(int type, const QString& ip)
{
    // The index runs one ahead of netType: the single address is 0 here and -1 there, ETH2 is 1
    // against 0, ETH1 is 2 against 1. A type outside 0 to 2 changes nothing, which also keeps the
    // array access in bounds.
    QLabel* labels[] = {m_single, m_eth2, m_eth1};
    if (type >= 0 && type < 3)
        labels[type]->setText(ip);
}

void ConsoleDisplayWidget::slot_timeChanged(const QString& text)
{
    m_time->setText(text);
}

void ConsoleDisplayWidget::slot_dviStateChanged()
{
    // Signal 0 belongs to the label for input 1 and signal 1 to the one for input 2.
    setState(m_in1, "in1Status", !QzObject::instance()->dvi0Signaled());
    setState(m_in2, "in2Status", !QzObject::instance()->dvi1Signaled());
}

void ConsoleDisplayWidget::slot_netStatusChanged(const QString& netCard, int status)
{
    qDebug() << "net status changed:netCard:" << netCard << ";status:" << status;
    // Only 0 counts as offline; every other status, negative ones included, shows the online icon.
    const bool down = status == 0;
    if (netCard == QLatin1String("eth0")) {
        m_net->setProperty("eth2StatusButton", down);
        m_net->setIcon(Korvo::Utils::Icon::fromTheme(down ? QStringLiteral("eth2_offline") : QStringLiteral("eth2_online"), QString()));
    } else if (netCard == QLatin1String("eth2")) {
        m_net2->setProperty("eth1StatusButton", down);
        m_net2->setIcon(Korvo::Utils::Icon::fromTheme(down ? QStringLiteral("eth1_offline") : QStringLiteral("eth1_online"), QString()));
    }
    // Both ports are polished again whichever card was named; for an unknown card this leaves
    // their look as it was.
    for (QToolButton* port : {m_net, m_net2}) {
        port->style()->unpolish(port);
        port->style()->polish(port);
    }
    m_net->update();
}

// Mode 1 shows the two port rows and mode 0 the single address; any other mode hides all of them
// but still stores both texts. The first address goes to ETH1 and the second to ETH2, although the
// ETH2 row stands on top.
void ConsoleDisplayWidget::slot_netModeChanged(int mode, const QString& first, const QString& second)
{
    // The list type is spelled out because labels and buttons are different pointer types, from
    // which no common type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{m_eth2Title, m_eth2, m_eth2Button, m_eth1Title, m_eth1, m_eth1Button})
        w->setVisible(mode == 1);
    m_single->setVisible(mode == 0);
    m_singleButton->setVisible(mode == 0);
    if (mode != 0) {
        m_eth2->setText(second);
        m_eth1->setText(first);
        return;
    }
    // A null string means no news and keeps the shown text, while an empty one that is not null
    // clears it. If both are given the second wins: with "a" and "b" the label ends up as "b",
    // with "a" and null as "a".
    if (!first.isNull())
        m_single->setText(first);
    if (!second.isNull())
        m_single->setText(second);
}

} // namespace Internal
} // namespace Vantrel
