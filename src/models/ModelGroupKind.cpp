// A model kind's data: its parts list, its animation files and the loading
// of its two core models with their part meshes and animations.
#include "models/ModelGroup.h"

#include "core/CNumericLocale.h"
#include "core/DebugString.h"
#include "core/KeyValueFile.h"
#include "core/wxStringBoostSerialization.h"
#include "models/CalCoreModelLoader.h"
#include "models/CallyFemale.h"
#include "models/CallyMale.h"
#include "models/ModelFileCheck.h"
#include "models/ModelPart.h"
#include "models/ModelSet.h"

#include <cal3d/coremesh.h>
#include <cal3d/coremodel.h>
#include <cal3d/coresubmesh.h>
#include <cal3d/error.h>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <cstdlib>
#include <iostream>

namespace
{
// The content of an element's first child; empty when it has none.
wxString ElementText(const wxXmlNode* element)
{
    // The text of an element is held in a child node, so an empty element such as <REPEAT/> has no
    // child and reads as an empty string.
    const wxXmlNode* child = element->GetChildren();
    return child ? child->GetContent() : wxString();
}

// Sets only the fields whose elements are present; the others keep what the ModelAnimation started
// with, and elements of other names are passed over. REPEAT is true for the exact text "true"
// alone, so "True" or "1" reads as false.
void ReadAnimation(const wxXmlNode* element, ModelAnimation& animation)
{
    animation.name = element->GetAttribute("NAME", wxString());
    for (const wxXmlNode* child = element->GetChildren(); child; child = child->GetNext())
    {
        // Comments and white space between elements can be nodes too and carry no field.
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString text = ElementText(child);
        if (child->GetName() == "ANIMATION_FILENAME")
            animation.fileName = text;
        else if (child->GetName() == "REPEAT")
            animation.repeat = text == "true";
        else if (child->GetName() == "FADEIN")
        {
            // ToCDouble reads a decimal point whatever the user's locale, and fails on trailing
            // text: "0.5" gives 0.5, while "0.5s" only warns and leaves fadeIn as it was.
            double fade = 0.0;
            if (text.ToCDouble(&fade))
                animation.fadeIn = static_cast<float>(fade);
            else
                wxLogWarning("ModelGroup::LoadAnimationXML FADEIN value present in xml but couldn't be converted to "
                             "double. FADEIN=%s",
                             text);
        }
    }
}

std::string Narrow(const wxString& text)
{
    return std::string(text.utf8_str());
}
} // namespace

// The file is a flat list of keys in which order matters: each "Name" opens a new part and the
// keys after it fill that part until the next "Name". Parts are appended to _parts without
// clearing it, so a second call adds to the list.
bool ModelGroup::LoadUniformParts(const wxString& folderPath)
{
    const wxString path = folderPath + "/ModelParts.cfg";
    KeyValueFile file;
    const KeyValueFile::Status status = file.Read(path);
    if (status == KeyValueFile::Status::kCannotOpen)
    {
        DebugString() << "Failed to open model configuration file '" << path << "'.";
        return false;
    }
    if (status == KeyValueFile::Status::kReadError)
    {
        wxLogError("Error while reading from the model configuration file '%s'.", path);
        return false;
    }
    // Returns false so that both places that meet a syntax error can report the line and leave in
    // one statement.
    auto syntaxError = [&](int line) {
        std::cerr << path << "(" << line << "): Invalid syntax." << std::endl;
        return false;
    };
    // After a syntax error in the file the entries are still walked; the status is looked at again
    // only after the loop.
    for (const KeyValueFile::Entry& entry : file.GetEntries())
    {
        const wxString key = srd::archive::BytesToText(entry.key);
        const wxString value = srd::archive::BytesToText(entry.value);
        // A part key before the first part's name has no part to go to.
        const bool known = key == "Name" || key == "Id" || key == "Accessory" || key == "Mesh" ||
                           key == "DefaultTexture" || key == "Animations";
        if (!known || (key != "Name" && _parts.empty()))
            return syntaxError(entry.line);
        if (key == "Name")
        {
            // A repeated name is not looked for: it opens a second part of the same name.
            _parts.push_back(std::make_unique<ModelPart>());
            _parts.back()->name = value;
            continue;
        }
        ModelPart& part = *_parts.back();
        // The keys were checked above, so only "Animations" reaches the last two branches. A part
        // may have several such lines, their animations being joined in file order; a file that
        // does not load is logged and the reading goes on. An Id that is not a number becomes 0.
        if (key == "Id")
            part.bodyPartId = static_cast<int>(std::atol(entry.value.c_str()));
        else if (key == "Accessory")
            part.accessory = value;
        else if (key == "Mesh")
            part.mesh = value;
        else if (key == "DefaultTexture")
            part.defaultTexture = value;
        else if (const auto animations = LoadAnimationXML(folderPath + "/" + value, "EQUIPMENT"))
            part.animations.insert(part.animations.end(), animations->begin(), animations->end());
        else
            wxLogError("ModelGroup::LoadUniformParts - Failed to load animations from file=%s",
                       folderPath + "/" + value);
    }
    // The parts before a syntax error stay.
    return status == KeyValueFile::Status::kSyntaxError ? syntaxError(file.GetErrorLine()) : true;
}

