// The floor of the program's start-up (scripts/startup-time): a toolkit
// program with the main window's make-up and nothing of the program: a
// maximised frame whose panes an AUI manager lays out (a GL canvas with the
// field view's display attributes in the centre, a panel docked on the left
// and one at the bottom), eight menus of a few items each and a status bar.
// The canvas is cleared on every paint. At its first idle event it writes
// how long after the process started that came, its processor time and its
// resident memory, in the words the program's own log uses.
#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/glcanvas.h>
#include <wx/menu.h>
#include <wx/panel.h>

#include <GL/gl.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
// Milliseconds since the process started, as the program measures them.
long MillisecondsSinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    const std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::string::size_type end = content.rfind(')');
    if (end == std::string::npos)
        return -1;
    std::istringstream fields(content.substr(end + 2));
    std::string field;
    for (int number = 3; number <= 22 && fields >> field; ++number)
    {
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<long>((now.tv_sec + now.tv_nsec / 1e9 - started) * 1000.0);
}

// The resident memory in kilobytes, as the program measures it.
long ResidentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = -1;
    if (!(statm >> size >> resident))
        return -1;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class Canvas : public wxGLCanvas
{
public:
    Canvas(wxWindow* parent, const wxGLAttributes& attributes) : wxGLCanvas(parent, attributes)
    {
        Bind(wxEVT_PAINT, &Canvas::OnPaint, this);
    }

private:
    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        if (!_context)
            _context = new wxGLContext(this);
        SetCurrent(*_context);
        const wxSize size = GetClientSize();
        glViewport(0, 0, size.x, size.y);
        glClearColor(0.2f, 0.2f, 0.3f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SwapBuffers();
    }

    wxGLContext* _context = nullptr;
};

class Frame : public wxFrame
{
public:
    Frame() : wxFrame(nullptr, wxID_ANY, "floor", wxPoint(0, 0), wxSize(980, 750))
    {
        _panes.SetManagedWindow(this);
        prv_CreateMenus();
        CreateStatusBar();
        wxGLAttributes attributes;
        attributes.PlatformDefaults().RGBA().MinRGBA(8, 8, 8, 0).DoubleBuffer().Depth(24).EndList();
        _panes.AddPane(new Canvas(this, attributes), wxAuiPaneInfo().Name("canvas").CenterPane());
        _panes.AddPane(new wxPanel(this), wxAuiPaneInfo().Name("left").Left().BestSize(wxSize(160, 400)));
        _panes.AddPane(new wxPanel(this), wxAuiPaneInfo().Name("bottom").Bottom().BestSize(wxSize(600, 120)));
        _panes.Update();
    }

    ~Frame() override { _panes.UnInit(); }

private:
    void prv_CreateMenus()
    {
        auto* bar = new wxMenuBar;
        for (const char* title : {"&File", "&Edit", "&Selection", "&Drill", "&Forms", "&View", "&Playback", "&Help"})
        {
            auto* menu = new wxMenu;
            for (int item = 1; item <= 8; ++item)
                menu->Append(wxID_ANY, wxString::Format("%s item %d", wxString(title).AfterFirst('&'), item));
            bar->Append(menu, title);
        }
        SetMenuBar(bar);
    }

    wxAuiManager _panes;
};

class FloorApp : public wxApp
{
public:
    bool OnInit() override
    {
        if (!wxApp::OnInit())
            return false;
        auto* frame = new Frame;
        frame->Maximize();
        frame->Show();
        Bind(wxEVT_IDLE, &FloorApp::OnFirstIdle, this);
        return true;
    }

private:
    void OnFirstIdle(wxIdleEvent& event)
    {
        Unbind(wxEVT_IDLE, &FloorApp::OnFirstIdle, this);
        timespec processor{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processor);
        std::printf("first idle event %ld ms after the process started (%ld ms of processor time, %ld kB resident)\n",
                    MillisecondsSinceProcessStart(),
                    static_cast<long>(processor.tv_sec * 1000 + processor.tv_nsec / 1000000), ResidentKilobytes());
        std::fflush(stdout);
        event.Skip();
    }
};
} // namespace

wxIMPLEMENT_APP(FloorApp);
