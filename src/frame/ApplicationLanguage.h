#pragma once
// The interface's language as the application object knows it.

#include "core/InterfaceLanguage.h"

class ApplicationLanguage : public InterfaceLanguage
{
public:
    bool IsChinese() const override;
};
