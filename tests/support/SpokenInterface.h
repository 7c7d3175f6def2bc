#pragma once
// An interface language a test chooses: Chinese or not, whatever the
// process's locale says.

#include "core/InterfaceLanguage.h"

namespace testsupport
{
class SpokenInterface : public InterfaceLanguage
{
public:
    explicit SpokenInterface(bool chinese) : _chinese(chinese) {}
    bool IsChinese() const override { return _chinese; }

private:
    bool _chinese;
};
} // namespace testsupport
