/*
 * Two enums number the same list from 0 to 9 and end with OutOfIndex at 10, and each has an
 * EnumNames specialization that pairs its values with their text. Because the numbers agree, a
 * value of one enum converts to the other by a cast through int, which holds only while both lists
 * keep the same order. The tables are constexpr static data, so they need no setup before use.
 */
#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// The member names head the columns of "Langs" and key the font map, so they are part of the content.
enum class LangType {
    KOR = 0,
    ENG = 1,
    CHI_S = 2,
    CHI_T = 3,
    PTBR = 4,
    RU = 5,
    THA = 6,
    ESP = 7,
    ITA = 8,
    GER = 9,
    // Equals the count of values before it, so a loop from 0 to below OutOfIndex visits them all.
    // A new value goes before it, in both enums.
    OutOfIndex = 10
};

// The same numbers as LangType; the settings popup selects its language tab by it.
enum class LangCode {
    ko = 0,
    en = 1,
    ch_s = 2,
    ch_t = 3,
    ptbr = 4,
    ru = 5,
    th = 6,
    es = 7,
    it = 8,
    ge = 9,
    OutOfIndex = 10
};

template <>
struct EnumNames<LangType> {
    // Rows follow the numbers, so members[4] is the PTBR row. The compiler does not notice a
    // missing row when a value is added.
    static constexpr std::pair<LangType, std::string_view> members[] = {{LangType::KOR, "KOR"},
                                                                        {LangType::ENG, "ENG"},
                                                                        {LangType::CHI_S, "CHI_S"},
                                                                        {LangType::CHI_T, "CHI_T"},
                                                                        {LangType::PTBR, "PTBR"},
                                                                        {LangType::RU, "RU"},
                                                                        {LangType::THA, "THA"},
                                                                        {LangType::ESP, "ESP"},
                                                                        {LangType::ITA, "ITA"},
                                                                        {LangType::GER, "GER"},
                                                                        {LangType::OutOfIndex, "OutOfIndex"}};
};

template <>
struct EnumNames<LangCode> {
    // Apart from OutOfIndex, the spellings differ from the LangType table: value 9 is "ge" here
    // and "GER" there, so text from one table finds no match in the other.
    static constexpr std::pair<LangCode, std::string_view> members[] = {{LangCode::ko, "ko"},
                                                                        {LangCode::en, "en"},
                                                                        {LangCode::ch_s, "ch_s"},
                                                                        {LangCode::ch_t, "ch_t"},
                                                                        {LangCode::ptbr, "ptbr"},
                                                                        {LangCode::ru, "ru"},
                                                                        {LangCode::th, "th"},
                                                                        {LangCode::es, "es"},
                                                                        {LangCode::it, "it"},
                                                                        {LangCode::ge, "ge"},
                                                                        {LangCode::OutOfIndex, "OutOfIndex"}};
};

}  // namespace Tollbrook
