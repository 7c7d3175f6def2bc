#pragma once
// Several props that move together with their carrier, each placed by its own
// offset and turn. The multi prop owns its props.

#include "equipment/Prop.h"

#include <vector>

class PropMulti : public PropBase
{
public:
    // Largest number of props one multi prop may hold in a file.
    static constexpr long long kMaxProps = 10000;

    PropMulti() = default;
    // Holds copies of the other's props.
    PropMulti(const PropMulti& other);
    PropMulti& operator=(const PropMulti& other);
    ~PropMulti() override;

    // Appends a new prop for every object element of a JSON array; what the
    // multi prop held stays.
    void ImportJsonRapid(const rapidjson::Value& value) override;
    void EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const override;
    // Each prop in turn, with the same arguments.
    void Draw2D(wxDC& dc, bool noHighlight, bool selected, float facing, const wxPoint& origin) const override;
    void Draw3D(unsigned int renderMode, bool selected, const VECTOR3& highlight, float lineWidth) override;
    int GetKind() const override { return 1; }
    float GetStandHeight(const VECTOR3& point, const VECTOR3& base, float rotation) const override;
    bool IsMulti() const override { return true; }
    // The first prop's; false without props.
    bool IsStandable() const override;
    void SetStandable(bool standable) override;

    // Places the prop and takes ownership of it.
    void AddProp(Prop* prop, float angle, const VECTOR3& position);
    void RemoveProp(int index);
    // Null for an index at or past the end.
    Prop* GetProp(int index) const;
    int GetCount() const { return static_cast<int>(_props.size()); }
    // Replaces the props with copies of the other's.
    void CopyFrom(const PropMulti& other);
    void Clear();

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    std::vector<Prop*> _props;
};

STRIDERA_ARCHIVE_CLASS(PropMulti, 0)
STRIDERA_EXPORT_KEY(PropMulti)
