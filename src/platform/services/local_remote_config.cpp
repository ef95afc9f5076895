/*
 * Fetches a JSON object of settings through curl's multi interface and answers typed lookups from
 * the copy held in memory. The constructor loads the cache file; FetchConfigs builds a Transfer
 * and starts Poll, which drives curl once per frame and passes the outcome to Finish. Finish
 * replaces the held values and saves the cache only after a good answer, then Complete notifies
 * the listeners once per counted request. Service and polling task share the Transfer, so either
 * may end first.
 */
#include "platform/services/local_remote_config.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <system_error>

#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/storage/json_input.h"

namespace plat {

namespace {

/// "a string", "an array": the JSON kind's name with its article.
std::string Article(std::string_view kind) {
  // Only the first letter decides: "array" gives "an array" and "number" gives "a number".
  bool vowel = !kind.empty() && std::string_view("aeiou").find(kind[0]) != std::string_view::npos;
  return fmt::format("{} {}", vowel ? "an" : "a", kind);
}

void GlobalInit() {
  // The function-local static runs curl's global set-up once, on the first fetch that has an
  // address, before any handle is made.
  static const bool initialised = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)initialised;
}

}  // namespace

/// One transfer under way, shared with the task that polls it; the owner is cleared when the
/// service goes first.
struct LocalRemoteConfig::Transfer {
  // Null once the service is destroyed; Poll tests it after each wait before touching the service.
  LocalRemoteConfig* owner = nullptr;
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  std::string body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  CURLcode result = CURLE_OK;
  // Curl keeps a pointer to this buffer, so it must live as long as the easy handle.
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The easy handle must leave the multi handle before either is cleaned up.
    if (multi && easy) curl_multi_remove_handle(multi, easy);
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
  }

  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    // Checked before appending, so the body never grows past the limit. With a limit of 262144 and
    // 262000 bytes held, a chunk of 144 is accepted and one of 145 is refused.
    if (transfer->body.size() + bytes > transfer->maxBytes) {
      transfer->tooLarge = true;
      return 0;  // ends the transfer with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
  }
};

LocalRemoteConfig::LocalRemoteConfig(RemoteConfigOptions options) : options_(std::move(options)) { LoadCache(); }

LocalRemoteConfig::~LocalRemoteConfig() {
  if (transfer_) transfer_->owner = nullptr;
}

void LocalRemoteConfig::FetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes) {
  (void)userAttributes;
  (void)appAttributes;
  // Counted before the early return, so joined requests are answered too: three calls during one
  // transfer make one download and three rounds of notifications.
  ++pending_;
  if (transfer_) return;  // the transfer under way answers this request too
  auto transfer = std::make_shared<Transfer>();
  transfer->owner = this;
  transfer->maxBytes = options_.maxBytes;
  // With no address both handles stay null; Poll then skips its loop and Finish reports Failed
  // without a warning.
  if (!options_.url.empty()) {
    GlobalInit();
    transfer->multi = curl_multi_init();
    transfer->easy = curl_easy_init();
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, options_.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A redirect is not followed, so a 302 reaches Finish as a status outside 200 to 299 and
    // counts as a failure.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its time-outs, which would be unsafe in a process with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Curl reads this option as a long through variadic arguments, hence the cast; 10 seconds
    // become 10000.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_multi_add_handle(transfer->multi, easy);
  }
  transfer_ = transfer;
  Poll(transfer);
}

// The pointer is taken by value so that the coroutine holds its own reference; the Transfer then
// survives both the reset in Finish and the destruction of the service.
eng::Task<> LocalRemoteConfig::Poll(std::shared_ptr<Transfer> transfer) {
  // Answered a frame later at the earliest, as a real service would.
  co_await eng::NextFrame();
  // If the service goes during a wait, the loop ends, Finish is skipped and the Transfer's
  // destructor releases the curl handles.
  while (transfer->owner && transfer->multi) {
    int running = 0;
    curl_multi_perform(transfer->multi, &running);
    int queued = 0;
    bool done = false;
    while (CURLMsg* message = curl_multi_info_read(transfer->multi, &queued)) {
      if (message->msg == CURLMSG_DONE) {
        done = true;
        transfer->result = message->data.result;
      }
    }
    if (done || running == 0) break;
    co_await eng::NextFrame();
  }
  if (transfer->owner) transfer->owner->Finish(*transfer);
}

