#pragma once
// A sum of reals grouped pairwise, the shallowest way to build an
// expression of a given size: `leaves` reals, 2 * leaves objects with the
// top node. The state file's tests and benchmark build the largest
// accepted expression with it.

#include <cstddef>
#include <utility>
#include <vector>

#include "objects/algebraic_object.h"
#include "objects/real_object.h"

namespace rirezi::testing {

inline ObjectPtr balancedSum(std::size_t leaves) {
    std::vector<ObjectPtr> items;
    for (std::size_t i = 0; i < leaves; ++i)
        items.push_back(std::make_unique<RealObject>(double(i) + 0.25));
    while (items.size() > 1) {
        std::vector<ObjectPtr> next;
        for (std::size_t i = 0; i + 1 < items.size(); i += 2)
            next.push_back(buildBinary(std::move(items[i]), std::move(items[i + 1]), OP_ADD));
        if (items.size() % 2) next.push_back(std::move(items.back()));
        items = std::move(next);
    }
    return std::move(items.front());
}

} // namespace rirezi::testing
