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
#include "equipment/Drum.h"
#include "equipment/DrumSet.h"
#include "equipment/Flag.h"
#include "equipment/MaterialXml.h"
#include "equipment/Prop.h"
#include "equipment/PropMulti.h"
#include "equipment/Uniform.h"
#include "equipment/UniformWriter.h"
#include "equipment/UniformProfiles.h"
#include "models/ModelPart.h"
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
#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "app/Misc.h"
#include "app/wxTranslationHelper.h"
#include "core/ArchiveFile.h"
#include "files/DrillFile.h"
#include "tools/equipment/PropFile.h"
#include "files/ProductionFiles.h"
#include "files/ProductionFilesHost.h"
#include "files/ShowArchiveWriter.h"
#include "forms/FormArc.h"
#include "forms/FormCircle.h"
#include "forms/FormLine.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "timeline/TimelineModel.h"
#include "forms/BullPen.h"
#include "view/CanvasModel.h"
#include "view/Gui.h"
#include "../../tests/support/BmpFiles.h"
#include "../../tests/support/JpegFiles.h"
#include "../../tests/support/SoundFiles.h"

#include <boost/serialization/shared_ptr.hpp>
#include <cal3d/saver.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/quantize.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>

#include <cstdio>
#include <cstdlib>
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

    // The state at the start, part of the way and after every event.
    for (int count : {0, 4, 10, 20})
    {
        EventState state;
        for (short at = 0; at <= count; ++at)
            control.ApplyEventsAt(at, state, false);
        rapidjson::Document stateJson;
        stateJson.SetObject();
        state.EmitJsonRapid(stateJson, stateJson.GetAllocator());
        Write("EventState", count == 20 ? "state.json" : "state-" + std::to_string(count) + ".json", Json(stateJson));
    }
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
    // The same compact, and documents of other shapes: nested arrays, text
    // that needs escapes and characters beyond ASCII, numbers of every kind.
    const char* const others[][2] = {
        {"compact.json", R"({"version":"1.0","sets":[{"counts":16,"name":"Opener"}]})"},
        {"nested.json", R"([[1,[2,[3,[]]]],{"a":{"b":{"c":[]}}}])"},
        {"text.json", "{\"name\":\"Caf\xC3\xA9 \\\"Opener\\\"\\n\\u00e9\\t\",\"empty\":\"\"}"},
        {"numbers.json", R"({"int":-2147483648,"big":18446744073709551615,"real":-1.25e-300,"zero":-0.0})"},
        // A performer's positions, whose set records' copies of their moves
        // the reading thread drops.
        {"positions.json", R"({"positionData":[{"performerId":"1","sets":[{"setId":0,"dots":[{"count":0,)"
                           R"("position":[5.0,-10.25],"path":{"type":"line"},"groups":[],"on":true,"off":false,)"
                           R"("":null}],)"
                           R"("moves":[{"count":0,"position":[5.0,-10.25],"path":{"type":"line"}}]}]}]})"}};
    for (const auto& [name, text] : others)
    {
        rapidjson::Document other;
        other.Parse(text);
        wxStringOutputStream out;
        WriteJsonToStream(other, out, name == std::string("compact.json") ? false : true);
        Write("JsonStream", name, std::string(out.GetString().utf8_str()));
    }
}

