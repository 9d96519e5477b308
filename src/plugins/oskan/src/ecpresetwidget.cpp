/*
 * Shows the PRESET panel: 32 keys in two rows plus page up and down, which drive the console and
 * take dropped programs. Presses and releases go to the command manager, and its signals and
 * caches come back as key images and texts. Names and colours of the 32 keys come from the merged
 * MixPresetCommand list for the current page. Drops, removals and Unbind All edit bindings held by
 * the programs, then refresh and request a save. Widgets are looked up by their ECButtonKey
 * property, so initKeyButtons() has to run before a colour or text is set.
 */
#include "widgetstyle.h"
#include <oskan/ecpresetwidget.h>

#include "programbindings.h"

#include <oskan/mediadatastorage.h>
#include <oskan/mediaserverlist.h>

#include <coreplugin/modemanager.h>
#include <custel/custelmodemanager.h>
#include <gulvar/commandmanager.h>
#include <gulvar/mixpresetcommand.h>
#include <gulvar/presetcommand.h>
#include <korvowidgets/pressgesture.h>
#include <korvowidgets/qzdropbutton.h>
#include <korvowidgets/textticker.h>
#include <korvowidgets/theming.h>
#include <model/objectbrige.h>
#include <zelkutils/filereader.h>

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>

namespace Oskan {
namespace Internal {

namespace {

// The payload is a media program id as decimal text, which presetButtonDragEnterEvent() parses.
const char* const DragMime = "application/tiven.DwProgramItem.key";
// The one answer that lets slot_UnbindAllServer() go on; with any other the bindings stay.
constexpr int MessageBoxYes = 0x4000;

// OLED names of the key labels in presetIndex order (1 to 32).
const char* const OledNames[32] = {
    "OLED_CS072", "OLED_CS071", "OLED_CS070", "OLED_CS069", "OLED_CS068", "OLED_CS067", "OLED_CS064", "OLED_CS063",
    "OLED_CS062", "OLED_CS061", "OLED_CS066", "OLED_CS065", "OLED_CS056", "OLED_CS055", "OLED_CS060", "OLED_CS059",
    "OLED_CS008", "OLED_CS007", "OLED_CS009", "OLED_CS012", "OLED_CS011", "OLED_CS010", "OLED_CS006", "OLED_CS001",
    "OLED_CS005", "OLED_CS004", "OLED_CS003", "OLED_CS002", "OLED_CS058", "OLED_CS057", "OLED_CS054", "OLED_CS049"};

// Maps a colour number to a key image, so 2 gives icon_green.png. Outside 0 to 5 the sheet is
// empty, which tells setKeyLedColor() to keep the present look.
QString ledSheet(int colour)
{
    static const char* const names[] = {"red", "blue", "green", "yellow", "white", "purple"};
    if (colour < 0 || colour > 5)
        return QString();
    return QStringLiteral("border-image:url(\":/darkstyle/icon_%1.png\")").arg(QLatin1String(names[colour]));
}

// Page keys have images for green (2) and white (4) only. Key 87 with colour 2 gives
// bg_key_up_green.png. Another colour gives an empty sheet, and setPageKeyState() then changes
// nothing.
QString pageKeySheet(unsigned key, int colour)
{
    if (colour != 2 && colour != 4)
        return QString();
    return QStringLiteral("border-image:url(\":/darkstyle/bg_key_%1_%2.png\")")
        .arg(key == 87 ? QLatin1String("up") : QLatin1String("down"),
             colour == 2 ? QLatin1String("green") : QLatin1String("white"));
}

} // namespace

// Holds the widgets and the logic behind ECPresetWidget. Being a QObject, it can be the receiver
// in connect(), and its connections end when it is deleted. It has no Q_OBJECT macro, so slots are
// connected by member pointer and translation contexts are spelled out.
class ECPresetWidgetPrivate : public QObject
{
public:
    explicit ECPresetWidgetPrivate(ECPresetWidget* q)
        : q(q)
    {
    }

    void initUi();
    void buildForm();
    void retranslateForm();
    void fitUnbindAll();
    void initKeyButtons();
    void initConnections();
    void refreshKeyColors();
    void refreshKeyTexts();
    // The page counts from zero. The caller passes the merged list in, so a refresh of many keys
    // fetches it once.
    void refreshKeyColor(unsigned page, unsigned key, const QList<Model::ECCommandItem>& merged);
    void refreshKeyText(unsigned page, unsigned key, const QList<Model::ECCommandItem>& merged);
    // The console layer's merged key list of "MixPresetCommand"; empty without it.
    QList<Model::ECCommandItem> mergedList() const;
    void setKeyLedColor(unsigned key, int colour);
    void setPageKeyState(unsigned key, int colour);
    void setKeyText(unsigned key, const QString& text);
    Korvo::Widgets::QzDropButton* buttonWith(unsigned key) const;
    Korvo::Widgets::TextTicker* labelWith(unsigned key) const;
    const Model::ECCommandItem* mergedItem(const QList<Model::ECCommandItem>& list, unsigned page, unsigned key) const;

