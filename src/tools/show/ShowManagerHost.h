#pragma once
// What the show manager needs of the main window: the open production's
// files (with the show information they hold), the unsaved-changes
// question, opening a drill file and the Save As command, the title and the
// redraws. The main window answers by default; tests install their own
// (SeamSlot<ShowManagerHost>), so the show manager's operations run without
// a window.

#include <wx/string.h>

#include <memory>

class ProductionFiles;

class ShowManagerHost
{
public:
    virtual ~ShowManagerHost() = default;

    // The open production's files; null without a main window.
    virtual ProductionFiles* GetFiles();
    // Offers to save unsaved changes; false when the caller must stop.
    virtual bool CheckForUnsavedChanges();
    // Opens a drill file as the main window does; false when it could not
    // be read (the user has been told).
    virtual bool Load(const wxString& path);
    // The Save As command: the user chooses the drill's file, and the drill
    // and its show file are written.
    virtual void SaveAs();
    virtual void SetTitle(const wxString& title);
    // The common redraw after the production changed.
    virtual void UpdateDisplay();
    // Repaints the main window at once.
    virtual void RepaintNow();

    static std::unique_ptr<ShowManagerHost> MakeDefault() { return std::make_unique<ShowManagerHost>(); }
};
