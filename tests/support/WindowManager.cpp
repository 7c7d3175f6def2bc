/*
 * Asks the X server, over a connection of its own, how the display treats the program's windows,
 * and turns the X ids in the answers back into toolkit windows. The front, active and focus
 * queries each fetch ids and pass them to OursAmong, which compares them with the X windows of the
 * shown top-levels and the open modal dialogs. Those dialogs come from one shared hook that sees
 * only what opens after it is registered. SettleWindows polls the three queries until their
 * answers stop changing.
 */
#include "support/WindowManager.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <dlfcn.h>
#include <vector>

// Xlib's macros (Status, None, Bool) stay in this file.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace testsupport
{
namespace
{
// The two toolkit calls that give a window's X window, found in the
// toolkit's libraries already loaded (the tests need no GTK headers).
template <class F> F Find(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}
// Null when no loaded library exports the name, so NativeWindowOf checks both pointers before
// calling through them.
const auto gtkWidgetGetWindow = Find<void* (*)(void*)>("gtk_widget_get_window");
const auto gdkX11WindowGetXid = Find<unsigned long (*)(void*)>("gdk_x11_window_get_xid");

// Opened on the first call and kept; a failed open is not tried again, so later calls get the same
// null.
Display* Connection()
{
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

Window NativeWindowOf(const wxWindow* window)
{
    if (!gtkWidgetGetWindow || !gdkX11WindowGetXid || !window->GetHandle())
        return 0;
    // GTK gives null until the widget is realized, and 0 then stands for no X window.
    void* native = gtkWidgetGetWindow(window->GetHandle());
    return native ? gdkX11WindowGetXid(native) : 0;
}

// Empty when the property is missing or does not hold window ids. The 4096 counts 32-bit units, so
// at most 4096 ids are read.
std::vector<Window> WindowList(Window owner, const char* property)
{
    std::vector<Window> windows;
    Display* display = Connection();
    if (!display)
        return windows;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, owner, XInternAtom(display, property, False), 0, 4096, False, XA_WINDOW, &type,
                           &format, &count, &remaining, &data) == Success &&
        data)
    {
        // Xlib hands back 32-bit items as an array of longs, the size of Window, even where a long
        // has 64 bits.
        const auto* ids = reinterpret_cast<const Window*>(data);
        windows.assign(ids, ids + count);
        XFree(data);
    }
    return windows;
}

// The dialogs shown modally, innermost last: the toolkit's native ones (a
// file chooser) are in no list of top-level windows.
class ModalWatch : public wxModalDialogHook
{
public:
    ModalWatch() { Register(); }
    std::vector<wxDialog*> open;

protected:
    int Enter(wxDialog* dialog) override
    {
        open.push_back(dialog);
        // wxID_NONE lets the dialog open; another value would be taken as its result and it would
        // not be shown.
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        for (auto it = open.begin(); it != open.end(); ++it)
            if (*it == dialog)
            {
                open.erase(it);
                break;
            }
    }
};

ModalWatch& Watch()
{
    static ModalWatch watch;
    return watch;
}

std::vector<wxWindow*> ShownTopLevels()
{
    std::vector<wxWindow*> shown;
    for (wxWindow* window : wxTopLevelWindows)
        if (window->IsShown())
            shown.push_back(window);
    // An ordinary modal dialog can be in both lists; the search keeps it from being added twice.
    for (wxDialog* dialog : Watch().open)
        if (std::find(shown.begin(), shown.end(), dialog) == shown.end())
            shown.push_back(dialog);
    return shown;
}

wxWindow* OursAmong(Window native)
{
    for (wxWindow* window : ShownTopLevels())
        if (native && NativeWindowOf(window) == native)
            return window;
    return nullptr;
}
} // namespace

const std::vector<wxDialog*>& ModalDialogs()
{
    return Watch().open;
}

