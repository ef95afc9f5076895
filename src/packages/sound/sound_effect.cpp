/*
 * Binds an effect to its asset and source, and clears its completion each time a clip starts.
 */
#include "packages/sound/sound_effect.h"

#include "engine/audio/audio_source.h"
#include "packages/sound/sound_asset.h"

namespace pkg {

void SoundEffect::Initialize(SoundAsset& asset) {
  Asset = &asset;
  _source = asset.Source();
}

void SoundEffect::SetClip(std::shared_ptr<eng::AudioClip> clip) {
  _clip = std::move(clip);
  IsCompletedEffect = false;
}

}  // namespace pkg
