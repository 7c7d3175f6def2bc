// A prop's face picture as a prop file brings it: the input is the picture
// a prop file beside it names for its front face, read as the props tool
// reads the file (and as the uniform editor reads its logo). The prop file
// always reads; its face holds a picture exactly when the picture decodes,
// fitted to a texture, and nothing it names costs more than the bounds.
#include "support/FreshState.h"
#include "support/FuzzTarget.h"

#include "core/ImageFile.h"
#include "core/PictureDecoder.h"
#include "equipment/Prop.h"
#include "tools/equipment/PropFile.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <cstdlib>
#include <fstream>

namespace
{
const wxString& Folder()
{
    static const wxString folder = [] {
        const wxString path = wxFileName::GetTempDir() + wxFileName::GetPathSeparator() +
                              wxString::Format("stridera-prop-face-fuzz-%lu", wxGetProcessId());
        wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        return path + wxFileName::GetPathSeparator();
    }();
    return folder;
}

// A cut-out prop whose front face is the picture "face.gif" beside it, named
// by its full path as the program writes it.
const wxString& PropPath()
{
    static const wxString path = [] {
        Prop prop(VECTOR3(0.5f, 0.05f, 0.3f), VECTOR3(0.25f, 0.5f, 0.75f));
        prop.SetType(kPropCutout, true);
        prop.GetFace(0).SetPath(Folder() + "face.gif");
        const wxString file = Folder() + "face.prp";
        std::ofstream(file.utf8_string(), std::ios::binary | std::ios::trunc) << PropFile::ToText(prop);
        return file;
    }();
    return path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::ResetSingletons();
    const wxString& prop = PropPath();
    std::ofstream((Folder() + "face.gif").utf8_string(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const PropFile::Read read = PropFile::FromFile(prop);
    if (!read.ok || !read.prop || read.prop->IsMulti())
        std::abort();
    const wxImage& face = static_cast<Prop&>(*read.prop).GetFace(0).GetImage();
    wxImage picture;
    if (face.IsOk() != PictureDecoder::Decode(fuzzsupport::AsText(data, size), picture))
        std::abort();
    if (face.IsOk() && (face.GetWidth() > ImageFile::kLargestTextureSide ||
                        face.GetHeight() > ImageFile::kLargestTextureSide))
        std::abort();
    return 0;
}
