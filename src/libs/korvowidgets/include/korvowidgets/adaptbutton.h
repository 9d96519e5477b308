#pragma once
// A push button whose width follows its text (text width + 32).

#include <korvowidgets/korvowidgets_global.h>

#include <QPushButton>

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT AdaptButton : public QPushButton
{
    Q_OBJECT
public:
    explicit AdaptButton(QWidget* parent = nullptr);

    void setButtonText(const QString& text);
    // Recomputes the width.
    void update();

private:
    QString m_text;
};

} // namespace Widgets
} // namespace Korvo
