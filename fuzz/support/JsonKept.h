#pragma once
// Whether what a JSON file gave the program comes back in what the program
// saves from it: every value the input holds where the saved file holds a
// value of the same kind must be the same value (numbers as numbers, kept in
// single precision), and every array as long. What only one of them holds
// (members the reader does not know, defaults the writer adds, values of a
// kind the reader skips) is not compared, nor are the times of writing and
// the copy of each set's moves that is written for other programs ("dots").
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace fuzzsupport
{
inline bool SkippedMember(const char* name)
{
    for (const char* skipped : {"created", "saveDate", "dots"})
        if (std::strcmp(name, skipped) == 0)
            return true;
    return false;
}

// Empty when the saved value keeps the input's; otherwise where it does not.
inline std::string Unkept(const rapidjson::Value& input, const rapidjson::Value& saved, const std::string& at)
{
    if (input.IsNumber() && saved.IsNumber())
    {
        const double a = input.GetDouble();
        const double b = saved.GetDouble();
        const bool same = a == b || std::fabs(a - b) <= 1e-6 + 1e-5 * std::max(std::fabs(a), std::fabs(b));
        return same ? std::string() : at;
    }
    if (input.IsString() && saved.IsString())
        return input == saved ? std::string() : at;
    if (input.IsBool() && saved.IsBool())
        return input.GetBool() == saved.GetBool() ? std::string() : at;
    if (input.IsArray() && saved.IsArray())
    {
        if (input.Size() != saved.Size())
            return at + " (" + std::to_string(input.Size()) + " elements, saved " + std::to_string(saved.Size()) +
                   ")";
        for (rapidjson::SizeType i = 0; i < input.Size(); ++i)
        {
            std::string unkept = Unkept(input[i], saved[i], at + "/" + std::to_string(i));
            if (!unkept.empty())
                return unkept;
        }
        return std::string();
    }
    if (input.IsObject() && saved.IsObject())
        for (const auto& member : input.GetObject())
        {
            if (SkippedMember(member.name.GetString()))
                continue;
            const auto found = saved.FindMember(member.name);
            if (found == saved.MemberEnd())
                continue;
            std::string unkept = Unkept(member.value, found->value, at + "/" + member.name.GetString());
            if (!unkept.empty())
                return unkept;
        }
    return std::string();
}
} // namespace fuzzsupport
