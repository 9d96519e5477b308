#pragma once
// The project file page's entry in the settings section ("Harrowk", priority 594).

#include <custel/custelmodemanager.h>

namespace Harrowk {
namespace Internal {

class HarrowkMode : public Custel::ICustelMode
{
    Q_OBJECT
public:
    explicit HarrowkMode(QObject* parent = nullptr);

public slots:
    void retranslateUi() override;
    Core::PropertyPopupSubWidget* propertyPopupSubWidget() override { return nullptr; }
    bool toggleEnable(QString& reason) override;
};

} // namespace Internal
} // namespace Harrowk
