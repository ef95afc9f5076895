#pragma once

#include "engine/render/color.h"

/// The house colours that every product on the framework starts from.
namespace core::palette {

inline const eng::Color kSeaLight = eng::Rgb(0x58dbe6);
inline const eng::Color kSeaDeep = eng::Rgb(0x149fd0);
inline const eng::Color kInk = eng::Rgb(0x1d2552);
inline const eng::Color kGold = eng::Rgb(0xffc93c);
inline const eng::Color kPlayer = eng::Rgb(0x2f8cff);
inline const eng::Color kRival = eng::Rgb(0xff5470);
inline const eng::Color kGrass = eng::Rgb(0x86d955);
inline const eng::Color kSand = eng::Rgb(0xf6dfa4);
inline const eng::Color kWhite{1, 1, 1, 1};

}  // namespace core::palette
