/*
 * Stores a recent entry as two texts, the path and then the time, and loading reads them back in
 * that same order.
 */
#include "app/RecentFileEntry.h"

#include "core/Archives.h"
#include "core/wxStringBoostSerialization.h"

wxString RecentFileEntry::TimeToText(const wxDateTime& time)
{
    return time.IsValid() ? time.FormatISOCombined('T') : wxString();
}

wxString RecentFileEntry::Label(const wxString& text, const wxDateTime& time)
{
    return time.IsValid() ? text + " (" + time.Format("%Y-%m-%d %H:%M:%S") + ")" : text;
}

wxDateTime RecentFileEntry::TextToTime(const wxString& text)
{
    wxDateTime time;
    // An invalid time is saved as an empty text, so an unknown time comes back as unknown.
    if (text.empty())
        return wxDateTime();
    // The form this program writes first; the free-form parser for others.
    if (time.ParseISOCombined(text, 'T') || time.ParseDateTime(text))
        return time;
    return wxDateTime();
}

template <class Archive>
void RecentFileEntry::save(Archive& ar, const unsigned int) const
{
    const wxString stamp = TimeToText(time);
    ar << path;
    ar << stamp;
}

template <class Archive>
void RecentFileEntry::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<RecentFileEntry>(version, "RecentFileEntry");
    wxString stamp;
    ar >> path;
    ar >> stamp;
    time = TextToTime(stamp);
}

// The template bodies are here and not in the header, so an archive type used from other sources
// links only if it is instantiated here.
template void RecentFileEntry::save(srd::archive::OutputArchive&, const unsigned int) const;
template void RecentFileEntry::load(srd::archive::InputArchive&, const unsigned int);
