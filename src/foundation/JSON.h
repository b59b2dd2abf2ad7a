#pragma once

#include <functional>
#include <string>

#include "foundation/HttpManager.h"
#include "foundation/JSONObject.h"

namespace Tollbrook {

// The JSON request component: reply signatures and switches on the HTTP request queue, no behaviour of
// its own. HttpStatus is the queue's, so JSON::HttpStatus names it too.
class JSON : public HttpManager {
public:
    using CallbackJSON = std::function<void(HttpStatus, JSONObject)>;
    using CallbackJSONDetail = std::function<void(HttpStatus, std::string, std::string, CallbackJSON)>;

    std::function<void(CallbackJSON)> retryFunction;

    inline static bool userDummyData = false;
    inline static bool useEncrypt = true;
};

}  // namespace Tollbrook
