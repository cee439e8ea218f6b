/*
 * Reads the system's memory figures into a shared record and draws them as text with two buttons.
 * The file is read once in Start and again only when its button is pressed; in between, each
 * Update redraws the stored values. Awake must come first, since drawing uses the overlay created
 * there.
 */
#include "presentation/debug/MemoryOverlay.h"

#include "core/device/PlatformUtils.h"
#include "core/events/CoreEvents.h"
#include "engine/scene/Engine.h"

#include <fmt/format.h>

#include <fstream>
#include <regex>

namespace {

// The keys are lower case and without spaces because each line is brought to that form before the
// comparison. The file's "cached" fills the field called memcache.
constexpr std::pair<std::string_view, int32_t MemInfoFigures::*> FIGURES[] {
    { "memtotal", &MemInfoFigures::memtotal },
    { "memfree", &MemInfoFigures::memfree },
    { "memavailable", &MemInfoFigures::memavailable },
    { "cached", &MemInfoFigures::memcache },
    { "active", &MemInfoFigures::active },
    { "inactive", &MemInfoFigures::inactive },
    { "swapcached", &MemInfoFigures::swapcached },
    { "swaptotal", &MemInfoFigures::swaptotal },
    { "swapfree", &MemInfoFigures::swapfree },
};

/// The first run of digits on a line.
const std::regex& Re()
{
    static const std::regex re { "\\d+" };
    return re;
}

} // namespace

void meminfo::getMemInfo(const std::filesystem::path& file)
{
    // The old figures are cleared first, so a file that cannot be opened leaves them all at 0.
    minf = {};
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::erase(line, ' ');
        // The unsigned parameter matters: tolower is undefined for negative character values.
        std::ranges::transform(line, line.begin(), [](unsigned char c) { return std::tolower(c); });
        std::smatch digits;
        if (!std::regex_search(line, digits, Re())) {
            continue;
        }
        // Kilobytes; a figure too long for a number reads as nothing.
        const int64_t kilobytes = digits.length() > 15 ? 0 : std::stoll(digits.str());
        // A line "MemTotal: 3906252 kB" has become "memtotal:3906252kb" and gives 3906252 / 1024 =
        // 3814, rounded down. The cap comes before the cast so that a huge figure cannot wrap.
        const auto megabytes = static_cast<int32_t>(std::min<int64_t>(kilobytes / 1024, INT32_MAX));
        // By the name before the colon: a name that merely contains another, such as the
        // anonymous "active(anon)" or a device's "gpuactive", fills nothing.
        const std::string_view name = std::string_view(line).substr(0, line.find(':'));
        for (const auto& [key, figure] : FIGURES) {
            if (name == key) {
                minf.*figure = megabytes;
            }
        }
    }
}

void test::Awake()
{
    m_overlay = std::make_unique<ImmediateOverlay>();
    VXCore::CoreEvents::SystemBackPressed.Subscribe(this, &test::OnBackPressed);
}

void test::Start()
{
    meminfo::getMemInfo();
    isMobile =
        VXCore::PlatformUtils::GetEffectiveRuntimePlatform() == VXCore::RuntimePlatform::ANDROID
        || VXCore::PlatformUtils::GetEffectiveRuntimePlatform() == VXCore::RuntimePlatform::IOS;
    if (isMobile) {
        bx = 100;
        by = 35;
    }
    guiStyle.fontSize = isMobile ? 35 : 22;
    bstyle.fontSize = guiStyle.fontSize;
}

void test::Update()
{
    DrawOverlay();
}

void test::OnDestroy()
{
    VXCore::CoreEvents::SystemBackPressed.Unsubscribe(this, &test::OnBackPressed);
}

void test::OnBackPressed()
{
    Engine::Get().RequestQuit();
}

void test::DrawOverlay()
{
    ImmediateOverlay& overlay = *m_overlay;
    overlay.Begin();
    const Vec2 screen(Engine::Get().GetScreenSize());
    const auto x = static_cast<float>(bx);
    const auto y = static_cast<float>(by);
    // The button's height is y + 40, so its lower edge is always 10 pixels above the bottom of the
    // screen.
    const float buttonTop = screen.y - y - 50;
    const float secondLeft = 0.15f * x + x + 200;
    // The phone's offsets are pixels of a screen wider than some: a narrower one gets the row of
    // buttons squeezed across, with its text, rather than the second button cut off.
    const float squeeze = std::min(1.f, (screen.x - 10) / (secondLeft + x + 200));
    // A copy is scaled, since shrinking the member itself would make the text smaller with every
    // frame.
    ImmediateOverlay::Style buttonStyle = bstyle;
    buttonStyle.fontSize *= squeeze;
    const auto across = [&](float left, float width) {
        return Rect { { squeeze * left, buttonTop },
            { squeeze * (left + width), buttonTop + y + 40 } };
    };
    if (overlay.Button(across(10, x + 180), "Get MemInfo", buttonStyle)) {
        meminfo::getMemInfo();
    }
    if (overlay.Button(across(secondLeft, x + 200), "Native Gc Collect", buttonStyle)) {
        meminfo::gc_Collect();
    }
    const MemInfoFigures& figures = meminfo::minf;
    // The values are copied after the buttons are handled, so a new reading shows in the same
    // frame.
    const std::pair<std::string_view, int32_t> rows[] {
        { "memtotal", figures.memtotal },
        { "memfree", figures.memfree },
        { "memavailable", figures.memavailable },
        { "active", figures.active },
        { "inactive", figures.inactive },
        { "memcache", figures.memcache },
        { "swapcached", figures.swapcached },
        { "swaptotal", figures.swaptotal },
        { "swapfree", figures.swapfree },
    };
    float top = 10;
    for (const auto& [name, value] : rows) {
        overlay.Label({ { 50, top }, { 500, top + 40 } },
            fmt::format("{}:    {}{}{}", name, cy, value, ce), guiStyle);
        top += 50;
    }
    // Nine rows of 50 pixels from 10 put this line at 460. It adds free and cached memory, and
    // does not use the system's own memavailable figure.
    overlay.Label({ { 50, top }, { 500, top + 40 } },
        fmt::format("Total Free:    {}{}{}", li, figures.memfree + figures.memcache, ce), guiStyle);
}
