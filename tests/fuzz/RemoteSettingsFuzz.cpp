// What the outside sends about settings: a remote config, whose values overlay the game's tuning
// records; the analytics server's table of parameters; and the services file, which may refuse its
// text only with a message. The first byte picks the reader.
#include "analytics/validator/EventValidator.h"
#include "engine/base/Files.h"
#include "fuzz/FuzzInput.h"
#include "settings/adapters/FirebaseGameSettings.h"
#include "settings/tuning/LevelOrder.h"
#include "settings/tuning/ZindleGameSettings.h"

namespace {

void Overlay(std::string_view text)
{
    VXFirebase::FirebaseGameSettings().OverrideValues(text);
    VXFirebase::LevelOrder().OverrideValues(text);
    VXFirebase::ZindleGameSettings().OverrideValues(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InstallPlatform();
    if (size == 0) {
        return 0;
    }
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        Overlay(text);
        break;
    case 1:
        try {
            VXAnalytics::ParameterDefinitions::FromJson(Json::Parse(text));
        } catch (const JsonError&) {
        }
        break;
    default:
        const std::filesystem::path file = fuzz::InstallPlatform() / "services.json";
        if (!Files::Write(file, text)) {
            return -1;
        }
        try {
            platform::ServiceSettings::Load(file);
        } catch (const std::runtime_error&) {
        }
    }
    return 0;
}
