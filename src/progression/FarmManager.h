#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/VY_Singleton.h"
#include "progression/Field.h"

namespace Tollbrook {

// The farm's eight fields by index in insertion order, kept in "SAVE_FARM_MANAGER_KEY".
class FarmManager : public VY_Singleton<FarmManager> {
    friend class VY_Singleton<FarmManager>;

public:
    using FieldMap = std::vector<std::pair<int32_t, std::shared_ptr<Field>>>;

    // Rebuilds the fields from the entry, then adds a new field for every index 0 to 7 it lacks and
    // writes the entry. Saved fields whose index is out of range or repeated (the first kept), or whose
    // status does not read, are skipped. An entry that is no JSON list leaves eight new fields and is not
    // overwritten until the next change.
    void LoadDatas();
    void SaveDatas() const;

    [[nodiscard]] std::shared_ptr<Field> Get(int index) const;
    // The field's Purchase; false for no field.
    [[nodiscard]] bool Purchase(Field* field);
    // Some field can be harvested: the lobby's farm badge.
    [[nodiscard]] bool IsCompleteField() const;
    const FieldMap& Dict() const { return m_dict; }

private:
    FarmManager() = default;

    FieldMap m_dict;
};

}  // namespace Tollbrook
