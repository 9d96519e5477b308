#pragma once
// The programming child mode "Programming" of the configuration section. It hands the
// property pop-up the page for the current index: 0 the layer property pages, 1 the
// preset page (the preset plug-in's grid), 2 none.

#include <configuration/configurationmodemanager.h>

#include <zelkutils/id.h>

namespace Core {
class PropertyPopupSubWidget;
}

namespace Programming {
namespace Internal {

class ProgrammingMode : public Configuration::IConfigurationMode
{
    Q_OBJECT
public:
    explicit ProgrammingMode(QObject* parent = nullptr);

    void retranslateUi() override;
    Core::PropertyPopupSubWidget* propertyPopupSubWidget() override;

    void setPropertyPage(int index);
    int propertyPage() const { return m_page; }

private:
    Core::PropertyPopupSubWidget* pageFor(int index) const;

    int m_page = 0;

public:
    ~ProgrammingMode() override;
    // The preset page (index 1), made on first use.
    Core::PropertyPopupSubWidget* presetPage() const;

private:
    mutable Core::PropertyPopupSubWidget* m_presetPage = nullptr;
};

} // namespace Internal
} // namespace Programming
