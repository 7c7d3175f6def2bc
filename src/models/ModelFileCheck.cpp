/*
 * Decides whether a Cal3D model file may be handed to Cal3D, and hands it over when it may. The
 * public methods run a check inside Passes, which turns the exception thrown by RefuseModelFile
 * into false and a reason. XML forms are parsed in memory and walked with small helpers that
 * either return a value within its range or throw, so code after a helper call can rely on the
 * result; binary materials are read field by field. Animations and meshes are measured against a
 * bone count, which the Load methods take from the model's skeleton, so the skeleton has to be
 * loaded before them.
 */
#include "models/ModelFileCheck.h"

#include "models/PlainXml.h"

#include <cal3d/coremodel.h>
#include <cal3d/coreskeleton.h>
#include <cal3d/global.h>
#include <cal3d/tinyxml.h>

#include <wx/log.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <locale>
#include <sstream>
#include <strings.h>
#include <utility>
#include <vector>

namespace
{
using cal3d::TiXmlDocument;
using cal3d::TiXmlElement;
using cal3d::TiXmlNode;

// Why a file is refused, thrown from where the check finds it.
struct ModelFileRefused
{
    std::string reason;
};

// Does not return, so a caller may use a pointer or an index straight after the test that refuses
// it. Checks must run inside Passes, which is where the exception is caught.
[[noreturn]] void RefuseModelFile(std::string reason)
{
    throw ModelFileRefused{std::move(reason)};
}

std::string Tag(const TiXmlElement& element)
{
    return "<" + std::string(element.Value()) + ">";
}

// Only the path is lowered, so `extension` has to be given in lower case. It is compared as a
// plain ending: "xrf" without a dot also matches a name such as "bodyxrf".
bool HasExtension(const std::string& path, const char* extension)
{
    const std::size_t length = std::strlen(extension);
    if (path.size() < length)
        return false;
    for (std::size_t i = 0; i < length; ++i)
        if (std::tolower(static_cast<unsigned char>(path[path.size() - length + i])) != extension[i])
            return false;
    return true;
}

// The numbers of a text, in the C locale, exactly `count` of them and
// nothing else.
std::vector<double> NumbersOf(const char* text, std::size_t count, const std::string& what)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    std::vector<double> numbers;
    double number = 0.0;
    // The count is tested before the extraction, so a number too many stays in the stream and is
    // found by the end test below. For a count of 3, "1 2 3 4" stops before the 4 and is refused,
    // while "1 2 3 " passes because the trailing space is skipped.
    while (numbers.size() < count && in >> number)
        numbers.push_back(number);
    in >> std::ws;
    // A word that is no number leaves the stream failed but not at its end, and a text that is too
    // short leaves the vector short; both end here.
    if (numbers.size() != count || !in.eof())
        RefuseModelFile(what + " does not hold " + std::to_string(count) + " number(s)");
    for (double value : numbers)
        if (!std::isfinite(value))
            RefuseModelFile(what + " holds a number that is not finite");
    return numbers;
}

