#pragma once
// The console panel of the peripheral page: the 32 preset keys in two rows of 16 with
// their OLED labels, the page keys and "Unbind All". It mirrors the console's preset
// keys, feeds key presses to the console layer as the virtual console, binds media
// programs dropped on keys, and sends each server the select command of its active
// program.

#include <oskan/oskan_global.h>

#include <oskan/mediaserver.h>

#include <QWidget>

#include <memory>

class QDragEnterEvent;
class QDropEvent;

namespace Korvo {
namespace Widgets {
class QzDropButton;
class TextTicker;
} // namespace Widgets
} // namespace Korvo

namespace Oskan {

namespace Internal {
class ECPresetWidgetPrivate;
}

class OSKAN_EXPORT ECPresetWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ECPresetWidget(QWidget* parent = nullptr);
    ~ECPresetWidget() override;

    void retranslateUi();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The key button and the label that carry a console key code (null when none).
    Korvo::Widgets::QzDropButton* keyButton(unsigned key) const;
    Korvo::Widgets::TextTicker* keyLabel(unsigned key) const;
    // The id read from the last drag that entered a key (all bits set at first).
    unsigned int dragMediaProgramId() const;
    Internal::ECPresetWidgetPrivate* privatePart() const { return d; }

public slots:
    void slotBindKeyRelationCleared(std::weak_ptr<Oskan::MediaServer> pMediaServer);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Internal::ECPresetWidgetPrivate* d;
};

} // namespace Oskan
