/*
 * Turns date-times into text and back by a custom pattern. Format and Parse both split the pattern
 * with Tokens first, so they accept the same patterns and throw on the same bad ones. Format
 * appends one piece of text per token, while Parse lets a Reader consume the input token by token
 * and checks the collected numbers at the end.
 */
#include "core/utilities/date_time_pattern.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace core {
namespace {

using namespace std::chrono;

constexpr int kFractionDigits = 7;
constexpr std::string_view kFieldLetters = "yMdHmsfK";

// One step of a pattern: a field letter repeated `count` times, or literal text.
struct Token {
  // Zero marks literal text; Format and Parse both test for it.
  char letter = 0;
  int count = 0;
  std::string literal;
};

// Letters not named here need exactly two repeats, so "M" or "HHH" is refused.
bool Known(char letter, int count) {
  switch (letter) {
    case 'y': return count == 4;
    case 'f': return count >= 1 && count <= kFractionDigits;
    case 'K': return count == 1;
    default: return count == 2;
  }
}

// "yyyy'-'MM" becomes the field y with count 4, the literal "-" and the field M with count 2. A
// letter outside kFieldLetters stands for itself even without quotes.
std::vector<Token> Tokens(std::string_view pattern) {
  std::vector<Token> tokens;
  for (std::size_t at = 0; at < pattern.size();) {
    char sign = pattern[at];
    if (sign == '\'') {
      std::size_t end = pattern.find('\'', at + 1);
      if (end == std::string_view::npos) throw std::invalid_argument(fmt::format("unclosed quote in \"{}\"", pattern));
      // Two quotes in a row give an empty literal, which prints nothing and matches anywhere;
      // there is no escape for a quote sign inside quotes.
      tokens.push_back({0, 0, std::string(pattern.substr(at + 1, end - at - 1))});
      at = end + 1;
    } else if (kFieldLetters.find(sign) != std::string_view::npos) {
      std::size_t end = pattern.find_first_not_of(sign, at);
      int count = static_cast<int>((end == std::string_view::npos ? pattern.size() : end) - at);
      if (!Known(sign, count)) throw std::invalid_argument(fmt::format("unknown field in \"{}\"", pattern));
      tokens.push_back({sign, count, {}});
      at += static_cast<std::size_t>(count);
    } else {
      tokens.push_back({0, 0, std::string(1, sign)});
      ++at;
    }
  }
  return tokens;
}

// The sign is written apart from the size, so an offset of -30 minutes gives "-00:30" and not
// "+00:30". Seconds in an offset are dropped.
std::string ZoneText(const DateTime& value) {
  if (value.kind == DateTime::Kind::Utc) return "Z";
  if (value.kind == DateTime::Kind::Unspecified) return "";
  auto offset = duration_cast<minutes>(value.LocalOffset());
  auto size = std::abs(offset.count());
  return fmt::format("{}{:02}:{:02}", offset.count() < 0 ? '-' : '+', size / 60, size % 60);
}

// Reads the text that is left from the front, one token at a time.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool Literal(std::string_view literal) {
    if (!text_.starts_with(literal)) return false;
    text_.remove_prefix(literal.size());
    return true;
  }

  // Consumes text only on success. Tokens allows at most seven digits per field, so the value fits
  // an int.
  std::optional<int> Digits(int count) {
    if (text_.size() < static_cast<std::size_t>(count)) return std::nullopt;
    int value = 0;
    for (int i = 0; i < count; ++i) {
      char digit = text_[static_cast<std::size_t>(i)];
      if (digit < '0' || digit > '9') return std::nullopt;
      value = value * 10 + (digit - '0');
    }
    text_.remove_prefix(static_cast<std::size_t>(count));
    return value;
  }

  bool Done() const { return text_.empty(); }

 private:
  std::string_view text_;
};

