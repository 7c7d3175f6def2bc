#pragma once
// The process-wide registry of keyboard hints, grouped by context (the
// performer just clicked, the current drawing tool). It knows the hint labels
// and the view toggle bar on which hints would be shown and which context is
// current; showing hints does nothing yet.

#include <wx/string.h>

#include <map>
#include <vector>

class myStaticText;
class ToggleToolbar;

// A key with its modifier flags (the toolkit's: 0 none, 1 Alt, 2 Control,
// 4 Shift, 8 the Windows key, 0xFFFF all).
struct HotKey
{
    int modifiers = 0;
    wxString key;
};

struct HotKeyContext
{
    wxString name;
    std::vector<HotKey> keys;
};

class HotKeyRegistry
{
public:
    // The registry, created on first use with the one context "Performer".
    static HotKeyRegistry* GetInstance();
    static void DeleteInstance();

    void SetHintText(myStaticText* label) { _hintText = label; }
    void SetHintTextSecondary(myStaticText* label) { _hintTextSecondary = label; }
    void SetToolbar(ToggleToolbar* toolbar) { _toolbar = toolbar; }

    // Makes the context of that key (exactly) current, with the name given;
    // an unknown key changes nothing.
    void SetContext(const wxString& key, const wxString& name);
    void ShowHotKeys(const wxString& key);
    void ShowToolHotKeys(const wxString& toolName);

    // One line per key: "<n>: <modifier name>: <key>".
    static wxString DumpHotKeys(const HotKeyContext& context);

    const wxString& GetCurrentName() const { return _currentName; }
    // The current context, or null before one was chosen.
    const HotKeyContext* GetCurrentContext() const { return _currentContext; }

private:
    HotKeyRegistry();

    myStaticText* _hintText = nullptr;
    myStaticText* _hintTextSecondary = nullptr;
    ToggleToolbar* _toolbar = nullptr;
    wxString _currentName;
    const HotKeyContext* _currentContext = nullptr;
    std::map<wxString, HotKeyContext> _contexts;

    static HotKeyRegistry* _instance;
};