// Canvas blocks of a package: the default field, a high-school field and a
// custom field with its own size, grid and colours.
void CanvasBlocks()
{
    const auto block = [](const std::string& name, const CanvasModel& canvas) {
        rapidjson::Document json(rapidjson::kObjectType);
        canvas.EmitCanvasJsonRapid(json, wxString(), json.GetAllocator());
        Write("CanvasJson", name, Json(json));
    };
    CanvasModel canvas;
    canvas.SetDefaults();
    block("college.json", canvas);
    canvas.SetFieldType(CanvasModel::kFieldHighSchool, true);
    block("high-school.json", canvas);
    canvas.SetFieldType(CanvasModel::kFieldCustom, true);
    canvas.SetCanvasSize(60.0f, 40.0f);
    canvas.SetGridDistanceBetweenMajorLines(8.0f, CanvasModel::kAxisWidth);
    canvas.SerGridDivisionsBetweenMajorLines(4, CanvasModel::kAxisDepth);
    canvas.SetColour(CanvasModel::kColourCanvas, wxColour(30, 90, 40, 200));
    block("custom-grid.json", canvas);
}
// ---------------------------------------------------------------- a production
// Three sets (16, 8 and 12 counts), three musicians and two guard members
// with a count event each, two of them waiting in the bull pen; the
// timeline keeps a set time for each set and music beside the package.
void MakeProduction()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.AddNewSet(8, -1, false, true);
    sets.AddNewSet(12, -1, false, true);
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    for (int i = 0; i < 5; ++i)
    {
        const boost::shared_ptr<Performer> performer =
            list->AddNewPerformer(3.0f * static_cast<float>(i), 0.0f, i < 3 ? "James" : "Sally");
        for (int set = 1; set <= 3; ++set)
            performer->SetPositionFromVector(VECTOR3(3.0f * static_cast<float>(i), 4.0f * static_cast<float>(set), 0),
                                             set, 0);
        performer->AddCountEvent(1, 2, new CEMarchingTechnique(1));
    }
    PerformerGroup waiting("waiting");
    waiting.Add(list->GetPerformerByName("4"));
    waiting.Add(list->GetPerformerByName("5"));
    GetGui()->GetBullPen()->InsertGroup(&waiting);
}

// The bytes of a scratch file, which goes.
std::string FileBytes(const wxString& path)
{
    std::string bytes;
    srd::archive::ReadFileBytes(path, bytes);
    wxRemoveFile(path);
    return bytes;
}

wxString ScratchFile(const char* extension)
{
    return wxFileName::CreateTempFileName("stridera-seed") + extension;
}

// The ensemble file, which is also what the metadata list is handed.
void Ensembles()
{
    ProductionFilesHost host;
    ProductionFiles files(host);
    const wxString path = ScratchFile(".json");
    files.SaveEnsembleTo(path);
    const std::string bytes = FileBytes(path);
    Write("EnsembleFile", "ensemble.json", bytes);
    Write("PerformerMetadataList", "ensemble.json", bytes);
}

void SetData()
{
    const Performer& performer = *PerformerListSingleton::GetInstance()->GetPerformerByName("1");
    Write("PerformerSetData", "set-1.txt", Archive([&](srd::archive::OutputArchive& ar) {
              ar << *performer.GetSetData(1);
          }));
    rapidjson::Document json(rapidjson::kObjectType);
    performer.EmitPositionDataJsonRapid(json, json.GetAllocator(), 1, 3);
    Write("PerformerSetData", "set-2.json", Json(json["sets"][1]));
}

void MakeShow(ProductionInfo& show)
{
    show.SetName("Autumn show");
    show.SetEnsemble(wxString::FromUTF8("Marching B\xC3\xA4nd"));
    for (const char* title : {"Opener", "Ballad"})
    {
        ProductionSegment segment;
        segment.SetTitle(title);
        segment.SetFilename(wxString(title) + ".drl");
        segment.SetStartingSet(1);
        show.AddSegment(segment);
    }
}

void Shows()
{
    ProductionInfo show;
    MakeShow(show);
    Write("ShowFile", "show.Sdr", Archive([&](srd::archive::OutputArchive& ar) { ar << static_cast<const ProductionInfo&>(show); }));
}

// Show archives: a drill with its show file, its canvas and its music in
// the content folders, and the same with nothing but the drill.
void ShowArchives()
{
    ProductionInfo show;
    MakeShow(show);
    std::ostringstream drill;
    DrillFile::Write(drill, show, "/shows/Opener.drl", GetGui()->GetCanvas(), GetGui()->GetBullPen());
    const wxString canvasPath = ScratchFile(".cnv");
    GetGui()->SaveField(canvasPath);
    const std::string canvas = FileBytes(canvasPath);
    const std::filesystem::path tone = std::filesystem::temp_directory_path() / "stridera-seed-tone.wav";
    testsupport::WriteTone(tone.string(), testsupport::SoundFormats().front().format, 8000, 1, 800);
    const std::string music = FileBytes(wxString(tone.string()));

    const auto archive = [&](const std::string& name, bool whole) {
        const wxString path = ScratchFile(".Stridera");
        {
            ShowArchiveWriter writer(path);
            writer.AddBytes(drill.str(), "Drills/Opener.drl");
            if (whole)
            {
                writer.AddBytes(Archive([&](srd::archive::OutputArchive& ar) { ar << static_cast<const ProductionInfo&>(show); }),
                                "Drills/Autumn show.Sdr");
                writer.AddBytes(canvas, "Canvases/Field.cnv");
                writer.AddBytes(music, "Music/Opener.wav");
            }
            writer.Commit();
        }
        Write("ShowArchive", name, FileBytes(path));
    };
    archive("whole.Stridera", true);
    archive("drill-only.Stridera", false);
}

