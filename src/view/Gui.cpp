#include "view/Gui.h"
#include "view/StrideraSelection.h"
#include "view/VenueProps.h"

#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "core/SingletonRegistry.h"
#include "core/wxStringBoostSerialization.h"
#include "equipment/EquipmentTexture.h"
#include "models/ModelGroup.h"
#include "performers/PerformerMarker.h"
#include "view/BullPen.h"

#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>

Gui* Gui::_instance = nullptr;

namespace
{
const char kEquipmentConfig[] = "bitmaps/Equipment/Equipment.cfg";

// The leading decimal number of the text in the C locale; `fallback` when
// the text does not begin with one.
double ParseNumber(const wxString& text, double fallback)
{
    std::istringstream in(std::string(text.utf8_str()));
    in.imbue(std::locale::classic());
    double value;
    if (in >> value)
        return value;
    return fallback;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

void ReportInvalidSyntax(const char* path, int lineNumber)
{
    std::printf("%s(%d): Invalid syntax.\n", path, lineNumber);
    std::fflush(stdout);
}
} // namespace

Gui* Gui::GetInstance()
{
    if (!_instance)
    {
        _instance = new Gui();
        SingletonRegistry::Register("Gui", &Gui::DestroyInstance, &Gui::DestroyInstance);
    }
    return _instance;
}

void Gui::DestroyInstance()
{
    delete _instance;
    _instance = nullptr;
}

Gui* GetGui()
{
    return Gui::GetInstance();
}

Gui::Gui()
{
    wxLogStatus("Gui::Gui()");
    _bullPen = std::make_unique<BullPen>();
    _venueProps = std::make_unique<VenueProps>();
    // The canvas of a new drill is there before any GL exists; the GL side
    // rebuilds its lists from it when it is set up. Snapping starts with
    // the field view (Initialize), so nothing placed before it is moved.
    _canvas.SetDefaults();
    _canvas.SetSnapToGrid(false);
}

void Gui::DrawSelectionBitmap(wxDC& dc, const wxPoint& point)
{
    if (!_circleHighlighterTried)
    {
        _circleHighlighterTried = true;
        wxImage image;
        if (wxFileName::FileExists("bitmaps/Highlighter/HiCircle.png") &&
            image.LoadFile("bitmaps/Highlighter/HiCircle.png"))
        {
            // The ring is drawn in black; on paper it is red.
            image.Replace(0, 0, 0, 255, 0, 0);
            _circleHighlighterBitmap = wxBitmap(image.Scale(52, 52, wxIMAGE_QUALITY_HIGH));
        }
    }
    if (_circleHighlighterBitmap.IsOk())
        dc.DrawBitmap(_circleHighlighterBitmap, point.x - 26, point.y - 26, true);
}

Gui::~Gui()
{
    wxLogStatus("Gui::~Gui()");
    // A scene made later creates its textures anew.
    texturesPending = true;
    if (_glReady)
        prv_FreeGlNames();
    ClearEquipmentTextures();
}

void Gui::ClearEquipmentTextures()
{
    _equipmentTextures.clear();
}

wxString Gui::GetEquipmentName(int id) const
{
    for (const auto& entry : _equipmentTextures)
        if (entry->DrillEnum == id)
            return entry->name;
    return "None";
}

int Gui::GetEquipmentId(const wxString& name) const
{
    for (const auto& entry : _equipmentTextures)
        if (entry->name == name)
            return entry->DrillEnum;
    return 0;
}

void Gui::CreateEquipmentTextures()
{
    std::ifstream file(kEquipmentConfig, std::ios::binary);
    if (!file)
    {
        wxLogDebug("Gui::CreateEquipmentTextures Failed to open Equipment configuration file '%s'.", kEquipmentConfig);
        return;
    }

    std::unique_ptr<EquipmentTexture> entry;
    std::string line;
    for (int lineNumber = 1;; ++lineNumber)
    {
        std::getline(file, line);
        // A last line without a line end is not applied.
        if (file.eof())
            break;
        if (file.fail())
        {
            wxLogError("Error while reading from the Equipment configuration file '%s'", kEquipmentConfig);
            break;
        }

        size_t pos = 0;
        while (pos < line.size() && IsBlank(line[pos]))
            ++pos;
        if (pos == line.size() || line[pos] == '\r' || line[pos] == '\0' || line[pos] == '#')
            continue;

        const size_t keyStart = pos;
        while (pos < line.size() && !IsBlank(line[pos]) && line[pos] != '=' && line[pos] != '\r')
            ++pos;
        const std::string key = line.substr(keyStart, pos - keyStart);
        while (pos < line.size() && IsBlank(line[pos]))
            ++pos;
        if (pos == line.size() || line[pos] != '=')
        {
            ReportInvalidSyntax(kEquipmentConfig, lineNumber);
            break;
        }
        ++pos;
        while (pos < line.size() && IsBlank(line[pos]))
            ++pos;
        const size_t valueEnd = line.find('\r', pos);
        const std::string value = line.substr(pos, valueEnd == std::string::npos ? std::string::npos : valueEnd - pos);

        if (!prv_ApplyEquipmentKey(wxString(key), srd::archive::BytesToText(value), entry))
        {
            ReportInvalidSyntax(kEquipmentConfig, lineNumber);
            break;
        }
    }
}

// Applies one key to the entry being read; false for a key that is not known.
// Keys that come before the first DrillEnum line have no entry and are skipped.
bool Gui::prv_ApplyEquipmentKey(const wxString& key, const wxString& value, std::unique_ptr<EquipmentTexture>& entry)
{
    if (key == "DrillEnum")
    {
        entry = std::make_unique<EquipmentTexture>();
        entry->DrillEnum = static_cast<int>(std::strtol(value.utf8_str(), nullptr, 10));
        return true;
    }
    static const char* const kKnown[] = {"name", "path", "materialPath", "root1", "root2", "scale", "width", "height"};
    bool known = false;
    for (const char* name : kKnown)
        known = known || key == name;
    if (!known)
        return false;
    if (!entry)
        return true;

    if (key == "name")
        entry->name = value;
    else if (key == "materialPath")
        entry->materialPath = value;
    else if (key == "root1")
        entry->root1 = value;
    else if (key == "root2")
        entry->root2 = value;
    else if (key == "scale")
        entry->scale = static_cast<float>(ParseNumber(value, 1.0));
    else if (key == "width")
        entry->width = static_cast<float>(ParseNumber(value, 1.0)) * entry->scale;
    else if (key == "height")
    {
        entry->height = static_cast<float>(ParseNumber(value, 1.0)) * entry->scale;
        _equipmentTextures.push_back(std::move(entry));
    }
    return true;
}

wxBitmap Gui::CreatePerformerMarkerBitmap(const wxString& marker, const wxColour& colour)
{
    const auto blank = [] { return wxBitmap(64, 64, 32); };
    const auto firstBuilt = [this]() -> PerformerMarker* {
        for (const auto& entry : _markers)
            if (entry.second)
                return entry.second.get();
        return nullptr;
    };
    if (!firstBuilt())
        return blank();
    const PerformerMarker* found = GetPerformerMarker(marker);
    if (!found)
    {
        wxLogError("Gui::CreatePerformerMarkerBitmap marker does not exist: %s", marker);
        found = firstBuilt();
        if (!found)
        {
            wxLogError("Gui::CreatePerformerMarkerBitmap mapPerformerMarkers is empty");
            return blank();
        }
    }
    if (colour == wxColour(0, 0, 0))
        return found->GetBitmap();
    // The marker drawn on white: its fully dark pixels take the colour, every
    // other pixel is clear.
    wxImage image = found->GetBitmap().ConvertToImage();
    if (!image.HasAlpha())
        image.InitAlpha();
    const int pixels = image.GetWidth() * image.GetHeight();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    for (int i = 0; i < pixels; ++i)
    {
        const int onWhite = (rgb[i * 3] * alpha[i] + 255 * (255 - alpha[i])) / 255;
        const bool dark = onWhite == 0;
        rgb[i * 3 + 0] = dark ? colour.Red() : 255;
        rgb[i * 3 + 1] = dark ? colour.Green() : 255;
        rgb[i * 3 + 2] = dark ? colour.Blue() : 255;
        alpha[i] = dark ? 255 : 0;
    }
    image.ConvertAlphaToMask(255, 255, 255, 128);
    return wxBitmap(image);
}

// The user's marker folder comes last, so its images replace the built-in
// ones of the same name.
PerformerMarker* Gui::GetPerformerMarker(const wxString& name)
{
    // A name tried once is not looked for again: drawing asks every frame.
    auto found = _markers.find(name);
    if (found != _markers.end())
        return found->second.get();
    std::unique_ptr<PerformerMarker> marker;
    const wxString folders[5] = {"bitmaps/Markers/", "bitmaps/Markers/Upper/", "bitmaps/Markers/lower/",
                                 "bitmaps/Markers/Numeric/", srd::misc::GetSrdPerformerMarkersDir(true)};
    for (const wxString& folder : folders)
    {
        const wxFileName file(folder + name);
        if (!file.FileExists())
            continue;
        auto built = std::make_unique<PerformerMarker>();
        if (built->Create(file))
            marker = std::move(built);
    }
    PerformerMarker* result = marker.get();
    _markers[name] = std::move(marker);
    return result;
}

wxString Gui::GetCharacterMarkerName(wxUniChar character)
{
    static const std::map<wxUniChar, wxString> kSigns = {
        {'&', "and"}, {'*', "ast"}, {'@', "at"},  {'^', "crt"}, {'$', "dlr"}, {'!', "ex"},
        {'(', "lbr"}, {'%', "per"}, {'#', "pnd"}, {'.', "prd"}, {')', "rbr"},
    };
    if (character >= 'A' && character <= 'Z')
        return "Upper/" + wxString(character) + ".png";
    if (character >= 'a' && character <= 'z')
        return "lower/" + wxString(character) + wxString(character) + ".png";
    if (character >= '0' && character <= '9')
        return "Numeric/" + wxString(character) + ".png";
    const auto found = kSigns.find(character);
    return (found != kSigns.end() ? found->second : wxString("ast")) + ".png";
}

void Gui::DrawLabelText(const wxString& text, const VECTOR3& point)
{
    VECTOR3 at = point;
    for (const wxUniChar character : text)
    {
        if (character == ' ')
        {
            at.x += 0.17f;
            continue;
        }
        PerformerMarker* marker = GetPerformerMarker(GetCharacterMarkerName(character));
        if (!marker)
            continue;
        glPushMatrix();
        glTranslatef(at.x, at.y, at.z);
        glCallList(marker->GetDisplayList());
        glPopMatrix();
        at.x += static_cast<float>(marker->GetImage().GetWidth()) * 0.0009375f + 0.17f;
    }
}

void Gui::ClearPerformerMarkers()
{
    _markerBatches.clear();
    _markers.clear();
}

void Gui::DrawPerformerMarker(const wxString& name, const VECTOR3& point)
{
    if (PerformerMarker* marker = GetPerformerMarker(name))
    {
        glPushMatrix();
        glTranslatef(point.x, point.y, point.z);
        glCallList(marker->GetDisplayList());
        glPopMatrix();
        return;
    }
    const VECTOR2 half = PerformerMarker::GetHalfExtents(64, 64);
    glBegin(GL_QUADS);
    glVertex3f(point.x - half.x, point.y + half.y, point.z);
    glVertex3f(point.x - half.x, point.y - half.y, point.z);
    glVertex3f(point.x + half.x, point.y - half.y, point.z);
    glVertex3f(point.x + half.x, point.y + half.y, point.z);
    glEnd();
}

void Gui::DrawPerformerMarker(const wxString& name, const VECTOR3& point, const VECTOR4& colour)
{
    if (!_batchingMarkers)
    {
        glColor4f(colour.r, colour.g, colour.b, colour.a);
        DrawPerformerMarker(name, point);
        return;
    }
    PerformerMarker* marker = GetPerformerMarker(name);
    auto batch = std::find_if(_markerBatches.begin(), _markerBatches.end(),
                              [marker](const MarkerBatch& b) { return b.marker == marker; });
    if (batch == _markerBatches.end())
    {
        _markerBatches.emplace_back();
        batch = _markerBatches.end() - 1;
        batch->marker = marker;
    }
    const VECTOR2 half = marker ? PerformerMarker::GetHalfExtents(marker->GetImage().GetWidth(),
                                                                  marker->GetImage().GetHeight())
                                : PerformerMarker::GetHalfExtents(64, 64);
    const float corners[4][2] = {{-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}};
    for (const auto& corner : corners)
    {
        batch->vertices.insert(batch->vertices.end(), {point.x + corner[0], point.y + corner[1], point.z});
        batch->colours.insert(batch->colours.end(), {colour.r, colour.g, colour.b, colour.a});
    }
}

void Gui::BeginPerformerMarkers()
{
    _batchingMarkers = true;
    for (MarkerBatch& batch : _markerBatches)
    {
        batch.vertices.clear();
        batch.colours.clear();
    }
}

void Gui::EndPerformerMarkers()
{
    _batchingMarkers = false;
    // The texture coordinates of the marker's display list, per corner.
    static const float kCorners[8] = {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f};
    std::vector<float> texture;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (MarkerBatch& batch : _markerBatches)
    {
        const GLsizei corners = static_cast<GLsizei>(batch.vertices.size() / 3);
        if (corners == 0)
            continue;
        glVertexPointer(3, GL_FLOAT, 0, batch.vertices.data());
        glColorPointer(4, GL_FLOAT, 0, batch.colours.data());
        if (batch.marker)
        {
            texture.resize(static_cast<size_t>(corners) * 2);
            for (size_t i = 0; i < texture.size(); ++i)
                texture[i] = kCorners[i % 8];
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, 0, texture.data());
            glEnable(GL_TEXTURE_2D);
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_BLEND);
            glBindTexture(GL_TEXTURE_2D, batch.marker->GetTexture());
        }
        glDrawArrays(GL_QUADS, 0, corners);
        if (batch.marker)
        {
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
            glDisable(GL_TEXTURE_2D);
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        }
        batch.vertices.clear();
        batch.colours.clear();
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void Gui::SetModelEquipmentTexture(const wxString& model, int instance, const wxString&)
{
    // No drum sets or flags are loaded yet, so no name is found.
    SetCurrentModel(model, instance);
}

void Gui::SetAnimationSpeed(float factor)
{
    if (ModelGroup* group = GetCurrentModelGroup())
        group->SetTimeFactor(factor);
}

void Gui::UpdateModelAnimation(double seconds, int part)
{
    if (GlobalSettings::GetInstance()->GetAnimationEnabled())
        UpdateModel(part, static_cast<float>(seconds));
}

// The small drawing primitives.
void Gui::prv_DrawSquare(const VECTOR3& point, float half)
{
    glBegin(GL_QUADS);
    glVertex3f(point.x - half, point.y - half, point.z);
    glVertex3f(point.x + half, point.y - half, point.z);
    glVertex3f(point.x + half, point.y + half, point.z);
    glVertex3f(point.x - half, point.y + half, point.z);
    glEnd();
}

void Gui::DrawDot()
{
    prv_DrawSquare(VECTOR3(), 0.06f);
}

