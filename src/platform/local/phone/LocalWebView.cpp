#include "platform/local/phone/LocalWebView.h"

namespace platform {

void LocalWebView::Load(const std::string& address)
{
    constexpr int STATUS_OK = 200;
    m_address = address;
    m_mailbox.Post(Bind(this, [this, address] { PageFinished.Send(STATUS_OK, address); }));
}

void LocalWebView::Show(float)
{
    m_isShowing = true;
}

void LocalWebView::InjectScript(const std::string& script, Callback done)
{
    m_scripts.push_back(script);
    m_mailbox.Post(Bind(this, [done = std::move(done)] { CallIfSet(done); }));
}

void LocalWebView::PressDone()
{
    m_mailbox.Post([view = Ref(this)] {
        // A copy is asked, since it may destroy the view.
        const std::function<bool()> mayClose = view ? view->shouldClose : nullptr;
        if ((!mayClose || mayClose()) && view) {
            view->m_isShowing = false;
        }
    });
}

void LocalWebView::PostMessage(const std::string& path)
{
    m_mailbox.Post(Bind(this, [this, path] { MessageReceived.Send(path); }));
}

std::unique_ptr<WebView> LocalWebViews::Create()
{
    auto view = std::make_unique<LocalWebView>(m_mailbox);
    m_latest = view.get();
    return view;
}

} // namespace platform