// Null means failure, but a file with the right root and no ANIMATION element gives an empty list,
// which callers take as success.
std::shared_ptr<std::vector<ModelAnimation>> ModelGroup::LoadAnimationXML(const wxString& path,
                                                                          const wxString& rootName)
{
    wxXmlDocument document;
    {
        // Silences wxWidgets' own messages for this block only, as callers log the failure
        // themselves; the FADEIN warning further down is still shown.
        wxLogNull quiet;
        if (!wxFileName::FileExists(path) || !document.Load(path) || !document.GetRoot())
            return nullptr;
    }
    if (document.GetRoot()->GetName() != rootName)
        return nullptr;
    auto list = std::make_shared<std::vector<ModelAnimation>>();
    for (const wxXmlNode* child = document.GetRoot()->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != "ANIMATION")
            continue;
        list->emplace_back();
        ReadAnimation(child, list->back());
    }
    return list;
}

// The folder is whatever stands before the last separator of the path. "data/James/" gives
// "data/James/", but "data/LowerBody", without the trailing separator, gives "data/", and the
// animation's file name is added to that.
bool ModelGroup::LoadCallyAnimation(ModelAnimation& animation, CalCoreModel* model, const wxString& path)
{
    const wxString folder = wxFileName(path).GetPathWithSep();
    const wxString file = folder + animation.fileName;
    CNumericLocale numbers;
    // A null model takes the same failure path as a file that does not load, and calId is then
    // left untouched.
    const int id = model ? ModelFileCheck::LoadAnimation(*model, Narrow(file), Narrow(animation.fileName)) : -1;
    if (id == -1)
    {
        wxLogError("ModelGroup::LoadCallyAnimation(%s) loading Animation failed.", file);
        DebugString() << CalError::getLastErrorCode() << " " << CalError::getLastErrorLine() << " "
                      << CalError::getLastErrorFile();
        return false;
    }
    animation.calId = id;
    return true;
}

void ModelGroup::LoadLowerBody(const wxString& base, const wxString& folder)
{
    const wxString folderPath = base + folder;
    const wxString file = folderPath + "/lowerAnimations.xml";
    if (const auto animations = LoadAnimationXML(file, "REGION"))
    {
        for (const ModelAnimation& record : *animations)
        {
            // A reference into the map, so the Cal3D id set by the loading lands in the kept
            // entry. A later record of the same name overwrites the earlier one, and an entry
            // whose loading fails stays listed.
            ModelAnimation& entry = _lowerAnimations[record.name];
            entry = record;
            if (!LoadCallyAnimation(entry, _lowerCoreModel.get(), folderPath))
                wxLogError("ModelGroup::LoadLowerBody - Loading an Animation failed.");
        }
    }
    else
        wxLogError("ModelGroup::LoadLowerBody(%s) animation file will not load.", file);
    if (_lowerCoreModel)
        CreateMaterialThreads(_lowerCoreModel.get());
}

