#pragma once
// The tiles of the programming page's input and material strips. Dragging an input tile
// carries the input's name, dragging a material tile "<key number>,<type>", each under
// the MIME type the canvases accept.

#include <korvoutils/flickrframe.h>

#include <model/input.h>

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

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Model::weak_RInput m_input;
};

class flickMaterailItem : public QToolButton
{
    Q_OBJECT
public:
    flickMaterailItem(uchar keyNo, int type, QWidget* parent = nullptr);
    static QMimeData* dragData(uchar keyNo, int type);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    uchar m_keyNo;
    int m_type;
};