// A zone under K: "Z", "+hh:mm", "-hh:mm" or nothing.
bool ReadZone(Reader& in, DateTimePattern::Reading& reading) {
  using Zone = DateTimePattern::Reading::Zone;
  if (in.Literal("Z")) {
    reading.zone = Zone::Utc;
    return true;
  }
  bool ahead = in.Literal("+");
  // No sign means no zone: the reading keeps Zone::None, and any text left is for the next token
  // or the final check to judge.
  if (!ahead && !in.Literal("-")) return true;
  auto h = in.Digits(2);
  bool colon = in.Literal(":");
  auto m = in.Digits(2);
  if (!h || !colon || !m || *h > 23 || *m > 59) return false;
  reading.zone = Zone::Offset;
  // "-05:30" gives (5 * 60 + 30) * -1 = -330 minutes; the sign covers the minutes as well as the
  // hours.
  reading.offset = minutes((*h * 60 + *m) * (ahead ? 1 : -1));
  return true;
}

}  // namespace

std::string DateTimePattern::Format(const DateTime& value, std::string_view pattern) {
  // Floor, not truncation, keeps the time of day from going negative before 1970: one hour before
  // the epoch is 23:00 on the previous day.
  auto day = floor<days>(value.wall);
  year_month_day date{day};
  hh_mm_ss<DateTime::Ticks> time{value.wall - day};
  std::string text;
  for (const Token& token : Tokens(pattern)) {
    switch (token.letter) {
      case 0: text += token.literal; break;
      case 'y': text += fmt::format("{:04}", static_cast<int>(date.year())); break;
      case 'M': text += fmt::format("{:02}", static_cast<unsigned>(date.month())); break;
      case 'd': text += fmt::format("{:02}", static_cast<unsigned>(date.day())); break;
      case 'H': text += fmt::format("{:02}", time.hours().count()); break;
      case 'm': text += fmt::format("{:02}", time.minutes().count()); break;
      case 's': text += fmt::format("{:02}", time.seconds().count()); break;
      case 'f':
        // Pads to seven digits before cutting, so 500,000 ticks become "0500000" and fff prints
        // "050". Extra digits are cut off, not rounded.
        text += fmt::format("{:07}", time.subseconds().count()).substr(0, static_cast<std::size_t>(token.count));
        break;
      case 'K': text += ZoneText(value); break;
    }
  }
  return text;
}

// Text that does not match returns an empty result, but a bad pattern throws
// std::invalid_argument, as in Format.
std::optional<DateTimePattern::Reading> DateTimePattern::Parse(std::string_view text, std::string_view pattern) {
  Reader in(text);
  Reading reading;
  // A time field missing from the pattern stays zero, so a date alone reads as midnight. A missing
  // year, month or day also stays zero and fails the date check below.
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  std::int64_t fraction = 0;
  for (const Token& token : Tokens(pattern)) {
    if (token.letter == 0) {
      if (!in.Literal(token.literal)) return std::nullopt;
      continue;
    }
    if (token.letter == 'K') {
      if (!ReadZone(in, reading)) return std::nullopt;
      continue;
    }
    auto number = in.Digits(token.count);
    if (!number) return std::nullopt;
    switch (token.letter) {
      case 'y': y = *number; break;
      case 'M': mo = *number; break;
      case 'd': d = *number; break;
      case 'H': h = *number; break;
      case 'm': mi = *number; break;
      case 's': s = *number; break;
      case 'f':
        fraction = *number;
        // Scales the digits read to ticks: "5" under f becomes 5,000,000, half a second, and "123"
        // under fff becomes 1,230,000.
        for (int i = token.count; i < kFractionDigits; ++i) fraction *= 10;
        break;
    }
  }
  year_month_day date{year{y}, month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
  // Rejects leftover text and dates such as 30 February. The year needs its own test because
  // chrono accepts year 0; a leap second written as 60 is refused.
  if (!in.Done() || y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  // The wall time stays as written; a zone offset is only reported beside it, so the caller has to
  // apply it.
  reading.wall = local_days{date} + hours{h} + minutes{mi} + seconds{s} + DateTime::Ticks{fraction};
  return reading;
}

}  // namespace core
