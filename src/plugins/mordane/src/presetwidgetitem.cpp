/*
 * Implements one preset key: a push button that carries a name, a name editor, a type strip, a
 * cover button and a pencil. User input arrives through the event filter, the gesture handler and
 * the context menu, and leaves as signals; the key itself stores no preset. The owner answers
 * through the setters, which change the texts and the look. The save and clear signals carry no
 * index, so the key announces itself with sig_PresetSelectItem before it offers them. The held
 * state, the name-shown state and isDefault() together decide which colours a hover or a closing
 * menu may paint.
 */
#include <mordane/presetwidgetitem.h>

#include <korvowidgets/fixedbitlineeditex.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGestureEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTapAndHoldGesture>
#include <QToolButton>
#include <QVBoxLayout>

namespace Mordane {

namespace {
// These go into style sheets as text, which is why a hex value and an rgb() form can stand side by
// side.
const char kPvwColour[] = "#128602";
const char kPgmColour[] = "rgb(192, 36, 37)";
const char kEmptySheet[] = "color:#919191;background-color:#201f24;";
const char kEmptyKey[] = "background-color:#201f24;";
// In pixels; the name label is 130 wide, so a cut name leaves 20 to spare.
const int kElideWidth = 110;

// Builds a sheet with a single declaration: kPvwColour gives "background-color:#128602;".
QString stripSheet(const char* colour)
{
    return QStringLiteral("background-color:%1;").arg(QLatin1String(colour));
}
} // namespace

PresetWidgetItem::PresetWidgetItem(QWidget* parent)
    : QPushButton(parent)
{
    setProperty("PresetWidgetItempc", true);
    // The key filters its own events, so eventFilter() sees hover and focus changes before
    // QPushButton does and can hold them back.
    installEventFilter(this);
    // Qt hands a gesture only to widgets that grabbed its type, so the key grabs the
    // tap-and-hold as well as the page.
    grabGesture(Qt::TapAndHoldGesture);

    m_cover = new QToolButton(this);
    m_cover->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_cover->setFixedSize(19, 19);
    // The face only draws. Being transparent for the mouse, it lets presses through to m_cover,
    // whose clicked() is the signal connected below.
    m_coverFace = new QToolButton(m_cover);
    m_coverFace->setFixedSize(19, 19);
    m_coverFace->setProperty("PresetCoverButton", true);
    m_coverFace->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* coverLayout = new QVBoxLayout(m_cover);
    coverLayout->setContentsMargins(0, 0, 0, 0);
    coverLayout->addWidget(m_coverFace, 0, Qt::AlignLeft | Qt::AlignTop);
    coverLayout->addStretch();

    // A read-only line edit acts as the pencil button. It has no clicked() signal, so the key
    // filters its events and reacts to the mouse press; the arrow cursor replaces the text cursor
    // a line edit would show.
    m_pencil = new QLineEdit(this);
    m_pencil->setFixedSize(19, 19);
    m_pencil->setProperty("PresetEditNameButton", true);
    m_pencil->setCursor(Qt::ArrowCursor);
    m_pencil->setReadOnly(true);
    m_pencil->setFocusPolicy(Qt::NoFocus);
    m_pencil->installEventFilter(this);

    // Editor and label have the same size and take turns in the same place; setEditNameStatus()
    // switches between them.
    m_editor = new Korvo::Widgets::FixedBitLineEditEx(this);
    m_editor->setFixedSize(130, 28);
    m_editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_editor->setAlignment(Qt::AlignCenter);
    m_editor->setProperty("PresetEditNameEdit", true);
    m_editor->hide();

    m_label = new QLabel(this);
    m_label->setFixedSize(130, 28);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_label->setAlignment(Qt::AlignCenter);

    m_strip = new QLabel(this);
    m_strip->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_strip->setFixedHeight(20);
    m_strip->setProperty("prsetitemlabelindex", true);
    // Both marks are children of the strip and lie on its coloured background, so hiding the strip
    // hides them too.
    m_auxMark = new QLabel(tr("AUX"), m_strip);
    m_auxMark->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_auxMark->setProperty("PresetAUXTypeLabel", true);
    m_auxMark->hide();
    m_typeMark = new QLabel(QStringLiteral("PVW"), m_strip);
    m_typeMark->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_typeMark->setProperty("PresetPVWTypeLabel", true);
    auto* stripLayout = new QHBoxLayout(m_strip);
    stripLayout->setContentsMargins(3, 0, 3, 0);
    stripLayout->addWidget(m_auxMark);
    stripLayout->addStretch();
    stripLayout->addWidget(m_typeMark);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(4, 4, 4, 0);
    top->setSpacing(0);
    top->addWidget(m_cover);
    top->addStretch();
    auto* pencilColumn = new QVBoxLayout;
    pencilColumn->setContentsMargins(0, 0, 0, 0);
    pencilColumn->setSpacing(0);
    pencilColumn->addWidget(m_pencil);
    pencilColumn->addStretch();
    top->addLayout(pencilColumn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addStretch();
    layout->addWidget(m_editor, 0, Qt::AlignCenter);
    layout->addWidget(m_label, 0, Qt::AlignCenter);
    layout->addSpacing(5);
    layout->addStretch();
    layout->addWidget(m_strip, 0, Qt::AlignBottom);

    connect(m_cover, &QToolButton::clicked, this, &PresetWidgetItem::slot_CoverButton);
    connect(m_editor, &QLineEdit::editingFinished, this, &PresetWidgetItem::slot_EidtFinshed, Qt::UniqueConnection);

    // isDefault() marks the highlighted key in this class. With auto-default on, a dialog could
    // make the key its default by itself and so upset the colour choices.
    setAutoDefault(false);
    setFocusPolicy(Qt::NoFocus);
    setAutoExclusive(false);
    m_page = 0;
    m_keyValue = 40;

    m_menu = new QMenu(this);
    // The numbers are what slot_actionToggled() switches on, so the two places must change
    // together. The actions are created without text; retranslateUi() supplies it.
    m_savePVW = new QAction(this);
    m_savePVW->setData(0);
    m_savePGM = new QAction(this);
    m_savePGM->setData(1);
    // Not added to the menu here: prepareMenu() puts it in only while the key holds a preset.
    m_clear = new QAction(this);
    m_clear->setData(3);
    m_menu->addAction(m_savePVW);
    m_menu->addAction(m_savePGM);
    connect(m_menu, &QMenu::triggered, this, &PresetWidgetItem::slot_actionToggled);
    connect(m_menu, &QMenu::aboutToHide, this, &PresetWidgetItem::onMenuHide);

    // The key starts with the look of an empty one; setHasPreset(true) brings these three parts
    // out.
    m_strip->setVisible(false);
    m_pencil->setVisible(false);
    m_cover->setVisible(false);
}

// Nothing to free by hand: the widgets, the menu and the actions all hang below the key in Qt's
// parent tree.
PresetWidgetItem::~PresetWidgetItem() = default;

QLineEdit* PresetWidgetItem::nameEditor() const
{
    return m_editor;
}

void PresetWidgetItem::setTexts(const QString& editor, const QString& label)
{
    m_editor->setText(editor);
    m_label->setText(label);
}

// Gives the key its number and the name that goes with it: index 7 shows "Preset 7" in both the
// editor and the label.
void PresetWidgetItem::setPresetIndex(int index)
{
    m_index = index;
    m_name = tr("Preset %1").arg(index);
    setTexts(m_name, m_name);
}

// The editor gets the full name, while the label gets one cut to kElideWidth. The width is
// measured with the editor's font, as in slot_EidtFinshed(), so both places cut a name at the same
// point. Setting a name also puts the label back in view.
void PresetWidgetItem::setPresetName(const QString& name)
{
    m_editor->setText(name);
    m_label->setText(geteElidedText(m_editor->font(), name, kElideWidth));
    m_name = name;
    m_editor->hide();
    m_label->show();
}

// Reads the editor because the label may hold a cut name. While the user is typing, this returns
// the unfinished text.
QString PresetWidgetItem::getPresetName() const
{
    return m_editor->text();
}

// Qt does not re-evaluate property selectors in a style sheet when a dynamic property changes.
// Taking the style off and putting it on again makes the new value count.
void PresetWidgetItem::restyle(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

// A type other than the two leaves the strip's sheet as it was. That is why the callers that
// repaint after a hover, a focus loss or a menu set the PVW colour first.
void PresetWidgetItem::applyTypeColour()
{
    if (m_type == Model::Preset::FromPVW)
        m_strip->setStyleSheet(stripSheet(kPvwColour));
    else if (m_type == Model::Preset::FromPGM)
        m_strip->setStyleSheet(stripSheet(kPgmColour));
}

void PresetWidgetItem::setPresetType(Model::Preset::PresetType type)
{
    // Must be stored before applyTypeColour() runs, since that reads m_type and not the argument.
    m_type = type;
    if (type == Model::Preset::FromPVW) {
        m_typeMark->setText(QStringLiteral("PVW"));
        m_strip->setProperty("prsetitemlabelindex", true);
    } else if (type == Model::Preset::FromPGM) {
        m_typeMark->setText(QStringLiteral("PGM"));
        m_strip->setProperty("prsetitemlabelindex", false);
    }
    applyTypeColour();
    restyle(m_strip);
    // The strip's own text stays empty, as the two marks inside it do the labelling.
    m_strip->setText(QString());
    m_strip->setFixedHeight(16);
    applyTypeColour();
}

// A sheet without a selector also reaches the key's children, but a child's own sheet wins over
// its parent's. So the editor, the label and the strip keep the colours set on them directly.
void PresetWidgetItem::styleNameAndKey(const QString& nameSheet, const QString& keySheet)
{
    m_editor->setStyleSheet(nameSheet);
    m_label->setStyleSheet(nameSheet);
    setStyleSheet(keySheet);
}

// Switches between an empty and a filled key. The strip, pencil and cover are visible only on a
// filled one, and a filled key that is also the default gets the orange highlight instead of grey.
void PresetWidgetItem::setHasPreset(bool holds)
{
    m_strip->setVisible(holds);
    m_pencil->setVisible(holds);
    m_cover->setVisible(holds);
    m_hasPreset = holds;
    // The property is the inverse of the held state, and the editor needs the restyle below before
    // the change shows.
    m_editor->setProperty("PresetEditNameEdit", !holds);
    restyle(m_editor);
    if (holds) {
        applyTypeColour();
        if (isDefault()) {
            m_editor->setStyleSheet(QStringLiteral("background-color:#171719;color:#e67007;"));
            m_label->setStyleSheet(QStringLiteral("background-color:#171719;color:#e67007;"));
            setStyleSheet(QStringLiteral("QPushButton{border:1px solid #e67007;background-color:#171719;}"));
        } else {
            styleNameAndKey(QStringLiteral("background-color:#3e4149;color:#b8b9bb;"),
                            QStringLiteral("background-color:#3E4149;"));
        }
    } else {
        styleNameAndKey(QStringLiteral("background-color:#201f24;color:#919191;"),
                        QStringLiteral("background-color:#201f24;"));
    }
}

// True shows the label, false opens the editor. The flag kept here also stops hover, focus loss
// and a closing menu from repainting a filled key while its name is being edited.
void PresetWidgetItem::setEditNameStatus(bool shown)
{
    m_editor->setVisible(!shown);
    m_label->setVisible(shown);
    m_nameShown = shown;
}

// Only paints; the choice is not stored, and later hover events go by isDefault() instead. The
// QPushButton selector keeps the border on the key itself, off the labels inside it.
void PresetWidgetItem::setSelected(bool selected)
{
    if (selected) {
        m_editor->setStyleSheet(QStringLiteral("color:#e67007;"));
        m_label->setStyleSheet(QStringLiteral("color:#e67007;"));
        setStyleSheet(QStringLiteral("QPushButton{border:1px solid #e67007;background-color:#171719;}"));
    } else if (m_hasPreset) {
        m_editor->setStyleSheet(QStringLiteral("color:#b8b9bb;"));
        m_label->setStyleSheet(QStringLiteral("color:#b8b9bb;"));
        setStyleSheet(QStringLiteral("QPushButton{background-color:#3e4149;border: 1px solid #6a6f7d;}"));
    } else {
        m_editor->setStyleSheet(QStringLiteral("color:#919191;"));
        m_label->setStyleSheet(QStringLiteral("color:#919191;"));
        setStyleSheet(QStringLiteral("QPushButton{background-color:#201f24;border: 1px solid #6a6f7d;}"));
    }
    restyle(this);
}

void PresetWidgetItem::setAuxEnable(bool aux)
{
    m_auxMark->setVisible(aux);
    m_aux = aux;
}

void PresetWidgetItem::setKeyValue(int page, int key)
{
    m_page = page;
    m_keyValue = key;
}

// Resets the texts only. The held state, the type and the colours stay until setHasPreset() and
// setPresetType() change them.
void PresetWidgetItem::clearItem()
{
    m_name = tr("Preset %1").arg(m_index);
    setTexts(m_name, m_name);
}

// With a width of 110, a text measuring 90 comes back unchanged, and one measuring 150 is cut at
// the right and ends in an ellipsis.
QString PresetWidgetItem::geteElidedText(const QFont& font, const QString& text, int width)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) >= width)
        return metrics.elidedText(text, Qt::ElideRight, width);
    return text;
}

