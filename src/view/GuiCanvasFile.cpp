// The field scene's canvas: taking one read, canvas files and the floor image.
#include "view/Gui.h"

#include "app/ContentFolders.h"
#include "app/Misc.h"
#include "app/UserPrompts.h"
#include "core/Archives.h"
#include "core/ImageFile.h"
#include "core/PictureDecoder.h"
#include "core/SeamSlot.h"
#include "forms/BullPen.h"
#include "view/CanvasArchive.h"
#include "view/CanvasFile.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>

// The new canvas replaces the old one whole, while the bull pen is replaced only when one is
// handed over; with null the present pen stays and its forms are not arranged again.
void Gui::TakeCanvas(const CanvasModel& canvas, std::unique_ptr<BullPen> bullPen)
{
    const bool showImage = canvas.IsUsingTexture();
    const wxString image = canvas.GetTexturePath();
    // The old image goes before the assignment below, so that the clearing cannot touch what the
    // new canvas says about its own image.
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
    // The picture is read only for a canvas that shows it. With the flag off, the path still comes
    // over with the canvas, but no bitmap is held.
    if (showImage && !image.empty() && image != "NONE")
        LoadFloorTexture(image);
    // Set after the load and whatever its result, so the flag ends as the canvas read had it, even
    // when its image could not be loaded.
    _canvas.SetUsingTexture(showImage);
    _canvas.SetCanvasSize(-1.0f, -1.0f); // rebuilds the grid and the field
}

std::unique_ptr<BullPen> Gui::ExchangeBullPen(std::unique_ptr<BullPen> bullPen)
{
    // After the swap the parameter holds the former pen, which passes to the caller. Null is taken
    // too and leaves the scene without a pen; nothing is arranged here.
    std::swap(_bullPen, bullPen);
    return bullPen;
}

bool Gui::LoadField(const wxString& path, wxWindow*)
{
    wxLogStatus("Gui::LoadField(path=%s)", path);
    // The file is read into locals, so a read that stops halfway never reaches the scene's own
    // canvas or bull pen.
    CanvasModel canvas;
    canvas.SetCanvasPath(_canvas.GetCanvasPath());
    std::unique_ptr<BullPen> bullPen;
    switch (CanvasFile::Read(path, canvas, bullPen))
    {
    case CanvasFile::Outcome::kNotFound:
        _canvas.ClearCanvasPath();
        return false;
    case CanvasFile::Outcome::kRefused:
        return false;
    case CanvasFile::Outcome::kRead:
        break;
    }
    TakeCanvas(canvas, std::move(bullPen));
    // TakeCanvas has just copied the path set above along with the canvas, so clearing must follow
    // it. A caller that wants the path remembered sets it after this returns.
    _canvas.ClearCanvasPath();
    return true;
}

bool Gui::IsCanvasFile(const wxString& path)
{
    return CanvasFile::IsCanvasFile(path);
}

bool Gui::LoadFieldFromDialog(wxWindow* parent)
{
    const wxString chosen = SeamSlot<UserPrompts>::Get().ChooseFileToOpen(
        _("Choose a Canvas to open"), srd::misc::GetSrdCanvasesDir(true),
        _("Stridera Canvas (*.cnv)|*.cnv;*.CNV|All Files (*.*)|*.*"));
    // False stands for a cancelled dialog as well as for a failed load.
    return !chosen.empty() && LoadField(chosen, parent);
}

bool Gui::SaveField(const wxString& path)
{
    // The absolute form is what gets remembered on success, so the path does not depend on the
    // working directory later.
    const wxString full = wxFileName(path).GetAbsolutePath();
    const bool written = srd::misc::WriteFileAtomically(full, [this](std::ostream& out) {
        try
        {
            srd::archive::OutputArchive archive(out);
            const CanvasArchive body(_canvas, _bullPen.get());
            archive << body;
        }
        catch (const std::exception& error)
        {
            wxLogError("Gui::SaveField: %s", error.what());
            return false;
        }
        // A stream can fail without throwing; its state is the result, so such a write counts as
        // failed too.
        return static_cast<bool>(out);
    });
    if (!written)
    {
        CanvasFile::ReportError(_("Could not save the canvas file ") + full);
        return false;
    }
    // Reached only after a complete write: a failed save keeps the canvas path it had.
    _canvas.SetCanvasPath(full);
    return true;
}

bool Gui::SaveFieldAs(wxWindow*)
{
    wxString chosen = SeamSlot<UserPrompts>::Get().ChooseFileToSave(_("Save Field As"), srd::misc::GetSrdCanvasesDir(true),
                                                          _("Stridera Field (*.cnv)|*.cnv|All Files (*.*)|*.*"));
    if (chosen.empty())
        return false;
    // The ending is added, not exchanged: "show.v2" becomes "show.v2.cnv".
    if (wxFileName(chosen).GetExt() != "cnv")
        chosen += ".cnv";
    return SaveField(chosen);
}

void Gui::SizeImageForGL(wxImage& image, VECTOR2& scale)
{
    ImageFile::SizeForGL(image, scale);
}

// The scale is written only on success; both failures return before the sizing.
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
    const wxString located = CanvasFile::Locate(path);
    if (located.empty())
        return false;
    // A picture that is refused leaves the floor as it was, and says why.
    wxImage full;
    wxString refusal;
    if (!PictureDecoder::DecodeFile(located, full, &refusal))
    {
        CanvasFile::ReportError(refusal);
        return false;
    }
    // The printed page draws the image as the file has it; the texture
    // takes it fitted to GL's sides.
    wxImage fitted = full.Copy();
    VECTOR2 scale;
    SizeImageForGL(fitted, scale);
    _floorBitmap = full.IsOk() ? wxBitmap(full) : wxBitmap();
    _floorImage = fitted;
    // Clearing forgets the floor image's path, so it has to come before the new paths are set.
    // Both keep the located file, which may differ from the path passed in.
    ClearFloorTexture();
    _floorImagePath = located;
    _canvas.SetTexturePath(located);
    _canvas.SetTextureScale(scale);
    prv_UploadFloorTexture();
    return true;
}
