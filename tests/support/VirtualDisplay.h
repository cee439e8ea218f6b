#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

/// An X display of its own on Xvfb, with no window manager, which only the holder of its cookie may
/// use. While it lives, DISPLAY and XAUTHORITY name it, so that programs started then draw on it.
class VirtualDisplay {
public:
    /// Answers none when Xvfb cannot be started, and says why in `failure`.
    static std::optional<VirtualDisplay> Start(
        const std::filesystem::path& folder, std::string& failure);

    VirtualDisplay(VirtualDisplay&& other) noexcept;
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// As in ":7".
    const std::string& Name() const { return m_name; }

    /// The first window that the process maps, once it has; none when it has not within that time.
    static std::optional<uint64_t> WaitForWindow(int pid, std::chrono::seconds longest);
    /// The colour of a pixel of the window as it shows now, as 0xRRGGBB, counted from its top left.
    std::optional<uint32_t> ReadPixel(uint64_t window, int x, int y) const;
    /// Asks the window to close, as a window manager's close button does.
    void RequestClose(uint64_t window) const;

private:
    VirtualDisplay(int pid, std::string name) : m_pid(pid), m_name(std::move(name)) { }

    int m_pid;
    std::string m_name;
};
