/*
 * Opens an EGL display, makes one context on it and makes that current without a surface, so
 * drawing has to go to framebuffer objects.
 */
#include "engine/render/gl/OffscreenContext.h"

#include "engine/render/Graphics.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

namespace {

void Expect(bool succeeded, std::string_view step)
{
    // `eglGetError` tells of the latest EGL call, so a check must directly follow the call it is
    // about.
    if (!succeeded) {
        throw GraphicsError(
            fmt::format("cannot draw with OpenGL ES 3: {} failed (EGL error {:#x}); "
                        "is a graphics driver installed?",
                step, eglGetError()));
    }
}

EGLDisplay OpenDisplay()
{
    EGLDisplay display =
        eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Where the surfaceless platform cannot be opened, the default display is tried before giving
    // up.
    if (!eglInitialize(display, nullptr, nullptr)) {
        display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        Expect(eglInitialize(display, nullptr, nullptr), "opening the driver");
    }
    return display;
}

EGLContext MakeContext(EGLDisplay display)
{
    constexpr EGLint ATTRIBUTES[] { EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE };
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, ATTRIBUTES);
    Expect(context != EGL_NO_CONTEXT, "making a context");
    return context;
}

} // namespace

void UseOffscreenContext()
{
    // If either step throws, its static stays unset and the next call tries again.
    static EGLDisplay display = OpenDisplay();
    static EGLContext context = MakeContext(display);
    Expect(eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context), "using the context");
}
