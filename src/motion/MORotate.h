#pragma once
// A wheel: the performer turns by an angle about a centre that itself moves
// in a straight line from a first centre to a second during the motion. The
// path is sampled into 51 vertices by Calculate; the point, heading and
// length queries read them.

#include "motion/MotionObject.h"

class MORotate : public MotionObject
{
public:
    static constexpr int kIntervals = 50;

    MORotate();
    MORotate(const MORotate&) = delete;
    ~MORotate() override;

    void Calculate() override;
    void ImportJsonRapid(const rapidjson::Value& value) override;
    void EmitJsonRapid(rapidjson::Value& object,
                       rapidjson::MemoryPoolAllocator<>& allocator) const override;
    void Draw(unsigned int renderMode, bool showHandles) override;
    void AddLines(LineBatch& lines) const override;
    float GetAngleAt(float fraction) const override;
    boost::shared_ptr<MotionObject> Clone() const override;
    float GetLength() const override { return _length; }
    float GetLengthBetween(float a, float b) const override { return _length * (b - a); }
    boost::shared_ptr<MotionObject> SplitAt(float fraction) override;
    VECTOR3 GetPointAt(float fraction) const override;
    void SaveWithType(srd::archive::OutputArchive& ar) const override;
    void SetColour(const VECTOR4& colour) override { _colour = colour; }
    void SetFirstPoint(const VECTOR3& point) override;
    void SetLastPoint(const VECTOR3& point) override;
    void Save(srd::archive::OutputArchive& ar) const override;
    void Load(srd::archive::InputArchive& ar) override;
    MotionObject& operator=(const MotionObject& other) override;
    MORotate& operator=(const MORotate& other);

    // Used by the rotate-path tool: SetCenters recalculates, the others only store.
    void SetCenters(const VECTOR2& center1, const VECTOR2& center2);
    void SetAngle(float degrees) { _angle = degrees; }
    void SetMovesWithStart(bool moves) { _movesWithStart = moves; }

    const VECTOR2& GetCenter1() const { return _center1; }
    const VECTOR2& GetCenter2() const { return _center2; }
    const VECTOR2& GetStart() const { return _start; }
    const VECTOR2& GetEnd() const { return _end; }
    float GetAngle() const { return _angle; }
    bool GetMovesWithStart() const { return _movesWithStart; }
    const std::vector<VECTOR2>& GetVertexList() const { return _vertexList; }

    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    // The share of the sampled path GetPointAt has covered at the fraction.
    float prv_PathFractionAt(float fraction) const;
    void prv_LoadLegacy(srd::archive::InputArchive& ar);

    std::vector<VECTOR2> _vertexList;
    VECTOR2 _center1;
    VECTOR2 _center2;
    VECTOR2 _start;
    VECTOR2 _end;
    // Moving the start point carries the start centre with it.
    bool _movesWithStart = false;
    float _length = 0.0f;
    // Degrees; positive turns counter-clockwise.
    float _angle = 0.0f;
    VECTOR4 _colour{1.0f, 1.0f, 1.0f, 1.0f};
};

STRIDERA_ARCHIVE_CLASS(MORotate, 0)
STRIDERA_EXPORT_KEY(MORotate)
