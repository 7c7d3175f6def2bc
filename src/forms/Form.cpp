/*
 * Implements what all kinds of form share: an ordered list of dots, the performers standing on
 * them, selection looks, widgets, labels and storage. A drop runs in steps: FindDropSpan or
 * FindDropSpanAround picks a run of dots near the pointer, InsertGroup records the form with the
 * group's members, and PlaceGroupOnSpan seats them on that run. Geometry changes recompute
 * vertices, then dots, and then MoveAllPerformers carries the performers to the dots. The form's
 * name is the key in the performers' records, so renaming, releasing and moving all depend on it.
 * Indices in the drop span and the last selection are not updated by every change to the dot list.
 */
#include "forms/Form.h"

#include "core/Archives.h"
#include "core/Bezier.h"
#include "core/BoundingBox.h"
#include "core/ViewServices.h"
#include "core/wxStringBoostSerialization.h"
#include "forms/FormArchive.h"
#include "forms/FormJson.h"
#include "forms/FormServices.h"
#include "forms/FormSpacing.h"
#include "forms/PerformerLink.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "forms/BullPen.h"

#include <boost/serialization/base_object.hpp>
#include <rapidjson/document.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

#include <GL/gl.h>

#include <algorithm>
#include <climits>
#include "core/SeamSlot.h"

STRIDERA_EXPORT_IMPLEMENT(Form)

