// One count event through its base pointer from a text archive (the class is
// named by its export key), and every kind of count event from JSON.
#include "motion/CountEvent.h"
#include "support/FuzzTarget.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzsupport::AsText(data, size);
    fuzzsupport::WithArchive(text, [](srd::archive::InputArchive& archive) {
        CountEvent* event = nullptr;
        archive >> event;
        std::unique_ptr<CountEvent> owned(event);
    });
    fuzzsupport::WithJson(text, [](const rapidjson::Document& document) {
        for (int type :
             {CountEventType::angleUpperBody, CountEventType::angleLowerBody, CountEventType::equipmentChange,
              CountEventType::animationEvent, CountEventType::equipmentPose, CountEventType::marchingTechnique,
              CountEventType::uniformChange, CountEventType::equipmentTexture})
        {
            std::unique_ptr<CountEvent> event(CreateCountEvent(type));
            if (event)
                event->ImportJsonRapid(document);
        }
    });
    return 0;
}
