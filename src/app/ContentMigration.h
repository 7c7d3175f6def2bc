#pragma once
// Brings the shipped content (canvases, drills, drum sets, flags, forms,
// music, props, uniforms) into the user's content folder at every start,
// copying only files that are missing there: nothing the user has is
// replaced, and nothing is moved or deleted.

#include <wx/arrstr.h>

class ContentMigration
{
public:
    // Copies from each source root (a folder with a trailing separator
    // holding the content folders by name) into the content folder, and makes
    // sure the performer-marker folder exists. The drill, canvas, form, music
    // and prop folders are filled only when they are created; the uniform,
    // flag and drum-set folders get back any shipped file that is missing.
    static void Run(const wxArrayString& sourceRoots);

private:
    static void prv_CopyMissingFiles(const wxString& sourceDir, const wxString& destinationDir);
};