namespace
{
// Stored dot lists are bounded like every other form count.
constexpr std::size_t kMaxDots = 65535;

// Squared distance in the field plane; z is ignored. It serves for comparing distances, which
// needs no square root.
float Distance2(const VECTOR3& a, const VECTOR3& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// The whole text as an int, or false.
bool ReadInt(const wxString& text, int& value)
{
    // Where long is wider than int, a number can convert and still not fit, hence the range test
    // before the cast.
    long number = 0;
    if (!text.ToLong(&number) || number < INT_MIN || number > INT_MAX)
        return false;
    value = static_cast<int>(number);
    return true;
}
} // namespace

// The initial name does not start with "Form ", so ParseFormName refuses it until the form gets a
// proper name.
Form::Form(int type) : GroupableObject("New Form"), _type(type) {}

Form::~Form()
{
    wxLogStatus("Form::~Form");
    // Dots do not release their performers when destroyed, so the form has to clear the records
    // itself while it still has its name and dots.
    DeleteAllDots(_notifyPerformerOnDelete);
}

// Empty unless a shared_ptr already holds the form. Dots made before that, as in a constructor,
// get no owner and need ReownDots later.
FormWeakPtr Form::GetSelf() const
{
    return boost::const_pointer_cast<Form>(weak_from_this().lock());
}

bool Form::SelfExists() const
{
    return !weak_from_this().expired();
}

// ---------------------------------------------------------------------------
// Names

bool Form::ParseFormName(const wxString& name, int& set, int& subset, int& formNumber)
{
    // For example, "Form 3 Set 12 Subset 1" gives form number 3, set 12 and subset 1. The words
    // between the numbers are not checked, and a name with fewer than six tokens fails.
    if (!name.StartsWith("Form ") && !name.StartsWith("BullPen"))
        return false;

    // Word, form number, word, set, word, subset; anything after is ignored.
    wxStringTokenizer tokens(name, " \t\r\n", wxTOKEN_STRTOK);
    wxString items[6];
    for (wxString& item : items)
    {
        if (!tokens.HasMoreTokens())
            return false;
        item = tokens.GetNextToken();
    }
    int number = 0;
    int setRead = 0;
    int subsetRead = 0;
    if (!ReadInt(items[1], number) || !ReadInt(items[3], setRead) || !ReadInt(items[5], subsetRead))
        return false;
    // Outputs are written only once all three numbers have been read, so callers can preload
    // defaults that survive a failure.
    formNumber = number;
    set = setRead;
    subset = subsetRead;
    return true;
}

void Form::SetName(const std::string& name)
{
    // CopyFrom turns this flag off; a real change of name turns it on, so from then on the form
    // clears its performers' records when it goes.
    if (name != GetName())
        _notifyPerformerOnDelete = true;
    GroupableObject::SetName(name);
    // Read after the base class has taken the new name, because this text is what goes into each
    // performer's record.
    const wxString text = NameText();
    for (auto& dot : _dotList)
        dot->AssignPerformerForm(text);
}

// ---------------------------------------------------------------------------
// Dots

void Form::DeleteAllDots(bool notify)
{
    wxLogStatus("Form::DeleteAllDots");
    // HasPerformer runs first and clears names the performer list no longer knows, so the stored
    // name used next belongs to a known performer.
    for (auto& dot : _dotList)
        if (notify && dot->HasPerformer())
            SeamSlot<PerformerLink>::Get().RemoveFormWithName(dot->GetStoredName(), NameText());
    _dotList.clear();
}

void Form::RemoveEmptyDots()
{
    // Walks from the back so that erasing does not shift the dots still to be visited, and stops
    // at two dots. With five dots and a performer only on dot 0, dots 4, 3 and 2 go and the empty
    // dot 1 stays.
    for (int i = static_cast<int>(_dotList.size()) - 1; i >= 0 && _dotList.size() > 2; --i)
        if (!_dotList[i]->HasPerformer())
            _dotList.erase(_dotList.begin() + i);
    // Erasing may have shifted the dots that _lastSelection points to, so reversing that selection
    // is switched off until the next InsertGroup.
    _canReverseLastSelection = false;
}

void Form::CreateFirstDot(const VECTOR3& position)
{
    if (_dotList.empty())
        _dotList.push_back(std::make_unique<Dot>(GetSelf(), position));
}

// Dots hold only a weak link to their form, and without it SetPerformer records an empty form name
// and MovePerformerToDot does nothing. Call this once a shared_ptr holds the form if its dots were
// made or loaded earlier.
void Form::ReownDots()
{
    const FormWeakPtr self = GetSelf();
    for (auto& dot : _dotList)
        dot->SetForm(self);
}

Dot* Form::NewDotAt(int index, const VECTOR3& position)
{
    // Out-of-range indices are pulled to the nearest end, and an index equal to the size appends.
    // Dots from the index on move up by one, so indices held elsewhere may then name a different
    // dot.
    index = std::clamp(index, 0, static_cast<int>(_dotList.size()));
    auto it = _dotList.insert(_dotList.begin() + index, std::make_unique<Dot>(GetSelf(), position));
    return it->get();
}

// Moves dot i while leaving its performer on it, or appends when i is exactly one past the end.
// Larger or negative values are not checked, so dots must be placed in ascending order without
// gaps.
void Form::PlaceDot(int i, const VECTOR3& position)
{
    if (i == static_cast<int>(_dotList.size()))
        _dotList.push_back(std::make_unique<Dot>(GetSelf(), position));
    else
        _dotList[i]->SetPosition(position);
}

void Form::TrimDots(int count)
{
    // A performer on a dot that goes is released: kept, its record would
    // name a form that holds it on no dot, be saved so, and outlive the
    // form when it is deleted.
    count = std::max(count, 0);
    while (static_cast<int>(_dotList.size()) > count)
    {
        Dot& dot = *_dotList.back();
        // PopPerformer decides whether the record is really cleared: a form with
        // _notifyPerformerOnDelete off leaves it in place.
        if (dot.HasPerformer())
            dot.PopPerformer(NameText());
        _dotList.pop_back();
    }
}

VECTOR3 Form::GetNearestDot(const VECTOR3& point, int& index) const
{
    // Distances are squared, so this limit stands for about 316 units. When no dot is nearer than
    // that, index stays 0 and a default point is returned.
    float best = 100000.0f;
    const Dot* nearest = nullptr;
    index = 0;
    for (std::size_t i = 0; i < _dotList.size(); ++i)
    {
        const float d = Distance2(_dotList[i]->GetPosition(), point);
        if (d < best)
        {
            best = d;
            nearest = _dotList[i].get();
            index = static_cast<int>(i);
        }
    }
    return nearest ? nearest->GetPosition() : VECTOR3();
}

// Same squared limit as GetNearestDot, but occupied dots are passed over. A default point comes
// back when no empty dot qualifies, and no index tells the caller so.
VECTOR3 Form::GetNearestEmptyDotPosition(const VECTOR3& point)
{
    float best = 100000.0f;
    VECTOR3 result;
    for (auto& dot : _dotList)
    {
        if (dot->HasPerformer())
            continue;
        const float d = Distance2(dot->GetPosition(), point);
        if (d < best)
        {
            best = d;
            result = dot->GetPosition();
        }
    }
    return result;
}

// Stored unchecked; DrawDots and PlaceGroupOnSpan clamp the values to the dots present when they
// use them.
void Form::SetDropSpan(int first, int last)
{
    _dropFirst = first;
    _dropLast = last;
}

void Form::DrawDots(unsigned int renderMode, bool firstDotOverSpan)
{
    const int count = static_cast<int>(_dotList.size());
    if (_highlighted)
    {
        glColor4f(0.0f, 0.3f, 1.0f, 1.0f);
        glLineWidth(3.0f);
        if (IsRenderMode(renderMode) && count > 0)
        {
            // The span may date from before dots were removed, so both ends are clamped; count > 0
            // keeps the clamp's bounds in order.
            const VECTOR3& a = _dotList[std::clamp(_dropFirst, 0, count - 1)]->GetPosition();
            const VECTOR3& b = _dotList[std::clamp(_dropLast, 0, count - 1)]->GetPosition();
            // The span's line lies where its dots lie; only the dots are lifted.
            glBegin(GL_LINES);
            glVertex3f(a.x, a.y, a.z);
            glVertex3f(b.x, b.y, b.z);
            glEnd();
        }
    }
    if (!IsRenderMode(renderMode) || count == 0)
        return;
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, 0.02f);
    for (int i = 0; i < count; ++i)
    {
        // The order of these tests is the order of precedence: dot 0 keeps its own colour over the
        // span only when firstDotOverSpan is set, and the span colour wins over the selected one.
        if (i == 0 && firstDotOverSpan)
            glColor3f(0.8f, 0.0f, 0.8f);
        else if (_highlighted && IsInDropSpan(i))
            glColor4f(0.0f, 0.3f, 1.0f, 1.0f);
        else if (i == 0)
            glColor3f(0.8f, 0.0f, 0.8f);
        else if (IsSelected())
            glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
        else
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        const VECTOR3& p = _dotList[i]->GetPosition();
        glPushMatrix();
        glTranslatef(p.x, p.y, 0.0f);
        SeamSlot<ViewServices>::Get().DrawDot();
        glPopMatrix();
    }
    glPopMatrix();
}

