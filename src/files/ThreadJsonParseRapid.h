#pragma once

#include <rapidjson/document.h>
#include <wx/thread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

class JsonDocumentText;
class wxInputStream;

// Reads a production document whole and parses it in place on a worker
// thread while the GUI thread shows progress and lets the user cancel. The
// document keeps everything but what the import never reads: each set
// record's "dots", a copy of its "moves".
// Created joinable: the caller creates and runs it, keeps the interface
// responsive while it is alive, sets the cancel flag when the user cancels,
// then waits for it and deletes it before it touches the stream, the text or
// the document again.
//
// The outcome is written through `result`: 0 when the parse succeeded and was
// not cancelled, else 1. On 1 the document is discarded (left an empty
// object), so a cancelled or broken file never leaves part of its content
// behind.
class ThreadJsonParseRapid : public wxThread
{
public:
    // None of the pointers is owned; all must outlive the thread. The
    // document's strings point into `text`, which must outlive it too.
    ThreadJsonParseRapid(wxInputStream* stream, JsonDocumentText* text, rapidjson::Document* document,
                         std::atomic<bool>* cancel, int* result);
    ~ThreadJsonParseRapid() override;

    // The parse the worker runs, for a caller that has to run it on its own
    // thread (when the worker cannot be created or started). Returns the
    // outcome code described above.
    static int ParseDocument(wxInputStream* stream, JsonDocumentText* text, rapidjson::Document* document,
                             const std::atomic<bool>* cancel);

    // Waits until the parse has ended or the time has passed; true when it
    // has ended (the thread may still be finishing: Wait for it after).
    bool WaitForParse(std::chrono::milliseconds most);

protected:
    ExitCode Entry() override;
    void OnExit() override;

private:
    static constexpr size_t kReaderStackCapacity = 256;

    wxInputStream* _stream;
    JsonDocumentText* _text;
    rapidjson::Document* _document;
    std::atomic<bool>* _cancel;
    int* _result;
    std::mutex _mutex;
    std::condition_variable _ended;
    bool _parsed = false;
};
