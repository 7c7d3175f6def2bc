/*
 * Holds several single props as raw pointers that it owns, and passes drawing, height and export
 * on to each of them in order. Props come in through AddProp, JSON import, copying or an archive,
 * and are deleted by RemoveProp or Clear, which the destructor, CopyFrom and load use.
 */
#include "equipment/PropMulti.h"

#include "core/Archives.h"
#include "motion/CountObject.h"

#include <boost/serialization/vector.hpp>

#include <algorithm>
#include <memory>

STRIDERA_EXPORT_IMPLEMENT(PropMulti)

PropMulti::PropMulti(const PropMulti& other) : PropBase(other)
{
    CopyFrom(other);
}

PropMulti& PropMulti::operator=(const PropMulti& other)
{
    if (&other != this)
        CopyFrom(other);
    return *this;
}

PropMulti::~PropMulti()
{
    Clear();
}

void PropMulti::ImportJsonRapid(const rapidjson::Value& value)
{
    if (!value.IsArray())
        return;
    for (const auto& element : value.GetArray())
    {
        if (!element.IsObject())
            continue;
        auto prop = std::make_unique<Prop>();
        prop->ImportJsonRapid(element);
        // Appends to the props already held, so importing two arrays of 2 and 3 objects leaves 5
        // props.
        _props.push_back(prop.release());
    }
}

void PropMulti::EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    rapidjson::Value props(rapidjson::kArrayType);
    for (const Prop* prop : _props)
    {
        rapidjson::Value own;
        prop->EmitPropObject(own, allocator);
        props.PushBack(own, allocator);
    }
    object.AddMember("props", props, allocator);
}

void PropMulti::Draw2D(wxDC& dc, bool noHighlight, bool selected, float facing, const wxPoint& origin) const
{
    for (const Prop* prop : _props)
        prop->Draw2D(dc, noHighlight, selected, facing, origin);
}

void PropMulti::Draw3D(unsigned int renderMode, bool selected, const VECTOR3& highlight, float lineWidth)
{
    for (Prop* prop : _props)
        prop->Draw3D(renderMode, selected, highlight, lineWidth);
}

float PropMulti::GetStandHeight(const VECTOR3& point, const VECTOR3& base, float rotation) const
{
    // The highest prop wins: heights 0.5 and 1.0 give 1.0. Starting at 0 also covers an empty
    // group and a point off every prop.
    float height = 0.0f;
    for (const Prop* prop : _props)
        height = std::max(height, prop->GetStandHeight(point, base, rotation));
    return height;
}

bool PropMulti::IsStandable() const
{
    // The first prop answers for the group. SetStandable makes all agree, but a prop added later
    // keeps its own flag.
    return !_props.empty() && _props.front()->IsStandable();
}

void PropMulti::SetStandable(bool standable)
{
    for (Prop* prop : _props)
        prop->SetStandable(standable);
}

// Takes ownership of the prop, so it must come from new and be added only once, or it would be
// deleted twice.
void PropMulti::AddProp(Prop* prop, float angle, const VECTOR3& position)
{
    if (!prop)
        return;
    prop->SetAngle(angle);
    prop->SetPosition(position);
    _props.push_back(prop);
}

void PropMulti::RemoveProp(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    // Pointers got from GetProp for this index dangle afterwards, and later props move down by one
    // index.
    delete _props[index];
    _props.erase(_props.begin() + index);
}

Prop* PropMulti::GetProp(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return _props[index];
}

void PropMulti::CopyFrom(const PropMulti& other)
{
    if (&other == this)
        return;
    Clear();
    for (const Prop* prop : other._props)
        _props.push_back(new Prop(*prop));
}

void PropMulti::Clear()
{
    for (Prop* prop : _props)
        delete prop;
    _props.clear();
}

template <class Archive>
void PropMulti::save(Archive& ar, unsigned int) const
{
    // Written as base pointers because load reads them as PropBase; the order, props before base,
    // must match there too.
    std::vector<PropBase*> props(_props.begin(), _props.end());
    ar << boost::serialization::make_nvp("props", props);
    ar << boost::serialization::make_nvp("PropBase", boost::serialization::base_object<PropBase>(*this));
}

template <class Archive>
void PropMulti::load(Archive& ar, unsigned int version)
{
    srd::archive::CheckVersion<PropMulti>(version, "PropMulti");
    // Owning pointers free what was read if the archive throws midway.
    std::vector<std::unique_ptr<PropBase>> read;
    PointerVectorReader<PropBase> reader(read, "PropMulti props");
    ar >> boost::serialization::make_nvp("props", reader);
    ar >> boost::serialization::make_nvp("PropBase", boost::serialization::base_object<PropBase>(*this));
    std::vector<Prop*> props;
    for (auto& item : read)
    {
        // Only single props belong in a multi prop.
        if (!dynamic_cast<Prop*>(item.get()))
        {
            // These were already released from the list read, so they need deleting by hand; the
            // offending item and those after it are still owned there.
            for (Prop* prop : props)
                delete prop;
            throw srd::archive::Error("PropMulti: a held prop is not a single prop");
        }
        props.push_back(static_cast<Prop*>(item.release()));
    }
    // The old props go only once every new one has passed, so a failed load leaves the group
    // unchanged.
    Clear();
    _props.swap(props);
}

// The template bodies are visible only here, so each archive type used needs its line.
template void PropMulti::save(srd::archive::OutputArchive&, unsigned int) const;
template void PropMulti::load(srd::archive::InputArchive&, unsigned int);
