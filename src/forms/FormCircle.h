/*
 * Describes a circle by two points and takes its spacing, locks and drawing from FormCircular,
 * which calls back through the virtual CalculateCircleVertices, SetNumDots and SetInterval. The
 * setters for radius, circumference and spacing carry a change through to dots, performers and
 * widgets, whereas SetPoint only stores.
 */
#pragma once
// The circle form: dots around a full circle, starting at a rim point and
// going counter-clockwise. The length lock keeps the radius.

#include "core/ToolIds.h"
#include "forms/FormCircular.h"

class FormCircle : public FormCircular
{
public:
    static constexpr int kToolId = toolid::kFormCircle;
    // These index _points, serve as pick names of the handles, and fix the order of the points in
    // files.
    static constexpr int kCentre = 0;
    static constexpr int kRim = 1;

    FormCircle();
    ~FormCircle() override;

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
    // Vertices and dots stay as they were until they are recalculated, for instance by SetDefined.
    // An index other than kRim means the centre.
    void SetPoint(const VECTOR2& point, int index) { _points[index == kRim ? kRim : kCentre] = point; }
    const VECTOR2& GetPoint(int index) const { return _points[index == kRim ? kRim : kCentre]; }
    // Field units.
    float GetRadius() const;
    // Measured along the polygon's sides, so it depends on the vertex count as well as the radius.
    float GetCircumference() const;
    // Feet, unlike the getters: 50 here reads back as a radius of 5.
    void SetRadius(double feet);
    void SetCircumference(double feet);
    void SetNumDotsAndInterval(int n, float steps);
    int NextDotIndex(int i) const;
    int PreviousDotIndex(int i) const;

protected:
    const FormLooks& GetLooks() const override;
    // Applied by SetDefined once the circle is placed.
    FormLook GetDefinedLook() const override { return FormLook{{0, 0, 0, 1}, 1, 0}; }
    // The span may run across dot 0.
    bool IsInDropSpan(int index) const override;

private:
    // The rim point carries both the radius and the direction of dot 0.
    VECTOR2 _points[2];


    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(FormCircle, 0)