// The bull pen's archive form and its JSON block.
void BullPens()
{
    const BullPen& pen = *GetGui()->GetBullPen();
    Write("BullPen", "pen.txt", Archive([&](srd::archive::OutputArchive& ar) { ar << pen; }));
    rapidjson::Document json(rapidjson::kObjectType);
    pen.EmitJsonRapid(json, json.GetAllocator());
    Write("BullPen", "pen.json", Json(json));
}

// The timeline block with and without music and set times, and the music
// block of a package beside its music.
void Timelines()
{
    TimelineModel timeline;
    Write("TimelineArchive", "plain.txt", Archive([&](srd::archive::OutputArchive& ar) { ar << timeline; }));
    const wxString package = wxFileName::GetTempDir() + "/stridera-fuzz-package/show.drlx";
    timeline.SetMusic(wxFileName::GetTempDir() + "/stridera-fuzz-package/Music/Opener.wav", 1500);
    timeline.SetUseMusicTempo(true);
    timeline.SetSetTimes({0, 8000, 12000});
    Write("TimelineArchive", "music.txt", Archive([&](srd::archive::OutputArchive& ar) { ar << timeline; }));
    rapidjson::Document json(rapidjson::kObjectType);
    timeline.EmitMusicJsonRapid(json, json.GetAllocator(), 1, 3, package);
    Write("MusicJson", "music.json", Json(json));
    rapidjson::Document part(rapidjson::kObjectType);
    timeline.EmitMusicJsonRapid(part, part.GetAllocator(), 2, 3, package);
    Write("MusicJson", "sets-2-3.json", Json(part));
}

// A line, an arc and a circle, not yet in any subset.
std::vector<FormPtr> MakeForms()
{
    FormPtr line = Form::NewLineForm();
    auto* straight = dynamic_cast<FormLine*>(line.get());
    straight->SetPoint(VECTOR2(0.0f, 10.0f), 0);
    straight->SetPoint(VECTOR2(9.0f, 10.0f), 1);
    straight->SetNumDots(4);
    auto arc = boost::make_shared<FormArc>();
    arc->SetPoint({6, 0}, FormArc::kStart);
    arc->SetPoint({-6, 0}, FormArc::kEnd);
    arc->SetPoint({0, 6}, FormArc::kThird);
    arc->CalculateCentre();
    arc->CalculateSweepAngle();
    arc->SetDefined(true);
    arc->SetNumDots(5);
    auto circle = boost::make_shared<FormCircle>();
    circle->SetPoint({0, -10}, FormCircle::kCentre);
    circle->SetPoint({4, -10}, FormCircle::kRim);
    circle->SetNumDots(6);
    return {line, arc, circle};
}

// Forms files as the save-forms command writes the selection: a line, an
// arc and a circle; and a line alone.
// Prop files as Save writes them: a box, a cut-out and a combined prop.
void PropFiles()
{
    Prop box;
    Write("PropFile", "seed-box.prp", PropFile::ToText(box));
    Prop cutout(VECTOR3(0.2f, 0.01f, 0.3f), VECTOR3(0, 0, 1));
    cutout.SetType(kPropCutout, true);
    cutout.GetFace(0).SetPath("front.png");
    cutout.SetTextureEnabled(0, true);
    Write("PropFile", "seed-cutout.prp", PropFile::ToText(cutout));
    PropMulti combined;
    combined.AddProp(new Prop(), 0.0f, VECTOR3());
    combined.AddProp(new Prop(VECTOR3(0.1f, 0.1f, 0.1f), VECTOR3(0, 1, 0)), 90.0f, VECTOR3(1, 0, 0));
    combined.AddProp(new Prop(), -45.0f, VECTOR3(0, -1.5f, 0));
    Write("PropFile", "seed-combined.prp", PropFile::ToText(combined));
}

