#pragma once
// A shown GL canvas of the benchmark's size with its context current, on
// the toolkit started for the benchmark program, with the program's images
// found (BenchResources.h). The canvas fills its frame's client area, which
// starts at a default frame's size, so the frame is given the picture's
// size and the benchmark waits until the drawing buffers have it: a frame
// cut to a corner of the picture would time a fraction of its pixels.

#include "BenchResources.h"
#include "BenchToolkit.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/glcanvas.h>
#include <wx/utils.h>

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>

namespace benchsupport
{
struct BenchCanvas
{
    wxFrame* frame = nullptr;
    wxGLCanvas* canvas = nullptr;
    wxGLContext* context = nullptr;

    BenchCanvas(int width, int height)
    {
        UseResourceFolder();
        StartToolkit();
        frame = new wxFrame(nullptr, wxID_ANY, "bench");
        canvas = new wxGLCanvas(frame, wxID_ANY, nullptr, wxDefaultPosition, wxSize(width, height));
        frame->Show();
        for (int i = 0; i < 100 && !canvas->IsShownOnScreen(); ++i)
            wxTheApp->Yield();
        context = new wxGLContext(canvas);
        canvas->SetCurrent(*context);
        Fit(width, height);
    }

private:
    // The window system sees the new size a few events later; the driver
    // takes it at a swap.
    void Fit(int width, int height)
    {
        frame->SetClientSize(width, height);
        for (int i = 0; i < 200; ++i)
        {
            wxTheApp->Yield();
            canvas->SetCurrent(*context);
            canvas->SwapBuffers();
            if (canvas->GetClientSize() == wxSize(width, height) && CornerClears(width, height))
                return;
            wxMilliSleep(10);
        }
        std::fprintf(stderr, "bench: the drawing buffers are not %d x %d\n", width, height);
        std::exit(2);
    }

    // True when the pixel in the far corner of the picture takes a clear colour.
    static bool CornerClears(int width, int height)
    {
        glViewport(0, 0, width, height);
        glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        unsigned char pixel[4] = {};
        glReadPixels(width - 1, height - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        return pixel[0] == 255;
    }
};
} // namespace benchsupport
