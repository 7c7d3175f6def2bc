#pragma once
// A text box on the printed page of a subset: its text, font and rectangle,
// its extent in drill coordinates (the expand widget: the second corner is
// the position, the first the position plus width and height) and a rotate
// widget kept at its centre. On screen the text is edited in a text control
// on the printed-page view; while the box has one, the control's value is
// the box's text, and the stored text serves when it has none.

#include "core/ArchiveSupport.h"
#include "core/ArchivesFwd.h"
#include "core/WidgetExpand.h"
#include "core/WidgetRotate.h"

#include <rapidjson/document.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

class DrillTextCtrlObj
{
public:
    // Id of the text controls on the page view.
    static constexpr int kControlId = 1250;

    // With takeId the box gets the next run-time id (the first is 1), else 0.
    explicit DrillTextCtrlObj(bool takeId = false);
    DrillTextCtrlObj(const DrillTextCtrlObj& other) = default;
    // Copies every field but the id's meaning: the same control is then
    // referenced by both boxes, and the copy keeps the other's current text.
    DrillTextCtrlObj& operator=(const DrillTextCtrlObj& other);
    // The destructor leaves the control to the page view that owns it.
    ~DrillTextCtrlObj() = default;

    // The next value of the process-wide text-box counter.
    static int NextId();

    // Font, rectangle and widgets of the other box, and with withText its
    // text (the control's value when it has one, else its stored text; an
    // empty stored text leaves this box's text as it is).
    void CopyFrom(const DrillTextCtrlObj& other, bool withText);
    // Puts the stored text into the control without a change notification.
    void SetControlText();
    // The rotate widget's centre becomes the centre of the expand widget.
    void RecalculateRotateCenter();
    // A hidden text control on the printed-page view; none without a view.
    void CreateControl();
    // The same on the given page view.
    void CreateControl(wxWindow* page);

    int GetId() const { return id; }
    void SetId(int newId) { id = newId; }
    // The control's value while the box has a control, else the stored text.
    wxString GetText() const;
    void SetText(const wxString& newText);
    const wxFont& GetFont() const { return font; }
    void SetFont(const wxFont& newFont) { font = newFont; }
    wxTextCtrl* GetTextControl() const { return textControl.get(); }
    const wxRect& GetRect() const { return rect; }
    void SetRect(const wxRect& newRect) { rect = newRect; }
    bool GetShowHandles() const { return showHandles; }
    void SetShowHandles(bool show) { showHandles = show; }
    WidgetExpand& GetExpandWidget() { return expandWidget; }
    const WidgetExpand& GetExpandWidget() const { return expandWidget; }
    WidgetRotate& GetRotateWidget() { return rotateWidget; }
    const WidgetRotate& GetRotateWidget() const { return rotateWidget; }
    float GetFontFieldSize() const { return fontFieldSize; }
    void SetFontFieldSize(float size) { fontFieldSize = size; }

    void EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const;
    void ImportJsonRapid(const rapidjson::Value& object);
    // The "textRect" object, in drill coordinates.
    static void ImportTextRectFromJsonRapid(DrillTextCtrlObj& box, const rapidjson::Value& textRect);

private:
    int id = 0;
    wxFont font;
    wxWeakRef<wxTextCtrl> textControl;
    wxRect rect;
    bool showHandles = false;
    WidgetExpand expandWidget;
    WidgetRotate rotateWidget{0.0};
    float fontFieldSize = 0.0f;
    wxString text;

    static int s_lastId;

    // Sets the control's value with its change notification.
    void prv_SetControlValue(const wxString& value);
    void prv_TakeIdIfNone();

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(DrillTextCtrlObj, 3)
