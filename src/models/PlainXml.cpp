/*
 * Scans a text with one position, which each reader moves past what it accepts. Check starts at
 * Document, which takes the declaration and then one Element after another; these use the small
 * readers for names, attributes, entities and spaces. The first refusal throws, and Check turns
 * that into false and a reason. Open elements are kept in a list, not by recursion, so nesting
 * uses no call stack.
 */
#include "models/PlainXml.h"

#include <cctype>
#include <cstring>
#include <utility>
#include <vector>

namespace
{
struct PlainXmlRefused
{
    std::string reason;
};

// Reads the text from its start, refusing (by throwing) at the first thing
// that is not plain XML.
class PlainXmlScan
{
public:
    explicit PlainXmlScan(const std::string& text) : _text(text) {}

    void Document()
    {
        // This must come first: strchr also matches the closing NUL of its list, so Space and Name
        // would take a NUL for one of their own characters.
        if (_text.find('\0') != std::string::npos)
            Refuse("it holds a NUL");
        Space();
        if (At("<?xml"))
        {
            _at += 5;
            Attributes();
            Space();
            Expect("?>");
        }
        bool element = false;
        // Space runs before each test of the end, so a final line break is not taken for stray
        // text. Several elements may follow one another at the top.
        for (Space(); _at < _text.size(); Space())
        {
            if (!At("<") || At("</"))
                Refuse("something other than an element lies outside the elements");
            Element();
            element = true;
        }
        if (!element)
            Refuse("it holds no element");
    }

private:
    [[noreturn]] static void Refuse(std::string reason) { throw PlainXmlRefused{std::move(reason)}; }

    // The position may equal the text's length, where nothing matches; beyond it compare would
    // throw.
    bool At(const char* literal) const { return _text.compare(_at, std::strlen(literal), literal) == 0; }

    void Expect(const char* literal)
    {
        if (!At(literal))
            Refuse(std::string("\"") + literal + "\" is missing where it belongs");
        _at += std::strlen(literal);
    }

    void Space()
    {
        while (_at < _text.size() && std::strchr(" \t\r\n", _text[_at]))
            ++_at;
    }

    static bool NameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }

    std::string Name()
    {
        if (_at >= _text.size() || !NameStart(_text[_at]))
            Refuse("a tag or an attribute has no name");
        const std::size_t start = _at;
        while (_at < _text.size() &&
               (std::isalnum(static_cast<unsigned char>(_text[_at])) || std::strchr("_.:-", _text[_at])))
            ++_at;
        return _text.substr(start, _at - start);
    }

    void Entity()
    {
        // The semicolon is part of each literal, so "&amp" without one is refused, as is a numeric
        // reference.
        for (const char* entity : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"})
            if (At(entity))
            {
                _at += std::strlen(entity);
                return;
            }
        Refuse("an \"&\" begins none of the five entities of XML");
    }

    // Attributes, each after a space, until something else follows.
    void Attributes()
    {
        while (true)
        {
            // Remembers the place before the spaces, to give them back when no attribute follows.
            // In <a b="1"c="2"> no space precedes c, so reading stops there and Element refuses it
            // for want of ">".
            const std::size_t before = _at;
            Space();
            if (_at == before || _at >= _text.size() || !NameStart(_text[_at]))
            {
                _at = before;
                return;
            }
            Name();
            Space();
            Expect("=");
            Space();
            const char quote = _at < _text.size() ? _text[_at] : '\0';
            if (quote != '"' && quote != '\'')
                Refuse("an attribute's value is not quoted");
            // The other kind of quote may stand inside the value. At the end of the text the loop
            // stops, and Expect reports the missing quote.
            for (++_at; _at < _text.size() && _text[_at] != quote;)
            {
                if (_text[_at] == '<' || _text[_at] == '>')
                    Refuse("an attribute's value holds \"<\" or \">\"");
                if (_text[_at] == '&')
                    Entity();
                else
                    ++_at;
            }
            Expect(quote == '"' ? "\"" : "'");
        }
    }

    // An element and all it holds, at the "<" that opens it.
    void Element()
    {
        std::vector<std::string> open;
        // The list is empty on the first pass only, and Document has made sure that an opening "<"
        // stands there, so open.back() is always asked of a filled list.
        do
        {
            if (_at >= _text.size())
                Refuse("it ends inside <" + open.back() + ">");
            if (At("</"))
            {
                _at += 2;
                const std::string name = Name();
                Space();
                Expect(">");
                if (name != open.back())
                    Refuse("</" + name + "> closes <" + open.back() + ">");
                open.pop_back();
            }
            else if (At("<"))
            {
                ++_at;
                // Comments, CDATA sections and processing instructions are refused here, as "!"
                // and "?" begin no name.
                const std::string name = Name();
                Attributes();
                Space();
                // A self-closed element never joins the list, so a lone <a/> ends the loop after
                // one pass.
                if (At("/>"))
                    _at += 2;
                else
                {
                    Expect(">");
                    open.push_back(name);
                    // Tested after the push: the eighth open element passes, the ninth is refused.
                    if (open.size() > PlainXml::kMaxDepth)
                        Refuse("its elements lie more than " + std::to_string(PlainXml::kMaxDepth) + " deep");
                }
            }
            else if (_text[_at] == '&')
                Entity();
            else
                ++_at;
        } while (!open.empty());
    }

    // Only a reference, so the text must outlive the scan.
    const std::string& _text;
    std::size_t _at = 0;
};
} // namespace

// `reason` is left untouched when the text passes.
bool PlainXml::Check(const std::string& text, std::string& reason)
{
    try
    {
        PlainXmlScan(text).Document();
        return true;
    }
    catch (const PlainXmlRefused& refused)
    {
        reason = refused.reason;
        return false;
    }
}
