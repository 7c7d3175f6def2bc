/*
 * Reads and writes a package of four drums with its profile and banner, and routes texture changes
 * to the right drum by type name or instrument code. LoadProfile takes only the profile and
 * remembers the file, so that LoadDrumSet without arguments can read the rest later. A full load
 * goes through a temporary set: its drums are read, then registered with the model, and only then
 * moved into this set, followed by profile and banner. SaveDrumSet writes the same entries back
 * and needs a banner to do so.
 */
#include "equipment/DrumSet.h"

#include "app/ContentFolders.h"
#include "core/PictureDecoder.h"
#include "equipment/EquipmentXml.h"
#include "equipment/PackageZip.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include <memory>

namespace
{
// These names serve both reading and writing, so changing one makes packages saved earlier lose
// that part on reading.
const char* const kDrumSetProfileEntry = "DrumSet.drm";
const char* const kDrumSetBannerEntry = "Banner.png";

// The banner of a package that carries none.
wxFileName DefaultBanner()
{
    return wxFileName("bitmaps/Equipment/Banner.jpg");
}
} // namespace

DrumSet::DrumSet()
{
    Init();
}

Drum* DrumSet::GetDrum(const wxString& type)
{
    for (Drum* drum : {&_snare, &_tenor, &_bass, &_cymbals})
        if (drum->HasName(type))
            return drum;
    wxLogWarning("DrumSet::GetDrum(string) Illegal Drum Type: %s", type);
    return nullptr;
}

// The eight codes from 1810 to 1817 share one bass drum, so a texture loaded for 1813 shows for
// 1810 as well. The codes between the ranges, such as 1803 or 1818, give null.
Drum* DrumSet::GetDrum(int code)
{
    if (code == 1801)
        return &_snare;
    if (code == 1802)
        return &_tenor;
    if (code >= 1810 && code <= 1817)
        return &_bass;
    if (code == 1820)
        return &_cymbals;
    wxLogWarning("DrumSet::GetDrum(enum) Illegal Drum Type: %s", wxString::Format("%d", code));
    return nullptr;
}

// False means either an unknown code or a file the drum could not load; only the unknown code is
// logged here.
bool DrumSet::LoadTexture(const wxFileName& file, int code)
{
    if (Drum* drum = GetDrum(code))
        return drum->LoadTexture(file);
    wxLogError("DrumSet::LoadTexture %s failed because drum %i does not exist", file.GetFullPath(), code);
    return false;
}

bool DrumSet::LoadTexture(const wxFileName& file, const wxString& type)
{
    if (Drum* drum = GetDrum(type))
        return drum->LoadTexture(file);
    wxLogError("DrumSet::LoadTexture Drum of type %s does not exist", type);
    return false;
}

void DrumSet::SetTexture(const wxImage& image, const wxString& type)
{
    if (Drum* drum = GetDrum(type))
        drum->SetTexture(image);
}

bool DrumSet::LoadBanner(const wxFileName& file)
{
    if (!file.FileExists())
        return false;
    // A file that does not decode leaves the set without a banner.
    if (!PictureDecoder::DecodeFile(file.GetFullPath(), _banner))
    {
        _banner = wxImage();
        return false;
    }
    _banner.Rescale(kBannerWidth, kBannerHeight, wxIMAGE_QUALITY_HIGH);
    return true;
}

bool DrumSet::Unload()
{
    // A set with only its profile loaded counts as not loaded, and its drums are not touched.
    // After a real unload, Init also makes the set editable again.
    if (!_loaded)
        return false;
    for (Drum* drum : {&_snare, &_tenor, &_bass, &_cymbals})
        drum->Unload();
    Init();
    return true;
}

void DrumSet::Init()
{
    _profileLoaded = false;
    _loaded = false;
    _editable = true;
}

