/*
 * Answers from the running application object, and false without one.
 */
#include "frame/ApplicationLanguage.h"

#include "frame/Stridera.h"

bool ApplicationLanguage::IsChinese() const
{
    Stridera* app = dynamic_cast<Stridera*>(wxTheApp);
    return app && app->IsChineseLocale();
}
