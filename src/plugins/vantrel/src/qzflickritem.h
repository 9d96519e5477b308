#pragma once
// One tile of the keypad's strip: a model object of the selected band, carrying the
// console command name ("Entry") and the object's key number.

#include <vantrel/vantrel_global.h>

#include <korvoutils/flickrframe.h>

namespace Vantrel {
namespace Internal {

class VANTREL_EXPORT QzFlickrItem : public Korvo::Utils::FlickrItem
{
    Q_OBJECT
public:
    explicit QzFlickrItem(QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(130, 56); }
    void retranslateUi() override {}
    void clickAt(const QPoint&) override {}

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace Internal
} // namespace Vantrel
