// What a test file includes: GoogleTest, the support code, and readable failure messages.

#pragma once

#include <memory>
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include "support/round_trip.h"

namespace ZYN {

inline void PrintTo(const UTF8String& text, std::ostream* out) {
  *out << testing::PrintToString(std::string(text.View()));
}
inline void PrintTo(const UTF16String& text, std::ostream* out) { PrintTo(UTF8String(text), out); }

}  // namespace ZYN

namespace ZYN::test {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Field by field and presence included, looking into maps and packed messages.
inline testing::AssertionResult SameRecord(const google::protobuf::Message& actual,
                                           const google::protobuf::Message& expected) {
  std::string differences;
  {
    google::protobuf::util::MessageDifferencer differencer;
    differencer.ReportDifferencesToString(&differences);
    if (differencer.Compare(expected, actual)) return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "against the expected record:\n" << differences;
}

// The same, with the expected record in text format.
template <typename Record>
testing::AssertionResult SameAsText(const Record& actual, std::string_view expected) {
  return SameRecord(actual, Parse<Record>(expected));
}

// The units and the geometry part that the samples have in common, loaded with the prefix "p:".

inline void ExpectSampleUnits(const IUnit& object) {
  EXPECT_EQ(Ask(object, &IUnit::LengthUnit), UnitTypeEnum::kMeter);
  EXPECT_EQ(Ask(object, &IUnit::DisplayAngleUnit), UnitTypeEnum::kDegree);
  EXPECT_EQ(Ask(object, &IUnit::DisplayLengthUnit), UnitTypeEnum::kInch);
}

inline void ExpectSampleGeometry(const IGeometry& geometry) {
  ExpectSampleUnits(geometry);
  EXPECT_EQ(*geometry.Transform(), CountingMatrix(1));
  EXPECT_FALSE(geometry.IsVisible());
  EXPECT_TRUE(geometry.IsNetVisible());
  EXPECT_EQ(geometry.AngularTolerance(), 0.1);
  EXPECT_EQ(geometry.LinearTolerance(), 0.2);
  EXPECT_EQ(geometry.ParamTolerance(), 0.3);
  EXPECT_EQ(geometry.Styles(), IdSet{"p:style"});
  EXPECT_EQ(geometry.NetStyles(), IdSet{"p:net style"});
}

}  // namespace ZYN::test
