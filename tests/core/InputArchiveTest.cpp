#include <gtest/gtest.h>

#include "core/Archives.h"
#include "core/Bezier.h"
#include "core/FieldPosition.h"
#include "core/MemoryStreamBuf.h"

#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/string.hpp>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace
{
// The archive reads its text from any stream, and in place from bytes in
// memory, as the program reads its files: both ways must read alike.
enum class Source
{
    Stream,
    Memory
};
constexpr Source kSources[] = {Source::Stream, Source::Memory};

// Reads the value; true when a read reached the end of the text.
template <class T>
bool Read(const std::string& text, T& value, Source source = Source::Memory, unsigned int flags = 0)
{
    std::istringstream stream(text);
    srd::archive::MemoryStreamBuf memory(text);
    std::istream inMemory(&memory);
    std::istream& in = source == Source::Memory ? inMemory : stream;
    srd::archive::InputArchive archive(in, flags);
    archive >> value;
    return in.eof();
}

std::string WritePosition(const FieldPosition& position)
{
    // Through JSON, so the position's class (and its export key) is linked in.
    rapidjson::Document json;
    position.EmitJsonRapid(json, json.GetAllocator());
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        const Position* base = &position;
        archive << base;
    }
    return out.str();
}
} // namespace

TEST(InputArchive, ReadsWhatTheLibraryWrites)
{
    Position* read = nullptr;
    Read(WritePosition(FieldPosition(3.5f, -2.0f)), read);
    std::unique_ptr<Position> owned(read);
    ASSERT_TRUE(owned);
    EXPECT_FLOAT_EQ(owned->GetPosition().x, 3.5f);
    EXPECT_FLOAT_EQ(owned->GetPosition().y, -2.0f);

    // Two shared pointers to one path still share it.
    boost::shared_ptr<Bezier> path(new Bezier(true));
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        archive << path << path;
    }
    std::istringstream in(out.str());
    srd::archive::InputArchive archive(in);
    boost::shared_ptr<Bezier> first, second;
    archive >> first >> second;
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
}

TEST(InputArchive, PointersToAnUntrackedClassReadEachTheirOwnObject)
{
    // The class information comes with the first pointer only; the later
    // objects are read on what it said, and one cut short is refused.
    const FieldPosition positions[] = {FieldPosition(1.0f, 2.0f), FieldPosition(3.0f, 4.0f), FieldPosition(5.0f, 6.0f)};
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        for (const FieldPosition& position : positions)
        {
            const Position* base = &position;
            archive << base;
        }
    }
    const std::string text = out.str();
    for (const Source source : kSources)
    {
        std::istringstream stream(text);
        srd::archive::MemoryStreamBuf memory(text);
        std::istream inMemory(&memory);
        srd::archive::InputArchive archive(source == Source::Memory ? inMemory : stream);
        for (const FieldPosition& position : positions)
        {
            Position* read = nullptr;
            archive >> read;
            std::unique_ptr<Position> owned(read);
            ASSERT_TRUE(owned);
            EXPECT_EQ(owned->GetPosition().x, position.GetPosition().x);
            EXPECT_EQ(owned->GetPosition().y, position.GetPosition().y);
        }
    }

    const std::string cut = text.substr(0, text.rfind("5.0"));
    std::istringstream in(cut);
    srd::archive::InputArchive archive(in);
    Position* first = nullptr;
    Position* second = nullptr;
    archive >> first >> second;
    std::unique_ptr<Position> owned[] = {std::unique_ptr<Position>(first), std::unique_ptr<Position>(second)};
    Position* third = nullptr;
    EXPECT_ANY_THROW(archive >> third);
    EXPECT_EQ(third, nullptr);
}

