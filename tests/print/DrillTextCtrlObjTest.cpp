// Text boxes of a subset: archive and JSON forms, old class versions,
// damaged input, copying, and the text kept through a snapshot.
#include "../performers/PerformerTestSupport.h"
#include "frame/DrillFrame.h"
#include "sets/DrillTextCtrlObj.h"
#include "core/FontPersistence.h"
#include "support/RoundTrip.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// A frame for the page view the controls are made on.
class DrillTextCtrlObjTest : public ::testing::Test
{
protected:
    void SetUp() override { _frame = new DrillFrame; }
    // Deleting the frame takes its remaining child controls with it at once, before the next test
    // builds its own.
    void TearDown() override { delete _frame; }

    DrillFrame* _frame = nullptr;
};

// Builds the box that the round trips compare against. The corners are set before the rotate
// centre is recalculated, because the centre is their midpoint: ((6 + 2) / 2, (4 + 3) / 2) = (4,
// 3.5).
DrillTextCtrlObj MakeBox(const wxString& text)
{
    DrillTextCtrlObj box(true);
    box.SetRect(wxRect(10, 20, 200, 50));
    box.SetFontFieldSize(1.5f);
    box.GetExpandWidget().SetMax(6.0f, 4.0f);
    box.GetExpandWidget().SetMin(2.0f, 3.0f);
    box.RecalculateRotateCenter();
    box.SetText(text);
    return box;
}

// The archive of one box as a vector element would carry it: its class
// header (tracking, version) written by hand, then the body items.
std::string OldBoxArchive(int version, bool widePoints = false)
{
    std::ostringstream out;
    {
        // The inner block ends the archive before the stream's text is taken, so the string is
        // read only after the writer has finished.
        srd::archive::OutputArchive archive(out);
        const int tracking = 0;
        archive << tracking << version;
        const wxFont font(wxFontInfo(12).Family(wxFONTFAMILY_ROMAN));
        // Versions 0 and 1 carry the font as its native description string, version 2 as a font
        // object. The order of the items below is the format itself, so none can be moved.
        if (version < 2)
            archive << std::string(font.GetNativeFontInfoDesc().utf8_string());
        else
            archive << font;
        const float p[2] = {1.0f, 5.0f};
        const float q[2] = {4.0f, 2.0f};
        const float wide[3] = {1.0f, 5.0f, 7.0f};
        // The wide form replaces only the first point and ignores the version, which gives an
        // array one element longer than the layout has.
        if (widePoints)
            archive << wide << q;
        else if (version < 3)
            archive << p << q;
        const int rect[4] = {1, 2, 30, 40};
        archive << rect[0] << rect[1] << rect[2] << rect[3];
        const float size = 0.75f;
        archive << size;
        // Versions 1 and 2 hold both the two points and the widget; version 0 has the points
        // alone. The widget's numbers differ from the points, so a test can tell which of the two
        // the loader used.
        if (version >= 1)
        {
            WidgetExpand widget;
            widget.SetMax(9.0f, 8.0f);
            widget.SetMin(7.0f, 6.0f);
            archive << widget;
        }
        // The character 0x0F stands for a line break in stored text; loading turns it back into a
        // newline.
        archive << std::string("old\x0Ftext");
    }
    return out.str();
}
} // namespace

TEST_F(DrillTextCtrlObjTest, ArchiveRoundTripKeepsLineBreaks)
{
    const DrillTextCtrlObj box = MakeBox("a\nb");
    const std::string text = testsupport::SaveArchive(box);
    // The literal is split because b is a hex digit: written in one piece, the escape would read
    // on and become 0x0FB.
    EXPECT_NE(text.find("a\x0F" "b"), std::string::npos);

    DrillTextCtrlObj loaded;
    testsupport::LoadArchive(text, loaded);
    // Loading gives the box a text control of its own, which stays hidden.
    ASSERT_NE(loaded.GetTextControl(), nullptr);
    EXPECT_FALSE(loaded.GetTextControl()->IsShown());
    EXPECT_EQ(loaded.GetText(), "a\nb");
    EXPECT_EQ(loaded.GetRect(), wxRect(10, 20, 200, 50));
    EXPECT_FLOAT_EQ(loaded.GetFontFieldSize(), 1.5f);
    EXPECT_FLOAT_EQ(loaded.GetExpandWidget().GetMax().x, 6.0f);
    EXPECT_FLOAT_EQ(loaded.GetRotateWidget().GetCenter().y, 3.5f);
}

TEST_F(DrillTextCtrlObjTest, OlderClassVersions)
{
    for (int version = 0; version <= 2; ++version)
    {
        DrillTextCtrlObj box;
        testsupport::LoadArchive(OldBoxArchive(version), box);
        EXPECT_EQ(box.GetRect(), wxRect(1, 2, 30, 40)) << version;
        EXPECT_EQ(box.GetText(), "old\ntext") << version;
        // Only version 0 has to work its corners out of the points, taking the larger and the
        // smaller value on each axis. From version 1 on the stored widget wins, hence (9, 8).
        if (version == 0)
        {
            // Points (1, 5) and (4, 2) give the corners (4, 5) and (1, 2).
            EXPECT_EQ(box.GetExpandWidget().GetMax(), VECTOR3(4.0f, 5.0f, 0.0f));
            EXPECT_EQ(box.GetExpandWidget().GetMin(), VECTOR3(1.0f, 2.0f, 0.0f));
        }
        else
            EXPECT_EQ(box.GetExpandWidget().GetMax(), VECTOR3(9.0f, 8.0f, 0.0f)) << version;
    }
}

