#pragma once
// Canvas files without the field scene: finding one, reading it into a
// canvas and a bull pen, and telling the user what went wrong.

#include <wx/string.h>

#include <memory>

class BullPen;
class CanvasModel;

class CanvasFile
{
public:
    enum class Outcome
    {
        kRead,
        kNotFound,
        // Found but refused; the user has been told why.
        kRefused,
    };

    // The path itself, else a file of that name in the user's Canvases
    // folder, else one the user chooses; empty when none is found.
    static wxString Locate(wxString path);
    // Reads the canvas file found for the path into the canvas and the bull
    // pen, which change only when it reads whole (see CanvasArchive).
    static Outcome Read(const wxString& path, CanvasModel& canvas, std::unique_ptr<BullPen>& bullPen);
    // Whether the file reads whole as a canvas file; nothing is changed and
    // nothing reported.
    static bool IsCanvasFile(const wxString& path);
    // Logs the message and tells it to the user.
    static void ReportError(const wxString& message);

private:
    // Logs why a file was refused and shows it in an error box before the
    // read returns.
    static void prv_RefuseLoad(const wxString& message);
};
