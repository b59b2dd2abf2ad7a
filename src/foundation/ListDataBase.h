#pragma once

#include "foundation/Nullable.h"

namespace Tollbrook {

// Common base of list data; every table row is one, so any row can fill a recycled list.
class ListDataBase : public Nullable {
public:
    ~ListDataBase() override = 0;

protected:
    ListDataBase() = default;
    ListDataBase(const ListDataBase&) = default;
    ListDataBase& operator=(const ListDataBase&) = default;
};

inline ListDataBase::~ListDataBase() = default;

}  // namespace Tollbrook
