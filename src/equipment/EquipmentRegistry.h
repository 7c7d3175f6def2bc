#pragma once
// The common form of the program's registries of equipment packages in a
// content folder (flags, drum sets): the items in scan order, each read only
// as far as its profile until somebody asks for it in full. Full-load
// getters load an item on first demand; profile getters never load. Names
// compare exactly, case included. Holders keep an item's name, not the
// item: every change of the list (a scan that drops items, a removal, the
// registry's end) unloads what goes and counts up the registries'
// generation, by which holders know to look their items up again.

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/sharedptr.h>
#include <wx/string.h>

#include <algorithm>
#include <vector>

// Counts every change of any registry's list.
unsigned& EquipmentRegistryGeneration();

// LoadFull is the item's full load from its own package, without images.
template <class Item, bool (Item::*LoadFull)()>
class EquipmentRegistry
{
public:
    int GetCount() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }

    // The item at the index loaded in full; null for an index out of range
    // or an item that does not load.
    Item* GetAt(int index)
    {
        if (index < 0 || index >= GetCount())
            return nullptr;
        Item* item = _items[static_cast<std::size_t>(index)].get();
        if (!item->IsLoaded())
            (item->*LoadFull)();
        return item->IsLoaded() ? item : nullptr;
    }
    // The item whose profile is read; never loads.
    Item* GetProfileAt(int index) const
    {
        if (index < 0 || index >= GetCount())
            return nullptr;
        Item* item = _items[static_cast<std::size_t>(index)].get();
        return item->IsProfileLoaded() ? item : nullptr;
    }
    // The first item of that name decides, as the index getters do.
    Item* Get(const wxString& name) { return GetAt(prv_IndexOf(name)); }
    Item* GetProfile(const wxString& name) const { return GetProfileAt(prv_IndexOf(name)); }
    Item* GetDefault(const wxString& defaultName)
    {
        Item* item = Get(defaultName);
        return item || IsEmpty() ? item : GetAt(0);
    }
    Item* GetDefaultProfile(const wxString& defaultName) const
    {
        Item* item = GetProfile(defaultName);
        return item || IsEmpty() ? item : GetProfileAt(0);
    }
    // Loads the listed item of that name in full.
    bool Has(const wxString& name) { return Get(name) != nullptr; }

    // Unloads and removes the item; by name the last of that name.
    void RemoveAt(int index)
    {
        if (index < 0 || index >= GetCount())
            return;
        _items[static_cast<std::size_t>(index)]->Unload();
        _items.erase(_items.begin() + index);
        ++EquipmentRegistryGeneration();
    }
    void Remove(const wxString& name) { RemoveAt(prv_LastIndexOf(name)); }
    // Unloads the item and keeps it listed: the next full-load getter loads
    // it again from its package.
    void UnloadAt(int index)
    {
        if (index < 0 || index >= GetCount())
            return;
        _items[static_cast<std::size_t>(index)]->Unload();
        ++EquipmentRegistryGeneration();
    }
    void Unload(const wxString& name) { UnloadAt(prv_LastIndexOf(name)); }

    // A package just written into the folder (by an import): the item
    // listed from that file is unloaded, so the next full-load getter reads
    // the new package; a package not listed yet is listed when its profile
    // reads and its name is free. False when the package is not listed.
    bool TakePackage(const wxFileName& file)
    {
        for (std::size_t i = 0; i < _items.size(); ++i)
            if (_items[i]->GetFileName().SameAs(file))
            {
                UnloadAt(static_cast<int>(i));
                return true;
            }
        wxSharedPtr<Item> item(new Item());
        item->LoadProfile(file);
        return Add(item);
    }

protected:
    EquipmentRegistry() = default;
    ~EquipmentRegistry() { Clear(); }
    EquipmentRegistry(const EquipmentRegistry&) = delete;
    EquipmentRegistry& operator=(const EquipmentRegistry&) = delete;

    // Unloads and forgets every item.
    void Clear()
    {
        for (auto& item : _items)
            item->Unload();
        _items.clear();
        ++EquipmentRegistryGeneration();
    }

    // The folder's plain files of the extension (exactly, case included),
    // in name order: the file system lists them in no order of its own (in
    // hash order, or newest first), and the order decides which of two
    // packages of one name is listed and which item is the default when the
    // default name is missing, so the same folder gives the same list on
    // every machine.
    static std::vector<wxFileName> ListPackages(const wxString& folder, const wxString& extension)
    {
        std::vector<wxFileName> files;
        wxDir dir;
        if (!wxDir::Exists(folder) || !dir.Open(folder))
            return files;
        wxString name;
        for (bool more = dir.GetFirst(&name, "*." + extension, wxDIR_FILES); more; more = dir.GetNext(&name))
        {
            wxFileName file(folder, name);
            if (file.GetExt() == extension)
                files.push_back(file);
        }
        std::sort(files.begin(), files.end(),
                  [](const wxFileName& a, const wxFileName& b) { return a.GetFullName() < b.GetFullName(); });
        return files;
    }

    // Lists the item when its profile is read and its name is not listed
    // with an item that loads; false when it is dropped.
    bool Add(wxSharedPtr<Item> item)
    {
        if (!item->IsProfileLoaded() || Has(item->GetName()))
            return false;
        _items.push_back(item);
        ++EquipmentRegistryGeneration();
        return true;
    }

    std::vector<wxSharedPtr<Item>> _items;

private:
    int prv_IndexOf(const wxString& name) const
    {
        for (std::size_t i = 0; i < _items.size(); ++i)
            if (_items[i]->GetName() == name)
                return static_cast<int>(i);
        return -1;
    }
    int prv_LastIndexOf(const wxString& name) const
    {
        for (std::size_t i = _items.size(); i-- > 0;)
            if (_items[i]->GetName() == name)
                return static_cast<int>(i);
        return -1;
    }
};