void LocalRemoteConfig::Finish(Transfer& transfer) {
  std::string failure;
  if (!transfer.easy) {
    // Nothing to fetch from: the held values stay, quietly.
  } else {
    long code = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
    char* scheme = nullptr;
    curl_easy_getinfo(transfer.easy, CURLINFO_SCHEME, &scheme);
    // Only HTTP answers carry a status to judge. A `file` transfer reports code 0, which the range
    // test below would otherwise take for a failure.
    bool http = scheme && (std::string_view(scheme) == "http" || std::string_view(scheme) == "https" ||
                           std::string_view(scheme) == "HTTP" || std::string_view(scheme) == "HTTPS");
    // Tested first because an oversized body also ends in a curl write error, whose message would
    // hide the real cause.
    if (transfer.tooLarge) {
      failure = "the answer is larger than " + std::to_string(transfer.maxBytes) + " bytes";
    } else if (transfer.result != CURLE_OK) {
      failure = transfer.error[0] != '\0' ? std::string(transfer.error) : curl_easy_strerror(transfer.result);
    } else if (http && (code < 200 || code >= 300)) {
      failure = "status " + std::to_string(code);
    } else {
      try {
        auto parsed = eng::ParseJsonInput(transfer.body);
        if (!parsed.is_object()) {
          failure = "the answer is not a JSON object";
        } else {
          // Reached only for an object, so `values_` stays an object, as the lookups and GetKeys
          // expect.
          Take(std::move(parsed), ConfigOrigin::Remote);
          SaveCache();
        }
      } catch (const eng::JsonInputError& e) {
        failure = fmt::format("the answer is not valid JSON ({})", e.what());
      }
    }
    if (!failure.empty()) eng::Log::Warning("Remote configuration not updated from {}: {}", options_.url, failure);
  }
  bool ok = transfer.easy && failure.empty();
  // Released before the listeners run, so a listener that calls FetchConfigs starts a new transfer
  // instead of joining the finished one.
  transfer_.reset();  // `transfer` stays alive in the polling task until it ends
  Complete(ok ? ConfigRequestStatus::Success : ConfigRequestStatus::Failed);
}

void LocalRemoteConfig::Complete(ConfigRequestStatus status) {
  int answered = pending_;
  // Cleared before the calls, so a request made by a listener counts towards the next transfer and
  // is not answered in this loop.
  pending_ = 0;
  // Origin and status are independent: a failed fetch after a cache load reports Cached with
  // Failed.
  ConfigResponse response{origin_, status};
  for (int i = 0; i < answered; ++i) {
    // The copy is renewed for each request, so a listener removed during one round is still called
    // in that round if its turn is to come, but not in the next.
    auto listeners = listeners_;  // a listener may subscribe or leave
    for (const auto& [id, listener] : listeners) listener(response);
  }
}

int LocalRemoteConfig::SubscribeFetchCompleted(FetchCompleted listener) {
  // Ids count up from 1 and are not reused after a listener leaves.
  listeners_.emplace_back(++nextId_, std::move(listener));
  return nextId_;
}

