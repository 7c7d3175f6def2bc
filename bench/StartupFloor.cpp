// The floor of the program's start-up time (scripts/startup-time): a
// toolkit program that opens a maximised frame holding a GL canvas with the
// field view's display attributes, clears it on every paint, and writes how
// long after the process started its first idle event came, in the words
// the program's own log uses. Nothing of the program is in it.
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/glcanvas.h>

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

class FloorApp : public wxApp
{
public:
    bool OnInit() override
    {
        if (!wxApp::OnInit())
            return false;
        auto* frame = new wxFrame(nullptr, wxID_ANY, "floor", wxPoint(0, 0), wxSize(980, 750));
        wxGLAttributes attributes;
        attributes.PlatformDefaults().RGBA().MinRGBA(8, 8, 8, 0).DoubleBuffer().Depth(24).EndList();
        new Canvas(frame, attributes);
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
        std::printf("first idle event %ld ms after the process started (%ld ms of processor time)\n",
                    MillisecondsSinceProcessStart(),
                    static_cast<long>(processor.tv_sec * 1000 + processor.tv_nsec / 1000000));
        std::fflush(stdout);
        event.Skip();
    }
};
} // namespace

wxIMPLEMENT_APP(FloorApp);
