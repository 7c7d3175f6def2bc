#include "files/ThreadJsonParseRapid.h"

#include "files/CancellableJsonHandler.h"
#include "files/JsonDocumentText.h"

#include <rapidjson/reader.h>

#include <string_view>
#include <vector>

namespace
{
// Each set record of a performer repeats its moves under "dots" for other
// programs; the import reads "moves" only, so the copy is not kept (a
// production document is mostly set records).
const std::vector<std::string_view>& UnreadMembers()
{
    static const std::vector<std::string_view> path = {"positionData", "sets", "dots"};
    return path;
}
} // namespace

ThreadJsonParseRapid::ThreadJsonParseRapid(wxInputStream* stream, JsonDocumentText* text,
                                           rapidjson::Document* document, std::atomic<bool>* cancel, int* result)
    : wxThread(wxTHREAD_JOINABLE), _stream(stream), _text(text), _document(document), _cancel(cancel),
      _result(result)
{
}

ThreadJsonParseRapid::~ThreadJsonParseRapid() = default;

int ThreadJsonParseRapid::ParseDocument(wxInputStream* stream, JsonDocumentText* text,
                                        rapidjson::Document* document, const std::atomic<bool>* cancel)
{
    document->SetObject();
    // Read whole first: inflating and parsing each run at their own pace,
    // and the parse in place copies no string.
    if (!text->Read(*stream, cancel))
        return 1;
    rapidjson::InsituStringStream input(text->GetData());
    rapidjson::Reader reader(nullptr, kReaderStackCapacity);
    CancellableJsonHandler handler(cancel, document);
    handler.DropMembersAt(&UnreadMembers());
    handler.StepOverDroppedIn(&input);
    rapidjson::ParseResult parsed;
    // The document builds itself from the handler's events and takes the
    // finished value when the parse succeeded.
    auto generate = [&](rapidjson::Document&) {
        parsed = reader.Parse<rapidjson::kParseInsituFlag>(input, handler);
        return !parsed.IsError();
    };
    document->Populate(generate);

    const bool cancelled = cancel != nullptr && cancel->load();
    if (parsed.IsError() || cancelled)
    {
        document->SetObject();
        return 1;
    }
    return 0;
}

wxThread::ExitCode ThreadJsonParseRapid::Entry()
{
    *_result = ParseDocument(_stream, _text, _document, _cancel);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _parsed = true;
    }
    _ended.notify_all();
    return nullptr;
}

bool ThreadJsonParseRapid::WaitForParse(std::chrono::milliseconds most)
{
    std::unique_lock<std::mutex> lock(_mutex);
    return _ended.wait_for(lock, most, [this] { return _parsed; });
}

void ThreadJsonParseRapid::OnExit()
{
}