// ---------------------------------------------------------------------------
// Drop spans and groups

VECTOR3 Form::FindDropSpan(const VECTOR3& point, int n)
{
    const int count = static_cast<int>(_dotList.size());
    if (GetNumDots() == 0 || count == 0)
        return VECTOR3(0.0f, 0.0f, 100.0f);
    int k = 0;
    const VECTOR3 pos = GetNearestDot(point, k);
    if (n <= 1)
    {
        _dropFirst = _dropLast = k;
        return pos;
    }
    auto occupied = [this](int i) { return _dotList[i]->HasPerformer(); };
    int first = k;
    int last = k;
    if (k == 0)
    {
        // From the first dot the run only grows upward. With six empty dots and n = 3, dot 0
        // leaves 2, dot 1 leaves 1 and dot 2 leaves 0, giving the span 0 to 2. An occupied dot
        // ends the run but is included in it, which lets PlaceGroupOnSpan see that this end is
        // taken.
        if (!occupied(0))
            --n;
        last = count - 1;
        for (int j = 1; j < count; ++j)
        {
            if (occupied(j) || --n == 0)
            {
                last = j;
                break;
            }
        }
    }
    else if (k == count - 1)
    {
        // Mirror of the case above: from the last dot the run only grows downward.
        if (!occupied(k))
            --n;
        first = 0;
        for (int i = k - 1; i >= 0; --i)
        {
            if (occupied(i) || --n == 0)
            {
                first = i;
                break;
            }
        }
    }
    else
    {
        // Between the ends the run starts as a pair, the nearest dot and whichever neighbour lies
        // closer to the point; a tie takes the higher index.
        if (Distance2(_dotList[k + 1]->GetPosition(), point) > Distance2(_dotList[k - 1]->GetPosition(), point))
            first = k - 1;
        else
            last = k + 1;
        bool down = true;
        bool up = true;
        if (occupied(first))
            down = false;
        else if (--n, first == 0)
            down = false;
        if (occupied(last))
            up = false;
        else if (last == count - 1)
        {
            --n;
            up = false;
        }
        else if (n > 0)
            --n;
        // Grows by one dot upward, then one downward, stopping before occupied dots. With ten
        // empty dots, n = 5 and a starting pair of 4 and 5, n is already 3; the run takes 6, 3 and
        // 7 and ends as 3 to 7.
        while (n > 0)
        {
            if (up)
            {
                if (last + 1 < count && !occupied(last + 1))
                {
                    ++last;
                    --n;
                }
                else
                    up = false;
            }
            if (n <= 0)
                break;
            if (down)
            {
                if (first - 1 >= 0 && !occupied(first - 1))
                {
                    --first;
                    --n;
                }
                else
                    down = false;
            }
            if (!up && !down)
                break;
        }
    }
    _dropFirst = first;
    _dropLast = last;
    return pos;
}

// The closed-form counterpart of FindDropSpan: indices wrap, so no dot is an end and the run
// always starts as a pair. The resulting first may be greater than last, meaning that the span
// crosses from the last dot to dot 0.
VECTOR3 Form::FindDropSpanAround(const VECTOR3& point, int n)
{
    const int count = static_cast<int>(_dotList.size());
    if (GetNumDots() == 0 || count == 0)
        return VECTOR3(0.0f, 0.0f, 100.0f);
    int k = 0;
    const VECTOR3 pos = GetNearestDot(point, k);
    if (n <= 1 || count == 1)
    {
        _dropFirst = _dropLast = k;
        return pos;
    }
    auto next = [count](int i) { return (i + 1) % count; };
    auto previous = [count](int i) { return (i + count - 1) % count; };
    auto occupied = [this](int i) { return _dotList[i]->HasPerformer(); };
    // With eight empty dots, nearest dot 0, dot 7 the closer neighbour and n = 4, the pair is 7
    // and 0. Growth then takes 1 forward and 6 backward, so the span runs from 6 to 1 through 7
    // and 0.
    int first = k;
    int last = next(k);
    if (Distance2(_dotList[next(k)]->GetPosition(), point) > Distance2(_dotList[previous(k)]->GetPosition(), point))
    {
        last = k;
        first = previous(k);
    }
    bool backClosed = occupied(first);
    if (!backClosed)
        --n;
    bool forwardClosed = occupied(last);
    if (!forwardClosed && n > 0)
        --n;
    // The span never runs all the way round onto itself.
    while (n > 0)
    {
        if (!forwardClosed)
        {
            const int candidate = next(last);
            if (candidate != first && !occupied(candidate))
            {
                last = candidate;
                --n;
            }
            else
                forwardClosed = true;
        }
        if (n <= 0)
            break;
        if (!backClosed)
        {
            const int candidate = previous(first);
            if (candidate != last && !occupied(candidate))
            {
                first = candidate;
                --n;
            }
            else
                backClosed = true;
        }
        if (forwardClosed && backClosed)
            break;
    }
    _dropFirst = first;
    _dropLast = last;
    return pos;
}

