#pragma once
// A drum set: a named package of four drums, the snare, tenor, bass and
// cymbals, with a creator and a banner picture, read from and saved to its
// package file (".drum"): a zip of the profile "DrumSet.drm", one nested zip
// per drum and "Banner.png". The set owns its drums; pointers to them stay
// valid as long as the set.
//
// Packages come from other users: a package that cannot be read whole is
// refused whole, with the set as it was; saving writes a temporary file and
// puts it in place only when complete.

#include "equipment/Drum.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/string.h>

class wxXmlDocument;
class wxXmlNode;

class DrumSet
{
public:
    // The size banners loaded from a file are given.
    static constexpr int kBannerWidth = 512;
    static constexpr int kBannerHeight = 256;

    DrumSet();

    wxString GetName() const { return _name; }
    void SetName(const wxString& name) { _name = name; }
    wxString GetCreator() const { return _creator; }
    void SetCreator(const wxString& creator) { _creator = creator; }
    wxFileName GetFileName() const { return _fileName; }
    void SetFileName(const wxFileName& fileName) { _fileName = fileName; }
    wxImage GetBanner() const { return _banner; }
    // Kept at its own size.
    void SetBanner(const wxImage& banner) { _banner = banner; }

    bool IsProfileLoaded() const { return _profileLoaded; }
    // The whole package has been read.
    bool IsLoaded() const { return _loaded; }
    bool IsEditable() const { return _editable; }
    void SetEditable(bool editable) { _editable = editable; }

    // The drum of that type name ("Snare", "Tenor", "Bass", "Cymbals",
    // case-sensitive); null, with a warning, for any other text.
    Drum* GetDrum(const wxString& type);
    // The drum of an instrument code: 1801 snare, 1802 tenor, 1810 to 1817
    // bass, 1820 cymbals; null, with a warning, for any other code.
    Drum* GetDrum(int code);
    // An image file as the texture of a drum, found by code or type name.
    bool LoadTexture(const wxFileName& file, int code);
    bool LoadTexture(const wxFileName& file, const wxString& type);
    void SetTexture(const wxImage& image, const wxString& type);
    // An image file as the banner, rescaled to 512 x 256. False for a file
    // that does not exist (the banner stays) or does not decode (the set is
    // then without a banner).
    bool LoadBanner(const wxFileName& file);
    // Unloads the drums of a loaded set; false (nothing changes) when the
    // set is not loaded. Name, creator, file and banner stay.
    bool Unload();
    // Neither loaded nor profile-loaded, and editable.
    void Init();

    // Reads the whole package: the profile, the drums (their materials then
    // on the male kind's model) and, with keepImages, the drums' images and
    // the banner (the program's default banner when the package has none).
    // A drum the package lacks stays unread. False, logged, with the set as
    // it was, when the package cannot be read whole. A profile that is no
    // XML is logged and not taken.
    bool LoadDrumSet(const wxFileName& file, bool keepImages);
    // The whole package of the set's own file, without images.
    bool LoadDrumSet();
    // Reads only the profile. False, logged, when the package cannot be
    // read; a package without a profile, or one whose profile is no XML or
    // not a drum set's, reads with the set not profile-loaded.
    bool LoadProfile(const wxFileName& file);
    // Takes name, creator and the editable flag from a profile document;
    // false, logged, when its root is not DRUMSET.
    bool ParseXmlDocumentDrumSet(const wxXmlDocument& document);
    // Looks for "EDITABLE" in the sibling list: "0" or "false" make the set
    // not editable, any other text editable.
    void ReadXmlNodeDrumSet(wxXmlNode* node);
    wxXmlDocument GetXmlDocumentDrumSet() const;

    // Writes the package, without the drums that are empty; false, logged,
    // with the old file kept, when anything cannot be written or the set has
    // no banner.
    bool SaveDrumSet(const wxFileName& file);
    // Writes the package as "<name>.drum" in the user's Drums folder, the
    // name made one file name.
    bool Save();

private:
    wxString _name;
    wxString _creator;
    wxFileName _fileName;
    Drum _snare{"Snare"};
    Drum _tenor{"Tenor"};
    Drum _bass{"Bass"};
    Drum _cymbals{"Cymbals"};
    wxImage _banner;
    bool _profileLoaded = false;
    bool _loaded = false;
    bool _editable = true;
};
