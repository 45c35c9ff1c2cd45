#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/io/zero_copy_stream.h>

#include "container/archive.h"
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

  // Lists an object whose record is the container's `entry`, which has this name. Keeps the name's
  // length alone: the container has the name. Nothing for `entry` when the container took none,
  // and then the root is not stored either.
  void RegisterObject(std::string_view object_id, ObjectKind kind, std::string_view record_name,
                      std::optional<std::size_t> entry);
  // Stores the root with the first row of each id, in the order of registration, as it is
  // serialised. False, with nothing stored, for a root of 2 GiB or more. A container that takes no
  // root otherwise has failed, or is abandoned here, since without its root it loads nothing.
  [[nodiscard]] bool Store(ZYNXArchive& archive, const std::string& record_name) const;

  // Leaves the last row of each id, as in any map, in stored order. Refuses what the generated
  // parser refuses, at the same byte.
  bool ParseFromZeroCopyStream(google::protobuf::io::ZeroCopyInputStream* input);
  const std::vector<Row>& rows() const { return rows_; }

 private:
  // A registered row. Its id is the bytes of `ids_` from the end of the one before to `id_end`.
  struct Registered {
    std::uint64_t id_end;
    ObjectKind kind;
    std::uint32_t entry;
    std::uint32_t name_size;
  };
  static constexpr std::uint32_t kNoEntry = UINT32_MAX;

  std::string_view IdOf(std::size_t row) const;
  // For each registered row, whether an earlier one has the same id.
  std::vector<bool> FindRepeatedIds() const;

  ZYNX::PBRoot fields_;
  std::vector<Row> rows_;              // as parsed
  std::deque<Registered> registered_;  // which never moves what it holds to grow
  std::string ids_;                    // of the registered rows, one after the other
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
