/*
 * Shows one screen as a card and refreshes it from the screen's signals. The signals all lead to
 * updateContent(), which reads the whole state again instead of applying single changes, so their
 * order does not matter. The screen is held weakly: each refresh locks it first, and a card whose
 * screen is gone keeps its last texts. The close button is merely passed on as a signal, so
 * removing the screen or the card is up to whoever listens. Hovering changes a property on the
 * content labels and has their style worked out again.
 */
#include "flickrscreenitem.h"

#include <korvowidgets/qwraplabel.h>
#include <model/auxscreen.h>
#include <model/screen.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace Destination {
namespace Internal {

// m_screen must be set before setupUi(), which ends by filling the labels from it. If the screen
// is already gone, no screen signals are connected and the labels stay empty.
FlickrScreenItem::FlickrScreenItem(std::weak_ptr<Model::ScreenBase> screen, QWidget* parent)
    : Korvo::Widgets::NaviSliderContentButton(parent)
    , m_screen(std::move(screen))
{
    setFixedSize(186, 94);
    setCheckable(true);
    setupUi();
    connect(m_closeButton, &QToolButton::clicked, this, &FlickrScreenItem::closeButtonClicked);
    // The fixed size is set again on each toggle, so that the card stays 186 x 94 whether checked
    // or not.
    connect(this, &QToolButton::toggled, this, [this] { setFixedSize(186, 94); });
    bool aux = false;
    if (auto s = m_screen.lock()) {
        // The lambda captures just the card. The shared pointer taken here is released when the
        // constructor ends, so the connections do not keep the screen alive.
        const auto update = [this] { updateContent(); };
        connect(s.get(), &Model::ScreenBase::signal_OutputAdded, this, update);
        connect(s.get(), &Model::ScreenBase::signal_OutputRemoved, this, update);
        connect(s.get(), &Model::ScreenBase::signal_screenMosaicRectChanged, this, update);
        connect(s.get(), &Model::ScreenBase::signal_ModelChanged, this, update);
        connect(s.get(), &Model::ScreenBase::singal_screenNameChanged, this, update);
        if (s->getScreenType() == Model::ScreenBase::AuxScreenType) {
            aux = true;
            // The layer signals belong to the concrete screen classes and not to ScreenBase, hence
            // the cast before connecting.
            if (auto* a = qobject_cast<Model::AuxScreen*>(s.get())) {
                connect(a, &Model::AuxScreen::signal_layerAdded, this, update);
                connect(a, &Model::AuxScreen::signal_layerRemoved, this, update);
            }
        } else if (s->getScreenType() == Model::ScreenBase::NormalScreen) {
            if (auto* r = qobject_cast<Model::Screen*>(s.get())) {
                connect(r, &Model::Screen::signal_layerAdded, this, update);
                connect(r, &Model::Screen::signal_layerRemoved, this, update);
            }
        }
    }
    // Neither name is checked by the compiler, and the two differ in their first letter's case. A
    // misspelt name would simply create another dynamic property.
    setProperty(aux ? "Auxscreen" : "screen", true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Builds the card: title and close button on top, mosaic area in the middle, layer and output
// counts at the bottom. The labels are filled at the end, once all of them exist.
void FlickrScreenItem::setupUi()
{
    m_closeButton = new QToolButton(this);
    m_closeButton->setFixedSize(38, 38);
    // Lets the button receive touch events itself, besides mouse events.
    m_closeButton->setAttribute(Qt::WA_AcceptTouchEvents);
    m_closeButton->setProperty("closeButton", true);
    m_titleLabel = new Korvo::Widgets::QWrapLabel(this);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_titleLabel->setProperty("screenTitle", true);
    m_mosaicLabel = new QLabel(this);
    m_layersLabel = new QLabel(this);
    m_outputsLabel = new QLabel(this);
    // The same three labels are the ones setHover() restyles; the title has a property of its own.
    for (QLabel* label : {m_mosaicLabel, m_layersLabel, m_outputsLabel})
        label->setProperty("screenContent", true);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_titleLabel);
    top->addWidget(m_closeButton);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 10, 0);
    bottom->addWidget(m_layersLabel, 0, Qt::AlignLeft);
    bottom->addWidget(m_outputsLabel, 0, Qt::AlignRight);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(16, 0, 0, 16);
    main->addLayout(top);
    main->addWidget(m_mosaicLabel);
    main->addLayout(bottom);
    updateContent();
}

// Fills the labels from the screen's present state. The texts go through tr() on each call, which
// is why retranslateUi() can simply call this method.
void FlickrScreenItem::updateContent()
{
    const auto screen = m_screen.lock();
    if (!screen)
        return;
    m_titleLabel->setText(screen->getName());
    // The tool tip repeats the full name for cases where the label has too little room for it.
    m_titleLabel->setToolTip(screen->getName());
    int layers = 0;
    if (screen->getScreenType() == Model::ScreenBase::AuxScreenType) {
        auto* aux = qobject_cast<Model::AuxScreen*>(screen.get());
        // When the type and the class disagree, the title is already new but the mosaic and the
        // counts keep their old texts.
        if (!aux)
            return;
        layers = aux->getLayerCount();
    } else if (screen->getScreenType() == Model::ScreenBase::NormalScreen) {
        auto* regular = qobject_cast<Model::Screen*>(screen.get());
        if (!regular)
            return;
        layers = regular->getLayerCount();
    }
    // A screen without outputs has no area worth showing and gets "N/A". With outputs covering
    // 3840 x 1080 the numbers shown are 3840*1080.
    const QRect mosaic = screen->getScreenMosaicRect();
    m_mosaicLabel->setText(screen->getOutputs().isEmpty()
                               ? QStringLiteral("N/A")
                               : tr("Mosaic Area:%1*%2").arg(mosaic.width()).arg(mosaic.height()));
    m_layersLabel->setText(tr("%1 Layers").arg(layers));
    m_outputsLabel->setText(tr("%1 Ouputs").arg(screen->getOutputs().size()));
}

QString FlickrScreenItem::title() const
{
    return m_titleLabel->text();
}

QString FlickrScreenItem::mosaicText() const
{
    return m_mosaicLabel->text();
}

QString FlickrScreenItem::layersText() const
{
    return m_layersLabel->text();
}

QString FlickrScreenItem::outputsText() const
{
    return m_outputsLabel->text();
}

// Switches the hover look of the three content labels. Qt does not apply a style sheet again when
// a dynamic property changes, so without unpolish() and polish() the labels would keep their old
// look.
void FlickrScreenItem::setHover(bool hover)
{
    for (QLabel* label : {m_mosaicLabel, m_layersLabel, m_outputsLabel}) {
        label->setProperty("contentHover", hover);
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
}

void FlickrScreenItem::enterEvent(QEvent* event)
{
    // The base class still gets the event, so the button's own hover handling goes on.
    // leaveEvent() is the counterpart and must undo this.
    setHover(true);
    Korvo::Widgets::NaviSliderContentButton::enterEvent(event);
}

void FlickrScreenItem::leaveEvent(QEvent* event)
{
    setHover(false);
    Korvo::Widgets::NaviSliderContentButton::leaveEvent(event);
}

} // namespace Internal
} // namespace Destination
