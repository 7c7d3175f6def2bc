/*
 * Keeps a box's text, font and geometry in step between its own fields, an optional wx text
 * control, and the JSON and archive forms. The text is read through GetText, which prefers the
 * control, while SetText stores it first and then pushes it to the control. Both loaders,
 * ImportJsonRapid and load, finish alike: take an id if there is none, create the control, then
 * fill it. The rotate centre derives from the expand widget, so it has to be recalculated after
 * the corners change.
 */
#include "sets/DrillTextCtrlObj.h"

#include "core/Archives.h"
#include "core/FontPersistence.h"
#include "core/SeamSlot.h"
#include "core/ViewServices.h"
#include "sets/StoredText.h"

#include <wx/log.h>

#include <cmath>

// Shared by all boxes in the process. It starts at 0 so that 0 stays free to mean "no id"; SetId
// and assignment do not advance it.
int DrillTextCtrlObj::s_lastId = 0;

// In the pixel size, a width of 0 lets wx choose one to suit the 12-pixel height.
DrillTextCtrlObj::DrillTextCtrlObj(bool takeId)
    : id(takeId ? NextId() : 0),
      font(wxFontInfo(wxSize(0, 12)).Family(wxFONTFAMILY_ROMAN))
{
}

int DrillTextCtrlObj::NextId()
{
    return ++s_lastId;
}

DrillTextCtrlObj& DrillTextCtrlObj::operator=(const DrillTextCtrlObj& other)
{
    if (this == &other)
        return *this;
    // The id is copied as it stands and no new one is taken, so both boxes then carry the same id.
    id = other.id;
    font = other.font;
    textControl = other.textControl;
    rect = other.rect;
    showHandles = other.showHandles;
    expandWidget = other.expandWidget;
    rotateWidget = other.rotateWidget;
    fontFieldSize = other.fontFieldSize;
    // A copy made for undo outlives edits of the shared control, so it keeps
    // the text as it stands now.
    text = other.GetText();
    return *this;
}

// Leaves this box's id, control and handle flag alone, so each box goes on using its own control.
void DrillTextCtrlObj::CopyFrom(const DrillTextCtrlObj& other, bool withText)
{
    if (this == &other)
        return;
    font = other.font;
    rect = other.rect;
    expandWidget = other.expandWidget;
    rotateWidget = other.rotateWidget;
    fontFieldSize = other.fontFieldSize;
    if (!withText)
        return;
    // An empty control does clear this box's text; only an empty stored text is skipped.
    if (other.textControl)
        text = other.textControl->GetValue();
    else if (other.text.empty())
        return;
    else
        text = other.text;
    SetControlText();
}

wxString DrillTextCtrlObj::GetText() const
{
    // The weak reference turns null when the control is destroyed. The box then falls back to the
    // text last stored in it, not to what was typed since.
    return textControl ? textControl->GetValue() : text;
}

void DrillTextCtrlObj::SetText(const wxString& newText)
{
    // Stored before the call, because SetControlText takes its value from this field.
    text = newText;
    SetControlText();
}

void DrillTextCtrlObj::SetControlText()
{
    if (textControl)
        textControl->ChangeValue(text);
}

void DrillTextCtrlObj::prv_SetControlValue(const wxString& value)
{
    if (textControl)
        textControl->SetValue(value);
}

void DrillTextCtrlObj::RecalculateRotateCenter()
{
    rotateWidget.SetCenter(VECTOR2(expandWidget.GetCenter()));
}

void DrillTextCtrlObj::CreateControl()
{
    CreateControl(SeamSlot<ViewServices>::Get().TextBoxPage());
}

