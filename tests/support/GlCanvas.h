#pragma once
// A shown 64 x 64 GL canvas with a current context whose projection maps the
// field square -extent..extent onto it (by default -2..2, 16 pixels to a field
// unit), for the tests that draw and pick under a real GL context.

#include <wx/frame.h>
#include <wx/glcanvas.h>
#include <wx/utils.h>

#include <GL/gl.h>

#include <array>
#include <cstddef>
#include <functional>
#include <set>
#include <vector>

namespace testsupport
{
class GlCanvas
{
public:
    explicit GlCanvas(double extent = 2.0)
    {
        _frame = new wxFrame(nullptr, wxID_ANY, "gl");
        _canvas = new wxGLCanvas(_frame, wxID_ANY, nullptr, wxDefaultPosition, wxSize(64, 64));
        _frame->Show();
        for (int i = 0; i < 100 && !_canvas->IsShownOnScreen(); ++i)
        {
            wxYield();
            wxMilliSleep(10);
        }
        wxYield();
        _context = new wxGLContext(_canvas);
        _current = _canvas->SetCurrent(*_context);
        Project(extent);
    }
    ~GlCanvas()
    {
        delete _context;
        _frame->Destroy();
        wxYield();
    }
    GlCanvas(const GlCanvas&) = delete;
    GlCanvas& operator=(const GlCanvas&) = delete;

    bool IsCurrent() const { return _current; }

    // Maps the field square -extent..extent onto the whole canvas.
    static void Project(double extent)
    {
        glViewport(0, 0, 64, 64);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-extent, extent, -extent, extent, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    // The name stacks of every hit of a selection pass of the drawing, in the
    // order of the hits.
    static std::vector<std::vector<GLuint>> PickInOrder(const std::function<void()>& draw)
    {
        std::vector<GLuint> buffer(8192);
        glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        draw();
        const GLint hits = glRenderMode(GL_RENDER);
        std::vector<std::vector<GLuint>> records;
        std::size_t at = 0;
        for (GLint h = 0; h < hits; ++h)
        {
            const GLuint count = buffer[at];
            records.emplace_back(buffer.begin() + at + 3, buffer.begin() + at + 3 + count);
            at += 3 + count;
        }
        return records;
    }

    static std::set<std::vector<GLuint>> Pick(const std::function<void()>& draw)
    {
        const std::vector<std::vector<GLuint>> hits = PickInOrder(draw);
        return std::set<std::vector<GLuint>>(hits.begin(), hits.end());
    }

    // The colour at a field point of what was drawn.
    static std::array<GLubyte, 3> PixelAt(float x, float y)
    {
        glFinish();
        std::array<GLubyte, 3> rgb{};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(static_cast<GLint>((x + 2.0f) * 16.0f), static_cast<GLint>((y + 2.0f) * 16.0f), 1, 1, GL_RGB,
                     GL_UNSIGNED_BYTE, rgb.data());
        return rgb;
    }

private:
    wxFrame* _frame = nullptr;
    wxGLCanvas* _canvas = nullptr;
    wxGLContext* _context = nullptr;
    bool _current = false;
};
} // namespace testsupport
