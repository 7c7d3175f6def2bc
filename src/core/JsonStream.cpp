/*
 * Carries JSON between RapidJSON and the toolkit's streams by way of standard streams. Each
 * direction stacks a stream buffer, a standard stream and a RapidJSON wrapper on the caller's
 * stream; each layer refers to the one beneath, so all of them must live until the work ends. An
 * exception on either path becomes a false result.
 */
#include "core/JsonStream.h"

#include "core/JsonDepthGuard.h"
#include "core/WxInputStreamBuf.h"
#include "core/WxOutputStreamBuf.h"

#include <rapidjson/istreamwrapper.h>
#include <rapidjson/ostreamwrapper.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/writer.h>
#include <wx/stream.h>

#include <istream>
#include <ostream>

namespace
{
bool prv_Write(const rapidjson::Value& document, rapidjson::OStreamWrapper& out, bool pretty)
{
    if (pretty)
    {
        rapidjson::PrettyWriter<rapidjson::OStreamWrapper> writer(out);
        writer.SetIndent(' ', 2);
        return document.Accept(writer);
    }
    rapidjson::Writer<rapidjson::OStreamWrapper> writer(out);
    return document.Accept(writer);
}

// Runs the reader over the stream with the document as its handler (through
// the depth guard); Populate moves the value into the document only when the
// parse succeeded.
struct DocumentParser
{
    rapidjson::IStreamWrapper& in;
    rapidjson::ParseResult result;

    bool operator()(rapidjson::Document& document)
    {
        // With the default bound, 256 nested levels pass and opening the 257th ends the parse with
        // an error.
        JsonDepthGuard<rapidjson::Document> guard(document);
        rapidjson::Reader reader;
        result = reader.Parse(in, guard);
        return !result.IsError();
    }
};
} // namespace

bool WriteJsonToStream(const rapidjson::Value& document, wxOutputStream& stream, bool pretty)
{
    try
    {
        WxOutputStreamBuf buffer(&stream);
        std::ostream out(&buffer);
        rapidjson::OStreamWrapper wrapper(out);
        const bool complete = prv_Write(document, wrapper, pretty);
        // The wrapper's Put reports nothing back to the writer, so Accept can succeed although
        // bytes were lost; flushing first lets the two stream checks see such a failure.
        out.flush();
        return complete && !out.bad() && stream.IsOk();
    }
    catch (...)
    {
        return false;
    }
}

bool ReadJsonFromStream(rapidjson::Document& document, wxInputStream& stream)
{
    try
    {
        WxInputStreamBuf buffer(&stream);
        std::istream in(&buffer);
        rapidjson::IStreamWrapper wrapper(in);
        // Populate returns the document, not the outcome, so the parse result is kept in this
        // object and read afterwards.
        DocumentParser parser{wrapper, {}};
        document.Populate(parser);
        return !parser.result.IsError();
    }
    catch (...)
    {
        return false;
    }
}
