/*
 * Checks what a stored value becomes on its way through memory, the JSON file and back, for each
 * type the store offers. Some tests set values, save and open a second store on the same file;
 * others write the JSON by hand, to give the getters input that the setters would not produce.
 * Together they fix the rules for bad input: a missing key is quiet, a wrong type warns, and a
 * number out of range is clamped.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <functional>
#include <memory>

#include "engine/storage/save_data.h"
#include "engine/storage/storage_test_support.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;
using storage_test::LogCapture;
using storage_test::ReadText;
using storage_test::TempFolder;
using storage_test::WriteText;

class SaveDataValues : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return folder / "save.json"; }
  /// A store on the file as it is on disk now.
  std::unique_ptr<eng::SaveData> Reopen() const { return std::make_unique<eng::SaveData>(file()); }

  TempFolder folder;
};

TEST_F(SaveDataValues, EveryTypeReadsBackAfterAReload) {
  // This is 2024-01-31T23:59:59.123456789Z, the text looked for in the file below. The conversion
  // compiles only where the system clock ticks in nanoseconds or finer.
  const auto instant = Clock::time_point(1706745599123456789ns);
  // One nanosecond before 1969 began, 1968-12-31T23:59:59.999999999Z: a negative count with a
  // fraction, which goes wrong if seconds are rounded towards zero.
  const auto beforeEpoch = Clock::time_point(-86400s * 365 - 1ns);
  {
    eng::SaveData save(file());
    save.SetInt("min", INT_MIN);
    save.SetInt("max", INT_MAX);
    save.SetFloat("tenth", 0.1f);
    save.SetFloat("tiny", FLT_TRUE_MIN);
    save.SetFloat("large", -FLT_MAX);
    save.SetString("PlayerNickName", "Квиб \"🎯\"\n\ttab\\");
    save.SetString("empty", "");
    // The lengths are given because a plain literal would end at its first NUL: 3 + 1 + 6 = 10
    // characters for the key, 3 for the value.
    save.SetString(std::string("nul\0inside", 10), std::string("a\0b", 3));
    save.SetBool("OnSounds", true);
    save.SetBool("OnVibration", false);
    save.SetTime("quib.daily_rewards.last_reward", instant);
    save.SetTime("old", beforeEpoch);
    ASSERT_TRUE(save.Save());
  }
  auto save = Reopen();
  EXPECT_EQ(save->GetInt("min"), INT_MIN);
  EXPECT_EQ(save->GetInt("max"), INT_MAX);
  // Exact comparison is meant: the text written for a float has to read back as the very same
  // float.
  EXPECT_EQ(save->GetFloat("tenth"), 0.1f);
  EXPECT_EQ(save->GetFloat("tiny"), FLT_TRUE_MIN);
  EXPECT_EQ(save->GetFloat("large"), -FLT_MAX);
  EXPECT_EQ(save->GetString("PlayerNickName"), "Квиб \"🎯\"\n\ttab\\");
  EXPECT_TRUE(save->HasKey("empty"));
  // A stored empty string counts as a value, so the fallback must not appear.
  EXPECT_EQ(save->GetString("empty", "fallback"), "");
  EXPECT_EQ(save->GetString(std::string("nul\0inside", 10)), std::string("a\0b", 3));
  EXPECT_TRUE(save->GetBool("OnSounds"));
  // The default is the opposite of the stored value, so a lost key would show.
  EXPECT_FALSE(save->GetBool("OnVibration", true));
  EXPECT_EQ(save->GetTime("quib.daily_rewards.last_reward"), instant);
  EXPECT_EQ(save->GetTime("old"), beforeEpoch);
  // Floats are written in their shortest form, and the whole file is one flat object.
  std::string text = ReadText(file());
  EXPECT_NE(text.find("\"tenth\": 0.1,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"2024-01-31T23:59:59.123456789Z\""), std::string::npos) << text;
}

TEST_F(SaveDataValues, MissingKeysGiveTheDefaultQuietly) {
  LogCapture log;
  eng::SaveData save(file());
  EXPECT_FALSE(save.HasKey("TN_PlayerGold"));
  EXPECT_EQ(save.GetInt("TN_PlayerGold", 7), 7);
  EXPECT_EQ(save.GetFloat("f", 2.5f), 2.5f);
  EXPECT_EQ(save.GetString("s", "x"), "x");
  EXPECT_TRUE(save.GetBool("b", true));
  EXPECT_EQ(save.GetTime("t", Clock::time_point(5s)), Clock::time_point(5s));
  EXPECT_TRUE(log.warnings().empty());
}

TEST_F(SaveDataValues, DeletedKeysStayDeletedAfterAReload) {
  {
    eng::SaveData save(file());
    save.SetInt("a", 1);
    save.SetInt("b", 2);
    save.DeleteKey("a");
    ASSERT_TRUE(save.Save());
  }
  {
    auto save = Reopen();
    EXPECT_FALSE(save->HasKey("a"));
    EXPECT_TRUE(save->HasKey("b"));
    save->DeleteAll();
    ASSERT_TRUE(save->Save());
  }
  EXPECT_FALSE(Reopen()->HasKey("b"));
  // An emptied store still writes a whole JSON object, not an empty file, which would count as
  // damaged on the next load.
  EXPECT_EQ(ReadText(file()), "{}\n");
}

// Each getter meets a value of another type: it gives the default and warns once, naming the key.
TEST_F(SaveDataValues, AValueOfTheWrongTypeGivesTheDefaultAndOneWarning) {
  WriteText(file(), R"({"text": "12", "fraction": 1.5, "digits": "1", "flag": true, "number": 3,
                        "zero": 0, "when": "yesterday", "date": "2024-02-30T00:00:00Z", "list": [1]})");
  eng::SaveData save(file());
  struct Case {
    const char* key;
    std::function<bool()> givesDefault;
  };
  // Near misses are included on purpose: 1.5 is not cut to 1, "12" is not parsed as a number, 0 is
  // not taken for false, and 30 February has the right form but is no day.
  const Case cases[] = {
      {"text", [&] { return save.GetInt("text", -1) == -1; }},
      {"fraction", [&] { return save.GetInt("fraction", -1) == -1; }},
      {"digits", [&] { return save.GetFloat("digits", -1) == -1; }},
      {"flag", [&] { return save.GetFloat("flag", -1) == -1; }},
      {"number", [&] { return save.GetString("number", "d") == "d"; }},
      {"zero", [&] { return save.GetBool("zero", true); }},
      {"when", [&] { return save.GetTime("when", Clock::time_point(1s)) == Clock::time_point(1s); }},
      {"date", [&] { return save.GetTime("date", Clock::time_point(1s)) == Clock::time_point(1s); }},
      {"list", [&] { return save.GetString("list", "d") == "d"; }},
  };
  for (const auto& test : cases) {
    // A fresh capture for each case, so that the count below belongs to this key alone.
    LogCapture log;
    EXPECT_TRUE(test.givesDefault()) << test.key;
    // The second read must give the default again without a second warning.
    EXPECT_TRUE(test.givesDefault()) << test.key;
    auto warnings = log.warnings();
    ASSERT_EQ(warnings.size(), 1u) << test.key;
    EXPECT_NE(warnings[0].find(std::string("\"") + test.key + "\""), std::string::npos) << warnings[0];
  }
  // After a new value of the right type, the key reads quietly.
  LogCapture log;
  save.SetString("number", "three");
  EXPECT_EQ(save.GetString("number"), "three");
  EXPECT_TRUE(log.warnings().empty());
}

TEST_F(SaveDataValues, NumbersFromOutsideTheirRangeAreClamped) {
  // "unsigned" is 2^64 - 1, which would turn into -1 if it were forced into a signed integer.
  // "whole" shows that 42.0 reads as an int because it has no fraction, unlike the 1.5 in the test
  // above.
  WriteText(file(), R"({"big": 99999999999, "small": -99999999999, "unsigned": 18446744073709551615,
                        "exponent": 1e20, "whole": 42.0, "negative": -1e300, "float": 1e300, "integer": 7})");
  eng::SaveData save(file());
  EXPECT_EQ(save.GetInt("big"), INT_MAX);
  EXPECT_EQ(save.GetInt("small"), INT_MIN);
  EXPECT_EQ(save.GetInt("unsigned"), INT_MAX);
  EXPECT_EQ(save.GetInt("exponent"), INT_MAX);
  EXPECT_EQ(save.GetInt("whole"), 42);
  EXPECT_EQ(save.GetInt("negative"), INT_MIN);
  EXPECT_EQ(save.GetFloat("float"), FLT_MAX);
  EXPECT_EQ(save.GetFloat("negative"), -FLT_MAX);
  EXPECT_EQ(save.GetFloat("integer"), 7.0f);
}

TEST_F(SaveDataValues, TextThatIsNotUtf8BecomesReplacementCharacters) {
  // Two bytes are bad here: 0xff cannot occur in UTF-8, and 0xc3 starts a pair that the closing
  // quote breaks off. Each becomes one U+FFFD, but the whole file gives one warning.
  WriteText(file(), "{\"PlayerNickName\": \"ab\xff\xc3\", \"level\": 3}");
  LogCapture log;
  {
    eng::SaveData save(file());
    EXPECT_EQ(save.GetString("PlayerNickName"), "ab\uFFFD\uFFFD");
    EXPECT_EQ(save.GetInt("level"), 3);
    EXPECT_EQ(log.warnings().size(), 1u);
    save.SetString("bad\xfe", "x\xc0y");
    // The running store finds the value by the key as it was given; after the reload the key is
    // "bad" followed by U+FFFD.
    EXPECT_TRUE(save.HasKey("bad\xfe"));
    EXPECT_TRUE(save.Save());
  }
  auto save = Reopen();
  EXPECT_EQ(save->GetString("bad\uFFFD"), "x\uFFFDy");
  EXPECT_TRUE(std::filesystem::exists(file()));
  // Bad text alone does not make a file damaged, so it is not set aside and its other values
  // survive.
  EXPECT_FALSE(std::filesystem::exists(folder / "save.json.damaged.1"));
}

TEST_F(SaveDataValues, DateTimesReadFromTheirText) {
  struct Case {
    const char* text;
    Clock::time_point expected;
  };
  // A 64-bit count of nanoseconds reaches from about 1677 to 2262, so the years 9999 and 0001 are
  // clamped to the ends of the clock.
  const Case cases[] = {
      {"2024-01-31T23:59:59Z", Clock::time_point(1706745599s)},
      {"2024-01-31T23:59:59.5Z", Clock::time_point(1706745599500ms)},
      {"1970-01-01T00:00:00.000000001Z", Clock::time_point(1ns)},
      {"9999-12-31T23:59:59Z", Clock::time_point::max()},
      {"0001-01-01T00:00:00Z", Clock::time_point::min()},
  };
  LogCapture log;
  for (const auto& test : cases) {
    WriteText(file(), std::string("{\"t\": \"") + test.text + "\"}");
    EXPECT_EQ(Reopen()->GetTime("t"), test.expected) << test.text;
  }
  // The last text has an hour of 99. Added up, it would pass the clock's end on 11 April 2262, so
  // it must be refused as a bad hour and not clamped as a late date.
  for (const char* bad :
       {"2024-01-31 23:59:59Z", "2024-01-31T23:59:59", "2024-01-31T23:59:59Zx", "", "T", "2262-04-10T99:00:00Z"}) {
    WriteText(file(), std::string("{\"t\": \"") + bad + "\"}");
    EXPECT_EQ(Reopen()->GetTime("t", Clock::time_point(3s)), Clock::time_point(3s)) << bad;
  }
}

TEST_F(SaveDataValues, FloatsThatJsonCannotHoldAreRefused) {
  LogCapture log;
  eng::SaveData save(file());
  save.SetFloat("f", 1.5f);
  save.SetFloat("f", std::numeric_limits<float>::infinity());
  save.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
  // A refused value leaves the stored one alone: 1.5 outlives both calls, each of which warns.
  EXPECT_EQ(save.GetFloat("f"), 1.5f);
  EXPECT_EQ(log.warnings().size(), 2u);
}

}  // namespace