TEST(InputArchive, SharedPointersShareOnlyWhatASharedPointerOwns)
{
    boost::shared_ptr<Bezier> path(new Bezier(true));
    const boost::shared_ptr<Bezier> none;
    std::ostringstream shared;
    {
        srd::archive::OutputArchive archive(shared);
        archive << path << none << path;
    }
    {
        std::istringstream in(shared.str());
        srd::archive::InputArchive archive(in);
        boost::shared_ptr<Bezier> first, empty(new Bezier(true)), second;
        archive >> first;
        ASSERT_TRUE(first);
        const Bezier* read = first.get();
        // A reference back still finds the object once its first owner let go.
        first.reset();
        archive >> empty >> second;
        EXPECT_FALSE(empty);
        EXPECT_EQ(second.get(), read);
        EXPECT_EQ(second->GetNumNodes(), path->GetNumNodes());
    }

    // The same object written through a plain pointer first: a shared pointer
    // taking it would be its second owner.
    std::ostringstream mixed;
    {
        srd::archive::OutputArchive archive(mixed);
        const Bezier* plain = path.get();
        archive << plain << path;
    }
    std::istringstream in(mixed.str());
    srd::archive::InputArchive archive(in);
    Bezier* plain = nullptr;
    archive >> plain;
    const std::unique_ptr<Bezier> owned(plain);
    ASSERT_TRUE(owned);
    boost::shared_ptr<Bezier> second;
    EXPECT_ANY_THROW(archive >> second);
    EXPECT_FALSE(second);
}

TEST(InputArchive, RefusesWhatTheLibraryWouldTakeAsItStands)
{
    const std::string good = WritePosition(FieldPosition(1.0f, 2.0f));
    const struct
    {
        const char* what;
        std::string text;
    } cases[] = {
        {"huge signature length", "3000000000 serialization::archive 18 0 0 0 "},
        {"wrong signature length", "21 serialization::archiv 18 0 0 0 "},
        {"class name past the limit", "22 serialization::archive 18 0 4294967295 x"},
        {"class name of 200 bytes", "22 serialization::archive 18 0 200 " + std::string(200, 'x')},
        {"class id past the registered ones", "22 serialization::archive 18 7 7 Bezier"},
        {"negative class id", "22 serialization::archive 18 -7 13 FieldPosition"},
        {"class that is no position", "22 serialization::archive 18 0 6 Bezier 0 0 0 0 0 0 0 0 0 0 0 0 0"},
        {"cut short", good.substr(0, good.find("e+00"))},
    };
    for (const auto& c : cases)
        for (const Source source : kSources)
        {
            SCOPED_TRACE(c.what);
            Position* read = nullptr;
            EXPECT_ANY_THROW(Read(c.text, read, source));
            // What the library built for the pointer is freed by the archive;
            // the pointer keeps its value.
            EXPECT_EQ(read, nullptr);
        }
}

TEST(InputArchive, BoundsStringLengthsByTheStream)
{
    for (const char* text : {"22 serialization::archive 18 3000000000 abc", "22 serialization::archive 18 10 abc",
                             "22 serialization::archive 18 -1 abc"})
        for (const Source source : kSources)
        {
            SCOPED_TRACE(text);
            std::string read = "kept";
            EXPECT_ANY_THROW(Read(text, read, source));
        }
    for (const Source source : kSources)
    {
        std::string read;
        Read("22 serialization::archive 18 3 abc", read, source);
        EXPECT_EQ(read, "abc");
    }
}

TEST(InputArchive, PointerMayNotShareAnObjectReadByValue)
{
    // The library writes a pointer to an object stored by value as a reference
    // to it; read back, the pointer would become a second owner.
    Bezier path(true);
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        const Bezier* pointer = &path;
        archive << path << pointer;
    }
    std::istringstream in(out.str());
    srd::archive::InputArchive archive(in);
    Bezier copy(true);
    Bezier* pointer = nullptr;
    archive >> copy;
    EXPECT_ANY_THROW(archive >> pointer);
    EXPECT_EQ(pointer, nullptr);
}

