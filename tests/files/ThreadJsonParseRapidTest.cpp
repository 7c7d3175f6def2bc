/*
 * Checks how JSON from a wxWidgets stream becomes a rapidjson document, both on a worker thread
 * and by a direct call. Success gives 0 and the document; bad input and a cancel both give 1 and
 * an empty object, so no half-built tree is left. RunWorker drives the threaded cases and gathers
 * what the worker writes in an Outcome, which is read only once the thread has ended. The
 * table-driven cases call ParseDocument directly and compare the document, written out again, with
 * the expected text; they cover the members that are dropped on the way.
 */
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <atomic>
#include <fstream>
#include <string>

#include "files/JsonDocumentText.h"
#include "files/ThreadJsonParseRapid.h"
#include "support/RoundTrip.h"

namespace
{
// A large production-like document, well over one 65,536-byte chunk.
std::string LargeDocumentText()
{
    std::string text = "{\"performers\":[";
    for (int i = 0; i < 20000; ++i)
    {
        if (i)
            text += ',';
        text += "{\"id\":\"" + std::to_string(i) + "\",\"position\":[" + std::to_string(i * 0.5) +
                ",1.25,0],\"label\":\"P\\u00e9" + std::to_string(i) + "\"}";
    }
    return text + "],\"type\":\"production\"}";
}

std::string WriteTempFile(const std::string& text)
{
    const wxString path = wxFileName::CreateTempFileName("json-parse");
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the path is returned. Binary mode keeps them unchanged. The caller removes the file.
    std::ofstream(path.ToStdString(), std::ios::binary) << text;
    return path.ToStdString();
}

struct Outcome
{
    // Neither 0 nor 1, so a worker that never reported cannot pass for one that succeeded or
    // failed.
    int result = -1;
    // The document's strings point into the text.
    JsonDocumentText text;
    // Declared after the text so that it is destroyed first, while the characters its strings
    // point to still exist.
    rapidjson::Document document;
};

// Runs the worker the way the package reader does.
void RunWorker(wxInputStream& stream, std::atomic<bool>& cancel, Outcome& outcome)
{
    auto* worker = new ThreadJsonParseRapid(&stream, &outcome.text, &outcome.document, &cancel, &outcome.result);
    // A failed ASSERT leaves only this function, not the test; the result then stays -1 and the
    // caller's own check fails too.
    ASSERT_EQ(worker->Create(), wxTHREAD_NO_ERROR);
    ASSERT_EQ(worker->Run(), wxTHREAD_NO_ERROR);
    // The worker holds bare pointers to the caller's stream, flag and outcome, so they must
    // outlive it. Waiting ensures that, and makes the plain int and the document readable without
    // a lock. A joinable wxThread does not delete itself, hence the delete that follows.
    worker->Wait();
    delete worker;
}

// Plays the user who presses Cancel while the file is being read: raises the
// flag when the worker asks for the second chunk of the file.
class CancellingStream : public wxMemoryInputStream
{
public:
    // The memory stream reads the text in place, so both the text and the flag must outlive this
    // object.
    CancellingStream(const std::string& text, std::atomic<bool>& cancel)
        : wxMemoryInputStream(text.data(), text.size()), _cancel(cancel)
    {
    }

protected:
    size_t OnSysRead(void* buffer, size_t size) override
    {
        // Raised from within the read, the flag changes at the same point in each run, with no
        // timing involved. The second read still delivers its bytes, so it is the flag that ends
        // the parse and not a short stream.
        if (++_reads == 2)
            _cancel = true;
        return wxMemoryInputStream::OnSysRead(buffer, size);
    }

private:
    std::atomic<bool>& _cancel;
    int _reads = 0;
};
} // namespace

