/*
 * Checks how a FieldPosition keeps its three coordinates through JSON, a text archive and plain
 * copying. JSON goes out through Emit and comes back through ImportJsonRapid, which takes short or
 * unsuitable input and leaves zeros. The archive tests are stricter: values must come back
 * exactly, also when held by pointer in a Holder, and damaged text must end in an exception.
 */
#include <gtest/gtest.h>

#include "core/FieldPosition.h"
#include "support/RoundTrip.h"

#include <boost/serialization/unique_ptr.hpp>

#include <memory>
#include <string>

using testsupport::JsonText;
using testsupport::ParseJson;

namespace
{
std::string Emit(const FieldPosition& position)
{
    rapidjson::Document document;
    position.EmitJsonRapid(document, document.GetAllocator());
    return JsonText(document);
}

// Holds positions through pointers, as dots and performers do.
struct Holder
{
    // Holder owns what these point to, whether a test or an archive load made it, so copying a
    // Holder would delete the same objects twice.
    FieldPosition* direct = nullptr;
    FieldPosition* none = nullptr;
    Position* viaBase = nullptr;

    ~Holder()
    {
        delete direct;
        delete none;
        delete viaBase;
    }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        // The base pointer first: its class is then named by its export key.
        ar & viaBase & direct & none;
    }
};
} // namespace
STRIDERA_ARCHIVE_CLASS(Holder, 0)

TEST(FieldPositionTest, JsonAlwaysHoldsZ)
{
    EXPECT_EQ(Emit(FieldPosition()), "[0.0,0.0,0.0]");
    EXPECT_EQ(Emit(FieldPosition(1.5f, -2)), "[1.5,-2.0,0.0]");
}

TEST(FieldPositionTest, JsonReadingIsTolerant)
{
    FieldPosition position(9, 9);
    EXPECT_TRUE(position.ImportJsonRapid(ParseJson("[3, 4]")));
    EXPECT_EQ(position.GetPosition(), VECTOR3(3, 4, 0));

    // Nonzero values again, so that the zeros expected below can only come from the import: an
    // empty array returns false but still clears the position.
    position.SetPosition(VECTOR3(9, 9, 9));
    EXPECT_FALSE(position.ImportJsonRapid(ParseJson("[]")));
    EXPECT_EQ(position.GetPosition(), VECTOR3(0, 0, 0));

    EXPECT_FALSE(position.ImportJsonRapid(ParseJson("\"x\"")));
    EXPECT_EQ(position.GetPosition(), VECTOR3(0, 0, 0));
}

TEST(FieldPositionTest, JsonAndArchiveRoundTripsAreExact)
{
    FieldPosition original;
    // -4.3333333 has no exact binary form, so the round trip holds only if enough digits are
    // written.
    original.SetPosition(VECTOR3(0.1875f, -4.3333333f, 0.01f));

    FieldPosition fromJson;
    fromJson.ImportJsonRapid(ParseJson(Emit(original)));
    EXPECT_EQ(fromJson.GetPosition(), original.GetPosition());

    EXPECT_EQ(testsupport::ArchiveRoundTrip(original).GetPosition(), original.GetPosition());

    // The floats are written directly, without the class information of a
    // nested VECTOR3.
    EXPECT_EQ(testsupport::SaveArchive(FieldPosition(1, 2)),
              "22 serialization::archive 18 0 0 1.000000000e+00 2.000000000e+00 0.000000000e+00\n");
}

TEST(FieldPositionTest, ArchivedThroughPointers)
{
    Holder original;
    original.direct = new FieldPosition(1, 2);
    original.viaBase = new FieldPosition(3, 4);
    // The constructor used here leaves z at 0, so 5 shows that z too is saved through the base
    // pointer.
    original.viaBase->GetPosition().z = 5;

    const std::string text = testsupport::SaveArchive(original);
    EXPECT_NE(text.find("FieldPosition"), std::string::npos) << text;
    Holder copy;
    testsupport::LoadArchive(text, copy);
    ASSERT_NE(copy.direct, nullptr);
    EXPECT_EQ(copy.direct->GetPosition(), VECTOR3(1, 2, 0));
    EXPECT_EQ(copy.none, nullptr);
    // The cast succeeds only if loading built a FieldPosition from the stored class name.
    ASSERT_NE(dynamic_cast<FieldPosition*>(copy.viaBase), nullptr);
    EXPECT_EQ(copy.viaBase->GetPosition(), VECTOR3(3, 4, 5));
}

TEST(FieldPositionTest, PositionIsChangedThroughItsReference)
{
    FieldPosition position(1, 1);
    Position& base = position;
    base.GetPosition().x = 7;
    EXPECT_EQ(position.GetPosition(), VECTOR3(7, 1, 0));

    FieldPosition copy = position;
    copy.GetPosition().y = 3;
    EXPECT_EQ(position.GetPosition().y, 1.0f);
}

TEST(FieldPositionTest, DamagedArchiveIsRefused)
{
    const std::string good = testsupport::SaveArchive(FieldPosition(1, 2));
    // In order: text cut inside the first number, a missing third float, an archive library
    // version of 99, a class version of 3 where 0 is written, and no archive header.
    const std::string cases[] = {
        good.substr(0, good.size() / 2),
        "22 serialization::archive 18 0 0 1 2",
        "22 serialization::archive 99 0 0 1 2 3",
        "22 serialization::archive 18 0 3 1 2 3",
        "xyz",
    };
    for (const std::string& text : cases)
    {
        FieldPosition position;
        EXPECT_ANY_THROW(testsupport::LoadArchive(text, position)) << text;
    }

    Holder withBase;
    withBase.viaBase = new FieldPosition(1, 2);
    const std::string held = testsupport::SaveArchive(withBase);
    ASSERT_NE(held.find("FieldPosition"), std::string::npos) << held;
    std::string unknown = held; // a class name that no class is exported under
    // Both names have 13 characters, so the stored string length stays right and only the lookup
    // of the class can fail.
    unknown.replace(unknown.find("FieldPosition"), 13, "FieldPositiox");
    for (const std::string& text : {held.substr(0, held.size() - 10), unknown})
    {
        Holder copy;
        EXPECT_ANY_THROW(testsupport::LoadArchive(text, copy)) << text;
    }
}
