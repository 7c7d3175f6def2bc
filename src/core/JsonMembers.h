#pragma once
// The members of one JSON object that a reader wants, found in one walk over
// the object instead of one search per key. Our writer puts the members in a
// fixed order, so each member is first compared with the key expected after
// the previous match and is usually matched at once; members in any other
// order are found all the same. As with FindMember, the first member of a
// name is the one taken.

#include <rapidjson/document.h>

#include <array>
#include <cstring>
#include <string_view>

template <std::size_t N>
class JsonMembers
{
public:
    // The keys in the order our writer puts them; `object` may be any value.
    JsonMembers(const rapidjson::Value& object, const std::array<std::string_view, N>& keys)
    {
        if (!object.IsObject())
            return;
        std::size_t expected = 0;
        std::size_t found = 0;
        for (const auto& member : object.GetObject())
        {
            const std::string_view name(member.name.GetString(), member.name.GetStringLength());
            const std::size_t key = prv_KeyOf(name, keys, expected);
            if (key == N)
                continue;
            if (!_values[key])
            {
                _values[key] = &member.value;
                // Later members can only repeat a name already taken.
                if (++found == N)
                    return;
            }
            expected = key + 1 == N ? 0 : key + 1;
        }
    }

    // The member under keys[key], or null when the object has none.
    const rapidjson::Value* operator[](std::size_t key) const { return _values[key]; }

private:
    static std::size_t prv_KeyOf(std::string_view name, const std::array<std::string_view, N>& keys,
                                 std::size_t expected)
    {
        if (prv_Same(name, keys[expected]))
            return expected;
        for (std::size_t key = 0; key < N; ++key)
            if (key != expected && prv_Same(name, keys[key]))
                return key;
        return N;
    }

    // Most keys differ from a name in length or first byte already: those
    // are told apart without comparing the rest.
    static bool prv_Same(std::string_view name, std::string_view key)
    {
        return name.size() == key.size() && (key.empty() || (name[0] == key[0] && name == key));
    }

    std::array<const rapidjson::Value*, N> _values{};
};
