/*
 * Forwards an address to the engine's host and returns its answer.
 */
#include "platform/services/link_opener.h"

#include "engine/host/open_url.h"

namespace plat {

bool LocalLinkOpener::Open(std::string_view address) { return eng::OpenUrl(address); }

}  // namespace plat
