#pragma once
// The real pointer of the X server the window runs on, moved and pressed through the
// server's test extension (XTEST, which Xvfb has). A drag made this way is the toolkit's
// own: the press and moves reach the tile as the mouse gives them, the tile starts its
// QDrag, and the drag's loop follows the server's pointer to the drop. The libraries are
// opened at run time, so the build needs no X development files.

#include <QPoint>

#include <dlfcn.h>

class XPointer
{
public:
    XPointer() = default;
    ~XPointer()
    {
        if (m_display && m_close)
            m_close(m_display);
    }
    XPointer(const XPointer&) = delete;
    XPointer& operator=(const XPointer&) = delete;

    // False when there is no X display or no test extension.
    bool open()
    {
        if (m_display)
            return true;
        void* x11 = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
        void* xtst = ::dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11 || !xtst)
            return false;
        auto openDisplay = reinterpret_cast<void* (*)(const char*)>(::dlsym(x11, "XOpenDisplay"));
        m_close = reinterpret_cast<int (*)(void*)>(::dlsym(x11, "XCloseDisplay"));
        m_sync = reinterpret_cast<int (*)(void*, int)>(::dlsym(x11, "XSync"));
        m_motion = reinterpret_cast<int (*)(void*, int, int, int, unsigned long)>(::dlsym(xtst, "XTestFakeMotionEvent"));
        m_button = reinterpret_cast<int (*)(void*, unsigned, int, unsigned long)>(::dlsym(xtst, "XTestFakeButtonEvent"));
        if (!openDisplay || !m_close || !m_sync || !m_motion || !m_button)
            return false;
        m_display = openDisplay(nullptr);
        return m_display != nullptr;
    }

    void moveTo(const QPoint& global)
    {
        if (!m_display)
            return;
        m_motion(m_display, -1, global.x(), global.y(), 0);
        m_sync(m_display, 0);
    }
    void press() { button(true); }
    void release() { button(false); }

private:
    void button(bool down)
    {
        if (!m_display)
            return;
        m_button(m_display, 1, down ? 1 : 0, 0);
        m_sync(m_display, 0);
    }

    void* m_display = nullptr;
    int (*m_close)(void*) = nullptr;
    int (*m_sync)(void*, int) = nullptr;
    int (*m_motion)(void*, int, int, int, unsigned long) = nullptr;
    int (*m_button)(void*, unsigned, int, unsigned long) = nullptr;
};
