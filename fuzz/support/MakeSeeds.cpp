// Writes the seed corpus of every fuzz target with the program's own writers:
//     fuzz_make_seeds <fuzz/corpus folder>
// Each seed is written as seed-<what>.<txt|json> into the target's folder.
// The output is deterministic, so rerunning it changes nothing committed.
#include "core/Archives.h"
#include "core/Bezier.h"
#include "core/FieldPosition.h"
#include "core/FontPersistence.h"
#include "core/JsonStream.h"
#include "core/Vector.h"
#include "core/wxStringBoostSerialization.h"
#include "motion/CEAngleLowerBody.h"
#include "motion/CEAngleUpperBody.h"
#include "motion/CEAnimation.h"
#include "motion/CEEquipmentChange.h"
#include "motion/CEEquipmentTexture.h"
#include "motion/CEInstrumentPose.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/CEUniformChange.h"
#include "motion/CountControl.h"
#include "motion/CountObject.h"
#include "motion/EventState.h"
#include "motion/MOBezier.h"
#include "motion/MOMulti.h"
#include "motion/MORotate.h"
#include "motion/MotionControl.h"
#include "sets/DrillSetListSingleton.h"
#include "../../tests/support/SoundFiles.h"

#include <boost/serialization/shared_ptr.hpp>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace
{
std::filesystem::path s_root;

void Write(const std::string& target, const std::string& name, const std::string& bytes)
{
    const std::filesystem::path folder = s_root / target;
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / ("seed-" + name), std::ios::binary);
    out << bytes;
}

std::string Archive(const std::function<void(srd::archive::OutputArchive&)>& write)
{
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        write(archive);
    }
    return out.str();
}