bool DrumSet::LoadDrumSet(const wxFileName& file, bool keepImages)
{
    wxLogStatus("DrumSet::LoadDrumSet(filename): %s", file.GetFullName());
    std::unique_ptr<wxFFileInputStream> in;
    {
        // wxWidgets would log its own message for a file that does not open. The silence has to
        // end with this block, or the error logged below would be swallowed too.
        wxLogNull quiet;
        in = std::make_unique<wxFFileInputStream>(file.GetFullPath(), "rb");
    }
    if (!in->IsOk())
    {
        wxLogError("Cannot open file '%s'.", file.GetFullName());
        return false;
    }
    // Read into drums of their own first: only a package read whole
    // replaces what the set holds.
    DrumSet read;
    // Profile and banner wait in locals like the drums in the temporary set, so an early return
    // drops everything read so far and leaves this set alone.
    std::unique_ptr<wxXmlDocument> profile;
    wxImage banner;
    bool result = true;
    int entries = 0;
    wxZipInputStream zip(*in, wxConvUTF8);
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
    {
        const wxString name = entry->GetName(wxPATH_UNIX);
        std::string bytes;
        // The limit is tested first, so an entry beyond it is never unpacked.
        if (++entries > PackageZip::kMaxEntries || !PackageZip::ReadEntry(zip, bytes))
        {
            wxLogError("Cannot read archive entry '%s'.", name);
            return false;
        }
        if (name == kDrumSetProfileEntry)
        {
            // A profile that is no XML is not taken, as one of another root
            // is not; the drums still read.
            profile = std::make_unique<wxXmlDocument>();
            if (!EquipmentXml::Load(bytes, *profile))
            {
                wxLogError("Drumset XML format is bad.");
                // The null pointer is what later tells that there is no profile to apply.
                profile.reset();
            }
        }
        else if (name.EndsWith(".zip") && (name == "Snare.zip" || name == "Tenor.zip" || name == "Bass.zip" ||
                                           name == "Cymbals.zip"))
        {
            wxMemoryInputStream drum(bytes.data(), bytes.size());
            // Only the four listed names get here, and cutting the extension turns "Snare.zip"
            // into "Snare", which GetDrum finds; the pointer is therefore never null.
            if (!read.GetDrum(name.BeforeLast('.'))->LoadDrum(drum, keepImages))
            {
                wxLogError("DrumSet::LoadDrumSet could not load %s", name);
                // Reading goes on after a drum that failed, so that the log names every bad drum
                // up to the end; the package is refused after the loop.
                result = false;
            }
        }
        else if (name == kDrumSetBannerEntry && keepImages && !PackageZip::DecodePng(bytes, banner))
            wxLogError("DrumSet::LoadDrumSet could not load %s", name);
    }
    if (zip.GetLastError() == wxSTREAM_READ_ERROR)
    {
        wxLogError("Cannot read the package '%s'.", file.GetFullName());
        return false;
    }
    // A drum the package lacks stays unread (and is not saved).
    if (!result)
        return false;
    Drum* drums[] = {&_snare, &_tenor, &_bass, &_cymbals};
    Drum* readDrums[] = {&read._snare, &read._tenor, &read._bass, &read._cymbals};
    // Registration can fail, so it is done while the drums still belong to the temporary set. A
    // drum the package lacked has no texture and passes as registered.
    for (Drum* drum : readDrums)
        if (!drum->Register())
        {
            // All four are unloaded, including those registered before the failure. Their
            // materials are held by the model by now, so the destructors of the temporary drums
            // would leave them there.
            for (Drum* registered : readDrums)
                registered->Unload();
            return false;
        }
    // Both arrays list the drums in the same order, which is what pairs each drum with its
    // counterpart.
    for (int i = 0; i < 4; ++i)
        drums[i]->TakeFrom(*readDrums[i]);
    // The profile is applied only now that nothing can refuse the package any more, so a refused
    // one does not change the name or creator. A profile with another root is logged and does not
    // undo the load.
    if (profile)
        ParseXmlDocumentDrumSet(*profile);
    // Without keepImages the banner is not touched, even if the package has one.
    if (keepImages)
    {
        if (banner.IsOk())
            _banner = banner;
        if (!_banner.IsOk())
            LoadBanner(DefaultBanner());
    }
    _fileName = file;
    _loaded = true;
    return true;
}

bool DrumSet::LoadDrumSet()
{
    wxLogStatus("DrumSet::LoadDrumSet");
    if (!_fileName.FileExists())
        return false;
    return LoadDrumSet(_fileName, false);
}

