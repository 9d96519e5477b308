/*
 * A popup that offers resolutions as buttons in a flow layout. Adding a resolution copies its
 * record into an entry and hangs a pointer to that copy on the button as user data. A click reads
 * the pointer back, marks the matching button, emits sig_buttonClicked and closes the popup. The
 * entries own the records, so a button's user data is valid only as long as its entry.
 */
#include <korvowidgets/presetresolutiondialog.h>

#include <korvowidgets/edidsupplementadvanced.h>
#include <korvowidgets/resolutionformat.h>

#include <zelkutils/flowlayout.h>

#include <QButtonGroup>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

// QObject user data, which ties a record to its button below, is marked deprecated in Qt, hence
// the silenced warnings.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace Korvo {
namespace Widgets {

PresetResolutionDialog::PresetResolutionDialog(QWidget* parent) : QWidget(parent)
{
    setFixedSize(550, 200);
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    InitWidget();
}

PresetResolutionDialog::~PresetResolutionDialog()
{
    // The buttons (and the user data pointing at the records) go before the records.
    for (Entry& e : m_entries)
        delete e.button;
    m_entries.clear();
}

void PresetResolutionDialog::InitWidget()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* content = new QFrame(this);
    content->setProperty("PresetResolutionDialogContent", true);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_flow = new Zelk::Utils::FlowLayout(content, 10, 8, 8);
    layout->addWidget(content);
    m_group = new QButtonGroup(this);
    // The string form picks the QAbstractButton overload of buttonClicked; a slot whose signature
    // no longer matches fails only at run time.
    connect(m_group, SIGNAL(buttonClicked(QAbstractButton*)), this, SLOT(slot_buttonClicked(QAbstractButton*)));
}

QPushButton* PresetResolutionDialog::addButton(const Zelk::VESA::s_DMTSchemaData& data, const QString& text)
{
    // The record lives on the heap, so its address stays good when the entry is moved into
    // m_entries or the container grows.
    Entry entry{std::make_unique<Zelk::VESA::s_DMTSchemaData>(data), new QPushButton(text)};
    QPushButton* button = entry.button;
    // A button taking the focus could send the popup a focusOutEvent, which closes it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setProperty("PresetResolutionButton", true);
    auto* user = new UserDataDMTSchemaData;
    user->SetUserData(entry.record.get());
    user->text = text;
    // The button takes ownership of the user data object, but not of the record it points to.
    button->setUserData(0, user);
    m_group->addButton(button);
    m_flow->addWidget(button);
    m_entries.push_back(std::move(entry));
    return button;
}

void PresetResolutionDialog::addPresetResolutionRatioData(const Zelk::VESA::s_DMTSchemaData* data)
{
    if (!data)
        return;
    addButton(*data, resolutionText(QSize(int(data->horizontal.active), int(data->vertical.active)), data->refreshRate,
                                    false));
}

// The button stays hidden, yet buttons() lists it and setCurSelResolution can match its record.
void PresetResolutionDialog::addNoNameResolutionRatioData(Zelk::VESA::s_DMTSchemaData data)
{
    addButton(data, tr("Custom"))->hide();
}

// All buttons are reset first, then the first record with equal active sizes and refresh rate has
// its button made flat and disabled, so the current choice cannot be clicked again. Without a
// match no button stays marked. If two records are both 1920 by 1080 at 60, the one added earlier
// is marked.
void PresetResolutionDialog::setCurSelResolution(Zelk::VESA::s_DMTSchemaData data)
{
    for (Entry& e : m_entries) {
        e.button->setFlat(false);
        e.button->setEnabled(true);
    }
    for (Entry& e : m_entries) {
        const auto& r = *e.record;
        if (r.horizontal.active == data.horizontal.active && r.vertical.active == data.vertical.active
            && r.refreshRate == data.refreshRate) {
            e.button->setFlat(true);
            e.button->setEnabled(false);
            return;
        }
    }
}

QList<QPushButton*> PresetResolutionDialog::buttons() const
{
    QList<QPushButton*> list;
    for (const Entry& e : m_entries)
        list << e.button;
    return list;
}

void PresetResolutionDialog::slot_buttonClicked(QAbstractButton* button)
{
    if (!button)
        return;
    auto* user = static_cast<UserDataDMTSchemaData*>(button->userData(0));
    if (!user || !user->data())
        return;
    // Marked before the signal, so a directly connected receiver already sees the new selection.
    setCurSelResolution(*user->data());
    emit sig_buttonClicked(button);
    slot_Close();
}

void PresetResolutionDialog::slot_Close()
{
    close();
}

void PresetResolutionDialog::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    slot_Close();
}

} // namespace Widgets
} // namespace Korvo

QT_WARNING_POP
