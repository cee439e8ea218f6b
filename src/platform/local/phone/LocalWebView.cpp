/*
 * Keeps the address, toolbar and scripts it is given and draws the first two on a panel that
 * exists only between Show and closing. Load, ShowToolbar and Show may come in any order, since
 * each calls FillPanel with what is known so far. Events go out through the mailbox.
 */
#include "platform/local/phone/LocalWebView.h"

#include "engine/ui/Text.h"

namespace platform {
namespace {

/// An address has no blanks at which a text could wrap.
std::string BreakIntoLines(std::string_view address)
{
    constexpr size_t LINE_LENGTH = 36;
    constexpr size_t MOST_LINES = 6;
    std::string lines(address.substr(0, LINE_LENGTH * MOST_LINES));
    // The step counts the newline just inserted, so breaks fall at 36, 73, 110 and so on. An
    // address of exactly 36 characters gets none, and text past 216 is cut off.
    for (size_t end = LINE_LENGTH; end < lines.size(); end += LINE_LENGTH + 1) {
        lines.insert(end, "\n");
    }
    return lines;
}

} // namespace

void LocalWebView::ShowToolbar(const WebToolbar& toolbar)
{
    m_toolbar = toolbar;
    FillPanel();
}

void LocalWebView::Load(const std::string& address)
{
    constexpr int STATUS_OK = 200;
    m_address = address;
    FillPanel();
    m_mailbox.Post(Bind(this, [this, address] { PageFinished.Send(STATUS_OK, address); }));
}

void LocalWebView::Show(float)
{
    m_panel.emplace("WebView");
    m_panel->OnPress("Done", [this] { PressDone(); });
    FillPanel();
}

void LocalWebView::FillPanel()
{
    // Nothing is lost before Show, which fills the new panel from the stored values.
    if (!m_panel) {
        return;
    }
    m_panel->Get<Text>("Address")->SetText(BreakIntoLines(m_address));
    // The button is there even with no toolbar, since a computer has no back key.
    if (m_toolbar) {
        m_panel->Get<Graphic>("Toolbar")->SetColour(m_toolbar->tint);
        m_panel->Get<Text>("Label")->SetText(m_toolbar->doneText);
        m_panel->Get<Text>("Label")->SetColour(m_toolbar->textColour);
    }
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
        // With no `shouldClose`, the panel simply closes. `view` is tested after the question,
        // because asking may have destroyed it.
        if ((!mayClose || mayClose()) && view) {
            view->m_panel.reset();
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
