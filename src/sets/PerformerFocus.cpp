/*
 * Holds a subset's two focus names, works out the horizontal span of their timeline selectors, and
 * converts the names to and from JSON and archives. The span and the owner are not saved; they
 * have to be set again after loading. Loading a version 0 archive can re-enter load through a
 * nested subset, so a shared counter limits the depth.
 */
#include "sets/PerformerFocus.h"

#include "core/Archives.h"
#include "sets/StoredText.h"
#include "sets/Subset.h"

#include <algorithm>

namespace
{
constexpr int kMaxOwnerNesting = 4;
}

void PerformerFocus::SetFocusPerformer(int selectorId, const wxString& name)
{
    if (selectorId == kPrimarySelector)
        focus1 = name;
    else if (selectorId == kSecondarySelector)
        focus2 = name;
}

void PerformerFocus::SetSelectorBounds(int start, int next)
{
    // Sections at 100 and 200 give left 104, width 82 and right 186. Once they are less than 23
    // apart, the width is held at 5.
    left = start + 4;
    width = std::max(next - start - 18, 5);
    right = next - 14;
}

void PerformerFocus::CopyNames(const PerformerFocus& other)
{
    focus1 = other.focus1;
    focus2 = other.focus2;
}

void PerformerFocus::EmitJsonRapid(rapidjson::Value& json, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    json.SetObject();
    const wxScopedCharBuffer first = focus1.utf8_str();
    const wxScopedCharBuffer second = focus2.utf8_str();
    // Given the allocator, rapidjson copies the bytes, so the value outlives the local buffer.
    json.AddMember("focus1", rapidjson::Value(first.data(), first.length(), allocator), allocator);
    json.AddMember("focus2", rapidjson::Value(second.data(), second.length(), allocator), allocator);
}

void PerformerFocus::ImportJsonRapid(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return;
    auto member = json.FindMember("focus1");
    if (member != json.MemberEnd() && member->value.IsString())
        focus1 = wxString::FromUTF8(member->value.GetString(), member->value.GetStringLength());
    member = json.FindMember("focus2");
    if (member != json.MemberEnd() && member->value.IsString())
        focus2 = wxString::FromUTF8(member->value.GetString(), member->value.GetStringLength());
}

template <class Archive>
void PerformerFocus::save(Archive& ar, const unsigned int) const
{
    srd::text::SaveNarrow(ar, focus1);
    srd::text::SaveNarrow(ar, focus2);
}

template <class Archive>
void PerformerFocus::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<PerformerFocus>(version, "PerformerFocus");
    focus1 = srd::text::LoadNarrow(ar);
    focus2 = srd::text::LoadNarrow(ar);
    if (version == 0)
    {
        // The oldest files also stored a pointer to the owning subset, which
        // the archive writes as a whole subset holding a focus of its own;
        // the owner is set by the subset itself. A file cannot nest them
        // without end.
        static int s_nesting = 0;
        // The outermost load sees 0; a fifth one inside it sees 4 and is refused.
        if (s_nesting >= kMaxOwnerNesting)
            throw srd::archive::Error("archive: PerformerFocus owners nested too deeply");
        ++s_nesting;
        // Read only to move the archive past it, then discarded.
        Subset* stored = nullptr;
        try
        {
            ar & stored;
        }
        catch (...)
        {
            // Without this, each failed load would use up a level for later ones.
            --s_nesting;
            throw;
        }
        --s_nesting;
        delete stored;
    }
}

template void PerformerFocus::save(srd::archive::OutputArchive&, const unsigned int) const;
template void PerformerFocus::load(srd::archive::InputArchive&, const unsigned int);
