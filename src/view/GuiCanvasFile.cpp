// The field scene's canvas file, its archive form and the floor image.
#include "core/SeamSlot.h"
#include "view/Gui.h"

#include "app/ContentFolders.h"
#include "app/Misc.h"
#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "core/Archives.h"
#include "core/ImageFile.h"
#include "core/PictureDecoder.h"
#include "forms/BullPen.h"

#include <boost/archive/archive_exception.hpp>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <fstream>
#include <sstream>

namespace
{
// A canvas file holds a few hundred numbers and the bull pen's rows; one far
// larger than this is not a canvas file.
constexpr std::streamoff kMaxCanvasFileBytes = 16 * 1024 * 1024;

// The path itself, else a file of that name in the user's Canvases folder,
// else one the user chooses; empty when none is found.
wxString LocateCanvasFile(wxString path)
{
    srd::misc::NormalizePathSeparators(path);
    if (wxFileName::FileExists(path))
        return wxFileName(path).GetFullPath();
    const wxFileName inCanvases(srd::misc::GetSrdCanvasesDir(true) + wxFileName(path).GetFullName());
    if (inCanvases.FileExists())
        return inCanvases.GetFullPath();
    if (srd::misc::LocateMissingFile(path) && wxFileName::FileExists(path))
        return path;
    return wxString();
}

void ReportCanvasError(const wxString& message)
{
    wxLogError("%s", message);
    SeamSlot<UserPrompts>::Get().Tell(message, _("Stridera Error"));
}

// A canvas file's scene read aside, as the scene reads it, into nothing that
// is kept.
struct CanvasFileProbe
{
    template <class Archive>
    void serialize(Archive& ar, const unsigned int version)
    {
        srd::archive::CheckVersion<Gui>(version, "Gui");
        CanvasModel canvas;
        canvas.SetDefaults();
        canvas.LoadHead(ar, version);
        if (version >= 2)
        {
            BullPen* loaded = nullptr;
            ar >> loaded;
            const std::unique_ptr<BullPen> dropped(loaded);
        }
        canvas.LoadTail(ar, version);
    }
};
} // namespace

STRIDERA_ARCHIVE_CLASS(CanvasFileProbe, 11)

template <class Archive>
void Gui::save(Archive& ar, const unsigned int) const
{
    _canvas.SaveHead(ar);
    const BullPen* bullPen = _bullPen.get();
    ar << bullPen;
    _canvas.SaveTail(ar);
}

template <class Archive>
void Gui::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<Gui>(version, "Gui");
    // What an older file does not hold comes from a new canvas.
    CanvasModel canvas;
    canvas.SetDefaults();
    canvas.SetCanvasPath(_canvas.GetCanvasPath());
    canvas.LoadHead(ar, version);
    std::unique_ptr<BullPen> bullPen;
    if (version >= 2)
    {
        BullPen* loaded = nullptr;
        ar >> loaded;
        bullPen.reset(loaded);
    }
    canvas.LoadTail(ar, version);
    prv_TakeLoadedCanvas(canvas, std::move(bullPen));
}

template void Gui::save(srd::archive::OutputArchive&, const unsigned int) const;
template void Gui::load(srd::archive::InputArchive&, const unsigned int);

void Gui::prv_TakeLoadedCanvas(const CanvasModel& canvas, std::unique_ptr<BullPen> bullPen)
{
    const bool showImage = canvas.IsUsingTexture();
    const wxString image = canvas.GetTexturePath();
    ClearFloorTexture();
    _floorBitmap = wxBitmap();
    _floorImage = wxImage();
    _canvas = canvas;
    if (bullPen)
    {
        _bullPen = std::move(bullPen);
        // The rows stand beyond the edge of the canvas just read.
        _bullPen->ArrangeForms();
    }
    if (showImage && !image.empty() && image != "NONE")
        LoadFloorTexture(image);
    _canvas.SetUsingTexture(showImage);
    _canvas.SetCanvasSize(-1.0f, -1.0f); // rebuilds the grid and the field
}

std::unique_ptr<BullPen> Gui::ExchangeBullPen(std::unique_ptr<BullPen> bullPen)
{
    std::swap(_bullPen, bullPen);
    return bullPen;
}