bool WaitForWindowManager(int timeoutMs)
{
    // Registers the hook now, so that dialogs opened from here on are recorded.
    Watch();
    Display* display = Connection();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (display)
    {
        // The manager names a window of its own that names it back.
        const std::vector<Window> check = WindowList(DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK");
        if (!check.empty() && !WindowList(check.front(), "_NET_SUPPORTING_WM_CHECK").empty())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        wxMilliSleep(20);
    }
    return false;
}

// Windows of other programs are passed over: with A, B and a foreign panel stacked bottom to top,
// the answer is B.
wxWindow* FrontWindow()
{
    Display* display = Connection();
    if (!display)
        return nullptr;
    XSync(display, False);
    const std::vector<Window> stacking = WindowList(DefaultRootWindow(display), "_NET_CLIENT_LIST_STACKING");
    // Bottom to top: the last of ours is in front.
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it)
        if (wxWindow* window = OursAmong(*it))
            return window;
    return nullptr;
}

wxWindow* ActiveWindow()
{
    Display* display = Connection();
    if (!display)
        return nullptr;
    XSync(display, False);
    const std::vector<Window> active = WindowList(DefaultRootWindow(display), "_NET_ACTIVE_WINDOW");
    // The property may hold 0 when nothing is active, which OursAmong turns into null.
    return active.empty() ? nullptr : OursAmong(active.front());
}

wxWindow* FocusWindow()
{
    Display* display = Connection();
    if (!display)
        return nullptr;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    // The focus may be on a window inside a top-level one.
    while (focus && focus != PointerRoot && focus != DefaultRootWindow(display))
    {
        if (wxWindow* window = OursAmong(focus))
            return window;
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, focus, &root, &parent, &children, &count))
            break;
        if (children)
            XFree(children);
        // Climbs one level: a focused child is not ours by id, but the top-level above it is. The
        // climb ends at the root window.
        focus = parent;
    }
    return nullptr;
}

// Each change restarts the quiet period: with the defaults, a last change at 300 ms allows a
// return just after 800 ms. Running out of time is not reported.
void SettleWindows(int quietMs, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    auto state = [] { return std::vector<wxWindow*>{FrontWindow(), ActiveWindow(), FocusWindow()}; };
    std::vector<wxWindow*> last = state();
    auto since = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < end)
    {
        // Handles pending events, without which the program would not react to the window manager;
        // true makes a nested call return quietly instead of asserting.
        wxTheApp->Yield(true);
        wxMilliSleep(10);
        const std::vector<wxWindow*> now = state();
        if (now != last)
        {
            last = now;
            since = std::chrono::steady_clock::now();
        }
        else if (std::chrono::steady_clock::now() - since > std::chrono::milliseconds(quietMs))
            return;
    }
}

wxImage CaptureAsShown(const wxWindow* topLevel)
{
    wxImage image;
    Display* display = Connection();
    if (!display)
        return image;
    XSync(display, False);
    const Window root = DefaultRootWindow(display);
    const Window native = topLevel ? NativeWindowOf(topLevel) : root;
    XWindowAttributes attributes{};
    if (!native || !XGetWindowAttributes(display, native, &attributes))
        return image;
    int x = 0;
    int y = 0;
    Window child = 0;
    // Translates the window's own corner to root coordinates, since its attributes give a position
    // relative to its parent, which may be the manager's frame.
    XTranslateCoordinates(display, native, root, 0, 0, &x, &y, &child);
    // Read from the root, so whatever covers the window is in the picture too.
    XImage* shot = XGetImage(display, root, x, y, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!shot)
        return image;
    image.Create(attributes.width, attributes.height);
    for (int row = 0; row < attributes.height; ++row)
        for (int column = 0; column < attributes.width; ++column)
        {
            // Takes red from the third byte, green from the second and blue from the lowest:
            // 0x336699 gives 0x33, 0x66, 0x99.
            const unsigned long pixel = XGetPixel(shot, column, row);
            image.SetRGB(column, row, (pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
        }
    XDestroyImage(shot);
    return image;
}

std::string Describe(const wxWindow* window)
{
    if (!window)
        return "(none)";
    // Only top-level windows have a title, given in quotes; others are described by their unquoted
    // name.
    if (const auto* top = dynamic_cast<const wxTopLevelWindow*>(window))
        return "\"" + top->GetTitle().utf8_string() + "\"";
    return window->GetName().utf8_string();
}
} // namespace testsupport
