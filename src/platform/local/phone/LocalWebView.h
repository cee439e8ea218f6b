#pragma once

#include "platform/local/Mailbox.h"
#include "platform/local/Overlay.h"
#include "platform/phone/WebView.h"

#include <optional>
#include <vector>

namespace platform {

/// A panel that shows the page's address under a toolbar. It fetches nothing and runs no script.
class LocalWebView final : public WebView, public Tracked {
public:
    explicit LocalWebView(Mailbox& mailbox) : m_mailbox(mailbox) { }

    void ShowToolbar(const WebToolbar& toolbar) override;
    void Load(const std::string& address) override;
    void Show(float seconds) override;
    void InjectScript(const std::string& script, Callback done) override;
    void EvaluateScript(const std::string& script) override { m_scripts.push_back(script); }

    bool IsShowing() const { return m_panel.has_value(); }
    const std::string& GetAddress() const { return m_address; }
    /// Injected and evaluated ones, in order.
    const std::vector<std::string>& GetScripts() const { return m_scripts; }
    /// What the toolbar's button does.
    void PressDone();
    /// What a script in the page may do.
    void PostMessage(const std::string& path);

private:
    void FillPanel();

    Mailbox& m_mailbox;
    std::optional<WebToolbar> m_toolbar;
    std::string m_address;
    std::vector<std::string> m_scripts;
    std::optional<Overlay> m_panel;
};

class LocalWebViews final : public WebViews {
public:
    explicit LocalWebViews(Mailbox& mailbox) : m_mailbox(mailbox) { }

    std::unique_ptr<WebView> Create() override;
    /// None once its owner has let go of it.
    Ref<LocalWebView> GetLatest() const { return m_latest; }

private:
    Mailbox& m_mailbox;
    Ref<LocalWebView> m_latest;
};

} // namespace platform
