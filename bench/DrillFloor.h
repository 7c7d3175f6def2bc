#pragma once
// The drill file of a generated production, made once per shape, and its
// floors: the load's (the file read, split into tokens and every number
// parsed, with nothing built) and the save's (the same numbers formatted
// into the same layout). Numbers are read where they lie, in one pass, with
// the archive's own conversions, so that the floor parses them as fast as
// the load can.
//
// Each floor keeps its text buffer from run to run (LoadFloor, SaveFloor):
// under the program's heap settings (core/HeapTuning.cpp) a block of 4 MB or
// more is mapped fresh on every allocation and given back when freed, so a
// floor with a new buffer each time paid a page fault for every 4 KB of a
// large drill, a cost the save (which writes through a stream's fixed
// buffer) does not pay at all.

#include "BenchTempFolder.h"
#include "app/Misc.h"
#include "LargeProduction.h"
#include "core/NumberToken.h"
#include "files/DrillFile.h"
#include "files/ProductionSwap.h"
#include "motion/CEMarchingTechnique.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "view/Gui.h"

#include <benchmark/benchmark.h>
#include <wx/string.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace benchsupport
{
struct Drill
{
    wxString path;
    std::string bytes;
};

// The drill of a generated production, built beside the open one and
// dropped once written; the file is written by whoever uses it.
inline Drill MakeDrill(const ProductionShape& shape)
{
    // The swap reaches the field scene, which needs the toolkit.
    StartToolkit();
    Drill drill;
    drill.path = wxString::FromUTF8(BenchTempFolder::Path() + "/" + ShapeName(shape) + ".drl");
    ProductionInfo open;
    ProductionSwap swap(open);
    BuildProduction(shape, [&shape](const boost::shared_ptr<Performer>& performer, int number) {
        for (int s = 1 + number % 10; s <= shape.sets; s += 10)
            performer->AddCountEvent(s, 4, new CEMarchingTechnique(MarchingStyle::crab));
    });
    PerformerListSingleton::GetInstance()->AddNamesToGroup({"1", "2", "3", "4"}, "Front");
    swap.GetShowInfo().AddSegment(ProductionSegment());
    std::ostringstream out;
    DrillFile::Write(out, swap.GetShowInfo(), drill.path, GetGui()->GetCanvas(), GetGui()->GetBullPen());
    drill.bytes = out.str();
    return drill;
}

inline const Drill& DrillOf(const ProductionShape& shape)
{
    return MadeOncePerShape(shape, &MakeDrill);
}

// The whole file into `bytes`, whose memory is reused when large enough.
inline void ReadInto(const wxString& path, std::string& bytes)
{
    std::ifstream in(path.utf8_string(), std::ios::binary | std::ios::ate);
    bytes.resize(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadAll(const wxString& path)
{
    std::string bytes;
    ReadInto(path, bytes);
    return bytes;
}

// One whitespace-delimited token of a drill and the character after it.
struct Token
{
    enum Kind
    {
        kInteger,
        kReal,
        kText
    } kind = kText;
    long long integer = 0;
    double real = 0.0;
    // Written with a double's digits, not a float's.
    bool wide = false;
    std::string_view text;
    char separator = ' ';
};

// A number token read where it lies, in one pass, with the archive's own
// conversions (so that the floor parses numbers as fast as the load can):
// whole numbers first, then reals, read as a float unless written with a
// double's digits (a float has 9 digits after the point, a double 17).
// False for text.
inline bool ReadNumberToken(const char* first, const char* last, Token& token, const char*& end)
{
    if (srd::archive::ConvertWhole(first, last, token.integer, end))
    {
        token.kind = Token::kInteger;
        return true;
    }
    float single = 0.0f;
    const bool read = srd::archive::ConvertWhole(first, last, single, end);
    token.wide = !read || std::string_view(first, static_cast<std::size_t>(end - first)).find('e') > 12;
    if (token.wide && !srd::archive::ConvertWhole(first, last, token.real, end))
        return false;
    if (!token.wide)
        token.real = single;
    token.kind = Token::kReal;
    return true;
}

// Calls visit(token) for every token of the text, its number parsed.
template <class Visit>
void Tokenise(std::string_view text, Visit visit)
{
    const char* at = text.data();
    const char* const last = text.data() + text.size();
    while (at != last)
    {
        while (at != last && srd::archive::IsSpace(*at))
            ++at;
        if (at == last)
            break;
        const char* const begin = at;
        Token token;
        if (!ReadNumberToken(begin, last, token, at))
        {
            token.kind = Token::kText;
            at = std::find_if(begin, last, [](char c) { return srd::archive::IsSpace(c); });
        }
        token.text = std::string_view(begin, static_cast<std::size_t>(at - begin));
        token.separator = at != last ? *at : '\0';
        visit(token);
    }
}

inline std::vector<Token> TokensOf(std::string_view bytes)
{
    std::vector<Token> tokens;
    Tokenise(bytes, [&tokens](const Token& token) { tokens.push_back(token); });
    return tokens;
}

// Formats the numbers as the text archive lays them out, into `out`, whose
// memory is reused.
inline void FormatInto(const std::vector<Token>& tokens, std::string& out)
{
    out.clear();
    char number[64];
    for (const Token& token : tokens)
    {
        std::to_chars_result end{number, std::errc()};
        if (token.kind == Token::kReal && token.wide)
            end = std::to_chars(number, number + sizeof number, token.real, std::chars_format::scientific,
                                std::numeric_limits<double>::max_digits10);
        else if (token.kind == Token::kReal)
            end = std::to_chars(number, number + sizeof number, static_cast<float>(token.real),
                                std::chars_format::scientific, std::numeric_limits<float>::max_digits10);
        else if (token.kind == Token::kInteger)
            end = std::to_chars(number, number + sizeof number, token.integer);
        if (token.kind == Token::kText)
            out.append(token.text);
        else
            out.append(number, end.ptr);
        if (token.separator)
            out.push_back(token.separator);
    }
}

inline std::string Format(const std::vector<Token>& tokens)
{
    std::string out;
    FormatInto(tokens, out);
    return out;
}

// The load's floor: the file read into the floor's own buffer, split into
// tokens and every number parsed.
class LoadFloor
{
public:
    explicit LoadFloor(const wxString& path) : _path(path) {}

    void Run()
    {
        ReadInto(_path, _bytes);
        double sum = 0.0;
        Tokenise(_bytes, [&sum](const Token& token) {
            sum += token.kind == Token::kReal ? token.real : static_cast<double>(token.integer);
        });
        benchmark::DoNotOptimize(sum);
    }

private:
    wxString _path;
    std::string _bytes;
};

// The save's floor: the drill's numbers formatted into the floor's own
// buffer and written to `path` as the save writes its file.
class SaveFloor
{
public:
    SaveFloor(std::string_view drill, const wxString& path) : _tokens(TokensOf(drill)), _path(path) {}

    bool Run()
    {
        FormatInto(_tokens, _text);
        return srd::misc::WriteFileAtomically(_path, _text);
    }

    // The bytes the last run wrote.
    std::size_t Size() const { return _text.size(); }

private:
    std::vector<Token> _tokens;
    wxString _path;
    std::string _text;
};
} // namespace benchsupport
