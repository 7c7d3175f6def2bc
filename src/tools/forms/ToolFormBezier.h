#pragma once
// The curve form tool (810): after Create New Form every click on the field
// appends a node to the curve, which joins the document with its first node
// and spreads its dots over the whole path; "Finish Setting Points" ends it.
// While it draws the tool holds the mouse. The panel edits the dots, the
// interval, the segments and the order of the performers.

#include "core/ToolIds.h"
#include "tools/forms/ToolForm.h"

class Bezier;
class FormBezier;

class ToolFormBezier : public ToolForm
{
public:
    static constexpr int kId = toolid::kFormCurve;
    // Segment types of the path.
    static constexpr int kLineSegment = 2;
    static constexpr int kCurveSegment = 3;
    // The dots and interval of a new curve.
    static constexpr int kNewDots = 10;
    static constexpr float kNewInterval = 3.0f;

    ToolFormBezier();

    ToolPanel* CreateToolPanel(wxWindow* parent) override;
    // Appends a node while drawing; false without a valid form.
    bool OnMouseDown(const VECTOR3& fieldPosition) override;
    bool IsMouseExclusive() const override { return IsDrawing(); }

    // A curve being drawn is finished first.
    void StartNewForm() override;
    // The panel follows also when no form stays current.
    void SetCurrentForm(const FormPtr& form) override;
    // Ends the drawing: a curve of one node is dropped, one of two or more
    // is finished and selected.
    void FinishForm();
    // The panel's first button: finishes a curve of two or more nodes being
    // drawn, else starts a new curve.
    void CreateOrFinish();
    // The first button reads "Finish Setting Points".
    bool IsFinishing() const;

    boost::shared_ptr<FormBezier> GetCurve() const;
    int GetNumNodes() const;

    // The panel's edits; false without a valid form. Segments count from 0.
    bool SetNumDots(int numDots);
    bool SetInterval(float interval);
    bool ClickLock(int id);
    bool SetAutoAdjust(bool on);
    bool SelectSegment(int segment);
    bool SetSegmentType(int segment, int type);
    // Every segment takes the type of the given one.
    bool SetAllSegmentsLike(int segment);
    // Removes the node that ends the segment; the path keeps two nodes.
    bool DeleteSegment(int segment);
    bool SplitSegment(int segment);

private:
    // After a change of the path the locked one of interval and dot count
    // stays and the other follows; the performers move to the dots.
    void prv_Rederive();
};
