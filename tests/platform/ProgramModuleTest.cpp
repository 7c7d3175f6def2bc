// The program's modules load from the folder of the program's library and
// nowhere else, and the features behind them work through them.
#include <gtest/gtest.h>

#include "platform/AudioModule.h"
#include "platform/AudioOutput.h"
#include "platform/ProgramModule.h"

#include <dlfcn.h>

#include <algorithm>
#include <memory>

namespace
{
TEST(ProgramModule, ModulesLoadFromBesideTheLibraryAndNoOtherFolder)
{
    for (const char* module : {"libstridera_audio.so", "libstridera_net.so", "libstridera_webview.so"})
        EXPECT_NE(ProgramModule::Load(module), nullptr) << module;
    EXPECT_NE(ProgramModule::Find<void (*)()>(ProgramModule::Load("libstridera_audio.so"), "StrideraAudioMakeOutput"),
              nullptr);
    // Only what a module exports is visible: not its own classes (here the
    // sound card output's destructor), which could bind to namesakes.
    EXPECT_EQ(ProgramModule::Find<void (*)()>(ProgramModule::Load("libstridera_audio.so"), "_ZN14SdlAudioOutputD1Ev"),
              nullptr);

    // A library the system's search path would find is not beside ours.
    void* system = dlopen("libm.so.6", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(system, nullptr) << "the test needs a library the search path finds";
    dlclose(system);
    EXPECT_EQ(ProgramModule::Load("libm.so.6"), nullptr);
    // A name with a folder in it is refused, even one that leads back here.
    EXPECT_EQ(ProgramModule::Load("../build/libstridera_audio.so"), nullptr);
    EXPECT_EQ(ProgramModule::Load("./libstridera_audio.so"), nullptr);
}

TEST(ProgramModule, TheAudioModuleMakesTheSoundCardOutput)
{
    std::unique_ptr<AudioOutput> output = AudioModule::MakeOutput();
    ASSERT_NE(output, nullptr);
    ASSERT_TRUE(output->Open([](float* frames, int count) { std::fill(frames, frames + 2 * count, 0.0f); }));
    EXPECT_GT(output->GetSampleRate(), 0u);
    output->Close();
    EXPECT_FALSE(output->IsOpen());
}
} // namespace
