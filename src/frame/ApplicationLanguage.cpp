// The interface's language as the application object knows it.
#include "core/InterfaceLanguage.h"

#include "frame/Stridera.h"

namespace
{
class ApplicationLanguage : public InterfaceLanguage
{
public:
    bool IsChinese() const override
    {
        Stridera* app = dynamic_cast<Stridera*>(wxTheApp);
        return app && app->IsChineseLocale();
    }
};
} // namespace

std::unique_ptr<InterfaceLanguage> InterfaceLanguage::MakeDefault()
{
    return std::make_unique<ApplicationLanguage>();
}
