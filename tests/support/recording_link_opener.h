#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/link_opener.h"

namespace test {

/// Keeps the addresses the application hands to the system, and opens none of them.
class RecordingLinkOpener : public plat::LinkOpener {
 public:
  explicit RecordingLinkOpener(std::vector<std::string>& opened) : opened_(opened) {}
  bool Open(std::string_view address) override {
    opened_.emplace_back(address);
    return true;
  }

 private:
  std::vector<std::string>& opened_;
};

}  // namespace test
