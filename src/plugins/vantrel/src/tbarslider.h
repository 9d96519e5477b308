#pragma once
// A small fader: a vertical slider with a column of lights that fill from the bottom.

#include <vantrel/vantrel_global.h>

#include <QFrame>

#include <memory>

class QLabel;
class QSlider;

namespace Vantrel {
namespace Internal {

class VANTREL_EXPORT TBarSlider : public QFrame
{
    Q_OBJECT
public:
    explicit TBarSlider(QWidget* parent = nullptr);
    ~TBarSlider() override;

    void setRange(int min, int max);
    void setSingleStep(int step);
    void setValue(int value);
    // Lights lit now, counted from the bottom.
    int litCount() const;
    QList<QLabel*> lights() const;
    QSlider* slider() const;

signals:
    void valueChanged(int value);

public slots:
    void slot_setLightLitUp(int value);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Internal
} // namespace Vantrel
