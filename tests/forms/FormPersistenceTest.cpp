// Every kind through both factories: JSON and archive round trips, older
// class versions, and damaged input refused cleanly.
#include "FormTestSupport.h"

#include "core/Archives.h"
#include "forms/FormArc.h"
#include "forms/FormBezier.h"
#include "forms/FormBlock.h"
#include "forms/FormCircle.h"
#include "forms/FormClone.h"
#include "forms/FormLine.h"
#include "support/LogCapture.h"
#include "support/RoundTrip.h"

#include <rapidjson/document.h>

#include "forms/FormPod.h"

#include <boost/serialization/shared_ptr.hpp>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

using formtest::ExpectNear;
using formtest::FormFixture;
using formtest::Positions;

namespace
{
// One form of each kind with parameters away from the defaults.
std::vector<FormPtr> SampleForms()
{
    // The order matters to callers: tests take index 0 as the line and index 3 as the arc, and the
    // corpus writer pairs each form with a file name by its position. A new kind belongs at the
    // end, with its name added there too.
    std::vector<FormPtr> forms;

    auto line = boost::make_shared<FormLine>();
    line->SetPoint({1, 2}, 0);
    line->SetPoint({4, 2}, 1);
    line->SetLock(kLockLength, true);
    line->SetInterval(2.0f);
    forms.push_back(line);

    auto circle = boost::make_shared<FormCircle>();
    circle->SetPoint({1, 1}, FormCircle::kCentre);
    circle->SetPoint({3, 1}, FormCircle::kRim);
    circle->SetDefined(true);
    circle->SetNumOfVertices(30);
    circle->SetNumDots(7);
    forms.push_back(circle);

    auto block = boost::make_shared<FormBlock>(3.0f);
    // The fifth corner repeats the first, which closes the outline of a rectangle 2 wide and 1
    // high.
    for (const VECTOR2& c : {VECTOR2(0, 0), VECTOR2(0, 1), VECTOR2(2, 1), VECTOR2(2, 0), VECTOR2(0, 0)})
        block->AddOutlineNode(VECTOR3(c));
    block->SetAlignment(FormBlock::kHorizontal);
    block->SetStartingCorner(FormBlock::kRight, FormBlock::kTop);
    block->SetWindow(true);
    block->SetIntervals(2.0f, 4.0f);
    block->FlipOnAxis(1, nullptr);
    forms.push_back(block);

    auto arc = formtest::HalfCircleArc();
    arc->SetNumDots(6);
    forms.push_back(arc);

    auto curve = boost::make_shared<FormBezier>(3.0f);
    curve->AddNode({0, 0, 0});
    curve->AddNode({2, 1, 0});
    curve->AddNode({4, 0, 0});
    curve->GetBezier()->SetAllSegmentTypes(3);
    curve->SetNumDots(8);
    curve->SetLock(kLockNumDots, true);
    forms.push_back(curve);

    auto clone = boost::make_shared<FormClone>();
    clone->AddNode({0, 0, 0});
    clone->AddNode({0.5f, 0.5f, 0});
    clone->SetCentre({1, 1});
    clone->SetNumClones(3);
    clone->SetOffset(1, 4);
    clone->SetRotationalOffset(15);
    forms.push_back(clone);

    // The counter gives each form its own name, "Form 0 Set 2 Subset 1" to "Form 5 Set 2 Subset
    // 1". The corpus writer puts all of them into one pod, and a pod refuses a second form with a
    // name it already holds.
    int n = 0;
    for (const FormPtr& form : forms)
    {
        form->SetName("Form " + std::to_string(n++) + " Set 2 Subset 1");
        // Curves and clones put their rotate widget back to 0 whenever it
        // is re-centred, as after loading.
        if (form->GetType() != kFormBezier && form->GetType() != kFormClone)
            form->SetRotateAngle(30.0f);
        // A form starts with the label side true, so false shows that the value was really stored
        // and read.
        form->SetLabelSide(false);
        // Vertices and dots are brought up to date after the last setter, since the round trips
        // compare dot positions as well as settings.
        form->CalculateVertices();
        form->FindDots();
    }
    return forms;
}

// The JSON text doubles as the measure of equality between two forms. It can only show differences
// in what EmitJsonRapid writes, so state that JSON does not carry needs a check of its own.
std::string JsonOf(const Form& form)
{
    rapidjson::Document document;
    document.SetObject();
    form.EmitJsonRapid(document, document.GetAllocator());
    return testsupport::JsonText(document);
}

std::string ArchiveOf(const Form& form)
{
    // The archive lives in an inner block so that it is finished before the stream is read;
    // whatever it writes on closing is then part of the returned text.
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        form.SaveThisForm(archive);
    }
    return out.str();
}

