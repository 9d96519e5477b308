#pragma once
// The dialog that shows a captured PGM picture: the user names it and chooses whether
// it becomes a BKG or a LOGO picture.

#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QSize>

#include <memory>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace Model {
class Screen;
}

class LiveCaptureDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LiveCaptureDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setCaptureScreen(const std::weak_ptr<Model::Screen>& screen);
    void setCaptureImage(const QPixmap& pixmap, const QSize& size);
    void setCaptureName(const QString& name);

    QImage getCaptureImage() const;
    QString getCaptureName() const;
    // 0 BKG, 1 LOGO.
    int getMaterailType() const;
    QSize captureSize() const { return m_size; }

    QLineEdit* nameEdit() const { return m_name; }
    void setMaterailType(int type);

private:
    std::weak_ptr<Model::Screen> m_screen;
    QPixmap m_pixmap;
    QSize m_size;
    QLabel* m_picture;
    QLabel* m_info;
    QLineEdit* m_name;
    QRadioButton* m_bkg;
    QRadioButton* m_logo;
    QButtonGroup* m_type;
};
