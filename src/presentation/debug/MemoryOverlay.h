#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/ui/ImmediateOverlay.h"

#include <filesystem>

/// One reading of the memory figures, in megabytes.
struct MemInfoFigures {
    int32_t memtotal = 0;
    int32_t memfree = 0;
    int32_t memavailable = 0;
    int32_t swaptotal = 0;
    int32_t swapfree = 0;
    int32_t memcache = 0;
    int32_t active = 0;
    int32_t inactive = 0;
    int32_t swapcached = 0;
    // Never filled.
    int32_t memLoad = 0;
    int32_t memused = 0;
    int32_t memwired = 0;
};

/// The memory figures of the machine, as the system's memory file lists them.
class meminfo {
public:
    static inline MemInfoFigures minf;

    /// Reads the figures anew; all 0 where there is no such file.
    static void getMemInfo(const std::filesystem::path& file = "/proc/meminfo");
    /// Asks a managed runtime to collect its garbage; there is none in this build.
    static void gc_Collect() { }
};

/// An overlay of the memory figures, with a button that reads them again and one that asks for a
/// collection. The back key quits the app while it is there.
class test : public BaseBehaviour {
public:
    static constexpr std::string_view cy = "<color=cyan>";
    static constexpr std::string_view li = "<color=lime>";
    static constexpr std::string_view ce = "</color>";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnBackPressed();
    void DrawOverlay();

    ImmediateOverlay::Style guiStyle;
    ImmediateOverlay::Style bstyle;
    bool isMobile = false;
    int32_t bx = 0;
    int32_t by = 0;
    std::unique_ptr<ImmediateOverlay> m_overlay;

    COMPONENT(test, BaseBehaviour);
};
