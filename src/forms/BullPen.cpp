/*
 * Keeps waiting performers on line forms laid out in rows beyond the canvas, stores and reads
 * those rows as JSON or as an archive, and draws Bezier paths for other code. A row's place in
 * _forms decides its height and, after RenameForms, its name, so a change to the list is followed
 * by removing empty rows and then arranging. Both ways of reading end in prv_SettleReadRows, which
 * does this without renaming. Draw relies on the bounds that ArrangeForms last computed.
 */
#include "forms/BullPen.h"

#include "core/Archives.h"
#include "core/Bezier.h"
#include "core/Marbles.h"
#include "core/SeamSlot.h"
#include "core/ViewServices.h"
#include "forms/FormLine.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"

#include <GL/gl.h>
#include <wx/log.h>

#include <boost/make_shared.hpp>

#include <memory>

namespace
{
// Rows stand this far apart, the first this far beyond the canvas edge.
constexpr double kBullPenRowSpacing = 0.75;
// Dots of a waiting row are three steps apart.
constexpr float kBullPenDotInterval = 3.0f;
// The white area reaches this far beyond the rows.
constexpr double kBullPenMargin = 0.3;

// The curve drawing's own state, set before its handles and nodes are drawn
// so that they never take the colour of whatever was drawn before them.
constexpr float kBezierHandlePointSize = 6.0f;
constexpr GLfloat kBezierHandleColour[3] = {0.7f, 0.7f, 0.0f};
// The arm from a node to its control point.
constexpr GLfloat kBezierHandleArmColour[3] = {0.7f, 0.7f, 1.0f};
constexpr GLfloat kBezierNodeColour[3] = {1.0f, 0.75f, 0.4f};

wxString BullPenFormName(int index)
{
    return wxString::Format("BullPen %d Set %d Subset %d", index, 1, 0);
}
} // namespace

BullPen::BullPen() = default;

BullPen::~BullPen()
{
    for (const FormPtr& form : _forms)
        if (form)
            form->SetNotifyPerformerOnDelete(false);
}

void BullPen::InsertGroup(const PerformerGroup* group)
{
    wxLogStatus("BullPen::InsertGroup");
    // The row shows its line before it is shared. Showing a line selects it,
    // and a shared line that is selected opens the line tool, which would
    // close whatever tool is putting the performers here.
    auto made = std::make_unique<FormLine>();
    // The number 0 is provisional: RenameForms below gives the row the number of its place.
    made->SetName(BullPenFormName(0).ToStdString());
    made->SetPoint(VECTOR2(0.0f, 0.0f), 0);
    made->SetPoint(VECTOR2(1.0f, 0.0f), 1);
    made->SetShowLine(true);
    made->Deselect();
    const boost::shared_ptr<FormLine> line(made.release());
    line->SetInterval(2.0f);
    line->SetLabelSide(false);
    line->InsertGroup(group);
    line->SetPerformerLabels(false);
    _forms.push_back(line);
    // Empty rows go first, since both the height and the name come from the index and a row
    // removed later would leave a gap. A group that puts no performer on the line loses its new
    // row here too.
    RemoveEmptyForms();
    ArrangeForms();
    RenameForms();
}

