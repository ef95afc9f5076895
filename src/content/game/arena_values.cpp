/*
 * Loads the arena's tunables from a JSON file on top of the defaults in the struct. Each plain
 * value hands its own default to the reader as the fallback, so defaults are written in one place
 * only. The ranks and rival names are lists and are checked here before the values are returned.
 */
#include "content/game/arena_values.h"

#include "core/settings/json_asset_reader.h"

namespace content {

ArenaValues ArenaValues::Load(const std::filesystem::path& assetsDir) {
  core::JsonAssetReader reader(assetsDir / "game" / "ArenaValues.json");
  ArenaValues v;
  v.paintRadius = reader.Float("paintRadius", v.paintRadius);
  v.bombRadius = reader.Float("bombRadius", v.bombRadius);
  v.goldPerBlock = reader.Int("goldPerBlock", v.goldPerBlock);
  v.payoutSeconds = reader.Int("payoutSeconds", v.payoutSeconds);
  v.ballMass = reader.Float("ballMass", v.ballMass);
  v.ballRadius = reader.Float("ballRadius", v.ballRadius);
  v.playerReload = reader.Float("playerReload", v.playerReload);
  v.rivalReload = reader.Float("rivalReload", v.rivalReload);
  v.rivalMarkerSpeed = reader.Float("rivalMarkerSpeed", v.rivalMarkerSpeed);
  v.playerMarkerSpeed = reader.Float("playerMarkerSpeed", v.playerMarkerSpeed);
  v.markerHalfWidth = reader.Float("markerHalfWidth", v.markerHalfWidth);
  v.markerNear = reader.Float("markerNear", v.markerNear);
  v.markerFar = reader.Float("markerFar", v.markerFar);
  v.joystickTrailing = reader.Float("joystickTrailing", v.joystickTrailing);
  v.buffSeconds = reader.Float("buffSeconds", v.buffSeconds);
  v.experienceSecondsPerPoint = reader.Float("experienceSecondsPerPoint", v.experienceSecondsPerPoint);
  const auto names = reader.Strings("rankNames", {"Wood", "Bronze"});
  if (names.size() < 2) reader.Fail("rankNames", "at least two ranks");
  int last = -1;
  for (const auto& name : names) {
    // The key is built from the rank's name: "Wood" is looked up as "rankWood". A name added to
    // the list needs its own threshold key.
    const std::string key = "rank" + name;
    const int threshold = reader.Int(key, -1);
    // The first threshold must be 0 and each later one higher than the one before: 0, 50, 120
    // passes, while 0, 50, 50 fails at the third. The fallback of -1 fails for any rank, so a
    // threshold has no silent default.
    if (threshold <= last || (last < 0 && threshold != 0)) reader.Fail(key, "thresholds rising from 0");
    v.ranks.emplace_back(name, threshold);
    last = threshold;
  }
  v.rivalNames = reader.Strings("rivalNames", {"Marlo"});
  if (v.rivalNames.empty()) reader.Fail("rivalNames", "at least one name");
  reader.Finish();
  return v;
}

}  // namespace content
