#pragma once
// The input property pop-up shown in the core's pop-up frame, for the pop-up's tests.

#include "lindorfixture.h"

#include "inputsupplementwidget.h"

#include <coreplugin/propertypopupplaceholder.h>

#include <QCoreApplication>
#include <QTabBar>

namespace lindortest {

class PopupFixture : public LindorFixture
{
protected:
    // The input mode current, the pop-up frame showing the host, the host entered.
    Lindor::Internal::InputSupplementWidget* openPopup()
    {
        enterInputMode();
        auto* host = static_cast<Lindor::Internal::InputSupplementWidget*>(m_plugin->mode()->propertyPopupSubWidget());
        Core::PropertyPopupPlaceHolder::destroyInstance();
        m_popup = new Core::PropertyPopupPlaceHolder(false, m_window);
        m_popup->resize(host->propertyPopupSize());
        m_popup->fireCurrentModeChanged(m_plugin->mode(), nullptr);
        m_popup->show();
        host->enterWindow();
        QCoreApplication::processEvents();
        // What the delayed first show runs, so that a loaded machine cannot reorder it.
        host->enterNow();
        return host;
    }

    static void selectTab(Lindor::Internal::InputSupplementWidget* host, int type)
    {
        for (int i = 0; i < host->tabBar()->count(); ++i) {
            if (host->tabBar()->tabData(i).toInt() == type)
                host->tabBar()->setCurrentIndex(i);
        }
    }

    Core::PropertyPopupPlaceHolder* m_popup = nullptr;
};

} // namespace lindortest
