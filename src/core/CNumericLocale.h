#pragma once
// Numbers are read in the C locale while it lives: libraries that parse
// decimals with the C library's locale-dependent conversions (the character
// model library reads every keyframe time that way) would read "0.5" as 0
// under a decimal-comma locale. The previous locale comes back after.

#include <clocale>
#include <string>

class CNumericLocale
{
public:
    CNumericLocale()
    {
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        _previous = current ? current : "C";
        if (_previous != "C")
            std::setlocale(LC_NUMERIC, "C");
    }
    ~CNumericLocale()
    {
        if (_previous != "C")
            std::setlocale(LC_NUMERIC, _previous.c_str());
    }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    std::string _previous;
};
