#pragma once

#include <functional>

// Process-wide singletons register here when they are created, so that the
// program tears them all down in one explicit step at exit (not in the order
// of static destruction) and tests can start each case from a fresh state.
class SingletonRegistry
{
public:
    using Action = std::function<void()>;

    // `reset` brings the singleton back to its freshly created state;
    // `destroy` deletes it. Registering twice under one name replaces.
    static void Register(const char* name, Action reset, Action destroy);

    // Test-only: resets every registered singleton.
    static void ResetAll();

    // Deletes every registered singleton, the last registered first.
    static void DestroyAll();
};