TEST(ThreadJsonParseRapid, ParsesALargeFileOnTheWorker)
{
    const std::string text = LargeDocumentText();
    ASSERT_GT(text.size(), 4u * 65536);
    const std::string path = WriteTempFile(text);
    wxFileInputStream file(path);
    std::atomic<bool> cancel{false};
    Outcome outcome;
    RunWorker(file, cancel, outcome);

    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(outcome.document, testsupport::ParseJson(text));
    wxRemoveFile(path);
}

TEST(ThreadJsonParseRapid, CancellingBeforeOrDuringTheParseDiscardsTheDocument)
{
    const std::string text = LargeDocumentText();
    {
        wxMemoryInputStream stream(text.data(), text.size());
        std::atomic<bool> cancel{true};
        Outcome outcome;
        RunWorker(stream, cancel, outcome);
        EXPECT_EQ(outcome.result, 1);
        // A fresh rapidjson document is null and would print as "null"; "{}" shows that the worker
        // set an empty object.
        EXPECT_EQ(testsupport::JsonText(outcome.document), "{}");
    }
    {
        std::atomic<bool> cancel{false};
        CancellingStream stream(text, cancel);
        Outcome outcome;
        RunWorker(stream, cancel, outcome);
        EXPECT_EQ(outcome.result, 1);
        EXPECT_EQ(testsupport::JsonText(outcome.document), "{}");
    }
}

TEST(ThreadJsonParseRapid, BadInputFailsCleanly)
{
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // In turn: no input, a second value after a complete one, a text cut off inside an array, and
    // nesting 100,000 deep, which must be refused rather than exhaust the stack.
    for (const std::string& text : {std::string(), std::string("{} {}"), std::string("{\"a\":[1,"), deep})
    {
        wxMemoryInputStream stream(text.data(), text.size());
        std::atomic<bool> cancel{false};
        Outcome outcome;
        RunWorker(stream, cancel, outcome);
        EXPECT_EQ(outcome.result, 1) << text.substr(0, 20);
        EXPECT_EQ(testsupport::JsonText(outcome.document), "{}");
    }
}

TEST(ThreadJsonParseRapid, TheSynchronousParseGivesThePlainDocumentWithoutEmptyNames)
{
    // Top-level scalars and arrays, nesting, and members named "" (dropped).
    const struct
    {
        // A member named "" goes with its whole value at either depth: both "":5 inside "a" and
        // "":{"x":1} at the top. The last input is the largest unsigned 64-bit integer, which
        // would lose digits if it were held as a double.
        const char* input;
        const char* expected;
    } cases[] = {
        {R"({"a":{"b":[1,{"c":null}],"":5},"":{"x":1},"d":"e"})", R"({"a":{"b":[1,{"c":null}]},"d":"e"})"},
        {R"([1,[2,[3]],{"k":[]}])", R"([1,[2,[3]],{"k":[]}])"},
        {"-12.5", "-12.5"},
        {R"("text")", R"("text")"},
        {"18446744073709551615", "18446744073709551615"},
    };
    for (const auto& c : cases)
    {
        wxMemoryInputStream stream(c.input, strlen(c.input));
        JsonDocumentText text;
        rapidjson::Document document;
        EXPECT_EQ(ThreadJsonParseRapid::ParseDocument(&stream, &text, &document, nullptr), 0) << c.input;
        EXPECT_EQ(testsupport::JsonText(document), c.expected);
    }
}

