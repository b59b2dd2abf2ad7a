#include "progression/QBUtil.h"

#include <string>

#include "foundation/Util.h"
#include "platform/base/Formatter.h"

namespace Tollbrook {

namespace {

// Splits at `separator`; an empty text is one empty piece, as the list cells have it.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(separator, begin);
        pieces.push_back(
            text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    return pieces;
}

}  // namespace

std::optional<std::vector<std::vector<WealthType>>> QBUtil::ParseWealthTypeList2d(const JSONObject& data,
                                                                                  std::string_view key) {
    if (data.Get(key).IsNothing()) return std::nullopt;
    const std::optional<std::string> text = data.GetString(key);
    if (!text) throw UtilError(platform::Formatter::Format("list column '{0}' holds no text to split", key));

    std::vector<std::vector<WealthType>> groups;
    for (std::string_view group : SplitAt(*text, '|')) {
        std::vector<WealthType>& types = groups.emplace_back();
        for (std::string_view item : SplitAt(group, '/')) types.push_back(Util::Parse<WealthType>(item));
    }
    return groups;
}

}  // namespace Tollbrook