// Only writes this form's name into the members' records and starts a fresh last selection;
// seating them on dots is left to PlaceGroupOnSpan. The selection is reset even for a null group.
void Form::InsertGroup(const PerformerGroup* group)
{
    wxLogStatus("Form::InsertGroup formName=%s", NameText());
    _lastSelection.clear();
    _canReverseLastSelection = true;
    if (!group)
        return;
    PerformerLink& link = SeamSlot<PerformerLink>::Get();
    const int count = link.GroupCount(*group);
    for (int i = 0; i < count; ++i)
    {
        const wxString member = link.GroupMember(*group, i);
        // MoveAllPerformers takes a performer off the form when its record lacks the form's name,
        // so this record has to exist before that call.
        if (!member.empty())
            link.SetForm(member, NameText());
    }
}

// Seats the members in group order, one dot each, and appends each dot used to _lastSelection,
// which ReverseSelectedDotPerformers relies on. Dots added on the way start at a default point and
// have to be laid out afterwards.
void Form::PlaceGroupOnSpan(const PerformerGroup* group, bool around)
{
    if (!group)
        return;
    PerformerLink& link = SeamSlot<PerformerLink>::Get();
    const int members = link.GroupCount(*group);
    // A span left from before the dots changed names no dot past the end.
    const int size = static_cast<int>(_dotList.size());
    // std::clamp needs its upper bound not below its lower one, hence the separate case for a form
    // without dots.
    const int first = size == 0 ? 0 : std::clamp(_dropFirst, 0, size - 1);
    const int last = size == 0 ? 0 : std::clamp(_dropLast, 0, size - 1);
    auto put = [&](int index, int member) {
        const wxString name = link.GroupMember(*group, member);
        if (name.empty())
            return;
        _dotList[index]->SetPerformer(name);
        _lastSelection.push_back(index);
    };

    if (around && size > 0)
    {
        // An occupied first dot keeps its place, and the group starts just after it.
        int index = _dotList[first]->HasPerformer() ? (first + 1) % size : first;
        for (int m = 0; m < members; ++m)
        {
            // Inserting before an occupied dot pushes that dot and its performer one index on, so
            // nobody is replaced.
            if (_dotList[index]->HasPerformer())
                NewDotAt(index, VECTOR3());
            put(index, m);
            // Taken from the current size, as the list may just have grown.
            index = (index + 1) % static_cast<int>(_dotList.size());
        }
        return;
    }

    // With both ends empty the group takes existing dots in order and adds new ones only past the
    // end. Otherwise each occupied dot met is pushed on by a new one: for a span 2 to 3 with both
    // occupied, two members get new dots 3 and 4, and the old dot 3 becomes 5.
    const bool fill = size == 0 || (!_dotList[first]->HasPerformer() && !_dotList[last]->HasPerformer());
    int index = size == 0 ? 0 : first;
    if (!fill && _dotList[first]->HasPerformer())
        ++index;
    for (int m = 0; m < members; ++m)
    {
        if (index >= static_cast<int>(_dotList.size()))
            NewDotAt(static_cast<int>(_dotList.size()), VECTOR3());
        else if (!fill && _dotList[index]->HasPerformer())
            NewDotAt(index, VECTOR3());
        put(index, m);
        ++index;
    }
}

// ---------------------------------------------------------------------------
// Interaction

const FormLooks& Form::GetLooks() const
{
    // Static, so the returned reference stays valid after the call.
    static const FormLooks none;
    return none;
}

void Form::Highlight()
{
    _highlighted = true;
    ApplyLook(GetLooks().highlight);
}

void Form::Unhighlight()
{
    _highlighted = false;
    // A selected form takes its selected look back without being selected
    // anew, which would open its tool and the forms mode in the middle of
    // the performers' drag that passed over it.
    if (IsSelected())
        Select(false);
    else
        ApplyLook(GetLooks().unhighlight);
}

void Form::MarkSelected()
{
    _state = kFormSelected;
    UpdateWidgets(true);
}

void Form::Select(bool onlyFormSelected)
{
    MarkSelected();
    const FormLooks& looks = GetLooks();
    ApplyLook(looks.select);
    // shared_from_this needs a living shared_ptr owner, which SelfExists confirms first. A toolId
    // of 0 means the form has no tool to open.
    if (onlyFormSelected && looks.toolId != 0 && SelfExists())
        SeamSlot<FormServices>::Get().SelectFormTool(looks.toolId, boost::const_pointer_cast<Form>(shared_from_this()));
}

void Form::Hover()
{
    _state = kFormHover;
    ApplyLook(GetLooks().hover);
}

void Form::Deselect()
{
    _state = kFormNormal;
    const FormLooks& looks = GetLooks();
    ApplyLook(looks.deselect);
    if (looks.toolId != 0)
        SeamSlot<FormServices>::Get().ReleaseFormFromTool(looks.toolId, NameText());
}

void Form::OnMouseEnter(int, const unsigned int*)
{
    if (!IsSelected())
        Hover();
}

void Form::OnMouseLeave()
{
    // Only a hovering form falls back to normal; a selected one keeps its state and look when the
    // mouse leaves.
    if (_state != kFormHover)
        return;
    _state = kFormNormal;
    ApplyLook(GetLooks().leave);
}

