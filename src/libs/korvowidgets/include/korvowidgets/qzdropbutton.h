#pragma once
// A console key in an on-screen keypad that accepts command items dragged within its
// own window ("application/tiven.eccommandItem.key") when their kind fits the key.

#include <korvowidgets/korvowidgets_global.h>

#include <QToolButton>

class QMimeData;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT QzDropButton : public QToolButton
{
    Q_OBJECT
public:
    static const char* const MimeType; // "application/tiven.eccommandItem.key"

    explicit QzDropButton(QWidget* parent = nullptr);

    // Whether a drag with this data from this source may be dropped: the source must be a
    // widget of this window, and the item's kind must match "entry" (or "Wipe" is true).
    bool acceptsDrag(const QMimeData* data, const QObject* source) const;

signals:
    void signal_swapKey(QString text);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool hasSameEntry(const QString& text) const;
};

} // namespace Widgets
} // namespace Korvo
