// Pins the wire format. Every other test writes and reads with the same schema, so none of them
// would notice a changed field number or type; files already in the world would.
//
// The expected bytes are worked out by hand. Never refresh them from the serialiser's output. A
// field starts with the varint (number << 3 | wire type), where the wire type is 0 for a varint, 1
// for a little-endian double and 2 for a length followed by that many bytes.

#include <string>

#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include "zynx_igeometry.pb.h"
#include "zynx_iproperty_database.pb.h"
#include "zynx_root.pb.h"

namespace {

using namespace std::string_literals;

// Expects the message that `text` describes to serialise to `bytes`, and to parse back from them.
template <typename Message>
void ExpectEncoding(const std::string& text, const std::string& bytes) {
  Message message;
  ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message));
  EXPECT_EQ(message.SerializeAsString(), bytes);

  Message parsed;
  ASSERT_TRUE(parsed.ParseFromString(bytes));
  EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(parsed, message))
      << parsed.DebugString();
}

TEST(SchemaTest, RootOfAFullFile) {
  const std::string text = R"(
      header {
        zyn_version: "13.0.0"
        date { seconds: 1700000000 }
        third_party_version { gmk_major: 230 }
      }
      full_metadata { root_object_id: "r" }
      sco_table {
        objectid_to_sco_delegate_map { key: "p" value { type: PART file_path: "p.zx" } }
      }
      universe_file_path: "u.zx"
      property_database_file_path: "q.zx"
      snapshot_stream_file_path: "s.zx")";
  const std::string bytes =
      "\x0a\x15"                          // 1 header
      "\x12\x06"                          //   2 zyn_version
      "13.0.0"                            //
      "\x22\x06\x08\x80\xe2\xcf\xaa\x06"  //   4 date { 1 seconds }
      "\x2a\x03\x08\xe6\x01"              //   5 third_party_version { 1 gmk_major }
      "\x52\x03\x0a\x01r"                 // 10 full_metadata { 1 root_object_id }
      "\xa2\x01\x0f"                      // 20 sco_table
      "\x0a\x0d"                          //   1 map entry
      "\x0a\x01p"                         //     1 key
      "\x12\x08\x08\x02\x12\x04p.zx"      //     2 value { 1 type, 2 file_path }
      "\xaa\x01\x04u.zx"                  // 21 universe_file_path
      "\xb2\x01\x04q.zx"                  // 22 property_database_file_path
      "\xba\x01\x04s.zx"s;                // 23 snapshot_stream_file_path
  ExpectEncoding<ZYNX::PBRoot>(text, bytes);
}

TEST(SchemaTest, RootOfAChangeSet) {
  const std::string text = R"(
      delta_metadata {
        deleted_object_ids: "o"
        updated_object_ids: "u"
        entity_attributes {
          object_id: "v"
          visible: true
          matrix {}
          styles { id: "s" }
          override_sub_entity_styles: true
        }
        deleted_objects { deleted_object_id: "x" delete_context { sco_type: UNKNOWN } }
      })";
  const std::string bytes =
      "\x5a\x1f"            // 11 delta_metadata
      "\x0a\x01o"           //   1 deleted_object_ids
      "\x12\x01u"           //   2 updated_object_ids
      "\x22\x0e"            //   4 entity_attributes
      "\x0a\x01v"           //     1 object_id
      "\x10\x01"            //     2 visible
      "\x1a\x00"            //     3 matrix
      "\x22\x03\x0a\x01s"   //     4 styles { 1 id }
      "\x28\x01"            //     5 override_sub_entity_styles
      "\x2a\x07"            //   5 deleted_objects
      "\x0a\x01x"           //     1 deleted_object_id
      "\x12\x02\x08\x64"s;  //     2 delete_context { 1 sco_type }
  ExpectEncoding<ZYNX::PBRoot>(text, bytes);
}

TEST(SchemaTest, GeometryPart) {
  // Two elements are too few for a matrix, but enough to show that they are packed doubles.
  const std::string text = R"(
      object { id: "g" label: "L" }
      transform { matrix3d { element: [1, -2] } }
      unit { length_unit: MILLIMETER display_angle_unit: DEGREE display_length_unit: INCH }
      visible { is_visible: true }
      angular_tolerance: 0.5
      linear_tolerance: 0.25
      parameter_tolerance: 2
      is_net_visible: true
      styles { id: ["s", "t"] }
      net_styles { id: "n" })";
  const std::string bytes =
      "\x0a\x06\x0a\x01g\x12\x01L"            // 1 object { 1 id, 2 label }
      "\x12\x14\x0a\x12\x0a\x10"              // 2 transform { 1 matrix3d { 1 element } }
      "\x00\x00\x00\x00\x00\x00\xf0\x3f"      //   1.0
      "\x00\x00\x00\x00\x00\x00\x00\xc0"      //   -2.0
      "\x1a\x06\x08\x0e\x10\x23\x18\x1c"      // 3 unit { 1: 14, 2: 35, 3: 28 }
      "\x22\x02\x08\x01"                      // 4 visible { 1 is_visible }
      "\x29\x00\x00\x00\x00\x00\x00\xe0\x3f"  // 5 angular_tolerance
      "\x31\x00\x00\x00\x00\x00\x00\xd0\x3f"  // 6 linear_tolerance
      "\x39\x00\x00\x00\x00\x00\x00\x00\x40"  // 7 parameter_tolerance
      "\x40\x01"                              // 8 is_net_visible
      "\x4a\x06\x0a\x01s\x0a\x01t"            // 9 styles { 1 id, 1 id }
      "\x52\x03\x0a\x01n"s;                   // 10 net_styles { 1 id }
  ExpectEncoding<ZYNX::PBIGeometry>(text, bytes);
}

TEST(SchemaTest, GeometryPartKeepsZerosThatWereSet) {
  const std::string text =
      "angular_tolerance: 0 linear_tolerance: 0 parameter_tolerance: 0 is_net_visible: false";
  const std::string bytes =
      "\x29\x00\x00\x00\x00\x00\x00\x00\x00"
      "\x31\x00\x00\x00\x00\x00\x00\x00\x00"
      "\x39\x00\x00\x00\x00\x00\x00\x00\x00"
      "\x40\x00"s;
  ExpectEncoding<ZYNX::PBIGeometry>(text, bytes);
}

// Packing puts the package and message names into the file, so they are pinned here too.
TEST(SchemaTest, PackedValue) {
  const std::string text = R"(
      value {
        [type.googleapis.com/ZYNX.PBMeasureWithUnit] {
          measure { value { value { [type.googleapis.com/ZYNX.PBIntValue] { value: -2 } } } }
          cloud_service_unit_type_id: "mm"
        }
      })";
  const std::string bytes =
      "\x0a\x6a"                                      // 1 value, an Any
      "\x0a\x2a"                                      //   1 type_url
      "type.googleapis.com/ZYNX.PBMeasureWithUnit"    //
      "\x12\x3c"                                      //   2 the packed message
      "\x0a\x36\x0a\x34\x0a\x32"                      //     1 measure { 1 value { 1 value } }
      "\x0a\x23"                                      //       1 type_url
      "type.googleapis.com/ZYNX.PBIntValue"           //
      "\x12\x0b"                                      //       2 the packed message
      "\x08\xfe\xff\xff\xff\xff\xff\xff\xff\xff\x01"  //         1 value, sign-extended
      "\x12\x02mm"s;                                  //     2 cloud_service_unit_type_id
  ExpectEncoding<ZYNX::PBValue>(text, bytes);
}

}  // namespace
