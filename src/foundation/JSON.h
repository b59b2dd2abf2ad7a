#pragma once

#include <functional>
#include <string>
#include <utility>

#include "foundation/EnumNames.h"
#include "foundation/JSONObject.h"
#include "platform/core/Behaviour.h"

namespace Tollbrook {

// The JSON request component: reply signatures and switches, no behaviour of its own.
// It belongs on the HTTP request queue that comes with the remote log sender; until that queue exists
// it sits on Behaviour and carries the queue's status enum itself. Once it derives from the queue, the
// nested HttpStatus below goes and the queue's own is inherited under the same name.
class JSON : public platform::Behaviour {
public:
    enum class HttpStatus {
        Ok = 200,
        BadRequest = 400,
        Forbidden = 403,
        NotFound = 404,
        ServerException = 500,
        Unknown = 9999,
        Timeout = 10000,
    };

    using CallbackJSON = std::function<void(HttpStatus, JSONObject)>;
    using CallbackJSONDetail = std::function<void(HttpStatus, std::string, std::string, CallbackJSON)>;

    std::function<void(CallbackJSON)> retryFunction;

    inline static bool userDummyData = false;
    inline static bool useEncrypt = true;
};

template <>
struct EnumNames<JSON::HttpStatus> {
    static constexpr std::pair<JSON::HttpStatus, std::string_view> members[] = {
        {JSON::HttpStatus::Ok, "Ok"},
        {JSON::HttpStatus::BadRequest, "BadRequest"},
        {JSON::HttpStatus::Forbidden, "Forbidden"},
        {JSON::HttpStatus::NotFound, "NotFound"},
        {JSON::HttpStatus::ServerException, "ServerException"},
        {JSON::HttpStatus::Unknown, "Unknown"},
        {JSON::HttpStatus::Timeout, "Timeout"},
    };
};

}  // namespace Tollbrook