// Refusal comes in two ways: an unknown type code gives an empty pointer, while a bad dot count
// throws. Callers that feed damaged text must be ready for both.
FormPtr LoadForm(const std::string& text)
{
    std::istringstream in(text);
    srd::archive::InputArchive archive(in);
    return Form::LoadThisForm(archive);
}

void ExpectSameDots(const Form& a, const Form& b)
{
    const auto pa = Positions(a), pb = Positions(b);
    // Unequal counts end the comparison before the loop could index past the shorter list. The
    // assertion leaves only this helper, so the calling test goes on with its next check.
    ASSERT_EQ(pa.size(), pb.size());
    for (std::size_t i = 0; i < pa.size(); ++i)
        ExpectNear(pa[i], pb[i], 1e-4f);
}

class FormPersistenceTest : public FormFixture
{
};
} // namespace

TEST_F(FormPersistenceTest, JsonRoundTripOfEveryKind)
{
    for (const FormPtr& form : SampleForms())
    {
        // The form is written, read and written again, and the two texts must match to the
        // character. That catches a key that is written but not read, as long as the sample value
        // differs from the default.
        const std::string text = JsonOf(*form);
        const auto document = testsupport::ParseJson(text);
        FormPtr read = Form::ImportThisFormRapid(document);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(form->GetType(), read->GetType());
        EXPECT_EQ(form->GetName(), read->GetName());
        EXPECT_EQ(text, JsonOf(*read)) << form->GetType();
        ExpectSameDots(*form, *read);
        EXPECT_FALSE(read->GetLabelSide());
        EXPECT_DOUBLE_EQ(form->GetRotateWidget().GetAngle(), read->GetRotateWidget().GetAngle());
        // Each dot links back to its form, and the link must lead to the very object the reader
        // returned. Equal positions alone would not show a link to some other object.
        EXPECT_EQ(read, read->GetDotList()[0]->GetForm());
    }
}

TEST_F(FormPersistenceTest, ArchiveRoundTripOfEveryKind)
{
    for (const FormPtr& form : SampleForms())
    {
        form->SetLabelAlternate(true);
        FormPtr read = LoadForm(ArchiveOf(*form));
        ASSERT_TRUE(read) << form->GetType();
        EXPECT_EQ(form->GetType(), read->GetType());
        // JSON is the yardstick for the archive too, which covers the settings both formats share.
        // Label alternation together with side 2 is checked separately below.
        EXPECT_EQ(JsonOf(*form), JsonOf(*read)) << form->GetType();
        ExpectSameDots(*form, *read);
        // The archive keeps side 2 with alternation; JSON cannot.
        EXPECT_FALSE(read->GetLabelSide());
        EXPECT_TRUE(read->GetLabelAlternate());
        EXPECT_EQ(read, read->GetDotList()[0]->GetForm());
    }
    // The arc keeps its stored vertices exactly.
    auto arc = boost::dynamic_pointer_cast<FormArc>(SampleForms()[3]);
    // The comparison below is exact, where ExpectSameDots allows 1e-4, so the archive text must
    // hold enough digits to bring each coordinate back unchanged.
    auto read = boost::dynamic_pointer_cast<FormArc>(LoadForm(ArchiveOf(*arc)));
    ASSERT_EQ(arc->GetVertices().size(), read->GetVertices().size());
    for (std::size_t i = 0; i < arc->GetVertices().size(); ++i)
        EXPECT_EQ(*arc->GetVertices()[i], *read->GetVertices()[i]);
}