void DrillTextCtrlObj::CreateControl(wxWindow* page)
{
    if (!page)
        return;
    // The page is the parent and deletes the control with itself. The control takes its place from
    // rect, so rect must be set before. It starts empty, and GetText returns that empty value
    // until the caller pushes the text in.
    wxTextCtrl* control = new wxTextCtrl(page, kControlId, wxEmptyString, rect.GetPosition(), rect.GetSize(),
                                         wxBORDER_SIMPLE | wxTE_RICH | wxTE_MULTILINE | wxTE_NO_VSCROLL,
                                         wxDefaultValidator, "text");
    textControl = control;
    control->SetFont(font);
    // Read back so that the box holds the font the control reports, not just the one requested.
    font = control->GetFont();
    control->Hide();
}

// ---------------------------------------------------------------- JSON

void DrillTextCtrlObj::EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    // An object passed in keeps the members it already has; any other value is replaced by an
    // empty object.
    if (!object.IsObject())
        object.SetObject();
    srd::text::AddText(object, "content", srd::text::ToStored(GetText()), allocator);
    rapidjson::Value fontJson(rapidjson::kObjectType);
    EmitFontToJsonRapid(font, fontJson, allocator);
    object.AddMember("font", fontJson, allocator);

    // The extent is written as minimum corner plus size: corners (2, 3) and (10, 7) give position
    // [2, 3], width 8 and height 4. The control's rect is not part of the JSON.
    const VECTOR3 position = expandWidget.GetMin();
    const VECTOR3 corner = expandWidget.GetMax();
    rapidjson::Value textRect(rapidjson::kObjectType);
    rapidjson::Value positionJson(rapidjson::kArrayType);
    positionJson.PushBack(static_cast<double>(position.x), allocator).PushBack(static_cast<double>(position.y), allocator);
    textRect.AddMember("position", positionJson, allocator);
    textRect.AddMember("width", static_cast<double>(corner.x - position.x), allocator);
    textRect.AddMember("height", static_cast<double>(corner.y - position.y), allocator);
    object.AddMember("textRect", textRect, allocator);
    object.AddMember("fontFieldSize", static_cast<double>(fontFieldSize), allocator);
}

// A member that is absent or of the wrong type leaves the matching field at its current value.
void DrillTextCtrlObj::ImportJsonRapid(const rapidjson::Value& object)
{
    if (!object.IsObject())
        return;
    wxString content;
    if (srd::text::FindString(object, "content", content))
        text = srd::text::FromStored(content);
    auto member = object.FindMember("font");
    if (member != object.MemberEnd() && member->value.IsObject())
        ImportFontFromJsonRapid(member->value, font);
    member = object.FindMember("textRect");
    if (member != object.MemberEnd() && member->value.IsObject())
        ImportTextRectFromJsonRapid(*this, member->value);
    member = object.FindMember("fontFieldSize");
    if (member != object.MemberEnd() && member->value.IsNumber())
    {
        // rapidjson does not count a whole number such as 12 as a double, so it is read as an
        // integer and converted.
        const double size = member->value.IsDouble() ? member->value.GetDouble() : member->value.GetInt64();
        if (std::isfinite(size))
            fontFieldSize = static_cast<float>(size);
    }
    prv_TakeIdIfNone();
    // Comes after the font import, since the control is given the font when it is created.
    CreateControl();
    prv_SetControlValue(text);
}

void DrillTextCtrlObj::prv_TakeIdIfNone()
{
    // Files keep no ids: a box read from one takes the next, so that every
    // box of the drill has its own and new boxes come after them.
    if (id == 0)
        id = NextId();
}

namespace
{
// A finite number of the object, or 0 with the warning.
float NumberOf(const rapidjson::Value& object, const char* key, const char* missing, const char* found)
{
    const auto member = object.FindMember(key);
    if (member == object.MemberEnd() || !member->value.IsNumber())
    {
        wxLogWarning("%s", missing);
        return 0.0f;
    }
    const double value = member->value.GetDouble();
    wxLogDebug("%s%f", found, value);
    // A non-finite number also becomes 0, but without the warning.
    return std::isfinite(value) ? static_cast<float>(value) : 0.0f;
}
} // namespace

