#pragma once
// The device property page in the core's pop-up frame, as the user opens it: the frame at
// the page's pop-up size, with the page laid out in the frame's content area.

#include <coreplugin/imode.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <coreplugin/propertypopupsubwidget.h>

#include <QCoreApplication>

namespace braskeltest {

class PopupFrame
{
public:
    explicit PopupFrame(Core::PropertyPopupSubWidget* host)
        : m_mode(host)
        , m_frame(new Core::PropertyPopupPlaceHolder(false))
    {
        m_frame->resize(host->propertyPopupSize());
        m_frame->setWindowTitle(host->propertyPopupTitle());
        m_frame->fireCurrentModeChanged(&m_mode, nullptr);
        m_frame->show();
        QCoreApplication::processEvents();
    }
    // The frame hands the page back to its host.
    ~PopupFrame() { delete m_frame; }
    PopupFrame(const PopupFrame&) = delete;
    PopupFrame& operator=(const PopupFrame&) = delete;

    Core::PropertyPopupPlaceHolder* frame() const { return m_frame; }

private:
    // The one mode whose page the frame shows.
    class HostMode : public Core::IMode
    {
    public:
        explicit HostMode(Core::PropertyPopupSubWidget* host) : m_host(host) {}
        Core::PropertyPopupSubWidget* propertyPopupSubWidget() override { return m_host; }

    private:
        Core::PropertyPopupSubWidget* m_host;
    };

    HostMode m_mode;
    Core::PropertyPopupPlaceHolder* m_frame;
};

} // namespace braskeltest
