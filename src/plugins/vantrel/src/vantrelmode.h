#pragma once
// The console page's entry in the settings section.

#include <vantrel/vantrel_global.h>

#include <custel/custelmodemanager.h>

namespace Vantrel {
namespace Internal {

class QzSupplementWidget;

class VANTREL_EXPORT VantrelMode : public Custel::ICustelMode
{
    Q_OBJECT
public:
    explicit VantrelMode(QObject* parent = nullptr);
    ~VantrelMode() override;

    void retranslateUi() override;
    // The pop-up page, created on first use: the function-mode page beside the status view.
    Core::PropertyPopupSubWidget* propertyPopupSubWidget() override;
    bool toggleEnable(QString& reason) override
    {
        Q_UNUSED(reason)
        return true;
    }

private:
    QzSupplementWidget* m_supplementWidget = nullptr;
};

} // namespace Internal
} // namespace Vantrel
