// The driver's output as JSON values (nlohmann's, in the driver's member
// order), so that the checks look at what a user of zorvik-driver sees and not
// at the model's insides.
#pragma once

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Oracle.h"

namespace soak {

using Value = nlohmann::ordered_json;

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Equality of values in which -0.0 and 0.0 differ, as the stored matrices do.
inline bool Same(const Value& a, const Value& b) {
    if (a.is_number_float() && b.is_number_float()) return SameNumber(a.get<double>(), b.get<double>());
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object()) {
        auto i = a.items().begin();
        auto j = b.items().begin();
        for (; i != a.items().end(); ++i, ++j)
            if (i.key() != j.key() || !Same(i.value(), j.value())) return false;
        return true;
    }
    return a == b;
}

} // namespace soak
