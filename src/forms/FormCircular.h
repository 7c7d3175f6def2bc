#pragma once
// What the arc and the circle share: a polyline of equally spaced vertices
// along the shape, dots walked along it at an interval, the three locks, and
// the line drawn through the vertices.

#include "forms/Form.h"
#include "forms/FormSpacing.h"

class FormCircular : public Form
{
public:
    using VertexList = std::vector<std::unique_ptr<VECTOR2>>;

    void CalculateVertices() override { CalculateCircleVertices(); }
    void RemoveEmptyDots() override;
    void DrawWidgets(unsigned int renderMode) override;
    int GetNumDots() const override { return _numDots; }

    virtual void CalculateCircleVertices() = 0;
    void ClearVertices() { _vertexList.clear(); }
    const VertexList& GetVertices() const { return _vertexList; }
    float GetInterval() const { return _interval; }
    int GetNumOfVertices() const { return _numOfVertices; }
    bool IsDefined() const { return _isDefined; }
    bool IsNumDotsLocked() const { return _locks.numDots; }
    bool IsIntervalLocked() const { return _locks.interval; }
    bool IsLengthLocked() const { return _locks.length; }
    const VECTOR4& GetLineColour() const { return _lineColour; }
    float GetLineWidth() const { return _lineWidth; }
    void SetLock(int id, bool value);
    void SetNumOfVertices(int n);
    virtual void SetNumDots(int n) = 0;
    virtual void SetInterval(float steps) = 0;
    // Defines the shape and shows it in the drawing look.
    void SetDefined(bool defined);

protected:
    explicit FormCircular(int type);

    VertexList _vertexList;
    float _interval = 3.0f;
    int _numDots = 1;
    int _numOfVertices = 45;
    bool _isDefined = false;
    SpacingLocks _locks;
    VECTOR4 _lineColour{1, 1, 1, 1};
    float _lineWidth = 1.0f;

    void ApplyLook(const FormLook& look) override;
    virtual FormLook GetDefinedLook() const = 0;
    // Distance between the first two vertices; 0 with fewer than two.
    float GetSegmentLength() const;
    // Vertices at `step` radians apart from the start point's direction.
    void BuildVertices(const VECTOR2& centre, const VECTOR2& startPoint, double step);
    // Places the dots along the vertices (round past the last vertex to the
    // first when closed); false, logging, with fewer than two vertices.
    bool WalkDots(bool closed, const char* warning);
    // Keep the count when it is locked, else the interval.
    void ApplyLockRule();
    void DrawShape(unsigned int renderMode, bool closed);
    void CopyCircularFrom(const FormCircular& other);
    void EmitCircularJson(rapidjson::Value& value, JsonAllocator& allocator) const;
    void ImportCircularJson(const rapidjson::Value& value);

    template <class Archive>
    void SaveVertices(Archive& ar) const;
    template <class Archive>
    void LoadVertices(Archive& ar);
    // Count and lock fields after loading: bounded, finite.
    void CheckLoadedFields(int numDots, int numOfVertices);
};
