// Reading an ensemble listing into musicians and guard by instrument.
#include <gtest/gtest.h>

#include "support/PromptsDouble.h"
#include "PerformerTestSupport.h"
#include "core/SingletonRegistry.h"
#include "performers/PerformerList.h"
#include "performers/PerformerMetadataList.h"
#include "support/LogCapture.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace
{
// Runs PerformerMetadataList::ParseRapid on JSON listings and checks which entries it keeps, under
// which instrument, and what a refused listing does to the log, the user messages and the data
// already held. Parse turns literal text into the rapidjson document that the reader takes. The
// last test fills the performer singleton, writes the ensemble to text and reads that text back,
// so writer and reader have to agree on the member names. PromptsDouble is installed before each
// reading, because its record shows what the user was told.
rapidjson::Document Parse(const char* text)
{
    rapidjson::Document document;
    document.Parse(text);
    return document;
}
} // namespace

TEST(PerformerMetadataList, SortsByTypeAndInstrumentInFileOrder)
{
    auto record = PromptsDouble::Install();
    // Ann and Cy belong under the musicians' Trumpet, Bo under the guards' Flag and the nameless
    // musician under the musicians' Flag. "Guard" with a capital matches neither type, and the
    // string, the number and the null are passed over without failing the whole listing.
    const rapidjson::Document document = Parse(R"({"performers": [
        {"type": "musician", "id": "7", "name": "Ann", "tag": "T1", "instrument": "Trumpet", "chair": "1st", "marker": "A"},
        {"type": "guard", "id": "8", "name": "Bo", "tag": "F1", "instrument": "Flag"},
        {"type": "musician", "id": "9", "name": "Cy", "tag": 12, "instrument": "Trumpet", "chair": "2nd"},
        {"type": "Guard", "instrument": "Flag"},
        {"type": "musician", "instrument": "Flag"},
        "not an object", 3, null
    ]})");
    PerformerMetadataList list;
    ASSERT_TRUE(list.ParseRapid(document));
    // Skipped entries are silent: the user hears nothing as long as the array itself can be read.
    EXPECT_TRUE(record->told.empty());

    // Counts instruments, not people: three musicians are kept, under the two keys Trumpet and
    // Flag.
    ASSERT_EQ(list.GetMusicians().size(), 2u);
    const auto* trumpets = list.GetMetadataForInstrument("Trumpet");
    ASSERT_TRUE(trumpets);
    ASSERT_EQ(trumpets->size(), 2u);
    EXPECT_EQ((*trumpets)[0].name, "Ann");
    EXPECT_EQ((*trumpets)[0].marker, "A");
    EXPECT_EQ((*trumpets)[1].name, "Cy");
    EXPECT_EQ((*trumpets)[1].tag, "") << "a tag that is no string is left empty";
    EXPECT_EQ((*trumpets)[1].marker, "");

    // Both maps hold "Flag": the musicians' list wins; the guard has one entry
    // (the differently cased type is dropped).
    const auto* flags = list.GetMetadataForInstrument("Flag");
    ASSERT_TRUE(flags);
    // Were the two maps merged for the lookup, Bo would make this 2.
    ASSERT_EQ(flags->size(), 1u);
    EXPECT_EQ((*flags)[0].type, "musician");
    ASSERT_EQ(list.GetGuards().at("Flag").size(), 1u);
    EXPECT_EQ(list.GetGuards().at("Flag")[0].name, "Bo");
    // The lookup is case-sensitive, and an unknown instrument gives a null pointer rather than an
    // empty list.
    EXPECT_EQ(list.GetMetadataForInstrument("trumpet"), nullptr);
}

TEST(PerformerMetadataList, RefusesAListingWithoutAPerformersArray)
{
    // Three ways to lack the array: performers is an object, performers is absent, and the top
    // level is itself an array and so has no members.
    for (const char* text : {R"({"performers": {"type": "musician"}})", R"({"type": "StrideraEnsemble"})", "[1, 2]"})
    {
        SCOPED_TRACE(text);
        auto record = PromptsDouble::Install();
        testsupport::LogCapture log;
        PerformerMetadataList list;
        // A good listing goes in first, so that the refusal has something it could wrongly clear.
        ASSERT_TRUE(list.ParseRapid(Parse(R"({"performers": [{"type": "guard", "instrument": "Rifle"}]})")));
        EXPECT_FALSE(list.ParseRapid(Parse(text)));
        // The log line and the message to the user are worded differently, so each is checked on
        // its own.
        EXPECT_TRUE(log.Contains("PerformerMetadataList::ParseRapid: performers object must be an array", wxLOG_Error));
        ASSERT_EQ(record->told.size(), 1u);
        EXPECT_EQ(record->told[0], "Unable to parse file; 'performers' field must be an array.");
        // What was read before stays.
        EXPECT_EQ(list.GetGuards().size(), 1u);
        EXPECT_TRUE(list.GetMusicians().empty());
    }
}

// The listing our own ensemble writer makes reads back with every performer's
// descriptive data.
TEST(PerformerMetadataList, ReadsTheEnsembleWriterOutput)
{
    SingletonRegistry::ResetAll();
    auto record = PromptsDouble::Install();
    testsupport::LogCapture log;
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    auto a = performers->AddNewPerformer(0.0f, 0.0f, "James");
    a->SetInstrument("Tuba");
    a->SetTag("T1");
    a->SetDisplayName("Ann");
    auto b = performers->AddNewPerformer(1.0f, 0.0f, "Sally");
    b->SetInstrument("Rifle");
    b->SetTag("R1");

    rapidjson::Document document(rapidjson::kObjectType);
    // On its own this member makes a listing that is refused, as tested above; the ensemble writer
    // has to add the performers array beside it.
    document.AddMember("type", "StrideraEnsemble", document.GetAllocator());
    performers->EmitEnsembleJsonRapid(document, document.GetAllocator());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    testsupport::WriteCorpusSeed("PerformerMetadataList", "ensemble.json", buffer.GetString());
    testsupport::WriteCorpusSeed("PerformerMetadataList", "not-an-array.json", R"({"performers": {"type": "guard"}})");

    PerformerMetadataList list;
    // The parsed document is gone after this statement, so the checks below read what the list
    // itself holds.
    ASSERT_TRUE(list.ParseRapid(Parse(buffer.GetString())));
    ASSERT_TRUE(list.GetMetadataForInstrument("Tuba"));
    const PerformerMetadata& tuba = list.GetMetadataForInstrument("Tuba")->at(0);
    EXPECT_EQ(tuba.tag, "T1");
    EXPECT_EQ(tuba.name, "Ann");
    // The id is the performer's GetName value, while the name field carries the display name.
    EXPECT_EQ(tuba.id, wxString::FromUTF8(a->GetName().c_str()));
    ASSERT_TRUE(list.GetMetadataForInstrument("Rifle"));
    EXPECT_EQ(list.GetMetadataForInstrument("Rifle")->at(0).tag, "R1");
}
