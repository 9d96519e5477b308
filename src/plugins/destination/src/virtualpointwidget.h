#pragma once
// The screen-size editor of the fusion page: the screen's mosaic size (read only) next to
// its physical size, which "Apply" stores in the screen.

#include <model/screen.h>

#include <QWidget>

#include <memory>

class QLabel;
class QSpinBox;

class VirtualPointWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VirtualPointWidget(QWidget* parent = nullptr);
    ~VirtualPointWidget() override;

    void setScreen(std::weak_ptr<Model::Screen> screen);
    void apply();
    void stopFollowingScreen();
    void retranslate();

    QSpinBox* mosaicWidthBox() const;
    QSpinBox* mosaicHeightBox() const;
    QSpinBox* physicalWidthBox() const;
    QSpinBox* physicalHeightBox() const;

private:
    struct Form;

    void followScreen();
    void refreshFromScreen();
    // Widens each size frame to its captions, boxes and unit texts.
    void fitFrames();

    Form* m_ui;
    std::weak_ptr<Model::Screen> m_screen;
};