TEST_F(FormPersistenceTest, JsonKeysOfTheBase)
{
    // Each text gives little more than the type and the key under test, so whatever else is read
    // from the form shows the reader's defaults.
    auto read = [](const char* text) { return Form::ImportThisFormRapid(testsupport::ParseJson(text)); };
    FormPtr none = read(R"({"type": "line", "labelPosition": "none"})");
    EXPECT_TRUE(none->GetLabelSide());
    EXPECT_FALSE(none->GetLabelAlternate());
    FormPtr alternate = read(R"({"type": "line", "labelPosition": "alternate", "rotationAngle": 45})");
    EXPECT_TRUE(alternate->GetLabelAlternate());
    EXPECT_DOUBLE_EQ(45.0, alternate->GetRotateWidget().GetAngle());
    // Any number is an angle, also a whole number beyond 32 bits.
    for (const auto& [text, angle] : {std::pair<const char*, float>{R"({"type": "line", "rotationAngle": 3000000000})", 3e9f},
                                      {R"({"type": "line", "rotationAngle": -4294967296})", -4294967296.0f},
                                      {R"({"type": "line", "rotationAngle": 12.5})", 12.5f}})
        EXPECT_DOUBLE_EQ(angle, read(text)->GetRotateWidget().GetAngle()) << text;
    // The delete notice sits inside the nested "stridera" object and not beside the other keys.
    FormPtr side2 = read(R"({"type": "line", "labelPosition": "side2", "stridera": {"notifyPerformerOnDelete": false}})");
    EXPECT_FALSE(side2->GetLabelSide());
    EXPECT_FALSE(side2->GetNotifyPerformerOnDelete());
    // A one-element "points" keeps the points and hides the line.
    auto line = boost::dynamic_pointer_cast<FormLine>(read(R"({"type": "line", "points": [[3, 4]]})"));
    // The lone pair [3, 4] must not reach the second point, which stays at the origin.
    ExpectNear({0, 0, 0}, VECTOR3(line->GetPoint(1)));
    EXPECT_FALSE(line->GetShowLine());
    // An empty dot list still ends with one dot.
    EXPECT_EQ(1, read(R"({"type": "arc", "dots": []})")->GetDotCount());
    // Defaults of a curve without its keys.
    auto curve = boost::dynamic_pointer_cast<FormBezier>(read(R"({"type": "bezier"})"));
    EXPECT_FLOAT_EQ(3.0f, curve->GetInterval());
    EXPECT_EQ(10, curve->GetNumDots());
    EXPECT_TRUE(curve->IsIntervalLocked());
    EXPECT_FALSE(curve->IsNumDotsLocked());
}

TEST_F(FormPersistenceTest, JsonWithoutAKnownTypeIsRefused)
{
    // The type must be a string that matches a known kind exactly. "Line" fails on its capital,
    // "pod" is no single form, and the number 501, the archive's code for a line, counts as no
    // type at all, as does a missing key or an array in place of the object.
    const struct
    {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"type": "Line"})", "Unknown form type 'Line'"},
        {R"({"type": "pod"})", "Unknown form type 'pod'"},
        {R"({"type": 501})", "Form without type field"},
        {R"({"points": [[0, 0], [1, 1]]})", "Form without type field"},
        {R"([1, 2])", "Form without type field"},
    };
    for (const auto& c : cases)
    {
        // A fresh capture for each case keeps a message logged by an earlier case from satisfying
        // a later one.
        testsupport::LogCapture log;
        EXPECT_FALSE(Form::ImportThisFormRapid(testsupport::ParseJson(c.text))) << c.text;
        EXPECT_TRUE(log.Contains(c.message, wxLOG_Error)) << c.text;
    }
}

TEST_F(FormPersistenceTest, HostileJsonCountsAreBounded)
{
    // At a spacing of 0.0000001, a line of length 1 would ask for about ten million dots, and
    // "numDots" asks for two thousand million. Either way the form must end with at most 65535.
    FormPtr line = Form::ImportThisFormRapid(testsupport::ParseJson(
        R"({"type": "line", "points": [[0, 0], [1, 0]], "interval": 0.0000001, "numDots": 2000000000})"));
    ASSERT_TRUE(line);
    EXPECT_LE(line->GetDotCount(), 65535);
    // Negative counts are not refused: the circle must still be built and keep at least one dot.
    FormPtr circle = Form::ImportThisFormRapid(testsupport::ParseJson(
        R"({"type": "circle", "points": [[0, 0], [1, 0]], "numVertices": -5, "numDots": -3})"));
    ASSERT_TRUE(circle);
    EXPECT_GE(circle->GetDotCount(), 1);
    // The check here is that the import comes back with a form despite the huge count and the
    // empty source path; how many clones remain is left open.
    FormPtr clone = Form::ImportThisFormRapid(testsupport::ParseJson(
        R"({"type": "clone", "numClones": 99999999, "sourcePath": {}})"));
    ASSERT_TRUE(clone);
}

