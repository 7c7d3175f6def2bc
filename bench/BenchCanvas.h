#pragma once
// A shown GL canvas of the benchmark's size with its context current, on
// the toolkit started for the benchmark program, with the program's images
// found (BenchResources.h).

#include "BenchResources.h"
#include "BenchToolkit.h"

#include <wx/frame.h>
#include <wx/glcanvas.h>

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
    }
};
} // namespace benchsupport
