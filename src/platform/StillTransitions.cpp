#include "platform/StillTransitions.h"

#include <dlfcn.h>

namespace
{
// The toolkit's calls, found in its libraries already loaded: the program
// builds against the toolkit alone, not against GTK.
template <class F> F FindCall(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

using NewProvider = void* (*)();
using LoadFromData = int (*)(void*, const char*, long, void**);
using AddProvider = void (*)(void*, void*, unsigned);
using DefaultScreen = void* (*)();

// GTK_STYLE_PROVIDER_PRIORITY_APPLICATION: above the theme's own rules.
constexpr unsigned kApplicationPriority = 600;

// The rule, made at first use; null without GTK.
void* StillProvider()
{
    static void* const provider = []() -> void* {
        const auto make = FindCall<NewProvider>("gtk_css_provider_new");
        const auto load = FindCall<LoadFromData>("gtk_css_provider_load_from_data");
        if (!make || !load)
            return nullptr;
        void* made = make();
        static const char css[] = "* { transition: none; }";
        return made && load(made, css, -1, nullptr) ? made : nullptr;
    }();
    return provider;
}
} // namespace

void StillTransitions::ApplyEverywhere()
{
    // Once for the run: the rule holds for every window on the screen.
    static const bool applied = [] {
        const auto screen = FindCall<DefaultScreen>("gdk_screen_get_default");
        const auto add = FindCall<AddProvider>("gtk_style_context_add_provider_for_screen");
        void* provider = StillProvider();
        void* display = screen ? screen() : nullptr;
        if (!provider || !add || !display)
            return false;
        add(display, provider, kApplicationPriority);
        return true;
    }();
    (void)applied;
}
