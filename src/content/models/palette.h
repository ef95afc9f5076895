#pragma once

#include "engine/render/color.h"

namespace content {

/// Which side a model belongs to: the local player's or the rival's.
enum class Side { Player, Rival };

/// Every colour the models and the scenery use. The first eight are the game's palette; the rest
/// are the few supporting tones the toys need (wood, skin, stone), kept here so that a change of
/// palette is one edit.
namespace palette {

inline const eng::Color kPlayer = eng::Rgb(0x2f8cff);
inline const eng::Color kRival = eng::Rgb(0xff5470);
inline const eng::Color kGrass = eng::Rgb(0x86d955);
inline const eng::Color kSand = eng::Rgb(0xf6dfa4);
inline const eng::Color kSeaShallow = eng::Rgb(0x58dbe6);
inline const eng::Color kSeaDeep = eng::Rgb(0x149fd0);
inline const eng::Color kInk = eng::Rgb(0x1d2552);
inline const eng::Color kGold = eng::Rgb(0xffc93c);

inline const eng::Color kWhite = eng::Rgb(0xffffff);
inline const eng::Color kDisabled = eng::Rgb(0xb9b4a8);
inline const eng::Color kWetSand = eng::Rgb(0xe2c384);
inline const eng::Color kSoil = eng::Rgb(0x6e5a3c);
inline const eng::Color kSkin = eng::Rgb(0xf7c49b);
inline const eng::Color kTrousers = eng::Rgb(0x2b3263);
inline const eng::Color kWood = eng::Rgb(0xb9793f);
inline const eng::Color kWoodDark = eng::Rgb(0x8a5530);
inline const eng::Color kLeaf = eng::Rgb(0x3cb44b);
inline const eng::Color kLeafDark = eng::Rgb(0x2a8c3c);
inline const eng::Color kStone = eng::Rgb(0x8d9bb0);
inline const eng::Color kStoneDark = eng::Rgb(0x6c7a92);
inline const eng::Color kBuff = eng::Rgb(0x8a4dff);
inline const eng::Color kSteel = eng::Rgb(0xc9d3e0);
inline const eng::Color kFlame = eng::Rgb(0xff8a2a);
inline const eng::Color kFlash = eng::Rgb(0xffeb99);
inline const eng::Color kGoldDark = eng::Rgb(0xeaa521);
inline const eng::Color kFuse = eng::Rgb(0xeadbb8);
inline const eng::Color kBlush = eng::Rgb(0xff8f86);
inline const eng::Color kCoral = eng::Rgb(0xff8a5c);
inline const eng::Color kStraw = eng::Rgb(0xe9b949);
inline const eng::Color kPlank = eng::Rgb(0xfdf3dc);
inline const eng::Color kLamp = eng::Rgb(0xfff0a0);
inline const eng::Color kShallows = eng::Rgb(0xa8f3f0);
inline const eng::Color kSunlight = eng::Rgb(0xfff3de);

}  // namespace palette

/// The side's own colour: blue for the player, red for the rival.
inline const eng::Color& SideColor(Side side) { return side == Side::Player ? palette::kPlayer : palette::kRival; }

}  // namespace content
