/*
 * Offers two ways to bring an oversized picture within its limit, as two pages that the dialog
 * stacks and switches with a pair of radio buttons. Both pages take the same limits structure and
 * share one picture through a shared pointer, so the pixels stay alive as long as a page or item
 * still holds them. The crop page answers with a rectangle and the scale page with a size.
 * getResult() tells the caller which of getCutRect() and getScaleSize() to read.
 */
#pragma once
// Crop or scale a picture that exceeds the device's limit for its material kind: a logo's
// maximum resolution or a background's pixel budget. The dialog returns the choice; the
// caller reads the picture again with it.

#include <korvowidgets/korvowidgets_global.h>

#include <model/materail.h>
#include <zelkwidgets/framelessdialog.h>

#include <QGraphicsItem>
#include <QImage>
#include <QSize>
#include <QWidget>

#include <memory>

class QButtonGroup;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QRadioButton;
class QStackedWidget;

namespace Korvo {
namespace Widgets {

// Forward declarations are enough here because the header holds just pointers to these types; code
// that calls members on what the accessors return must include their own headers.
class CaptureItem;
class ZelkSliderLineEditWidget;

// The size with the picture's aspect ratio and about `budget` pixels.
KORVOWIDGETS_EXPORT QSize budgetFit(const QSize& picture, quint64 budget);

// The picture drawn into (0, 0, width, height).
class KORVOWIDGETS_EXPORT BackgroundItem : public QGraphicsItem
{
public:
    explicit BackgroundItem(std::shared_ptr<QImage> picture);
    // The graphics scene decides from this rectangle what to repaint, so it has to cover whatever
    // paint() draws. Changing m_rect while the item is in a scene needs prepareGeometryChange()
    // first, or stale pixels remain.
    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF m_rect;
    std::shared_ptr<QImage> m_picture;
};

// The limits both pages work with.
struct MaterailLimits
{
    QSize maxSize;       // logos
    // Counts pixels, not bytes or a side length: a 1920 x 1080 picture uses 2073600 of it. The
    // type is 64 bits wide because a product such as 65536 x 65536 no longer fits in 32 bits.
    quint64 budget = 0;  // backgrounds
    Model::Materail::Type type = Model::Materail::BKG;
    QSize pictureSize;
};

class KORVOWIDGETS_EXPORT MaterailCutWidget : public QWidget
{
    Q_OBJECT
public:
    MaterailCutWidget(const MaterailLimits& limits, std::shared_ptr<QImage> picture, QWidget* parent = nullptr);
    ~MaterailCutWidget() override;

    QRect cutRect() const;
    QSize initialCropSize() const { return m_initial; }
    CaptureItem* captureItem() const { return m_capture; }
    ZelkSliderLineEditWidget* xEditor() const { return m_x; }
    ZelkSliderLineEditWidget* yEditor() const { return m_y; }
    ZelkSliderLineEditWidget* widthEditor() const { return m_w; }
    ZelkSliderLineEditWidget* heightEditor() const { return m_h; }

signals:
    void signal_updateRect(QRect rect);

public slots:
    void slot_rectInfoChanged();

private:
    void showCaptureRect();
    void applyRanges(const QRect& rect);

    MaterailLimits m_limits;
    std::shared_ptr<QImage> m_picture;
    // Members are initialised in declaration order, so an initialiser for this size may read
    // m_limits and m_picture above it, but not the widgets below it.
    QSize m_initial;
    // This pointer and those after it have no default value, unlike the page pointers in the
    // dialog, so the constructor must assign them before anything reads them.
    QGraphicsScene* m_scene;
    QGraphicsView* m_view;
    BackgroundItem* m_background;
    CaptureItem* m_capture;
    ZelkSliderLineEditWidget* m_x;
    ZelkSliderLineEditWidget* m_y;
    ZelkSliderLineEditWidget* m_w;
    ZelkSliderLineEditWidget* m_h;
    bool m_showing = false;
};

class KORVOWIDGETS_EXPORT MaterailScaleWidget : public QWidget
{
    Q_OBJECT
public:
    MaterailScaleWidget(const MaterailLimits& limits, std::shared_ptr<QImage> picture, int dialogWidth,
                        QWidget* parent = nullptr);

    QSize saveSize() const { return m_save; }
    QLabel* preview() const { return m_preview; }

private:
    void createWidget(int dialogWidth);
    QSize calSaveSize() const;

    MaterailLimits m_limits;
    std::shared_ptr<QImage> m_picture;
    // Stands after m_limits and m_picture for a reason of order: calSaveSize() is a member
    // function, and if the initialiser list calls it, both inputs must already exist.
    QSize m_save;
    QLabel* m_preview;
};

class KORVOWIDGETS_EXPORT MaterailCutDialog : public Zelk::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    enum ResultType { Cut = 0, Scale = 1 };

    // A logo limited by its maximum resolution.
    MaterailCutDialog(const QSize& maxSize, std::shared_ptr<QImage> picture, const QSize& pictureSize,
                      Model::Materail::Type type, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // A background limited by a pixel budget.
    MaterailCutDialog(quint64 budget, std::shared_ptr<QImage> picture, const QSize& pictureSize,
                      Model::Materail::Type type, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    ResultType getResult() const { return m_result; }
    QRect getCutRect() const;
    QSize getScaleSize() const;
    // Can also be called by name through the meta-object system, so renaming it breaks such
    // callers at run time without a compile error.
    Q_INVOKABLE QString getTip() const;

    MaterailCutWidget* cutPage() const { return m_cut; }
    MaterailScaleWidget* scalePage() const { return m_scale; }
    QRadioButton* cutButton() const { return m_cutButton; }
    QRadioButton* scaleButton() const { return m_scaleButton; }

public slots:
    // In an exclusive button group one switch makes two toggles, one for the button that loses its
    // mark and one for the button that gains it; the checked flag tells them apart.
    void slot_buttonToggled(int index, bool checked);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void prepare(QWidget* parent);
    void build(std::shared_ptr<QImage> picture);

    MaterailLimits m_limits;
    ResultType m_result = Cut;
    QStackedWidget* m_stack = nullptr;
    MaterailCutWidget* m_cut = nullptr;
    MaterailScaleWidget* m_scale = nullptr;
    QRadioButton* m_cutButton = nullptr;
    QRadioButton* m_scaleButton = nullptr;
    QButtonGroup* m_modes = nullptr;
};

} // namespace Widgets
} // namespace Korvo
