/*
 * Checks polygons, texture vertices, curve data, property values, tables and the property database
 * purely in memory, through the public interface. Polygons come from a factory and go back through
 * Release, which the Owned pointer calls. Copy and Textures turn their raw lists into vectors, so
 * that a list that is not set compares as empty. The property tests hand over bare pointers and
 * then look at the result by position, by id or as text. No test shares changeable state with
 * another, so they can run in any order.
 */
#include <cstdint>
#include <ctime>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zyn/api.h>

namespace ZYN {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Indices = std::vector<std::uint32_t>;

// Lets a unique_ptr end a polygon with Release instead of delete. It takes the base interface, so
// one deleter serves the various polygon types.
struct Releaser {
  void operator()(IPolygonLoop* loop) const { loop->Release(); }
};
template <typename T>
using Owned = std::unique_ptr<T, Releaser>;

// A null list gives an empty vector whatever the count says, so the pointer is never read in that
// case.
Indices Copy(const std::uint32_t* list, std::uint32_t count) {
  return list ? Indices(list, list + count) : Indices();
}

// The set indices, followed by the texture indices.
Indices Textures(const IPolygonLoop& loop) {
  // Zero and null to start with, so that a loop that leaves them untouched reads as one without
  // textures.
  std::uint32_t count = 0;
  const std::uint32_t* sets = nullptr;
  const std::uint32_t* indices = nullptr;
  loop.VertexTextureIndices(count, sets, indices);
  Indices all = Copy(sets, count);
  // There is one index for each corner in each set. One set on three corners gives four values in
  // all: the set, then its three indices.
  for (std::uint32_t index : Copy(indices, count * loop.VertexCount())) all.push_back(index);
  return all;
}

std::string Text(const IValue& value) { return std::string(value.ToString().View()); }

// Each value equals its position, so the numbers read back tell which part of the array a list was
// taken from.
constexpr std::uint32_t kNumbers[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

TEST(PolygonFactory, KeepsTheListsOfAPolygonApart) {
  Owned<EditablePolygon> polygon(PolygonFactory::Create(3));
  EXPECT_EQ(polygon->VertexNormalIndices(), nullptr);
  EXPECT_THAT(Textures(*polygon), IsEmpty());

  // Filled from the last list to the first, so that a list written over its neighbour would show
  // in the checks below.
  EXPECT_TRUE(polygon->SetVertexTextureIndices(1, 1, kNumbers + 9, 3, kNumbers + 10));
  EXPECT_TRUE(polygon->SetVertexStyleIndices(3, kNumbers + 6));
  EXPECT_TRUE(polygon->SetVertexNormalIndices(3, kNumbers + 3));
  EXPECT_TRUE(polygon->SetVertexIndices(3, kNumbers));
  EXPECT_THAT(Copy(polygon->VertexIndices(), 3), ElementsAre(0, 1, 2));
  EXPECT_THAT(Copy(polygon->VertexNormalIndices(), 3), ElementsAre(3, 4, 5));
  EXPECT_THAT(Copy(polygon->VertexStyleIndices(), 3), ElementsAre(6, 7, 8));
  EXPECT_THAT(Textures(*polygon), ElementsAre(9, 10, 11, 12));

  // Two sets on three corners need six indices, 5 to 10. With the two set numbers the list grows
  // from four values to eight.
  EXPECT_TRUE(polygon->SetVertexTextureIndices(2, 2, kNumbers, 6, kNumbers + 5));
  EXPECT_THAT(Textures(*polygon), ElementsAre(0, 1, 5, 6, 7, 8, 9, 10));
  // Zero sets are accepted and take the earlier lists away.
  EXPECT_TRUE(polygon->SetVertexTextureIndices(0, 0, nullptr, 0, nullptr));
  EXPECT_THAT(Textures(*polygon), IsEmpty());
}

TEST(PolygonFactory, LeavesOffListsOfTheWrongLength) {
  Owned<EditablePolygon> polygon(PolygonFactory::Create(2));
  EXPECT_FALSE(polygon->SetVertexNormalIndices(1, kNumbers));
  EXPECT_FALSE(polygon->SetVertexStyleIndices(3, kNumbers));
  EXPECT_FALSE(polygon->SetVertexTextureIndices(2, 1, kNumbers, 4, kNumbers));
  // Two sets on two corners need four indices, so three are refused.
  EXPECT_FALSE(polygon->SetVertexTextureIndices(2, 2, kNumbers, 3, kNumbers));
  // In 32 bits, this count times two corners would be zero.
  EXPECT_FALSE(polygon->SetVertexTextureIndices(1U << 31, 1U << 31, kNumbers, 0, kNumbers));
  EXPECT_EQ(polygon->VertexNormalIndices(), nullptr);
  EXPECT_EQ(polygon->VertexStyleIndices(), nullptr);
  EXPECT_THAT(Textures(*polygon), IsEmpty());
}

TEST(PolygonFactory, APolygonOwnsItsInnerLoopsInOrder) {
  Owned<EditablePolygonWithInnerLoops> polygon(PolygonFactory::CreatePolygonWithInnerLoops(3));
  polygon->SetVertexIndices(3, kNumbers);
  polygon->AddInnerLoop(PolygonFactory::CreatePolygonLoop(4));
  polygon->AddInnerLoop(PolygonFactory::CreatePolygonLoop(5));

  const IPolygon* plain = polygon.get();
  EXPECT_NE(dynamic_cast<const IPolygonWithInnerLoops*>(plain), nullptr);
  EXPECT_THAT(Copy(plain->VertexIndices(), 3), ElementsAre(0, 1, 2));
  ASSERT_EQ(polygon->InnerLoopCount(), 2U);
  EXPECT_EQ(polygon->InnerLoopAt(1)->VertexCount(), 5U);
  // One past the last loop gives null and does not throw.
  EXPECT_EQ(polygon->InnerLoopAt(2), nullptr);
}

TEST(TextureVertexSet, ReusesAnEqualVertexOnlyOnRequest) {
  TextureVertexSet2D set;
  EXPECT_EQ(set.AddVertex({0.5, 1}, false), 0U);
  EXPECT_EQ(set.AddVertex({0.5, 1}, false), 1U);
  // On request the first equal vertex is found, 0 and not 1. The unequal one after it is still
  // added, as number 2.
  EXPECT_EQ(set.AddVertex({0.5, 1}, true), 0U);
  EXPECT_EQ(set.AddVertex({0.5, 2}, true), 2U);

  MeshTextureVertex2D vertex;
  EXPECT_EQ(set.VertexAt(2, vertex), kSpecified);
  EXPECT_EQ(vertex, MeshTextureVertex2D(0.5, 2));
  EXPECT_EQ(set.VertexAt(3, vertex), kNotSpecified);
}

// The smallest curve that serves either interface. Its height is the only value that varies, so
// two lines of one kind differ just in z.
template <typename Interface>
class Line : public Interface {
 public:
  explicit Line(double height) : height_(height) {}
  DataReturnCodeEnum StartPoint(double& x, double& y, double& z) const override {
    x = y = 0;
    z = height_;
    return DataReturnCodeEnum::kOk;
  }
  DataReturnCodeEnum Tangent(double& x, double& y, double& z) const override {
    x = y = z = 1;
    return DataReturnCodeEnum::kOk;
  }

 private:
  double height_;
};

TEST(CurveData, LinesAndRaysAreOpen) {
  const Line<IStraightData> line(1);
  const Line<IRayData> ray(1);
  for (const ICurveData* data : std::vector<const ICurveData*>{&line, &ray}) {
    // Both start as true, so only an actual answer can make them false.
    bool closed = true, periodic = true;
    EXPECT_EQ(data->IsClosed(closed), DataReturnCodeEnum::kOk);
    EXPECT_EQ(data->IsPeriodic(periodic), DataReturnCodeEnum::kOk);
    EXPECT_FALSE(closed || periodic);
  }
}

TEST(CurveData, CheckSumFollowsKindAndValues) {
  EXPECT_EQ(Line<IRayData>(1).CheckSum(), Line<IRayData>(1).CheckSum());
  EXPECT_NE(Line<IRayData>(1).CheckSum(), Line<IRayData>(2).CheckSum());
  // The values are the same and only the kind differs, so the kind has to enter the sum.
  EXPECT_NE(Line<IRayData>(1).CheckSum(), Line<IStraightData>(1).CheckSum());
}

// A value set is stored as the texts of its members, so these must not lose anything.
TEST(PropertyValues, TextsAreExact) {
  std::tm leap_day{};
  // A tm counts years from 1900 and months from zero, so 124 and 1 mean February 2024.
  leap_day.tm_year = 124;
  leap_day.tm_mon = 1;
  leap_day.tm_mday = 29;
  leap_day.tm_sec = 9;
  EXPECT_EQ(Text(ValueTime(Time(leap_day))), "2024-02-29T00:00:09Z");
  // This number has no positive counterpart in 64 bits, so it can't be written by negating it
  // first.
  EXPECT_EQ(Text(ValueLong(std::numeric_limits<std::int64_t>::min())), "-9223372036854775808");
  // The sum is not the double nearest to 0.3, and it takes 17 digits to tell them apart.
  EXPECT_EQ(Text(ValueDouble(0.1 + 0.2)), "0.30000000000000004");
  EXPECT_EQ(Text(ValueBinary("\0\xff\x1a", 3)), "00ff1a");
  EXPECT_EQ(Text(ValueWString(u"\u00e9")), "\xc3\xa9");
  EXPECT_EQ(Text(MeasureWithUnit(new ValuePoint3D({1, 2.5, -3}), "mm")), "(1, 2.5, -3) mm");
}

TEST(PropertyValues, AMeasureRefusesNull) { EXPECT_THROW(Measure(nullptr), GeneralException); }

TEST(PropertyTable, AnswersNullForMissingCells) {
  PropertyTable table("id", u"sizes");
  for (const char16_t* name : {u"a", u"b", u"c"}) table.AddColumnName(name);
  auto row = std::make_unique<ValueSet>();
  // Null stands for an empty cell, and the row is left one value short of the three columns.
  row->Add(nullptr);
  row->Add(new ValueInt(5));
  EXPECT_TRUE(table.AddRow(row.release()));

  EXPECT_EQ(table.ValueAt(0, 0), nullptr);
  EXPECT_EQ(Text(*table.ValueAt(0, 1)), "5");
  EXPECT_EQ(table.ValueAt(0, 2), nullptr);
  // Three ways to have no value, all answered with null: a null cell, a row that is too short, and
  // a row that does not exist.
  EXPECT_EQ(table.ValueAt(1, 0), nullptr);
  EXPECT_EQ(Text(table), "sizes: [a, b, c] [, 5]");
}

TEST(PropertyDatabase, KeepsTheFirstPropertyOfEachIdInOrder) {
  PropertyDatabase database;
  EXPECT_TRUE(database.AddProperty(new PropertySingle("z", u"first", new ValueInt(1))));
  EXPECT_TRUE(database.AddProperty(new PropertySchema("a", u"{}")));
  // The id is taken, so the newcomer is refused and "first" stays. As "z" was added before "a",
  // the order checked below can't come from sorting.
  EXPECT_FALSE(database.AddProperty(new PropertySingle("z", u"second", new ValueInt(2))));
  EXPECT_FALSE(database.AddProperty(nullptr));

  std::vector<std::string> texts;
  for (auto entry = database.begin(); entry != database.end(); ++entry) {
    EXPECT_EQ(database.QueryProperty(entry.first()), entry.second());
    texts.push_back(Text(*entry.second()));
  }
  EXPECT_THAT(texts, ElementsAre("first: 1", "{}"));
  EXPECT_EQ(database.QueryProperty("b"), nullptr);
}

TEST(PropertyDatabase, FindsEveryPropertyAsItGrows) {
  PropertyDatabase database;
  for (int i = 0; i < 1000; ++i) {
    const UTF8String id(std::to_string(i));
    // Asked before each insertion, so that a false match among the ids already present would show
    // as well.
    ASSERT_EQ(database.QueryProperty(id), nullptr);
    ASSERT_TRUE(database.AddProperty(new PropertySchema(id, u"")));
  }
  for (auto entry = database.begin(); entry != database.end(); ++entry) {
    ASSERT_EQ(database.QueryProperty(entry.first()), entry.second());
  }
}

}  // namespace
}  // namespace ZYN
