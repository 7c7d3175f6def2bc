#pragma once
// One production of a show: its title, writer, music, the drill file it is
// kept in, and the numbering its first set and first rehearsal mark carry.

#include "core/ArchiveSupport.h"
#include "core/ArchivesFwd.h"

#include <rapidjson/document.h>
#include <wx/string.h>


class ProductionSegment
{
public:
    ProductionSegment();
    ProductionSegment(const ProductionSegment&) = default;
    ProductionSegment& operator=(const ProductionSegment&) = default;

    const wxString& GetTitle() const { return _title; }
    void SetTitle(const wxString& title) { _title = title; }
    const wxString& GetWriter() const { return _writer; }
    void SetWriter(const wxString& writer) { _writer = writer; }
    const wxString& GetMusicPath() const { return _musicPath; }
    void SetMusicPath(const wxString& path) { _musicPath = path; }
    const wxString& GetDirectory() const { return _directory; }
    void SetDirectory(const wxString& directory) { _directory = directory; }
    const wxString& GetFilename() const { return _filename; }
    void SetFilename(const wxString& filename) { _filename = filename; }
    const wxString& GetProductionPath() const { return _productionPath; }
    void SetProductionPath(const wxString& path) { _productionPath = path; }
    int GetStartingSet() const { return startingSet; }
    void SetStartingSet(int set) { startingSet = set; }
    char GetStartingRehearsalMarkLetter() const { return startingRehearsalMarkLetter; }
    void SetStartingRehearsalMarkLetter(char letter) { startingRehearsalMarkLetter = letter; }

    // The drill file: the folder, the platform's separator, the file name.
    wxString GetFullPath() const;
    void SetFullPath(const wxString& path);

    // JSON members of the segment, added to an object. setOffset is the
    // number of sets before the first exported one. Paths are written only
    // with a base file, relative to its folder; they are read back resolved
    // against it where they name something, else as written.
    void EmitJsonRapid(rapidjson::Value& json, const wxString& baseFile, rapidjson::MemoryPoolAllocator<>& allocator,
                       int setOffset) const;
    void ImportJsonRapid(const rapidjson::Value& json, const wxString& baseFile);

private:
    wxString _title;
    wxString _writer;
    wxString _musicPath;
    wxString _directory;
    wxString _filename;
    wxString _productionPath;
    int startingSet = 1;
    char startingRehearsalMarkLetter = 'A';

    void prv_ImportPath(const rapidjson::Value& json, const char* key, const wxString& baseFile, wxString& field);

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

// Show files keep the segment list as a collection of pointers, which the
// archive library tracks by address.
STRIDERA_ARCHIVE_SHARED_CLASS(ProductionSegment, 2)
