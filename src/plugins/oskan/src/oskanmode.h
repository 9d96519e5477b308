#pragma once
// The peripheral page's entry in the settings section.

#include <oskan/oskan_global.h>

#include <custel/custelmodemanager.h>

namespace Oskan {
namespace Internal {

class OSKAN_EXPORT OskanMode : public Custel::ICustelMode
{
    Q_OBJECT
public:
    explicit OskanMode(QObject* parent = nullptr);

    void retranslateUi() override;
    Core::PropertyPopupSubWidget* propertyPopupSubWidget() override { return nullptr; }
    bool toggleEnable(QString& reason) override
    {
        Q_UNUSED(reason)
        return true;
    }

public slots:
    // The T-bar started a transition: every server takes its active program.
    void slot_tBarStartChanged();
};

} // namespace Internal
} // namespace Oskan
