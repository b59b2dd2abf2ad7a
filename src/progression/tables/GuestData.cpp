/*
 * Fills one guest row from JSON. Init and Update share one column read, run after the base
 * entity's own step and skipped for a null object.
 */
#include "progression/tables/GuestData.h"

#include "progression/tables/TableCells.h"

namespace Tollbrook {

void GuestData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void GuestData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

// Assigns every field of this class, so an Update replaces the whole row's content and not just
// the changed columns.
void GuestData::setDatas(const JSONObject& data) {
    m_Model = TableCells::Text(data, "Model");
    m_Skin = TableCells::Text(data, "Skin");
    m_Sound_oder = TableCells::Text(data, "Sound_oder");
    m_Sound_happy = TableCells::Text(data, "Sound_happy");
    m_Sound_angry = TableCells::Text(data, "Sound_angry");
    m_CollectIconFileName = TableCells::Text(data, "CollectIconFileName");
    // Only 1 sets a flag; 2 or the word true read false.
    m_isBoss = data.GetInt("isBoss") == 1;
    m_TownID = data.GetInt("TownID");
    m_CollectScale = data.GetFloat("CollectScale");
}

}  // namespace Tollbrook