void LocalRemoteConfig::UnsubscribeFetchCompleted(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void LocalRemoteConfig::Take(nlohmann::json values, ConfigOrigin origin) {
  values_ = std::move(values);
  origin_ = origin;
  // A new document may hold other values, so each key may warn again.
  warnedKeys_.clear();
}

const nlohmann::json* LocalRemoteConfig::Find(const std::string& key) const {
  auto it = values_.find(key);
  // The pointer leads into `values_` and is good only until the next Take. A key holding JSON null
  // is found, so HasKey is true for it.
  return it == values_.end() ? nullptr : &*it;
}

const nlohmann::json* LocalRemoteConfig::Refuse(const std::string& key, std::string_view what) const {
  // The insertion succeeds only the first time, which limits the log to one warning per key. The
  // set is mutable because the getters are const.
  if (warnedKeys_.insert(key).second) {
    eng::Log::Warning("Remote configuration: \"{}\" holds {}; using the default", key, what);
  }
  return nullptr;
}

const nlohmann::json* LocalRemoteConfig::FindOfKind(const std::string& key, Kind kind, const char* wanted) const {
  const auto* value = Find(key);
  // An absent key returns null silently; only a present value of the wrong kind is refused. For
  // 2.5, GetInt logs "a number, not a whole number".
  if (!value || (value->*kind)()) return value;
  return Refuse(key, fmt::format("{}, not {}", Article(value->type_name()), wanted));
}

std::string LocalRemoteConfig::GetString(const std::string& key, const std::string& defaultValue) const {
  const auto* value = FindOfKind(key, &nlohmann::json::is_string, "a string");
  return value ? value->get<std::string>() : defaultValue;
}

bool LocalRemoteConfig::GetBool(const std::string& key, bool defaultValue) const {
  const auto* value = FindOfKind(key, &nlohmann::json::is_boolean, "a bool");
  return value ? value->get<bool>() : defaultValue;
}

float LocalRemoteConfig::GetFloat(const std::string& key, float defaultValue) const {
  const auto* value = FindOfKind(key, &nlohmann::json::is_number, "a number");
  if (!value) return defaultValue;
  // Converting a double beyond the float's range is undefined.
  double number = value->get<double>();
  // For example, 1e39 exceeds the float maximum of about 3.4e38 and gives the default.
  if (std::abs(number) > std::numeric_limits<float>::max()) {
    Refuse(key, "a number beyond the range of a float");
    return defaultValue;
  }
  return static_cast<float>(number);
}

int LocalRemoteConfig::GetInt(const std::string& key, int defaultValue) const {
  const auto* value = FindOfKind(key, &nlohmann::json::is_number_integer, "a whole number");
  if (!value) return defaultValue;
  // The JSON library stores unsigned and signed integers apart, so each is compared in its own
  // type. 3000000000 is above 2147483647 and gives the default.
  bool fits = value->is_number_unsigned()
                  ? value->get<unsigned long long>() <= INT32_MAX
                  : value->get<long long>() >= INT32_MIN && value->get<long long>() <= INT32_MAX;
  if (!fits) {
    Refuse(key, "a number beyond the range of an int");
    return defaultValue;
  }
  return value->get<int>();
}

long long LocalRemoteConfig::GetLong(const std::string& key, long long defaultValue) const {
  const auto* value = Find(key);
  if (!value || !value->is_number_integer()) return defaultValue;
  // An unsigned value above INT64_MAX would turn negative in the conversion below.
  if (value->is_number_unsigned() && value->get<unsigned long long>() > static_cast<unsigned long long>(INT64_MAX))
    return defaultValue;
  return value->get<long long>();
}

std::string LocalRemoteConfig::GetJson(const std::string& key, const std::string& defaultValue) const {
  const auto* value = Find(key);
  // The value is serialised whatever its kind, so a string comes back with its quotation marks.
  return value ? value->dump() : defaultValue;
}

bool LocalRemoteConfig::HasKey(const std::string& key) const { return Find(key) != nullptr; }

std::vector<std::string> LocalRemoteConfig::GetKeys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values_.items()) keys.push_back(key);
  return keys;
}

void LocalRemoteConfig::LoadCache() {
  if (options_.cacheFile.empty()) return;
  std::ifstream in(options_.cacheFile, std::ios::binary);
  // A missing cache is normal on a first start and needs no warning.
  if (!in) return;
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string damage;
  try {
    auto parsed = eng::ParseJsonInput(text);
    if (parsed.is_object()) {
      Take(std::move(parsed), ConfigOrigin::Cached);
      return;
    }
    damage = "not a JSON object";
  } catch (const eng::JsonInputError& e) {
    damage = e.what();
  }
  eng::Log::Warning("Remote configuration cache {} unreadable ({}); starting from the defaults",
                    options_.cacheFile.string(), damage);
}

void LocalRemoteConfig::SaveCache() const {
  if (options_.cacheFile.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(options_.cacheFile.parent_path(), error);
  // The text goes to a neighbouring file first, so a write cut short leaves the previous cache
  // whole.
  auto temporary = options_.cacheFile;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << values_.dump();
    if (!out) {
      eng::Log::Warning("Remote configuration cache not written");
      return;
    }
  }
  std::filesystem::rename(temporary, options_.cacheFile, error);
  if (error) eng::Log::Warning("Remote configuration cache not written: {}", error.message());
}

}  // namespace plat