void FormsFiles()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    const auto file = [&](const std::string& name, const std::vector<FormPtr>& forms) {
        // Adding a form to a set clears the selection: every form first.
        for (const FormPtr& form : forms)
        {
            sets.GetDrillSetAt(1)->AddForm(form, false);
            form->CalculateVertices();
        }
        for (const FormPtr& form : forms)
            sets.SelectForm(form);
        const wxString path = ScratchFile(".frm");
        sets.WriteFormsFile(path);
        Write("FormsFile", name, FileBytes(path));
        sets.ClearFormSelection();
    };
    file("line-arc-circle.frm", MakeForms());
    file("line.frm", {MakeForms().front()});
}

// The configuration stores as the program writes them: the service store
// with the time of the last notification and the folders kept for the
// start's clearing (as the ledger joins them), and the language store.
void ConfigStores()
{
    srd::misc::WriteConfigValue("lastNotificationTimestamp", "2026-12-01T09:30:00Z");
    srd::misc::WriteConfigValue("writtenFolders", "/home/user/Prints\n/media/stick/Shows\n");
    Write("ConfigStore", "service.conf", FileBytes(srd::misc::GetConfigFilePath("StrideraV2")));
    {
        wxTranslationHelper helper(nullptr, wxFileName::GetTempDir() + "/stridera-seed-no-translations");
    }
    Write("ConfigStore", "language.conf", FileBytes(srd::misc::GetConfigFilePath(wxTranslationHelper::GetCatalogName())));
}

