#pragma once
// The abstract prop: what a performer carries or what stands on the field.
// A prop is a single Prop or several together (PropMulti). It has no data of
// its own.

#include "core/ArchiveSupport.h"
#include "core/Vector.h"

#include <boost/serialization/assume_abstract.hpp>
#include <rapidjson/document.h>

class wxDC;
class wxPoint;

class PropBase
{
public:
    virtual ~PropBase() = default;

    virtual void ImportJsonRapid(const rapidjson::Value& value) = 0;
    // Draws the footprint on a page at 100 pixels a field unit: origin is the
    // owner's place on the page, facing its turn in degrees. A selected prop
    // is red unless noHighlight asks for its own colour.
    virtual void Draw2D(wxDC& dc, bool noHighlight, bool selected, float facing, const wxPoint& origin) const = 0;
    // Draws the prop with OpenGL; the owner's place and turn are applied.
    // Selected, its edges take the highlight colour and line width.
    virtual void Draw3D(unsigned int renderMode, bool selected, const VECTOR3& highlight, float lineWidth) = 0;
    // Adds "props" to the owner's object: an array of prop objects.
    virtual void EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const = 0;
    // 0 for a single prop, 1 for several.
    virtual int GetKind() const = 0;
    // The height a performer at the point stands at on the prop, whose owner
    // stands at base turned by rotation degrees; 0 off the prop.
    virtual float GetStandHeight(const VECTOR3& point, const VECTOR3& base, float rotation) const = 0;
    virtual bool IsMulti() const = 0;
    virtual bool IsStandable() const = 0;
    virtual void SetStandable(bool standable) = 0;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, unsigned int version)
    {
        if (Archive::is_loading::value)
            srd::archive::CheckVersion<PropBase>(version, "PropBase");
    }
};

BOOST_SERIALIZATION_ASSUME_ABSTRACT(PropBase)
STRIDERA_ARCHIVE_CLASS(PropBase, 4)
STRIDERA_EXPORT_KEY(PropBase)
