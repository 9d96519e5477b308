#pragma once
// The output configuration child mode "Selvane" of the configuration section. It hands
// the property pop-up the output property page (index 0) or the VPU setting page
// (index 1) and enters or leaves them with the mode.

#include <configuration/configurationmodemanager.h>

#include <zelkutils/id.h>

namespace Core {
class PropertyPopupSubWidget;
}

namespace Selvane {
namespace Internal {

class OutputSupplementWidget;
class VPUSupplement;

class SelvaneMode : public Configuration::IConfigurationMode
{
    Q_OBJECT
public:
    explicit SelvaneMode(QObject* parent = nullptr);
    ~SelvaneMode() override;

    void retranslateUi() override;
    Core::PropertyPopupSubWidget* propertyPopupSubWidget() override;

    void setPropertyPage(int index);
    int propertyPage() const { return m_page; }
    OutputSupplementWidget* outputPage() const { return m_outputPage; }
    VPUSupplement* vpuPage() const { return m_vpuPage; }

private:
    void onCurrentModeChanged(Zelk::Utils::Id current, Zelk::Utils::Id previous);
    OutputSupplementWidget* ensureOutputPage();
    VPUSupplement* ensureVpuPage();

    OutputSupplementWidget* m_outputPage = nullptr;
    VPUSupplement* m_vpuPage = nullptr;
    int m_page = 0;
};

} // namespace Internal
} // namespace Selvane