// The equipment list as the resource generator writes it, whole and its
// first two entries.
void EquipmentLists(const std::filesystem::path& generated)
{
    std::string list;
    if (!srd::archive::ReadFileBytes(wxString(generated.string()), list) || list.empty())
    {
        std::fprintf(stderr, "fuzz_make_seeds: no equipment list at %s\n", generated.c_str());
        return;
    }
    Write("EquipmentList", "Equipment.cfg", list);
    std::size_t end = list.find("DrillEnum");
    for (int entry = 0; entry < 2 && end != std::string::npos; ++entry)
        end = list.find("DrillEnum", end + 1);
    Write("EquipmentList", "two-entries.cfg", list.substr(0, end));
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

// Pictures a drill or a canvas names (markers, floor images), in every
// format they are read in, and a GIF cut inside its frame.
void ImageFiles()
{
    wxInitAllImageHandlers();
    wxImage image(8, 5);
    image.SetRGB(wxRect(0, 0, 4, 5), 40, 160, 60);
    image.SetRGB(wxRect(4, 0, 4, 5), 250, 250, 250);
    const std::pair<const char*, wxBitmapType> formats[] = {{"png", wxBITMAP_TYPE_PNG}, {"jpg", wxBITMAP_TYPE_JPEG},
                                                            {"gif", wxBITMAP_TYPE_GIF}, {"bmp", wxBITMAP_TYPE_BMP},
                                                            {"tga", wxBITMAP_TYPE_TGA}};
    // A GIF holds a picture of at most 256 colours, in a palette.
    wxImage paletted;
    wxQuantize::Quantize(image, paletted);
    for (const auto& [extension, type] : formats)
    {
        wxMemoryOutputStream out;
        (type == wxBITMAP_TYPE_GIF ? paletted : image).SaveFile(out, type);
        std::string bytes(out.GetLength(), '\0');
        out.CopyTo(bytes.data(), bytes.size());
        Write("ImageFile", std::string("picture.") + extension, bytes);
        if (type == wxBITMAP_TYPE_GIF)
            Write("ImageFile", "truncated.gif", bytes.substr(0, bytes.size() - 4));
    }
}

// Pictures from files as the picture decoder and the prop faces read them:
// every format the decoder takes, as the toolkit writes it, and PNM of each
// kind.
void Pictures(const std::string& target)
{
    wxInitAllImageHandlers();
    wxImage image(7, 5);
    image.SetRGB(wxRect(0, 0, 3, 5), 200, 90, 20);
    image.SetRGB(wxRect(3, 0, 4, 5), 20, 90, 200);
    wxImage paletted;
    wxQuantize::Quantize(image, paletted);
    const std::pair<const char*, wxBitmapType> formats[] = {
        {"png", wxBITMAP_TYPE_PNG}, {"jpg", wxBITMAP_TYPE_JPEG}, {"gif", wxBITMAP_TYPE_GIF},
        {"bmp", wxBITMAP_TYPE_BMP}, {"tga", wxBITMAP_TYPE_TGA},  {"ppm", wxBITMAP_TYPE_PNM}};
    for (const auto& [extension, type] : formats)
    {
        wxMemoryOutputStream out;
        (type == wxBITMAP_TYPE_GIF ? paletted : image).SaveFile(out, type);
        std::string bytes(out.GetLength(), '\0');
        out.CopyTo(bytes.data(), bytes.size());
        Write(target, std::string("picture.") + extension, bytes);
    }
    Write(target, "text-bitmap.pbm", "P1\n# a comment\n3 2\n1 0 1\n0 1 0\n");
    Write(target, "text-grey.pgm", "P2 3 1 1000 0 500 1000\n");
    Write(target, "text-colour.ppm", "P3 2 1 255 255 0 0 0 0 255\n");
    Write(target, "binary-bitmap.pbm", std::string("P4 9 1\n\xAA\x80", 9));
    Write(target, "binary-grey.pgm", std::string("P5 2 1 65535\n\x00\x00\xFF\xFF", 17));
}

// Pictures of the kinds a user's file holds beside those the toolkit
// writes by default: BMP of every depth and kind the picture decoder reads
// (paletted, run-length, 16 and 32 bits through masks, the OS/2 and the
// longest Windows headers, rows from the top down) and a progressive JPEG as
// the JPEG library writes it.
void PictureKinds(const std::string& target)
{
    wxInitAllImageHandlers();
    wxImage image(7, 5);
    image.SetRGB(wxRect(0, 0, 3, 5), 200, 90, 20);
    image.SetRGB(wxRect(3, 0, 4, 5), 20, 90, 200);
    const std::pair<const char*, int> depths[] = {{"8-bits", wxBMP_8BPP}, {"4-bits", wxBMP_4BPP},
                                                  {"1-bit", wxBMP_1BPP}};
    for (const auto& [name, depth] : depths)
    {
        wxImage source = image.Copy();
        source.SetOption(wxIMAGE_OPTION_BMP_FORMAT, depth);
        wxMemoryOutputStream out;
        source.SaveFile(out, wxBITMAP_TYPE_BMP);
        std::string bytes(out.GetLength(), '\0');
        out.CopyTo(bytes.data(), bytes.size());
        Write(target, std::string("picture-") + name + ".bmp", bytes);
    }
    const std::vector<std::uint32_t> palette = {0x102030, 0x405060, 0x708090, 0xA0B0C0};
    testsupport::BmpFile rle8;
    rle8.width = 4;
    rle8.height = 3;
    rle8.bits = 8;
    rle8.compression = 1;
    rle8.palette = palette;
    // A run, the end of a row; three pixels as they are, a run; a move, a
    // run, the end.
    rle8.pixels = std::string("\x04\x01\x00\x00\x00\x03\x02\x03\x00\x00\x01\x01\x00\x00\x00\x02\x02\x00\x02\x03\x00\x01", 22);
    Write(target, "run-length-8.bmp", rle8.Bytes());
    testsupport::BmpFile rle4 = rle8;
    rle4.width = 5;
    rle4.height = 2;
    rle4.bits = 4;
    rle4.compression = 2;
    rle4.pixels = std::string("\x05\x12\x00\x00\x00\x05\x12\x30\x10\x00\x00\x01", 12);
    Write(target, "run-length-4.bmp", rle4.Bytes());
    testsupport::BmpFile masks;
    masks.header = 124;
    masks.bits = 16;
    masks.compression = 3;
    masks.masks = {0xF800, 0x07E0, 0x001F, 0};
    masks.pixels = std::string("\x00\xF8\xE0\x07\x1F\x00\x00\x00\xFF\xFF\x41\x08\x00\x00\x00\x00", 16);
    Write(target, "masks-16-bits.bmp", masks.Bytes());
    testsupport::BmpFile opacity;
    opacity.width = 2;
    opacity.bits = 32;
    opacity.pixels = std::string("\x03\x02\x01\x00\x06\x05\x04\xC8\x09\x08\x07\x40\x0C\x0B\x0A\xFF", 16);
    Write(target, "opacity-32-bits.bmp", opacity.Bytes());
    testsupport::BmpFile os2;
    os2.header = 12;
    os2.width = 2;
    os2.height = 2;
    os2.pixels = std::string("\x01\x02\x03\x04\x05\x06\x00\x00\x07\x08\x09\x0A\x0B\x0C\x00\x00", 16);
    Write(target, "os2-header.bmp", os2.Bytes());
    testsupport::BmpFile topDown = os2;
    topDown.header = 40;
    topDown.height = -2;
    Write(target, "top-down.bmp", topDown.Bytes());
    Write(target, "progressive.jpg", testsupport::WriteJpeg(image, true));
}

// JPEG files as encoders write them, for the reading of their scans that is
// held to the JPEG library's: the toolkit's, and the library's sequential
// and progressive, grey and colour, with and without restart markers.
void JpegKinds(const std::string& target)
{
    wxInitAllImageHandlers();
    wxImage image(40, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(x * 6), static_cast<unsigned char>(y * 10),
                         static_cast<unsigned char>((x * y) % 256));
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_JPEG);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    Write(target, "toolkit.jpg", bytes);
    Write(target, "sequential.jpg", testsupport::WriteJpeg(image, false));
    Write(target, "progressive.jpg", testsupport::WriteJpeg(image, true));
    Write(target, "progressive-grey.jpg", testsupport::WriteJpeg(image, true, true));
    Write(target, "progressive-full-colour.jpg", testsupport::WriteJpeg(image, true, false, true));
    Write(target, "restart-markers.jpg", testsupport::WriteJpeg(image, false, false, false, 1));
    Write(target, "progressive-restart-markers.jpg", testsupport::WriteJpeg(image, true, false, false, 2));
}

