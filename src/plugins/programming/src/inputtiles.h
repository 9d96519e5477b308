#pragma once
// The tiles of the programming page's input and material strips. Dragging an input tile
// carries the input's name, dragging a material tile "<key number>,<type>", each under
// the MIME type the canvases accept.

#include <korvoutils/flickrframe.h>

#include <model/input.h>
#include <model/materail.h>

#include <QPixmap>

class QMimeData;

class flickrInputItem : public Korvo::Utils::FlickrItem
{
    Q_OBJECT
public:
    explicit flickrInputItem(const Model::weak_RInput& input, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(240, 64); }
    void retranslateUi() override;
    void clickAt(const QPoint&) override {}
    QString inputName() const;
    static QMimeData* dragData(const QString& inputName);
    // Copies the input's current echo frame into the preview and repaints.
    void refreshVideo();
    const QPixmap& preview() const { return m_preview; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Model::weak_RInput m_input;
    QPixmap m_preview;
};

class flickMaterailItem : public QToolButton
{
    Q_OBJECT
public:
    static constexpr QSize kTileSize{80, 60};

    flickMaterailItem(uchar keyNo, int type, QWidget* parent = nullptr);
    // A tile showing the material's thumbnail, its name as the tool tip.
    explicit flickMaterailItem(const Model::weak_materail& material, QWidget* parent = nullptr);
    static QMimeData* dragData(uchar keyNo, int type);
    uchar keyNo() const { return m_keyNo; }
    int materailType() const { return m_type; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    uchar m_keyNo;
    int m_type;
};
