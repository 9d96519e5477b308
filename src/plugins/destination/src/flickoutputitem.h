#pragma once
// The tile of one output in the output strips of the destination pages: name, key badge,
// resolution and position; greyed while a screen or AUX screen holds the output or while
// the owner page has it placed. Dragging it carries the output's name as UTF-8 under
// "application/tiven.interface.output".

#include <korvoutils/flickrframe.h>
#include <model/ioproperty.h>

#include <QByteArray>
#include <QPointer>
#include <QString>

class QLabel;
class QMimeData;

namespace Korvo {
namespace Widgets {
class QWrapLabel;
}
} // namespace Korvo

namespace OutputDrag {
// The one MIME type of an output drag.
extern const char kMimeType[];
// Mime data carrying only the output's name.
QMimeData* mimeData(const QString& outputName);
// The name carried by the payload: UTF-8 up to the first NUL byte.
QString decodeName(const QByteArray& payload);
} // namespace OutputDrag

class flickOutputItem : public Korvo::Utils::FlickrItem
{
public:
    explicit flickOutputItem(Model::IOProperty* output, QWidget* parent = nullptr);

    void updateContent();
    void updateAvailability();
    void setUsed(bool used);
    void updateStyle();

    void retranslateUi() override;
    void clickAt(const QPoint&) override {}
    QSize sizeHint() const override { return QSize(142, 70); }

    Model::IOProperty* output() const { return m_output; }
    bool isUsed() const { return m_used; }
    bool isFree() const { return m_free; }
    QString nameText() const;
    QString resolutionText() const;
    QString keyNoText() const;
    QString positionText() const;
    // The style sheets of the name, resolution and key labels, for tests and pictures.
    QString nameStyle() const;
    QString resolutionStyle() const;
    QString keyNoStyle() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setupUi();
    bool dragRefused(Qt::MouseButtons buttons) const;

    Korvo::Widgets::QWrapLabel* m_nameLabel = nullptr;
    QLabel* m_resolutionLabel = nullptr;
    QLabel* m_positionLabel = nullptr;
    QLabel* m_keyNoLabel = nullptr;
    bool m_active = false;
    // Not owned; a tile outliving its output shows nothing more.
    QPointer<Model::IOProperty> m_output;
    bool m_used = false;
    bool m_free = true;
};
