#pragma once
// The curve form: dots spread along a curved path at a fixed interval of
// marching steps, measured along the path.

#include "core/Bezier.h"
#include "core/ToolIds.h"
#include "forms/Form.h"
#include "forms/FormSpacing.h"

#include <boost/shared_ptr.hpp>

class FormBezier : public Form
{
public:
    static constexpr int kToolId = toolid::kFormCurve;

    explicit FormBezier(float interval);
    ~FormBezier() override;

    void CalculateVertices() override { Rebuild(); }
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
    void HandleToolAction(int nameCount, const unsigned int* names) override;
    void UpdateWidgets(bool recentreRotate) override;
    void RotateByAngle(double degrees) override;
    void RotateByHandle(const VECTOR3& handlePosition, int handle) override;
    void SaveThisForm(srd::archive::OutputArchive& ar) const override;
    Form& CopyFrom(const Form& other) override;
    void CreateFirstDot(const VECTOR3& position) override;

    boost::shared_ptr<Bezier> GetBezier() const { return _bezier; }
    float GetInterval() const { return _interval; }
    bool IsNumDotsLocked() const { return _locks.numDots; }
    bool IsIntervalLocked() const { return _locks.interval; }
    void SetNumDots(int n);
    void SetInterval(float steps);
    void SetLock(int id, bool on);
    bool SplitSegment(int i);
    void AddNode(const VECTOR3& point);
    void Rebuild();
    void FinishSettingPoints();
    bool IsSettingPoints() const { return _settingPoints; }
    void SetSettingPoints(bool setting) { _settingPoints = setting; }
    void SetCurveColour(const VECTOR4& colour);

    // The points a transform moves: every node point and, after it, the two
    // control points of a curve segment.
    static std::vector<VECTOR3*> ShapePoints(Bezier& path);
    // The path's points at the fractions 1.0, 0.99, ... 0.
    static void AddPathToBox(const Bezier& path, BoundingBox& box);
    // A click on the path's handles (the picked names) at the last press.
    static void ClickPathHandle(Bezier& path, int nameCount, const unsigned int* names);
    // Applies a look to a path.
    static void ApplyLookToPath(Bezier& path, const FormLook& look);

protected:
    const FormLooks& GetLooks() const override;
    void ApplyLook(const FormLook& look) override;

private:
    boost::shared_ptr<Bezier> _bezier;
    int _numDots = 10;
    float _interval;
    SpacingLocks _locks;
    bool _settingPoints = false;

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(FormBezier, 2)