// Returns what the menu holds at the moment: the clear action is among them only if the last
// prepareMenu() found a preset.
QList<QAction*> PresetWidgetItem::menuActions() const
{
    return m_menu->actions();
}

void PresetWidgetItem::retranslateUi()
{
    // A key that holds a preset shows the preset's own name.
    if (!getHasPreset()) {
        const QString text = tr("Preset %1").arg(m_index);
        setTexts(text, text);
    }
    m_savePVW->setText(tr("Save PVW"));
    m_savePGM->setText(tr("Save PGM"));
    // Translated even while it is outside the menu, because prepareMenu() may add it later.
    m_clear->setText(tr("Clear"));
    m_auxMark->setText(tr("AUX"));
}

// Announces the key first, then opens the editor. The focus matters beyond typing: losing it makes
// the line edit emit editingFinished(), which closes the edit again.
void PresetWidgetItem::slot_EidtNameButton()
{
    emit sig_PresetSelectItem(m_index);
    setEditNameStatus(false);
    m_editor->setFocus();
}

// Ends an edit by showing the label again, then decides whether there is a rename to report.
// Neither m_name nor the label takes the new text here: with m_name "Intro" and "Opening" typed,
// the signal carries "Opening" while the label still reads "Intro" until setPresetName() is
// called.
void PresetWidgetItem::slot_EidtFinshed()
{
    setEditNameStatus(true);
    const QString text = m_editor->text();
    // An empty name is not accepted: both texts go back to the last name and no signal is sent.
    if (text.isEmpty()) {
        m_label->setText(geteElidedText(m_editor->font(), m_name, kElideWidth));
        m_editor->setText(m_name);
        return;
    }
    // No rename is sent when the text equals the current name or the editor's showsCut() answers
    // true for it, so opening and leaving the editor alone causes no signal.
    if (text == m_name || m_editor->showsCut(m_name))
        return;
    emit sig_PrestNameEdit(m_index, text);
}

