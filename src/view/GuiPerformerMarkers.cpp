// The scene's performer markers: the marker files registered by name, built
// on first use from the marker folders, drawn one by one or batched per
// image, the character markers of labels, and the markers' 2D bitmaps.
#include "view/Gui.h"

#include "app/ContentFolders.h"
#include "performers/PerformerMarker.h"
#include "performers/PerformerMarkerName.h"
#include "core/AppendFloats.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <GL/gl.h>

#include <algorithm>

namespace
{
// Field units per pixel of a marker image.
constexpr float kMarkerPixel = 0.0009375f;
// A marker image taller than this is drawn lowered by half a marker.
constexpr int kMarkerTallPixels = 64;
// This comes to 0.140625 units, a fixed distance that does not follow the height of the image.
constexpr float kMarkerLowering = 150.0f * kMarkerPixel;
// The gap between two character markers of a label.
constexpr float kCharacterSpacing = 0.17f;

const char kBuiltInMarkers[] = "bitmaps/Markers/";

// The result is added to y, so it is negative or zero. An image of exactly 64 pixels is not
// lowered, one of 65 is.
float MarkerLowering(const PerformerMarker& marker)
{
    return marker.GetImage().GetHeight() > kMarkerTallPixels ? -kMarkerLowering : 0.0f;
}

float CharacterAdvance(const PerformerMarker& marker)
{
    return static_cast<float>(marker.GetImage().GetWidth()) * kMarkerPixel + kCharacterSpacing;
}
} // namespace

// Registers names only. Each new name gets a null marker, which GetPerformerMarker builds at first
// use; emplace leaves a name already present alone, so a second call keeps the markers built so
// far.
void Gui::LoadPerformerMarkers()
{
    for (const wxString& folder : {wxString(kBuiltInMarkers), srd::misc::GetSrdPerformerMarkersDir(true)})
    {
        if (!wxDir::Exists(folder))
            continue;
        wxArrayString files;
        // wxDIR_DIRS makes the search go down into subfolders. Only the bare file name is kept, so
        // equal names in different folders share one entry.
        wxDir::GetAllFiles(folder, &files, "*.png", wxDIR_FILES | wxDIR_DIRS);
        for (const wxString& file : files)
            mapPerformerMarkers.emplace(wxFileName(file).GetFullName(), nullptr);
    }
    _markerGeneration = PerformerMarkerName::NewGeneration();
}

// Every folder is tried, without stopping at the first hit, so a file in the user's folder
// replaces a built-in one of the same name. The last folder that holds the file decides the
// result; if that file cannot be built, the name leaves the map.
bool Gui::LoadPerformerMarker(const wxString& fileName)
{
    prv_EnsureImageHandlers();
    // Each entry is joined straight to the file name and checked for that one file, without a
    // search below it, so the subfolders need entries of their own.
    const wxString folders[5] = {kBuiltInMarkers, "bitmaps/Markers/Upper/", "bitmaps/Markers/lower/",
                                 "bitmaps/Markers/Numeric/", srd::misc::GetSrdPerformerMarkersDir(true)};
    bool built = false;
    for (const wxString& folder : folders)
    {
        const wxFileName file(folder + fileName);
        if (!file.FileExists())
            continue;
        // The marker of this name is built anew: what was found before
        // may go.
        prv_ForgetResolvedMarkers();
        auto marker = std::make_unique<PerformerMarker>();
        built = marker->Create(file);
        if (built)
            mapPerformerMarkers[fileName] = std::move(marker);
        else
            mapPerformerMarkers.erase(fileName);
    }
    return built;
}

