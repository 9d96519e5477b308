#pragma once
// The console page's entry in the settings section.

#include <vantrel/vantrel_global.h>

#include <custel/custelmodemanager.h>

namespace Vantrel {
namespace Internal {

class VANTREL_EXPORT VantrelMode : public Custel::ICustelMode
{
    Q_OBJECT
public:
    explicit VantrelMode(QObject* parent = nullptr);

    void retranslateUi() override;
    Core::PropertyPopupSubWidget* propertyPopupSubWidget() override { return nullptr; }
    bool toggleEnable(QString& reason) override
    {
        Q_UNUSED(reason)
        return true;
    }
};

} // namespace Internal
} // namespace Vantrel
