#pragma once
// The screen configuration child mode "Destination" of the configuration section. A
// screen key of the control console jumps into it from any mode.

#include <configuration/configurationmodemanager.h>

#include <zelkutils/id.h>

namespace Core {
class PropertyPopupSubWidget;
}

namespace Destination {
namespace Internal {

class DestinationMode : public Configuration::IConfigurationMode
{
    Q_OBJECT
public:
    explicit DestinationMode(QObject* parent = nullptr);
    ~DestinationMode() override;

    void retranslateUi() override;
    // The screen property page, made on the first request and put into the object pool.
    Core::PropertyPopupSubWidget* propertyPopupSubWidget() override;

public slots:
    void slotECKeyClicked(unsigned int key);

private:
    void onCurrentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous);

    Core::PropertyPopupSubWidget* m_supplementWidget = nullptr;
};

} // namespace Internal
} // namespace Destination
