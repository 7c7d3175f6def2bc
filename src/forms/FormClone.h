#pragma once
// The clone form: a few nodes placed by the user, repeated a number of
// times, each copy shifted by grid steps and turned about a centre, with one
// dot on every node of the result.

#include "core/Bezier.h"
#include "core/ToolIds.h"
#include "forms/Form.h"

#include <boost/shared_ptr.hpp>

class FormClone : public Form
{
public:
    static constexpr int kToolId = toolid::kFormClone;
    // Picking name of the centre marble.
    static constexpr int kPickCentre = 2;

    FormClone();
    ~FormClone() override;

    void CalculateVertices() override { Rebuild(); }
    VECTOR3 GetNearestDotPosition(const VECTOR3& point, int count) override;
    void RemoveEmptyDots() override {}
    void Draw(unsigned int renderMode, bool formToolActive) override;
    void DrawWidgets(unsigned int renderMode) override;
    void EmitJsonRapid(rapidjson::Value& value, JsonAllocator& allocator) const override;
    void ImportJsonRapid(const rapidjson::Value& value) override;
    void Expand(const VECTOR3& handlePosition, int handle) override;
    void FindDots() override;
    void SetPerformerLabels(bool all) override;
    void AddToBoundingBox(BoundingBox& box) const override;
    FormPtr Duplicate() const override;
    void InsertGroup(const PerformerGroup* group) override;
    void DragHandle(double x, double y, int nameCount, const unsigned int* names) override;
    void HandleToolAction(int nameCount, const unsigned int* names) override;
    void UpdateWidgets(bool recentreRotate) override;
    void RotateByAngle(double degrees) override;
    void RotateByHandle(const VECTOR3& handlePosition, int handle) override;
    void SaveThisForm(srd::archive::OutputArchive& ar) const override;
    Form& CopyFrom(const Form& other) override;
    void CreateFirstDot(const VECTOR3& position) override;

    // Generates the clone path from the source nodes.
    void Clone();
    void Rebuild();
    void AddNode(const VECTOR3& point);
    void SetNumClones(int n);
    // Steps along x (axis 0) or y (axis 1) from one copy to the next.
    void SetOffset(int axis, int steps);
    void SetRotationalOffset(float degrees);
    void FinishSettingPoints();
    boost::shared_ptr<Bezier> GetBezier() const { return _sourcePath; }
    boost::shared_ptr<Bezier> GetClonePath() const { return _clonePath; }
    void SetClonePathColour(const VECTOR4& colour);
    const VECTOR2& GetCentre() const { return _centre; }
    void SetCentre(const VECTOR2& centre) { _centre = centre; }
    int GetNumClones() const { return _numClones; }
    int GetOffset(int axis) const { return _offset[axis == 1 ? 1 : 0]; }
    float GetRotationalOffset() const { return _rotationalOffset; }

protected:
    const FormLooks& GetLooks() const override;
    void ApplyLook(const FormLook& look) override;

private:
    boost::shared_ptr<Bezier> _sourcePath;
    boost::shared_ptr<Bezier> _clonePath;
    VECTOR2 _centre;
    int _numClones = 1;
    int _offset[2] = {8, 0};
    float _rotationalOffset = 0.0f;

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(FormClone, 1)
