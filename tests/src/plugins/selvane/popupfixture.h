#pragma once
// The output property pop-up of the demo device, shown (not run modally) in a frame of its
// own with its page entered.

#include "selvanefixture.h"

#include "outputsupplementedid.h"
#include "outputsupplementwidget.h"
#include "selvanemode.h"

#include <coreplugin/propertypopupplaceholder.h>

#include <QTabBar>
#include <QTest>

namespace Selvane {
namespace Internal {

class PopupFixture : public SelvaneFixture
{
protected:
    // The pop-up frame shown (not run modally) with the output page, entered.
    OutputSupplementWidget* openPopup()
    {
        enterOutputMode();
        mode()->setPropertyPage(0);
        auto* page = qobject_cast<OutputSupplementWidget*>(mode()->propertyPopupSubWidget());
        m_frame = new Core::PropertyPopupPlaceHolder(false, window());
        m_frame->resize(page->propertyPopupSize());
        m_frame->fireCurrentModeChanged(mode(), nullptr);
        m_frame->show();
        page->enterWindow();
        // The pop-up builds its first page on its next turn of the event loop.
        EXPECT_TRUE(QTest::qWaitFor([page] { return page->page(0) != nullptr; }, 5000));
        settle();
        return page;
    }
    void TearDown() override
    {
        delete m_frame;
        SelvaneFixture::TearDown();
    }
    template<class Page>
    Page* tab(OutputSupplementWidget* popup, int index)
    {
        popup->tabBar()->setCurrentIndex(index);
        settle();
        return qobject_cast<Page*>(popup->page(index));
    }
    // The pop-up's timing page, opened with this output selected.
    OutputSupplementEdid* openTimingPage(int keyNo)
    {
        select({keyNo});
        OutputSupplementWidget* popup = openPopup();
        select({keyNo});
        return tab<OutputSupplementEdid>(popup, 1);
    }
    Core::PropertyPopupPlaceHolder* m_frame = nullptr;
};

} // namespace Internal
} // namespace Selvane