// Damaged character model files start from the shipped ones: the first
// byte names the file (0 a configuration, 1 the skeleton, 2 an animation,
// 3 a mesh), the rest is its content.
void ModelFiles(const std::filesystem::path& build)
{
    const std::pair<const char*, const char*> files[] = {{"\x00", "data/Male01Top.cfg"},
                                                         {"\x00", "data/LowPolyMarker.cfg"},
                                                         {"\x01", "data/Male01/upper.xsf"},
                                                         {"\x02", "data/Male01/attention.xaf"},
                                                         {"\x03", "data/Male01/cymbalLeft18_mesh.xmf"}};
    for (const auto& [kind, file] : files)
    {
        std::string bytes;
        if (!srd::archive::ReadFileBytes(wxString((build / file).string()), bytes))
        {
            std::fprintf(stderr, "fuzz_make_seeds: no model file at %s\n", (build / file).c_str());
            continue;
        }
        Write("ModelFile", std::filesystem::path(file).filename().string(), std::string(kind, 1) + bytes);
    }
}

// Uniform profiles as the uniform editor writes them: comment lines, the
// directory first, tab-separated body-part lines; one with Windows line ends.
void UniformProfileSeeds()
{
    const std::string profile = "# Stridera Uniform file\n#\nDirectory = Blue/\nName = Blue\nCreator = Stridera\n"
                                "Editable = false\nLogo = Banner.jpg\nPreview = Preview.jpg\n"
                                "Accessory = shako_mesh.xmf\n3\t=\tShirt_material.xrf\n4001\t=\tShirt_material.xrf\n#";
    Write("UniformProfile", "editor.uni", profile);
    std::string crlf;
    for (const char c : profile)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    Write("UniformProfile", "crlf.uni", crlf);

    // The uniform editor's own writer: a profile with an accessory and two
    // regions.
    ModelPart shirt;
    shirt.name = "ShirtFront";
    shirt.accessory = "No";
    shirt.bodyPartId = 1001;
    ModelPart plume;
    plume.name = "Plume";
    plume.accessory = "Head";
    plume.bodyPartId = 1100;
    plume.mesh = "plume_mesh.xmf";
    Uniform uniform;
    uniform.SetName("Blue");
    uniform.SetCreator("Band Dept");
    UniformWriter writer("Fuzz");
    writer.SetAccessories({&plume});
    Write("UniformProfile", "writer.uni", writer.ProfileText("Blue.uni", uniform, {&shirt, &plume}));
}

