#pragma once
// The programming child mode "Programming" of the configuration section. It hands the
// property pop-up the page for the current index: 0 the layer property pop-up (made
// once, kept in the object pool), 1 the preset page (the preset plug-in's grid), 2 none.

#include <configuration/configurationmodemanager.h>

#include <zelkutils/id.h>

#include <functional>

namespace Core {
class PropertyPopupSubWidget;
}

namespace Programming {
namespace Internal {

class LayerSupplementWidget;

class ProgrammingMode : public Configuration::IConfigurationMode
{
    Q_OBJECT
public:
    explicit ProgrammingMode(QObject* parent = nullptr);
    ~ProgrammingMode() override;

    void retranslateUi() override;
    Core::PropertyPopupSubWidget* propertyPopupSubWidget() override;
    // The host's preview first, then the plug-in's own input video update.
    void updateInputVideo() override;
    void setInputVideoUpdater(std::function<void()> updater) { m_inputVideoUpdater = std::move(updater); }
    LayerSupplementWidget* layerSupplementWidget() const { return m_layerSupplement; }

    void setPropertyPage(int index);
    int propertyPage() const { return m_page; }
    // The preset page (index 1), made on first use.
    Core::PropertyPopupSubWidget* presetPage() const;

private:
    Core::PropertyPopupSubWidget* pageFor(int index);

    int m_page = 0;
    LayerSupplementWidget* m_layerSupplement = nullptr;
    std::function<void()> m_inputVideoUpdater;
    mutable Core::PropertyPopupSubWidget* m_presetPage = nullptr;
};

} // namespace Internal
} // namespace Programming
