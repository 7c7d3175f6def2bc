#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

class wxInputStream;

// The whole text of a JSON document read from a toolkit input stream (a file
// or an entry of a zip archive), ended by a zero byte, for a parse in place:
// the parser decodes the strings where they lie and the document's values
// point into this text, so nothing of it is copied and it must outlive the
// document. The text goes into room the caller lends (memory already in use
// costs no page faults) and moves to memory of its own only when the room is
// too small.
class JsonDocumentText
{
public:
    // `room` (may be null) is not owned and must outlive the text.
    JsonDocumentText(char* room = nullptr, std::size_t roomSize = 0);

    JsonDocumentText(const JsonDocumentText&) = delete;
    JsonDocumentText& operator=(const JsonDocumentText&) = delete;

    // Reads the stream to its end; false when the cancel flag (may be null)
    // was raised before it ended.
    bool Read(wxInputStream& stream, const std::atomic<bool>* cancel);

    // The text read, followed by a zero byte.
    char* GetData() { return _data; }
    std::size_t GetLength() const { return _length; }

private:
    // Makes room for at least `more` further bytes and the final zero.
    void prv_Reserve(std::size_t more);

    char* _data;
    std::size_t _capacity;
    std::size_t _length = 0;
    std::vector<char> _own;
};
