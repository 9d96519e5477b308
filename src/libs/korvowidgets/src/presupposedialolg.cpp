/*
 * A popup for choosing a standard resolution and refresh rate from two groups of checkable
 * buttons. setCurVESAResolutionRatio fills both groups and stores the connector type that later
 * lookups in ConnectorConfig need; after it a pair may be preselected. Picking a size rebuilds the
 * rate buttons from that connector's standards, and OK emits signal_SelectPresuppose if both a
 * size and a rate are checked. Each button carries its size or rate as a property, and that is the
 * value read back, not its text.
 */
#include <korvowidgets/presupposedialolg.h>

#include <zelkutils/flowlayout.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

namespace Korvo {
namespace Widgets {

PresupposeDialolg::PresupposeDialolg(Model::CardType cardType, QWidget* parent) : QDialog(parent), m_cardType(cardType)
{
    setFixedSize(710, 540);
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("QDialog{background-color:rgb(31,32,36);border:1px solid #0c0d0e;}"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(8);
    outer->setContentsMargins(0, 8, 0, 8);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->setContentsMargins(16, 8, 16, 8);
    auto* left = new QVBoxLayout;
    left->setSpacing(9);
    left->setContentsMargins(0, 0, 0, 0);
    m_frameCaption = new QLabel(this);
    m_frameCaption->setAlignment(Qt::AlignLeft);
    m_frameCaption->setWordWrap(true);
    left->addWidget(m_frameCaption);
    m_frameLayout = new Zelk::Utils::FlowLayout(0, 8, 8);
    left->addLayout(m_frameLayout);
    left->addStretch();
    auto* separator = new QFrame(this);
    separator->setFixedWidth(2);
    separator->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    separator->setStyleSheet(QStringLiteral(".QFrame{background-color:rgb(40,42,47);}"));
    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    right->setContentsMargins(0, 0, 0, 0);
    m_rateCaption = new QLabel(this);
    m_rateCaption->setMinimumWidth(235);
    m_rateCaption->setAlignment(Qt::AlignLeft);
    // The rate column is narrow: a longer caption wraps instead of running off the edge.
    m_rateCaption->setWordWrap(true);
    right->addWidget(m_rateCaption);
    m_rateLayout = new Zelk::Utils::FlowLayout(0, 8, 8);
    right->addLayout(m_rateLayout);
    right->addStretch();
    // The size column takes the bulk of the width, while the rate column keeps at least 235 pixels
    // through its caption's minimum width.
    top->addLayout(left, 8);
    top->addWidget(separator, 1);
    top->addLayout(right, 1);
    outer->addLayout(top);
    auto* line = new QFrame(this);
    line->setFixedHeight(2);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    line->setStyleSheet(QStringLiteral(".QFrame{background-color:rgb(18,18,21);}"));
    outer->addWidget(line);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(16);
    bottom->setContentsMargins(0, 0, 16, 0);
    bottom->addStretch();
    m_ok = new QPushButton(this);
    m_cancel = new QPushButton(this);
    bottom->addWidget(m_ok);
    bottom->addWidget(m_cancel);
    outer->addLayout(bottom);
    m_frames = new QButtonGroup(this);
    m_rates = new QButtonGroup(this);
    // Needs the captions and both buttons to exist, so it comes after the layout is built.
    retranslateTexts();
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ok, &QPushButton::clicked, this, &PresupposeDialolg::slot_OkSelectItem);
    // buttonClicked comes from clicks and not from setChecked, so preselecting in code does not
    // run these two slots.
    connect(m_rates, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &PresupposeDialolg::slot_FrateSelect);
    connect(m_frames, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &PresupposeDialolg::slot_FrameSelect);
}

void PresupposeDialolg::retranslateTexts()
{
    m_frameCaption->setText(tr("please select standard resolution"));
    m_rateCaption->setText(tr("please select standard frequence"));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
}

// The texts are fetched again at each show, so a language changed while the dialog was closed
// takes effect.
void PresupposeDialolg::showEvent(QShowEvent* event)
{
    retranslateTexts();
    QDialog::showEvent(event);
}

// Looks up the entry for the card type and the stored connector type. Callers use info only when
// this returns true; caller merely labels the debug line.
bool PresupposeDialolg::connectorInfo(Model::s_ConnectorInfo& info, const char* caller) const
{
    if (Model::ConnectorConfig::instance()->findConnectorInfo(int(m_cardType), m_connectorType, info))
        return true;
    qDebug() << caller << "get current ConnectorInfo error!";
    return false;
}

// buttons() returns a list of its own, so removing from the group does not disturb the loop. A
// button leaves the group and the layout before it is deleted. The delete is immediate, so this
// must not run from a signal of a button in the same group; slot_FrameSelect, raised by a size
// button, clears only the rates.
void PresupposeDialolg::clearGroup(QButtonGroup* group, Zelk::Utils::FlowLayout* layout)
{
    for (QAbstractButton* b : group->buttons()) {
        group->removeButton(b);
        layout->removeWidget(b);
        delete b;
    }
}

void PresupposeDialolg::addFrameButton(const QSize& size)
{
    auto* b = new QPushButton(tr("%1x%2").arg(size.width()).arg(size.height()), this);
    b->setCheckable(true);
    // Push buttons in a dialog are auto-default, so Enter would otherwise click whichever of these
    // has the focus.
    b->setAutoDefault(false);
    b->setProperty("presupposeframe", true);
    b->setProperty("frameRate", size);
    m_frames->addButton(b);
    m_frameLayout->addWidget(b);
}

void PresupposeDialolg::addRateButton(float rate)
{
    // Shows up to six significant digits without trailing zeros, 59.94 or 60. The property below
    // keeps the exact float, which the comparisons use.
    auto* b = new QPushButton(QString::number(rate, 'g', 6), this);
    b->setCheckable(true);
    b->setAutoDefault(false);
    b->setProperty("presupposefresh", true);
    b->setProperty("FreshRate", rate);
    m_rates->addButton(b);
    m_rateLayout->addWidget(b);
}

// Fills sizes and rates independently, in order of first appearance and without duplicates.
// Entries of 1920x1080 at 60, 1920x1080 at 50 and 1280x720 at 60 give two size buttons and the
// rates 60 and 50. The rates are those of the whole list until a size is chosen, and no button is
// checked afterwards.
void PresupposeDialolg::setCurVESAResolutionRatio(Model::ConnectorType type,
                                                  const QList<Model::s_VESAResolutionRatio>& list)
{
    // ratesOfSize and isCustomEDID look up the standards by this type, so this method has to run
    // before them.
    m_connectorType = type;
    clearGroup(m_frames, m_frameLayout);
    QList<QSize> sizes;
    for (const auto& entry : list) {
        const QSize size(entry.width, entry.height);
        if (!sizes.contains(size)) {
            sizes << size;
            addFrameButton(size);
        }
    }
    clearGroup(m_rates, m_rateLayout);
    QList<float> rates;
    for (const auto& entry : list) {
        if (!rates.contains(entry.rate)) {
            rates << entry.rate;
            addRateButton(entry.rate);
        }
    }
}

// Replaces the rate buttons with the rates the connector's standards list for this size. If the
// connector is not found the old buttons stay; a size absent from the standards leaves none.
void PresupposeDialolg::ratesOfSize(const QSize& size)
{
    m_size = size;
    Model::s_ConnectorInfo info;
    if (!connectorInfo(info, Q_FUNC_INFO))
        return;
    QList<float> rates;
    for (const auto& entry : info.standards) {
        if (entry.width == size.width() && entry.height == size.height())
            rates << entry.rate;
    }
    clearGroup(m_rates, m_rateLayout);
    for (float rate : rates)
        addRateButton(rate);
}

// An exclusive group does not let its checked button be unchecked, so exclusivity is lifted while
// the buttons are set. A match also rebuilds the rate buttons, which leaves no rate checked. A
// size without a button leaves no size checked and the rate buttons as they were.
void PresupposeDialolg::setCurrentSelectFrame(const QSize& size)
{
    m_size = size;
    m_frames->setExclusive(false);
    for (QAbstractButton* b : m_frames->buttons()) {
        b->setChecked(false);
        if (b->property("frameRate").toSize() == size) {
            b->setChecked(true);
            ratesOfSize(size);
        }
    }
    m_frames->setExclusive(true);
}

// The comparison is exact, so 59.94 does not select a button of 60, and a rate without a button
// leaves none checked.
void PresupposeDialolg::setCurrentSelectFrate(float rate)
{
    m_rate = rate;
    m_rates->setExclusive(false);
    for (QAbstractButton* b : m_rates->buttons())
        b->setChecked(b->property("FreshRate").toFloat() == rate);
    m_rates->setExclusive(true);
}

void PresupposeDialolg::setCurrentSelect(const QSize& size, float rate)
{
    m_size = size;
    m_rate = rate;
    // The size goes first because it rebuilds the rate buttons; a rate checked before that would
    // be lost with its deleted button.
    setCurrentSelectFrame(size);
    setCurrentSelectFrate(rate);
}

// True when the connector's standards hold no entry with exactly this size and rate: 1920x1080 at
// 75 is custom if only 60 and 50 are listed for that size. A failed lookup gives false, so an
// unknown connector does not make a pair custom.
bool PresupposeDialolg::isCustomEDID(const QSize& size, float rate) const
{
    Model::s_ConnectorInfo info;
    if (!connectorInfo(info, Q_FUNC_INFO))
        return false;
    for (const auto& entry : info.standards) {
        if (entry.width == size.width() && entry.height == size.height() && entry.rate == rate)
            return false;
    }
    return true;
}

// Once the rates are renewed for the clicked size, one is checked in advance so that OK can be
// pressed at once: exactly 60 if present, otherwise the last in the group. With 24, 30 and 50 the
// pick is 50. Without rate buttons nothing is checked and m_rate is kept.
void PresupposeDialolg::slot_FrameSelect(QAbstractButton* pItem)
{
    if (!pItem)
        return;
    ratesOfSize(pItem->property("frameRate").toSize());
    QAbstractButton* pick = nullptr;
    for (QAbstractButton* b : m_rates->buttons()) {
        if (b->property("FreshRate").toFloat() == 60.0f) {
            pick = b;
            break;
        }
    }
    if (!pick && !m_rates->buttons().isEmpty())
        pick = m_rates->buttons().last();
    if (pick) {
        pick->setChecked(true);
        // setChecked does not reach slot_FrateSelect, so the rate is stored here.
        m_rate = pick->property("FreshRate").toFloat();
    }
}

// A click only records the rate; nothing is announced until OK.
void PresupposeDialolg::slot_FrateSelect(QAbstractButton* pItem)
{
    if (pItem)
        m_rate = pItem->property("FreshRate").toFloat();
}

// Goes by the checked buttons rather than by m_size and m_rate, which may hold values set in code
// that match no button. With only half a selection a warning replaces the signal, and the popup
// closes in both cases.
void PresupposeDialolg::slot_OkSelectItem()
{
    QAbstractButton* rate = m_rates->checkedButton();
    QAbstractButton* frame = m_frames->checkedButton();
    if (rate && frame) {
        qDebug() << "select complete ratio";
        m_rate = rate->property("FreshRate").toFloat();
        m_size = frame->property("frameRate").toSize();
        emit signal_SelectPresuppose(m_size, m_rate);
    } else {
        qDebug() << "select unComplete ratio";
        // Parented to the dialog's own parent, since the dialog itself closes next.
        Zelk::Widgets::FramelessMessageBox::warning(parentWidget(), tr("Remind"),
                                                    tr("Please select the complete standard data"), QMessageBox::Ok,
                                                    QMessageBox::NoButton);
    }
    close();
}

} // namespace Widgets
} // namespace Korvo