// The save signal does not say which key it comes from, so the selection has to go out first.
void PresetWidgetItem::slot_CoverButton()
{
    emit sig_PresetSelectItem(m_index);
    emit sigal_SavePVW();
}

void PresetWidgetItem::slot_actionToggled(QAction* pAction)
{
    if (!pAction)
        return;
    // An action without data would read as 0 and so save PVW; a new menu entry therefore needs a
    // number of its own. Unknown numbers, such as 2, do nothing.
    switch (pAction->data().toInt()) {
    case 0:
        emit sigal_SavePVW();
        break;
    case 1:
        emit sigal_SavePGM();
        break;
    case 3:
        emit sigal_Clear();
        break;
    default:
        break;
    }
}

// Puts the resting colours back once the menu closes. A filled key whose name is being edited is
// left alone.
void PresetWidgetItem::onMenuHide()
{
    if (!m_hasPreset) {
        styleNameAndKey(QLatin1String(kEmptySheet), QLatin1String(kEmptyKey));
    } else if (m_nameShown) {
        styleNameAndKey(QStringLiteral("background-color:#3e4149;"), QStringLiteral("background-color:#3e4149;"));
        // Base colour for types applyTypeColour() does not know; a PGM preset is repainted red by
        // the next call.
        m_strip->setStyleSheet(stripSheet(kPvwColour));
        applyTypeColour();
    }
}

