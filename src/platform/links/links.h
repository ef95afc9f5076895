#pragma once

#include <string>

namespace plat {

/// Opens web and store links in whatever the device opens them with.
class Links {
 public:
  virtual ~Links() = default;
  virtual void Open(const std::string& url) = 0;
};

/// Hands links to the desktop through SDL; an empty link is ignored.
class LocalLinks : public Links {
 public:
  void Open(const std::string& url) override;
};

}  // namespace plat
