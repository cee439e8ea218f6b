/*
 * Describes the computer once, in the constructor, from kernel reports, the locale and the
 * options, and then takes the ids from device.json or makes new ones. Disk space, memory, dots per
 * inch and the clock's offset are worked out afresh on each call instead. The two requests answer
 * through the mailbox, and the public fields may be changed in between, so the answers use the
 * values found at delivery.
 */
#include "platform/local/phone/LocalDevice.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"
#include "platform/local/DataFolder.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>

#include <sys/utsname.h>

namespace platform {
namespace {

// Divides bytes twice to give megabytes, and the kernel's kilobytes once.
constexpr int64_t KILO = 1024;
constexpr float SCREEN_HEIGHT_INCHES = 5.6f;
constexpr std::string_view DEFAULT_LANGUAGE = "en-GB";
constexpr std::string_view DEFAULT_REGION = "US";

/// What follows the colon on the first line of a kernel report that begins with `name`.
std::string ReadReport(const char* file, std::string_view name)
{
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with(name)) {
            // "MemTotal:  16384000 kB" gives "16384000 kB". On a line with no colon, npos + 1
            // wraps to 0 and the whole line is kept.
            return std::string(Strings::Trim(std::string_view(line).substr(line.find(':') + 1)));
        }
    }
    return {};
}

int64_t ReadKilobytes(const char* file, std::string_view name)
{
    const std::string amount = ReadReport(file, name);
    // Takes the number before the unit, so "16384000 kB" gives 16384000. An amount that does not
    // parse counts as 0.
    return Strings::ParseLong(Strings::Split(amount, ' ').front()).value_or(0);
}

/// "pt-BR" for the locale "pt_BR.UTF-8"; empty for one that names no language.
std::string LanguageOfLocale()
{
    for (const char* variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        // The first variable that is set and not blank decides alone: with LC_ALL as "C", a
        // language in LANG is not looked at.
        if (const char* value = std::getenv(variable); value && *value) {
            std::string_view locale = value;
            locale = locale.substr(0, locale.find_first_of(".@"));
            return locale == "C" || locale == "POSIX" ? "" : Strings::Replace(locale, "_", "-");
        }
    }
    return {};
}

std::string ChooseRegion(const std::string& configured, const std::string& language)
{
    if (!configured.empty()) {
        return configured;
    }
    const std::vector<std::string_view> pieces = Strings::Split(language, '-');
    // "pt-BR" gives "BR". A language with no region, such as "pt", has one piece and gets the
    // default.
    return Strings::ToUpper(pieces.size() == 2 ? pieces.back() : DEFAULT_REGION);
}

template <class Generator>
std::string MakeHexadecimal(Generator& generator)
{
    std::string digits;
    for (int word = 0; word < 4; ++word) {
        // Padding each 32-bit word to eight digits fixes the length at 32, which the places used
        // in MakeIds rely on.
        digits += fmt::format("{:08x}", generator());
    }
    return digits;
}

template <class Generator>
Json MakeIds(Generator&& generator)
{
    // The order of the two draws matters with a seeded generator: swapping them would give the
    // same seed other ids.
    const std::string uniqueId = MakeHexadecimal(generator);
    std::string advertisingId = MakeHexadecimal(generator);
    advertisingId[12] = '4'; // The mark of a random UUID, which also keeps it from being all zeros.
    // Each place counts the dashes already put in, so they must go in ascending order. The 32
    // digits become groups of 8, 4, 4, 4 and 12, and the '4' set above ends up first in the third
    // group.
    for (const size_t place : { 8, 13, 18, 23 }) {
        advertisingId.insert(place, "-");
    }
    return Json::Object({ { "uniqueId", uniqueId }, { "advertisingId", advertisingId } });
}

/// The ids in the text of the file; none, with the reason, when they cannot be taken from it.
std::optional<Json> ReadIds(const std::string& text, std::string& damage)
{
    Json ids;
    try {
        ids = Json::Parse(text);
    } catch (const JsonError& failure) {
        damage = failure.what();
        return std::nullopt;
    }
    for (const char* name : { "uniqueId", "advertisingId" }) {
        // The checks run from left to right, so a name is looked up only in an object, and text is
        // taken only from a text value.
        if (!ids.IsObject() || !ids[name].IsText() || ids[name].AsText().empty()) {
            damage = fmt::format("it holds no {}", name);
            return std::nullopt;
        }
    }
    return ids;
}

/// Keeps the file, whose old ids may still be read out of it by hand, beside the new one.
void KeepUnreadable(const std::filesystem::path& file, const std::string& damage)
{
    const std::filesystem::path aside = UnreadableCopyName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    Log::Error("{} cannot be read ({}); {}, and the device has new ids", file.string(), damage,
        error ? fmt::format("nor moved aside ({})", error.message())
              : fmt::format("it was moved to {}", aside.string()));
}

} // namespace