// ---------------------------------------------------------------------------
// Copies and transforms

Form& Form::CopyFrom(const Form& other)
{
    if (&other == this)
        return *this;
    _rotateWidget = other._rotateWidget;
    _expandWidget = other._expandWidget;
    // SetName would write the copied name into the records of performers still on this form's old
    // dots, which are dropped a few lines below.
    SetNameOnly(other.GetName());
    // A copy never clears its performers' records when it goes.
    _notifyPerformerOnDelete = false;
    _type = other._type;
    _canReverseLastSelection = other._canReverseLastSelection;
    _labelSide1 = other._labelSide1;
    _labelAlternate = other._labelAlternate;
    DeleteAllDots(false);
    const FormWeakPtr self = GetSelf();
    for (const auto& dot : other._dotList)
    {
        // The assignment brings over the name and position only, so each new dot belongs to this
        // form and not to the source.
        _dotList.push_back(std::make_unique<Dot>(self));
        *_dotList.back() = *dot;
    }
    _lastSelection = other._lastSelection;
    return *this;
}

void Form::SetRotateAngle(float degrees)
{
    _rotateWidget.SetAngle(degrees);
}

void Form::SetRotateCentre(const VECTOR3& centre)
{
    _rotateWidget.SetCenter(VECTOR2(centre));
}

// The base version only shows the current angle as text and ignores both arguments; it moves
// nothing.
void Form::RotateByHandle(const VECTOR3&, int)
{
    SeamSlot<FormServices>::Get().ShowRotateText(_rotateWidget.GetAngleText());
}

void Form::MoveBy(const VECTOR3& delta)
{
    // A move is expressed as dragging the rotate widget's centre by delta, so it takes the same
    // path as a drag by hand.
    const VECTOR2 target = _rotateWidget.GetCenter() + VECTOR2(delta.x, delta.y);
    RotateByHandle(VECTOR3(target), WidgetRotate::kNameCentre);
    // The order matters: MoveAllPerformers sends performers to the dots' current positions, so the
    // dots must be found again first.
    CalculateVertices();
    FindDots();
    MoveAllPerformers();
    UpdateWidgets(true);
}

void Form::Rotate(const WidgetRotate& source, const VECTOR3& handlePosition, int handle, double angle)
{
    // The centre is taken over before turning, so that this form turns about the source's centre
    // instead of its own. Only the turning handle uses the angle; other handles work from the
    // position.
    _rotateWidget.SetCenter(source.GetCenter());
    if (handle == WidgetRotate::kNameHandle)
        RotateByAngle(angle);
    else
        RotateByHandle(handlePosition, handle);
    CalculateVertices();
    FindDots();
    MoveAllPerformers();
    UpdateWidgets(true);
}

void Form::ExpandWithWidget(const WidgetExpand& source, const VECTOR3& handlePosition, int handle)
{
    // Taken over before Expand, because ExpandPoints scales the points through this form's own
    // widget.
    _expandWidget = source;
    Expand(handlePosition, handle);
    CalculateVertices();
    FindDots();
    MoveAllPerformers();
    UpdateLabelsIfFollowing();
}

void Form::UpdateLabelsIfFollowing()
{
    if (SeamSlot<FormServices>::Get().AdjustLabelsOnForms())
        SetPerformerLabels(true);
}

void Form::PlaceWidgetsOnBox(const BoundingBox& box, bool recentreRotate)
{
    // The null point lists make these drags adjust the widgets alone; no points of the form are
    // handed over to be moved.
    if (recentreRotate)
        _rotateWidget.Drag(box.GetCentre(), WidgetRotate::kNameCentre, nullptr);
    _expandWidget.Drag(VECTOR3(box.GetRightmost().x, box.GetTopmost().y, 0.0f), WidgetExpand::kNameMax, nullptr);
    _expandWidget.Drag(VECTOR3(box.GetLeftmost().x, box.GetBottommost().y, 0.0f), WidgetExpand::kNameMin,
                             nullptr);
}

namespace
{
// The points as field points for a widget, taken back afterwards.
void WithFieldPoints(VECTOR2* points, int count, const std::function<void(const std::vector<VECTOR3*>&)>& apply)
{
    // Filled completely before any addresses are taken, because a vector that grows would leave
    // the pointers dangling.
    std::vector<VECTOR3> field(points, points + count);
    std::vector<VECTOR3*> list;
    for (VECTOR3& point : field)
        list.push_back(&point);
    apply(list);
    for (int i = 0; i < count; ++i)
        points[i] = VECTOR2(field[i]);
}
} // namespace

bool Form::ReadHandleDrag(double x, double y, int nameCount, const unsigned int* names, HandleDrag& drag)
{
    // At least three pick names are needed, since the handle is the third. A fourth, when present,
    // is the part of the handle, otherwise 0. On failure drag is left untouched.
    if (nameCount < 3 || !names)
        return false;
    drag.pointer = VECTOR3(float(x), float(y), 0.0f);
    drag.snapped = SeamSlot<ViewServices>::Get().SnapToGrid(drag.pointer);
    drag.handle = static_cast<int>(names[2]);
    drag.sub = nameCount > 3 ? static_cast<int>(names[3]) : 0;
    return true;
}

