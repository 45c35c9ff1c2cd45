#pragma once

#include <google/protobuf/any.pb.h>
#include <zyn/curve_data.h>

namespace ZYN {

// Leaves `packed` empty for null, for data of no known kind and for a composite without
// components. False only if the data is too large to serialise.
[[nodiscard]] bool PackCurveData(const ICurveData* data, google::protobuf::Any* packed);

}  // namespace ZYN
