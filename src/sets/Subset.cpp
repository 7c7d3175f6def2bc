#include "sets/Subset.h"

#include "core/Archives.h"
#include "core/Bezier.h"
#include "core/wxStringBoostSerialization.h"
#include "sets/ArchiveCollections.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/StoredText.h"

#include <boost/serialization/shared_ptr.hpp>
#include <wx/log.h>

#include <cmath>
#include <exception>

namespace
{
// Print arrows of one subset; real pages hold a handful.
constexpr std::size_t kMaxArrows = 10000;

double JsonNumber(const rapidjson::Value& value)
{
    return value.IsNumber() ? value.GetDouble() : 0.0;
}
} // namespace

Subset::Subset() : performerFocus(this)
{
}

Subset::~Subset()
{
    wxLogDebug("Subset::~Subset");
    DeleteArrowList();
}

const wxString& Subset::GetRehearsalMarkOverride() const
{
    static const wxString s_none;
    return rehearsalMarkOverride ? *rehearsalMarkOverride : s_none;
}

void Subset::SetPrintUserScale(double x, double y)
{
    printUserScaleX = x;
    printUserScaleY = y;
}

void Subset::CopyPrintSettingsFrom(const Subset& other)
{
    printUserScaleX = other.printUserScaleX;
    printUserScaleY = other.printUserScaleY;
    printOrigin = other.printOrigin;
}

void Subset::CopyFrom(const Subset& other)
{
    if (this == &other)
        return;
    printArrows.clear();
    for (const boost::shared_ptr<Bezier>& arrow : other.printArrows)
    {
        boost::shared_ptr<Bezier> copy(new Bezier(false));
        if (arrow)
            *copy = *arrow;
        printArrows.push_back(copy);
    }
    performerFocus.CopyNames(other.performerFocus);
    counts = other.counts;
    isHalt = other.isHalt;
    rehearsalMark = other.rehearsalMark;
    rehearsalMarkOverride = other.rehearsalMarkOverride;
    musicalMeasures = other.musicalMeasures;
    notes = other.notes;
    CopyPrintSettingsFrom(other);
}

void Subset::DeleteArrowList()
{
    wxLogStatus("Subset::DeleteArrowList");
    printArrows.clear();
}

// ---------------------------------------------------------------- JSON

void Subset::EmitJsonRapid(rapidjson::Value& array, int index, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    using srd::text::AddText;
    rapidjson::Value object(rapidjson::kObjectType);
    object.AddMember("subsetId", index, allocator);
    object.AddMember("counts", counts, allocator);
    object.AddMember("rehearsalMark", rehearsalMark, allocator);
    if (rehearsalMarkOverride)
        AddText(object, "rehearsalMarkOverride", *rehearsalMarkOverride, allocator);
    AddText(object, "musicalMeasures", musicalMeasures, allocator);
    AddText(object, "notes", notes, allocator);
    object.AddMember("isHalt", isHalt, allocator);
    rapidjson::Value scale(rapidjson::kArrayType);
    scale.PushBack(printUserScaleX, allocator).PushBack(printUserScaleY, allocator);
    object.AddMember("printUserScale", scale, allocator);
    rapidjson::Value origin;
    printOrigin.EmitJsonRapid(origin, allocator);
    object.AddMember("printOrigin", origin, allocator);
    rapidjson::Value focus;
    performerFocus.EmitJsonRapid(focus, allocator);
    object.AddMember("performerFocus", focus, allocator);
    if (!printArrows.empty())
    {
        rapidjson::Value arrows(rapidjson::kArrayType);
        for (const boost::shared_ptr<Bezier>& arrow : printArrows)
        {
            if (!arrow)
                continue;
            rapidjson::Value element;
            arrow->EmitJsonRapid(element, allocator, false);
            arrows.PushBack(element, allocator);
        }
        object.AddMember("printArrows", arrows, allocator);
    }
    array.PushBack(object, allocator);
}

void Subset::ImportJsonRapid(const rapidjson::Value& object)
{
    using srd::text::FindString;
    if (!object.IsObject())
        return;
    wxString value;
    notes = FindString(object, "notes", value) ? value : wxString();
    auto member = object.FindMember("rehearsalMark");
    if (member != object.MemberEnd() && member->value.IsBool())
        rehearsalMark = member->value.GetBool();
    member = object.FindMember("isHalt");
    if (member != object.MemberEnd() && member->value.IsBool())
        isHalt = member->value.GetBool();
    if (FindString(object, "rehearsalMarkOverride", value))
        rehearsalMarkOverride = value;
    musicalMeasures = FindString(object, "musicalMeasures", value) ? value : wxString();

    member = object.FindMember("printUserScale");
    if (member != object.MemberEnd() && member->value.IsArray() && member->value.Size() >= 2)
    {
        printUserScaleX = JsonNumber(member->value[0]);
        printUserScaleY = JsonNumber(member->value[1]);
    }
    member = object.FindMember("printOrigin");
    if (member != object.MemberEnd() && member->value.IsArray() && member->value.Size() >= 2)
        printOrigin.ImportJsonRapid(member->value);
    member = object.FindMember("performerFocus");
    if (member != object.MemberEnd() && member->value.IsObject())
        performerFocus.ImportJsonRapid(member->value);

    printArrows.clear();
    member = object.FindMember("printArrows");
    if (member != object.MemberEnd() && member->value.IsArray())
    {
        const rapidjson::Value& arrows = member->value;
        for (rapidjson::SizeType i = 0; i < arrows.Size(); ++i)
        {
            if (!arrows[i].IsObject())
                continue;
            try
            {
                boost::shared_ptr<Bezier> arrow(new Bezier(false));
                arrow->ImportJsonRapid(arrows[i]);
                printArrows.push_back(arrow);
            }
            catch (const std::exception&)
            {
                wxLogWarning("Subset::ImportJsonRapid: Exception while importing arrow %zu", static_cast<size_t>(i));
            }
        }
    }
}

