// Saving and loading the drill file, each beside its floor in the same
// program:
//
// * DrillLoad against BareParse: reading the file, splitting it into tokens
//   and parsing every number, with nothing built;
// * DrillSave against FormatWrite: formatting the same numbers (and copying
//   the other tokens) into the same layout and writing it as the save does.
//
// Fixtures: the large production (400 performers, 60 sets, 2,478 counts),
// one shaped like the biggest real show (190 performers, 38 sets, 1,154
// counts), and the large one at 100, 200, 400 and 800 performers, which
// shows how the cost grows with the production. BytesRead and BytesWrite
// give the raw file cost of the large one.
//
// DrillLoad and DrillSave also run their floor beside every iteration,
// untimed, and give the median ratio of the pairs as "floor_ratio" (see
// PairedFloor.h).
//
// DrillLoad reads into a fresh production and swaps it in, freeing the open
// one: the drill is opened twice untimed first, so every timed open replaces
// one of its own size, even in a run of a single iteration. The *WithSnapshot
// cases do what opening cost before the swap: the open production written to
// memory whole before every read, and read back from there after a failed
// one. DrillLoad / DrillLoadWithSnapshot and DrillLoadDamaged /
// DrillLoadDamagedWithSnapshot give the ratios of the two ways.
#include "app/Misc.h"
#include "LargeProduction.h"
#include "BenchTempFolder.h"
#include "PairedFloor.h"
#include "core/Archives.h"
#include "core/NumberToken.h"
#include "files/DrillFile.h"
#include "files/ProductionSwap.h"
#include "motion/CEMarchingTechnique.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"

#include <benchmark/benchmark.h>
#include <wx/filename.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string_view>
#include <tuple>
#include <vector>

