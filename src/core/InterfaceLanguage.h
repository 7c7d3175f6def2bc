#pragma once
// What the document asks of the interface's language: whether it is Chinese,
// for the fonts that must show its text. The default asks the application
// object (no application of the program: not Chinese); tests install a
// double.

#include <memory>

class InterfaceLanguage
{
public:
    virtual ~InterfaceLanguage() = default;

    // The face that shows the interface's text where it is Chinese.
    static constexpr const char* kChineseFace = "STSongStd-Light-Acro";

    virtual bool IsChinese() const = 0;

    // The application's answer (SeamSlot<InterfaceLanguage>).
    static std::unique_ptr<InterfaceLanguage> MakeDefault();
};