// Can run before each opening: Qt does not list an action twice when it is added again, and
// removing an absent one has no effect.
void PresetWidgetItem::prepareMenu()
{
    if (m_hasPreset)
        m_menu->addAction(m_clear);
    else
        m_menu->removeAction(m_clear);
}

// Qt has no virtual handler for gestures, so they are picked out here; the event still goes on to
// QPushButton afterwards.
bool PresetWidgetItem::event(QEvent* e)
{
    if (e->type() == QEvent::Gesture)
        gestureEvent(static_cast<QGestureEvent*>(e));
    return QPushButton::event(e);
}

void PresetWidgetItem::gestureEvent(QGestureEvent* e)
{
    // A mouse right-click held through its menu (a slow device answering what was chosen)
    // is no touch tap-and-hold: it opens no function pop-up.
    if (m_inContextMenu)
        return;
    for (QGesture* gesture : e->activeGestures()) {
        if (gesture->gestureType() == Qt::TapAndHoldGesture) {
            // Directly connected receivers run before the application-wide TouchMouse property is
            // set on the next line.
            emit sig_PresetFunctionItem(this);
            qApp->setProperty("TouchMouse", true);
            return;
        }
    }
}

// Serves two watched objects, the pencil and the key itself. Returning true ends the event there,
// so QPushButton never handles it.
bool PresetWidgetItem::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_pencil && e->type() == QEvent::MouseButtonPress) {
        slot_EidtNameButton();
        return true;
    }
    if (watched != this)
        return QPushButton::eventFilter(watched, e);
    const bool hoverIn = e->type() == QEvent::HoverEnter || e->type() == QEvent::Enter;
    const bool hoverOut = e->type() == QEvent::HoverLeave || e->type() == QEvent::Leave;
    if (hoverIn || hoverOut) {
        // An open name editor keeps its colours: the hover passes on without a repaint.
        if (m_hasPreset && !m_nameShown)
            return QPushButton::eventFilter(watched, e);
        // The highlighted key swallows the hover, so its orange look survives the mouse passing
        // over it.
        if (isDefault())
            return true;
        if (!m_hasPreset) {
            if (hoverIn)
                styleNameAndKey(QStringLiteral("color:#ffffff;background-color:#36353d;"),
                                QStringLiteral("background-color:#36353d;"));
            else
                styleNameAndKey(QLatin1String(kEmptySheet), QLatin1String(kEmptyKey));
        } else {
            if (hoverIn)
                styleNameAndKey(QStringLiteral("background-color:#4e525c;color:#d4d4d6;"),
                                QStringLiteral("background-color:#4e525c;"));
            else
                styleNameAndKey(QStringLiteral("background-color:#3e4149;color:#b8b9bb;"),
                                QStringLiteral("background-color:#3e4149;"));
            m_strip->setStyleSheet(stripSheet(kPvwColour));
            applyTypeColour();
        }
        return true;
    }
    if (e->type() == QEvent::FocusOut) {
        if (!m_hasPreset) {
            styleNameAndKey(QLatin1String(kEmptySheet), QLatin1String(kEmptyKey));
            return QPushButton::eventFilter(watched, e);
        }
        // With the name shown, the key repaints and consumes the event, so focusOutEvent() is not
        // reached. During an edit the event takes the normal route below.
        if (m_nameShown) {
            styleNameAndKey(QStringLiteral("background-color:#3e4149;color:#b8b9bb;"),
                            QStringLiteral("background-color:#3e4149;"));
            m_strip->setStyleSheet(stripSheet(kPvwColour));
            applyTypeColour();
            return true;
        }
    }
    return QPushButton::eventFilter(watched, e);
}

