#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "platform/base/Formatter.h"

namespace Tollbrook {

// Tagged lines on the engine log: "[" + category + "] " + message. Information goes out at warning
// level; errors only while the int setting "LOG" + category is 1 (the default), read at every call.
class Log {
public:
    enum class Category {
        Default = 0,
        JSON = 1,
        JSONCommand = 2,
        JSONObject = 3,
        Http = 4,
        HttpResponse = 5,
        Loading = 6,
        Dialog = 7
    };

    Log() = delete;

    static void i(Category category, std::string_view message = {});
    // Any value as the category, written as its text.
    template <class T>
    requires(!std::is_same_v<T, Category>) static void i(const T& category, std::string_view message) {
        if constexpr (NamedEnum<T>)
            Write(EnumToString(category), message);
        else
            Write(platform::Formatter::Format("{0}", category), message);
    }
    static void i(std::string_view message = {}) { i(Category::Default, message); }

    static void e(Category category, std::string_view message = {});
    static void e(std::string_view message = {}) { e(Category::Default, message); }

    // "[" + category + "] " + message.
    static std::string Line(std::string_view category, std::string_view message);
    // The settings key of a category's error switch ("LOGHttp").
    static std::string SwitchKey(Category category);

private:
    static void Write(std::string_view category, std::string_view message);
};

template <>
struct EnumNames<Log::Category> {
    static constexpr std::pair<Log::Category, std::string_view> members[] = {
        {Log::Category::Default, "Default"},
        {Log::Category::JSON, "JSON"},
        {Log::Category::JSONCommand, "JSONCommand"},
        {Log::Category::JSONObject, "JSONObject"},
        {Log::Category::Http, "Http"},
        {Log::Category::HttpResponse, "HttpResponse"},
        {Log::Category::Loading, "Loading"},
        {Log::Category::Dialog, "Dialog"},
    };
};

}  // namespace Tollbrook