// Material documents as a drum writes them (a tenor's and a painted snare's)
// and in the uniform editor's form, without a declaration.
void Materials()
{
    const auto saved = [](const wxXmlDocument& document) {
        wxStringOutputStream out;
        document.Save(out, 2);
        return out.GetString().utf8_string();
    };
    Drum tenor("Tenor");
    Write("Material", "tenor.xrf", saved(tenor.GetXmlDocumentMaterial()));
    Drum snare("Snare");
    CalCoreMaterialPtr material = MaterialXml::NewMaterial();
    material->setDiffuseColor({10, 20, 30, 128});
    material->setShininess(12.5f);
    snare.SetCoreMaterial(material);
    Write("Material", "snare.xrf", saved(snare.GetXmlDocumentMaterial()));
    Write("Material", "uniform.xrf",
          "<MATERIAL VERSION=\"1000\" NUMMAPS=\"2\">\n<AMBIENT>255 255 255 255</AMBIENT>\n"
          "<DIFFUSE>200 30 30 255</DIFFUSE>\n<SPECULAR>0 0 0 255</SPECULAR>\n<SHININESS>0.000000</SHININESS>\n"
          "<MAP>Shirt.png</MAP>\n<MAP>ShirtAlpha.tga</MAP>\n</MATERIAL>\n");
    // As the uniform editor's writer saves a tinted region.
    CalCoreMaterialPtr region = MaterialXml::NewMaterial();
    region->setDiffuseColor({20, 40, 200, 255});
    region->setShininess(12.5f);
    region->reserve(2);
    Write("Material", "writer.xrf", UniformWriter::MaterialText(*region, {"Shirt.png", "ShirtAlpha.tga"}));
}

// A uniform's material files as the uniform editor's writer and a drum
// write them, and in the binary form the character-model library writes.
void UniformMaterials()
{
    CalCoreMaterialPtr region = MaterialXml::NewMaterial();
    region->setDiffuseColor({20, 40, 200, 255});
    region->setShininess(12.5f);
    region->reserve(2);
    region->setMap(0, CalCoreMaterial::Map{"Shirt.png", nullptr});
    region->setMap(1, CalCoreMaterial::Map{"ShirtAlpha.tga", nullptr});
    Write("UniformMaterial", "writer.xrf", UniformWriter::MaterialText(*region, {"Shirt.png", "ShirtAlpha.tga"}));
    wxStringOutputStream drum;
    Drum("Snare").GetXmlDocumentMaterial().Save(drum, 2);
    Write("UniformMaterial", "drum.xrf", drum.GetString().utf8_string());
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "stridera-material-seed.crf";
    if (CalSaver::saveCoreMaterial(scratch.string(), region.get()))
    {
        std::ifstream in(scratch, std::ios::binary);
        Write("UniformMaterial", "binary.crf",
              std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
    std::filesystem::remove(scratch);
}

// The bytes of a package a writer saved to a scratch file.
template <class Save> std::string SavedPackage(Save save)
{
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "stridera-package-seed";
    if (!save(wxFileName(scratch.string())))
        return std::string();
    std::ifstream in(scratch, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(scratch);
    return bytes;
}

wxImage Filled(int width, int height, unsigned char r, unsigned char g, unsigned char b)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), r, g, b);
    return image;
}

