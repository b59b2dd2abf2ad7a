/*
 * Posts forms over the application's HTTP client and picks up the results by polling. SendLog
 * joins the endpoint and the form and passes them to Send, which queues the request in m_pending;
 * Update later moves finished ones to m_finished and runs their callbacks. The development switch
 * gates both making the component and sending.
 */
#include "foundation/KWWWW.h"

#include <utility>

#include "foundation/Asset.h"
#include "foundation/AssetBundleType.h"
#include "foundation/PrefsManager.h"
#include "foundation/ResourcesManager.h"
#include "platform/base/DateTime.h"
#include "platform/base/Formatter.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/World.h"
#include "platform/net/Redact.h"
#include "platform/storage/SettingsStore.h"

namespace Tollbrook {
namespace {

// Cookies and the login token never reach the log, wherever they turn up.
std::string Redacted(std::string_view text) {
    // Both secrets are fetched on each call, so a value that changes while the game runs is still
    // covered.
    return platform::RedactSecrets(text, {PrefsManager::GetCookieInfo(), PrefsManager::GetLoftmereAT()});
}

}  // namespace

// Only success is remembered: after a failure the next call loads the template again.
KWWWW* KWWWW::instance() {
    if (!development) return nullptr;
    if (s_instance) return s_instance.get();
    const auto asset = ResourcesManager::LoadAsset<TemplateAsset>(AssetBundleType::None, kTemplatePath);
    if (!asset) return nullptr;
    platform::SceneObject* copy = asset->Instantiate();
    if (!copy) return nullptr;
    s_instance = copy->GetComponent<KWWWW>();
    if (!s_instance) {
        // A copy that could never be found again would be made anew on every call.
        platform::Log::Error(platform::Formatter::Format("'{0}' carries no KWWWW", kTemplatePath));
        platform::DestroyImmediate(copy);
        return nullptr;
    }
    platform::KeepAcrossScenes(copy);
    return s_instance.get();
}

platform::FormFields KWWWW::LogForm(std::string_view text) {
    return {{"text", std::string(text)},
            {"date", platform::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss")},
            {"game", std::string(kGameName)}};
}

// Reads the setting each time, so a changed address applies from the next line sent. The path
// brings its own leading slash, so the address should not end in one.
std::string KWWWW::Endpoint() {
    const std::string address = platform::Application::current().settings().GetString(kAddressSetting, "");
    if (address.empty()) return {};
    return address + std::string(kReceivePath);
}

bool KWWWW::SendLog(std::string_view text) {
    if (!development) return false;
    const std::string endpoint = Endpoint();
    if (endpoint.empty()) {
        platform::Log::Error(
            platform::Formatter::Format("web.error=no log collector address (setting {0})", kAddressSetting));
        return false;
    }
    // Only success is handled here, because Update has already logged a failure.
    return Send(endpoint, LogForm(text), [](bool ok, const std::optional<std::string>& reply) {
        if (ok && reply) platform::Log::Info(Redacted(*reply));
    });
}

// True means the request was queued, not that it arrived. The callback may be empty.
bool KWWWW::Send(std::string url, platform::FormFields form, FinishedCallback finishedCallback) {
    if (!development) return false;
    platform::RequestHandle request =
        platform::Application::current().http().PostForm(std::move(url), std::move(form), nullptr);
    m_pending.push_back({std::move(request), std::move(finishedCallback)});
    return true;
}

void KWWWW::Update() {
    // Finished requests are taken out first: a callback may send again.
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->request.isDone()) {
            m_finished.push_back(std::move(*it));
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    // A callback that calls Send adds to m_pending, not to the list being walked here, so the loop
    // stays valid.
    for (Pending& done : m_finished) {
        const platform::HttpResult& result = done.request.result();
        const bool failed = result.networkError || !result.error.empty();
        if (failed) platform::Log::Error(Redacted("web.error=" + result.error));
        if (done.callback)
            done.callback(!failed, failed ? std::nullopt : std::optional<std::string>(result.body));
    }
    m_finished.clear();
}

void KWWWW::OnDestroy() {
    // Another copy being destroyed must not clear the registered one. After a reset, instance()
    // makes a new sender.
    if (s_instance.get() == this) s_instance.reset();
}

}  // namespace Tollbrook
