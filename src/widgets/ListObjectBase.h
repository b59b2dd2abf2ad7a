#pragma once

#include <memory>

#include "foundation/ListDataBase.h"
#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Tollbrook {

// Base of the cell component a recycled list's cell template carries. The list hands a cell its row
// by message ("setIndex", "SetData", "setLoad"), so other components of the cell may answer as well.
class ListObjectBase : public TBBehaviour {
public:
    ~ListObjectBase() override = 0;

    // The row the cell shows.
    int index = 0;
    std::shared_ptr<ListDataBase> data;

    // The cell's transform, fetched again when the cached one is missing or destroyed.
    platform::Transform* TransformCached();

    virtual void setLoad() {}
    virtual void Show();
    virtual void Hide();

    void SetData(std::shared_ptr<ListDataBase> row) { data = std::move(row); }
    // Tells the cell first (also when the index stays the same), then stores the index.
    void setIndex(int next);

protected:
    ListObjectBase();
    virtual void OnIndexChanged(int /*before*/, int /*next*/) {}

private:
    platform::Ref<platform::Transform> m_transfrom;
};

}  // namespace Tollbrook