void DrillTextCtrlObj::ImportTextRectFromJsonRapid(DrillTextCtrlObj& box, const rapidjson::Value& textRect)
{
    wxLogDebug("ImportTextRectFromJsonRapid - Importing textRect from JSON (drill coordinates)");
    VECTOR3 position;
    const auto member = textRect.FindMember("position");
    if (member != textRect.MemberEnd() && member->value.IsArray())
    {
        position.ImportJsonRapid(member->value);
        wxLogDebug("ImportTextRectFromJsonRapid - Set position: [%f, %f]", position.x, position.y);
    }
    else
        wxLogWarning("ImportTextRectFromJsonRapid - Missing position array");
    const float width = NumberOf(textRect, "width", "ImportTextRectFromJsonRapid - Missing width property",
                                 "ImportTextRectFromJsonRapid - Set width: ");
    const float height = NumberOf(textRect, "height", "ImportTextRectFromJsonRapid - Missing height property",
                                  "ImportTextRectFromJsonRapid - Set height: ");
    // Position [2, 3] with width 8 and height 4 gives corners (2, 3) and (10, 7). A missing width
    // or height counts as 0 and flattens the box on that axis.
    box.expandWidget.SetMin(position.x, position.y);
    box.expandWidget.SetMax(position.x + width, position.y + height);
    box.RecalculateRotateCenter();
    wxLogDebug("ImportTextRectFromJsonRapid - Recalculated widgetRotate center");
}

// ---------------------------------------------------------------- archive

template <class Archive>
void DrillTextCtrlObj::save(Archive& ar, const unsigned int) const
{
    // This order is the file format: load must read the same fields in the same sequence, with the
    // text last.
    ar & font;
    ar & rect.x & rect.y & rect.width & rect.height;
    const float size = srd::archive::Finite(fontFieldSize, "DrillTextCtrlObj::fontFieldSize");
    ar & size;
    ar & expandWidget;
    // Without a control the stored text is the box's text.
    srd::text::SaveNarrow(ar, srd::text::ToStored(GetText()));
}

template <class Archive>
void DrillTextCtrlObj::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<DrillTextCtrlObj>(version, "DrillTextCtrlObj");
    if (version < 2)
    {
        // Versions 0 and 1 hold the font as a string. The point size is put back afterwards, so
        // the string cannot change it.
        const int pointSize = font.GetPointSize();
        SetStringFontData(srd::text::LoadNarrow(ar), font);
        font.SetPointSize(pointSize);
    }
    else
        ar & font;
    // Versions before 3 carry these two points. They are read even where unused, to keep the
    // following fields aligned; only version 0 needs their values.
    float p[2] = {0.0f, 0.0f};
    float q[2] = {0.0f, 0.0f};
    if (version < 3)
        ar & p & q;
    ar & rect.x & rect.y & rect.width & rect.height;
    ar & fontFieldSize;
    if (!std::isfinite(fontFieldSize))
        fontFieldSize = 0.0f;
    if (version >= 1)
        ar & expandWidget;
    else
    {
        // The points are opposite corners, p with the smaller x and larger y: p (1, 8) and q (5,
        // 2) give maximum (5, 8) and minimum (1, 2).
        expandWidget.SetMax(q[0], p[1]);
        expandWidget.SetMin(p[0], q[1]);
    }
    RecalculateRotateCenter();
    prv_TakeIdIfNone();
    // Needs the font and rect read above; the text follows because a new control is empty.
    CreateControl();
    text = srd::text::FromStored(srd::text::LoadNarrow(ar));
    prv_SetControlValue(text);
}

// The template bodies are visible only here, so another archive type needs its own instantiation
// in this place.
template void DrillTextCtrlObj::save(srd::archive::OutputArchive&, const unsigned int) const;
template void DrillTextCtrlObj::load(srd::archive::InputArchive&, const unsigned int);