TEST(ThreadJsonParseRapid, ASetRecordsCopyOfItsMovesIsNotKept)
{
    // Only "dots" of a set record of a performer's positions goes; the same
    // name anywhere else, or at that place in another shape, stays.
    const struct
    {
        // The first case has "dots" before and after "moves", as an array and as an object. The
        // others miss the exact path by one step: another parent name, an object where
        // "positionData" should be an array, an extra array or object in between, or an array at
        // the root.
        const char* input;
        const char* expected;
    } cases[] = {
        {R"({"positionData":[{"performerId":"1","sets":[{"setId":0,"dots":[{"count":0}],"moves":[{"count":0}]},)"
         R"({"dots":{"x":[1]},"moves":[]}]},{"sets":[{"moves":[],"dots":[]}]}],"after":1})",
         R"({"positionData":[{"performerId":"1","sets":[{"setId":0,"moves":[{"count":0}]},{"moves":[]}]},)"
         R"({"sets":[{"moves":[]}]}],"after":1})"},
        {R"({"dots":1,"forms":[{"dots":[2]}],"positionData":[{"sets":[{"moves":[{"dots":3}]}]}]})",
         R"({"dots":1,"forms":[{"dots":[2]}],"positionData":[{"sets":[{"moves":[{"dots":3}]}]}]})"},
        {R"({"positionData":{"sets":[{"dots":1}]},"other":[{"sets":[{"dots":2}]}]})",
         R"({"positionData":{"sets":[{"dots":1}]},"other":[{"sets":[{"dots":2}]}]})"},
        {R"({"positionData":[{"sets":[[{"dots":1}]]},{"stored":{"sets":[{"dots":2}]}}]})",
         R"({"positionData":[{"sets":[[{"dots":1}]]},{"stored":{"sets":[{"dots":2}]}}]})"},
        {R"([{"positionData":[{"sets":[{"dots":1}]}]}])", R"([{"positionData":[{"sets":[{"dots":1}]}]}])"},
    };
    for (const auto& c : cases)
    {
        wxMemoryInputStream stream(c.input, strlen(c.input));
        JsonDocumentText text;
        rapidjson::Document document;
        EXPECT_EQ(ThreadJsonParseRapid::ParseDocument(&stream, &text, &document, nullptr), 0) << c.input;
        EXPECT_EQ(testsupport::JsonText(document), c.expected) << c.input;
    }
}

TEST(ThreadJsonParseRapid, ASetRecordsCopyOfItsMovesIsAcceptedOrRefusedAsTheParserWould)
{
    // The copy stepped over in the text, or read and dropped: the same
    // document either way, and the same refusals.
    const std::string plain =
        R"([{"count":0,"position":[5.0,-10.25],"path":{"type":"line"},"groups":[],"on":true,"":null}])";
    const struct
    {
        // Stepping over the value must not loosen the checks. An integer too long for 64 bits is
        // accepted, while 1e400 is refused because it overflows a double; 40 nested arrays pass
        // and 300 do not.
        std::string dots;
        bool parsed;
    } cases[] = {
        {plain, true},
        {"[ ]", true},
        {R"({ "a" : [ 1 , { } ] , "b" : false })", true},
        {R"(["a\"b\u00e9"])", true},
        {"[1e5,-2.5E-3]", true},
        {"[12345678901234567890123]", true},
        {std::string(40, '[') + std::string(40, ']'), true},
        {"[1,]", false},
        {"[01]", false},
        {R"({"a":1,})", false},
        {"[tru]", false},
        {"[\"a\x01\"]", false},
        {"[1e400]", false},
        {"[/*c*/1]", false},
        {std::string(300, '[') + std::string(300, ']'), false},
        {"[1", false},
    };
    for (const auto& c : cases)
    {
        // With members on both sides, a skip that stopped a byte early or late would spoil
        // "moves". The unclosed "[1" takes in ,"moves" as a second element and fails at the colon
        // after it.
        const std::string input = R"({"positionData":[{"sets":[{"setId":0,"dots":)" + c.dots + R"(,"moves":[]}]}]})";
        wxMemoryInputStream stream(input.data(), input.size());
        JsonDocumentText text;
        rapidjson::Document document;
        EXPECT_EQ(ThreadJsonParseRapid::ParseDocument(&stream, &text, &document, nullptr), c.parsed ? 0 : 1) << c.dots;
        EXPECT_EQ(testsupport::JsonText(document),
                  c.parsed ? R"({"positionData":[{"sets":[{"setId":0,"moves":[]}]}]})" : "{}")
            << c.dots;
    }
}