// ---------------------------------------------------------------- archive

template <class Archive>
void Subset::save(Archive& ar, const unsigned int) const
{
    using srd::archive::Finite;
    const double scaleX = Finite(printUserScaleX, "Subset::printUserScale");
    const double scaleY = Finite(printUserScaleY, "Subset::printUserScale");
    const wxString storedNotes = srd::text::ToStored(notes);
    ar & counts & isHalt & scaleX & scaleY & printOrigin & storedNotes & rehearsalMark;

    const int groupCount = 0;
    ar & groupCount;
    const int formCount = 0;
    ar & formCount;
    const boost::serialization::collection_size_type noTextBoxes(0);
    const boost::serialization::item_version_type textBoxVersion(3);
    ar << noTextBoxes << textBoxVersion;

    srd::archive::SaveCollection(ar, printArrows);
    ar & performerFocus;
    const bool hasOverride = rehearsalMarkOverride.has_value();
    ar & hasOverride;
    if (hasOverride)
        ar & *rehearsalMarkOverride;
    ar & musicalMeasures;
}

template <class Archive>
void Subset::prv_LoadGroups(Archive& ar, const unsigned int)
{
    int count = 0;
    ar & count;
    if (count != 0)
        throw srd::archive::Error("archive: Subset groups are not read yet");
}

template <class Archive>
void Subset::prv_LoadForms(Archive& ar)
{
    int count = 0;
    ar & count;
    if (count != 0)
        throw srd::archive::Error("archive: Subset forms are not read yet");
}

template <class Archive>
void Subset::prv_LoadTextCtrls(Archive& ar)
{
    if (srd::archive::LoadCollectionHeader(ar, "Subset text boxes", 0) != 0)
        throw srd::archive::Error("archive: Subset text boxes are not read yet");
}

template <class Archive>
void Subset::LoadLegacyGroups(Archive& ar)
{
    if (GetDrillSetList().drillVersion >= 0.9f)
        return;
    int count = 0;
    ar & count;
    if (count != 0)
        throw srd::archive::Error("archive: legacy Subset groups are not read yet");
}

template <class Archive>
void Subset::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<Subset>(version, "Subset");
    wxLogStatus("Subset::Load");
    ar & counts & isHalt & printUserScaleX & printUserScaleY;
    if (counts < 0 || counts > srd::text::kMaxCounts)
        throw srd::archive::Error("archive: Subset counts out of range: " + std::to_string(counts));
    if (!std::isfinite(printUserScaleX) || !std::isfinite(printUserScaleY))
        printUserScaleX = printUserScaleY = 0.1;
    if (version < 5)
    {
        int x = 0, y = 0;
        ar & x & y;
        printOrigin = VECTOR2(static_cast<float>(x), static_cast<float>(y));
    }
    else
        ar & printOrigin;
    if (version >= 1)
    {
        wxString storedNotes;
        ar & storedNotes & rehearsalMark;
        notes = srd::text::FromStored(storedNotes);
        wxLogStatus("RehearsalMark: %s", rehearsalMark ? "true" : "false");
    }
    if (version < 2)
        return;

    prv_LoadGroups(ar, version);
    prv_LoadForms(ar);
    prv_LoadTextCtrls(ar);
    if (version < 4)
    {
        const std::size_t count = srd::archive::LoadCollectionHeader(ar, "Subset arrows", kMaxArrows);
        printArrows.clear();
        for (std::size_t i = 0; i < count; ++i)
        {
            Bezier* arrow = nullptr;
            ar >> arrow;
            printArrows.emplace_back(arrow);
        }
    }
    else
        srd::archive::LoadCollection(ar, printArrows, "Subset arrows", kMaxArrows);
    ar & performerFocus;
    performerFocus.SetSubset(this);
    if (version >= 6)
    {
        bool hasOverride = false;
        ar & hasOverride;
        if (hasOverride)
        {
            wxString text;
            ar & text;
            rehearsalMarkOverride = text;
        }
    }
    if (version >= 7)
        ar & musicalMeasures;
}

template void Subset::save(srd::archive::OutputArchive&, const unsigned int) const;
template void Subset::load(srd::archive::InputArchive&, const unsigned int);
template void Subset::LoadLegacyGroups(srd::archive::InputArchive&);