long WholeNumber(double value, long least, long most, const std::string& what)
{
    // The range is tested before the cast, because converting a double that does not fit a long is
    // undefined. The bounds are inclusive, and when `most` is below `least` no value passes, which
    // callers use for empty tables.
    if (value != std::floor(value) || value < static_cast<double>(least) || value > static_cast<double>(most))
        RefuseModelFile(what + " is not a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    return static_cast<long>(value);
}

const char* AttributeText(const TiXmlElement& element, const char* name)
{
    // Attribute gives a null pointer for a missing attribute, so this is the place that keeps the
    // number helpers from being handed one. The text belongs to the document and lives as long as
    // it does.
    const char* text = element.Attribute(name);
    if (!text)
        RefuseModelFile(Tag(element) + " has no " + name);
    return text;
}

long Integer(const TiXmlElement& element, const char* name, long least, long most)
{
    // Built before the value is read, so that both a malformed number and one out of range are
    // reported under the same name, such as "<BONE> ID".
    const std::string what = Tag(element) + " " + name;
    return WholeNumber(NumbersOf(AttributeText(element, name), 1, what)[0], least, most, what);
}

double Real(const TiXmlElement& element, const char* name)
{
    return NumbersOf(AttributeText(element, name), 1, Tag(element) + " " + name)[0];
}

// The element's children: elements only, exactly `count` of them when
// given.
std::vector<const TiXmlElement*> Children(const TiXmlElement& element)
{
    std::vector<const TiXmlElement*> children;
    for (const TiXmlNode* node = element.FirstChild(); node; node = node->NextSibling())
    {
        // Comments and stray text are nodes too, so they are refused here rather than skipped.
        // Callers index the result by position, and a skipped node would hide content that was not
        // checked.
        const TiXmlElement* child = node->ToElement();
        if (!child)
            RefuseModelFile(Tag(element) + " holds something other than elements");
        children.push_back(child);
    }
    return children;
}

// The text of a leaf element of that name.
const char* LeafText(const TiXmlElement& element, const char* name)
{
    if (std::strcmp(element.Value(), name) != 0)
        RefuseModelFile(Tag(element) + " stands where <" + name + "> does");
    // The element must hold exactly one node and that node must be text: an empty element, a
    // nested element, or text followed by a comment is refused. The returned pointer stays owned
    // by the document.
    const TiXmlNode* text = element.FirstChild();
    if (!text || !text->ToText() || text->NextSibling())
        RefuseModelFile(Tag(element) + " holds no text");
    return text->Value();
}

// A leaf element of that name and its numbers.
std::vector<double> Leaf(const TiXmlElement& element, const char* name, std::size_t count)
{
    return NumbersOf(LeafText(element, name), count, Tag(element));
}

void Expect(const TiXmlElement& element, const char* name)
{
    if (std::strcmp(element.Value(), name) != 0)
        RefuseModelFile(Tag(element) + " stands where <" + name + "> does");
}

// The children of an element that announced how many it holds.
std::vector<const TiXmlElement*> Counted(const TiXmlElement& element, std::size_t count, const char* name)
{
    // The announced count is compared with what was really parsed, so a caller may loop over the
    // result without trusting the attribute. The names are tested only after the count agrees.
    const std::vector<const TiXmlElement*> children = Children(element);
    if (children.size() != count)
        RefuseModelFile(Tag(element) + " announces " + std::to_string(count) + " <" + name + "> but holds " +
                        std::to_string(children.size()) + " elements");
    for (const TiXmlElement* child : children)
        Expect(*child, name);
    return children;
}

// The file's one root element, of that name, with its version.
const TiXmlElement& Root(const TiXmlDocument& document, const char* name)
{
    const TiXmlNode* node = document.FirstChild();
    const TiXmlElement* root = node ? node->ToElement() : nullptr;
    // The first node must be the root and nothing may follow it, so a declaration or a comment
    // before or after it refuses the file. Materials take another path because they may begin with
    // a declaration.
    if (!root || node->NextSibling())
        RefuseModelFile(std::string("it is not one <") + name + "> element");
    Expect(*root, name);
    Integer(*root, "VERSION", 0, 100000);
    return *root;
}

// Cal3D opens the name up to its first NUL, and a folder opens as a file
// of endless length.
void RefuseOddPath(const std::string& path)
{
    // Tested before stat, since c_str would be cut at the NUL and stat would then look at a
    // different, shorter name.
    if (path.find('\0') != std::string::npos)
        RefuseModelFile("its name holds a NUL");
    struct stat status;
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        RefuseModelFile("it is not a file");
}

// The file's bytes, at most limit of them.
std::string ReadModelFile(const std::string& path, std::size_t limit)
{
    RefuseOddPath(path);
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    char buffer[65536];
    // The last block is usually short: read then reports failure although gcount is above 0, and
    // the second test keeps those bytes. A file of 70,000 bytes arrives as 65,536 and then 4,464;
    // the next read gives 0 and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Tested after each block, so a file that is far too large is given up after at most one
        // buffer beyond the limit instead of being read to its end.
        if (bytes.size() > limit)
            RefuseModelFile("it is larger than " + std::to_string(limit) + " bytes");
    }
    if (in.bad())
        RefuseModelFile("it cannot be read");
    return bytes;
}

// The text parsed as Cal3D parses it, once it is plain XML. Without a NUL,
// the text Cal3D reads from the file line by line is the same.
void ParseXml(TiXmlDocument& document, const std::string& text)
{
    std::string reason;
    // Has to come before Parse, because the parser must not see a text that PlainXml refuses. The
    // reason it fills in is passed on as it is.
    if (!PlainXml::Check(text, reason))
        RefuseModelFile(reason);
    document.Parse(text.c_str());
    if (document.Error())
        RefuseModelFile(std::string("it is not XML: ") + document.ErrorDesc());
}