TEST(InputArchive, TrackingSwitchedOnByTheFileGivesNoObjectTwoOwners)
{
    // Positions are never tracked; this file says they are and refers the
    // second pointer back to the first position.
    const std::string text = "22 serialization::archive 18 0 13 FieldPosition 1 0 0 1.000000000e+00 "
                             "2.000000000e+00 0.000000000e+00 0 0";
    std::istringstream in(text);
    srd::archive::InputArchive archive(in);
    Position* first = nullptr;
    archive >> first;
    std::unique_ptr<Position> owned(first);
    ASSERT_TRUE(owned);
    Position* second = nullptr;
    EXPECT_ANY_THROW(archive >> second);
    EXPECT_EQ(second, nullptr);
}

namespace
{
// A number read from the archive's text, or nothing when the archive
// refuses it. Read from a stream and from memory, it must come out the same,
// and the text be read to its end alike.
template <class T>
std::optional<T> ReadNumber(const std::string& token)
{
    std::optional<T> read[2];
    bool ended[2] = {false, false};
    for (const Source source : kSources)
    {
        const auto i = static_cast<std::size_t>(source);
        T value{};
        try
        {
            ended[i] = Read(token, value, source, boost::archive::no_header);
            read[i] = value;
        }
        catch (const boost::archive::archive_exception&)
        {
        }
    }
    EXPECT_EQ(read[0], read[1]) << "'" << token << "' read from a stream and from memory";
    EXPECT_EQ(ended[0], ended[1]) << "'" << token << "' read to its end";
    return read[1];
}
} // namespace

TEST(InputArchive, NumbersReadAsTheStreamReadsThem)
{
    // What the writer writes, and what the stream takes beyond it.
    EXPECT_EQ(ReadNumber<float>(" 1.50000000e+00 "), 1.5f);
    EXPECT_EQ(ReadNumber<double>("\n-2.5000000000000000e-01"), -0.25);
    EXPECT_EQ(ReadNumber<int>("  -42 7"), -42);
    EXPECT_EQ(ReadNumber<int>("+5"), 5);
    EXPECT_EQ(ReadNumber<unsigned int>("-1"), 4294967295u);
    EXPECT_EQ(ReadNumber<bool>("1"), true);
    EXPECT_EQ(ReadNumber<bool>("0"), false);
    EXPECT_EQ(ReadNumber<float>("1e-50"), 0.0f) << "an underflow reads as the stream reads it";
    // Short whole numbers, and those just past what they cover.
    EXPECT_EQ(ReadNumber<int>("007 1"), 7);
    EXPECT_EQ(ReadNumber<int>("-0"), 0);
    EXPECT_EQ(ReadNumber<int>("1234567890"), 1234567890);
    EXPECT_EQ(ReadNumber<short>("-32768"), -32768);
    EXPECT_EQ(ReadNumber<unsigned short>("65535"), 65535);
    EXPECT_EQ(ReadNumber<unsigned long>("18446744073709551615"), 18446744073709551615ul);
    EXPECT_EQ(ReadNumber<float>("3"), 3.0f);
    EXPECT_FALSE(ReadNumber<short>("32768"));
    EXPECT_FALSE(ReadNumber<int>("-"));
    EXPECT_FALSE(ReadNumber<int>("5x"));

    // Refused as the stream refuses them.
    for (const char* bad : {"nan", "inf", "-inf", "1e+39", "x", "", "   ", "12abc"})
        EXPECT_FALSE(ReadNumber<float>(bad)) << bad;
    EXPECT_FALSE(ReadNumber<bool>("2"));
    EXPECT_FALSE(ReadNumber<int>("99999999999"));
    EXPECT_FALSE(ReadNumber<int>(std::string(100, '1'))) << "a token longer than any number";
    // The longest token read is 64 characters, at the end of the text or before a space.
    EXPECT_EQ(ReadNumber<int>(std::string(63, '0') + "7"), 7);
    EXPECT_EQ(ReadNumber<int>(std::string(63, '0') + "7 8"), 7);
    EXPECT_FALSE(ReadNumber<int>(std::string(64, '0') + "7"));
    EXPECT_FALSE(ReadNumber<int>(std::string(64, '0') + "7 8"));
}
