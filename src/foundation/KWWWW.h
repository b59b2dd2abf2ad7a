#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Config.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/net/HttpClient.h"
#include "platform/net/RequestHandle.h"

namespace Tollbrook {

// A tiny remote log sender for development builds: posts one line with a time stamp and the game's
// name as a form to the log collector and only logs the reply. Outside development builds it is never
// made and sends nothing.
class KWWWW : public platform::Behaviour {
public:
    using FinishedCallback = std::function<void(bool, const std::optional<std::string>&)>;

    static constexpr std::string_view kTemplatePath = "KW/KWWWW";
    static constexpr std::string_view kGameName = "Quillaby";
    static constexpr std::string_view kReceivePath = "/receive_log.php";
    // The collector's address (scheme, host and port) is a development setting; without it nothing is sent.
    static constexpr std::string_view kAddressSetting = "LogCollectorAddress";

    // The build's development switch. A copy rather than Config::DEVELOPMENT itself so a test (or a
    // development host) can turn the sender on in a build whose constant is off.
    static inline bool development = Config::DEVELOPMENT;

    // The sender, made on first use from the template "KW/KWWWW" and kept across scene loads; nullptr
    // outside development builds or when the template is missing.
    static KWWWW* instance();

    // Posts "text", "date" (local "yyyy-MM-dd HH:mm:ss") and "game" to the collector; the reply goes to
    // the log. False when nothing was sent.
    bool SendLog(std::string_view text);
    // Posts the form to the address; the callback gets true and the reply text, or false and nothing, in a
    // later frame. False (and no callback) when nothing was sent.
    bool Send(std::string url, platform::FormFields form, FinishedCallback finishedCallback);
    void init() { isInit = true; }

    // The log form for a line sent now.
    static platform::FormFields LogForm(std::string_view text);
    // The collector's endpoint from the setting; empty when no address is set.
    static std::string Endpoint();

    bool isInit = false;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Pending {
        platform::RequestHandle request;
        FinishedCallback callback;
    };

    static inline platform::Ref<KWWWW> s_instance;
    std::vector<Pending> m_pending;
    std::vector<Pending> m_finished;
};

}  // namespace Tollbrook