LocalDevice::LocalDevice(
    const LocalOptions& options, const std::filesystem::path& dataFolder, Mailbox& mailbox)
    : m_mailbox(mailbox)
{
    utsname system {};
    uname(&system);
    // A run without a player ignores the locale, so its language and region do not depend on whose
    // computer it is.
    const std::string ownLanguage = options.isInteractive ? LanguageOfLocale() : "";
    const std::string language = ownLanguage.empty() ? std::string(DEFAULT_LANGUAGE) : ownLanguage;
    const std::string processor = ReadReport("/proc/cpuinfo", "model name");
    // The region is chosen from `ownLanguage`, not `language`: when the locale names none, the
    // language is "en-GB" but the region is still "US" unless a country is configured.
    description = {
        .model = fmt::format("Desktop {}", system.machine),
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .processor = processor.empty() ? system.machine : processor,
        .language = language,
        .keyboardLanguages = { language },
        .region = ChooseRegion(options.services.country, ownLanguage),
        .memoryMegabytes = ReadKilobytes("/proc/meminfo", "MemTotal") / KILO,
        .appName = "Brassholt",
        .appVersion = options.appVersion,
        .installMode = "DeveloperBuild",
        .installerName = "local",
        .sessionNumber = Time::EpochMilliseconds(),
        .dataFolder = dataFolder,
        .cacheFolder = dataFolder / "cache",
    };
    // Must follow the description, since it finds the file through `dataFolder` and fills in
    // `uniqueId`.
    LoadIds(options.isInteractive);
}

void LocalDevice::LoadIds(bool isInteractive)
{
    const std::filesystem::path file = description.dataFolder / "device.json";
    std::optional<Json> ids;
    if (const std::optional<std::string> text = Files::Read(file)) {
        std::string damage;
        ids = ReadIds(*text, damage);
        if (!ids) {
            KeepUnreadable(file, damage);
        }
    }
    if (!ids) {
        // Not from `Random`: a first run must draw the same numbers as any other.
        ids = isInteractive ? MakeIds(std::random_device())
                            : MakeIds(std::mt19937(Engine::Get().GetOptions().seed));
        // A failed save is no reason to stop: the ids hold for this run, though an interactive one
        // will draw others next time.
        if (!Files::Write(file, ids->Dump())) {
            Log::Warning("Could not save {}", file.string());
        }
    }
    description.uniqueId = (*ids)["uniqueId"].AsText();
    advertisingId = (*ids)["advertisingId"].AsText();
}

float LocalDevice::GetDpi() const
{
    // Treats the window as a screen of fixed height, so 1120 pixels give about 200 dots per inch.
    // The lower bound of 1 keeps the result above zero for a window without height.
    return static_cast<float>(std::max(Engine::Get().GetScreenSize().y, 1)) / SCREEN_HEIGHT_INCHES;
}

int LocalDevice::GetUtcOffsetSeconds() const
{
    const std::time_t now = Time::EpochMilliseconds() / 1000;
    std::tm local {};
    // localtime_r need not read the time zone settings itself, so they are loaded first. The
    // offset is the one in force now, summer time included, in seconds east of UTC.
    tzset();
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

DiskSpace LocalDevice::GetDiskSpace() const
{
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(description.dataFolder, error);
    if (error) {
        return {};
    }
    return {
        .total = static_cast<int64_t>(space.capacity / KILO / KILO),
        .available = static_cast<int64_t>(space.available / KILO / KILO),
    };
}

int64_t LocalDevice::GetAvailableMemoryMegabytes() const
{
    // Page cache counts as available, since the kernel can give most of it up. The sum is taken
    // before dividing, so that rounding down happens once.
    return (ReadKilobytes("/proc/meminfo", "MemFree") + ReadKilobytes("/proc/meminfo", "Cached"))
        / KILO;
}

int64_t LocalDevice::GetUsedMemoryMegabytes() const
{
    return ReadKilobytes("/proc/self/status", "VmRSS") / KILO;
}

void LocalDevice::RequestStoragePermission(
    const std::string&, const std::string&, const std::string&)
{
    // The texts are ignored and no question is shown. HasStoragePermission stays false until the
    // mailbox runs this.
    m_mailbox.Post([this] { m_hasStoragePermission = true; });
}

void LocalDevice::RequestAdvertisingId(AdvertisingIdCallback done)
{
    m_mailbox.Post([this, done = std::move(done)] {
        // An id made up of only zeros and dashes is reported as tracking refused; one other
        // character is enough to allow it.
        const bool isTrackingAllowed = advertisingId.find_first_not_of("0-") != std::string::npos;
        CallIfSet(done, advertisingId, isTrackingAllowed);
    });
}

} // namespace platform
