#pragma once
// Small helpers of the application shared by every subsystem: path helpers,
// the missing-file prompt, zip expansion, file copy, the configuration store,
// and text and angle helpers. Content folder getters are in ContentFolders.h.

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "core/Angles.h"

class FileStamp;
class wxConfigBase;
class wxDC;

namespace srd::misc
{
// max and min of the two values.
void GetMaxMin(float a, float b, float& max, float& min);

// Draws the text with its top-left corner at the point. With `baseline` set
// the point first moves down by the text height less its descent (PDF output
// places text by its baseline).
void DrawTextAt(wxDC& dc, const wxString& text, const wxPoint& point, bool baseline);
// As DrawTextAt, centred horizontally on the point.
void DrawTextCentred(wxDC& dc, const wxString& text, const wxPoint& point, bool baseline);
// Draws the text rotated by the angle (degrees). With `baseline` set the y
// coordinate moves by the height less the descent: upward for text turned
// upside down (strictly between 175 and 185 degrees), downward otherwise.
void DrawRotatedTextAt(wxDC& dc, const wxString& text, const wxPoint& point, double angle, bool baseline);
// The text when it fits the width, else its longest prefix that fits with the
// suffix appended; never shorter than one character and the suffix.
wxString FitTextToWidth(wxDC& dc, const wxString& text, int maxWidth, const wxString& suffix);

// Every "/" and "\" of the path becomes the platform's separator.
void NormalizePathSeparators(wxString& path);

// The path (made absolute against the working folder) relative to the parent
// folder, or the absolute path when it does not lie under the parent.
wxString RemoveParentDir(const wxString& path, const wxString& parentDir);
// RemoveParentDir against the content folder.
wxString RemoveDocDir(const wxString& path);
// RemoveParentDir against the user's home folder.
wxString RemoveHomeDir(const wxString& path);

// Asks whether the user wants to find a file that is missing and lets them
// choose one. True when a file was chosen; the path then holds it.
bool LocateMissingFile(wxString& path);

// Expands every entry of the zip archive into the destination folder. Entries
// whose names would lead outside that folder (absolute names, "..") are
// refused. True when every entry was expanded.
bool ExpandZippedFile(const wxString& zipFile, const wxString& destinationDir);

// Copies the source file over the destination. False when the two paths are
// equal or when reading or writing fails.
bool CopyFileContents(const wxString& source, const wxString& destination);

// Writes the bytes to a temporary file in the same folder, flushes it to the
// disk and renames it over the path, so the old file survives any failure.
// False (with the error logged) when the file could not be written.
bool WriteFileAtomically(const wxString& path, const std::string& bytes);
// The same for a file written through a stream: `write` writes the whole
// content and answers whether it succeeded. A large file never needs to be
// held in memory as a whole.
bool WriteFileAtomically(const wxString& path, const std::function<bool(std::ostream&)>& write);
// The same, replacing the file only while it is still the file of the stamp
// (or there is none): false, with changed set and the file as it was, when
// another window or program put another file in its place meanwhile. While
// another writer's rename of the file is under way the write waits for it,
// calling `waiting` meanwhile (AtomicFile::WhileTargetHeld).
bool WriteFileAtomically(const wxString& path, const std::function<bool(std::ostream&)>& write,
                         const FileStamp& onlyOver, bool& changed, std::function<bool()> waiting = nullptr);

// The system's name, release and machine ("Linux 6.1.0 x86_64"), and the
// release's first two numbers. Read by a system call: the toolkit's own
// functions run "uname" in a shell, a process started from the window's
// thread.
wxString SystemDescription();
void SystemVersion(int& major, int& minor);

// The configuration store of an application name, kept in
// GetConfigFilePath(appName). Changes are written by Flush.
std::unique_ptr<wxConfigBase> OpenConfigStore(const wxString& appName);

// The text stored under the key in the "StrideraV2" store, or an empty text.
wxString ReadConfigValue(const wxString& key);
// Stores the text under the key in the "StrideraV2" store and writes it at once.
void WriteConfigValue(const wxString& key, const wxString& value);
} // namespace srd::misc