// Drum set packages as the drum editor saves them: painted drums with small
// textures, and drums with materials only. Small images keep the seeds
// small; the readers scale them as they scale any.
void DrumSetPackages()
{
    DrumSet painted;
    painted.SetName("Brass Line");
    painted.SetCreator("Stridera");
    unsigned char shade = 40;
    for (const char* type : {"Snare", "Tenor", "Bass", "Cymbals"})
    {
        CalCoreMaterialPtr material = MaterialXml::NewMaterial();
        material->setDiffuseColor({shade, 20, 200, 255});
        material->setShininess(shade / 4.0f);
        painted.GetDrum(type)->SetCoreMaterial(material);
        painted.GetDrum(type)->SetTexture(Filled(8, 8, shade, 100, 10));
        shade = static_cast<unsigned char>(shade + 40);
    }
    painted.SetBanner(Filled(16, 8, 1, 2, 3));
    Write("DrumSetPackage", "painted.drum",
          SavedPackage([&](const wxFileName& file) { return painted.SaveDrumSet(file); }));
    DrumSet plain;
    plain.SetName("Plain");
    plain.SetBanner(Filled(4, 4, 0, 0, 0));
    Write("DrumSetPackage", "plain.drum",
          SavedPackage([&](const wxFileName& file) { return plain.SaveDrumSet(file); }));
}

// Flag packages as the flag editor saves them, with the colour overlay on
// and off.
void FlagPackages()
{
    for (const bool overlay : {true, false})
    {
        Flag flag;
        flag.SetName(overlay ? "Sunrise" : "Plain");
        flag.SetCreator("Stridera");
        wxImage texture = Filled(16, 8, 255, 0, 0);
        texture.SetRGB(wxRect(8, 0, 8, 8), 0, 0, 255);
        flag.SetTexture(texture);
        flag.SetShape(Filled(8, 4, 255, 0, 0));
        flag.SetBanner(Filled(16, 8, 1, 2, 3));
        flag.SetFlagColour(wxColour(10, 20, 30));
        flag.SetOpacity(128);
        flag.SetColourOverlay(overlay);
        flag.SetScale(overlay ? 0.5f : 2.0f, 1.0f);
        Write("FlagPackage", overlay ? "overlay.flag" : "plain.flag",
              SavedPackage([&](const wxFileName& file) { return flag.SaveFlag(file); }));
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

// A uniform package as the uniform editor exports it: the musicians'
// default uniform that the build generated beside this program's folder (the
// other kind's adds only more images of the same kind).
void UniformPackages(const std::filesystem::path& build)
{
    for (const char* kind : {"James"})
    {
        const std::unique_ptr<Uniform> profile = UniformProfiles::LoadUniformProfile(
            wxFileName(wxString::FromUTF8((build / "Uniforms" / kind / "Stridera.uni").string())));
        const wxString path = ScratchFile(".uniform");
        if (profile && profile->ExportUniform(wxFileName(path), kind))
            Write("UniformPackage", std::string(kind) + ".uniform", FileBytes(path));
        else
            std::fprintf(stderr, "the %s default uniform could not be exported\n", kind);
    }
}

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <fuzz/corpus folder>\n", argv[0]);
        return 2;
    }
    s_root = argv[1];
    // The stores and settings written go to a home of their own.
    char home[] = "/tmp/stridera-seed-home-XXXXXX";
    if (!mkdtemp(home))
        return 1;
    setenv("STRIDERA_HOME", home, 1);
    // The equipment list the build generated beside this program's folder.
    const std::filesystem::path equipment =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "bitmaps/Equipment/Equipment.cfg";
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    // Messages go to the terminal; no log window waits at the end.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    GetDrillSetList().AddNewSet(16, -1, false, true);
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
    ImageFiles();
    UniformProfileSeeds();
    Materials();
    UniformMaterials();
    DrumSetPackages();
    FlagPackages();
    MusicFiles();
    CanvasBlocks();
    MakeProduction();
    Ensembles();
    SetData();
    Shows();
    ShowArchives();
    BullPens();
    Timelines();
    FormsFiles();
    PropFiles();
    ConfigStores();
    EquipmentLists(equipment);
    UniformPackages(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path());
    Pictures("PictureDecoder");
    Pictures("PropFace");
    for (const char* target : {"PictureDecoder", "PropFace", "ImageFile", "UniformTexture"})
        PictureKinds(target);
    JpegKinds("JpegScans");
    ModelFiles(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path());
    std::filesystem::remove_all(home);
    wxEntryCleanup();
    return 0;
}