// The last name found is answered without a map search, which helps when many markers of one kind
// are drawn in a row. The pointer belongs to mapPerformerMarkers, so callers must not delete it or
// keep it past prv_ForgetResolvedMarkers.
PerformerMarker* Gui::GetPerformerMarker(const wxString& name)
{
    if (_lastMarker && name == _lastMarkerName)
        return _lastMarker;
    const auto found = mapPerformerMarkers.find(name);
    // A null entry is a name registered but not yet built; it goes on to the load below, as an
    // unknown name does.
    if (found != mapPerformerMarkers.end() && found->second)
    {
        _lastMarker = found->second.get();
        _lastMarkerName = name;
        return _lastMarker;
    }
    // A name no folder gave is looked for again at every call: a marker
    // file put in the user's folder while the program runs is found.
    if (LoadPerformerMarker(name))
        return mapPerformerMarkers[name].get();
    return nullptr;
}

// The lookup is passed along with the current generation, which changes whenever markers are
// registered, rebuilt or cleared. If that yields nothing, the plain name is looked up.
PerformerMarker* Gui::GetPerformerMarker(const PerformerMarkerName& name)
{
    if (PerformerMarker* found =
            name.Get(_markerGeneration, [this](const wxString& file) { return GetPerformerMarker(file); }))
        return found;
    return GetPerformerMarker(name.GetName());
}