namespace
{
using benchsupport::ProductionShape;

// The open production every benchmark reads into and saves.
ProductionInfo& Show()
{
    static ProductionInfo show;
    return show;
}

struct Drill
{
    wxString path;
    std::string bytes;
};

// The drill of a generated production, built beside the open one and
// dropped once written.
Drill MakeDrill(const ProductionShape& shape)
{
    // The swap reaches the field scene, which needs the toolkit.
    benchsupport::StartToolkit();
    Drill drill;
    drill.path =
        wxString::FromUTF8(benchsupport::BenchTempFolder::Path() + "/" + benchsupport::ShapeName(shape) + ".drl");
    ProductionSwap swap(Show());
    benchsupport::BuildProduction(shape, [&shape](const boost::shared_ptr<Performer>& performer, int number) {
        for (int s = 1 + number % 10; s <= shape.sets; s += 10)
            performer->AddCountEvent(s, 4, new CEMarchingTechnique(MarchingStyle::crab));
    });
    PerformerListSingleton::GetInstance()->AddNamesToGroup({"1", "2", "3", "4"}, "Front");
    swap.GetShowInfo().AddSegment(ProductionSegment());
    std::ostringstream out;
    DrillFile::Write(out, swap.GetShowInfo(), drill.path);
    drill.bytes = out.str();
    return drill;
}

const Drill& DrillOf(const ProductionShape& shape)
{
    return benchsupport::MadeOncePerShape(shape, &MakeDrill);
}

std::string ReadAll(const wxString& path)
{
    std::ifstream in(path.utf8_string(), std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// ------------------------------------------------------------------ floors

using srd::archive::IsSpace;

// One whitespace-delimited token of a drill and the character after it.
struct Token
{
    enum Kind
    {
        kInteger,
        kReal,
        kText
    } kind;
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
bool ReadNumberToken(const char* first, const char* last, Token& token, const char*& end)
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
        while (at != last && IsSpace(*at))
            ++at;
        if (at == last)
            break;
        const char* const begin = at;
        Token token{Token::kText};
        if (!ReadNumberToken(begin, last, token, at))
        {
            token.kind = Token::kText;
            at = std::find_if(begin, last, [](char c) { return IsSpace(c); });
        }
        token.text = std::string_view(begin, static_cast<std::size_t>(at - begin));
        token.separator = at != last ? *at : '\0';
        visit(token);
    }
}

std::vector<Token> TokensOf(const Drill& drill)
{
    std::vector<Token> tokens;
    Tokenise(drill.bytes, [&tokens](const Token& token) { tokens.push_back(token); });
    return tokens;
}

// Formats the numbers as the text archive lays them out.
std::string Format(const std::vector<Token>& tokens)
{
    std::string out;
    char number[64];
    for (const Token& token : tokens)
    {
        std::to_chars_result end{number};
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
    return out;
}

// ------------------------------------------------------------- benchmarks

// The load's floor: the file read, split into tokens and every number parsed.
void ParseTokens(const Drill& drill)
{
    double sum = 0.0;
    Tokenise(ReadAll(drill.path), [&sum](const Token& token) {
        sum += token.kind == Token::kReal ? token.real : static_cast<double>(token.integer);
    });
    benchmark::DoNotOptimize(sum);
}

void DrillLoad(benchmark::State& state, ProductionShape shape)
{
    const Drill& drill = DrillOf(shape);
    srd::misc::WriteFileAtomically(drill.path, drill.bytes);
    // Opened twice first, so that every timed open replaces (and frees) an
    // open production of its own size, as opening a drill over another
    // does, even in a run of one iteration; and the heap has grown, once per
    // process, to what opening one over another needs.
    for (int warm = 0; warm < 2; ++warm)
        DrillFile::Read(ReadAll(drill.path), Show(), drill.path);
    {
        benchsupport::PairedFloor paired(state);
        for (auto _ : state)
        {
            paired.Floor([&drill] { ParseTokens(drill); });
            // As the program reads a drill: the whole file first, then the archive.
            paired.Work([&drill] { benchmark::DoNotOptimize(DrillFile::Read(ReadAll(drill.path), Show(), drill.path)); });
        }
    }
    state.counters["bytes"] = static_cast<double>(drill.bytes.size());
}

void BareParse(benchmark::State& state, ProductionShape shape)
{
    const Drill& drill = DrillOf(shape);
    srd::misc::WriteFileAtomically(drill.path, drill.bytes);
    for (auto _ : state)
        ParseTokens(drill);
}

void DrillSave(benchmark::State& state, ProductionShape shape)
{
    const Drill& drill = DrillOf(shape);
    DrillFile::Read(drill.bytes, Show(), drill.path);
    // As the program saves a drill: the archive written straight to the file.
    const auto write = [&drill](std::ostream& out) {
        DrillFile::Write(out, Show(), drill.path);
        return true;
    };
    const std::vector<Token> tokens = TokensOf(drill);
    {
        benchsupport::PairedFloor paired(state);
        for (auto _ : state)
        {
            paired.Floor([&] { benchmark::DoNotOptimize(srd::misc::WriteFileAtomically(drill.path, Format(tokens))); });
            paired.Work([&] { benchmark::DoNotOptimize(srd::misc::WriteFileAtomically(drill.path, write)); });
        }
    }
    state.counters["bytes"] = static_cast<double>(drill.bytes.size());
}

void FormatWrite(benchmark::State& state, ProductionShape shape)
{
    const Drill& drill = DrillOf(shape);
    const std::vector<Token> tokens = TokensOf(drill);
    for (auto _ : state)
        benchmark::DoNotOptimize(srd::misc::WriteFileAtomically(drill.path, Format(tokens)));
    // The drill's size less the second space of each empty string.
    state.counters["bytes"] = static_cast<double>(Format(tokens).size());
}

void BytesWrite(benchmark::State& state)
{
    const Drill& drill = DrillOf(benchsupport::kLargeShape);
    for (auto _ : state)
        benchmark::DoNotOptimize(srd::misc::WriteFileAtomically(drill.path, drill.bytes));
}

void BytesRead(benchmark::State& state)
{
    const Drill& drill = DrillOf(benchsupport::kLargeShape);
    srd::misc::WriteFileAtomically(drill.path, drill.bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAll(drill.path));
}

// The copy taken before every open: the drill and the show information.
struct Snapshot
{
    std::string drill;
    std::string show;
};

Snapshot TakeSnapshot()
{
    Snapshot snapshot;
    std::ostringstream drill;
    DrillFile::Write(drill, Show(), wxString());
    snapshot.drill = drill.str();
    std::ostringstream show;
    {
        srd::archive::OutputArchive archive(show);
        archive << static_cast<const ProductionInfo&>(Show());
    }
    snapshot.show = show.str();
    return snapshot;
}

void RestoreSnapshot(const Snapshot& snapshot)
{
    DrillFile::Read(snapshot.drill, Show(), wxString());
    std::istringstream show(snapshot.show);
    srd::archive::InputArchive archive(show);
    archive >> Show();
}

void DrillLoadWithSnapshot(benchmark::State& state)
{
    const Drill& drill = DrillOf(benchsupport::kLargeShape);
    srd::misc::WriteFileAtomically(drill.path, drill.bytes);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(TakeSnapshot());
        benchmark::DoNotOptimize(DrillFile::Read(ReadAll(drill.path), Show(), drill.path));
    }
}

// Reads a drill cut short; false, as the file cannot be read.
bool ReadDamaged(const wxString& path)
{
    try
    {
        DrillFile::Read(ReadAll(path), Show(), path);
    }
    catch (const std::exception&)
    {
        return false;
    }
    return true;
}

// The large drill cut short, with the large production open.
const wxString& DamagedLarge()
{
    const Drill& drill = DrillOf(benchsupport::kLargeShape);
    DrillFile::Read(drill.bytes, Show(), drill.path);
    srd::misc::WriteFileAtomically(drill.path, drill.bytes.substr(0, drill.bytes.size() * 9 / 10));
    return drill.path;
}

void DrillLoadDamaged(benchmark::State& state)
{
    const wxString& path = DamagedLarge();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDamaged(path));
}

void DrillLoadDamagedWithSnapshot(benchmark::State& state)
{
    const wxString& path = DamagedLarge();
    for (auto _ : state)
    {
        const Snapshot snapshot = TakeSnapshot();
        benchmark::DoNotOptimize(ReadDamaged(path));
        RestoreSnapshot(snapshot);
    }
}

constexpr ProductionShape kLarge = benchsupport::kLargeShape;
constexpr ProductionShape kShow = benchsupport::kBiggestShowShape;
constexpr ProductionShape Scaled(int performers)
{
    return {performers, kLarge.sets, kLarge.counts};
}
} // namespace