// 64 MiB, or 67,108,864 bytes, held in memory at once while the text is parsed.
constexpr std::size_t kMaxModelBytes = 64u << 20;

void Load(TiXmlDocument& document, const std::string& path, const char* extension)
{
    if (!HasExtension(path, extension))
        RefuseModelFile(std::string("only the XML form (") + extension + ") is read");
    ParseXml(document, ReadModelFile(path, kMaxModelBytes));
}

// These bounds apply before a count is cast to a size or added to another. Two counts of 2^24 add
// up to 2^25, so sums such as vertices plus faces cannot overflow a long.
constexpr long kMaxBones = 4096;
constexpr long kMaxCount = 1L << 24;

void CheckSkeleton(const std::string& path)
{
    // Owns every element used below. The root reference and the element pointers are valid only
    // while this object lives, so none of them may be kept after the check returns.
    TiXmlDocument document;
    Load(document, path, ".xsf");
    const TiXmlElement& root = Root(document, "SKELETON");
    const long bones = Integer(root, "NUMBONES", 1, kMaxBones);
    std::vector<long> parents(static_cast<std::size_t>(bones));
    std::vector<std::vector<long>> children(static_cast<std::size_t>(bones));
    long id = 0;
    for (const TiXmlElement* bone : Counted(root, static_cast<std::size_t>(bones), "BONE"))
    {
        // Least and most are both `id`, so bones must be numbered 0, 1, 2 and so on in file order.
        // That makes an ID the same as the index into `parents` and `children`.
        Integer(*bone, "ID", id, id);
        AttributeText(*bone, "NAME");
        const long childCount = Integer(*bone, "NUMCHILDS", 0, bones - 1);
        const std::vector<const TiXmlElement*> parts = Children(*bone);
        // Five fixed parts and then the children: a bone that announces 2 must hold 7 elements,
        // with its CHILDID elements at positions 5 and 6. The fixed positions read below exist
        // only because of this test.
        if (parts.size() != static_cast<std::size_t>(5 + childCount))
            RefuseModelFile("bone " + std::to_string(id) + " does not hold its transforms, parent and children");
        Leaf(*parts[0], "TRANSLATION", 3);
        Leaf(*parts[1], "ROTATION", 4);
        Leaf(*parts[2], "LOCALTRANSLATION", 3);
        Leaf(*parts[3], "LOCALROTATION", 4);
        const std::string which = "bone " + std::to_string(id) + "'s ";
        parents[static_cast<std::size_t>(id)] =
            WholeNumber(Leaf(*parts[4], "PARENTID", 1)[0], -1, bones - 1, which + "parent");
        for (std::size_t child = 5; child < parts.size(); ++child)
            children[static_cast<std::size_t>(id)].push_back(
                WholeNumber(Leaf(*parts[child], "CHILDID", 1)[0], 0, bones - 1, which + "child"));
        ++id;
    }
    // Trees: a child names the bone that lists it as its parent, and the
    // parents of every bone lead to a root.
    for (long bone = 0; bone < bones; ++bone)
    {
        // This waits until all bones are read, since a bone may list children that come later in
        // the file and whose parents are not known during the first pass.
        for (long child : children[static_cast<std::size_t>(bone)])
            if (parents[static_cast<std::size_t>(child)] != bone)
                RefuseModelFile("bone " + std::to_string(child) + " is listed as a child of bone " +
                                std::to_string(bone) + ", which is not its parent");
        long up = bone;
        for (long step = 0; up != -1; ++step)
        {
            // With 3 bones, the longest chain without a loop reaches -1 after 3 moves, so a walk
            // still going at step 4 has entered a loop. Without this bound the walk would never
            // end.
            if (step > bones)
                RefuseModelFile("bone " + std::to_string(bone) + " is its own ancestor");
            up = parents[static_cast<std::size_t>(up)];
        }
    }
}