wxString Gui::GetCharacterMarkerName(wxUniChar character)
{
    static const std::map<wxUniChar, wxString> kSigns = {
        {'&', "and"}, {'*', "ast"}, {'@', "at"},  {'^', "crt"}, {'$', "dlr"}, {'!', "ex"},
        {'(', "lbr"}, {'%', "per"}, {'#', "pnd"}, {'.', "prd"}, {')', "rbr"},
    };
    if ((character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9'))
        return wxString(character) + ".png";
    // Small letters are doubled, 'a' giving "aa.png", because a file system that ignores case
    // would take "a.png" and "A.png" for one file.
    if (character >= 'a' && character <= 'z')
        return wxString(character) + wxString(character) + ".png";
    // Any other character falls back to the asterisk's image, '?' for example. A blank does too,
    // so a caller that wants a gap must test for it first.
    const auto found = kSigns.find(character);
    return (found != kSigns.end() ? found->second : wxString("ast")) + ".png";
}

PerformerMarker* Gui::prv_CharacterMarker(wxUniChar character)
{
    const wxUint32 code = character.GetValue();
    // Codes beyond the table are not cached here and go through the name lookup each time.
    if (code >= _characterMarkers.size())
        return GetPerformerMarker(GetCharacterMarkerName(character));
    CharacterMarker& cached = _characterMarkers[code];
    // A character without its marker looks for it again.
    if (!cached.resolved || !cached.marker)
    {
        // The lookup may build the marker and so reach prv_ForgetResolvedMarkers, which resets
        // this very table. It is refilled in place, so the reference stays good, but the entry
        // must be written after the lookup, not before.
        cached.marker = GetPerformerMarker(GetCharacterMarkerName(character));
        cached.resolved = true;
    }
    return cached.marker;
}

// The character table and the last marker hold plain pointers into mapPerformerMarkers. This must
// run whenever a marker there is replaced or destroyed, or they would dangle.
void Gui::prv_ForgetResolvedMarkers()
{
    _characterMarkers.fill(CharacterMarker());
    _lastMarker = nullptr;
    _lastMarkerName.clear();
    _markerGeneration = PerformerMarkerName::NewGeneration();
}

void Gui::ClearPerformerMarkers()
{
    // The batches point at markers without owning them, so they go before the map does.
    _markerBatches.clear();
    mapPerformerMarkers.clear();
    prv_ForgetResolvedMarkers();
}

wxBitmap Gui::CreatePerformerMarkerBitmap(const wxString& name, const wxColour& colour)
{
    const auto blank = [] { return wxBitmap(64, 64, 32); };
    if (mapPerformerMarkers.empty())
        return blank();
    const PerformerMarker* marker = GetPerformerMarker(name);
    if (!marker)
    {
        wxLogError("Gui::CreatePerformerMarkerBitmap marker does not exist: %s", name);
        // The first marker in name order that can be built stands in.
        std::vector<wxString> names;
        // The names are copied first because GetPerformerMarker can add to or erase from the map,
        // which could invalidate an iterator held across the call.
        for (const auto& entry : mapPerformerMarkers)
            names.push_back(entry.first);
        for (size_t i = 0; i < names.size() && !marker; ++i)
            marker = GetPerformerMarker(names[i]);
        if (!marker)
        {
            wxLogError("Gui::CreatePerformerMarkerBitmap mapPerformerMarkers is empty");
            return blank();
        }
    }
    // Black returns the bitmap as it is, with its soft edges; any other colour goes through the
    // hard cut below.
    if (colour == wxColour(0, 0, 0))
        return marker->GetBitmap();
    // The marker drawn on white: its fully dark pixels take the colour, every
    // other pixel is clear.
    wxImage image = marker->GetBitmap().ConvertToImage();
    if (!image.HasAlpha())
        image.InitAlpha();
    const int pixels = image.GetWidth() * image.GetHeight();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    for (int i = 0; i < pixels; ++i)
    {
        // Only red is read. The integer result is 0 just for red 0 with alpha 255: red 0 with
        // alpha 254 already gives 255 / 255 = 1 and is cleared.
        const int onWhite = (rgb[i * 3] * alpha[i] + 255 * (255 - alpha[i])) / 255;
        const bool dark = onWhite == 0;
        rgb[i * 3 + 0] = dark ? colour.Red() : 255;
        rgb[i * 3 + 1] = dark ? colour.Green() : 255;
        rgb[i * 3 + 2] = dark ? colour.Blue() : 255;
        alpha[i] = dark ? 255 : 0;
    }
    // Alpha is now either 0 or 255, so the threshold of 128 parts the two exactly.
    image.ConvertAlphaToMask(255, 255, 255, 128);
    return wxBitmap(image);
}

// Draws at once in the current GL colour, even between BeginPerformerMarkers and
// EndPerformerMarkers.
void Gui::DrawPerformerMarker(const wxString& name, const VECTOR3& point)
{
    if (PerformerMarker* marker = GetPerformerMarker(name))
        prv_CallMarker(*marker, point);
    else
        wxLogWarning("DrawPerformerMarker failed.  Marker does not exist!");
}

void Gui::prv_CallMarker(const PerformerMarker& marker, const VECTOR3& point)
{
    glPushMatrix();
    glTranslatef(point.x, point.y + MarkerLowering(marker), point.z);
    glCallList(marker.GetDisplayList());
    glPopMatrix();
}

void Gui::DrawPerformerMarker(const wxString& name, const VECTOR3& point, const VECTOR4& colour)
{
    prv_DrawPerformerMarker(GetPerformerMarker(name), point, colour);
}

void Gui::DrawPerformerMarker(const PerformerMarkerName& name, const VECTOR3& point, const VECTOR4& colour)
{
    prv_DrawPerformerMarker(GetPerformerMarker(name), point, colour);
}

// While batching, the colour is stored with each corner and GL is left untouched until
// EndPerformerMarkers; otherwise it becomes the current colour and stays so afterwards.
void Gui::prv_DrawPerformerMarker(PerformerMarker* marker, const VECTOR3& point, const VECTOR4& colour)
{
    if (!_batchingMarkers)
        glColor4f(colour.r, colour.g, colour.b, colour.a);
    if (!marker)
        wxLogWarning("DrawPerformerMarker failed.  Marker does not exist!");
    else if (_batchingMarkers)
        prv_AddMarker(*marker, point, colour);
    else
        prv_CallMarker(*marker, point);
}

void Gui::prv_AddMarker(const PerformerMarker& marker, const VECTOR3& point, const VECTOR4& colour)
{
    // The batch used last is tried before searching. The size test comes first because the index
    // may be left over from before ClearPerformerMarkers emptied the list.
    if (_lastBatch >= _markerBatches.size() || _markerBatches[_lastBatch].marker != &marker)
    {
        const auto batch = std::find_if(_markerBatches.begin(), _markerBatches.end(),
                                        [&marker](const MarkerBatch& b) { return b.marker == &marker; });
        // An index is kept since emplace_back can invalidate iterators. When nothing is found it
        // equals the old size, which is where the new batch lands: with three batches, index 3.
        _lastBatch = static_cast<size_t>(batch - _markerBatches.begin());
        if (batch == _markerBatches.end())
            _markerBatches.emplace_back().marker = &marker;
    }
    MarkerBatch& batch = _markerBatches[_lastBatch];
    const PerformerMarker::Quad& quad = marker.GetQuad();
    const float y = point.y + MarkerLowering(marker);
    // This corner order must match the texture coordinates in EndPerformerMarkers, or the image
    // would appear turned or mirrored.
    const float corners[4][2] = {
        {quad.left, quad.top}, {quad.left, quad.bottom}, {quad.right, quad.bottom}, {quad.right, quad.top}};
    // Four corners take 4 * 3 position floats and 4 * 4 colour floats; the loop must fill exactly
    // that many.
    float* vertex = AppendFloats(batch.vertices, 12);
    float* tint = AppendFloats(batch.colours, 16);
    for (const auto& corner : corners)
    {
        *vertex++ = point.x + corner[0];
        *vertex++ = y + corner[1];
        *vertex++ = point.z;
        *tint++ = colour.r;
        *tint++ = colour.g;
        *tint++ = colour.b;
        *tint++ = colour.a;
    }
}

// Drops what was collected but keeps the batches themselves for reuse. Markers added from here on
// appear only at EndPerformerMarkers.
void Gui::BeginPerformerMarkers()
{
    _batchingMarkers = true;
    for (MarkerBatch& batch : _markerBatches)
    {
        batch.vertices.clear();
        batch.colours.clear();
    }
}

// Draws one call per marker image, so overlapping markers are painted in batch order, not in the
// order they were added.
void Gui::EndPerformerMarkers()
{
    _batchingMarkers = false;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
    for (MarkerBatch& batch : _markerBatches)
    {
        // A batch kept from an earlier round may have gained no markers this time.
        const GLsizei corners = static_cast<GLsizei>(batch.vertices.size() / 3);
        if (corners == 0)
            continue;
        // The texture coordinates of the marker's display list, per corner.
        const PerformerMarker::Quad& quad = batch.marker->GetQuad();
        const float square[8] = {quad.sLeft, quad.tTop,    quad.sLeft,  quad.tBottom,
                                 quad.sRight, quad.tBottom, quad.sRight, quad.tTop};
        _markerTexCoords.resize(static_cast<size_t>(corners) * 2);
        // Eight floats serve one quad and then repeat: corner 5 reads entries 10 and 11, which
        // wrap to 2 and 3, the left bottom corner.
        for (size_t i = 0; i < _markerTexCoords.size(); ++i)
            _markerTexCoords[i] = square[i % 8];
        // GL reads these arrays only at glDrawArrays, so they must not change or be cleared before
        // it.
        glVertexPointer(3, GL_FLOAT, 0, batch.vertices.data());
        glColorPointer(4, GL_FLOAT, 0, batch.colours.data());
        glTexCoordPointer(2, GL_FLOAT, 0, _markerTexCoords.data());
        glBindTexture(GL_TEXTURE_2D, batch.marker->GetTexture());
        glDrawArrays(GL_QUADS, 0, corners);
        batch.vertices.clear();
        batch.colours.clear();
    }
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    // The current colour is undefined after drawing from a colour array, so later drawing must set
    // its own.
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

// With a colour the characters join the batches, which only EndPerformerMarkers draws; without one
// they are drawn at once in the current colour. A null marker is a gap.
void Gui::prv_DrawCharacters(const std::vector<PerformerMarker*>& markers, const VECTOR3& point,
                             const VECTOR4* colour)
{
    VECTOR3 at = point;
    for (const PerformerMarker* marker : markers)
    {
        if (!marker)
        {
            at.x += kCharacterSpacing;
            continue;
        }
        if (colour)
            prv_AddMarker(*marker, at, *colour);
        else
            prv_CallMarker(*marker, at);
        at.x += CharacterAdvance(*marker);
    }
}

// A blank is a gap of the character spacing; a character without a marker
// is left out.
void Gui::prv_LabelMarkers(const wxString& text)
{
    // The list is a shared buffer that holds one label at a time, so it must be drawn before the
    // next label is resolved.
    _labelMarkers.clear();
    for (const wxUniChar character : text)
        if (character == ' ')
            _labelMarkers.push_back(nullptr);
        else if (PerformerMarker* marker = prv_CharacterMarker(character))
            _labelMarkers.push_back(marker);
}

void Gui::prv_LabelMarkers(const std::string& utf8)
{
    // Labels are nearly always ASCII: their bytes are their characters.
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; });
    if (!ascii)
    {
        // Taken byte by byte, a character of several bytes would be split into wrong ones.
        // FromUTF8 gives an empty string for invalid input, and the label then draws nothing.
        prv_LabelMarkers(wxString::FromUTF8(utf8.c_str()));
        return;
    }
    _labelMarkers.clear();
    for (const char character : utf8)
        if (character == ' ')
            _labelMarkers.push_back(nullptr);
        else if (PerformerMarker* marker = prv_CharacterMarker(wxUniChar(character)))
            _labelMarkers.push_back(marker);
}

void Gui::DrawLabelText(const wxString& text, const VECTOR3& point)
{
    prv_LabelMarkers(text);
    prv_DrawCharacters(_labelMarkers, point);
}

void Gui::DrawLabelText(const std::string& utf8, const VECTOR3& point)
{
    prv_LabelMarkers(utf8);
    prv_DrawCharacters(_labelMarkers, point);
}

void Gui::DrawLabelText(const std::string& utf8, const VECTOR3& point, const VECTOR4& colour)
{
    if (!_batchingMarkers)
    {
        glColor4f(colour.r, colour.g, colour.b, colour.a);
        DrawLabelText(utf8, point);
        return;
    }
    prv_LabelMarkers(utf8);
    prv_DrawCharacters(_labelMarkers, point, &colour);
}

// Draws the text centred on the current origin. It leaves the matrix scaled and moved, so the
// caller must push and pop around it. CreateGrid calls it while a list compiles and looks the
// characters up beforehand, so their markers are already built.
void Gui::DrawGLChars(const wxString& text)
{
    if (text.empty())
        return;
    std::vector<PerformerMarker*> markers;
    float total = 0.0f;
    for (const wxUniChar character : text)
        if (PerformerMarker* marker = prv_CharacterMarker(character))
        {
            total += CharacterAdvance(*marker);
            markers.push_back(marker);
        }
    if (markers.empty())
    {
        wxLogWarning("Gui::DrawGLChars markerVector is empty");
        return;
    }
    glScalef(0.65f, 0.65f, 1.0f);
    const float first = static_cast<float>(markers.front()->GetImage().GetWidth()) * kMarkerPixel;
    // Centres the row on the characters' origins: two images 64 pixels wide give 0.23 / 2 - 0.46 /
    // 2 = -0.115, which puts them at -0.115 and 0.115. The scale is already applied, so these are
    // unscaled units.
    glTranslatef((first + kCharacterSpacing) / 2.0f - total / 2.0f, 0.0f, 0.0f);
    for (PerformerMarker* marker : markers)
    {
        prv_CallMarker(*marker, VECTOR3());
        glTranslatef(CharacterAdvance(*marker), 0.0f, 0.0f);
    }
}
