#include "support/DisplayWindows.h"

// Xlib's macros (Status, None, Bool) stay in this file.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace testsupport
{
namespace
{
// The window's title as the toolkit sets it (UTF-8), else its plain name.
std::string TitleOf(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &items, &after, &data) ==
            Success &&
        data)
    {
        title.assign(reinterpret_cast<const char*>(data), items);
        XFree(data);
    }
    if (!title.empty())
        return title;
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name)
    {
        title = name;
        XFree(name);
    }
    return title;
}

// The process that made the window, as the toolkit records it; -1 when the
// window does not say.
long ProcessOf(Display* display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data)
    {
        if (items == 1 && format == 32)
            pid = *reinterpret_cast<const long*>(data);
        XFree(data);
    }
    return pid;
}

// The titles of the process's mapped windows among the window's children
// and theirs, one level down (a window manager puts a frame of its own
// around each window).
void CollectTitles(Display* display, Window window, pid_t process, int depth, std::vector<std::string>& titles)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        if (ProcessOf(display, children[i]) == process)
        {
            const std::string title = TitleOf(display, children[i]);
            if (!title.empty())
                titles.push_back(title);
        }
        if (depth > 0)
            CollectTitles(display, children[i], process, depth - 1, titles);
    }
    if (children)
        XFree(children);
}
} // namespace

std::vector<std::string> ShownWindowTitles(pid_t process)
{
    std::vector<std::string> titles;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return titles;
    CollectTitles(display, DefaultRootWindow(display), process, 1, titles);
    XCloseDisplay(display);
    return titles;
}

bool WaitForWindowTitled(pid_t process, const std::string& title, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true)
    {
        const std::vector<std::string> titles = ShownWindowTitles(process);
        if (std::find(titles.begin(), titles.end(), title) != titles.end())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}
} // namespace testsupport
