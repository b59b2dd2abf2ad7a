#include "progression/TownSaveText.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "foundation/JSONText.h"
#include "foundation/Log.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"

namespace Tollbrook {

bool TownSaveText::ReadList(std::string_view key, std::vector<JSONObject>& records) {
    records.clear();
    const std::string text = platform::Application::current().settings().GetString(key, "");
    if (text.empty()) return true;
    const JSONValue value = JSONText::Read(text);
    const JSONListPtr* list = value.As<JSONListPtr>();
    if (!list || !*list) {
        Log::e(Log::Category::JSON,
               platform::Formatter::Format("{0} is not a JSON list; kept as it is", key));
        return false;
    }
    records.reserve((*list)->size());
    for (const JSONValue& element : **list)
        if (const JSONMapPtr* map = element.As<JSONMapPtr>(); map && *map) records.emplace_back(*map);
    return true;
}

JSONValue TownSaveText::ReadNested(const JSONObject& record, std::string_view name) {
    const std::string* text = record.Get(name).As<std::string>();
    if (!text) return {};
    return JSONText::Read(*text);
}

int32_t TownSaveText::ReadInt(const JSONObject& record, std::string_view name, int32_t defaultValue) {
    const JSONValue& value = record.Get(name);
    if (const int64_t* l = value.As<int64_t>()) return platform::Numbers::NarrowToInt32(*l);
    if (const int32_t* i = value.As<int32_t>()) return *i;
    if (const double* d = value.As<double>()) {
        if (std::isfinite(*d) && *d > -2147483649.0 && *d < 2147483648.0)
            return platform::Numbers::TruncateToInt32(*d);
    }
    return defaultValue;
}

void TownSaveText::WriteList(std::string_view key, JSONList list) {
    const std::string text = JSONText::Write(JSONValue(std::make_shared<JSONList>(std::move(list))));
    platform::Application::current().settings().SetString(key, text);
}

}  // namespace Tollbrook
