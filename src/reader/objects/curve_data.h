#pragma once

#include <memory>

#include <google/protobuf/any.pb.h>
#include <zyn/curve_data.h>

namespace ZYN {

struct UnpackedCurveData {
  // Null for an unknown type, and for a known one that does not parse.
  std::unique_ptr<ICurveData> data;
  // The data, or one of its components, does not parse. An unknown type is no damage.
  bool damaged = false;
};

// The result never changes, so any number of threads may read it.
UnpackedCurveData UnpackCurveData(const google::protobuf::Any& packed);

}  // namespace ZYN
