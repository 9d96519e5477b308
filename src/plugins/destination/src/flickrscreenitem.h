#pragma once
// One card of the screen list: a screen's name, mosaic area, layer and output counts and
// a close button. It keeps its texts up to date from the screen's own signals and never
// keeps the screen alive.

#include <korvowidgets/navislidercontentbutton.h>

#include <memory>

class QLabel;
class QToolButton;

namespace Korvo {
namespace Widgets {
class QWrapLabel;
}
} // namespace Korvo

namespace Model {
class ScreenBase;
}

namespace Destination {
namespace Internal {

class FlickrScreenItem : public Korvo::Widgets::NaviSliderContentButton
{
    Q_OBJECT
public:
    explicit FlickrScreenItem(std::weak_ptr<Model::ScreenBase> screen, QWidget* parent = nullptr);

    std::weak_ptr<Model::ScreenBase> getScreen() const { return m_screen; }
    void updateContent();
    void retranslateUi() override { updateContent(); }
    QSize sizeHint() const override { return QSize(186, 94); }

    QString title() const;
    QString mosaicText() const;
    QString layersText() const;
    QString outputsText() const;
    QToolButton* closeButton() const { return m_closeButton; }

signals:
    void closeButtonClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setupUi();
    void setHover(bool hover);

    std::weak_ptr<Model::ScreenBase> m_screen;
    Korvo::Widgets::QWrapLabel* m_titleLabel = nullptr;
    QLabel* m_mosaicLabel = nullptr;
    QLabel* m_layersLabel = nullptr;
    QLabel* m_outputsLabel = nullptr;
    QToolButton* m_closeButton = nullptr;
};

} // namespace Internal
} // namespace Destination
