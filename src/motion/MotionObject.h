#pragma once
// One stretch of a performer's movement within a set: a path from a start
// point to an end point covered in a number of counts. A performer's whole
// set is an ordered list of these, held by its MotionControl, which picks the
// object covering a fraction of the set and asks it for its point or heading
// at the local fraction (0 at its start, 1 at its end).

#include "core/ArchiveSupport.h"
#include "core/ArchivesFwd.h"
#include "core/Vector.h"

#include <boost/shared_ptr.hpp>
#include <rapidjson/fwd.h>

#include <vector>

class LineBatch;

class MotionObject
{
public:
    // Type codes, stored in the object and written before it in archives.
    enum Type
    {
        kTypeBezier = 0,
        kTypeRotate = 1,
        kTypeMulti = 2
    };

    // Largest number of counts a single motion object may cover; larger values
    // in a file are taken as damage.
    static constexpr int kMaxCounts = 100000;

    explicit MotionObject(int type);
    virtual ~MotionObject();

    // Rebuilds the derived geometry after the parameters changed.
    virtual void Calculate() = 0;
    virtual void ImportJsonRapid(const rapidjson::Value& value);
    virtual void EmitJsonRapid(rapidjson::Value& object,
                               rapidjson::MemoryPoolAllocator<>& allocator) const;
    // renderMode is GL_RENDER or GL_SELECT; picking names are loaded only in the latter.
    virtual void Draw(unsigned int renderMode, bool showHandles) = 0;
    // The lines Draw draws without handles, gathered for one batched draw.
    virtual void AddLines(LineBatch& lines) const = 0;
    // Heading in degrees at a local fraction.
    virtual float GetAngleAt(float fraction) const = 0;
    virtual boost::shared_ptr<MotionObject> Clone() const = 0;
    virtual float GetLength() const = 0;
    virtual float GetLengthBetween(float a, float b) const = 0;
    // Returns the part before the fraction; this object keeps the rest.
    virtual boost::shared_ptr<MotionObject> SplitAt(float fraction) = 0;
    virtual VECTOR3 GetPointAt(float fraction) const = 0;
    // The names are the picking names below the motion object's own name.
    virtual void MoveHandle(int nameCount, std::vector<int>& names, const VECTOR3& point,
                            bool recalculate);
    virtual void ClickHandle(int nameCount, unsigned int names[], const VECTOR3& point);
    // The type code as an int, then the object.
    virtual void SaveWithType(srd::archive::OutputArchive& ar) const = 0;
    virtual void SetColour(const VECTOR4& colour) = 0;
    virtual void SetFirstPoint(const VECTOR3& point) = 0;
    virtual void SetLastPoint(const VECTOR3& point) = 0;
    virtual void Save(srd::archive::OutputArchive& ar) const = 0;
    virtual void Load(srd::archive::InputArchive& ar) = 0;
    // Copies the common fields; subclasses check the source's class first.
    virtual MotionObject& operator=(const MotionObject& other);

    int GetType() const { return _type; }
    int GetSubset() const { return _subset; }
    void SetSubset(int subset) { _subset = subset; }
    int GetCounts() const { return _counts; }
    void SetCounts(int counts) { _counts = counts; }
    float GetPercentOfSet() const { return _percentOfSet; }
    void SetPercentOfSet(float percent) { _percentOfSet = percent; }
    float GetStepMultiplier() const { return _stepMultiplier; }
    void SetStepMultiplier(float multiplier) { _stepMultiplier = multiplier; }
    bool IsSubhold() const { return _isSubhold; }
    void SetSubhold(bool subhold) { _isSubhold = subhold; }

    // 0 gives a straight curve motion, 1 a rotation; any other code an empty pointer.
    static boost::shared_ptr<MotionObject> Create(int type);
    // As Create, for a reader that reads the whole object at once: a curve
    // motion comes without a curve until it reads one.
    static boost::shared_ptr<MotionObject> CreateToRead(int type);

    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

protected:
    // The ends a move's JSON gives: read by prv_ImportFields, placed by
    // prv_PlaceEnds. A curve read whole does without them.
    struct JsonEnds
    {
        bool hasFirst = false;
        // "position" alone gives both ends.
        bool firstIsLast = false;
        bool hasLast = false;
        VECTOR3 first;
        VECTOR3 last;
        // The move's "path" member, found in the same walk; null without one.
        const rapidjson::Value* path = nullptr;
    };

    MotionObject(const MotionObject&) = default;
    // Reads the common fields of a move's JSON.
    JsonEnds prv_ImportFields(const rapidjson::Value& value);
    void prv_PlaceEnds(const JsonEnds& ends);
    // Productions of drill version below 0.9 stored curves and rotations in
    // older layouts.
    static bool prv_ReadsLegacyLayout();
    static void prv_RepairLoadedRange(int& subset, int& counts, const char* where);
    // Sets subset, counts and percent read from a legacy layout, repairing
    // values no drill can hold.
    void prv_SetLegacyFields(int subset, int counts, float percentOfSet);

private:
    int _type;
    int _subset = 0;
    // -1 marks the rest of the set for MotionControl::CalculatePercents.
    int _counts = 8;
    // Fraction of the whole set at which this motion ends.
    float _percentOfSet = 0.0f;
    float _stepMultiplier = 1.0f;
    bool _isSubhold = false;
};

BOOST_SERIALIZATION_ASSUME_ABSTRACT(MotionObject)
STRIDERA_ARCHIVE_CLASS(MotionObject, 4)

// Reads one type code and the motion object that follows it (the reader of
// MotionControl's archive form).
boost::shared_ptr<MotionObject> LoadThisMO(srd::archive::InputArchive& ar, unsigned int version);
