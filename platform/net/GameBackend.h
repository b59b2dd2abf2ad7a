#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// One answer of the game backend.
struct BackendAnswer {
    bool success = false;
    // What the game logs; redacted at the source, so it never carries a token, password or coupon code.
    std::string text;
    // The service's status ("409" for a taken id), when it gave one.
    std::optional<std::string> statusCode;
    // The reply's data, numbers as 64-bit integers, member order as sent.
    std::optional<nlohmann::ordered_json> value;
};

using BackendHandler = std::function<void(const BackendAnswer&)>;

// The game's online backend. Every call answers once, through its handler, on the main loop in a later
// frame, never inside the call.
class GameBackend {
public:
    virtual ~GameBackend() = default;

    // Sticky: once it succeeded, isInitialized() stays true.
    virtual void Initialize(BackendHandler done) = 0;
    [[nodiscard]] virtual bool isInitialized() const = 0;

    // Logged only.
    [[nodiscard]] virtual std::string AppSignatureHash() const = 0;
    virtual void GetServerTime(BackendHandler done) = 0;
    virtual void GetUserInfo(BackendHandler done) = 0;

    // statusCode "409" when the id is taken.
    virtual void CustomSignUp(std::string id, std::string password, std::string extra,
                              BackendHandler done) = 0;
    virtual void CustomLogin(std::string id, std::string password, BackendHandler done) = 0;
    // Keeps the access token of the last login; after success IsLogin() is true.
    virtual void SaveToken(BackendHandler done) = 0;
    [[nodiscard]] virtual bool IsLogin() const = 0;

    // The signed-in player's rows: {"rows":[{"inDate":{"S":...}, <column>:{"S":...}}, ...]} in insertion
    // order.
    virtual void ReadTable(std::string tableName, BackendHandler done) = 0;
    virtual void InsertRow(std::string tableName, nlohmann::ordered_json row, BackendHandler done) = 0;
    // Only the player's own row of that inDate.
    virtual void UpdateRow(std::string tableName, std::string inDate, nlohmann::ordered_json row,
                           BackendHandler done) = 0;

    // {"fromAdmin":[{"title", "content", "inDate", "expirationDate", "itemCount", "item"}, ...]}.
    virtual void ListAdminPosts(BackendHandler done) = 0;
    // Once per post.
    virtual void ClaimPost(std::string inDate, BackendHandler done) = 0;
    // {"uuid": n} on success; once per account and code.
    virtual void UseCoupon(std::string code, BackendHandler done) = 0;
};

}  // namespace platform
