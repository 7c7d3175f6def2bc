#pragma once
// What one run of the New Drill Wizard chose: the show information with its
// productions, the performer sections with their uniforms, an ensemble file,
// and the field. The pages write it as the user moves between them; Apply
// turns it into a new drill in the main window: an emptied drill, the field,
// the sections' performers in the bull pen, the first production's music and
// the show information. It holds no window and reaches the main window only
// through SeamSlot<NewDrillHost>, so it is tested without one.

#include "core/Vector.h"
#include "sets/ProductionInfo.h"
#include "wizard/SectionSelection.h"

#include <wx/colour.h>
#include <wx/string.h>

#include <memory>
#include <vector>

class Gui;
class PerformerGroup;
class PerformerMetadataList;

// One row of the productions page: its title, and the music file typed or
// chosen for it.
struct ProductionEntry
{
    wxString title;
    wxString musicPath;
};

// The field page's entries as typed, with the preset's field type and the
// colour chosen.
struct FieldEntry
{
    wxString canvasFile;
    wxString width, depth, majorWidth, majorDepth, minorWidth, minorDepth;
    wxString floorImage;
    int fieldType = 417;
    wxColour colour;
};

class NewDrillWizardSelections
{
public:
    // Field types of the field scene (codes 419 and above take a custom
    // size and grid).
    static constexpr int kFieldCollege = 417;
    static constexpr int kFieldHighSchool = 418;
    static constexpr int kFieldCustom = 419;

    NewDrillWizardSelections();
    ~NewDrillWizardSelections();
    NewDrillWizardSelections(const NewDrillWizardSelections&) = delete;
    NewDrillWizardSelections& operator=(const NewDrillWizardSelections&) = delete;

    // The show; the pages edit it in place.
    ProductionInfo& GetProductionInfo() { return _productionInfo; }

    // ---- The productions.
    enum class ProductionsCheck
    {
        Stored,
        // A row's title is empty, or an earlier row has it (letter case
        // counts): the rows before it are stored, the rest are not.
        BlankTitle,
        RepeatedTitle
    };
    // Stores the rows' titles, and their music where a row names an existing
    // file, into the productions in turn (one row per production).
    ProductionsCheck StoreProductions(const std::vector<ProductionEntry>& rows);

    // ---- Sections.
    // Appends an empty section (no equipment, count 0) for the caller to fill.
    SectionSelection* AddSection();
    // Out-of-range indices are ignored (RemoveSection) or answered with null.
    void RemoveSection(int index);
    SectionSelection* GetSection(int index) const;
    int GetSectionCount() const { return static_cast<int>(_sections.size()); }

    // ---- The ensemble file.
    // Replaces the ensemble with one the user chooses; a cancelled or failed
    // load (also an ensemble too large to build) leaves none. The list held,
    // or null.
    const PerformerMetadataList* LoadEnsemble();
    bool HasEnsemble() const { return _ensemble != nullptr; }
    void ClearEnsemble();
    // Holds the ensemble given (tests, and callers that read it themselves).
    void SetEnsemble(std::unique_ptr<PerformerMetadataList> ensemble);

    // ---- The field.
    // 0 and 2: college field; 1: high school field; 3: a custom field of
    // 90 x 60 feet; any other index is only remembered.
    void SetFieldPreset(int index);
    int GetFieldPreset() const { return _fieldPreset; }
    void SetUseCanvasFile(bool use) { _useCanvasFile = use; }
    void SetCanvasFile(const wxString& path) { _canvasFile = path; }
    void SetUseFloorTexture(bool use) { _useFloorTexture = use; }
    void SetFloorTexture(const wxString& path) { _floorTexture = path; }
    void SetCanvasColour(const wxColour& colour) { _canvasColour = colour; }
    void SetFieldType(int type) { _fieldType = type; }
    void SetCanvasSize(const VECTOR2& size) { _canvasSize = size; }
    void SetGridDistance(const VECTOR2& distance) { _gridDistance = distance; }
    // Minor divisions between major lines across the width and the depth.
    void SetGridDivisions(int width, int depth);
    // Stores the field page's entries: an existing canvas file alone, else
    // the size, grid, type, colour and flooring image. False, with nothing
    // of them stored, when a number is unreadable or not above zero.
    bool StoreField(const FieldEntry& entry);
    // The field page's numbers, read the same way whatever the language:
    // a distance in feet with a point for decimals, a whole number of
    // divisions; the whole text must be the number.
    static bool ReadDistance(const wxString& text, double& value);
    static bool ReadDivisions(const wxString& text, long& value);

    bool GetUseCanvasFile() const { return _useCanvasFile; }
    const wxString& GetCanvasFile() const { return _canvasFile; }
    bool GetUseFloorTexture() const { return _useFloorTexture; }
    const wxString& GetFloorTexture() const { return _floorTexture; }
    const wxColour& GetCanvasColour() const { return _canvasColour; }
    int GetFieldType() const { return _fieldType; }
    const VECTOR2& GetCanvasSize() const { return _canvasSize; }
    const VECTOR2& GetGridDistance() const { return _gridDistance; }
    int GetGridDivisions(int axis) const { return _gridDivisions[axis == 1 ? 1 : 0]; }

    // Builds the new drill in the main window (the wizard calls it once,
    // when the user finishes). Nothing without a main window, or while the
    // window's tool will not close.
    void Apply();

private:
    void prv_ApplyField(Gui& gui);
    void prv_CreatePerformers();
    // The performers of one section, numbered on from `start` performers
    // that already play its equipment; the section's group is filled.
    void prv_CreateSection(const SectionSelection& section, PerformerGroup& group);

    ProductionInfo _productionInfo;
    int _fieldPreset = 0;
    std::vector<std::unique_ptr<SectionSelection>> _sections;
    std::unique_ptr<PerformerMetadataList> _ensemble;
    bool _useCanvasFile = false;
    bool _useFloorTexture = false;
    wxString _canvasFile;
    wxString _floorTexture;
    // Unset until the field page stores one; an unset colour is not applied.
    wxColour _canvasColour;
    int _fieldType = kFieldCollege;
    // In feet: the custom field's width and depth, and the distance between
    // major grid lines across the width (x) and the depth (y).
    VECTOR2 _canvasSize;
    VECTOR2 _gridDistance;
    // Zero until the field page stores them.
    int _gridDivisions[2] = {0, 0};
};
