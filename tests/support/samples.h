// The records in tests/samples/<family>/, which together are a model with every kind.
//
// A sample is in text format, starts with "# proto-message: ZYNX.<message>", has a distinct value
// in every field, and is exactly what the writer makes of it. The file of an object is named after
// its kind ("PART.txtpb", or "MATERIAL-layer.txtpb" for one of several), and the object's id is the
// file's stem. That of a fixed record is named after the record ("universe.txtpb").

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/message.h>

#include "support/containers.h"

namespace ZYN::test {

struct Sample {
  std::string name;                // the file's stem
  std::optional<ObjectKind> kind;  // nothing for a fixed record
  std::shared_ptr<const google::protobuf::Message> record;
};

// Sorted by name.
const std::vector<Sample>& Samples();
const Sample& SampleNamed(std::string_view name);

// All samples in one file, with "FILE" as its root.
RawFile SampleModel();

}  // namespace ZYN::test