TEST_F(FormPersistenceTest, UnknownTypeCodeIsRefused)
{
    const std::string good = ArchiveOf(*SampleForms()[0]);
    testsupport::LogCapture log;
    // The text is cut just before the line's code 501 and ends with 506 instead. With no body
    // behind it, the factory has to decide on the code alone, and it answers with an empty pointer
    // and a logged error.
    EXPECT_FALSE(LoadForm(good.substr(0, good.find(" 501")) + " 506"));
    EXPECT_TRUE(log.Contains("Form::LoadThisForm: THIS SHOULD NOT HAPPEN", wxLOG_Error));
}

TEST_F(FormPersistenceTest, DamagedArchivesAreRefused)
{
    const std::string good = ArchiveOf(*SampleForms()[0]);
    // The text of the line: header, type code, line body (class info and
    // version 0), the points array, ... then the form part.
    std::vector<std::string> damaged;
    damaged.push_back(good.substr(0, good.size() / 2)); // truncated
    // After the code and the line's own 0 0 come the count 3, the class info 0 0 of the points,
    // and the pairs (1, 0), (0, 0) and (2, 0).
    damaged.push_back(good.substr(0, good.find(" 501")) + " 501 0 0 3 0 0 1 0 0 0 2 0"); // three points in an array of two
    damaged.push_back("bad header");
    {
        // A newer line version.
        std::string newer = good;
        // The pattern covers the code, the class info and the version. Its replacement is also
        // nine characters long, so the rest of the archive stays untouched. Should the layout
        // change and the pattern vanish, replace throws on the npos position and the test fails
        // rather than passing on an undamaged text.
        const std::size_t at = newer.find(" 501 0 0 ");
        newer.replace(at, 9, " 501 0 7 ");
        damaged.push_back(newer);
    }
    for (const std::string& text : damaged)
    {
        // An empty pointer and a standard exception count equally as refusal; only a form that
        // loads makes the case fail.
        bool refused = false;
        try
        {
            refused = !LoadForm(text);
        }
        catch (const std::exception&)
        {
            refused = true;
        }
        EXPECT_TRUE(refused) << text;
    }
}

// Archives as older versions of the program wrote them: the type code, then
// a stand-in object of the older class version whose body is written field
// by field, the parts whose layout has not changed by the archive itself.
template <int Version>
struct LegacyBody
{
    // Writes the fields of the old layout in order. The archive puts the class info and version in
    // front by itself, as it would for a real class.
    std::function<void(srd::archive::OutputArchive&)> write;

    template <class Archive>
    void serialize(Archive& ar, unsigned int)
    {
        write(ar);
    }
};
using LegacyV0 = LegacyBody<0>;
using LegacyV1 = LegacyBody<1>;
using LegacyV2 = LegacyBody<2>;
// The number given here is what lands in the archive ahead of the body and steers the reader to
// its older branch, so it has to equal the template argument.
STRIDERA_ARCHIVE_CLASS(LegacyV0, 0)
STRIDERA_ARCHIVE_CLASS(LegacyV1, 1)
STRIDERA_ARCHIVE_CLASS(LegacyV2, 2)

template <int Version>
std::string LegacyForm(int type, std::function<void(srd::archive::OutputArchive&)> body)
{
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        archive << type;
        const LegacyBody<Version> legacy{std::move(body)};
        archive << legacy;
    }
    return out.str();
}

// Here the callback writes everything, including class info and versions, as plain values. That
// allows mixes LegacyForm cannot give, such as an old base part inside a line or an impossible
// count.
std::string LegacyArchive(const std::function<void(srd::archive::OutputArchive&)>& write)
{
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        write(archive);
    }
    return out.str();
}

void WriteBase(srd::archive::OutputArchive& ar, const Form& form)
{
    // Writing through a Form reference stores the base part alone, at its current version. The
    // tests that use it therefore age only the fields of the derived kind.
    ar << form;
}