void ModelGroup::LoadUpperBody(const wxString& base, const wxString& folder)
{
    // The trailing separator is needed: LoadCallyAnimation would otherwise look in the parent
    // folder.
    const wxString folderPath = base + folder + "/";
    if (!_upperCoreModel)
        return;
    for (const auto& part : _parts)
        if (part->accessory != "No")
            ModelFileCheck::LoadMesh(*_upperCoreModel, Narrow(folderPath + part->mesh), Narrow(part->mesh));
    LoadEquipmentAnimations(folderPath);
    // Comes after the part meshes are loaded, because threads are made for the submeshes the core
    // model has at this moment.
    CreateMaterialThreads(_upperCoreModel.get());
}

// Failures are logged one by one and do not stop the rest; the result is true in either case.
bool ModelGroup::LoadEquipmentAnimations(const wxString& folderPath)
{
    for (const auto& part : _parts)
    {
        if (part->accessory != "Equip")
            continue;
        for (ModelAnimation& animation : part->animations)
            if (!LoadCallyAnimation(animation, _upperCoreModel.get(), folderPath))
                wxLogError("ModelGroup::LoadEquipmentAnimations - Loading an Animation failed.");
    }
    return true;
}

// The order matters: LoadUpperBody walks the parts list for its meshes and animations, and each
// body's files go into a core model that must exist first. For the folder "James" the files are
// "data/James/ModelParts.cfg", "data/JamesBottom.cfg" and "data/JamesTop.cfg".
bool ModelGroup::LoadModelFiles(const wxString& folder)
{
    const wxString base = "data/";
    CalCoreModelLoader loader;
    const bool parts = LoadUniformParts(base + folder);
    DebugString() << (parts ? "LoadUniformParts Successful!\n" : "LoadUniformParts Fail!\n");
    // The parts list has told its own failure, if it had one to tell.
    if (!parts)
    {
        prv_ForgetKindData();
        return false;
    }
    _lowerCoreModel = loader.LoadCalCoreModel(Narrow(base + folder + "Bottom.cfg"));
    if (_lowerCoreModel)
    {
        // The folder is the same for every kind, yet each kind loads the animations into its own
        // core model, since the ids kept belong to that model.
        LoadLowerBody(base, "LowerBody");
        _upperCoreModel = loader.LoadCalCoreModel(Narrow(base + folder + "Top.cfg"));
    }
    // The upper model is tried only once the lower one has loaded, so on a first load this one
    // test catches the failure of either.
    if (!_upperCoreModel)
    {
        wxLogError("ModelGroup::LoadModelFiles the model '%s' (folder %s) could not be loaded", _name, folder);
        prv_ForgetKindData();
        return false;
    }
    LoadUpperBody(base, folder);
    return true;
}

// The scaling is done in place, so calls multiply: 0.5 twice leaves a quarter of the size.
// Anything loaded later would keep its unscaled size beside the scaled skeleton.
void ModelGroup::ScaleCoreModels(float factor)
{
    if (_lowerCoreModel)
        _lowerCoreModel->scale(factor);
    if (_upperCoreModel)
        _upperCoreModel->scale(factor);
}

void ModelGroup::prv_ForgetKindData()
{
    // The sets go before the core models their Cal3D instances are built on. Their slots stay in
    // the vector as null pointers, so its size and the indices do not change.
    for (auto& set : _modelSets)
        set.reset();
    _parts.clear();
    _lowerAnimations.clear();
    _upperCoreModel.reset();
    _lowerCoreModel.reset();
}
