#pragma once

#include <cstdint>
#include <string>

#include "foundation/JSONObject.h"
#include "foundation/ListDataBase.h"

namespace Tollbrook {

// Base of every table row: the row id and a name and description in each of the ten languages,
// answered in the current language at every read, with no fallback between languages.
//
// C++ runs no derived override from a base constructor, so a row class constructs this part without
// a document and calls its own Init, which runs TBEntity::Init first.
class TBEntity : public ListDataBase {
public:
    TBEntity() = default;
    explicit TBEntity(const JSONObject* data);
    ~TBEntity() override = default;

    int32_t id() const { return m_id; }
    void id(int32_t value) { m_id = value; }

    virtual const std::string& name() const;
    virtual const std::string& descript() const;
    virtual void Init(const JSONObject* data);
    virtual void Update(const JSONObject* data);

    // The English name whatever the language (towns shown in English, analytics).
    const std::string& name_eng() const { return m_name_eng; }

protected:
    TBEntity(const TBEntity&) = default;
    TBEntity& operator=(const TBEntity&) = default;

    std::string m_name;
    std::string m_name_eng;
    std::string m_name_tha;
    std::string m_name_chi_s;
    std::string m_name_chi_t;
    std::string m_name_ptbr;
    std::string m_name_ru;
    std::string m_name_esp;
    std::string m_name_ger;
    std::string m_name_ita;
    std::string m_desc;
    std::string m_desc_eng;
    std::string m_desc_tha;
    std::string m_desc_chi_s;
    std::string m_desc_chi_t;
    std::string m_desc_ptbr;
    std::string m_desc_ru;
    std::string m_desc_esp;
    std::string m_desc_ger;
    std::string m_desc_ita;

private:
    void ReadColumns(const JSONObject& data);
    const std::string& ForCurrentLanguage(const std::string* const (&fields)[10]) const;

    int32_t m_id = 0;
};

}  // namespace Tollbrook