    // A released page key turns white (4), a held one green (2).
    void slotECPageLedChanged(unsigned key, bool release) { setPageKeyState(key, release ? 4 : 2); }
    void slotECPageOledTextChanged(unsigned key, const QString& text) { setKeyText(key, text); }
    void slotECUpdateKeyPanel(const QString& commandName);
    void slotECButtonPressed(Korvo::Widgets::QzDropButton* button);
    void slotECButtonReleased(Korvo::Widgets::QzDropButton* button);
    void slotMediaProgramActived(std::weak_ptr<MediaServer> server);
    void slotMediaProgramRemoved(std::weak_ptr<MediaServer> server, std::shared_ptr<MediaProgram> program);
    void slot_UnbindAllServer();
    void slotUpdatePanelText(std::weak_ptr<MediaProgram> program);

    // In these four handlers true ends the event in eventFilter(), while false lets the button
    // have it too.
    bool presetButtonDragEnterEvent(QDragEnterEvent* event);
    bool presetButtonDragMoveEvent(QDragMoveEvent* event);
    bool presetButtonDragLeaveEvent(QDragLeaveEvent* event);
    bool presetButtonDropEvent(unsigned key, QDropEvent* event);

    // The public widget, which owns this object and deletes it in its destructor.
    ECPresetWidget* q;
    // Set when a drag enters a key and read at the drop. All bits are set before the first drag,
    // and text that is no number leaves 0.
    unsigned int m_dragMediaProgramId = 0xFFFFFFFFu;
    QLabel* labelPreset = nullptr;
    QLabel* labelEmpty = nullptr;
    QPushButton* unbindAll = nullptr;
    // Both lists are in presetIndex order: entry 0 belongs to index 1, entry 31 to index 32.
    // retranslateForm() relies on this when it assigns names by position.
    QList<Korvo::Widgets::TextTicker*> keyLabels;
    QList<Korvo::Widgets::QzDropButton*> keyButtons;
    Korvo::Widgets::QzDropButton* presetUp = nullptr;
    Korvo::Widgets::QzDropButton* presetDown = nullptr;
    // Shows the page for both page keys. It carries key 87, so page texts are sent to 87 even when
    // 88 was pressed.
    Korvo::Widgets::TextTicker* pageLabel = nullptr;
};

// Builds the title row with the Unbind All button, and below it the key grid and the page keys.
// The parent widgets own everything created here. The presetIndex set on keys and labels is what
// initKeyButtons() later turns into console key numbers.
void ECPresetWidgetPrivate::buildForm()
{
    q->setObjectName(QStringLiteral("ECPresetWidget"));
    q->resize(999, 331);
    q->setMinimumHeight(331);
    // Equal minimum and maximum fix the height, while the width stays free.
    q->setMaximumHeight(331);
    auto* outer = new QVBoxLayout(q);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* frame2 = new QFrame(q);
    frame2->setObjectName(QStringLiteral("frame_2"));
    frame2->setFrameShape(QFrame::StyledPanel);
    frame2->setFrameShadow(QFrame::Raised);
    frame2->setFixedHeight(331);
    frame2->setProperty("PresetWidget", true);
    outer->addWidget(frame2);
    auto* vertical = new QVBoxLayout(frame2);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(0);

    auto* title = new QHBoxLayout;
    title->setObjectName(QStringLiteral("horizontalLayout_2"));
    title->setSpacing(0);
    title->setContentsMargins(0, 0, 8, 0);
    labelPreset = new QLabel(frame2);
    labelPreset->setObjectName(QStringLiteral("label_Preset"));
    labelPreset->setFixedSize(98, 30);
    labelPreset->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    labelPreset->setProperty("periptabLabel", true);
    auto* frame = new QFrame(frame2);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setFixedHeight(30);
    frame->setProperty("PresetRightFrame", true);
    auto* frameRow = new QHBoxLayout(frame);
    frameRow->setObjectName(QStringLiteral("horizontalLayout"));
    frameRow->setContentsMargins(0, 0, 0, 0);
    frameRow->setSpacing(0);
    labelEmpty = new QLabel(frame);
    labelEmpty->setObjectName(QStringLiteral("label_Empty"));
    labelEmpty->setFixedHeight(30);
    labelEmpty->setProperty("peripemptyLabel", true);
    unbindAll = new QPushButton(frame);
    unbindAll->setObjectName(QStringLiteral("pushBtn_UnbindAll"));
    unbindAll->setFixedSize(93, 28);
    // The stretch gives the label all spare width and so pushes the button to the right edge.
    frameRow->addWidget(labelEmpty, 1);
    frameRow->addWidget(unbindAll);
    title->addWidget(labelPreset);
    title->addWidget(frame, 1);
    vertical->addLayout(title);

    auto* framePreset = new QFrame(frame2);
    framePreset->setObjectName(QStringLiteral("frame_Preset"));
    framePreset->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    framePreset->setFixedHeight(280);
    framePreset->setProperty("PeripheralbackgroundFrame", true);
    vertical->addWidget(framePreset);
    auto* row28 = new QHBoxLayout(framePreset);
    row28->setObjectName(QStringLiteral("horizontalLayout_28"));
    row28->setContentsMargins(9, 0, 0, 0);
    row28->setSpacing(0);
    auto* row29 = new QHBoxLayout;
    row29->setObjectName(QStringLiteral("horizontalLayout_29"));
    row29->setContentsMargins(8, 0, 8, 6);
    row28->addLayout(row29);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout_20"));
    grid->setHorizontalSpacing(8);
    grid->setContentsMargins(0, 0, 0, 0);
    row29->addLayout(grid);

    for (int index = 1; index <= 32; ++index) {
        // Index 1 to 16 fill row 0 and 17 to 32 fill row 1. Index 17 gives (17 - 1) % 16 = column
        // 0, index 32 gives column 15.
        const int row = index <= 16 ? 0 : 1;
        const int column = (index - 1) % 16;
        // The object names skip one number between the rows. Index 16 gives label_387 and index 17
        // gives label_389, because label_388 is the page label. In the same way verticalLayout_391
        // is left for the page cell.
        const int labelNo = row == 0 ? 371 + index : 372 + index;
        const int buttonNo = row == 0 ? 447 + index : 448 + index;
        const int layoutNo = row == 0 ? 374 + index : 375 + index;
        auto* cell = new QVBoxLayout;
        cell->setObjectName(QStringLiteral("verticalLayout_%1").arg(layoutNo));
        cell->setSpacing(8);
        auto* label = new Korvo::Widgets::TextTicker(framePreset);
        label->setObjectName(QStringLiteral("label_%1").arg(labelNo));
        label->setProperty("presetIndex", index);
        label->setMinimumWidth(44);
        label->setAlignment(Qt::AlignCenter);
        auto* button = new Korvo::Widgets::QzDropButton(framePreset);
        button->setObjectName(QStringLiteral("toolButton_%1").arg(buttonNo));
        button->setProperty("presetIndex", index);
        button->setIconSize(QSize(32, 32));
        cell->addWidget(label, 0, Qt::AlignHCenter);
        cell->addWidget(button);
        grid->addLayout(cell, row, column);
        keyLabels.append(label);
        keyButtons.append(button);
    }
    // Expanding spacers in column 16 keep the key columns apart from the page column 17.
    grid->addItem(new QSpacerItem(61, 17, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 16);
    grid->addItem(new QSpacerItem(64, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 16);
    auto* pageCell = new QVBoxLayout;
    pageCell->setObjectName(QStringLiteral("verticalLayout_391"));
    pageLabel = new Korvo::Widgets::TextTicker(framePreset);
    pageLabel->setObjectName(QStringLiteral("label_388"));
    pageLabel->setMinimumWidth(24);
    // Index 33 is shared with presetUp, so both get key 87. That does not clash, as labelWith()
    // and buttonWith() search different widget types.
    pageLabel->setProperty("presetIndex", 33);
    // A plain QToolButton is not found by the searches for QzDropButton, so it gets neither a key
    // number nor a press gesture.
    auto* toolButton = new QToolButton(framePreset);
    toolButton->setObjectName(QStringLiteral("toolButton"));
    toolButton->setIconSize(QSize(32, 32));
    toolButton->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    toolButton->setProperty("NoBackground", true);
    pageCell->addWidget(pageLabel);
    pageCell->addWidget(toolButton);
    grid->addLayout(pageCell, 0, 17);
    auto* blankCell = new QVBoxLayout;
    blankCell->setObjectName(QStringLiteral("verticalLayout_408"));
    // Without a presetIndex this label reads as index 0 in initKeyButtons() and gets no key
    // number.
    auto* label405 = new Korvo::Widgets::TextTicker(framePreset);
    label405->setObjectName(QStringLiteral("label_405"));
    label405->setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    blankCell->addWidget(label405);
    grid->addLayout(blankCell, 1, 17);

    auto* pageKeys = new QVBoxLayout;
    pageKeys->setObjectName(QStringLiteral("verticalLayout_409"));
    pageKeys->setContentsMargins(4, 10, 0, 10);
    presetUp = new Korvo::Widgets::QzDropButton(framePreset);
    presetUp->setObjectName(QStringLiteral("preset_up"));
    presetUp->setIconSize(QSize(32, 32));
    presetUp->setProperty("presetIndex", 33);
    presetDown = new Korvo::Widgets::QzDropButton(framePreset);
    presetDown->setObjectName(QStringLiteral("preset_down"));
    presetDown->setIconSize(QSize(32, 32));
    presetDown->setProperty("presetIndex", 34);
    pageKeys->addWidget(presetUp);
    // The spacer pushes the up key to the top and the down key to the bottom.
    pageKeys->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pageKeys->addWidget(presetDown);
    row29->addLayout(pageKeys);
    // Comes last because it writes to the labels, keys and page keys created above.
    retranslateForm();
}

// The button keeps its 93 px unless its text in the themed font needs more.
void ECPresetWidgetPrivate::fitUnbindAll()
{
    // Polishing again applies the current style sheet first, so that sizeHint() measures the text
    // in the font really used. A hint of 120 gives a width of 120, a hint of 80 gives 93.
    unbindAll->style()->unpolish(unbindAll);
    unbindAll->style()->polish(unbindAll);
    unbindAll->setFixedWidth(std::max(93, unbindAll->sizeHint().width()));
}

// Runs once from buildForm() and again for each retranslateUi(). It empties the 32 key labels, and
// their names return with the next refreshKeyTexts().
void ECPresetWidgetPrivate::retranslateForm()
{
    q->setWindowTitle(QStringLiteral("Form"));
    labelPreset->setText(QCoreApplication::translate("ECPresetWidget", "PRESET"));
    unbindAll->setText(QCoreApplication::translate("ECPresetWidget", "Unbind All"));
    fitUnbindAll();
    for (int i = 0; i < 32; ++i) {
        keyLabels.at(i)->setText(QString());
        keyLabels.at(i)->setProperty("key", QString::fromLatin1(OledNames[i]));
        keyButtons.at(i)->setText(QString());
        // The number is padded to two digits: i = 0 gives PRESET_01, i = 31 gives PRESET_32.
        keyButtons.at(i)->setProperty("key", QStringLiteral("PRESET_%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        keyButtons.at(i)->setProperty("entry", QString::fromLatin1(MixPresetEntry));
    }
    pageLabel->setProperty("key", QStringLiteral("OLED_CS051"));
    presetUp->setText(QString());
    presetUp->setProperty("key", QStringLiteral("PRESET_UP"));
    presetDown->setText(QString());
    presetDown->setProperty("key", QStringLiteral("PRESET_DW"));
}

// The order matters: the widgets have to exist before the sheet and properties are set, and the
// key numbers before the page keys are coloured.
void ECPresetWidgetPrivate::initUi()
{
    buildForm();
    const QString sheet = QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/qzkeypanel.css")));
    q->setStyleSheet(
        Korvo::Widgets::Theming::replaceCssImages(Korvo::Widgets::Theming::replaceCssColors(sheet)));
    labelEmpty->show();
    q->setAcceptDrops(true);
    unbindAll->setToolTip(QCoreApplication::translate("Oskan::Internal::ECPresetWidgetPrivate", "Unbind the all servers"));
    unbindAll->setProperty("UnbindAll", true);
    // Fitted a second time, since the style sheet and the UnbindAll property set after buildForm()
    // can change the font and the padding.
    fitUnbindAll();
    initKeyButtons();
    // Both page keys start white. Before initKeyButtons() buttonWith() would find no button for 87
    // or 88 and the call would do nothing.
    setPageKeyState(87, 4);
    setPageKeyState(88, 4);
}

// Translates presetIndex into the console key number: 33 becomes 87, 34 becomes 88, and 1 to 32
// are looked up in the key table. Each drop button found gets the press gesture, but only the 32
// preset keys get the event filter, so the page keys take no program drops through it.
void ECPresetWidgetPrivate::initKeyButtons()
{
    const auto& keys = Gulvar::PresetCommand::Keys;
    for (auto* button : q->findChildren<Korvo::Widgets::QzDropButton*>()) {
        const int index = button->property("presetIndex").toInt();
        if (index == 33) {
            button->setProperty("ECButtonKey", 87u);
        } else if (index == 34) {
            button->setProperty("ECButtonKey", 88u);
        } else if (index >= 1 && index <= 32) {
            // The table counts from zero, so index 1 takes entry 0 and index 32 takes entry 31.
            button->setProperty("ECButtonKey", keys[std::size_t(index - 1)]);
            button->installEventFilter(q);
        }
        Korvo::Widgets::connectPressGesture(
            button, this, [this, button] { slotECButtonPressed(button); }, [this, button] { slotECButtonReleased(button); });
    }
    for (auto* label : q->findChildren<Korvo::Widgets::TextTicker*>()) {
        const int index = label->property("presetIndex").toInt();
        // The range check keeps labels without a presetIndex, which read as 0, from reaching entry
        // -1 of the table.
        if (index >= 1 && index <= 32)
            label->setProperty("ECButtonKey", keys[std::size_t(index - 1)]);
        else if (index == 33)
            label->setProperty("ECButtonKey", 87u);
    }
}

void ECPresetWidgetPrivate::initConnections()
{
    // A queued connection copies its arguments through the meta-type system, so these pointer
    // types are registered before the connects below.
    qRegisterMetaType<std::shared_ptr<Oskan::MediaProgram>>("std::shared_ptr<MediaProgram>");
    qRegisterMetaType<std::weak_ptr<Oskan::MediaServer>>("std::weak_ptr<MediaServer>");
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    connect(console, &Gulvar::CommandManager::signal_pageLedChanged, this, &ECPresetWidgetPrivate::slotECPageLedChanged);
    connect(console, &Gulvar::CommandManager::signal_pageOledTextChanged, this,
            &ECPresetWidgetPrivate::slotECPageOledTextChanged);
    connect(console, &Gulvar::CommandManager::signal_updateKeyPanel, this, &ECPresetWidgetPrivate::slotECUpdateKeyPanel);
    MediaServerList* registry = MediaServerList::instance();
    connect(registry, &MediaServerList::signalMediaProgramActived, this, &ECPresetWidgetPrivate::slotMediaProgramActived);
    connect(registry, &MediaServerList::signalMediaProgramRemoved, this, &ECPresetWidgetPrivate::slotMediaProgramRemoved);
    connect(registry, &MediaServerList::signalUpdatePanelText, this, &ECPresetWidgetPrivate::slotUpdatePanelText);
    connect(unbindAll, &QPushButton::clicked, this, &ECPresetWidgetPrivate::slot_UnbindAllServer);
}

// Searches the child widgets on each call and returns null when none has the key. The isValid()
// test matters because a missing property reads as 0 and would match key 0.
Korvo::Widgets::QzDropButton* ECPresetWidgetPrivate::buttonWith(unsigned key) const
{
    for (auto* button : q->findChildren<Korvo::Widgets::QzDropButton*>())
        if (button->property("ECButtonKey").isValid() && button->property("ECButtonKey").toInt() == int(key))
            return button;
    return nullptr;
}

// Works like buttonWith(), but for the labels; key 87 leads to the page label.
Korvo::Widgets::TextTicker* ECPresetWidgetPrivate::labelWith(unsigned key) const
{
    for (auto* label : q->findChildren<Korvo::Widgets::TextTicker*>())
        if (label->property("ECButtonKey").isValid() && label->property("ECButtonKey").toInt() == int(key))
            return label;
    return nullptr;
}

// Returns the first item bound to this page and key, or null. The pointer leads into the caller's
// list, so that list must stay alive and unchanged while the item is used.
const Model::ECCommandItem* ECPresetWidgetPrivate::mergedItem(const QList<Model::ECCommandItem>& list, unsigned page,
                                                              unsigned key) const
{
    const KeyPair pair(page, key);
    for (const auto& item : list)
        if (item.getECKeyPageList().contains(pair))
            return &item;
    return nullptr;
}

QList<Model::ECCommandItem> ECPresetWidgetPrivate::mergedList() const
{
    // Without the command the list is empty, and a refresh then turns the keys white and clears
    // their names.
    Gulvar::MixPresetCommand* mix = Gulvar::CommandManager::instance()->mixPresetCommand();
    return mix ? mix->updateList() : QList<Model::ECCommandItem>();
}

// One merged list serves all 32 keys of a refresh.
void ECPresetWidgetPrivate::refreshKeyColors()
{
    // Page and list are read once, so all keys of a pass show the same state.
    const unsigned page = currentPresetPage();
    const QList<Model::ECCommandItem> merged = mergedList();
    for (unsigned key : Gulvar::PresetCommand::Keys)
        refreshKeyColor(page, key, merged);
}

void ECPresetWidgetPrivate::refreshKeyTexts()
{
    const unsigned page = currentPresetPage();
    const QList<Model::ECCommandItem> merged = mergedList();
    for (unsigned key : Gulvar::PresetCommand::Keys)
        refreshKeyText(page, key, merged);
    // The page counts from zero but is shown from one: page 0 reads "Page 1".
    setKeyText(87, QCoreApplication::translate("Model", "Page %1").arg(page + 1));
}

void ECPresetWidgetPrivate::refreshKeyColor(unsigned page, unsigned key, const QList<Model::ECCommandItem>& merged)
{
    const Model::ECCommandItem* item = mergedItem(merged, page, key);
    // A key with no item on this page is unbound and shown white (4).
    setKeyLedColor(key, item ? int(item->getLedColor()) : 4);
}

void ECPresetWidgetPrivate::refreshKeyText(unsigned page, unsigned key, const QList<Model::ECCommandItem>& merged)
{
    const Model::ECCommandItem* item = mergedItem(merged, page, key);
    setKeyText(key, item ? item->getOledText() : QString());
}

// An unknown colour or a key without a button is skipped silently, and the key keeps its present
// image.
void ECPresetWidgetPrivate::setKeyLedColor(unsigned key, int colour)
{
    const QString sheet = ledSheet(colour);
    if (sheet.isEmpty())
        return;
    if (auto* button = buttonWith(key))
        button->setStyleSheet(sheet);
}

// Uses the page key images in place of the round of six key colours, so a colour other than green
// or white leaves the key as it is.
void ECPresetWidgetPrivate::setPageKeyState(unsigned key, int colour)
{
    const QString sheet = pageKeySheet(key, colour);
    if (sheet.isEmpty())
        return;
    if (auto* button = buttonWith(key))
        button->setStyleSheet(sheet);
}

void ECPresetWidgetPrivate::setKeyText(unsigned key, const QString& text)
{
    if (auto* label = labelWith(key)) {
        label->setText(text);
        // A name wider than its key scrolls by; the tool tip shows it whole.
        label->setToolTip(textToolTip(text));
    }
}

// Refreshes only for the mix preset command and only while Custel is the main mode with Oskan
// inside it. A panel that was hidden meanwhile catches up in showEvent().
void ECPresetWidgetPrivate::slotECUpdateKeyPanel(const QString& commandName)
{
    if (!(Core::ModeManager::currentMode() == "Custel"))
        return;
    // The mode manager is tested for null first, as currentMode() is called on it right after.
    if (!Custel::CustelModeManager::instance() || !(Custel::CustelModeManager::instance()->currentMode() == "Oskan"))
        return;
    if (commandName != QLatin1String(MixPresetEntry))
        return;
    refreshKeyColors();
    refreshKeyTexts();
}

// Sends the plain key number as the press. Virtual console mode goes on here and stays on until
// slotECButtonReleased() turns it off, so it covers the whole press and release.
void ECPresetWidgetPrivate::slotECButtonPressed(Korvo::Widgets::QzDropButton* button)
{
    qDebug() << "slotECButtonPressedslotECButtonPressed";
    const unsigned key = button->property("ECButtonKey").toUInt();
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    console->setIsVirtualConsoleMode(true);
    // Interface jumps are disabled for the dispatch only and allowed again straight after it.
    console->setJumpInterfaceEnable(false);
    console->dispatcher(key);
    console->setJumpInterfaceEnable(true);
    // Read after the dispatch, so that a colour changed by the command is the one shown.
    const int colour = console->getLedColorCache(key);
    // On a press only the page keys are repainted here; the 32 preset keys follow on release.
    if (key == 87 || key == 88) {
        setKeyText(87, console->getOledTextCache(87));
        setPageKeyState(key, colour);
    }
}

// Finishes what slotECButtonPressed() began: it sends the release, leaves virtual console mode and
// repaints.
void ECPresetWidgetPrivate::slotECButtonReleased(Korvo::Widgets::QzDropButton* button)
{
    qDebug() << "slotECButtonReleasedslotECButtonReleased";
    const unsigned key = button->property("ECButtonKey").toUInt();
    Gulvar::CommandManager* console = Gulvar::CommandManager::instance();
    console->setJumpInterfaceEnable(false);
    // The added offset is how the dispatcher tells a release from a press of the same key.
    console->dispatcher(key + Gulvar::CommandManager::getMinus());
    console->setJumpInterfaceEnable(true);
    console->setIsVirtualConsoleMode(false);
    const int colour = console->getLedColorCache(key);
    // This is not the last word on the image. For a page key setPageKeyState() replaces it when
    // the colour is green or white, and for a preset key refreshKeyColors() sets the colour from
    // the merged list.
    setKeyLedColor(key, colour);
    if (key == 87 || key == 88) {
        setKeyText(87, console->getOledTextCache(87));
        setPageKeyState(key, colour);
    } else {
        // A preset command can affect more than the released key, so all 32 are redrawn for the
        // current page.
        refreshKeyColors();
        refreshKeyTexts();
    }
}

void ECPresetWidgetPrivate::slotMediaProgramActived(std::weak_ptr<MediaServer> server)
{
    // The server can be gone by the time the slot runs, and then no command is sent.
    const auto s = server.lock();
    if (!s)
        return;
    sendProgramCommand(s, s->activeMediaProgram().lock(), Constants::eDwProgramSelect);
}

// Takes the key bindings, the key text and the colour from a removed program. The shared pointer
// keeps the program alive during the edit, even if its server no longer exists.
void ECPresetWidgetPrivate::slotMediaProgramRemoved(std::weak_ptr<MediaServer> server,
                                                    std::shared_ptr<MediaProgram> program)
{
    if (!program)
        return;
    // One edit serves both branches: under the server's lock while the server lives, and directly
    // once it is gone.
    auto edit = [&program] {
        program->clearECKeyPageNo();
        program->setOledText(QString());
        program->setLedColor(Model::Led_Blue);
    };
    // A removed program is no longer in its server's list, but storage may still be
    // writing a copy of it: the edit takes the same lock.
    if (const auto s = server.lock())
        s->withProgramsLocked([&](const QList<std::shared_ptr<MediaProgram>>&) { edit(); });
    else
        edit();
    refreshKeyPad();
    // Only sets a flag and wakes the storage thread, so the file is not written in this slot.
    MediadataStorage::instance()->requestSave();
}

void ECPresetWidgetPrivate::slot_UnbindAllServer()
{
    // The answer is the return value of the signal, so this slot goes on only after the user has
    // chosen.
    const int answer = Model::object_brige::instance()->signal_framelessmessageboxShowMsg(
        0, QCoreApplication::translate("Oskan::Internal::ECPresetWidgetPrivate", "Are you sure to delete all relations?"));
    if (answer != MessageBoxYes)
        return;
    // Goes through every registered server, not just the active one.
    for (const auto& server : MediaServerList::instance()->mediaServers())
        clearServerBindings(server);
    refreshKeyPad();
    MediadataStorage::instance()->requestSave();
}

// Redraws only those keys of the program that lie on the current page, and only their text. With
// page 0 showing, a pair (0, 5) is redrawn and a pair (1, 5) is skipped.
void ECPresetWidgetPrivate::slotUpdatePanelText(std::weak_ptr<MediaProgram> program)
{
    const auto p = program.lock();
    if (!p)
        return;
    const unsigned page = currentPresetPage();
    const QList<Model::ECCommandItem> merged = mergedList();
    for (const auto& pair : p->getECKeyPageList())
        if (pair.first == page)
            refreshKeyText(page, pair.second, merged);
}

// Accepts a drag only while a server is active and the payload is a decimal program id. The id is
// kept for the drop, which does not parse the payload again: "17" stores 17, while "abc" is
// ignored and logged.
bool ECPresetWidgetPrivate::presetButtonDragEnterEvent(QDragEnterEvent* event)
{
    if (MediaServerList::instance()->activeMediaServer().expired() || !event->mimeData()->hasFormat(QLatin1String(DragMime))) {
        event->ignore();
        return true;
    }
    const QString text = QString::fromUtf8(event->mimeData()->data(QLatin1String(DragMime)));
    bool ok = false;
    m_dragMediaProgramId = text.toUInt(&ok, 10);
    if (ok) {
        event->accept();
    } else {
        event->ignore();
        qCritical().noquote() << "Failed to bind the console button! MediaProgramId [" + text + "] invalid!";
    }
    return true;
}

// The id was checked when the drag entered, so here the format alone decides. The link action fits
// a drop that binds the program and moves nothing.
bool ECPresetWidgetPrivate::presetButtonDragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(QLatin1String(DragMime))) {
        event->setDropAction(Qt::LinkAction);
        event->accept();
    } else {
        event->ignore();
    }
    return true;
}

bool ECPresetWidgetPrivate::presetButtonDragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
    return true;
}

bool ECPresetWidgetPrivate::presetButtonDropEvent(unsigned key, QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(DragMime))) {
        event->ignore();
        return true;
    }
    // The binding belongs to the page showing at the moment of the drop, not to the key alone.
    const KeyPair pair(currentPresetPage(), key);
    const auto active = MediaServerList::instance()->activeMediaServer().lock();
    // With no active server, or one that is offline, nothing is edited, and false passes the event
    // on to the button.
    if (!active || !active->onlineStatus())
        return false;
    // Null when the active server has no program with the stored id.
    const auto dragged = active->findMediaProgram(int(m_dragMediaProgramId)).lock();
    for (const auto& server : MediaServerList::instance()->mediaServers()) {
        bool same = false;
        server->withProgramsLocked([&](const QList<std::shared_ptr<MediaProgram>>& programs) {
            std::shared_ptr<MediaProgram> other;
            for (const auto& program : programs) {
                if (program->isBindKeyPad(pair)) {
                    other = program;
                    break;
                }
            }
            if (other && dragged && other == dragged) {
                same = true;
                // Leaves only the lambda. The flag carries the result out to the server loop.
                return;
            }
            if (other)
                other->resetECKeyPageNo(pair);
        });
        // This server's lock is free again here, so the active server's lock is not taken on top
        // of it.
        if (same)
            break;
        // The dragged program belongs to the active server: its edit takes that lock.
        if (dragged)
            active->withProgramsLocked([&](const QList<std::shared_ptr<MediaProgram>>&) { dragged->setECKeyPageNo(pair); });
    }
    refreshKeyPad();
    event->setDropAction(Qt::LinkAction);
    event->accept();
    MediadataStorage::instance()->requestSave();
    return true;
}

} // namespace Internal

