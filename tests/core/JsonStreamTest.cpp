/*
 * Checks that JSON written to a wx output stream has the exact bytes expected, compact or indented
 * by two blanks, and that reading it back gives an equal document. Written and ReadText run the
 * two stream calls over memory, so a test can hand the text of one to the other. Further cases
 * make the output long, make the stream or the writer fail, and feed the reader broken or deeply
 * nested text.
 */
#include <gtest/gtest.h>

#include <rapidjson/prettywriter.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/JsonStream.h"
#include "core/WxOutputStreamBuf.h"
#include "support/RoundTrip.h"

namespace
{
// Returns whatever reached the stream, even after a failed write; the outcome goes to `ok` if one
// is passed.
std::string Written(const rapidjson::Value& value, bool pretty, bool* ok = nullptr)
{
    wxMemoryOutputStream out;
    const bool result = WriteJsonToStream(value, out, pretty);
    if (ok)
        *ok = result;
    // CopyTo fills memory it is given, so the string needs its full length first.
    std::string text(out.GetLength(), '\0');
    out.CopyTo(text.data(), text.size());
    return text;
}

bool ReadText(const std::string& text, rapidjson::Document& document)
{
    wxMemoryInputStream in(text.data(), text.size());
    return ReadJsonFromStream(document, in);
}

// Accepts `limit` bytes, then fails every write like a full disk.
class LimitedOutputStream : public wxOutputStream
{
public:
    explicit LimitedOutputStream(size_t limit) : _limit(limit) {}
    std::string data;

protected:
    // A block that would cross the limit is refused whole: with 990 of 1000 bytes held, 10 more
    // pass, but 11 store nothing.
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        if (data.size() + size > _limit)
        {
            m_lasterror = wxSTREAM_WRITE_ERROR;
            return 0;
        }
        data.append(static_cast<const char*>(buffer), size);
        return size;
    }

private:
    size_t _limit;
};

const char* const kSample = R"({"a":1,"b":[true,null,"x\u00e9"],"c":{},"d":{"e":-2.5,"f":[]}})";
} // namespace

TEST(WriteJsonToStream, CompactAndPrettyOutputIsByteExact)
{
    rapidjson::Document empty(rapidjson::kObjectType);
    EXPECT_EQ(Written(empty, false), "{}");

    rapidjson::Document one = testsupport::ParseJson(R"({"name":"x"})");
    EXPECT_EQ(Written(one, true), "{\n  \"name\": \"x\"\n}");

    rapidjson::Document sample = testsupport::ParseJson(kSample);
    bool ok = false;
    EXPECT_EQ(Written(sample, false, &ok), "{\"a\":1,\"b\":[true,null,\"x\xc3\xa9\"],\"c\":{},\"d\":{\"e\":-2.5,\"f\":[]}}");
    EXPECT_TRUE(ok);
    EXPECT_EQ(Written(sample, true, &ok),
              "{\n"
              "  \"a\": 1,\n"
              "  \"b\": [\n"
              "    true,\n"
              "    null,\n"
              "    \"x\xc3\xa9\"\n"
              "  ],\n"
              "  \"c\": {},\n"
              "  \"d\": {\n"
              "    \"e\": -2.5,\n"
              "    \"f\": []\n"
              "  }\n"
              "}");
    EXPECT_TRUE(ok);
}

TEST(WriteJsonToStream, OutputLargerThanTheBufferEqualsOnePieceOutput)
{
    rapidjson::Document document(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();
    rapidjson::Value list(rapidjson::kArrayType);
    // The largest product, 19999 * 7919 = 158372081, fits an int. Compact, the list comes to about
    // 226,000 characters.
    for (int i = 0; i < 20000; ++i)
        list.PushBack(rapidjson::Value(std::to_string(i * 7919).c_str(), allocator), allocator);
    document.AddMember("list", list, allocator);

    for (bool pretty : {false, true})
    {
        const std::string expected = pretty ? [&] {
            rapidjson::StringBuffer buffer;
            rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
            // RapidJSON indents by four blanks unless told otherwise.
            writer.SetIndent(' ', 2);
            document.Accept(writer);
            return std::string(buffer.GetString());
        }()
                                            : testsupport::JsonText(document);
        // Keeps the test from passing on a text too short to need more than one piece.
        ASSERT_GT(expected.size(), 65535u * 2);
        bool ok = false;
        EXPECT_EQ(Written(document, pretty, &ok), expected);
        EXPECT_TRUE(ok);
    }
}

TEST(WxOutputStreamBuf, BlocksLargerThanTheFreeRoomAreWrittenThroughInOrder)
{
    const std::string head = "head-";
    const std::string block(200000, 'b');
    const std::string tail = "-tail";
    wxStringOutputStream sink;
    {
        // The head may still wait in the buffer when the block arrives, so it has to go out first.
        // The inner scope ends the buffer before the sink is read.
        WxOutputStreamBuf buffer(&sink);
        std::ostream out(&buffer);
        out << head;
        out.write(block.data(), block.size());
        out << tail;
        EXPECT_TRUE(out.good());
    } // the destructor hands over the rest
    EXPECT_EQ(sink.GetString().ToStdString(), head + block + tail);
}

TEST(WriteJsonToStream, FailuresAreReported)
{
    rapidjson::Document big(rapidjson::kArrayType);
    for (int i = 0; i < 50000; ++i)
        big.PushBack(i, big.GetAllocator());
    // The array's text is 288,891 characters, far past this limit.
    LimitedOutputStream full(1000);
    EXPECT_FALSE(WriteJsonToStream(big, full, false));

    // RapidJSON cannot write a non-finite number: the output is incomplete.
    rapidjson::Document nan(rapidjson::kObjectType);
    nan.AddMember("x", std::nan(""), nan.GetAllocator());
    // Starts as true, so a false can come from the call alone.
    bool ok = true;
    Written(nan, false, &ok);
    EXPECT_FALSE(ok);
}

TEST(ReadJsonFromStream, ReadsWhatWasWritten)
{
    rapidjson::Document sample = testsupport::ParseJson(kSample);
    for (bool pretty : {false, true})
    {
        rapidjson::Document read;
        ASSERT_TRUE(ReadText(Written(sample, pretty), read));
        EXPECT_EQ(read, sample);
    }
}

TEST(ReadJsonFromStream, RefusesEmptyMultipleAndBrokenInput)
{
    for (const char* text : {"", "   ", "{} {}", "{\"a\":1} [2]", "1 2", "{\"a\":", "[1,2", "nul"})
    {
        // Content set beforehand shows that a refused read leaves the caller's document as it was.
        rapidjson::Document document = testsupport::ParseJson(R"({"kept":true})");
        EXPECT_FALSE(ReadText(text, document)) << '"' << text << '"';
        EXPECT_EQ(testsupport::JsonText(document), R"({"kept":true})") << text;
    }
}

TEST(ReadJsonFromStream, NestingIsBounded)
{
    // nested(2) gives "[[]]", so the argument is the depth itself.
    auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    rapidjson::Document document;
    EXPECT_TRUE(ReadText(nested(256), document));
    EXPECT_FALSE(ReadText(nested(257), document));
    EXPECT_FALSE(ReadText(nested(1000000), document)); // would overflow the stack unbounded
    EXPECT_FALSE(ReadText(std::string(1000000, '['), document));
}
