#pragma once
// The two focus names of a subset (the primary and the secondary focus, each
// an instrument group or a performer group of the subset, "None" for none)
// and where the timeline draws them.

#include "core/ArchiveSupport.h"
#include "core/ArchivesFwd.h"

#include <rapidjson/document.h>
#include <wx/string.h>

class Subset;

class PerformerFocus
{
public:
    // Ids of the timeline's two focus selectors.
    static constexpr int kPrimarySelector = 1208;
    static constexpr int kSecondarySelector = 1209;

    explicit PerformerFocus(Subset* subset = nullptr) : subset(subset) {}

    // Selector 1208 sets the primary focus, 1209 the secondary; other ids
    // change nothing.
    void SetFocusPerformer(int selectorId, const wxString& name);
    // start and next are the timeline x of this subset's section and of the
    // following one.
    void SetSelectorBounds(int start, int next);
    // Copies the two names only.
    void CopyNames(const PerformerFocus& other);

    const wxString& GetFocus1() const { return focus1; }
    const wxString& GetFocus2() const { return focus2; }
    int GetLeft() const { return left; }
    int GetRight() const { return right; }
    int GetWidth() const { return width; }
    Subset* GetSubset() const { return subset; }
    void SetSubset(Subset* owner) { subset = owner; }

    void EmitJsonRapid(rapidjson::Value& json, rapidjson::MemoryPoolAllocator<>& allocator) const;
    void ImportJsonRapid(const rapidjson::Value& json);

private:
    int left = 0;
    int right = 0;
    int width = 0;
    Subset* subset;
    wxString focus1 = "None";
    wxString focus2 = "None";

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(PerformerFocus, 1)
