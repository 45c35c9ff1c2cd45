#include "container/root.h"

#include <cstddef>
#include <utility>

#include "container/bulk_reader.h"
#include "container/bulk_writer.h"
#include "container/repeats.h"

namespace ZYN {

void RootRecord::RegisterObject(std::string object_id, ObjectKind kind, std::string record_name) {
  ids_.push_back(std::move(object_id));
  rows_.push_back({kind, std::move(record_name)});
}

std::optional<std::string> RootRecord::Serialize() const {
  BulkWriter bulk;
  if (!rows_.empty()) {
    bulk.AddNested(ZYNX::PBRoot::kScoTableFieldNumber, ZYNX::PBSCOTable::default_instance(), [&] {
      const std::vector<bool> repeated = FindRepeats(ids_);
      ZYNX::PBSCOTable piece;
      for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (repeated[i]) continue;
        piece.Clear();
        ZYNX::PBSCODelegate& row = (*piece.mutable_objectid_to_sco_delegate_map())[ids_[i]];
        row.set_type(rows_[i].kind);
        row.set_file_path(rows_[i].record_name);
        bulk.AddPiece(piece);
      }
    });
  }
  return std::move(bulk).Finish(fields_);
}

bool RootRecord::ParseFromZeroCopyStream(google::protobuf::io::ZeroCopyInputStream* input) {
  std::vector<std::string> ids;
  std::vector<Row> rows;
  ZYNX::PBSCOTable piece;
  BulkReader table;
  table.OnPiece(ZYNX::PBSCOTable::kObjectidToScoDelegateMapFieldNumber, piece, [&] {
    for (auto& [id, row] : *piece.mutable_objectid_to_sco_delegate_map()) {
      ids.push_back(id);
      rows.push_back({row.type(), std::move(*row.mutable_file_path())});
    }
  });
  BulkReader root;
  root.OnNested(ZYNX::PBRoot::kScoTableFieldNumber, std::move(table));
  if (!root.Parse(input, fields_)) return false;

  const std::vector<bool> replaced = FindReplaced(std::move(ids));
  rows_.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!replaced[i]) rows_.push_back(std::move(rows[i]));
  }
  return true;
}

}  // namespace ZYN
