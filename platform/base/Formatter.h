#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// One argument of a composite format. Text arguments are views: a FormatArg lives only for the call it
// is passed to. Enums are passed as their member-name text.
class FormatArg {
public:
    enum class Kind { Null, Bool, Int32, UInt32, Int64, UInt64, Float, Double, Text };

    constexpr FormatArg() = default;
    static constexpr FormatArg Null() { return FormatArg(); }

    constexpr FormatArg(bool value) : m_kind(Kind::Bool), m_bool(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
             !std::same_as<T, char16_t> && !std::same_as<T, char32_t> &&
             !std::same_as<T, wchar_t>) constexpr FormatArg(T value) {
        if constexpr (std::is_signed_v<T>) {
            m_kind = sizeof(T) <= 4 ? Kind::Int32 : Kind::Int64;
            m_signed = static_cast<int64_t>(value);
        } else {
            m_kind = sizeof(T) <= 4 ? Kind::UInt32 : Kind::UInt64;
            m_unsigned = static_cast<uint64_t>(value);
        }
    }
    constexpr FormatArg(float value) : m_kind(Kind::Float), m_float(value) {}
    constexpr FormatArg(double value) : m_kind(Kind::Double), m_double(value) {}
    // A null C string is the null argument, as a null string reference prints "".
    constexpr FormatArg(const char* text)
        : m_kind(text ? Kind::Text : Kind::Null), m_text(text ? text : "") {}
    constexpr FormatArg(std::string_view text) : m_kind(Kind::Text), m_text(text) {}
    FormatArg(const std::string& text) : m_kind(Kind::Text), m_text(text) {}
    // Any other pointer would silently become a bool.
    template <typename T>
    FormatArg(const T*) = delete;

    constexpr Kind kind() const { return m_kind; }
    constexpr bool IsInteger() const {
        return m_kind == Kind::Int32 || m_kind == Kind::UInt32 || m_kind == Kind::Int64 ||
               m_kind == Kind::UInt64;
    }
    constexpr bool boolValue() const { return m_bool; }
    constexpr int64_t signedValue() const { return m_signed; }
    constexpr uint64_t unsignedValue() const { return m_unsigned; }
    constexpr float floatValue() const { return m_float; }
    constexpr double doubleValue() const { return m_double; }
    constexpr std::string_view text() const { return m_text; }

private:
    Kind m_kind = Kind::Null;
    union {
        bool m_bool;
        int64_t m_signed = 0;
        uint64_t m_unsigned;
        float m_float;
        double m_double;
    };
    std::string_view m_text;
};

// .NET composite formatting in the invariant culture: "{0}", "{1:D2}", "{0,5}", "{0,-5:#,##0}", "{{" and
// "}}". A bad format item (stray brace, index past the arguments, a format the value cannot take) never
// throws: it stays in the output as literal text and one warning per call is logged.
class Formatter {
public:
    static std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args);
    template <typename... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return Format(pattern, std::span<const FormatArg>(list));
    }
    static std::string Format(std::string_view pattern, std::span<const FormatArg> args);

    // Appends to `out`; allocates nothing when out's capacity suffices (per-frame labels).
    static void AppendFormat(std::string& out, std::string_view pattern, std::span<const FormatArg> args);
    static void AppendFormat(std::string& out, std::string_view pattern,
                             std::initializer_list<FormatArg> args) {
        AppendFormat(out, pattern, std::span<const FormatArg>(args.begin(), args.size()));
    }
    template <typename... Args>
    static void AppendFormat(std::string& out, std::string_view pattern, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        AppendFormat(out, pattern, std::span<const FormatArg>(list));
    }

    // As AppendFormat, but a bad format item (a format the value cannot take, an index past the arguments,
    // a stray brace) appends nothing, logs nothing and gives false, so a caller can try another argument.
    [[nodiscard]] static bool TryAppendFormat(std::string& out, std::string_view pattern,
                                              std::span<const FormatArg> args);

    // The default text, as ToString() prints it: float G7, double G15, "True"/"False", null "".
    static std::string ToText(const FormatArg& value);
    static void AppendText(std::string& out, const FormatArg& value);

    // One value with a standard ("D2", "N0", "F2", "P0", "X") or custom ("#,##0", "#0.##") number format,
    // as value.ToString(format). A format the value cannot take logs a warning and gives the default text.
    static std::string FormatNumber(const FormatArg& value, std::string_view format);
    // As FormatNumber, appending; false (and nothing appended) when the format does not fit the value.
    [[nodiscard]] static bool AppendNumber(std::string& out, const FormatArg& value, std::string_view format);
};

}  // namespace platform
