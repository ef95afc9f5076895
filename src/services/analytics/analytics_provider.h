#pragma once

namespace eng {
class Component;
}

namespace svc {

/// An outside analytics service's provider. It is made by a factory that it registers with
/// the start-up loader, subscribes to `QuibAnalytics::OnLogEvent` itself, and is started once
/// by the analytics application.
class IAnalyticsProvider {
 public:
  virtual ~IAnalyticsProvider() = default;
  /// `root` is the component under which the provider may make what it needs.
  virtual void Initialize(bool consent, eng::Component& root) = 0;
};

}  // namespace svc