// Needs a list without null forms, because the copying loop below uses each form untested;
// RemoveEmptyForms drops them.
void BullPen::ArrangeForms()
{
    _bounds.Reset();
    const float w = SeamSlot<ViewServices>::Get().GetCanvasWidth() / 20.0f;
    const float h = SeamSlot<ViewServices>::Get().GetCanvasDepth() / 20.0f;
    for (size_t i = 0; i < _forms.size(); ++i)
    {
        auto* line = dynamic_cast<FormLine*>(_forms[i].get());
        if (!line)
            continue;
        // With a canvas depth of 80, h is 4, so row 0 stands at 4.75 and row 1 at 5.5. A form that
        // is not a line is left where it is but still uses up its index.
        const float y = static_cast<float>(h + kBullPenRowSpacing + kBullPenRowSpacing * static_cast<double>(i));
        line->SetPoint(VECTOR2(-w, y), 0);
        _bounds.AddPoint(VECTOR3(-w, y, 0.0f));
        line->SetPoint(VECTOR2(1.0f - w, y), 1);
        // The dots and interval are set before the length is read, so that the bounds reach the
        // end of the row as it now stands.
        line->SetNumDotsAndInterval(line->GetNumDots(), kBullPenDotInterval);
        _bounds.AddPoint(VECTOR3(line->GetLength() - w, y, 0.0f));
    }
    // The copy reads set 1, so it comes after the rows are placed. With three sets, sets 2 and 3
    // take the position and label of set 1; a performer with only two sets is passed over for the
    // third.
    const int sets = GetDrillSetList().GetNumberOfSets();
    for (int set = 2; set <= sets; ++set)
        for (const FormPtr& form : _forms)
        {
            std::unique_ptr<PerformerGroup> members(form->MakePerformerGroup());
            for (int m = 0; members && m < members->GetCount(); ++m)
                if (auto performer = members->GetPerformerAt(m))
                    if (performer->GetNumberOfSets() >= set)
                        performer->CopyPositionAndLabel(1, 0, set, 0);
        }
}

// Laying the rows out takes a performer off a row that its own records do
// not name, which can leave the row empty: it goes too, or a drill saved
// from here would open without it.
void BullPen::prv_SettleReadRows()
{
    RemoveEmptyForms();
    ArrangeForms();
    const size_t laidOut = _forms.size();
    RemoveEmptyForms();
    // A lost row moves the later ones down an index, so their heights are stale. If row 1 of three
    // goes, the last row comes down from h + 2.25 to h + 1.5.
    if (_forms.size() != laidOut)
        ArrangeForms();
}

void BullPen::RenameForms()
{
    for (size_t i = 0; i < _forms.size(); ++i)
        _forms[i]->SetName(BullPenFormName(static_cast<int>(i)).ToStdString());
}

void BullPen::RemoveEmptyForms()
{
    // Runs from the last form to the first, so that an erase shifts only forms already looked at.
    // The test comes before the decrement takes effect, which keeps the unsigned index valid for
    // an empty list as well.
    for (size_t i = _forms.size(); i-- > 0;)
        if (!_forms[i] || _forms[i]->CountPerformers() == 0)
            _forms.erase(_forms.begin() + static_cast<std::ptrdiff_t>(i));
}

void BullPen::RemovePerformer(const wxString& formName, const wxString& performerName)
{
    // The search goes on after a match, since names read from a file are kept and may occur twice.
    // A form emptied here stays in its row until RemoveEmptyForms runs.
    bool found = false;
    for (const FormPtr& form : _forms)
        if (form && form->NameText() == formName)
        {
            form->RemovePerformerByName(performerName);
            found = true;
        }
    if (found)
        return;
    // A record of a bull pen form that no longer exists.
    if (auto performer = PerformerListSingleton::GetInstance()->GetPerformerByName(performerName))
        performer->RemoveFormWithName(formName);
}

void BullPen::EmitJsonRapid(rapidjson::Value& parent, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    rapidjson::Value forms(rapidjson::kArrayType);
    for (const FormPtr& form : _forms)
    {
        if (!form)
            continue;
        rapidjson::Value object(rapidjson::kObjectType);
        form->EmitJsonRapid(object, allocator);
        // PushBack moves the value into the array instead of copying it, so the object must not be
        // used afterwards. The allocator has to be the one that serves the parent's document.
        forms.PushBack(object, allocator);
    }
    parent.AddMember("forms", forms, allocator);
}

