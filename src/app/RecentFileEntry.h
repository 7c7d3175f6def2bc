#pragma once
// One recently opened production: its full path and when it was last opened.

#include <wx/datetime.h>
#include <wx/string.h>

#include <boost/serialization/split_member.hpp>

#include "core/ArchiveSupport.h"

struct RecentFileEntry
{
    RecentFileEntry() = default;
    RecentFileEntry(const wxString& path, const wxDateTime& time) : path(path), time(time) {}

    wxString path;
    // Invalid when unknown (entries of older settings files).
    wxDateTime time;

    // The stored form of the time: local ISO 8601 combined form
    // ("2024-03-05T14:07:09"), or an empty text for an invalid time.
    static wxString TimeToText(const wxDateTime& time);
    // The time of a stored text; invalid for an empty or unreadable text.
    static wxDateTime TextToTime(const wxString& text);
    // How the recent lists show an entry: the text, then the time in local
    // time in parentheses when it is known.
    static wxString Label(const wxString& text, const wxDateTime& time);

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(RecentFileEntry, 0)
