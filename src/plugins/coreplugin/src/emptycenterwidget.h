#pragma once
// The centre page shown while the current mode has placed no page of its own.

#include <korvowidgets/icenterwidget.h>

class QLabel;

namespace Core {
namespace Internal {

class EmptyCenterWidget : public Korvo::Widgets::ICenterWidget
{
    Q_OBJECT
public:
    explicit EmptyCenterWidget(QWidget* parent = nullptr);
    void retranslateUi() override;

private:
    QLabel* m_label;
};

} // namespace Internal
} // namespace Core
