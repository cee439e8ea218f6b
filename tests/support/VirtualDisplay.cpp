/*
 * Runs a private Xvfb server and looks at the windows on it. Start writes a random cookie to an
 * authority file, forks the server, learns its display number through a pipe, and then sets
 * DISPLAY and XAUTHORITY, through which this process and the programs it starts find the display.
 * The returned object owns the server and stops it when destroyed. ReadPixel and RequestClose each
 * open a short connection of their own, while WaitForWindow relies on those environment variables.
 */
#include "support/VirtualDisplay.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Room for a phone-shaped window of 540 x 960 and its frame.
constexpr std::string_view SCREEN = "720x1280x24";
constexpr int LONGEST_START_MILLISECONDS = 10'000;

/// One entry of an authority file that holds for every display of this machine: the family that
/// matches any address, an empty display number, and the cookie.
std::string AuthorityEntry(const std::array<uint8_t, 16>& cookie)
{
    constexpr uint16_t ANY_ADDRESS = 0xFFFF;
    std::string entry;
    // Numbers go high byte first: the 18 characters of "MIT-MAGIC-COOKIE-1" are preceded by 0x00
    // 0x12.
    const auto addNumber = [&](uint16_t number) {
        entry += static_cast<char>(number >> 8);
        entry += static_cast<char>(number & 0xFF);
    };
    const auto addField = [&](std::string_view field) {
        addNumber(static_cast<uint16_t>(field.size()));
        entry += field;
    };
    addNumber(ANY_ADDRESS);
    addField("");
    addField("");
    addField("MIT-MAGIC-COOKIE-1");
    addField(std::string_view(reinterpret_cast<const char*>(cookie.data()), cookie.size()));
    return entry;
}

/// The display number that Xvfb writes, in a line, once it listens; empty if it never does.
std::string ReadDisplayNumber(int from)
{
    std::string number;
    pollfd ready { .fd = from, .events = POLLIN, .revents = 0 };
    // The time limit starts anew for each byte. If the pipe closes or falls silent before the line
    // ends, digits already read are dropped.
    for (char c = 0; poll(&ready, 1, LONGEST_START_MILLISECONDS) > 0 && read(from, &c, 1) == 1;) {
        if (c == '\n') {
            return number;
        }
        number += c;
    }
    return "";
}

} // namespace

std::optional<VirtualDisplay> VirtualDisplay::Start(
    const std::filesystem::path& folder, std::string& failure)
{
    std::array<uint8_t, 16> cookie {};
    std::random_device chance;
    for (uint8_t& byte : cookie) {
        byte = static_cast<uint8_t>(chance());
    }
    const std::filesystem::path authority = folder / "xauthority";
    if (!Files::Write(authority, AuthorityEntry(cookie))) {
        failure = "cannot write " + authority.string();
        return std::nullopt;
    }

    std::array<int, 2> pipe {};
    if (::pipe(pipe.data()) != 0) {
        failure = "cannot make a pipe";
        return std::nullopt;
    }
    // Otherwise freopen in the child would write out its copy of any text still buffered here.
    std::fflush(nullptr);
    const pid_t server = fork();
    if (server == 0) {
        close(pipe[0]);
        const std::string output = (folder / "xvfb.log").string();
        if (std::freopen(output.c_str(), "w", stdout)
            && std::freopen(output.c_str(), "a", stderr)) {
            // A descriptor made by pipe() stays open across exec under the same number, so Xvfb
            // can be told where to write.
            const std::string writeTo = std::to_string(pipe[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", writeTo.c_str(), "-auth", authority.c_str(),
                "-nolisten", "tcp", "-screen", "0", SCREEN.data(), nullptr);
        }
        _exit(127);
    }
    // While this process held a writing end, a server that died early would not end the read, and
    // the wait would last the full limit.
    close(pipe[1]);
    const std::string number = ReadDisplayNumber(pipe[0]);
    close(pipe[0]);
    // Built before the checks, so that a server that runs but never reports its number is stopped
    // on the early return.
    VirtualDisplay display(server, ":" + number);
    if (server < 0 || number.empty()) {
        failure = fmt::format(
            "Xvfb did not start: {}", Strings::Trim(Files::Read(folder / "xvfb.log").value_or("")));
        return std::nullopt;
    }
    setenv("DISPLAY", display.m_name.c_str(), 1);
    setenv("XAUTHORITY", authority.c_str(), 1);
    return display;
}

// The source is left with pid 0 and its destructor does nothing; otherwise the move out of Start
// would stop the server.
VirtualDisplay::VirtualDisplay(VirtualDisplay&& other) noexcept
    : m_pid(std::exchange(other.m_pid, 0))
    , m_name(std::move(other.m_name))
{
}

VirtualDisplay::~VirtualDisplay()
{
    // The guard matters beyond a moved-from object: kill with 0 or -1, the result of a failed
    // fork, would signal a whole group of processes.
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        unsetenv("DISPLAY");
        unsetenv("XAUTHORITY");
    }
}

std::optional<uint64_t> VirtualDisplay::WaitForWindow(int pid, std::chrono::seconds longest)
{
    const std::string command =
        fmt::format("xdotool search --onlyvisible --pid {} 2>/dev/null", pid);
    const auto end = std::chrono::steady_clock::now() + longest;
    while (std::chrono::steady_clock::now() < end) {
        // Zeroed, so that it reads as an empty string when the search prints nothing. Of several
        // windows, the first line counts.
        std::array<char, 64> line {};
        FILE* search = popen(command.c_str(), "r");
        const bool found = search && std::fgets(line.data(), line.size(), search);
        if (search) {
            pclose(search);
        }
        if (const auto window = Strings::ParseLong(Strings::Trim(line.data())); found && window) {
            return static_cast<uint64_t>(*window);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
}

std::optional<uint32_t> VirtualDisplay::ReadPixel(uint64_t window, int x, int y) const
{
    Display* display = XOpenDisplay(m_name.c_str());
    if (!display) {
        return std::nullopt;
    }
    std::optional<uint32_t> colour;
    // The pixel must lie within a visible window: otherwise the server answers with an error, on
    // which Xlib's default handler exits the program.
    if (XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap)) {
        // Keeps the low 24 bits, so 0xFF3366CC becomes 0x3366CC.
        colour = static_cast<uint32_t>(XGetPixel(image, 0, 0) & 0xFFFFFF);
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return colour;
}

void VirtualDisplay::RequestClose(uint64_t window) const
{
    Display* display = XOpenDisplay(m_name.c_str());
    if (!display) {
        return;
    }
    // A polite request, as from a window manager's close button: the program receives a message
    // and can shut down by itself.
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // XSendEvent only queues the event; closing the connection also sends it.
    XCloseDisplay(display);
}
