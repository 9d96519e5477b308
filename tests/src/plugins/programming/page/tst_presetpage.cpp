// The "Preset" button: the mode's property page becomes the preset grid's host, which
// borrows the grid while entered and gives it back when the layer pages return.
#include "pagefixture.h"

#include "presetpropertypage.h"

#include <mordane/presetmainwidget.h>

TEST_F(PageFixture, presetButtonShowsThePresetGridInThePropertyPage)
{
    enterPage();
    Programming::Internal::ProgrammingMode* mode = m_plugin->mode();
    ASSERT_EQ(mode->propertyPage(), 0);
    ui()->buttonPreset->click();
    EXPECT_EQ(mode->propertyPage(), 1);
    auto* page = qobject_cast<Programming::Internal::PresetPropertyPage*>(mode->propertyPopupSubWidget());
    ASSERT_TRUE(page);
    Mordane::PresetMainWidget* grid = Mordane::PresetMainWidget::getPresetMainWindow();
    EXPECT_TRUE(page->holdsGrid());
    EXPECT_FALSE(grid->isLeft());
    EXPECT_EQ(page->contentHolder(), grid->parentWidget());

    ui()->buttonLayerDetail->click();
    EXPECT_EQ(mode->propertyPage(), 0);
    EXPECT_FALSE(page->holdsGrid());
    EXPECT_TRUE(grid->isLeft());
    // Entering again borrows the same grid once more.
    mode->setPropertyPage(1);
    EXPECT_TRUE(page->holdsGrid());
    mode->setPropertyPage(2);
    EXPECT_EQ(mode->propertyPopupSubWidget(), nullptr);
    EXPECT_TRUE(grid->isLeft());
}