bool Gui::LoadField(const wxString& path, wxWindow*)
{
    wxLogStatus("Gui::LoadField(path=%s)", path);
    const wxString located = LocateCanvasFile(path);
    if (located.empty())
    {
        _canvas.ClearCanvasPath();
        return false;
    }
    const wxString corrupt = _("Could not load the canvas file. It is not the right type or it is corrupt. ");
    std::ifstream file(located.fn_str(), std::ios::binary);
    file.seekg(0, std::ios::end);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (size < 0 || size > kMaxCanvasFileBytes)
    {
        ReportCanvasError(corrupt + located);
        return false;
    }
    file.seekg(0);
    try
    {
        srd::archive::InputArchive archive(file);
        archive >> *this;
    }
    catch (const boost::archive::archive_exception& error)
    {
        wxLogError("Gui::LoadField EXCEPTION CAUGHT WHILE LOADING, errorcode=%li, errorDesc=%s",
                   static_cast<long>(error.code), error.what());
        ReportCanvasError(corrupt + located + "\n" + _("Error code ") + wxString::Format("%i", error.code) + ": " +
                          error.what());
        return false;
    }
    catch (const std::exception& error)
    {
        ReportCanvasError(_("An unknown Error occurred while trying to load the file ") + located +
                          _(". It is not the right type or it is corrupt. ") + "\n" + error.what());
        return false;
    }
    _canvas.ClearCanvasPath();
    return true;
}

bool Gui::IsCanvasFile(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return false;
    std::ifstream in(path.fn_str(), std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0 || size > kMaxCanvasFileBytes)
        return false;
    in.seekg(0);
    try
    {
        wxLogNull quiet;
        srd::archive::InputArchive archive(in);
        CanvasFileProbe probe;
        archive >> probe;
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

bool Gui::LoadFieldFromDialog(wxWindow* parent)
{
    const wxString chosen = SeamSlot<UserPrompts>::Get().ChooseFileToOpen(
        _("Choose a Canvas to open"), srd::misc::GetSrdCanvasesDir(true),
        _("Stridera Canvas (*.cnv)|*.cnv;*.CNV|All Files (*.*)|*.*"));
    return !chosen.empty() && LoadField(chosen, parent);
}

bool Gui::SaveField(const wxString& path)
{
    const wxString full = wxFileName(path).GetAbsolutePath();
    const bool written = srd::misc::WriteFileAtomically(full, [this](std::ostream& out) {
        try
        {
            srd::archive::OutputArchive archive(out);
            archive << *this;
        }
        catch (const std::exception& error)
        {
            wxLogError("Gui::SaveField: %s", error.what());
            return false;
        }
        return static_cast<bool>(out);
    });
    if (!written)
    {
        ReportCanvasError(_("Could not save the canvas file ") + full);
        return false;
    }
    _canvas.SetCanvasPath(full);
    return true;
}

bool Gui::SaveFieldAs(wxWindow*)
{
    wxString chosen = SeamSlot<UserPrompts>::Get().ChooseFileToSave(_("Save Field As"), srd::misc::GetSrdCanvasesDir(true),
                                                          _("Stridera Field (*.cnv)|*.cnv|All Files (*.*)|*.*"));
    if (chosen.empty())
        return false;
    if (wxFileName(chosen).GetExt() != "cnv")
        chosen += ".cnv";
    return SaveField(chosen);
}

void Gui::SizeImageForGL(wxImage& image, VECTOR2& scale)
{
    ImageFile::SizeForGL(image, scale);
}

bool Gui::LoadAndSizeTextureForGL(const wxString& path, wxImage& image, VECTOR2& scale)
{
    if (!wxFileName::FileExists(path))
    {
        wxLogError("IMAGE %s Does Not Exist!!!", path);
        return false;
    }
    // A floor image comes with canvases and packages from other people.
    if (!PictureDecoder::DecodeFile(path, image))
    {
        wxLogError("IMAGE %s exists but will not load.", path);
        return false;
    }
    SizeImageForGL(image, scale);
    return true;
}

bool Gui::LoadFloorTexture(const wxString& path)
{
    const wxString located = LocateCanvasFile(path);
    if (located.empty())
        return false;
    // A picture that is refused leaves the floor as it was, and says why.
    wxImage full;
    wxString refusal;
    if (!PictureDecoder::DecodeFile(located, full, &refusal))
    {
        ReportCanvasError(refusal);
        return false;
    }
    // The printed page draws the image as the file has it; the texture
    // takes it fitted to GL's sides.
    wxImage fitted = full.Copy();
    VECTOR2 scale;
    SizeImageForGL(fitted, scale);
    _floorBitmap = full.IsOk() ? wxBitmap(full) : wxBitmap();
    _floorImage = fitted;
    ClearFloorTexture();
    _floorImagePath = located;
    _canvas.SetTexturePath(located);
    _canvas.SetTextureScale(scale);
    prv_UploadFloorTexture();
    return true;
}