TEST_F(FormPersistenceTest, FormVersionOneReadsWithDefaults)
{
    const std::string text = LegacyArchive([](srd::archive::OutputArchive& ar) {
        ar << 501 << 0 << 0;                        // line, version 0
        // The array is stored as the count 2, the class info 0 0, and then the pairs (0, 0) and
        // (3, 0).
        ar << 2 << 0 << 0 << 0.0f << 0.0f << 3.0f << 0.0f; // two points
        ar << 3.0f << 5 << true << false << true << false;
        ar << 0 << 1;                               // form, version 1
        ar << 0 << 0;                               // no dots
        ar << 501;
        // A version 1 base ends with the name. Label position, delete notice and rotation are
        // absent, so the values expected below must come from the defaults.
        ar << 0 << 0 << std::string("Form 0 Set 1 Subset 0");
    });
    FormPtr form = LoadForm(text);
    ASSERT_TRUE(form);
    EXPECT_EQ("Form 0 Set 1 Subset 0", form->GetName());
    EXPECT_TRUE(form->GetLabelSide());
    EXPECT_FALSE(form->GetLabelAlternate());
    EXPECT_TRUE(form->GetNotifyPerformerOnDelete());
    EXPECT_DOUBLE_EQ(0.0, form->GetRotateWidget().GetAngle());
    // GetNumDots is the stored setting, 5 here, while GetDotCount counts the dots that exist. The
    // two differ because the archive lists none.
    EXPECT_EQ(5, form->GetNumDots());
    EXPECT_EQ(1, form->GetDotCount()); // the first dot the factory makes
}

TEST_F(FormPersistenceTest, OlderCurveBlockAndCloneVersions)
{
    // The form part of each kind, with no dots.
    const auto baseOf = [](int type) { return Form::Create(type); };
    // Three nodes make a loaded path easy to tell from the empty one a form has when its version
    // stored none.
    auto path = boost::make_shared<Bezier>(false);
    path->AddNode({0, 0, 0}, -1);
    path->AddNode({3, 0, 0}, -1);
    path->AddNode({3, 3, 0}, -1);

    SCOPED_TRACE("curve");
    // Curve: version 0 holds no path, version 1 the path by value.
    for (int version : {0, 1})
    {
        const auto body = [&](srd::archive::OutputArchive& ar) {
            ar << 3.0f << 10 << false << true;
            if (version == 1)
                ar << *path;
            WriteBase(ar, *baseOf(kFormBezier));
        };
        FormPtr form = LoadForm(version == 0 ? LegacyForm<0>(kFormBezier, body) : LegacyForm<1>(kFormBezier, body));
        auto curve = boost::dynamic_pointer_cast<FormBezier>(form);
        ASSERT_TRUE(curve) << version;
        EXPECT_EQ(version == 1 ? 3 : 0, curve->GetBezier()->GetNumNodes());
        EXPECT_EQ(10, curve->GetNumDots());
    }

    SCOPED_TRACE("block");
    // Block: version 0 without outline, 1 by value, 2 shared, without flips.
    for (int version : {0, 1, 2})
    {
        const auto body = [&](srd::archive::OutputArchive& ar) {
            // The two intervals lead the body, so the 4.0 in second place is what GetInterval(1)
            // must return.
            ar << 2.0f << 4.0f << false << true << false << true;
            ar << 0 << FormBlock::kRight << FormBlock::kTop;
            if (version == 1)
                ar << *path;
            if (version == 2)
                ar << path;
            WriteBase(ar, *baseOf(kFormBlock));
        };
        // All three layouts share the leading fields and the base part and differ only in the
        // outline between them: nothing, the object itself, or a shared pointer. A reader that
        // takes the wrong branch would start the base part at the wrong place.
        FormPtr form = LoadForm(version == 0   ? LegacyForm<0>(kFormBlock, body)
                                : version == 1 ? LegacyForm<1>(kFormBlock, body)
                                               : LegacyForm<2>(kFormBlock, body));
        auto block = boost::dynamic_pointer_cast<FormBlock>(form);
        ASSERT_TRUE(block) << version;
        EXPECT_EQ(version == 0 ? 0 : 3, block->GetBezier()->GetNumNodes());
        EXPECT_FLOAT_EQ(4.0f, block->GetInterval(1));
        EXPECT_EQ(FormBlock::kHorizontal, block->GetAlignment());
        EXPECT_EQ(FormBlock::kTop, block->GetStartingCorner(1));
        EXPECT_FALSE(block->GetAlternate());
        EXPECT_TRUE(block->GetWindow());
        EXPECT_FALSE(block->IsFlipped(0));
    }

    SCOPED_TRACE("clone");
    // Clone: version 0 holds the source path through a plain pointer.
    FormPtr form = LoadForm(LegacyForm<0>(kFormClone, [&](srd::archive::OutputArchive& ar) {
        // The pointer only borrows the path, which its shared pointer still owns; the archive
        // stores the object behind it.
        const Bezier* source = path.get();
        ar << source;
        ar << VECTOR2(1, 1) << 2 << 2 << 4 << 0 << 0.0f;
        WriteBase(ar, *baseOf(kFormClone));
    }));
    auto clone = boost::dynamic_pointer_cast<FormClone>(form);
    ASSERT_TRUE(clone);
    EXPECT_EQ(3, clone->GetBezier()->GetNumNodes());
    EXPECT_EQ(2, clone->GetNumClones());
    EXPECT_EQ(4, clone->GetOffset(0));
    // Two clones of a path with three nodes give 6. The archive holds only the source path, so the
    // clone path has to be built again on loading.
    EXPECT_EQ(6, clone->GetClonePath()->GetNumNodes());
}