const VECTOR3& Form::HandleDrag::RotateTarget() const
{
    // The centre lands on grid points, while the other parts follow the raw pointer so that
    // turning stays smooth.
    return sub == WidgetRotate::kNameCentre ? snapped : pointer;
}

void Form::ExpandPoints(VECTOR2* points, int count, const VECTOR3& handlePosition, int handle)
{
    WithFieldPoints(points, count, [&](const std::vector<VECTOR3*>& list) {
        _expandWidget.Drag(handlePosition, handle, &list);
    });
}

void Form::RotatePointsBy(VECTOR2* points, int count, double degrees)
{
    WithFieldPoints(points, count, [&](const std::vector<VECTOR3*>& list) { _rotateWidget.RotatePoints(degrees, &list); });
}

void Form::RotatePointsByHandle(VECTOR2* points, int count, const VECTOR3& handlePosition, int handle)
{
    WithFieldPoints(points, count, [&](const std::vector<VECTOR3*>& list) {
        _rotateWidget.Drag(handlePosition, handle, &list);
    });
}

void Form::DrawExpandWidget(unsigned int renderMode, bool show)
{
    // glLoadName replaces the top of the name stack, so a slot of its own is pushed to preserve
    // the caller's name. Push and pop run even when nothing is shown, which keeps the stack
    // balanced.
    glPushName(0);
    if (show)
    {
        glLoadName(WidgetExpand::kNameWidget);
        _expandWidget.Draw(renderMode);
    }
    glPopName();
}

void Form::DrawOnPath(const Bezier& nodes, const Bezier& path, unsigned int renderMode, bool showHandles,
                      const std::function<void()>& extra)
{
    glPushName(0);
    if (showHandles && IsSelected())
    {
        BullPen::DrawBezierNodes(nodes, renderMode, true);
        if (extra)
            extra();
    }
    DrawDots(renderMode);
    // From here on picks report the path segment, so this has to come after the dots are drawn.
    glLoadName(Bezier::kPickSegment);
    BullPen::DrawBezierControlPoints(path, showHandles, renderMode);
    glPopName();
}

// ---------------------------------------------------------------------------
// Performers on the form

void Form::InsertGroupOnRow(const PerformerGroup* group, SpacingLocks& locks, const std::function<void(int)>& setNumDots)
{
    // The qualified call picks Form's own version even if a kind overrides InsertGroup, so such an
    // override could use this helper without calling itself.
    Form::InsertGroup(group);
    locks.numDots = true;
    locks.interval = false;
    PlaceGroupOnSpan(group, false);
    // Placing may have added dots, so the count is reported afterwards and before the performers
    // are moved to the dots.
    setNumDots(GetDotCount());
    Unhighlight();
    MoveAllPerformers();
    UpdateLabelsIfFollowing();
}

void Form::MoveAllPerformers()
{
    PerformerLink& link = SeamSlot<PerformerLink>::Get();
    for (auto& dot : _dotList)
    {
        const wxString name = dot->GetPerformerName();
        if (name.empty())
            continue;
        // The performer's own record decides: if it no longer names this form, the dot is emptied
        // instead of pulling the performer over.
        if (link.HasForm(name, NameText()))
        {
            dot->MovePerformerToDot();
        }
        else
        {
            wxLogError("Form::MoveAllPerformers: performer %s doesn't have this form=%s", name, NameText());
            dot->SetPerformer(wxString());
        }
    }
    UpdateLabelsIfFollowing();
}

void Form::RemoveAllPerformers(bool pop)
{
    wxLogStatus("Form::RemoveAllPerformers formName=%s", NameText());
    for (auto& dot : _dotList)
    {
        if (pop && dot->HasPerformer())
            dot->PopPerformer(NameText());
        // Set empty in every case: a dot already empty warns so.
        dot->SetPerformer(wxString());
    }
}

void Form::RemoveAllPerformersExceptGroup(const PerformerGroup* group, bool pop)
{
    wxLogStatus("Form::RemoveAllPerformersExceptGroup formName=%s", NameText());
    if (!pop)
        return;
    PerformerLink& link = SeamSlot<PerformerLink>::Get();
    // A null group counts as having no members, so no performer is kept.
    const int members = group ? link.GroupCount(*group) : 0;
    for (auto& dot : _dotList)
    {
        const wxString name = dot->GetPerformerName();
        bool inGroup = false;
        for (int m = 0; m < members && !inGroup; ++m)
            inGroup = link.GroupMember(*group, m) == name;
        // Group members stay on their dots with their records untouched.
        if (!inGroup)
        {
            dot->PopPerformer(NameText());
            dot->SetPerformer(wxString());
        }
    }
}

void Form::RemovePerformerByName(const wxString& name)
{
    wxLogStatus("Form::RemovePerformerByName formName=%s, performerName=%s", NameText(), name);
    const int index = FindDotIndexByPerformer(name);
    if (index >= 0)
    {
        _dotList[index]->PopPerformer(NameText());
        _dotList[index]->SetPerformer(wxString());
    }
}

