/*
 * Offers a fixed list of chair names as untranslated keys and as translated text, and finds a
 * stored name's index in it.
 */
#include "tools/performers/ChairChoices.h"

#include <wx/translation.h>

const wxArrayString& ChairChoices::Keys()
{
    static const wxArrayString keys = [] {
        wxArrayString list;
        // wxTRANSLATE only marks the text for translation, so the keys stay English.
        for (const char* key : {wxTRANSLATE("Soloist"), wxTRANSLATE("1st"), wxTRANSLATE("2nd"), wxTRANSLATE("3rd"),
                                wxTRANSLATE("4th")})
            list.Add(key);
        return list;
    }();
    return keys;
}

wxArrayString ChairChoices::Shown()
{
    wxArrayString shown;
    for (const wxString& key : Keys())
        shown.Add(wxGetTranslation(key));
    return shown;
}

// Ignores case and accepts the key or its current translation; gives -1 when neither matches.
int ChairChoices::Find(const wxString& stored)
{
    const wxArrayString& keys = Keys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (stored.IsSameAs(keys[i], false) || stored.IsSameAs(wxGetTranslation(keys[i]), false))
            return static_cast<int>(i);
    return -1;
}
