// The way from the property database's record to the framework's own property and value classes.

#pragma once

#include <memory>
#include <vector>

#include <google/protobuf/io/zero_copy_stream.h>
#include <zyn/properties.h>

namespace ZYN {

// What a PBPropertyDatabase holds, for ReadRecord: the last entry of each key, as in any map.
struct LoadedProperties {
  bool ParseFromZeroCopyStream(google::protobuf::io::ZeroCopyInputStream* stream);

  // In stored order, and never null. No id takes the object-id prefix.
  std::vector<std::unique_ptr<IProperty>> properties;
  // False if something was damaged or nested too deep. A kind unknown to this reader is no loss.
  bool complete = true;
};

}  // namespace ZYN
