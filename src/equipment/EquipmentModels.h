#pragma once
// Where drum and flag materials go: the upper-body core model of a model
// kind ("James" wears the drums, "Sally" the flags). The default asks the
// field scene's model control, which loads the kind when it is not loaded
// yet; a test installs a model of its own.

#include <wx/string.h>

#include <memory>

class CalCoreModel;

class EquipmentModels
{
public:
    virtual ~EquipmentModels() = default;
    // The kind's upper-body core model; null when the kind has none.
    virtual CalCoreModel* GetCoreModel(const wxString& kind) = 0;
    // Whether the kind exists at all, with or without that model.
    virtual bool HasKind(const wxString& kind) { return GetCoreModel(kind) != nullptr; }

    // The field scene's model kinds (SeamSlot<EquipmentModels>).
    static std::unique_ptr<EquipmentModels> MakeDefault();
};
