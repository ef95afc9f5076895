/*
 * Announces a packet's progress, then marks it loaded from 100 on, so listeners run first.
 */
#include "core/splash/quib_packet.h"

#include <fmt/format.h>

namespace core {

void QuibPacket::SetProgress(float value) {
  _progress = value;
  handleProgress.Invoke(fmt::format("{}... {}%", namePacket, value));
  if (_progress >= 100) SetLoaded(true);
}

}  // namespace core