TEST_F(DrillTextCtrlObjTest, DamagedArchivesAreRefused)
{
    const std::string good = testsupport::SaveArchive(MakeBox("words"));
    std::vector<std::string> inputs;
    // Cuts start at 10 and advance by an eighth of the length, so 400 characters would be cut at
    // 10, 60, 110 and on to 360. The step cannot be zero, because the loop is entered only when
    // there are more than 10 characters.
    for (std::size_t cut = 10; cut < good.size(); cut += good.size() / 8)
        inputs.push_back(good.substr(0, cut));
    inputs.push_back(testsupport::WithNewerTopVersion(good));
    // An old layout whose point arrays hold three elements.
    inputs.push_back(OldBoxArchive(1, true));
    for (const std::string& input : inputs)
    {
        // Each input gets a fresh box, so nothing left by a failed load can affect the next one.
        DrillTextCtrlObj box;
        EXPECT_ANY_THROW(testsupport::LoadArchive(input, box)) << input;
    }
}

TEST_F(DrillTextCtrlObjTest, JsonRoundTripAndTextRect)
{
    const DrillTextCtrlObj box = MakeBox("a\nb");
    rapidjson::Document json(rapidjson::kObjectType);
    box.EmitJsonRapid(json, json.GetAllocator());
    EXPECT_EQ(std::string(json["content"].GetString()), "a\x0F" "b");

    DrillTextCtrlObj loaded;
    loaded.ImportJsonRapid(json);
    EXPECT_EQ(loaded.GetText(), "a\nb");
    EXPECT_FLOAT_EQ(loaded.GetFontFieldSize(), 1.5f);
    EXPECT_EQ(loaded.GetExpandWidget().GetMax(), VECTOR3(6.0f, 4.0f, 0.0f));

    // The position is the minimum corner, and width and height are added to it: (2 + 4, 3 + 1) =
    // (6, 4). The import also moves the rotate centre to the middle, (4, 3.5).
    const rapidjson::Document rect = testsupport::ParseJson(R"({"textRect": {"position": [2, 3], "width": 4, "height": 1}})");
    DrillTextCtrlObj placed;
    placed.ImportJsonRapid(rect);
    EXPECT_EQ(placed.GetExpandWidget().GetMax(), VECTOR3(6.0f, 4.0f, 0.0f));
    EXPECT_EQ(placed.GetExpandWidget().GetMin(), VECTOR3(2.0f, 3.0f, 0.0f));
    EXPECT_FLOAT_EQ(placed.GetRotateWidget().GetCenter().x, 4.0f);
    EXPECT_FLOAT_EQ(placed.GetRotateWidget().GetCenter().y, 3.5f);
}

TEST_F(DrillTextCtrlObjTest, JsonKeysMissingOrOfTheWrongKind)
{
    DrillTextCtrlObj box = MakeBox("kept");
    const VECTOR3 corner = box.GetExpandWidget().GetMax();
    // Each key present has the wrong JSON type and textRect is absent. A bad value is passed over
    // without an exception, and the text, size and corners keep what they had.
    box.ImportJsonRapid(testsupport::ParseJson(R"({"content": 5, "fontFieldSize": "big", "font": []})"));
    EXPECT_EQ(box.GetText(), "kept");
    EXPECT_FLOAT_EQ(box.GetFontFieldSize(), 1.5f);
    EXPECT_EQ(box.GetExpandWidget().GetMax(), corner);
    EXPECT_NE(box.GetTextControl(), nullptr);

    DrillTextCtrlObj broken;
    // With an unusable position and width, and no height, both corners end at the origin.
    broken.ImportJsonRapid(testsupport::ParseJson(R"({"textRect": {"position": "here", "width": [1]}})"));
    EXPECT_EQ(broken.GetExpandWidget().GetMax(), VECTOR3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(broken.GetExpandWidget().GetMin(), VECTOR3(0.0f, 0.0f, 0.0f));
}

TEST_F(DrillTextCtrlObjTest, CopyingBoxes)
{
    DrillTextCtrlObj source = MakeBox("source text");
    source.CreateControl();
    source.SetControlText();

    // Assignment shares the control and keeps the text of this moment.
    DrillTextCtrlObj snapshot;
    // Declared first and assigned afterwards, so that the assignment operator runs and not the
    // copy constructor.
    snapshot = source;
    EXPECT_EQ(snapshot.GetId(), source.GetId());
    EXPECT_EQ(snapshot.GetTextControl(), source.GetTextControl());
    source.GetTextControl()->ChangeValue("edited");
    DrillTextCtrlObj detached;
    // The text is edited through the source's control after the assignment. The snapshot points to
    // that same control, so copying from the snapshot yields the edited text and not "source
    // text".
    detached.CopyFrom(snapshot, true);
    EXPECT_EQ(detached.GetText(), "edited");

    // CopyFrom takes no id and no control; an empty text leaves the text.
    DrillTextCtrlObj target = MakeBox("mine");
    target.CreateControl();
    target.SetControlText();
    DrillTextCtrlObj empty;
    // A box without text must not wipe the target's text; the next copy, from a box that has text,
    // does replace it.
    target.CopyFrom(empty, true);
    EXPECT_EQ(target.GetText(), "mine");
    target.CopyFrom(detached, true);
    EXPECT_EQ(target.GetText(), "edited");
    EXPECT_NE(target.GetId(), detached.GetId());
    EXPECT_NE(target.GetTextControl(), source.GetTextControl());
    EXPECT_EQ(target.GetRect(), source.GetRect());
}
