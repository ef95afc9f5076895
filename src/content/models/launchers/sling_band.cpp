#include "content/models/launchers/sling_band.h"

#include "engine/scene/scene_object.h"

namespace content {

void SlingBand::OnLateFrame() {
  const eng::Transform& frame = transform();
  const eng::Vec3 left = frame.TransformPoint(leftTip);
  const eng::Vec3 right = frame.TransformPoint(rightTip);
  const eng::Vec3 back = -frame.forward();
  eng::Vec3 seat = (left + right) * 0.5f + back * 0.1f - frame.up() * 0.08f;
  // The pouch cups the ball from behind, a little below its middle, so the ball still shows.
  if (ballPoint) seat = ballPoint->transform().position() + back * 0.3f - frame.up() * 0.08f;
  const eng::Vec3 across = frame.right() * 0.16f;
  if (pouch) pouch->transform().SetPositionAndRotation(seat, frame.rotation());
  if (band) band->SetPositions({left, seat - across, seat + across, right});
}

}  // namespace content
