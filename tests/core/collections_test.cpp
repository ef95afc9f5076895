/*
 * Pins down the edge cases of the collection helpers: empty lists, duplicate keys, missing keys
 * and lists of unequal length. Each test builds small containers by hand and compares the whole
 * result, so an unwanted extra change also fails. The enum tests need a name table for their own
 * enum, which is supplied as a template specialization between the two anonymous namespaces.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/collections/extension_list.h"
#include "core/collections/hx_collect_helper.h"
#include "core/collections/hx_multi_key_dictionary.h"
#include "core/collections/hx_serialized_dictionary.h"
#include "core/collections/quib_enum_util.h"
#include "support/engine_run.h"

namespace {

using core::ExtensionList;
using core::HxCollectHelper;

// Disable comes first and has the value 0; it is also what a failed parse returns.
enum class Phase { Disable, Lobby, Game };

}  // namespace

// Has to stand outside the anonymous namespace, since a specialization must be declared in a
// namespace that encloses core.
template <>
struct core::EnumNames<Phase> {
  static std::span<const std::pair<std::string_view, Phase>> names() {
    // Static, because the returned span only points at the array and would dangle if the array
    // were local to the call.
    static constexpr std::pair<std::string_view, Phase> kNames[] = {
        {"Disable", Phase::Disable}, {"Lobby", Phase::Lobby}, {"Game", Phase::Game}};
    return kNames;
  }
};

namespace {

TEST(ExtensionList, RandomItemsAreUniformAndAnEmptyListFails) {
  test::EngineRun run;
  std::vector<char> one{'x'};
  EXPECT_EQ(ExtensionList::GetRandomItem(one), 'x');
  std::array<char, 3> three{'a', 'b', 'c'};
  std::map<char, int> seen;
  // 3000 draws over three items give 1000 each on average with a standard deviation of about 26,
  // so a margin of 120 hardly ever fails by chance.
  for (int i = 0; i < 3000; ++i) ++seen[ExtensionList::GetRandomItem(three)];
  for (char c : three) EXPECT_NEAR(seen[c], 1000, 120) << c;
  std::vector<int> empty;
  EXPECT_THROW(ExtensionList::GetRandomItem(empty), std::out_of_range);
  EXPECT_THROW(ExtensionList::Peek(empty), std::out_of_range);
}

// Trim takes the value of the last element and erases the first element equal to it: A B A becomes
// B A, not A B.
TEST(ExtensionList, TrimRemovesTheFirstCopyOfTheLast) {
  std::vector<char> list{'A', 'B', 'A'};
  EXPECT_EQ(ExtensionList::Trim(list), 'A');
  EXPECT_EQ(list, (std::vector<char>{'B', 'A'}));
  EXPECT_EQ(ExtensionList::Dequeue(list), 'B');
  EXPECT_EQ(ExtensionList::Last(list), 'A');
}

TEST(ExtensionList, KeyByValueGivesTheFirstKeyOrTheDefault) {
  // Both b and c hold 2; the map is walked in key order, so b wins.
  std::map<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 2}};
  EXPECT_EQ(ExtensionList::KeyByValue(map, 2), "b");
  EXPECT_EQ(ExtensionList::KeyByValue(map, 7), "");
}

TEST(HxCollectHelper, AddRangeVariants) {
  using Map = std::map<std::string, int>;
  // Shares k1 with the targets and brings k3 as new. For k1, adding only new keys keeps 1,
  // overriding takes 9, and the plain AddRange throws.
  Map add{{"k1", 9}, {"k3", 3}};
  Map newOnly{{"k1", 1}, {"k2", 2}};
  HxCollectHelper::AddRangeNewOnly(newOnly, add);
  EXPECT_EQ(newOnly, (Map{{"k1", 1}, {"k2", 2}, {"k3", 3}}));
  Map overriding{{"k1", 1}, {"k2", 2}};
  HxCollectHelper::AddRangeOverride(overriding, add);
  EXPECT_EQ(overriding, (Map{{"k1", 9}, {"k2", 2}, {"k3", 3}}));
  Map plain{{"k1", 1}, {"k2", 2}};
  EXPECT_THROW(HxCollectHelper::AddRange(plain, add), std::invalid_argument);
  // One key present is enough: x is missing but k2 is there. With no keys to look for, the answer
  // is therefore false.
  EXPECT_TRUE(HxCollectHelper::ContainsKeys(plain, std::vector<std::string>{"x", "k2"}));
  EXPECT_FALSE(HxCollectHelper::ContainsKeys(plain, std::vector<std::string>{}));
}

TEST(HxDictionaries, MultiKeyReadsCreateAndSerialisedListsRebuild) {
  core::HxMultiKeyDictionary<std::string, std::string, int> multi;
  // Reading with one key creates an empty inner map, as the next line shows, whereas ContainsKey
  // looks without creating anything.
  EXPECT_TRUE(multi["a"].empty());
  EXPECT_TRUE(multi.contains("a"));
  EXPECT_FALSE(multi.ContainsKey("b", "anything"));
  EXPECT_FALSE(multi.contains("b"));

  struct Stored : core::HxSerializedDictionary<std::string, int> {};
  Stored stored;
  // Keys and values are paired by index: the second a replaces 1 with 3, and the surplus value 4
  // is dropped.
  stored.keyData = {"a", "b", "a"};
  stored.valueData = {1, 2, 3, 4};
  stored.OnAfterDeserialize();
  EXPECT_EQ(stored, (std::map<std::string, int>{{"a", 3}, {"b", 2}}));
  // The lists are rewritten from the map, so the keys come back sorted and without the repeat.
  stored.OnBeforeSerialize();
  EXPECT_EQ(stored.keyData, (std::vector<std::string>{"a", "b"}));
}

TEST(QuibEnumUtil, ParsesNamesIgnoringCase) {
  test::LogCapture log;
  EXPECT_EQ(core::QuibEnumUtil::ParseEnum<Phase>("lobby"), Phase::Lobby);
  EXPECT_TRUE(core::QuibEnumUtil::CanBeParsedToEnum<Phase>("GAME"));
  Phase result = Phase::Game;
  EXPECT_FALSE(core::QuibEnumUtil::TryParseEnum("menu", result));
  // A failed try overwrites the earlier value Game with the default and logs nothing; only
  // ParseEnum warns.
  EXPECT_EQ(result, Phase::Disable);
  EXPECT_TRUE(log.warnings.empty());
  EXPECT_EQ(core::QuibEnumUtil::ParseEnum<Phase>("menu"), Phase::Disable);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_EQ(log.warnings[0].rfind("Enum Parsing failed: ", 0), 0u);
}

}  // namespace
