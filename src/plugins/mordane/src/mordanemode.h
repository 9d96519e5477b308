#pragma once
// The top-level preset mode "Mordane" (tab "Preset", priority 800). A preset key of the
// console switches to it unless the programming or AUX page handles presets itself.

#include <mordane/mordane_global.h>

#include <coreplugin/imode.h>

namespace Mordane {

class PresetSupplementWidget;

namespace Internal {

class MORDANE_EXPORT MordaneMode : public Core::IMode
{
    Q_OBJECT
public:
    explicit MordaneMode(QObject* parent = nullptr);
    ~MordaneMode() override;

    void retranslateUi() override;
    Core::PropertyPopupSubWidget* propertyPopupSubWidget() override;
    bool toggleEnable(QString& reason) override;

public slots:
    void slotECKeyClicked(unsigned int key);

private:
    PresetSupplementWidget* m_propertyPage = nullptr;
};

} // namespace Internal
} // namespace Mordane
