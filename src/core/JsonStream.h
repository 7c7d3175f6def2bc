#pragma once
// Writing a whole JSON document to a toolkit output stream and reading one
// from a toolkit input stream (plain files and entries of zip archives).

#include <rapidjson/document.h>

class wxInputStream;
class wxOutputStream;

// Writes the value compactly, or with line breaks and two spaces of
// indentation per level when `pretty` is true. True when the whole value was
// written and the stream reports no error afterwards; false also when the
// value cannot be written as JSON (a non-finite number).
bool WriteJsonToStream(const rapidjson::Value& document, wxOutputStream& stream, bool pretty);

// Parses the whole stream (one JSON value, then only white space) into the
// document. True when there was no parse error; on an error the document
// keeps what it held before. Nesting deeper than kMaxJsonNestingDepth is a
// parse error.
bool ReadJsonFromStream(rapidjson::Document& document, wxInputStream& stream);
