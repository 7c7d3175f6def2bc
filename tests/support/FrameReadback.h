#pragma once
// A frame of the field view drawn by its own passes and read back from the
// back buffer before it is shown: what the view draws, whatever window of
// another test lies over it on the shared display.

#include "view/GL_Window.h"

#include <wx/filename.h>
#include <wx/image.h>

#include <GL/gl.h>

#include <algorithm>
#include <vector>

namespace testsupport
{
// Empty when the view drew nothing (no context, or not on the screen).
inline wxImage ReadFrame(GL_Window& view)
{
    if (!view.DrawFrame())
        return wxImage();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2], height = viewport[3];
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    wxImage image(width, height);
    // GL's rows run upwards, the image's downwards.
    for (int y = 0; y < height; ++y)
        std::copy_n(rgb.data() + static_cast<std::size_t>(height - 1 - y) * width * 3, width * 3,
                    image.GetData() + static_cast<std::size_t>(y) * width * 3);
    return image;
}

// Keeps the shot in the build's artefacts folder for a person to look at.
inline bool KeepShot(const wxImage& image, const wxString& name)
{
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return image.IsOk() && image.SaveFile("artefacts/" + name, wxBITMAP_TYPE_PNG);
}
} // namespace testsupport
