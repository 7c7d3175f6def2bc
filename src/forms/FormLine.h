#pragma once
// The straight-line form: a row of dots between two end points, at a fixed
// interval of marching steps, or spread evenly over the line once performers
// stand on it. Length, dot count and interval are tied by
// length = (numDots - 1) x interval x 0.1875; the locks decide which stays.

#include "core/ToolIds.h"
#include "forms/Form.h"
#include "forms/FormSpacing.h"

class FormLine : public Form
{
public:
    static constexpr int kToolId = toolid::kFormLine;

    FormLine();

    VECTOR3 GetNearestDotPosition(const VECTOR3& point, int count) override;
    void RemoveEmptyDots() override;
    void Draw(unsigned int renderMode, bool formToolActive) override;
    void DrawWidgets(unsigned int renderMode) override;
    void EmitJsonRapid(rapidjson::Value& value, JsonAllocator& allocator) const override;
    void ImportJsonRapid(const rapidjson::Value& value) override;
    void Expand(const VECTOR3& handlePosition, int handle) override;
    void FindDots() override;
    void SetPerformerLabels(bool all) override;
    void FlipOnAxis(int axis, const VECTOR3* centre) override;
    void AddToBoundingBox(BoundingBox& box) const override;
    FormPtr Duplicate() const override;
    int GetNumDots() const override { return _numDots; }
    void InsertGroup(const PerformerGroup* group) override;
    void DragHandle(double x, double y, int nameCount, const unsigned int* names) override;
    void UpdateWidgets(bool recentreRotate) override;
    void RotateByAngle(double degrees) override;
    void RotateByHandle(const VECTOR3& handlePosition, int handle) override;
    void SaveThisForm(srd::archive::OutputArchive& ar) const override;
    Form& CopyFrom(const Form& other) override;
    void CreateFirstDot(const VECTOR3& position) override;

    // Moves an end point (0 start, 1 end); the dots are not recomputed.
    void SetPoint(const VECTOR2& p, int index);
    const VECTOR2& GetPoint(int index) const { return _points[index == 1 ? 1 : 0]; }
    float GetLength() const;
    float GetInterval() const { return _interval; }
    bool IsNumDotsLocked() const { return _locks.numDots; }
    bool IsIntervalLocked() const { return _locks.interval; }
    bool IsLengthLocked() const { return _locks.length; }
    bool GetShowLine() const { return _showLine; }
    const VECTOR4& GetLineColour() const { return _lineColour; }
    float GetLineWidth() const { return _lineWidth; }
    void SetLock(int id, bool value);
    void SetShowLine(bool value);
    void SetNumDots(int n);
    void SetInterval(float steps);
    // Length in feet; the start point stays.
    void SetLength(double feet);
    void SetNumDotsAndInterval(int n, float steps);

protected:
    const FormLooks& GetLooks() const override;
    void ApplyLook(const FormLook& look) override;

private:
    VECTOR2 _points[2];
    float _interval = 3.0f;
    int _numDots = 1;
    bool _showLine = false;
    SpacingLocks _locks;
    VECTOR4 _lineColour{1, 1, 1, 1};
    float _lineWidth = 1.0f;

    // After a change of the shape: keep the length (in feet), else the
    // count, else the interval.
    void prv_ApplyLockRule(double lengthFeet);

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(FormLine, 0)