void BullPen::ImportJsonRapid(const rapidjson::Value& parent)
{
    // The rows read replace these; the performers now bearing the names on
    // their dots keep the records the reading gave them.
    for (const FormPtr& form : _forms)
        if (form)
            form->SetNotifyPerformerOnDelete(false);
    _forms.clear();
    // The parent must be a JSON object. If "forms" is missing or not an array, the bull pen is
    // left empty, and elements that are not objects are skipped.
    const auto forms = parent.FindMember("forms");
    if (forms != parent.MemberEnd() && forms->value.IsArray())
        for (const auto& element : forms->value.GetArray())
        {
            if (!element.IsObject())
                continue;
            auto line = boost::make_shared<FormLine>();
            line->ImportJsonRapid(element);
            if (line->GetNumDots() == 0)
                line->CreateFirstDot(VECTOR3(0.0f, 0.0f, 0.0f));
            line->ReownDots();
            _forms.push_back(line);
        }
    prv_SettleReadRows();
}

void BullPen::Draw(unsigned int) const
{
    // Without rows the bounds hold no points from which to take corners.
    if (_forms.empty())
        return;
    const float left = static_cast<float>(_bounds.GetLeftmost().x - kBullPenMargin);
    const float right = static_cast<float>(_bounds.GetRightmost().x + kBullPenMargin);
    const float top = static_cast<float>(_bounds.GetTopmost().y + kBullPenMargin);
    // Row 0 stands 0.75 beyond the canvas edge, so with the margin of 0.3 the white area starts
    // 0.45 beyond it.
    const float bottom = static_cast<float>(_bounds.GetBottommost().y - kBullPenMargin);
    glPushMatrix();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_QUADS);
    glVertex3f(left, top, 0.0f);
    glVertex3f(right, top, 0.0f);
    glVertex3f(right, bottom, 0.0f);
    glVertex3f(left, bottom, 0.0f);
    glEnd();
    glPopMatrix();
}

// glLoadName replaces the top of the name stack, so the caller must have pushed a name to be
// overwritten; it is left at 3. When picking, control point 1 of segment 2 reads 1, 2, 1 after the
// caller's names, and segment 2 itself reads 3, 2.
void BullPen::DrawBezierControlPoints(const Bezier& path, bool showHandles, unsigned int renderMode)
{
    glLoadName(1);
    glPushName(0);
    glPointSize(kBezierHandlePointSize);
    glColor3fv(kBezierHandleColour);
    glLineWidth(1.0f);
    if (showHandles)
    {
        for (int i = 0; i + 1 < path.GetNumNodes(); ++i)
        {
            glLoadName(static_cast<GLuint>(i));
            const BezierSegment* segment = path.GetSegment(i);
            // Segments without two control points have no handles. This skip has to stay ahead of
            // the push below, or the name stack would lose its balance.
            if (!path.IsEditing() || !segment || segment->GetNumControlPoints() < 2)
                continue;
            glPushName(0);
            for (int j = 0; j < 2; ++j)
            {
                const VECTOR3& p = *segment->GetControlPoint(j);
                if (renderMode == GL_RENDER)
                {
                    // Control point j belongs to node i + j: in segment 2 the first is joined to
                    // node 2 and the second to node 3. The arms are drawn only when rendering, so
                    // a click on one picks nothing.
                    const VECTOR3& node = *path.GetNodePoint(i + j);
                    glColor3fv(kBezierHandleArmColour);
                    glBegin(GL_LINES);
                    glVertex3f(node.x, node.y, node.z);
                    glVertex3f(p.x, p.y, p.z);
                    glEnd();
                    glColor3fv(kBezierHandleColour);
                }
                else if (renderMode == GL_SELECT)
                {
                    glLoadName(static_cast<GLuint>(j));
                }
                SeamSlot<Marbles>::Get().DrawRedMarble(p);
            }
            glPopName();
        }
    }
    glPopName();
    glColor3f(1.0f, 1.0f, 1.0f);
    glLoadName(3);
    DrawBezierSegments(path, renderMode);
}

