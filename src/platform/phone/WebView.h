#pragma once

#include "engine/base/Event.h"
#include "engine/base/Maths.h"
#include "platform/Platform.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct WebToolbar {
    std::string doneText;
    Colour tint;
    Colour textColour;
};

/// A web page inside the game, over the whole screen. Destroying it closes it, and that may be done
/// from inside its own callbacks.
class WebView {
public:
    virtual ~WebView() = default;

    virtual void ShowToolbar(const WebToolbar& toolbar) = 0;
    virtual void Load(const std::string& address) = 0;
    virtual void Show(float seconds) = 0;
    virtual void InjectScript(const std::string& script, Callback done) = 0;
    virtual void EvaluateScript(const std::string& script) = 0;

    /// With the status code and the address.
    Event<int, const std::string&> PageFinished;
    /// With the message's path.
    Event<const std::string&> MessageReceived;
    /// Asked when the player presses the toolbar's button. True, or unset, lets the view hide.
    std::function<bool()> shouldClose;
};

/// Makes web views.
class WebViews {
public:
    virtual ~WebViews() = default;

    virtual std::unique_ptr<WebView> Create() = 0;
};

} // namespace platform