// Returns true only when both performers were on the form and changed places. If only p is here, q
// takes over its dot, p is released, and the result is false.
bool Form::SwapPerformerOnDot(const wxString& p, const wxString& q)
{
    wxLogStatus("Form::SwapPerformerOnDot: formName=%s", NameText());
    const int e = FindDotIndexByPerformer(p);
    if (e < 0)
    {
        wxLogError("Form::SwapPerformerOnDot: Could not find performer %s on form %s", p, NameText());
        return false;
    }
    const int h = FindDotIndexByPerformer(q);
    if (h < 0)
    {
        _dotList[e]->SetPerformer(q);
        return false;
    }
    // Both performers already have this form in their records, so plain assignment is enough.
    // Their positions are not changed here.
    _dotList[e]->SetPerformerName(q);
    _dotList[h]->SetPerformerName(p);
    return true;
}

void Form::ShiftPerformers(int delta)
{
    const int n = static_cast<int>(_dotList.size());
    if (n == 0)
        return;
    // Any shift is taken round the form as many times as it goes.
    const int start = ((delta % n) + n) % n;
    // All names are copied first, since writing in place would overwrite names still to be read.
    std::vector<wxString> names;
    names.reserve(n);
    for (int i = 0; i < n; ++i)
        names.push_back(_dotList[(start + i) % n]->GetStoredName());
    for (int i = 0; i < n; ++i)
        _dotList[i]->SetPerformerName(names[i]);
    MoveAllPerformers();
    for (int& k : _lastSelection)
        k = ((k - start) % n + n) % n;
}

void Form::ReversePerformers()
{
    const int n = static_cast<int>(_dotList.size());
    if (n == 0)
        return;
    // Swaps pairs from the outside in; with an odd count the middle dot keeps its performer.
    for (int i = 0; i < n / 2; ++i)
    {
        const wxString a = _dotList[i]->GetStoredName();
        _dotList[i]->SetPerformerName(_dotList[n - 1 - i]->GetStoredName());
        _dotList[n - 1 - i]->SetPerformerName(a);
    }
    MoveAllPerformers();
    for (int& k : _lastSelection)
        k = n - 1 - k;
}

// Reverses only the performers seated by the last group placement, in the order they were placed.
// For a selection of 3, 4, 5, dots 3 and 5 swap and 4 stays. The selection itself is unchanged, so
// a second call restores the order.
void Form::ReverseSelectedDotPerformers()
{
    if (!_canReverseLastSelection || _lastSelection.empty())
        return;
    const int n = static_cast<int>(_dotList.size());
    const int m = static_cast<int>(_lastSelection.size());
    for (int i = 0; i < m / 2; ++i)
    {
        const int a = _lastSelection[i];
        const int b = _lastSelection[m - 1 - i];
        // Indices left from before the dots changed are skipped.
        if (a < 0 || a >= n || b < 0 || b >= n)
            continue;
        const wxString name = _dotList[a]->GetStoredName();
        _dotList[a]->SetPerformerName(_dotList[b]->GetStoredName());
        _dotList[b]->SetPerformerName(name);
    }
    MoveAllPerformers();
}

PerformerGroup* Form::MakePerformerGroup()
{
    // Handed back as a raw pointer that the form neither keeps nor deletes.
    auto* group = new PerformerGroup(GetName(), false, false);
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    for (auto& dot : _dotList)
    {
        const wxString name = dot->GetPerformerName();
        if (name.empty())
            continue;
        if (const boost::shared_ptr<Performer> performer = list->GetPerformerByName(name))
            group->Add(performer);
    }
    return group;
}

int Form::CountPerformers()
{
    int count = 0;
    for (auto& dot : _dotList)
        count += dot->HasPerformer() ? 1 : 0;
    return count;
}

int Form::FindDotIndexByPerformer(const wxString& name)
{
    // Without this test an empty name would match the first empty dot.
    if (name.empty())
        return -1;
    for (std::size_t i = 0; i < _dotList.size(); ++i)
        if (_dotList[i]->GetPerformerName() == name)
            return static_cast<int>(i);
    return -1;
}

bool Form::SetPerformerOnEmptyDot(const wxString& name, int index)
{
    if (index < 0 || index >= static_cast<int>(_dotList.size()) || _dotList[index]->HasPerformer())
        return false;
    _dotList[index]->SetPerformer(name);
    // SetPerformer takes the form's name from the dot's owner; this second write records the right
    // name even when the dot has no living owner.
    _dotList[index]->AssignPerformerForm(NameText());
    return true;
}

// ---------------------------------------------------------------------------
// JSON

void Form::EmitJsonRapid(rapidjson::Value& value, JsonAllocator& allocator) const
{
    // An object that already has members is kept, and the members here are added to it.
    if (!value.IsObject())
        value.SetObject();
    value.AddMember("id", rapidjson::Value(GetName().c_str(), static_cast<rapidjson::SizeType>(GetName().size()), allocator),
                    allocator);
    // Alternate takes precedence, so the side is not written while alternate is on.
    const char* label = _labelAlternate ? "alternate" : (_labelSide1 ? "side1" : "side2");
    value.AddMember("labelPosition", rapidjson::StringRef(label), allocator);
    value.AddMember("rotationAngle", srd::archive::Finite(_rotateWidget.GetAngle(), "Form::rotationAngle"),
                    allocator);
    rapidjson::Value product(rapidjson::kObjectType);
    product.AddMember("notifyPerformerOnDelete", _notifyPerformerOnDelete, allocator);
    value.AddMember("stridera", product, allocator);
    rapidjson::Value dots(rapidjson::kArrayType);
    for (const auto& dot : _dotList)
    {
        rapidjson::Value element;
        dot->EmitJsonRapid(element, allocator);
        dots.PushBack(element, allocator);
    }
    value.AddMember("dots", dots, allocator);
}