#define STRIDERA_DRILL_BENCH(func, name, shape) \
    BENCHMARK_CAPTURE(func, name, shape)->Unit(benchmark::kMillisecond)->UseRealTime()

STRIDERA_DRILL_BENCH(DrillLoad, large, kLarge);
STRIDERA_DRILL_BENCH(BareParse, large, kLarge);
STRIDERA_DRILL_BENCH(DrillSave, large, kLarge);
STRIDERA_DRILL_BENCH(FormatWrite, large, kLarge);
STRIDERA_DRILL_BENCH(DrillLoad, show190, kShow);
STRIDERA_DRILL_BENCH(BareParse, show190, kShow);
STRIDERA_DRILL_BENCH(DrillSave, show190, kShow);
STRIDERA_DRILL_BENCH(FormatWrite, show190, kShow);
STRIDERA_DRILL_BENCH(DrillLoad, performers100, Scaled(100));
STRIDERA_DRILL_BENCH(BareParse, performers100, Scaled(100));
STRIDERA_DRILL_BENCH(DrillLoad, performers200, Scaled(200));
STRIDERA_DRILL_BENCH(BareParse, performers200, Scaled(200));
STRIDERA_DRILL_BENCH(DrillLoad, performers400, Scaled(400));
STRIDERA_DRILL_BENCH(BareParse, performers400, Scaled(400));
STRIDERA_DRILL_BENCH(DrillLoad, performers800, Scaled(800));
STRIDERA_DRILL_BENCH(BareParse, performers800, Scaled(800));
BENCHMARK(BytesWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BytesRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrillLoadWithSnapshot)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrillLoadDamaged)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrillLoadDamagedWithSnapshot)->Unit(benchmark::kMillisecond)->UseRealTime();
