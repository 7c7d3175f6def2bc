#pragma once
// The arc form: dots along a circular arc from a start point around a centre
// through a sweep angle. The centre is the circumcentre of the start, end and
// third points; the third point tells on which side of the chord the arc
// bulges.

#include "core/ToolIds.h"
#include "forms/FormCircular.h"

class FormArc : public FormCircular
{
public:
    static constexpr int kToolId = toolid::kFormArc;
    // Point indices.
    static constexpr int kCentre = 0;
    static constexpr int kStart = 1;
    static constexpr int kEnd = 2;
    static constexpr int kThird = 3;

    FormArc();
    ~FormArc() override;

    VECTOR3 GetNearestDotPosition(const VECTOR3& point, int count) override;
    void Draw(unsigned int renderMode, bool formToolActive) override;
    void EmitJsonRapid(rapidjson::Value& value, JsonAllocator& allocator) const override;
    void ImportJsonRapid(const rapidjson::Value& value) override;
    void Expand(const VECTOR3& handlePosition, int handle) override;
    void FindDots() override;
    void SetPerformerLabels(bool all) override;
    void FlipOnAxis(int axis, const VECTOR3* centre) override;
    void AddToBoundingBox(BoundingBox& box) const override;
    FormPtr Duplicate() const override;
    void InsertGroup(const PerformerGroup* group) override;
    void DragHandle(double x, double y, int nameCount, const unsigned int* names) override;
    void UpdateWidgets(bool recentreRotate) override;
    void RotateByAngle(double degrees) override;
    void RotateByHandle(const VECTOR3& handlePosition, int handle) override;
    void SaveThisForm(srd::archive::OutputArchive& ar) const override;
    Form& CopyFrom(const Form& other) override;
    void CreateFirstDot(const VECTOR3& position) override;

    void CalculateCircleVertices() override;
    void SetNumDots(int n) override;
    void SetInterval(float steps) override;
    void SetDragAsSemicircle(bool semicircle) { _dragAsSemicircle = semicircle; }
    // Nothing is recalculated.
    void SetPoint(const VECTOR2& point, int index) { _points[prv_Index(index)] = point; }
    VECTOR2& GetPoint(int index) { return _points[prv_Index(index)]; }
    float GetSweepAngle() const { return _sweepAngle; }
    float GetArcLength() const;
    void CalculateSweepAngle();
    // The centre of the circle through the start, end and third points.
    void CalculateCentre();

protected:
    const FormLooks& GetLooks() const override;
    FormLook GetDefinedLook() const override { return FormLook{{0, 0, 1, 1}, 3, 0}; }

private:
    VECTOR2 _points[4];
    float _sweepAngle = 180.0f;
    bool _dragAsSemicircle = false;

    static int prv_Index(int index) { return index < 0 || index > 3 ? 0 : index; }

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(FormArc, 0)