void CheckAnimation(const std::string& path, int bones)
{
    TiXmlDocument document;
    Load(document, path, ".xaf");
    const TiXmlElement& root = Root(document, "ANIMATION");
    if (Real(root, "DURATION") < 0.0)
        RefuseModelFile("its duration is below 0");
    const long tracks = Integer(root, "NUMTRACKS", 0, kMaxBones);
    for (const TiXmlElement* track : Counted(root, static_cast<std::size_t>(tracks), "TRACK"))
    {
        // With a skeleton of 0 bones the range is 0 to -1, so any track is refused, while an
        // animation that has no tracks still passes.
        Integer(*track, "BONEID", 0, bones - 1);
        // At least one keyframe is required, so an empty track is refused.
        const long keyframes = Integer(*track, "NUMKEYFRAMES", 1, kMaxCount);
        for (const TiXmlElement* keyframe : Counted(*track, static_cast<std::size_t>(keyframes), "KEYFRAME"))
        {
            Real(*keyframe, "TIME");
            const std::vector<const TiXmlElement*> parts = Children(*keyframe);
            if (parts.size() != 2)
                RefuseModelFile("a keyframe does not hold a translation and a rotation");
            Leaf(*parts[0], "TRANSLATION", 3);
            Leaf(*parts[1], "ROTATION", 4);
        }
    }
}

void CheckVertex(const TiXmlElement& vertex, long id, long textureCoordinates, int bones)
{
    Integer(vertex, "ID", id, id);
    const long influences = Integer(vertex, "NUMINFLUENCES", 0, bones);
    const std::vector<const TiXmlElement*> parts = Children(vertex);
    // The layout is POS, NORM, the texture coordinates and then the influences. With 2 texture
    // coordinates and 3 influences there must be 7 parts, and the influences start at position 4.
    // The sum is tested first so that the indexing below stays inside the vector.
    if (parts.size() != static_cast<std::size_t>(2 + textureCoordinates + influences))
        RefuseModelFile("vertex " + std::to_string(id) + " does not hold what it announces");
    Leaf(*parts[0], "POS", 3);
    Leaf(*parts[1], "NORM", 3);
    for (long i = 0; i < textureCoordinates; ++i)
        Leaf(*parts[static_cast<std::size_t>(2 + i)], "TEXCOORD", 2);
    for (long i = 0; i < influences; ++i)
    {
        const TiXmlElement& influence = *parts[static_cast<std::size_t>(2 + textureCoordinates + i)];
        Leaf(influence, "INFLUENCE", 1);
        // The bone is named by the attribute, while the element's text holds the weight read
        // above. The range keeps the number within the skeleton the caller counted.
        Integer(influence, "ID", 0, bones - 1);
    }
}

void CheckMesh(const std::string& path, int bones)
{
    TiXmlDocument document;
    Load(document, path, ".xmf");
    const TiXmlElement& root = Root(document, "MESH");
    const long submeshes = Integer(root, "NUMSUBMESH", 1, kMaxCount);
    for (const TiXmlElement* submesh : Counted(root, static_cast<std::size_t>(submeshes), "SUBMESH"))
    {
        const long vertices = Integer(*submesh, "NUMVERTICES", 0, kMaxCount);
        const long faces = Integer(*submesh, "NUMFACES", 0, kMaxCount);
        Integer(*submesh, "MATERIAL", -1, 1L << 30);
        // The generator writes no levels of detail and no springs, whose
        // vertex numbers would need checking too.
        Integer(*submesh, "NUMLODSTEPS", 0, 0);
        Integer(*submesh, "NUMSPRINGS", 0, 0);
        const long textureCoordinates = Integer(*submesh, "NUMTEXCOORDS", 0, 8);
        const std::vector<const TiXmlElement*> parts = Children(*submesh);
        // Vertices come first and faces after them in one list, so Counted, which expects a single
        // name, cannot be used. With 4 vertices and 2 faces, positions 0 to 3 must be VERTEX and 4
        // to 5 FACE.
        if (parts.size() != static_cast<std::size_t>(vertices + faces))
            RefuseModelFile("a submesh does not hold the vertices and faces it announces");
        for (long id = 0; id < vertices; ++id)
        {
            Expect(*parts[static_cast<std::size_t>(id)], "VERTEX");
            CheckVertex(*parts[static_cast<std::size_t>(id)], id, textureCoordinates, bones);
        }
        for (long face = 0; face < faces; ++face)
        {
            const TiXmlElement& element = *parts[static_cast<std::size_t>(vertices + face)];
            Expect(element, "FACE");
            if (element.FirstChild())
                RefuseModelFile("a face holds more than its vertex numbers");
            // The last vertex is `vertices - 1`. In a submesh without vertices the range is 0 to
            // -1, so a face there cannot pass.
            for (double corner : NumbersOf(AttributeText(element, "VERTEXID"), 3, "a face's VERTEXID"))
                WholeNumber(corner, 0, vertices - 1, "a face's vertex");
        }
    }
}