void PresetWidgetItem::contextMenuEvent(QContextMenuEvent* e)
{
    setChecked(true);
    setFlat(true);
    // Set before the selection signal, so a receiver that calls setHasPreset(true) in response
    // already gets the highlighted look.
    setDefault(true);
    // The right press that opened the menu is not released before it returns: Qt's
    // tap-and-hold recogniser would take it for a finger held on the key.
    const QScopedValueRollback<bool> inMenu(m_inContextMenu, true);
    emit sig_PresetSelectItem(m_index);
    prepareMenu();
    // Blocks in a nested event loop, and the slot for the chosen entry runs before it returns,
    // still under the roll-back flag. The key has to stay alive until then, since the flag and
    // update() are used afterwards.
    m_menu->exec(e->globalPos());
    e->accept();
    update();
}

void PresetWidgetItem::focusInEvent(QFocusEvent* e)
{
    e->ignore();
}

void PresetWidgetItem::focusOutEvent(QFocusEvent* e)
{
    QPushButton::focusOutEvent(e);
}

// Return and Enter are ignored so that they travel on to the parent widget. Other keys stop here
// without reaching the base class, so Space does not press the button.
void PresetWidgetItem::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        e->ignore();
    else
        e->accept();
}

// The base class would treat the second press like a normal one. Stopping it here means a double
// click on the key gives one clicked(), not two.
void PresetWidgetItem::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
}

void PresetWidgetItem::mousePressEvent(QMouseEvent* e)
{
    QPushButton::mousePressEvent(e);
}

void PresetWidgetItem::mouseReleaseEvent(QMouseEvent* e)
{
    QPushButton::mouseReleaseEvent(e);
}

} // namespace Mordane