bool DrumSet::LoadProfile(const wxFileName& file)
{
    std::string bytes;
    const PackageZip::Entry read =
        PackageZip::ReadNamedEntry(file.GetFullPath(), kDrumSetProfileEntry, bytes, file.GetFullName());
    // Only a failed read gives false. A package that lacks the profile entry counts as read, and
    // its file name is remembered as well.
    const bool result = read != PackageZip::Entry::kFailed;
    if (read == PackageZip::Entry::kRead)
    {
        // A profile that is no XML leaves the profile not loaded, as one of
        // another root does; the package itself was read.
        wxXmlDocument profile;
        if (EquipmentXml::Load(bytes, profile))
            ParseXmlDocumentDrumSet(profile);
        else
            wxLogError("Drumset XML format is bad.");
    }
    if (result)
        _fileName = file;
    else
        wxLogError("DrumSet::LoadProfile profile was not loaded successfully");
    return result;
}

bool DrumSet::ParseXmlDocumentDrumSet(const wxXmlDocument& document)
{
    // The root is checked before anything is stored, so a foreign document changes nothing. An
    // attribute that is missing leaves the name or creator as it was.
    if (!EquipmentXml::HasRoot(document, "DRUMSET"))
    {
        wxLogError("Drumset XML format is bad.");
        return false;
    }
    wxXmlNode* root = document.GetRoot();
    for (const wxXmlAttribute* attribute = root->GetAttributes(); attribute; attribute = attribute->GetNext())
    {
        if (attribute->GetName() == "NAME")
            _name = attribute->GetValue();
        else if (attribute->GetName() == "CREATOR")
            _creator = attribute->GetValue();
        else
            wxLogWarning("DrumSet::ParseXmlDocumentDrumSet Unknown attribute \"%s\" with value \"%s\"",
                         attribute->GetName(), attribute->GetValue());
    }
    ReadXmlNodeDrumSet(root);
    _profileLoaded = true;
    return true;
}

void DrumSet::ReadXmlNodeDrumSet(wxXmlNode* node)
{
    EquipmentXml::Walk(node, [this](wxXmlNode*& element) {
        if (element->GetName() != "EDITABLE")
            return false;
        wxString text;
        // Without a text the element says nothing.
        if (EquipmentXml::GetText(element, text))
            _editable = text != "0" && text != "false";
        return true;
    });
}

wxXmlDocument DrumSet::GetXmlDocumentDrumSet() const
{
    wxXmlDocument document = EquipmentXml::NewDocument("DRUMSET");
    document.GetRoot()->AddAttribute("NAME", _name);
    document.GetRoot()->AddAttribute("CREATOR", _creator);
    return document;
}

bool DrumSet::SaveDrumSet(const wxFileName& file)
{
    // The banner is checked before any writing starts, so this refusal does not touch the file.
    if (!_banner.IsOk())
    {
        wxLogError("DrumSet::SaveDrumSet the drum set '%s' has no banner: %s not written", _name, file.GetFullPath());
        return false;
    }
    const PackageZip::Written written =
        PackageZip::WriteAtomically(file.GetFullPath(), [this](wxZipOutputStream& zip) {
            // Each later step is called first and combined with ok afterwards, so one failure does
            // not skip the entries that follow, yet it still makes the whole result false.
            bool ok = PackageZip::PutXml(zip, kDrumSetProfileEntry, GetXmlDocumentDrumSet());
            // A drum its package lacked is left out again, not made white.
            for (const Drum* drum : {&_snare, &_tenor, &_bass, &_cymbals})
                if (!drum->IsEmpty())
                    ok = drum->AddDrumToZip(zip) && ok;
            return PackageZip::PutPng(zip, kDrumSetBannerEntry, _banner) && ok;
        });
    if (written != PackageZip::Written::kWritten)
    {
        wxLogError("DrumSet::SaveDrumSet %s could not be written", file.GetFullPath());
        return false;
    }
    // The file name changes only after a successful write, so a failed save leaves the set
    // pointing to its former file.
    _fileName = file;
    return true;
}

bool DrumSet::Save()
{
    const wxString path = PackageZip::PathInFolder(_name, srd::misc::GetSrdDrumsDir(false), "drum");
    // An empty path stops the save before anything is written.
    return !path.empty() && SaveDrumSet(wxFileName(path));
}