// ---- Materials

// A whole number written as digits, with an optional minus sign, from
// least to most.
long WholeText(const std::string& text, long least, long most, const std::string& what)
{
    const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    // At least one digit and at most ten must follow the optional minus, so "-", "+5" and "1.0"
    // are all refused. Ten digits are enough for 2147483648, the largest magnitude the callers'
    // 32-bit ranges need.
    const bool written = text.size() > digits && text.size() <= digits + 10 &&
                         std::all_of(text.begin() + static_cast<long>(digits), text.end(),
                                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    // Converted only when the form is right, because stol throws its own exception types on a bad
    // text, and Passes does not catch those.
    const long value = written ? std::stol(text) : 0;
    if (!written || value < least || value > most)
        RefuseModelFile(what + " is not a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    return value;
}

void MaterialVersion(const TiXmlElement& element)
{
    WholeText(AttributeText(element, "VERSION"), Cal::EARLIEST_COMPATIBLE_FILE_VERSION, Cal::CURRENT_FILE_VERSION,
              Tag(element) + " VERSION");
}

void MaterialMagic(const TiXmlElement& element, bool required)
{
    const char* magic = element.Attribute("MAGIC");
    if (!magic && !required)
        return;
    // Reached when the attribute is there or is required; in the second case AttributeText refuses
    // its absence. Letter case is ignored, so "xrf" passes as well.
    if (::strcasecmp(AttributeText(element, "MAGIC"), "XRF") != 0)
        RefuseModelFile(Tag(element) + " MAGIC is not XRF");
}

// Three or four whole numbers, as Cal3D reads them into integers.
void MaterialColour(const TiXmlElement& element, const char* name)
{
    std::istringstream in(LeafText(element, name));
    // Split into words instead of read as numbers, so that WholeText sees each one exactly as
    // written: "12.5" is refused here instead of being cut to 12.
    std::vector<std::string> numbers{std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
    if (numbers.size() != 3 && numbers.size() != 4)
        RefuseModelFile(Tag(element) + " does not hold three or four numbers");
    for (const std::string& number : numbers)
        WholeText(number, INT32_MIN, INT32_MAX, Tag(element));
}

void MaterialShininess(double shininess)
{
    // The text was read as a double, which holds 1e39 without trouble, although a float ends near
    // 3.4e38. Infinities and NaN were already refused when the number was read.
    if (std::fabs(shininess) > FLT_MAX)
        RefuseModelFile("its shininess is beyond a float's range");
}

void CheckXmlMaterialElement(const TiXmlElement& material)
{
    // Both XML forms end with this element, so the test for trailing nodes stands here and covers
    // the two of them.
    if (material.NextSibling())
        RefuseModelFile("something follows its <MATERIAL>");
    const std::vector<const TiXmlElement*> parts = Children(material);
    // Four fixed parts and up to 8 maps make 4 to 12 elements. The lower bound is what allows
    // parts 0 to 3 to be read without further tests.
    if (parts.size() < 4 || parts.size() > 4 + static_cast<std::size_t>(ModelFileCheck::kMaxMaterialMaps))
        RefuseModelFile("<MATERIAL> does not hold its colours, its shininess and at most " +
                        std::to_string(ModelFileCheck::kMaxMaterialMaps) + " maps");
    MaterialColour(*parts[0], "AMBIENT");
    MaterialColour(*parts[1], "DIFFUSE");
    MaterialColour(*parts[2], "SPECULAR");
    MaterialShininess(Leaf(*parts[3], "SHININESS", 1)[0]);
    for (std::size_t map = 4; map < parts.size(); ++map)
        LeafText(*parts[map], "MAP");
}

void CheckXmlMaterial(const std::string& bytes)
{
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        RefuseModelFile("it begins with a byte-order mark");
    TiXmlDocument document;
    ParseXml(document, bytes);
    const TiXmlNode* node = document.FirstChild();
    // One declaration may be skipped. Any other node in first place, such as a comment, is no
    // element and is refused below.
    if (node && node->ToDeclaration())
        node = node->NextSibling();
    const TiXmlElement* first = node ? node->ToElement() : nullptr;
    if (!first)
        RefuseModelFile("it holds no <MATERIAL>");
    // Without a header, MATERIAL itself carries the version and perhaps the magic. With a header,
    // those two are checked on HEADER instead and not on MATERIAL.
    if (std::strcmp(first->Value(), "HEADER") != 0)
    {
        Expect(*first, "MATERIAL");
        MaterialMagic(*first, false);
        MaterialVersion(*first);
        CheckXmlMaterialElement(*first);
        return;
    }
    MaterialMagic(*first, true);
    MaterialVersion(*first);
    if (first->FirstChild())
        RefuseModelFile("its <HEADER> holds something");
    const TiXmlNode* next = first->NextSibling();
    const TiXmlElement* material = next ? next->ToElement() : nullptr;
    if (!material)
        RefuseModelFile("no <MATERIAL> follows its <HEADER>");
    Expect(*material, "MATERIAL");
    CheckXmlMaterialElement(*material);
}

// The binary form, read as Cal3D reads it: little-endian numbers.
class MaterialBytesRead
{
public:
    // Keeps a reference and no copy, so the string must outlive the reader.
    explicit MaterialBytesRead(const std::string& bytes) : _bytes(bytes) {}

    std::string Take(std::size_t count, const std::string& what)
    {
        // Compared with what is left instead of adding to `_at`, since a very large count could
        // wrap the sum. `_at` never passes the size, so the subtraction cannot wrap. A read that
        // does not fit consumes nothing.
        if (count > _bytes.size() - _at)
            RefuseModelFile("it ends within " + what);
        const std::string taken = _bytes.substr(_at, count);
        _at += count;
        return taken;
    }
    std::int32_t Integer(const std::string& what)
    {
        const std::string bytes = Take(4, what);
        std::uint32_t value = 0;
        // Starts from the highest byte, so the result does not depend on the machine's own byte
        // order. The bytes 01 02 00 00 give 0x0201, which is 513.
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
        return static_cast<std::int32_t>(value);
    }
    float Float(const std::string& what)
    {
        const std::uint32_t bits = static_cast<std::uint32_t>(Integer(what));
        float value = 0.0f;
        // Copies the bit pattern into the float; a cast of the integer would convert its value
        // instead.
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    bool AtEnd() const { return _at == _bytes.size(); }

private:
    const std::string& _bytes;
    std::size_t _at = 0;
};

void CheckBinaryMaterial(const std::string& bytes)
{
    MaterialBytesRead in(bytes);
    // The mark includes its NUL, so the length 4 is given explicitly; a plain C string would end
    // before it. Input shorter than 4 bytes compares unequal and is refused.
    if (bytes.compare(0, 4, std::string(Cal::MATERIAL_FILE_MAGIC, 4)) != 0)
        RefuseModelFile("it does not begin as a binary material does (\"CRF\")");
    in.Take(4, "its mark");
    WholeNumber(in.Integer("its version"), Cal::EARLIEST_COMPATIBLE_FILE_VERSION, Cal::CURRENT_FILE_VERSION,
                "its version");
    in.Take(12, "its colours");
    const float shininess = in.Float("its shininess");
    if (!std::isfinite(shininess))
        RefuseModelFile("its shininess is not finite");
    // Bounded before the loop, so a huge or negative count is refused before any map name is read.
    const long maps = WholeNumber(in.Integer("its map count"), 0, ModelFileCheck::kMaxMaterialMaps, "its map count");
    for (long map = 0; map < maps; ++map)
    {
        const std::string what = "map " + std::to_string(map) + "'s name";
        const std::int32_t length = in.Integer(what);
        // Tested before the cast to an unsigned size, where a negative length would become an
        // enormous one. A length of 1 is allowed and means a name that is only its NUL.
        if (length < 1)
            RefuseModelFile(what + " has no length");
        const std::string name = in.Take(static_cast<std::size_t>(length), what);
        // The first NUL must be the last byte. For a length of 5, "skin" and its NUL has it at 4
        // and passes; an earlier NUL, or none at all, does not.
        if (name.find('\0') != name.size() - 1)
            RefuseModelFile(what + " does not end at its one NUL");
    }
    if (!in.AtEnd())
        RefuseModelFile("something follows its last map");
}

void CheckMaterialBytes(const std::string& name, const std::string& bytes)
{
    // Repeated here because bytes handed to MaterialBytes never went through ReadModelFile and its
    // limit.
    if (bytes.size() > ModelFileCheck::kMaxMaterialBytes)
        RefuseModelFile("it is larger than a material (" + std::to_string(bytes.size()) + " bytes)");
    // Cal3D chooses the form by the name's last three letters.
    if (HasExtension(name, "xrf"))
        CheckXmlMaterial(bytes);
    else
        CheckBinaryMaterial(bytes);
}

void CheckMaterial(const std::string& path)
{
    // One byte past the bound, so that a larger file is refused as such.
    CheckMaterialBytes(path, ReadModelFile(path, ModelFileCheck::kMaxMaterialBytes + 1));
}

// Runs the check at once, so the lambdas may capture the caller's arguments by reference. `reason`
// is written only on a refusal, and exceptions of other types pass through to the caller.
template <class Check> bool Passes(Check check, std::string& reason)
{
    try
    {
        check();
        return true;
    }
    catch (const ModelFileRefused& refused)
    {
        reason = refused.reason;
        return false;
    }
}

int BonesOf(const CalCoreModel& model)
{
    CalCoreSkeleton* skeleton = const_cast<CalCoreModel&>(model).getCoreSkeleton();
    // A model without a skeleton counts as 0 bones, which makes the checks refuse every bone
    // number in an animation or mesh.
    return skeleton ? static_cast<int>(skeleton->getVectorCoreBone().size()) : 0;
}

void LogRefused(const char* kind, const std::string& path, const std::string& reason)
{
    wxLogError("The %s '%s' is refused: %s.", kind, path, reason);
}
} // namespace

bool ModelFileCheck::Skeleton(const std::string& path, std::string& reason)
{
    return Passes([&path] { CheckSkeleton(path); }, reason);
}

bool ModelFileCheck::Animation(const std::string& path, int bones, std::string& reason)
{
    return Passes([&path, bones] { CheckAnimation(path, bones); }, reason);
}

bool ModelFileCheck::Mesh(const std::string& path, int bones, std::string& reason)
{
    return Passes([&path, bones] { CheckMesh(path, bones); }, reason);
}

bool ModelFileCheck::LoadSkeleton(CalCoreModel& model, const std::string& path)
{
    std::string reason;
    if (!Skeleton(path, reason))
    {
        LogRefused("skeleton", path, reason);
        return false;
    }
    // Cal3D opens and parses the path itself; the document built by the check is gone by now, and
    // only its verdict is used.
    return model.loadCoreSkeleton(path);
}

int ModelFileCheck::LoadAnimation(CalCoreModel& model, const std::string& path, const std::string& name)
{
    std::string reason;
    if (!Animation(path, BonesOf(model), reason))
    {
        LogRefused("animation", path, reason);
        return -1;
    }
    return model.loadCoreAnimation(path, name);
}

bool ModelFileCheck::Material(const std::string& path, std::string& reason)
{
    return Passes([&path] { CheckMaterial(path); }, reason);
}

bool ModelFileCheck::MaterialBytes(const std::string& name, const std::string& bytes, std::string& reason)
{
    return Passes([&name, &bytes] { CheckMaterialBytes(name, bytes); }, reason);
}

int ModelFileCheck::LoadMaterial(CalCoreModel& model, const std::string& path)
{
    std::string reason;
    if (!Material(path, reason))
    {
        LogRefused("material", path, reason);
        return -1;
    }
    return model.loadCoreMaterial(path);
}

int ModelFileCheck::LoadMesh(CalCoreModel& model, const std::string& path, const std::string& name)
{
    std::string reason;
    // Before a skeleton is loaded, only a mesh whose vertices have no influences can pass, as the
    // bone count is 0.
    if (!Mesh(path, BonesOf(model), reason))
    {
        LogRefused("mesh", path, reason);
        return -1;
    }
    return model.loadCoreMesh(path, name);
}