std::string Json(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

boost::shared_ptr<Bezier> MakePath()
{
    // A polygon of three nodes.
    return boost::shared_ptr<Bezier>(new Bezier(3, {new VECTOR3(0, 0, 0), new VECTOR3(4, 2, 0), new VECTOR3(8, 4, 0)}));
}

std::vector<CountEvent*> MakeEvents()
{
    return {
        new CEAngleUpperBody(90.0f, 1, 0.5f), new CEAngleLowerBody(45.0f, 0.25f),
        new CEEquipmentChange(2, 0.0f),       new CEAnimation(0.5f, wxString::FromUTF8("Mark time \xC3\xA9"), 0.75f),
        new CEInstrumentPose(2, 0.0f),        new CEMarchingTechnique(1),
        new CEUniformChange("Concert", 0.5f), new CEEquipmentTexture("Flag silk", 1, 0.0f)};
}

CountControl* FillControl(CountControl& control)
{
    short count = 0;
    for (CountEvent* event : MakeEvents())
        control.AddEvent(count += 2, event);
    return &control;
}

void FieldPositions()
{
    const FieldPosition position(12.5f, -3.25f);
    Write("FieldPosition", "position.txt", Archive([&](srd::archive::OutputArchive& ar) {
              const Position* base = &position;
              ar << base;
          }));
    rapidjson::Document json;
    position.EmitJsonRapid(json, json.GetAllocator());
    Write("FieldPosition", "position.json", Json(json));
}

void Vectors()
{
    const VECTOR2 v2(1.5f, -2.0f);
    const VECTOR3 v3(3.0f, 4.0f, 5.0f);
    const VECTOR4 v4(0.1f, 0.2f, 0.3f, 1.0f);
    Write("Vector", "vectors.txt", Archive([&](srd::archive::OutputArchive& ar) {
              ar << v2 << v3 << v4;
          }));
    rapidjson::Document json;
    v3.EmitJsonRapid(json, json.GetAllocator(), false);
    Write("Vector", "vector3.json", Json(json));
    rapidjson::Document json4;
    v4.EmitJsonRapid(json4, json4.GetAllocator());
    Write("Vector", "vector4.json", Json(json4));
}

void Beziers()
{
    const boost::shared_ptr<Bezier> path = MakePath();
    Write("Bezier", "shared.txt", Archive([&](srd::archive::OutputArchive& ar) {
              ar << path;
          }));
    Write("Bezier", "value.txt", Archive([&](srd::archive::OutputArchive& ar) {
              ar << *path;
          }));
    rapidjson::Document json;
    path->EmitJsonRapid(json, json.GetAllocator(), false);
    Write("Bezier", "path.json", Json(json));
}

void MotionObjects()
{
    MOBezier curve(MakePath());
    curve.SetSubset(1);
    curve.SetCounts(8);
    MORotate wheel;
    wheel.SetAngle(90.0f);
    wheel.SetCenters(VECTOR2(4, 3), VECTOR2(4, 3));
    wheel.SetFirstPoint(VECTOR3(4, 4, 0));
    MOMulti chain;
    chain.AddChild(new MOBezier(MakePath()));
    MORotate* turn = new MORotate();
    turn->SetAngle(45.0f);
    chain.AddChild(turn);

    const MotionObject* motions[] = {&curve, &wheel, &chain};
    const char* names[] = {"curve", "rotate", "multi"};
    for (int i = 0; i < 3; ++i)
    {
        const std::string text = Archive([&](srd::archive::OutputArchive& ar) {
            motions[i]->SaveWithType(ar);
        });
        Write("MotionObject", std::string(names[i]) + ".txt", text);
    }
    for (int i = 0; i < 2; ++i)
    {
        rapidjson::Document json;
        json.SetObject();
        motions[i]->EmitJsonRapid(json, json.GetAllocator());
        Write("MotionObject", std::string(names[i]) + ".json", Json(json));
    }
}

void MotionControls()
{
    MotionControl control;
    FillControl(*control.GetCountControl());
    control.GetPathList().clear();
    for (int i = 0; i < 2; ++i)
    {
        boost::shared_ptr<MotionObject> motion = MotionObject::Create(MotionObject::kTypeBezier);
        motion->SetFirstPoint(VECTOR3(4.0f * i, 0, 0));
        motion->SetLastPoint(VECTOR3(4.0f * i + 4, 2, 0));
        motion->SetSubset(i);
        motion->SetCounts(8);
        control.GetPathList().push_back(motion);
    }
    control.CalculatePercents(16);
    const std::string text = Archive([&](srd::archive::OutputArchive& ar) {
        ar << control;
    });
    Write("MotionControl", "control.txt", text);

    rapidjson::Document json;
    json.SetObject();
    auto& allocator = json.GetAllocator();
    json.AddMember("setId", 0, allocator);
    rapidjson::Value moves(rapidjson::kArrayType);
    for (const auto& motion : control.GetPathList())
    {
        rapidjson::Value move(rapidjson::kObjectType);
        motion->EmitJsonRapid(move, allocator);
        move.AddMember("counts", motion->GetCounts(), allocator);
        moves.PushBack(move, allocator);
    }
    json.AddMember("moves", moves, allocator);
    rapidjson::Value events(rapidjson::kArrayType);
    control.EmitCountEventsJson(events, allocator);
    json.AddMember("countEvents", events, allocator);
    Write("MotionControl", "control.json", Json(json));
}

void CountEvents()
{
    int i = 0;
    for (CountEvent* event : MakeEvents())
    {
        std::unique_ptr<CountEvent> owned(event);
        const std::string name = std::to_string(event->GetType());
        Write("CountEvent", name + ".txt", Archive([&](srd::archive::OutputArchive& ar) {
                  const CountEvent* base = event;
                  ar << base;
              }));
        rapidjson::Document json;
        json.SetObject();
        event->EmitJsonRapid(json, json.GetAllocator());
        Write("CountEvent", name + ".json", Json(json));
        ++i;
    }
}

void CountContainers()
{
    CountControl control;
    FillControl(control);
    Write("CountControl", "control.txt", Archive([&](srd::archive::OutputArchive& ar) {
              ar << control;
          }));
    const CountObject* object = control.GetCountObjects().rbegin()->second;
    Write("CountControl", "object.txt", Archive([&](srd::archive::OutputArchive& ar) {
              ar << *object;
          }));
    rapidjson::Document json;
    json.SetArray();
    control.EmitJsonRapid(json, json.GetAllocator());
    Write("CountControl", "control.json", Json(json));

    EventState state;
    control.ApplyEventsAt(20, state, false);
    rapidjson::Document stateJson;
    stateJson.SetObject();
    state.EmitJsonRapid(stateJson, stateJson.GetAllocator());
    Write("EventState", "state.json", Json(stateJson));
}

void Fonts()
{
    const wxFont font(wxFontInfo(14).Family(wxFONTFAMILY_SWISS).Bold().FaceName("DejaVu Sans"));
    Write("Font", "font.txt", Archive([&](srd::archive::OutputArchive& ar) {
              ar << font;
          }));
    rapidjson::Document json;
    json.SetObject();
    EmitFontToJsonRapid(font, json, json.GetAllocator());
    Write("Font", "font.json", Json(json));
    Write("Font", "description.txt", "0;-11;0;0;0;700;0;0;0;0;3;2;1;34;Arial");
}

void Strings()
{
    const wxString plain("Field show");
    const wxString accented = wxString::FromUTF8("Caf\xC3\xA9 \xE2\x82\xAC");
    Write("WxString", "strings.txt", Archive([&](srd::archive::OutputArchive& ar) {
              ar << plain << accented;
          }));
    Write("WxString", "windows-1252.txt", "22 serialization::archive 18 5 Caf\xE9! 0 ");
}

void JsonDocuments()
{
    rapidjson::Document json;
    json.Parse(R"({"version":"1.0","sets":[{"counts":16,"name":"Opener"}],"performers":[1,2.5,true,null]})");
    wxStringOutputStream stream;
    WriteJsonToStream(json, stream, true);
    Write("JsonStream", "document.json", std::string(stream.GetString().utf8_str()));
}
// Region images of the uniform editor, in the formats users take them from.
void UniformTextures()
{
    wxInitAllImageHandlers();
    wxImage image(6, 4);
    image.SetRGB(wxRect(0, 0, 3, 4), 200, 30, 30);
    image.SetRGB(wxRect(3, 0, 3, 4), 30, 30, 200);
    const std::pair<const char*, wxBitmapType> formats[] = {
        {"png", wxBITMAP_TYPE_PNG}, {"tga", wxBITMAP_TYPE_TGA}, {"bmp", wxBITMAP_TYPE_BMP}};
    for (const auto& [extension, type] : formats)
    {
        wxMemoryOutputStream out;
        image.SaveFile(out, type);
        std::string bytes(out.GetLength(), '\0');
        out.CopyTo(bytes.data(), bytes.size());
        Write("UniformTexture", std::string("region.") + extension, bytes);
        if (type == wxBITMAP_TYPE_PNG)
            Write("UniformTexture", "truncated.png", bytes.substr(0, bytes.size() / 2));
    }
}

// Tones as the music player loads them, in each format libsndfile writes
// here, at both usual rates, mono and stereo; and one cut short.
void MusicFiles()
{
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "stridera-music-seed";
    for (const testsupport::SoundFormat& format : testsupport::SoundFormats())
        for (const auto& [rate, channels] : {std::pair<int, int>{48000, 2}, std::pair<int, int>{44100, 1}})
        {
            if (!testsupport::WriteTone(scratch.string(), format.format, rate, channels, rate / 10))
                continue;
            std::ifstream in(scratch, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string name = "tone-" + std::to_string(rate) + "-" + std::to_string(channels) + "." +
                                     format.extension;
            Write("MusicFile", name, bytes);
            if (rate == 48000)
                Write("MusicFile", std::string("truncated.") + format.extension, bytes.substr(0, bytes.size() / 3));
        }
    std::filesystem::remove(scratch);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <fuzz/corpus folder>\n", argv[0]);
        return 2;
    }
    s_root = argv[1];
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    DrillSetListSingleton::GetInstance().AddNewSet(16, -1, false, true);
    FieldPositions();
    Vectors();
    Beziers();
    MotionObjects();
    MotionControls();
    CountEvents();
    CountContainers();
    Fonts();
    Strings();
    JsonDocuments();
    UniformTextures();
    MusicFiles();
    wxEntryCleanup();
    return 0;
}
