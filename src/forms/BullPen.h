#pragma once
// The bull pen of the field scene: the holding area beyond the top edge of
// the canvas where performers wait while they stand on no form of their own.
// Each group put into it becomes one line form, and the lines stand in rows,
// in the same place in every set. Form i is named
// "BullPen <i> Set 1 Subset 0".
//
// This source also holds the drawing of Bezier paths (segments, nodes and
// control points with their picking names) used by curve forms, curve motion
// paths and selection shapes; those are class-level operations that use no
// bull pen state.

#include <boost/serialization/split_member.hpp>

#include "core/ArchiveSupport.h"
#include "core/BoundingBox.h"
#include "forms/FormTypes.h"

#include <rapidjson/document.h>
#include <wx/string.h>

#include <vector>

class Bezier;
class PerformerGroup;

class BullPen
{
public:
    BullPen();
    // The rows go with the field scene, which goes at exit, when the
    // performer list may be gone already: their performers are not told.
    ~BullPen();

    // Adds a line form holding the group's performers (the group is not
    // kept), then tidies the rows.
    void InsertGroup(const PerformerGroup* group);
    // Lays the forms out in rows beyond the canvas edge and gives their
    // performers in every set the place they have in set 1.
    void ArrangeForms();
    // Form i becomes "BullPen <i> Set 1 Subset 0".
    void RenameForms();
    // Deletes the forms on which no performer stands.
    void RemoveEmptyForms();
    // Takes the performer out of the bull pen form of that name; without
    // such a form, the performer forgets the name.
    void RemovePerformer(const wxString& formName, const wxString& performerName);
    // The white area behind the rows.
    void Draw(unsigned int renderMode) const;
    // Adds "forms": each form's own JSON object, in row order.
    void EmitJsonRapid(rapidjson::Value& parent, rapidjson::MemoryPoolAllocator<>& allocator) const;
    // Replaces the forms by the line forms of "forms" (they keep the names
    // they were read with) and lays them out.
    void ImportJsonRapid(const rapidjson::Value& parent);

    const std::vector<FormPtr>& GetForms() const { return _forms; }
    const BoundingBox& GetBounds() const { return _bounds; }

    // Handles are marbles that keep their size on screen: red for the
    // control points, yellow for the nodes.
    // Picking names read (caller's names, 1, segment, control point) for a
    // control point and (caller's names, 3, segment) for a segment.
    static void DrawBezierControlPoints(const Bezier& path, bool showHandles, unsigned int renderMode);
    // Picking names read (caller's names, node); the end nodes are drawn only
    // when includeEnds is set.
    static void DrawBezierNodes(const Bezier& path, unsigned int renderMode, bool includeEnds);
    static void DrawBezierSegments(const Bezier& path, unsigned int renderMode);
    static void DrawBezierSegment(const Bezier& path, int segment, unsigned int renderMode);

private:
    // The archive form inside the scene's archive: the forms as the subsets
    // store theirs. Loading gives formless rows a first dot, drops the rows
    // without performers and lays the rest out.
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    std::vector<FormPtr> _forms;
    BoundingBox _bounds{false};

    // The rows just read: the empty ones go, the rest are laid out.
    void prv_SettleReadRows();
};

STRIDERA_ARCHIVE_CLASS(BullPen, 1)
