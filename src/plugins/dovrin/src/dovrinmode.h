#pragma once
// The AUX child mode "Dovrin" of the configuration section, present for devices with
// AUX screens. Its property page shows the shared preset grid; while it is current the
// core's mode manager carries "IsAuxMode".

#include "dovrin_global.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/propertypopupsubwidget.h>
#include <mordane/presetgridpage.h>

#include <zelkutils/id.h>

namespace Dovrin {
namespace Internal {

class PresetPropertySubWidget;

class DOVRIN_TEST_EXPORT DovrinMode : public Configuration::IConfigurationMode
{
    Q_OBJECT
public:
    explicit DovrinMode(QObject* parent = nullptr);
    ~DovrinMode() override;

    void retranslateUi() override;
    Core::PropertyPopupSubWidget* propertyPopupSubWidget() override;
    void updateInputVideo() override;
    bool toggleEnable(QString& reason) override;

private:
    void onCurrentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous);

    PresetPropertySubWidget* m_propertyPage = nullptr;
};

// The AUX mode's page in the property pop-up: it borrows the single preset grid.
class DOVRIN_TEST_EXPORT PresetPropertySubWidget : public Mordane::PresetGridPage
{
    Q_OBJECT
public:
    explicit PresetPropertySubWidget(QWidget* parent = nullptr) : Mordane::PresetGridPage("Dovrin", parent) {}
};

} // namespace Internal
} // namespace Dovrin
