#include "services/TBEntity.h"

#include <string_view>
#include <utility>

#include "services/LangPack.h"

namespace Tollbrook {

namespace {

constexpr int32_t kMissingId = 9999;

// Backslash-n in a cell is a line break.
std::string Unescape(std::string_view text) {
    size_t at = text.find("\\n");
    if (at == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    for (; at != std::string_view::npos; at = text.find("\\n", from)) {
        out.append(text.substr(from, at - from));
        out.push_back('\n');
        from = at + 2;
    }
    out.append(text.substr(from));
    return out;
}

// A column's text: the empty text when missing; a number reads as its text, and a lower-case true or
// false (which the table conversion stores as a truth value) as the word itself rather than nothing.
std::string ReadText(const JSONObject& data, std::string_view column) {
    const JSONValue& value = data.Get(column);
    if (value.IsNothing()) return std::string();
    if (const bool* truth = value.As<bool>()) return *truth ? "true" : "false";
    // Most cells are texts: unescaped straight from the row, without a second lookup and a copy.
    if (const std::string* text = value.As<std::string>()) return Unescape(*text);
    return Unescape(data.GetString(column).value_or(std::string()));
}

}  // namespace

TBEntity::TBEntity(const JSONObject* data) {
    if (data) TBEntity::Init(data);
}

void TBEntity::Init(const JSONObject* data) {
    if (data) ReadColumns(*data);
}

void TBEntity::Update(const JSONObject* data) {
    if (data) ReadColumns(*data);
}

void TBEntity::ReadColumns(const JSONObject& data) {
    m_id = data.GetInt("ID", kMissingId);
    m_name = ReadText(data, "Name");
    m_name_eng = ReadText(data, "Name_ENG");
    m_name_tha = ReadText(data, "Name_THA");
    m_name_chi_s = ReadText(data, "Name_CHI_S");
    m_name_chi_t = ReadText(data, "Name_CHI_T");
    m_name_ptbr = ReadText(data, "Name_PTBR");
    m_name_ru = ReadText(data, "Name_RU");
    m_name_esp = ReadText(data, "Name_ESP");
    m_name_ger = ReadText(data, "Name_GER");
    m_name_ita = ReadText(data, "Name_ITA");
    m_desc = ReadText(data, "Desc");
    m_desc_eng = ReadText(data, "Desc_ENG");
    m_desc_tha = ReadText(data, "Desc_THA");
    m_desc_chi_s = ReadText(data, "Desc_CHI_S");
    m_desc_chi_t = ReadText(data, "Desc_CHI_T");
    m_desc_ptbr = ReadText(data, "Desc_PTBR");
    m_desc_ru = ReadText(data, "Desc_RU");
    m_desc_esp = ReadText(data, "Desc_ESP");
    m_desc_ger = ReadText(data, "Desc_GER");
    m_desc_ita = ReadText(data, "Desc_ITA");
}

// Fields by language number, KOR first; any other number reads the Korean field.
const std::string& TBEntity::ForCurrentLanguage(const std::string* const (&fields)[10]) const {
    const int number = static_cast<int>(LangPack::langType());
    if (number < 0 || number >= 10) return *fields[0];
    return *fields[number];
}

const std::string& TBEntity::name() const {
    const std::string* const fields[10] = {&m_name,      &m_name_eng, &m_name_chi_s, &m_name_chi_t,
                                           &m_name_ptbr, &m_name_ru,  &m_name_tha,   &m_name_esp,
                                           &m_name_ita,  &m_name_ger};
    return ForCurrentLanguage(fields);
}

const std::string& TBEntity::descript() const {
    const std::string* const fields[10] = {&m_desc,      &m_desc_eng, &m_desc_chi_s, &m_desc_chi_t,
                                           &m_desc_ptbr, &m_desc_ru,  &m_desc_tha,   &m_desc_esp,
                                           &m_desc_ita,  &m_desc_ger};
    return ForCurrentLanguage(fields);
}

}  // namespace Tollbrook
