// The start-up wiring: who answers each seam whose default lives above the
// seam's own folder, in one place. A seam's slot (core/SeamSlot.h) makes its
// default from here the first time it is read and again after a test emptied
// it; a test installs its double over it with testsupport::ScopedSeam.
// Defaults that are quiet and live beside their seam are defined there.
#include "app/FolderLedger.h"
#include "frame/ApplicationLanguage.h"
#include "frame/FramePageSetup.h"
#include "frame/FrameProductionInfo.h"
#include "frame/FrameRefresh.h"
#include "frame/ToolkitInputState.h"
#include "frame/ToolkitPrompts.h"
#include "frame/WebServiceDialogs.h"
#include "platform/GlTextureUploader.h"
#include "sets/SetListSubsetCounts.h"
#include "timeline/SystemPlaybackClock.h"
#include "timeline/TimelineTransport.h"
#include "tools/framework/RegistryToolState.h"
#include "tools/framework/ToolFormServices.h"
#include "view/GuiEquipmentModels.h"
#include "view/GuiMarbles.h"
#include "view/SceneViewServices.h"
#include "wizard/WizardRunner.h"

// ------------------------------------------------------------ the field scene

// The document's questions to the scene: the scene's face forwards them to it.
std::unique_ptr<ViewServices> ViewServices::MakeDefault()
{
    return std::make_unique<SceneViewServices>();
}

// The marbles on the handles of the selection widgets: the field scene draws them.
std::unique_ptr<Marbles> Marbles::MakeDefault()
{
    return std::make_unique<GuiMarbles>();
}

// The core models drum and flag materials go on: the field scene's model groups.
std::unique_ptr<EquipmentModels> EquipmentModels::MakeDefault()
{
    return std::make_unique<GuiEquipmentModels>();
}

// Textures of pictures and equipment: the GL context current on the thread.
std::unique_ptr<TextureUploader> TextureUploader::MakeDefault()
{
    return std::make_unique<GlTextureUploader>();
}

// ------------------------------------------------------------ the main window

// What changed, told to the windows: the main window's refresh calls in their order.
std::unique_ptr<ViewRefresh> ViewRefresh::MakeDefault()
{
    return std::make_unique<FrameRefresh>();
}

// The keys and buttons held while a click or drag is handled: the toolkit's state.
std::unique_ptr<InputState> InputState::MakeDefault()
{
    return std::make_unique<ToolkitInputState>();
}

// Every question, file, folder, font and page setup asked of the user: the toolkit's dialogs.
std::unique_ptr<UserPrompts> UserPrompts::MakeDefault()
{
    return std::make_unique<ToolkitPrompts>();
}

// The interface's language: the application object.
std::unique_ptr<InterfaceLanguage> InterfaceLanguage::MakeDefault()
{
    return std::make_unique<ApplicationLanguage>();
}

// What the web service client shows the user: the program's dialogs.
std::unique_ptr<WebServiceUi> WebServiceUi::MakeDefault()
{
    return std::make_unique<WebServiceDialogs>();
}

// The paper of the printed pages: the main window's page setup.
std::unique_ptr<PageSetupSource> PageSetupSource::MakeDefault()
{
    return std::make_unique<FramePageSetup>();
}

// The open production's segments: the main window's production.
std::unique_ptr<ProductionInfoSource> ProductionInfoSource::MakeDefault()
{
    return std::make_unique<FrameProductionInfo>();
}

// The New Drill Wizard opened by the main window: the wizard's folder makes and runs it.
std::unique_ptr<NewDrillWizardRunner> NewDrillWizardRunner::MakeDefault()
{
    return std::make_unique<WizardRunner>();
}

// ------------------------------------------------------------ the tools

// The tool mode and current tool the document asks for: the tools' registry.
std::unique_ptr<ToolState> ToolState::MakeDefault()
{
    return std::make_unique<RegistryToolState>();
}

// What forms ask of the program around them: the settings and the tools' registry.
std::unique_ptr<FormServices> FormServices::MakeDefault()
{
    return std::make_unique<ToolFormServices>();
}

// ------------------------------------------------------------ time and playback

// The music and the metronome while the performers play: the timeline's transport.
std::unique_ptr<PlaybackTransport> PlaybackTransport::MakeDefault()
{
    return std::make_unique<TimelineTransport>();
}

// The time of playback without music: the system's clock.
std::unique_ptr<PlaybackClock> PlaybackClock::MakeDefault()
{
    return std::make_unique<SystemPlaybackClock>();
}

// The counts of the drill's subsets, for drill times: the set list.
std::unique_ptr<SubsetCounts> SubsetCounts::MakeDefault()
{
    return std::make_unique<SetListSubsetCounts>();
}

// ------------------------------------------------------------ files

// The folders a write begins in, for the next start's clearing: the ledger in the service store.
std::unique_ptr<WrittenFolders> WrittenFolders::MakeDefault()
{
    return std::make_unique<FolderLedger>();
}