void Form::ImportJsonRapid(const rapidjson::Value& value)
{
    if (!value.IsObject())
        return;
    const auto id = value.FindMember("id");
    if (id != value.MemberEnd() && id->value.IsString())
        SetNameOnly(std::string(id->value.GetString(), id->value.GetStringLength()));
    const auto label = value.FindMember("labelPosition");
    if (label != value.MemberEnd() && label->value.IsString())
    {
        const std::string text = label->value.GetString();
        if (text == "alternate")
        {
            _labelAlternate = true;
        }
        else
        {
            // Any text other than "side2" and "alternate" counts as side 1. The alternate case
            // above leaves _labelSide1 as it was.
            _labelSide1 = text != "side2";
            _labelAlternate = false;
        }
    }
    float angle = 0.0f;
    if (formjson::ReadNumber(value, "rotationAngle", angle) && std::isfinite(angle))
        SetRotateAngle(angle);
    if (const rapidjson::Value* product = formjson::FindObject(value, "stridera"))
        formjson::ReadBool(*product, "notifyPerformerOnDelete", _notifyPerformerOnDelete);
    // Dots are replaced only when the array is present; otherwise the current ones stay. The old
    // dots go without touching any performer's record.
    if (const rapidjson::Value* dots = formjson::FindArray(value, "dots"))
    {
        DeleteAllDots(false);
        const FormWeakPtr self = GetSelf();
        for (const auto& element : dots->GetArray())
        {
            if (!element.IsObject())
                continue;
            if (_dotList.size() >= kMaxDots)
            {
                wxLogWarning("Form::ImportJsonRapid: more than %zu dots; the rest are left out", kMaxDots);
                break;
            }
            auto dot = std::make_unique<Dot>(self);
            // The result is ignored on purpose of the count: a dot without a usable position still
            // joins the list and keeps its index.
            dot->ImportJsonRapid(element);
            _dotList.push_back(std::move(dot));
        }
    }
}

// ---------------------------------------------------------------------------
// Archive

template <class Archive>
void Form::save(Archive& ar, const unsigned int) const
{
    // The order of these writes is the stored format, and load has to read the same fields in the
    // same order.
    formarchive::SavePointers(ar, _dotList);
    ar << _type;
    ar << _labelSide1;
    ar << _labelAlternate;
    ar << _notifyPerformerOnDelete;
    ar << _rotateWidget;
    ar << boost::serialization::base_object<GroupableObject>(*this);
}

template <class Archive>
void Form::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<Form>(version, "Form");
    wxLogStatus("Form::Load");
    // A dot's archive data has no owner in it, so loaded dots depend on ReownDots for their link
    // to the form.
    formarchive::LoadPointers(ar, _dotList, "Form dots", kMaxDots);
    int type = 0;
    ar >> type;
    // The kind already knows its type; a stored code of another kind is a
    // damaged file.
    if (type != _type)
        throw srd::archive::Error("Form::load: type " + std::to_string(type) + " in a form of type " +
                                  std::to_string(_type));
    // Fields were added by version, so older data skips them and the members keep their present
    // values. Version 2 data, for instance, has the two label flags but neither the notify flag
    // nor the widget.
    if (version >= 2)
        ar >> _labelSide1 >> _labelAlternate;
    if (version >= 3)
        ar >> _notifyPerformerOnDelete;
    if (version >= 4)
        ar >> _rotateWidget;
    ar >> boost::serialization::base_object<GroupableObject>(*this);
}

template void Form::save(srd::archive::OutputArchive&, const unsigned int) const;
template void Form::load(srd::archive::InputArchive&, const unsigned int);

// ---------------------------------------------------------------------------
// Labels

float Form::ApplyLabelSide(float angle, int i) const
{
    // Side 1 turns the label half a circle, and alternate turns even-numbered dots once more. At
    // 90 degrees with both on, dot 0 stays at 90 and dot 1 gets -90. The result is not brought
    // back into 0 to 360.
    if (_labelSide1)
        angle -= 180.0f;
    if (_labelAlternate && i % 2 == 0)
        angle += 180.0f;
    return angle;
}

void Form::LabelPerformers(bool all, float length, const std::function<float(int)>& angleOf)
{
    int subset = 0;
    // Labels are written for the set and subset currently shown, not for those in the form's name.
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    PerformerLink& link = SeamSlot<PerformerLink>::Get();
    for (std::size_t i = 0; i < _dotList.size(); ++i)
    {
        const wxString name = _dotList[i]->GetPerformerName();
        if (name.empty() || (!all && !link.IsSelected(name)))
            continue;
        // Rotation gives the direction, which is then reduced to unit length because the length is
        // passed separately. The angle is asked for by dot index, so empty dots still count in an
        // alternating pattern.
        VECTOR2 direction = Vector2Rotate(VECTOR2(length, 0.0f), angleOf(static_cast<int>(i)));
        Vector2Normalize(direction);
        link.SetLabel(name, direction, length, set, subset);
    }
}
