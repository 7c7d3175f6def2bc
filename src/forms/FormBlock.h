#pragma once
// The block form: a closed outline filled with a grid of dots in strips
// (columns or rows) at two intervals of marching steps, in an order that
// starts from a chosen corner and can zig-zag.

#include "core/Bezier.h"
#include "core/ToolIds.h"
#include "forms/Form.h"
#include "forms/FormSpacing.h"

#include <boost/shared_ptr.hpp>

class FormBlock : public Form
{
public:
    static constexpr int kToolId = toolid::kFormBlock;
    // Sides of the starting corner (BlockSide).
    static constexpr int kLeft = 4;
    static constexpr int kRight = 5;
    static constexpr int kBottom = 2;
    static constexpr int kTop = 3;
    // Alignment: the strips are rows or columns.
    static constexpr int kHorizontal = 0;
    static constexpr int kVertical = 1;
    // Smallest interval a block takes.
    static constexpr float kMinInterval = 0.01f;

    explicit FormBlock(float interval);
    ~FormBlock() override;

    void CalculateVertices() override { RecalculateOutline(); }
    VECTOR3 GetNearestDotPosition(const VECTOR3& point, int count) override;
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
    void AddOutlineNode(const VECTOR3& point);
    void RecalculateOutline();
    void FinishOutline();
    void SetIntervals(float x, float y);
    float GetInterval(int axis) const { return _intervals[axis == 1 ? 1 : 0]; }
    void SetLock(int id, bool value);
    bool SplitOutlineSegment(int i);
    void SetOutlineNodes(int n, std::vector<VECTOR3*> points);
    void MoveOutlineBy(const VECTOR3& v);
    void SetOutlineColour(const VECTOR4& colour);
    // Turns the outline's node points (not its control points) about the
    // rotate centre.
    void RotateOutlineNodes(double angle);
    void MirrorOnAxis(int axis, const VECTOR3* centre);
    // The dot positions of the block, in fill order.
    std::vector<VECTOR3> FillOutline(float x, float y) const;

    bool GetAlternate() const { return _alternate; }
    void SetAlternate(bool alternate) { _alternate = alternate; }
    bool GetWindow() const { return _window; }
    void SetWindow(bool window) { _window = window; }
    int GetAlignment() const { return _alignment; }
    void SetAlignment(int alignment) { _alignment = alignment == kHorizontal ? kHorizontal : kVertical; }
    int GetStartingCorner(int axis) const { return _startingCorner[axis == 1 ? 1 : 0]; }
    void SetStartingCorner(int horizontalSide, int verticalSide);
    bool IsFlipped(int axis) const { return _flipped[axis == 1 ? 1 : 0]; }
    bool IsNumDotsLocked() const { return _locks.numDots; }
    bool IsIntervalLocked() const { return _locks.interval; }

protected:
    const FormLooks& GetLooks() const override;
    void ApplyLook(const FormLook& look) override;

private:
    boost::shared_ptr<Bezier> _bezier;
    int _numDots = 0;
    float _intervals[2];
    SpacingLocks _locks;
    bool _alternate = true;
    bool _window = false;
    int _alignment = kVertical;
    int _startingCorner[2] = {kLeft, kBottom};
    bool _flipped[2] = {false, false};

    // The fill of an outline turned by the angle about the centre, from the
    // corner; the outline is not changed.
    std::vector<VECTOR3> prv_Fill(const Bezier& outline, float angle, const VECTOR2& centre, const int corner[2],
                                  float x, float y) const;
    std::vector<VECTOR3*> prv_TurningPoints();
    VECTOR3 prv_OutlineCentre() const;

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(FormBlock, 3)
