#pragma once

#include <optional>
#include <string>
#include <string_view>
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

  // Leaves the last row of each id, as in any map, in stored order. Refuses what the generated
  // parser refuses, at the same byte.
  bool ParseFromZeroCopyStream(google::protobuf::io::ZeroCopyInputStream* input);
  const std::vector<Row>& rows() const { return rows_; }

 private:
  ZYNX::PBRoot fields_;
  std::vector<Row> rows_;
  std::vector<std::string> ids_;  // one for each registered row
};

// What a file query asks of a root: whether it parses, and whether its object table lists an
// assembly or an instance. It parses as RootRecord does, but keeps neither the table's ids nor its
// names.
class RootQuery {
 public:
  bool ParseFromZeroCopyStream(google::protobuf::io::ZeroCopyInputStream* input);

  // Whether a row of kind ASSEMBLY or INSTANCE is the last row of its id. Nothing when only all the
  // ids could tell, because an id of such a row comes again later as another kind.
  std::optional<bool> lists_assembly() const;

 private:
  void Take(std::string_view id, ObjectKind kind);

  std::optional<std::string> candidate_;  // the id of the last ASSEMBLY or INSTANCE row
  bool candidate_replaced_ = false;
};

}  // namespace ZYN
