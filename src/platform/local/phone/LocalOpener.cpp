/*
 * Checks an address, notes it and may hand it to xdg-open, without waiting for that program.
 * Update must then be called regularly: it collects the ended children and, if the window kept its
 * focus, plays the loss and return that Open promised by setting a deadline.
 */
#include "platform/local/phone/LocalOpener.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"
#include "platform/services/Address.h"

#include <algorithm>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr double FOCUS_WAIT_SECONDS = 1;

bool MayOpen(std::string_view address)
{
    const std::string scheme = SchemeOf(address);
    // Control characters are refused in any scheme. Bytes are compared unsigned, or those of UTF-8
    // text from 128 up could be negative and count as below a blank.
    return (IsWebAddress(address) || scheme == "mailto" || scheme == "market")
        && std::ranges::none_of(address, [](unsigned char byte) { return byte < ' '; });
}

} // namespace

bool LocalOpener::Open(const std::string& address)
{
    // Also for a refused address, or a screen that waits for the return would wait for ever.
    m_focusDeadline = Time::PreciseReal() + FOCUS_WAIT_SECONDS;
    if (!MayOpen(address)) {
        Log::Warning("Refused to open the address {}", Json(address).Dump());
        return false;
    }
    m_outbox.Add("addresses", "open", { { "address", address } });
    if (m_reachesDesktop) {
        Launch(address);
    }
    return true;
}

void LocalOpener::Launch(std::string address)
{
    std::string program = "xdg-open";
    // The arguments must be writable, hence the local copies. No shell is involved, so the address
    // arrives as a single argument whatever it contains.
    char* const arguments[] { program.data(), address.data(), nullptr };
    // In a session of its own, so that the browser outlives an interrupt meant for the game.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (error == 0) {
        m_children.push_back({ child, std::move(address) });
    } else {
        Log::Warning("Could not open {}: {}: {}", address, program, std::strerror(error));
    }
}

void LocalOpener::Update()
{
    // waitpid gives 0 for a child still running, which stays listed. Its id or an error removes
    // the entry; ended children left uncollected would stay as zombies.
    std::erase_if(m_children, [](const Child& child) {
        int status = 0;
        const pid_t ended = waitpid(child.id, &status, WNOHANG);
        if (ended == child.id && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            // As when the desktop has no browser or mail program for it.
            Log::Warning("The desktop could not open {}: xdg-open {} {}", child.address,
                WIFEXITED(status) ? "exited with" : "was ended by signal",
                WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
        }
        return ended != 0;
    });

    Engine& engine = Engine::Get();
    // Loss and return fall in separate calls, so that code polling the focus, such as
    // LocalAppDelegate::Update, can see both. This test comes first because the focus is then
    // missing by our own doing. For Open at 10 s, the first Update from 11 s on takes the focus
    // and the next gives it back; a real loss before that cancels the deadline.
    if (std::exchange(m_hasTakenFocus, false)) {
        engine.SetFocus(true);
    } else if (!engine.HasFocus()) {
        m_focusDeadline.reset();
    } else if (m_focusDeadline && Time::PreciseReal() >= *m_focusDeadline) {
        m_focusDeadline.reset();
        m_hasTakenFocus = true;
        engine.SetFocus(false);
    }
}

} // namespace platform