TEST_F(FormPersistenceTest, HostileArchiveCountsAreRefused)
{
    const struct
    {
        const char* what;
        int dots;
    } cases[] = {{"negative dot count", -1}, {"excessive dot count", 70000}};
    for (const auto& c : cases)
    {
        const std::string text = LegacyArchive([&](srd::archive::OutputArchive& ar) {
            ar << 501 << 0 << 0 << 2 << 0 << 0 << 0.0f << 0.0f << 3.0f << 0.0f;
            ar << 3.0f << 5 << true << false << true << false;
            // The base part claims version 4 and then gives the dot count under test. Both counts
            // must end in an exception and not in an empty pointer: -1 is below zero, and 70000 is
            // above the 65535 allowed further down.
            ar << 0 << 4 << c.dots << 0;
        });
        EXPECT_THROW(LoadForm(text), std::exception) << c.what;
    }
    // A stored count of dots far past the limit in the line's own field is bounded.
    FormPtr form = LoadForm(LegacyArchive([&](srd::archive::OutputArchive& ar) {
        ar << 501 << 0 << 0 << 2 << 0 << 0 << 0.0f << 0.0f << 3.0f << 0.0f;
        // This is the field that holds 5 in the version 1 test. Unlike a bad count in the list of
        // dots, an excessive setting is cut to 65535 and the form still loads.
        ar << 3.0f << 2000000000 << true << false << true << false;
        ar << 0 << 1 << 0 << 0 << 501 << 0 << 0 << std::string("Form 0 Set 1 Subset 0");
    }));
    ASSERT_TRUE(form);
    EXPECT_EQ(65535, form->GetNumDots());
}


// Writes the seed corpora of the form readers' fuzz targets into the folder
// named by STRIDERA_CORPUS_OUT (run by hand when the formats change).
TEST_F(FormPersistenceTest, DISABLED_WriteFuzzCorpus)
{
    const char* root = std::getenv("STRIDERA_CORPUS_OUT");
    ASSERT_TRUE(root);
    const std::vector<FormPtr> forms = SampleForms();
    // The names follow the order of SampleForms, one for each form, and become the file names.
    const char* kinds[] = {"line", "circle", "block", "arc", "curve", "clone"};
    for (std::size_t i = 0; i < forms.size(); ++i)
    {
        // Performers are placed before either file is written, so that the JSON and the archive
        // seed of a kind describe the same occupied form.
        Occupy(*forms[i], {"1", "", "2"});
        // The FormJson and FormArchive folders must exist beforehand, since an ofstream creates
        // files but no directories.
        std::ofstream(std::string(root) + "/FormJson/" + kinds[i] + ".json") << JsonOf(*forms[i]);
        std::ofstream(std::string(root) + "/FormArchive/" + kinds[i] + ".txt") << ArchiveOf(*forms[i]);
    }
    // One more seed holds all the forms in a single pod, with the performers placed above.
    FormPod pod;
    for (const FormPtr& form : forms)
        pod.AddForm(form);
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        archive << pod;
    }
    std::ofstream(std::string(root) + "/FormArchive/pod.txt") << out.str();
}
