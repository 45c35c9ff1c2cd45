#pragma once

#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/io/zero_copy_stream.h>

#include "container/kinds.h"
#include "zynx_root.pb.h"

namespace ZYN {

// A PBRoot whose object table is a plain list. The generated map would scatter a large table over
// the heap, and send the reader back and forth through the file.
class RootRecord {
 public:
  struct Row {
    ObjectKind kind;
    std::string record_name;
  };

  // Everything but the object table.
  ZYNX::PBRoot& fields() { return fields_; }

  void RegisterObject(std::string object_id, ObjectKind kind, std::string record_name);
  // With the first row of each id, in the order of registration. Nothing at 2 GiB or more.
  std::optional<std::string> Serialize() const;

  // Leaves the last row of each id, as in any map, in stored order.
  bool ParseFromZeroCopyStream(google::protobuf::io::ZeroCopyInputStream* input);
  const std::vector<Row>& rows() const { return rows_; }

 private:
  ZYNX::PBRoot fields_;
  std::vector<Row> rows_;
  std::vector<std::string> ids_;  // one for each registered row
};

}  // namespace ZYN
