#include "view/Gui.h"
#include "view/StrideraSelection.h"
#include "view/VenueProps.h"

#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "core/JsonString.h"
#include "core/SingletonRegistry.h"
#include "core/wxStringBoostSerialization.h"
#include "equipment/EquipmentTexture.h"
#include "models/ModelGroup.h"
#include "performers/PerformerMarker.h"
#include "forms/BullPen.h"
#include "performers/PerformerMarkerName.h"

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

Gui* GetGui()
{
    if (!Gui::_instance)
    {
        Gui::_instance = new Gui();
        SingletonRegistry::Register("Gui", &Gui::DestroyInstance, &Gui::DestroyInstance);
    }
    return Gui::_instance;
}

void Gui::DestroyInstance()
{
    delete _instance;
    _instance = nullptr;
}

Gui::Gui() : _markerGeneration(PerformerMarkerName::NewGeneration())
{
    wxLogStatus("Gui::Gui()");
    SetEquipmentList(&_equipmentTextures);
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
    if (_glReady)
        for (const auto& entry : _equipmentTextures)
            entry->ReleaseGl();
    _equipmentTextures.clear();
}

wxString Gui::GetEquipmentName(int id) const
{
    for (const auto& entry : _equipmentTextures)
        if (entry->DrillEnum == id)
            return entry->name;
    return wxS("None");
}

int Gui::GetEquipmentId(const wxString& name) const
{
    for (const auto& entry : _equipmentTextures)
        if (entry->name == name)
            return entry->DrillEnum;
    return 0;
}

int Gui::GetEquipmentId(const rapidjson::Value& name) const
{
    // Every set record of a package names its equipment: the names are
    // compared without making a toolkit string of each.
    for (const auto& entry : _equipmentTextures)
        if (JsonHoldsText(name, entry->name))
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
    else if (key == "path")
        entry->path = value;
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

void Gui::SetAnimationSpeed(float factor)
{
    if (ModelGroup* group = GetCurrentModelGroup())
        group->SetTimeFactor(factor);
}

void Gui::UpdateModelAnimation(double seconds, int part)
{
    if (GlobalSettings::GetInstance()->GetAnimationEnabled())
        UpdateAnimation(seconds, part);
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

// The dot image's round shape in the current colour; nothing before the
// scene is set up or without the image (there is no dot list then).
void Gui::DrawDot()
{
    Gui* gui = _instance;
    const unsigned int list = gui ? gui->prv_DotList() : 0;
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GEQUAL, 0.01f);
    if (list != 0)
        glCallList(list);
    glDisable(GL_ALPHA_TEST);
}