void BullPen::DrawBezierNodes(const Bezier& path, unsigned int renderMode, bool includeEnds)
{
    glColor3fv(kBezierNodeColour);
    glPushName(0);
    const int n = path.GetNumNodes();
    for (int i = 0; i < n; ++i)
    {
        if (renderMode == GL_SELECT)
            glLoadName(static_cast<GLuint>(i));
        // Leaving out the ends does not renumber the rest: of five nodes, 1 to 3 are drawn and
        // keep those names.
        if ((i == 0 || i == n - 1) && !includeEnds)
            continue;
        SeamSlot<Marbles>::Get().DrawYellowMarble(*path.GetNodePoint(i));
    }
    glPopName();
}

// A path of n nodes has n - 1 segments, each picked by its index in a name level of its own.
void BullPen::DrawBezierSegments(const Bezier& path, unsigned int renderMode)
{
    glPushName(0);
    for (int i = 0; i + 1 < path.GetNumNodes(); ++i)
    {
        glLoadName(static_cast<GLuint>(i));
        DrawBezierSegment(path, i, renderMode);
    }
    glPopName();
}

void BullPen::DrawBezierSegment(const Bezier& path, int i, unsigned int)
{
    glLineWidth(path.GetLineWidth());
    const BezierSegment* segment = path.GetSegment(i);
    if (!segment)
        return;
    const VECTOR4& colour = path.GetColour();
    glColor4f(colour.r, colour.g, colour.b, colour.a);
    // A line width cannot be changed between glBegin and glEnd, so the selected segment gets its
    // width before either way of drawing starts. Width and colour stay set for whatever is drawn
    // next.
    if (i == path.GetSelectedSegment() && path.IsEditing())
        glLineWidth(3.0f);
    // No control points means a straight segment, drawn from node to node; otherwise the segment's
    // own points are joined into a strip.
    if (segment->GetNumControlPoints() == 0)
    {
        const VECTOR3& a = *path.GetNodePoint(i);
        const VECTOR3& b = *path.GetNodePoint(i + 1);
        glBegin(GL_LINES);
        glVertex3f(a.x, a.y, a.z);
        glVertex3f(b.x, b.y, b.z);
        glEnd();
        return;
    }
    glBegin(GL_LINE_STRIP);
    for (const VECTOR3& p : segment->GetPoints())
        glVertex3f(p.x, p.y, p.z);
    glEnd();
}

template <class Archive>
void BullPen::save(Archive& ar, const unsigned int) const
{
    // Null forms are not written, so they must not be counted either: load reads exactly as many
    // forms as this number says.
    int count = 0;
    for (const FormPtr& form : _forms)
        count += form ? 1 : 0;
    ar << count;
    for (const FormPtr& form : _forms)
        if (form)
            form->SaveThisForm(ar);
}

template <class Archive>
void BullPen::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<BullPen>(version, "BullPen");
    wxLogStatus("BullPen::Load");
    _forms.clear();
    wxLogStatus("BullPen::Load Forms Cleared");
    int count = 0;
    ar >> count;
    // The count comes from the archive, so it is checked against a limit of 10000 before it drives
    // the loop.
    const std::size_t checked = srd::archive::CheckCount(count, "BullPen forms", 10000);
    for (std::size_t i = 0; i < checked; ++i)
    {
        FormPtr form = Form::LoadThisForm(ar);
        if (!form)
            throw srd::archive::Error("archive: a bull pen form of unknown kind");
        // The dot does not save a row from removal: prv_SettleReadRows goes by performers and
        // still drops a row that has none.
        if (form->GetDotCount() == 0)
            form->CreateFirstDot(VECTOR3(0.0f, 0.0f, 0.0f));
        _forms.push_back(form);
    }
    prv_SettleReadRows();
}

// The template bodies are in this source, so other sources can link only to the instances named
// here; a further archive type needs its own line.
template void BullPen::save(srd::archive::OutputArchive&, const unsigned int) const;
template void BullPen::load(srd::archive::InputArchive&, const unsigned int);
