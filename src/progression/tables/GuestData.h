#pragma once

#include <cstdint>
#include <string>

#include "foundation/JSONObject.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// One row of "Guests": an animal guest's animation, voice clips and collection-book entry.
class GuestData final : public TBEntity {
public:
    GuestData() = default;
    explicit GuestData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    // Folder of the skeleton data, "Guest/{0}/skeleton_SkeletonData".
    const std::string& Model() const { return m_Model; }
    const std::string& Skin() const { return m_Skin; }
    const std::string& Sound_oder() const { return m_Sound_oder; }
    const std::string& Sound_happy() const { return m_Sound_happy; }
    const std::string& Sound_angry() const { return m_Sound_angry; }
    const std::string& CollectIconFileName() const { return m_CollectIconFileName; }
    bool isBoss() const { return m_isBoss; }
    int32_t TownID() const { return m_TownID; }
    // Applied to the profile's base scale of 100.
    float CollectScale() const { return m_CollectScale; }

private:
    void setDatas(const JSONObject& data);

    std::string m_Model;
    std::string m_Skin;
    std::string m_Sound_oder;
    std::string m_Sound_happy;
    std::string m_Sound_angry;
    std::string m_CollectIconFileName;
    bool m_isBoss = false;
    int32_t m_TownID = 0;
    float m_CollectScale = 0;
};

}  // namespace Tollbrook