ECPresetWidget::ECPresetWidget(QWidget* parent)
    : QWidget(parent)
    , d(new Internal::ECPresetWidgetPrivate(this))
{
    // The widgets come first, since initConnections() connects unbindAll and the slots write to
    // the keys.
    d->initUi();
    d->initConnections();
}

ECPresetWidget::~ECPresetWidget()
{
    // The child widgets still exist at this point, as QWidget deletes them later. Deleting the
    // private object first ends its connections before they go.
    delete d;
}

void ECPresetWidget::retranslateUi()
{
    d->retranslateForm();
}

// Takes a console key number, not a presetIndex, and returns null for a key that is not on the
// panel.
Korvo::Widgets::QzDropButton* ECPresetWidget::keyButton(unsigned key) const
{
    return d->buttonWith(key);
}

Korvo::Widgets::TextTicker* ECPresetWidget::keyLabel(unsigned key) const
{
    return d->labelWith(key);
}

unsigned int ECPresetWidget::dragMediaProgramId() const
{
    return d->m_dragMediaProgramId;
}

// Routes the drag events of the preset keys to the private handlers and leaves all others to
// QWidget.
bool ECPresetWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<Korvo::Widgets::QzDropButton*>(watched);
    // qobject_cast also accepts subclasses; comparing the meta-object limits the drag handling to
    // QzDropButton itself.
    if (!button || watched->metaObject() != &Korvo::Widgets::QzDropButton::staticMetaObject)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
        return d->presetButtonDragEnterEvent(static_cast<QDragEnterEvent*>(event));
    case QEvent::DragMove:
        return d->presetButtonDragMoveEvent(static_cast<QDragMoveEvent*>(event));
    case QEvent::DragLeave:
        return d->presetButtonDragLeaveEvent(static_cast<QDragLeaveEvent*>(event));
    case QEvent::Drop:
        // The drop is the one drag event that needs the key number, which is read from the button
        // under the pointer.
        return d->presetButtonDropEvent(button->property("ECButtonKey").toUInt(), static_cast<QDropEvent*>(event));
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void ECPresetWidget::showEvent(QShowEvent* event)
{
    // Bindings or the page may have changed while the panel was hidden, so the keys are brought up
    // to date before it is shown.
    d->refreshKeyColors();
    d->refreshKeyTexts();
    QWidget::showEvent(event);
}

// Clears the bindings of one server, where slot_UnbindAllServer() clears them all. A server that
// no longer exists is ignored. No save is requested here.
void ECPresetWidget::slotBindKeyRelationCleared(std::weak_ptr<Oskan::MediaServer> pMediaServer)
{
    const auto server = pMediaServer.lock();
    if (!server)
        return;
    Internal::clearServerBindings(server);
    Internal::refreshKeyPad();
}

} // namespace Oskan
